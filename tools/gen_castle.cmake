# The castle and its upgrade window: the sky and hill, the clouds, each part
# at every level the upgrade table reaches, the icons and the smith's sheet.
set(castle_names castle_back castle_cloud_1 castle_cloud_2 castle_cloud_3 castle_icons castle_smith)
set(castle_levels 4 2 2 6 6 4 2 2 2 2)
foreach(p RANGE 1 10)
  math(EXPR i "${p} - 1")
  list(GET castle_levels ${i} top)
  foreach(l RANGE 1 ${top})
    list(APPEND castle_names castle_${p}_${l})
  endforeach()
endforeach()
oltravia_game_files(castle_pictures pictures png ${castle_names})
oltravia_generator(gen_castle LIBS PkgConfig::CAIRO m OUTPUTS ${castle_pictures}
  COMMENT "Drawing the castle of the data set")
