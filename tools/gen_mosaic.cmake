# The mosaic levels' screen and their three pictures.
oltravia_game_files(mosaic_pictures pictures png a1m_screen a1m_picture_1 a1m_picture_2 a1m_picture_3)
oltravia_generator(gen_mosaic LIBS PkgConfig::CAIRO m OUTPUTS ${mosaic_pictures}
  COMMENT "Drawing the mosaic levels' pictures")
