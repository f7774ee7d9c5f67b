# The help window's demo pictures, on the texture "help".
oltravia_game_files(help_pictures pictures png help)
oltravia_generator(gen_help LIBS PkgConfig::CAIRO m OUTPUTS ${help_pictures}
  COMMENT "Drawing the help window's pictures")
