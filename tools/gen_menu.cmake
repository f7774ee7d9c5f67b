# The start screen's logos and loading bar, the main menu's two textures and
# the halos of the screen fades.
oltravia_game_files(menu_pictures pictures png a13_logo_1 a13_logo_2 a13_bar mainmenu_1 mainmenu_2 scrconv_halo)
oltravia_generator(gen_menu LIBS PkgConfig::CAIRO m OUTPUTS ${menu_pictures}
  COMMENT "Drawing the start screen's, the main menu's and the fades' pictures")
