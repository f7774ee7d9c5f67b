# The myths screen: the nine tablets with the chain, and the hall behind them.
oltravia_game_files(myth_pictures pictures png myths myths_back)
oltravia_generator(gen_myths LIBS PkgConfig::CAIRO m OUTPUTS ${myth_pictures}
  COMMENT "Drawing the myth tablets of the data set")
