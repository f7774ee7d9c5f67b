# The level summary's hero shadows and the tip's arrow.
oltravia_game_files(summary_tips pictures png summary_heroes)
oltravia_generator(gen_summary_tips LIBS PkgConfig::CAIRO m OUTPUTS ${summary_tips}
  COMMENT "Drawing the level summary's and the tip window's pictures")
