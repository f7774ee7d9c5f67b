# The level backdrops: one background per location and the texture of the
# clouds, pictures and wave strips that move over them.
oltravia_game_files(backdrops pictures png back_sea back_sky back_mountains back_underworld backdrop_parts)
oltravia_generator(gen_backdrops LIBS PkgConfig::CAIRO m OUTPUTS ${backdrops}
  COMMENT "Drawing the level backdrops")
