# The trophies screen: the hall, the sheet of owned trophies and decorations,
# and one large picture per trophy for its presentation.
set(trophy_shows)
foreach(n RANGE 1 20)
  list(APPEND trophy_shows trophy_show_${n})
endforeach()
oltravia_game_files(trophy_pictures pictures png trophies_back trophies_sheet ${trophy_shows})
oltravia_generator(gen_trophies LIBS PkgConfig::CAIRO m OUTPUTS ${trophy_pictures}
  COMMENT "Drawing the trophies of the data set")
