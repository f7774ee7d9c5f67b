# The hero portraits, their frame and the torches of the mosaic message boxes.
oltravia_game_files(heroes pictures png hero)
oltravia_generator(gen_heroes LIBS PkgConfig::CAIRO m OUTPUTS ${heroes}
  COMMENT "Drawing the hero pictures of the mosaic message boxes")
