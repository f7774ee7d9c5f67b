# Comic pages: two comics of three full-screen pages each.
oltravia_game_files(comic_pages pictures png
  a23_comics_1_0 a23_comics_1_1 a23_comics_1_2 a23_comics_2_0 a23_comics_2_1 a23_comics_2_2)
oltravia_generator(gen_comics LIBS PkgConfig::CAIRO m OUTPUTS ${comic_pages}
  COMMENT "Drawing the comic pages of the data set")
