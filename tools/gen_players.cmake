# The players window's row highlight and the high scores' medals.
oltravia_game_files(players_pictures pictures png players)
oltravia_generator(gen_players LIBS PkgConfig::CAIRO m OUTPUTS ${players_pictures}
  COMMENT "Drawing the players' and high scores' pictures")
