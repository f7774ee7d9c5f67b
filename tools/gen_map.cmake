# The map of the sample world: the locked map and the lit lands, points and markers.
oltravia_game_files(map_pictures pictures png map_back map)
oltravia_generator(gen_map LIBS PkgConfig::CAIRO m OUTPUTS ${map_pictures}
  COMMENT "Drawing the map of the sample world")
