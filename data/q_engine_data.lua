-- The engine's data: resource and layout tables read at start-up.
-- Every engine module finds its tables here; the user's screen.lua is run
-- after this file and replaces screen.SCREEN.

version = {
  DATA = {
    version = "0.1.0 build 1.2026.12.19",
  },
}

-- A window of the game's own size makes a friendly first start; the game
-- remembers the mode in use in screen.lua.
screen = {
  SCREEN = {
    is_windowed = 1,
    bpp         = 32,
    w           = 800,
    h           = 600,
  },
}

-- Named values. Element n + 1 of a key's list is the value named key_n.
-- Each of the three tables holds at most 300 values for the whole game:
-- count before adding.

-- Static texts: rows { x, y, align, font, text } or lists of plain texts.
-- align: 1 left at x, 2 ending at x, 3 ending at x and centred on y,
-- anything else centred on (x, y). A text is a format: "%%" prints "%".
gui_static_text = {
  DATA = {
    a1_text_go = { { 400, 280, 0, "font_big", "Go!" } },
    a1_text_no_moves = { { 400, 280, 0, "font_big", "No more moves" } },
    -- The board's top bar: level, lives, the emerald count toward the castle
    -- and the score, each centred on its plate.
    a1_level = { { 189, 21, 0, "font_medium_gold", "Level %i-%i" } },
    a1_lives = { { 322, 21, 0, "font_medium_gold", "Lives %i" } },
    a1_emeralds = { { 508, 21, 0, "font_medium_gold", "%s/%s" } },
    a1_emeralds_max = { { 508, 21, 0, "font_medium_gold", "Castle built" } },
    a1_score = { { 700, 21, 0, "font_medium_white", "%s" } },
    -- Big texts of the level start and end (index 1 of the title is the
    -- one printed; index 0 is the same for a plain look-up).
    a1_freetext_startlevel = { { 400, 280, 0, "font_big", "Level %s" }, { 400, 280, 0, "font_big", "Level %s" } },
    a1_freetext_levelcomplete = { { 400, 280, 0, "font_big", "Level complete!" } },
    a1_freetext_loselife = { { 400, 280, 0, "font_big", "A life is lost" } },
    a1_freetext_gameover = { { 400, 280, 0, "font_big", "Game over" } },
    a1_freetext_timebonus = { { 400, 280, 0, "font_big", "Time bonus %s" } },
    a1_freetext_mosaic_levelcomplete = { { 400, 280, 0, "font_big", "Mosaic complete!" } },
    a1_freetext_mosaic_loselife = { { 400, 280, 0, "font_big", "The mosaic is lost" } },
    -- Hero pop-ups, by hero id, printed from the pop-up's text offset.
    a1_herotext = {
      { 0, 0, 1, "font_small_white", "Zeus: shuffles the field" },
      { 0, 0, 1, "font_small_white", "Icarus: strikes one cell" },
      { 0, 0, 1, "font_small_white", "Odysseus: hits the hardest" },
      { 0, 0, 1, "font_small_white", "Achilles: breaks stones" },
      { 0, 0, 1, "font_small_white", "Jason: opens boxes, locks" },
      { 0, 0, 1, "font_small_white", "Perseus: fells one colour" },
      { 0, 0, 1, "font_small_white", "Theseus: gives more time" },
      { 0, 0, 1, "font_small_white", "Heracles: stones to gems" },
    },
    a1_herotext_click = {
      { 0, 0, 1, "font_small_white", "Zeus: wait for the field" },
      { 0, 0, 1, "font_small_white", "Icarus: wait for the field" },
      { 0, 0, 1, "font_small_white", "Odysseus: wait for the field" },
      { 0, 0, 1, "font_small_white", "Achilles: wait for the field" },
      { 0, 0, 1, "font_small_white", "Jason: wait for the field" },
      { 0, 0, 1, "font_small_white", "Perseus: wait for the field" },
      { 0, 0, 1, "font_small_white", "Theseus: wait for the field" },
      { 0, 0, 1, "font_small_white", "Heracles: wait for the field" },
    },
    -- Flying texts, placed where they are added.
    text_score_turn = { { 0, 0, 0, "font_medium_white", "%i" } },
    text_combo = { { 0, 0, 0, "font_medium_gold", "Combo x%i" } },
    text_score_opuscanec = { { 0, 0, 0, "font_medium_gold", "+%i" } },
    text_score_izumrud = { { 0, 0, 0, "font_medium_white", "+%i" } },
    text_castle_izumrud = { { 0, 0, 0, "font_small_white", "+%i" } },
    text_bonus_time = { { 0, 0, 0, "font_medium_white", "+%i s" } },
    text_score_tile = { { 0, 0, 0, "font_medium_gold", "+%i" } },
    text_add_life = { { 322, 60, 0, "font_medium_gold", "+1 life" } },
    a13_loading = { { 400, 548, 0, "font_medium_white", "Loading the myths..." } },
    -- The main menu: the player button's caption, with the active player's
    -- name and with none.
    a2_change_name = { { 0, 0, 0, "font_medium_dark", "%s" }, { 0, 0, 0, "font_medium_dark", "New player" } },
    -- The map: the names of the open and of the locked locations.
    a3_location_name = {
      { 200, 62, 0, "font_medium_white", "The Olive Shore" },
      { 600, 62, 0, "font_medium_white", "The Windy Isles" },
      { 600, 317, 0, "font_medium_white", "The Bronze Peaks" },
      { 200, 317, 0, "font_medium_white", "The Realm of Tantalus" },
    },
    a3_location_name_locked = {
      { 200, 62, 0, "font_medium_dark", "The Olive Shore" },
      { 600, 62, 0, "font_medium_dark", "Locked" },
      { 600, 317, 0, "font_medium_dark", "Locked" },
      { 200, 317, 0, "font_medium_dark", "Locked" },
    },
    -- The close request's question, from the top-left of its 380 x 220 panel.
    a22_sure = { { 190, 62, 0, "font_big", "Leave Oltravia?" },
                 { 190, 112, 0, "font_medium_dark", "Your progress is kept." } },
    -- Exit confirmation (screen 10), from the top-left of its 380 x 220 panel.
    a10_sure = { { 190, 62, 0, "font_big", "Quit the game?" },
                 { 190, 112, 0, "font_medium_dark", "The gods will wait for you." } },
    -- Message box (screen 11): a11_info is 380 x 220, a11_info_customlevel
    -- 460 x 300, a11_info_mosaic 560 x 440.
    a11_restart = { { 190, 62, 0, "font_medium_dark", "The new setting takes effect" },
                    { 190, 94, 0, "font_medium_dark", "when the game starts again." } },
    a11_wallpaper_unavailable = {
      { 190, 78, 0, "font_medium_dark", "Win the first mosaic to earn it." },
      { 190, 78, 0, "font_medium_dark", "Win the second mosaic to earn it." },
      { 190, 78, 0, "font_medium_dark", "Win the third mosaic to earn it." },
      { 190, 78, 0, "font_medium_dark", "Win the fourth mosaic to earn it." },
      { 190, 78, 0, "font_medium_dark", "Win the fifth mosaic to earn it." },
    },
    a11_wallpaper_confirm = { { 190, 78, 0, "font_medium_dark", "Make it your desktop wallpaper?" } },
    a11_wallpaper_set = { { 190, 62, 0, "font_big", "Done!" },
                          { 190, 112, 0, "font_medium_dark", "Your desktop wears it now." } },
    a11_map_customlevel = {
      { 230, 40, 0, "font_big", "Level %s" },
      { 40, 80, 1, "font_medium_dark", "Best score" },
      { 40, 146, 1, "font_medium_dark", "Best time" },
      { 420, 80, 2, "font_medium_dark", "%i" },
      { 420, 146, 2, "font_medium_dark", "%s:%s" },
      { 60, 108, 1, "font_medium_gold", "%s" },
      { 60, 174, 1, "font_medium_gold", "%s" },
    },
    a11_map_customlevel_mosaic = { { 230, 110, 0, "font_medium_dark", "Play this mosaic again?" } },
    a11_continue_newgame = { { 190, 62, 0, "font_big", "Start anew?" },
                             { 190, 112, 0, "font_medium_dark", "The saved game will be lost." } },
    a11_mosaic_start = { { 280, 40, 0, "font_big", "Piece the mosaic together" } },
    a11_mosaic_win_wallpaper = { { 280, 40, 0, "font_big", "A new wallpaper is yours!" } },
    a11_mosaic_win_empty = { { 280, 40, 0, "font_big", "The mosaic is whole!" } },
    a11_mosaic_lose = { { 280, 40, 0, "font_big", "The mosaic stays broken" } },
    a11_hero_name = {
      { 280, 338, 0, "font_medium_dark", "Icarus" },
      { 280, 338, 0, "font_medium_dark", "Achilles" },
      { 280, 338, 0, "font_medium_dark", "Odysseus" },
      { 280, 338, 0, "font_medium_dark", "Jason" },
      { 280, 338, 0, "font_medium_dark", "Heracles" },
    },
    -- Difficulty (screen 20), over its 460 x 300 panel.
    a20_dif = { { 230, 24, 0, "font_medium_dark", "How hard shall the trials be?" } },
    -- In-game menu: its title over the four buttons of the 320 x 420 panel.
    a4_text = { { 160, 52, 0, "font_big", "Paused" } },
    -- Options: the names of the controls, left of them in the 560 x 440 panel.
    a5_music = { { 60, 60, 1, "font_medium_dark", "Music" } },
    a5_sound = { { 60, 112, 1, "font_medium_dark", "Sounds" } },
    a5_fullscreen = { { 60, 168, 1, "font_medium_dark", "Full screen" } },
    a5_fullscreen2 = { { 60, 168, 1, "font_medium_dark", "Full screen" } },
    a5_quality = { { 60, 220, 1, "font_medium_dark", "Colours" } },
    a5_tip = { { 60, 272, 1, "font_medium_dark", "Tips" } },
    a5_cursorsystem = { { 60, 324, 1, "font_medium_dark", "Pointer" } },
    -- Abort game and continue or new game, from the top-left of the 380 x 220 panel.
    a14_text = { { 190, 62, 0, "font_big", "Leave the game?" },
                 { 190, 112, 0, "font_medium_dark", "The level in play is not kept." } },
    a15_text = { { 190, 62, 0, "font_big", "A journey awaits" },
                 { 190, 112, 0, "font_medium_dark", "Go on with it, or begin anew?" } },
    -- Help (screen 18), over its 680 x 500 panel.
    a18_show_help = { { 340, 30, 0, "font_big", "How to play" } },
    a18_show_shorthelp = { { 340, 30, 0, "font_big", "Before the trial" } },
    a18_text_1 = { { 113, 378, 0, "font_medium_dark", "Beat the clock" } },
    a18_text_2 = { { 340, 378, 0, "font_medium_dark", "Call on the heroes" } },
    a18_text_3 = { { 567, 378, 0, "font_medium_dark", "Break every tile" } },
    -- Credits (screen 12): the lines that drift up its 460 x 300 panel; a
    -- credit line has x = 1 (its place is the drift's).
    a12_string = {
      { 1, 0, 0, "font_big", "Oltravia" },
      { 1, 0, 0, "font_medium_dark", "A puzzle game of Greek myths" },
      { 1, 0, 0, "font_medium_bronze", "Made with" },
      { 1, 0, 0, "font_medium_dark", "its own 2D engine in C++17" },
      { 1, 0, 0, "font_medium_dark", "SDL2, OpenGL and libepoxy" },
      { 1, 0, 0, "font_medium_dark", "Lua 5.1" },
      { 1, 0, 0, "font_medium_dark", "libxmp and libsndfile" },
      { 1, 0, 0, "font_medium_dark", "libsamplerate" },
      { 1, 0, 0, "font_medium_dark", "libjpeg-turbo and stb" },
      { 1, 0, 0, "font_medium_dark", "Cairo and FreeType" },
      { 1, 0, 0, "font_medium_bronze", "Lettering" },
      { 1, 0, 0, "font_medium_dark", "the DejaVu fonts" },
      { 1, 0, 0, "font_medium_bronze", "Thank you for playing!" },
    },
    -- Myths: the title, a sealed myth's words and an open myth's name
    -- (the ninth names the player).
    a24_title = { { 400, 36, 0, "font_big", "Myths of Oltravia" },
                  { 400, 84, 0, "font_medium_white", "Every hero won back brings a story to light" } },
    a24_myth_close = {
      { 540, 290, 0, "font_medium_white", "This story is still sealed by Zeus" },
      { 540, 290, 0, "font_medium_white", "This story is still sealed by the sun" },
      { 540, 290, 0, "font_medium_white", "This story is still lost at sea" },
      { 540, 290, 0, "font_medium_white", "This story still sleeps in the tent" },
      { 540, 290, 0, "font_medium_white", "This story still hangs in the grove" },
      { 540, 290, 0, "font_medium_white", "This story is still turned to stone" },
      { 540, 290, 0, "font_medium_white", "This story is still lost in the maze" },
      { 540, 290, 0, "font_medium_white", "This story still waits for its labour" },
      { 540, 290, 0, "font_medium_white", "This story is yours to finish" },
    },
    a24_myth_name = {
      { 540, 496, 0, "font_big", "Zeus and the Titans" },
      { 540, 496, 0, "font_big", "The Wings of Icarus" },
      { 540, 496, 0, "font_big", "Odysseus and the Cyclops" },
      { 540, 496, 0, "font_big", "The Wrath of Achilles" },
      { 540, 496, 0, "font_big", "Jason and the Fleece" },
      { 540, 496, 0, "font_big", "Perseus and Medusa" },
      { 540, 496, 0, "font_big", "Theseus in the Labyrinth" },
      { 540, 496, 0, "font_big", "The Labours of Heracles" },
      { 540, 496, 0, "font_big", "The Light of %s" },
    },
    a16_default_name = { { "Player" } },
    -- Players (board panel 560 x 440): the title, and each row's name
    -- centred on the row's point (a9_player_x, a9_player_y + i * a9_player_dy).
    a9_text = { { 190, 52, 0, "font_big", "Players" } },
    a9_player = { { 0, 0, 0, "font_medium_dark", "%s" } },
    -- Add or rename player (form panel 460 x 300), add mode only.
    a16_player_add = { { 230, 56, 0, "font_big", "A new player" },
                       { 230, 104, 0, "font_medium_dark", "Type your name:" } },
    -- Delete player (dialog panel 380 x 220).
    a17_text = { { 190, 62, 0, "font_big", "Delete player?" },
                 { 190, 112, 0, "font_medium_dark", "The player's progress is lost." } },
    -- High scores (board panel 560 x 440): the column titles, and per row
    -- the place (ending at the row's x), the name and the score (ending at
    -- x + a6_text_score_dx).
    a6_title_name = { { 100, 22, 1, "font_big", "Name" } },
    a6_title_score = { { 500, 22, 2, "font_big", "Score" } },
    a6_index = { { 0, 0, 2, "font_medium_dark", "%i." } },
    a6_name = { { 0, 0, 1, "font_medium_dark", "%s" } },
    a6_score = { { 0, 0, 2, "font_medium_dark", "%i" } },
    a6_result_default_name = { { "Nobody" } },
    -- The file the chosen wallpaper is written to in the user's folder.
    a21_wallpaper_name = { { "oltravia_wallpaper" } },
    -- Mosaic levels: the top bar's score and title, and the timer's label.
    a1m_score = { { 700, 21, 0, "font_medium_white", "%s" } },
    a1m_level = { { 400, 21, 0, "font_medium_white", "Mosaic" } },
    a1m_timer = { { 240, 496, 0, "font_medium_dark", "Time" } },
    -- Wallpapers (board panel 560 x 440): each thumbnail's name under it,
    -- or how to earn it; the title as the window opens, after an unlock,
    -- and after a set the desktop did not take; the preview's hint.
    a21_text = {
      { 110, 174, 0, "font_medium_dark", "Aegean" },
      { 280, 174, 0, "font_medium_dark", "Temple" },
      { 450, 174, 0, "font_medium_dark", "Ship" },
      { 195, 304, 0, "font_medium_dark", "Mountain" },
      { 365, 304, 0, "font_medium_dark", "Marble" },
    },
    a21_locked = {
      { 110, 174, 0, "font_medium_dark", "Locked" },
      { 280, 174, 0, "font_medium_dark", "Locked" },
      { 450, 174, 0, "font_medium_dark", "Locked" },
      { 195, 304, 0, "font_medium_dark", "Locked" },
      { 365, 304, 0, "font_medium_dark", "Locked" },
    },
    a21_text_close = { { 280, 44, 0, "font_big", "Wallpapers" } },
    a21_text_open = { { 280, 44, 0, "font_big", "A new wallpaper!" } },
    a21_text_failed = { { 280, 44, 0, "font_medium_dark", "The desktop did not take the picture" } },
    a21_preview_press = { { 400, 575, 0, "font_medium_white", "Click to go back" } },
    -- Level summary, from the top-left corner of its 560 x 440 panel: the
    -- result page, then the hero page (the hero of each location, and the
    -- one after the last; what the locked niche says by hero kind).
    a7_level_num = { { 280, 40, 0, "font_big", "Level %s" } },
    a7_score_title = { { 280, 104, 0, "font_medium_dark", "Score" } },
    a7_score = { { 280, 136, 0, "font_big", "%i" } },
    a7_best_score = { { 280, 174, 0, "font_medium_dark", "Best: %i by %s" } },
    a7_best_score_2 = { { 280, 174, 0, "font_medium_dark", "A new best score!" } },
    a7_time_title = { { 280, 232, 0, "font_medium_dark", "Time" } },
    a7_time = { { 280, 264, 0, "font_big", "%s:%s" } },
    a7_best_time = { { 280, 302, 0, "font_medium_dark", "Best: %s:%s by %s" } },
    a7_best_time_2 = { { 280, 302, 0, "font_medium_dark", "A new best time!" } },
    a7_hero_name_open = {
      { 280, 352, 0, "font_big", "Icarus" },
      { 280, 352, 0, "font_big", "Achilles" },
      { 280, 352, 0, "font_big", "Odysseus" },
      { 280, 352, 0, "font_big", "Jason" },
      { 280, 352, 0, "font_big", "Heracles" },
    },
    a7_hero_name_locked = { { 280, 352, 0, "font_big", "A hero waits" } },
    a7_hero_locked = {
      { 280, 382, 0, "font_medium_dark", "Win this land's levels to free him" },
      { 280, 382, 0, "font_medium_dark", "Win the first trials of this land" },
      { 280, 382, 0, "font_medium_dark", "Win the last trials to free him" },
    },
    a7_hero_open = {
      { 280, 382, 0, "font_medium_dark", "Icarus joins your cause!" },
      { 280, 382, 0, "font_medium_dark", "Achilles joins your cause!" },
      { 280, 382, 0, "font_medium_dark", "Odysseus joins your cause!" },
      { 280, 382, 0, "font_medium_dark", "Jason joins your cause!" },
      { 280, 382, 0, "font_medium_dark", "Heracles joins your cause!" },
    },
    a7_hero_continue = { { 280, 406, 0, "font_medium_dark", "Click to go on" } },
  },
}

gui_static_long = {
  STATIC = {
    -- The campaign: 4 locations; the last level of each (counted from 1).
    a1_max_locations = { { 4 } },
    a1_max_levels = { { 24 } },
    a1_max_level_in_location = { { 6, 12, 18, 24 } },
    a1_max_avatars = { { 4 } },
    a1_max_laps = { { 3 } },
    -- The board's timer: how much faster than play time it fills at the
    -- level start, by difficulty, and the time left (ms) that warns.
    a1_timer_growth_k = { { 80, 80, 80 } },
    a1_timer_warning = { { 15000 } },
    -- The time bonus: how much faster than play time the seconds left are
    -- counted, by difficulty, and the points the shown bonus steps by.
    a1_timebonus_vel_k = { { 40, 40, 40 } },
    a1_score_timebonus_d = { { 10 } },
    -- The tile show comes round at least this often, in percent of its base
    -- time, however few tiles are left.
    a1_min_procent_pokaza_tile = { { 30 } },
    -- The last location opens on the map once this many of its levels are
    -- won (fewer than its levels, or it would never open), and the level
    -- flow then comes back to the map to greet it.
    a1_tantal_open_levels = { { 3 } },
    -- A new player's profile: lives, and the wallpapers open from the start.
    a0_profile_initial_lives = { { 5 } },
    a21_max_wallpapers = { { 5 } },
    a21_wallpaper_open = { { 1, 0, 0, 0, 0 } },
    -- The start screen goes on to the main menu by itself after this many ms.
    a13_time_go = { { 20000 } },
    a2_change_name_num = { { 2 } },
    a3_location_name_num = { { 4 } },
    a3_location_name_locked_num = { { 4 } },
    a22_sure_num = { { 2 } },
    -- Mosaic levels: the picture and its model slide in from off the screen
    -- to their places; the warning starts with 15 s left; the bar fills at
    -- the level start this many times faster than time runs, by difficulty.
    a1m_mosaic_start_x1 = { { -440 } },
    a1m_mosaic_start_y1 = { { 120 } },
    a1m_mosaic_start_x2 = { { 40 } },
    a1m_mosaic_start_y2 = { { 120 } },
    a1m_mosaic_small_start_x1 = { { 820 } },
    a1m_mosaic_small_start_y1 = { { 140 } },
    a1m_mosaic_small_start_x2 = { { 540 } },
    a1m_mosaic_small_start_y2 = { { 140 } },
    a1m_timer_warning = { { 15000 } },
    a1m_timer_growth_k = { { 80, 80, 80 } },
    -- Credits: the lines' path from the panel's top-left, and the time
    -- between the starts of two lines (ms).
    a12_string_x = { { 230 } },
    a12_string_y = { { 220 } },
    a12_string_x2 = { { 230 } },
    a12_string_y2 = { { 40 } },
    a12_stop_time_d = { { 1200 } },
    -- Wallpapers: the torches either side of each thumbnail, and text counts.
    a21_torch_left_dx = { { -20 } },
    a21_torch_left_dy = { { 30 } },
    a21_torch_right_dx = { { 126 } },
    a21_torch_right_dy = { { 30 } },
    a21_text_close_num = { { 1 } },
    a21_text_open_num = { { 1 } },
    a21_text_failed_num = { { 1 } },
    -- Exit confirmation and message box.
    a10_sure_num = { { 2 } },
    a11_restart_num = { { 2 } },
    a11_wallpaper_set_num = { { 2 } },
    a11_continue_newgame_num = { { 2 } },
    -- In-game menu, abort game, continue or new game.
    a4_text_num = { { 1 } },
    a14_text_num = { { 2 } },
    a15_text_num = { { 2 } },
    -- Players: the rows' points in the window, and dialog text counts.
    a9_text_num = { { 1 } },
    a9_player_x = { { 190 } },
    a9_player_y = { { 100 } },
    a9_player_dy = { { 28 } },
    a16_player_add_num = { { 2 } },
    a17_text_num = { { 2 } },
    -- High scores: row 0's place at (a6_text_start_x, a6_text_start_y) of
    -- the window, a row every a6_text_dy pixels; the name and score columns.
    a6_text_start_x = { { 90 } },
    a6_text_start_y = { { 66 } },
    a6_text_dy = { { 30 } },
    a6_text_name_dx = { { 10 } },
    a6_text_score_dx = { { 410 } },
  },
}

gui_static_double = {
  STATIC = {
    a1m_normal_len = { { 300.0 } },
    -- The wallpapers' preview shows the picture at the screen's size.
    a21_preview_scale = { { 1.0 } },
  },
}

-- Pictures: textures.TEXTURES maps a texture name to its picture file
-- (PNG, JPEG, BMP or TGA, told apart by content; paths relative to the game
-- folder). The pictures are drawn at build time by tools/gen_pictures.
textures = {
  TEXTURES = {
    a13_back = "pictures\\a13_back.png",
    -- The start screen's logos and loading bar, the main menu and the fades'
    -- halos (tools/gen_menu); the map (tools/gen_map). The main menu's and
    -- the map's two textures each are given back at every close.
    a13_logo_1 = "pictures\\a13_logo_1.png",
    a13_logo_2 = "pictures\\a13_logo_2.png",
    a13_bar = "pictures\\a13_bar.png",
    mainmenu_1 = "pictures\\mainmenu_1.png",
    mainmenu_2 = "pictures\\mainmenu_2.png",
    scrconv_halo = "pictures\\scrconv_halo.png",
    map = "pictures\\map.png",
    map_back = "pictures\\map_back.png",
    -- Comics (tools/gen_comics): full-screen pages, comic 1 before the
    -- campaign, comic 2 at its end.
    a23_comics_1_0 = "pictures\\a23_comics_1_0.png",
    a23_comics_1_1 = "pictures\\a23_comics_1_1.png",
    a23_comics_1_2 = "pictures\\a23_comics_1_2.png",
    a23_comics_2_0 = "pictures\\a23_comics_2_0.png",
    a23_comics_2_1 = "pictures\\a23_comics_2_1.png",
    a23_comics_2_2 = "pictures\\a23_comics_2_2.png",
    -- Myths (tools/gen_myths): the nine tablets and the chain; the hall behind them.
    myths = "pictures\\myths.png",
    myths_back = "pictures\\myths_back.png",
    test_strip = "pictures\\test_strip.png",
    cursors = "pictures\\cursors.png",
    particles = "pictures\\particles.png",
    -- Button strips (tools/gen_buttons): the hover strip over the press strip.
    button_stone = "pictures\\button_stone.png",
    button_gold = "pictures\\button_gold.png",
    button_intro = "pictures\\button_intro.png",
    button_close = "pictures\\button_close.png",
    button_plate = "pictures\\button_plate.png",
    button_stone_wide = "pictures\\button_stone_wide.png",
    button_gold_wide = "pictures\\button_gold_wide.png",
    -- Edit box and check box strips and the caret (tools/gen_widgets_edit).
    edit_name = "pictures\\edit_name.png",
    edit_row = "pictures\\edit_row.png",
    edit_caret = "pictures\\edit_caret.png",
    check_box = "pictures\\check_box.png",
    -- List and slider strips (tools/gen_widgets_list).
    list_marble = "pictures\\list_marble.png",
    slider_bronze = "pictures\\slider_bronze.png",
    -- Window panels (tools/gen_windows): each picture is its panel plus a
    -- 12-pixel shadow margin on every side.
    win_dialog = "pictures\\win_dialog.png",
    win_form = "pictures\\win_form.png",
    win_board = "pictures\\win_board.png",
    win_help = "pictures\\win_help.png",
    win_menu = "pictures\\win_menu.png",
    win_tip_small = "pictures\\win_tip_small.png",
    win_tip_big = "pictures\\win_tip_big.png",
    win_ornaments = "pictures\\win_ornaments.png",
    -- Desktop wallpapers: JPEG pictures (w_4 in grey), converted to BMP when chosen.
    w_0 = "pictures\\w_0.jpg",
    w_1 = "pictures\\w_1.jpg",
    w_2 = "pictures\\w_2.jpg",
    w_3 = "pictures\\w_3.jpg",
    w_4 = "pictures\\w_4.jpg",
    -- The board (tools/gen_board, tools/gen_board_hud): the field's pictures
    -- in a grid of 64 x 64 cells, the frame and timer, the hero panel.
    board_cells = "pictures\\board_cells.png",
    board_hud = "pictures\\board_hud.png",
    board_heroes = "pictures\\board_heroes.png",
    -- The level backdrops (tools/gen_backdrops): a background per location
    -- and the clouds, pictures and waves that move over it.
    back_sea = "pictures\\back_sea.png",
    back_sky = "pictures\\back_sky.png",
    back_mountains = "pictures\\back_mountains.png",
    back_underworld = "pictures\\back_underworld.png",
    backdrop_parts = "pictures\\backdrop_parts.png",
    -- Mosaic levels (tools/gen_mosaic): the screen and the three pictures.
    a1m_screen = "pictures\\a1m_screen.png",
    a1m_picture_1 = "pictures\\a1m_picture_1.png",
    a1m_picture_2 = "pictures\\a1m_picture_2.png",
    a1m_picture_3 = "pictures\\a1m_picture_3.png",
    -- The wallpapers window's thumbnails, locks and marks (tools/gen_wallpapers).
    a21_wallpapers = "pictures\\a21_wallpapers.png",
    -- Message box (tools/gen_heroes): the mosaic boxes' hero portraits, their
    -- back and frame, and the torches.
    hero = "pictures\\hero.png",
    -- Help (tools/gen_help): the demos' pictures; given back at each close.
    help = "pictures\\help.png",
    -- Level summary and tip window (tools/gen_summary_tips): the heroes as
    -- shadows, lit shadows and figures (200 x 260 each, a column per hero),
    -- and the niche, its frame, the torches and the tip's arrow.
    -- Level summary and tip window (tools/gen_summary_tips): the heroes'
    -- shadows and lit shadows (160 x 190, a column per hero), and the tip's arrow.
    summary_heroes = "pictures\\summary_heroes.png",
    -- The players' row highlight and the high scores' medals (tools/gen_players).
    players = "pictures\\players.png",
  },
}

-- Sprites: sprites.SPRITES maps a sprite name to
--   { texture, x, y, w, h, frames, frame delay or effect, blend, draw x, draw y, effect, hot x, hot y }
-- (frames run right from x, y in steps of w and wrap to x = 0 one row down;
-- blend 0 = multiply with alpha blend, 1 = multiply with alpha add,
-- 2 = add with alpha blend, 3 = add with alpha add; hot spot codes -1000 top
-- left, -1001 centre, -1003 top right, -1004 bottom left, -1005 bottom right),
-- or for a plain rectangle { "", w, h, then a, r, g, b of the four corners
-- top-left, top-right, bottom-right, bottom-left }.
sprites = {
  SPRITES = {
    a13_back = { "a13_back", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    -- The start screen: two logos, one after the other; the loading bar's
    -- fill (cut to the progress), its frame and the light at the fill's end.
    a13_logo_1 = { "a13_logo_1", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a13_logo_2 = { "a13_logo_2", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a13_loading = { "a13_bar", 0, 0, 400, 14, 1, "", 0, 200, 573, "", 0, 0 },
    a13_loading_bar = { "a13_bar", 0, 20, 420, 28, 1, "", 0, 190, 566, "", 0, 0 },
    a13_loading_end = { "a13_bar", 424, 20, 16, 22, 1, "", 1, 200, 580, "", -1001, -1001 },
    -- The main menu, back to front: sky, mountains, the sea's glitter, the
    -- sun, two hills; the clouds; columns, floor, beam, title, garland and
    -- the diadems peeking over the five big buttons.
    a2_back_6 = { "mainmenu_1", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a2_back_7 = { "mainmenu_1", 0, 600, 800, 150, 1, "", 0, 0, 230, "", 0, 0 },
    a2_back_8 = { "mainmenu_1", 0, 750, 800, 80, 1, "", 1, 0, 380, "a2_glitter", 0, 0 },
    a2_light = { "mainmenu_1", 800, 0, 224, 224, 1, "", 1, 560, 250, "a2_light", -1001, -1001 },
    a2_back_9 = { "mainmenu_1", 0, 830, 420, 190, 1, "", 0, 0, 300, "", 0, 0 },
    a2_back_10 = { "mainmenu_1", 420, 830, 420, 190, 1, "", 0, 380, 310, "", 0, 0 },
    a2_cloud_1 = { "mainmenu_2", 0, 0, 1024, 110, 1, "", 0, 0, 0, "", 0, 0 },
    a2_cloud_2 = { "mainmenu_2", 0, 110, 1024, 80, 1, "", 0, 0, 0, "", 0, 0 },
    a2_back_1 = { "mainmenu_2", 0, 200, 90, 420, 1, "", 0, 10, 130, "", 0, 0 },
    a2_back_2 = { "mainmenu_2", 90, 200, 90, 420, 1, "", 0, 700, 130, "", 0, 0 },
    a2_back_3 = { "mainmenu_2", 180, 200, 800, 70, 1, "", 0, 0, 530, "", 0, 0 },
    a2_back_4 = { "mainmenu_2", 180, 270, 800, 40, 1, "", 0, 0, 96, "", 0, 0 },
    a2_back_5 = { "mainmenu_2", 180, 310, 420, 86, 1, "", 0, 190, 8, "", 0, 0 },
    a2_back_11 = { "mainmenu_2", 600, 310, 300, 60, 1, "", 0, 250, 492, "", 0, 0 },
    a2_diadem_play = { "mainmenu_2", 0, 640, 200, 50, 1, "", 0, 300, 150, "", 0, 0 },
    a2_diadem_wallpapers = { "mainmenu_2", 200, 640, 200, 50, 1, "", 0, 300, 220, "", 0, 0 },
    a2_diadem_myths = { "mainmenu_2", 400, 640, 200, 50, 1, "", 0, 300, 290, "", 0, 0 },
    a2_diadem_trophies = { "mainmenu_2", 600, 640, 200, 50, 1, "", 0, 300, 360, "", 0, 0 },
    a2_diadem_castle = { "mainmenu_2", 800, 640, 200, 50, 1, "", 0, 300, 430, "", 0, 0 },
    -- The screen fades' halo 0: a ring as the screen darkens, rays as it
    -- lights up.
    scrconv_halo_0 = { "scrconv_halo", 0, 0, 256, 256, 1, "", 1, 400, 300, "", -1001, -1001 },
    scrconv_halo_1 = { "scrconv_halo", 256, 0, 256, 256, 1, "", 1, 400, 300, "", -1001, -1001 },
    -- The map: the locked world, the lit lands (centred on their
    -- locations), the level points and markers (centred on the points) and
    -- the glow that calls to the play button.
    a3_map_back = { "map_back", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a3_point = { "map", 0, 512, 32, 32, 1, "", 0, 0, 0, "", -1001, -1001 },
    a3_point_active = { "map", 32, 512, 32, 32, 1, "", 0, 0, 0, "", -1001, -1001 },
    a3_cursor = { "map", 160, 512, 40, 48, 1, "", 0, 0, 0, "a3_cursor", -1001, -1001 },
    a3_point_selected = { "map", 64, 512, 48, 48, 1, "", 1, 0, 0, "a3_point_selected", -1001, -1001 },
    a3_mosaic_active = { "map", 112, 512, 48, 48, 1, "", 0, 0, 0, "", -1001, -1001 },
    a3_mosaic_cursor = { "map", 200, 512, 48, 56, 1, "", 0, 0, 0, "a3_cursor", -1001, -1001 },
    a3_play_anim = { "map", 256, 512, 96, 96, 1, "", 1, 710, 570, "a3_play_anim", -1001, -1001 },
    a3_loc_active_0 = { "map", 0, 0, 380, 250, 1, "", 0, 0, 0, "", -1001, -1001 },
    a3_loc_active_1 = { "map", 380, 0, 380, 250, 1, "", 0, 0, 0, "", -1001, -1001 },
    a3_loc_active_2 = { "map", 0, 250, 380, 250, 1, "", 0, 0, 0, "", -1001, -1001 },
    a3_loc_active_3 = { "map", 380, 250, 380, 250, 1, "", 0, 0, 0, "", -1001, -1001 },
    -- Comics: one page a texture, drawn from the top-left corner.
    a23_comics_1_0 = { "a23_comics_1_0", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a23_comics_1_1 = { "a23_comics_1_1", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a23_comics_1_2 = { "a23_comics_1_2", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a23_comics_2_0 = { "a23_comics_2_0", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a23_comics_2_1 = { "a23_comics_2_1", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a23_comics_2_2 = { "a23_comics_2_2", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    -- Myths: the hall, the tablets (440 x 340, in rows of three) right of the
    -- buttons, and the chain laid over a sealed myth's button.
    a24_back = { "myths_back", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a24_myth_1 = { "myths", 0, 0, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_2 = { "myths", 440, 0, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_3 = { "myths", 880, 0, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_4 = { "myths", 0, 340, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_5 = { "myths", 440, 340, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_6 = { "myths", 880, 340, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_7 = { "myths", 0, 680, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_8 = { "myths", 440, 680, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_myth_9 = { "myths", 880, 680, 440, 340, 1, "", 0, 540, 290, "", -1001, -1001 },
    a24_chain = { "myths", 0, 1020, 60, 24, 1, "", 0, 0, 0, "", -1001, -1001 },
    -- The light flaring behind an unlocked myth: the transitions' first halo, added.
    scrconv_halo_2 = { "scrconv_halo", 0, 0, 256, 256, 1, "", 1, 540, 290, "", -1001, -1001 },
    test_strip = { "test_strip", 0, 0, 64, 64, 8, 120, 0, 400, 300, "", -1001, -1001 },
    fx_demo = { "test_strip", 0, 0, 64, 64, 8, "fx_demo_frames", 0, 400, 470, "fx_demo_path", -1001, -1001 },
    cursor_menu = { "cursors", 0, 0, 32, 32, 1, "", 0, 0, 0, "", 0, 0 },
    cursor_menu_active = { "cursors", 32, 0, 32, 32, 4, 90, 0, 0, 0, "", 0, 0 },
    cursor_menu_hand = { "cursors", 160, 0, 32, 32, 1, "", 0, 0, 0, "", 0, 0 },
    cursor_geroy = { "cursors", 192, 0, 32, 32, 2, 250, 0, 0, 0, "", 0, 0 },
    particle_0 = { "particles", 0, 0, 32, 32, 1, "", 0, 0, 0, "", -1001, -1001 },
    particle_1 = { "particles", 32, 0, 32, 32, 1, "", 0, 0, 0, "", -1001, -1001 },
    particle_2 = { "particles", 64, 0, 32, 32, 1, "", 0, 0, 0, "", -1001, -1001 },
    particle_3 = { "particles", 96, 0, 32, 32, 1, "", 0, 0, 0, "", -1001, -1001 },
    -- Buttons: hot spot (0, 0), since a centred button resets it there after
    -- drawing; the frame counts are those of the button types in gui.BUTTONS.
    button_stone_hover = { "button_stone", 0, 0, 150, 44, 5, 100, 0, 0, 0, "", 0, 0 },
    button_stone_press = { "button_stone", 0, 44, 150, 44, 3, 100, 0, 0, 0, "", 0, 0 },
    button_gold_hover = { "button_gold", 0, 0, 150, 44, 5, 100, 0, 0, 0, "", 0, 0 },
    button_gold_press = { "button_gold", 0, 44, 150, 44, 3, 100, 0, 0, 0, "", 0, 0 },
    button_intro_hover = { "button_intro", 0, 0, 260, 72, 6, 100, 0, 0, 0, "", 0, 0 },
    button_intro_press = { "button_intro", 0, 72, 260, 72, 4, 100, 0, 0, 0, "", 0, 0 },
    button_close_hover = { "button_close", 0, 0, 48, 48, 4, 100, 0, 0, 0, "", 0, 0 },
    button_close_press = { "button_close", 0, 48, 48, 48, 3, 100, 0, 0, 0, "", 0, 0 },
    button_plate_hover = { "button_plate", 0, 0, 380, 44, 5, 100, 0, 0, 0, "", 0, 0 },
    button_plate_press = { "button_plate", 0, 44, 380, 44, 3, 100, 0, 0, 0, "", 0, 0 },
    button_stone_wide_hover = { "button_stone_wide", 0, 0, 200, 44, 5, 100, 0, 0, 0, "", 0, 0 },
    button_stone_wide_press = { "button_stone_wide", 0, 44, 200, 44, 3, 100, 0, 0, 0, "", 0, 0 },
    button_gold_wide_hover = { "button_gold_wide", 0, 0, 200, 44, 5, 100, 0, 0, 0, "", 0, 0 },
    button_gold_wide_press = { "button_gold_wide", 0, 44, 200, 44, 3, 100, 0, 0, 0, "", 0, 0 },
    -- Edit boxes: the hover strip of the box, and the caret, whose frame
    -- delay (400 ms) makes it blink between its lit and its dark frame.
    edit_name_box = { "edit_name", 0, 0, 300, 40, 4, "", 0, 0, 0, "", 0, 0 },
    edit_row_box = { "edit_row", 0, 0, 240, 30, 4, "", 0, 0, 0, "", 0, 0 },
    edit_caret = { "edit_caret", 0, 0, 3, 22, 2, 400, 0, 0, 0, "", 0, 0 },
    -- Check box: per state a hover strip (normal sprite) and a press strip.
    check_off = { "check_box", 0, 0, 32, 32, 4, "", 0, 0, 0, "", 0, 0 },
    check_off_press = { "check_box", 0, 32, 32, 32, 3, "", 0, 0, 0, "", 0, 0 },
    check_on = { "check_box", 0, 64, 32, 32, 4, "", 0, 0, 0, "", 0, 0 },
    check_on_press = { "check_box", 0, 96, 32, 32, 3, "", 0, 0, 0, "", 0, 0 },
    -- Lists and sliders: frame counts as their types in gui.LISTS and
    -- gui.SLIDERS give them; the slider bar's two frames lie side by side.
    list_arrow_left = { "list_marble", 0, 0, 36, 36, 4, 100, 0, 0, 0, "", 0, 0 },
    list_arrow_left_press = { "list_marble", 0, 36, 36, 36, 3, 100, 0, 0, 0, "", 0, 0 },
    list_arrow_right = { "list_marble", 0, 72, 36, 36, 4, 100, 0, 0, 0, "", 0, 0 },
    list_arrow_right_press = { "list_marble", 0, 108, 36, 36, 3, 100, 0, 0, 0, "", 0, 0 },
    list_back = { "list_marble", 0, 144, 176, 36, 1, "", 0, 0, 0, "", 0, 0 },
    slider_bar = { "slider_bronze", 0, 0, 224, 24, 2, 100, 0, 0, 0, "", 0, 0 },
    slider_knob = { "slider_bronze", 0, 24, 24, 32, 4, 100, 0, 0, 0, "", 0, 0 },
    plain_dim = { "", 800, 600, 128, 0, 0, 0, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                  -1000, -1000, -1000 },
    -- Wallpapers: thumbnails and locked looks (top-left hot spots, drawn at
    -- their buttons), the full-size previews, the marks round a thumbnail,
    -- the torches, the lock's pieces and the thumbnails' empty button.
    a21_wallpaper_0 = { "a21_wallpapers", 0, 0, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_locked_0 = { "a21_wallpapers", 0, 96, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_preview_0 = { "w_0", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_1 = { "a21_wallpapers", 128, 0, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_locked_1 = { "a21_wallpapers", 128, 96, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_preview_1 = { "w_1", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_2 = { "a21_wallpapers", 256, 0, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_locked_2 = { "a21_wallpapers", 256, 96, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_preview_2 = { "w_2", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_3 = { "a21_wallpapers", 384, 0, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_locked_3 = { "a21_wallpapers", 384, 96, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_preview_3 = { "w_3", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_4 = { "a21_wallpapers", 512, 0, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_locked_4 = { "a21_wallpapers", 512, 96, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_preview_4 = { "w_4", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 },
    a21_wallpaper_active = { "a21_wallpapers", 0, 192, 128, 98, 1, "", 0, 0, 0, "", 4, 4 },
    a21_wallpaper_cursor = { "a21_wallpapers", 128, 192, 128, 98, 1, "", 0, 0, 0, "", 4, 4 },
    a21_torch = { "a21_wallpapers", 256, 192, 14, 30, 1, "", 0, 0, 0, "", 0, 0 },
    a21_piece_1 = { "a21_wallpapers", 280, 192, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    a21_piece_2 = { "a21_wallpapers", 300, 192, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    a21_piece_3 = { "a21_wallpapers", 320, 192, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    a21_thumb_button = { "a21_wallpapers", 400, 192, 120, 90, 1, "", 0, 0, 0, "", 0, 0 },
    -- Players: the active row's highlight, centred on the row's point.
    a9_light = { "players", 0, 0, 320, 28, 1, "", 0, 0, 0, "", -1001, -1001 },
    -- High scores: the medals of places 1 to 3, left of the rows (window-relative).
    a6_medal_gold = { "players", 0, 32, 28, 28, 1, "", 0, 40, 78, "", -1001, -1001 },
    a6_medal_silver = { "players", 28, 32, 28, 28, 1, "", 0, 40, 108, "", -1001, -1001 },
    a6_medal_bronze = { "players", 56, 32, 28, 28, 1, "", 0, 40, 138, "", -1001, -1001 },
    -- Windows: one back and one crest per graphics set. The crests share a
    -- picture but not a name, since a set's sprites are freed with the set.
    win_dialog_back = { "win_dialog", 0, 0, 404, 244, 1, "", 0, 0, 0, "", 0, 0 },
    win_dialog_crest = { "win_ornaments", 0, 0, 80, 80, 1, "", 0, 0, 0, "", 0, 0 },
    win_form_back = { "win_form", 0, 0, 484, 324, 1, "", 0, 0, 0, "", 0, 0 },
    win_form_crest = { "win_ornaments", 0, 0, 80, 80, 1, "", 0, 0, 0, "", 0, 0 },
    win_board_back = { "win_board", 0, 0, 584, 464, 1, "", 0, 0, 0, "", 0, 0 },
    win_board_crest = { "win_ornaments", 0, 0, 80, 80, 1, "", 0, 0, 0, "", 0, 0 },
    win_help_back = { "win_help", 0, 0, 704, 524, 1, "", 0, 0, 0, "", 0, 0 },
    win_help_crest = { "win_ornaments", 0, 0, 80, 80, 1, "", 0, 0, 0, "", 0, 0 },
    win_menu_back = { "win_menu", 0, 0, 344, 444, 1, "", 0, 0, 0, "", 0, 0 },
    win_menu_crest = { "win_ornaments", 0, 0, 80, 80, 1, "", 0, 0, 0, "", 0, 0 },
    tip_back_small = { "win_tip_small", 0, 0, 364, 194, 1, "", 0, 0, 0, "", 0, 0 },
    tip_back_big = { "win_tip_big", 0, 0, 464, 264, 1, "", 0, 0, 0, "", 0, 0 },
    tip_rosette = { "win_ornaments", 80, 0, 24, 24, 1, "", 0, 0, 0, "", 0, 0 },
    -- Message box: the hero picture of the mosaic boxes, placed from the
    -- top-left of the 560 x 440 panel; hero_<n> is the picture of mosaic n.
    -- Help: the demo pictures, placed from the top-left of the 680 x 500
    -- panel. Demo 0 (three elements) and demo 1 (four over tiles) each lie
    -- on a 300 x 180 field; chains run left to right.
    a18_back_1 = { "help", 0, 0, 300, 180, 1, "", 0, 24, 64, "", 0, 0 },
    a18_back2_1 = { "help", 300, 0, 300, 180, 1, "", 0, 24, 64, "", 0, 0 },
    a18_cursor_1 = { "help", 600, 0, 32, 32, 1, "", 0, 99, 154, "", 2, 2 },
    a18_mouse_up_1 = { "help", 640, 0, 28, 40, 1, "", 0, 99, 154, "", -22, -20 },
    a18_mouse_down_1 = { "help", 670, 0, 28, 40, 1, "", 0, 99, 154, "", -22, -20 },
    a18_element_1_1 = { "help", 700, 0, 48, 48, 1, "", 0, 99, 154, "", -1001, -1001 },
    a18_element_1_2 = { "help", 700, 0, 48, 48, 1, "", 0, 174, 154, "", -1001, -1001 },
    a18_element_1_3 = { "help", 700, 0, 48, 48, 1, "", 0, 249, 154, "", -1001, -1001 },
    a18_selected_cell_1_1 = { "help", 800, 0, 60, 52, 1, "", 0, 99, 154, "", -1001, -1001 },
    a18_selected_cell_1_2 = { "help", 800, 0, 60, 52, 1, "", 0, 174, 154, "", -1001, -1001 },
    a18_selected_cell_1_3 = { "help", 800, 0, 60, 52, 1, "", 0, 249, 154, "", -1001, -1001 },
    a18_selected_light_1_1 = { "help", 860, 0, 64, 64, 1, "", 1, 99, 154, "", -1001, -1001 },
    a18_selected_light_1_2 = { "help", 860, 0, 64, 64, 1, "", 1, 174, 154, "", -1001, -1001 },
    a18_selected_light_1_3 = { "help", 860, 0, 64, 64, 1, "", 1, 249, 154, "", -1001, -1001 },
    a18_arrow_1_1 = { "help", 930, 0, 40, 20, 1, "", 0, 136, 154, "", -1001, -1001 },
    a18_arrow_1_2 = { "help", 930, 0, 40, 20, 1, "", 0, 211, 154, "", -1001, -1001 },
    a18_back_2 = { "help", 0, 0, 300, 180, 1, "", 0, 356, 64, "", 0, 0 },
    a18_back2_2 = { "help", 300, 0, 300, 180, 1, "", 0, 356, 64, "", 0, 0 },
    a18_cursor_2 = { "help", 600, 0, 32, 32, 1, "", 0, 416, 154, "", 2, 2 },
    a18_mouse_up_2 = { "help", 640, 0, 28, 40, 1, "", 0, 416, 154, "", -22, -20 },
    a18_mouse_down_2 = { "help", 670, 0, 28, 40, 1, "", 0, 416, 154, "", -22, -20 },
    a18_element_2_1 = { "help", 750, 0, 48, 48, 1, "", 0, 416, 154, "", -1001, -1001 },
    a18_element_2_2 = { "help", 750, 0, 48, 48, 1, "", 0, 476, 154, "", -1001, -1001 },
    a18_element_2_3 = { "help", 750, 0, 48, 48, 1, "", 0, 536, 154, "", -1001, -1001 },
    a18_element_2_4 = { "help", 750, 0, 48, 48, 1, "", 0, 596, 154, "", -1001, -1001 },
    a18_selected_cell_2_1 = { "help", 800, 0, 60, 52, 1, "", 0, 416, 154, "", -1001, -1001 },
    a18_selected_cell_2_2 = { "help", 800, 0, 60, 52, 1, "", 0, 476, 154, "", -1001, -1001 },
    a18_selected_cell_2_3 = { "help", 800, 0, 60, 52, 1, "", 0, 536, 154, "", -1001, -1001 },
    a18_selected_cell_2_4 = { "help", 800, 0, 60, 52, 1, "", 0, 596, 154, "", -1001, -1001 },
    a18_selected_light_2_1 = { "help", 860, 0, 64, 64, 1, "", 1, 416, 154, "", -1001, -1001 },
    a18_selected_light_2_2 = { "help", 860, 0, 64, 64, 1, "", 1, 476, 154, "", -1001, -1001 },
    a18_selected_light_2_3 = { "help", 860, 0, 64, 64, 1, "", 1, 536, 154, "", -1001, -1001 },
    a18_selected_light_2_4 = { "help", 860, 0, 64, 64, 1, "", 1, 596, 154, "", -1001, -1001 },
    a18_arrow_2_1 = { "help", 930, 0, 40, 20, 1, "", 0, 446, 154, "", -1001, -1001 },
    a18_arrow_2_2 = { "help", 930, 0, 40, 20, 1, "", 0, 506, 154, "", -1001, -1001 },
    a18_arrow_2_3 = { "help", 930, 0, 40, 20, 1, "", 0, 566, 154, "", -1001, -1001 },
    a18_tile_2_1 = { "help", 600, 64, 60, 52, 1, "", 0, 416, 154, "", -1001, -1001 },
    a18_tile_2_2 = { "help", 600, 64, 60, 52, 1, "", 0, 476, 154, "", -1001, -1001 },
    a18_tile_2_3 = { "help", 600, 64, 60, 52, 1, "", 0, 536, 154, "", -1001, -1001 },
    a18_tile_2_4 = { "help", 600, 64, 60, 52, 1, "", 0, 596, 154, "", -1001, -1001 },
    a18_basket_2 = { "help", 670, 64, 72, 56, 1, "", 0, 506, 96, "", -1001, -1001 },
    a18_back_3_1 = { "help", 0, 180, 96, 96, 1, "", 0, 65, 262, "", 0, 0 },
    a18_back_3_2 = { "help", 100, 180, 96, 96, 1, "", 0, 292, 262, "", 0, 0 },
    a18_back_3_3 = { "help", 200, 180, 96, 96, 1, "", 0, 519, 262, "", 0, 0 },
    hero_back = { "hero", 0, 0, 200, 230, 1, "", 0, 180, 84, "", 0, 0 },
    hero_frame = { "hero", 200, 0, 200, 230, 1, "", 0, 180, 84, "", 0, 0 },
    hero_torch_left = { "hero", 400, 0, 60, 170, 1, "", 0, 90, 110, "", 0, 0 },
    hero_torch_right = { "hero", 460, 0, 60, 170, 1, "", 0, 410, 110, "", 0, 0 },
    hero_1 = { "hero", 0, 230, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_2 = { "hero", 160, 230, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_3 = { "hero", 320, 230, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_4 = { "hero", 480, 230, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_5 = { "hero", 640, 230, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    -- The board's field (board_cells): every picture centred in its 64 x 64
    -- grid cell; cells are 58 x 50 hexagons, elements about 44 x 44. Lights,
    -- glints, halos and bolts add their light (blend 1).
    sota = { "board_cells", 0, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    tile_0_0 = { "board_cells", 64, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    tile_1_0 = { "board_cells", 128, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    tile_2_0 = { "board_cells", 192, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    videlenniy = { "board_cells", 256, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    videlenniy_2 = { "board_cells", 320, 0, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    yaschik_0 = { "board_cells", 384, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    yaschik_1 = { "board_cells", 448, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    yaschik_2 = { "board_cells", 512, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    zamok_0 = { "board_cells", 576, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    zamok_1 = { "board_cells", 640, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    opuskanec = { "board_cells", 704, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    opuscanec_light = { "board_cells", 768, 0, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    opuscanec_arrow = { "board_cells", 832, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    time = { "board_cells", 896, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    ochki = { "board_cells", 960, 0, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_0_0 = { "board_cells", 0, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_light_0_0 = { "board_cells", 448, 64, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    elementi_0_1 = { "board_cells", 64, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_light_0_1 = { "board_cells", 512, 64, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    elementi_0_2 = { "board_cells", 128, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_light_0_2 = { "board_cells", 576, 64, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    elementi_0_3 = { "board_cells", 192, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_light_0_3 = { "board_cells", 640, 64, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    elementi_0_4 = { "board_cells", 256, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_light_0_4 = { "board_cells", 704, 64, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    elementi_0_5 = { "board_cells", 320, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_light_0_5 = { "board_cells", 768, 64, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    elementi_0_6 = { "board_cells", 384, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    elementi_light_0_6 = { "board_cells", 832, 64, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    time_polet = { "board_cells", 896, 64, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    kamen_0 = { "board_cells", 0, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    kamen_light_0 = { "board_cells", 320, 128, 64, 64, 1, "", 1, 0, 0, "kamen_light_0", -1001, -1001 },
    kamen_1 = { "board_cells", 64, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    kamen_light_1 = { "board_cells", 384, 128, 64, 64, 1, "", 1, 0, 0, "kamen_light_1", -1001, -1001 },
    kamen_2 = { "board_cells", 128, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    kamen_light_2 = { "board_cells", 448, 128, 64, 64, 1, "", 1, 0, 0, "kamen_light_2", -1001, -1001 },
    kamen_3 = { "board_cells", 192, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    kamen_light_3 = { "board_cells", 512, 128, 64, 64, 1, "", 1, 0, 0, "kamen_light_3", -1001, -1001 },
    kamen_4 = { "board_cells", 256, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    kamen_light_4 = { "board_cells", 576, 128, 64, 64, 1, "", 1, 0, 0, "kamen_light_4", -1001, -1001 },
    izumrud_0 = { "board_cells", 640, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_izumrud_1_halo = { "board_cells", 832, 128, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    izumrud_1 = { "board_cells", 704, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_izumrud_2_halo = { "board_cells", 896, 128, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    izumrud_2 = { "board_cells", 768, 128, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_izumrud_3_halo = { "board_cells", 960, 128, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    bon_u = { "board_cells", 0, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_sb = { "board_cells", 0, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_r = { "board_cells", 64, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_r_sb = { "board_cells", 64, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d_r = { "board_cells", 128, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d_r_sb = { "board_cells", 128, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d = { "board_cells", 192, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d_sb = { "board_cells", 192, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d_l = { "board_cells", 256, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d_l_sb = { "board_cells", 256, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_l = { "board_cells", 320, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_l_sb = { "board_cells", 320, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_r_d_l = { "board_cells", 384, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_r_d_l_sb = { "board_cells", 384, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_d = { "board_cells", 448, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_u_d_sb = { "board_cells", 448, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d_r_u_l = { "board_cells", 512, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_d_r_u_l_sb = { "board_cells", 512, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_krest = { "board_cells", 576, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_krest_sb = { "board_cells", 576, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_vokrug = { "board_cells", 640, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_vokrug_sb = { "board_cells", 640, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_vse = { "board_cells", 704, 192, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    bon_vse_sb = { "board_cells", 704, 256, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Strelka_V = { "board_cells", 0, 320, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Strelka_V_P = { "board_cells", 64, 320, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Strelka_N_P = { "board_cells", 128, 320, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Strelka_N = { "board_cells", 192, 320, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Strelka_N_L = { "board_cells", 256, 320, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Strelka_V_L = { "board_cells", 320, 320, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    molniya_u = { "board_cells", 384, 320, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    molniya_u_r = { "board_cells", 448, 320, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    molniya_d_r = { "board_cells", 512, 320, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    molniya_d = { "board_cells", 576, 320, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    molniya_d_l = { "board_cells", 640, 320, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    molniya_u_l = { "board_cells", 704, 320, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    molniya_ger = { "board_cells", 768, 320, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    -- The basket and its lights stand at their own place in the right panel,
    -- under the timer.
    korzina_0 = { "board_cells", 0, 384, 64, 64, 1, "", 0, 776, 508, "", -1001, -1001 },
    korzina_1 = { "board_cells", 64, 384, 64, 64, 1, "", 0, 776, 508, "", -1001, -1001 },
    korzina_2 = { "board_cells", 128, 384, 64, 64, 1, "", 0, 776, 508, "", -1001, -1001 },
    korzina_3 = { "board_cells", 192, 384, 64, 64, 1, "", 0, 776, 508, "", -1001, -1001 },
    korzina_4 = { "board_cells", 256, 384, 64, 64, 1, "", 0, 776, 508, "", -1001, -1001 },
    korzina_light_0 = { "board_cells", 320, 384, 64, 64, 1, "", 1, 776, 508, "", -1001, -1001 },
    korzina_light_1 = { "board_cells", 384, 384, 64, 64, 1, "", 1, 776, 508, "", -1001, -1001 },
    korzina_light_2 = { "board_cells", 448, 384, 64, 64, 1, "", 1, 776, 508, "", -1001, -1001 },
    korzina_light_3 = { "board_cells", 512, 384, 64, 64, 1, "", 1, 776, 508, "", -1001, -1001 },
    korzina_light_4 = { "board_cells", 576, 384, 64, 64, 1, "", 1, 776, 508, "", -1001, -1001 },
    Spr_Pokaz_Tiles = { "board_cells", 640, 384, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    hero_lightning_flash = { "board_cells", 704, 384, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    -- Shards, four of each kind.
    Oskol_Zamok_1 = { "board_cells", 0, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Zamok_2 = { "board_cells", 64, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Zamok_3 = { "board_cells", 128, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Zamok_4 = { "board_cells", 192, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_1_1 = { "board_cells", 256, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_1_2 = { "board_cells", 320, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_1_3 = { "board_cells", 384, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_1_4 = { "board_cells", 448, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_2_1 = { "board_cells", 512, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_2_2 = { "board_cells", 576, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_2_3 = { "board_cells", 640, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_2_4 = { "board_cells", 704, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_3_1 = { "board_cells", 768, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_3_2 = { "board_cells", 832, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_3_3 = { "board_cells", 896, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    Oskol_Yaschik_3_4 = { "board_cells", 960, 448, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_0_0 = { "board_cells", 0, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_0_1 = { "board_cells", 64, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_0_2 = { "board_cells", 128, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_0_3 = { "board_cells", 192, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_1_0 = { "board_cells", 256, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_1_1 = { "board_cells", 320, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_1_2 = { "board_cells", 384, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_1_3 = { "board_cells", 448, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_2_0 = { "board_cells", 512, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_2_1 = { "board_cells", 576, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_2_2 = { "board_cells", 640, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_2_3 = { "board_cells", 704, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_3_0 = { "board_cells", 768, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_3_1 = { "board_cells", 832, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_3_2 = { "board_cells", 896, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_3_3 = { "board_cells", 960, 512, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_4_0 = { "board_cells", 0, 576, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_4_1 = { "board_cells", 64, 576, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_4_2 = { "board_cells", 128, 576, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    oskol_kamen_4_3 = { "board_cells", 192, 576, 64, 64, 1, "", 0, 0, 0, "", -1001, -1001 },
    -- The hero lightning: 243 px long, from its left end, stretched to the
    -- distance it spans.
    hero_lightning = { "board_cells", 256, 588, 243, 40, 1, "", 1, 0, 0, "", 0, 20 },
    -- The board's frame round the field and its timer (board_hud), drawn at
    -- their own positions from their top-left corners: the field spans
    -- x 121..751, y 45..571 of the screen. The timer's water (20 x 340) fills
    -- the tube from y 96 to 436 in the right panel; its surface line is drawn
    -- on the water's top, 4 px left of it.
    up_0 = { "board_hud", 0, 0, 800, 44, 1, "", 0, 0, 0, "", -1000, -1000 },
    down_0 = { "board_hud", 0, 44, 800, 28, 1, "", 0, 0, 572, "", -1000, -1000 },
    a1_shadow_up = { "board_hud", 0, 72, 800, 14, 1, "", 0, 0, 44, "", -1000, -1000 },
    left_0 = { "board_hud", 0, 88, 120, 528, 1, "", 0, 0, 44, "", -1000, -1000 },
    right_0 = { "board_hud", 120, 88, 48, 528, 1, "", 0, 752, 44, "", -1000, -1000 },
    a1_timer = { "board_hud", 168, 88, 20, 340, 1, "", 0, 766, 96, "", -1000, -1000 },
    a1_timer_warning = { "board_hud", 188, 88, 20, 340, 1, "", 0, 766, 96, "", -1000, -1000 },
    a1_timer_cover = { "board_hud", 208, 88, 36, 372, 1, "", 0, 758, 80, "", -1000, -1000 },
    a1_timer_timeless_cover = { "board_hud", 244, 88, 36, 372, 1, "", 0, 758, 80, "", -1000, -1000 },
    a1_timer_point = { "board_hud", 280, 88, 28, 10, 1, "", 1, 766, 96, "", 4, 5 },
    a1_timer_bubble_1 = { "board_hud", 280, 100, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_timer_bubble_2 = { "board_hud", 296, 100, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_timer_bubble_3 = { "board_hud", 312, 100, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_timer_bubble_4 = { "board_hud", 328, 100, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_timer_bubble_5 = { "board_hud", 344, 100, 16, 16, 1, "", 0, 0, 0, "", -1001, -1001 },
    -- The emerald counter's icon, on the top bar left of its text; emeralds fly to it.
    castle_emerald = { "board_hud", 280, 120, 40, 40, 1, "", 0, 405, 21, "", -1001, -1001 },
    -- The menu button's strips (a gilded tablet of 96 x 32).
    a1_menu_hover = { "board_hud", 0, 620, 96, 32, 4, 100, 0, 0, 0, "", 0, 0 },
    a1_menu_press = { "board_hud", 0, 652, 96, 32, 3, 100, 0, 0, 0, "", 0, 0 },
    -- The hero panel (board_heroes). Medallion, fill and charged pictures are
    -- 96 x 100 from their top-left corner, the medallion's centre at (48, 44)
    -- and its fill running y 8..80; a slot at (x, y) draws them at
    -- (x - 48, y - 50) and its name plate (100 x 22) at (x - 50, y + 48). The
    -- rim, glow and reminder ring are centred on the slot.
    geroy_elementi_slot_0 = { "board_heroes", 0, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_0 = { "board_heroes", 0, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_0 = { "board_heroes", 0, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_slot_1 = { "board_heroes", 96, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_1 = { "board_heroes", 96, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_1 = { "board_heroes", 96, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_slot_2 = { "board_heroes", 192, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_2 = { "board_heroes", 192, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_2 = { "board_heroes", 192, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_slot_3 = { "board_heroes", 288, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_3 = { "board_heroes", 288, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_3 = { "board_heroes", 288, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_slot_4 = { "board_heroes", 384, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_4 = { "board_heroes", 384, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_4 = { "board_heroes", 384, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_slot_5 = { "board_heroes", 480, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_5 = { "board_heroes", 480, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_5 = { "board_heroes", 480, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_slot_6 = { "board_heroes", 576, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_6 = { "board_heroes", 576, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_6 = { "board_heroes", 576, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_slot_7 = { "board_heroes", 672, 0, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_fill_7 = { "board_heroes", 672, 100, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_elementi_active_7 = { "board_heroes", 672, 200, 96, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    Zevs = { "board_heroes", 0, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    Ikar = { "board_heroes", 100, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    Odissey = { "board_heroes", 200, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    Ahilles = { "board_heroes", 300, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    Yason = { "board_heroes", 400, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    Persey = { "board_heroes", 500, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    Tesey = { "board_heroes", 600, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    Gerakl = { "board_heroes", 700, 300, 100, 22, 1, "", 0, 0, 0, "", -1000, -1000 },
    geroy_slot_active = { "board_heroes", 0, 330, 96, 100, 1, "", 1, 0, 0, "", -1001, -1001 },
    geroy_slot_active_back = { "board_heroes", 96, 330, 128, 128, 1, "", 1, 0, 0, "", -1001, -1001 },
    geroy_slot_active_reminder = { "board_heroes", 224, 330, 96, 100, 1, "", 1, 0, 0, "geroy_slot_active_reminder",
                                   -1001, -1001 },
    geroy_active_sprite = { "board_heroes", 320, 330, 64, 64, 1, "", 1, 0, 0, "", -1001, -1001 },
    a1_herotext_back = { "board_heroes", 384, 330, 256, 96, 1, "", 0, 0, 0, "", -1001, -1001 },
    a1_hero_button_hover = { "board_heroes", 0, 460, 96, 100, 4, 100, 0, 0, 0, "", 0, 0 },
    a1_hero_button_press = { "board_heroes", 0, 560, 96, 100, 3, 100, 0, 0, 0, "", 0, 0 },
    -- The level backdrops: backgrounds drawn at (0, 0); clouds and waves
    -- from their top left; pictures about their centre.
    back_sea = { "back_sea", 0, 0, 800, 600, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_sky = { "back_sky", 0, 0, 800, 600, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_mountains = { "back_mountains", 0, 0, 800, 600, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_underworld = { "back_underworld", 0, 0, 800, 600, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_cloud_1 = { "backdrop_parts", 0, 0, 200, 80, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_cloud_2 = { "backdrop_parts", 200, 0, 150, 60, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_cloud_3 = { "backdrop_parts", 350, 0, 260, 100, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_sun = { "backdrop_parts", 610, 0, 128, 128, 1, "", 1, 0, 0, "", -1001, -1001 },
    back_ember = { "backdrop_parts", 738, 0, 32, 32, 1, "", 1, 0, 0, "", -1001, -1001 },
    back_bird = { "backdrop_parts", 770, 0, 40, 20, 1, "", 0, 0, 0, "", -1001, -1001 },
    back_column = { "backdrop_parts", 0, 128, 56, 220, 1, "", 0, 0, 0, "", -1001, -1001 },
    back_wave = { "backdrop_parts", 64, 128, 616, 48, 1, "", 0, 0, 0, "", -1000, -1000 },
    back_wave_fire = { "backdrop_parts", 64, 176, 616, 48, 1, "", 0, 0, 0, "", -1000, -1000 },
    -- Mosaic levels (tools/gen_mosaic): the screen, drawn at the places
    -- below from top-left corners; the picture lies at 40..440 x 120..420,
    -- the model at 540..740 x 140..290, the timer bar at 48..448 x 452..472.
    a1m_back = { "a1m_screen", 0, 0, 800, 600, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_back_element_1 = { "a1m_screen", 0, 600, 800, 44, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_back_element_2 = { "a1m_screen", 0, 644, 240, 200, 1, "", 0, 520, 110, "", -1000, -1000 },
    a1m_timer_back = { "a1m_screen", 240, 644, 416, 36, 1, "", 0, 32, 444, "", -1000, -1000 },
    a1m_timer = { "a1m_screen", 240, 680, 400, 20, 1, "", 0, 40, 452, "", -1000, -1000 },
    a1m_timer_warning = { "a1m_screen", 240, 700, 400, 20, 1, "", 0, 40, 452, "", -1000, -1000 },
    a1m_timer_cover = { "a1m_screen", 240, 720, 416, 36, 1, "", 0, 32, 444, "", -1000, -1000 },
    a1m_timer_point = { "a1m_screen", 656, 644, 8, 20, 1, "", 1, 0, 0, "", -1000, -1000 },
    a1m_shadow_top = { "a1m_screen", 0, 844, 800, 14, 1, "", 0, 0, 44, "", -1000, -1000 },
    a1m_shadow_big_top = { "a1m_screen", 0, 860, 400, 10, 1, "", 0, 40, 120, "", -1000, -1000 },
    a1m_shadow_big_right = { "a1m_screen", 1000, 0, 10, 300, 1, "", 0, 430, 120, "", -1000, -1000 },
    a1m_shadow_small_top = { "a1m_screen", 0, 872, 200, 8, 1, "", 0, 540, 140, "", -1000, -1000 },
    a1m_shadow_small_right = { "a1m_screen", 1012, 0, 8, 150, 1, "", 0, 732, 140, "", -1000, -1000 },
    a1m_menu_hover = { "a1m_screen", 0, 890, 96, 32, 4, 100, 0, 0, 0, "", 0, 0 },
    a1m_menu_press = { "a1m_screen", 0, 922, 96, 32, 3, 100, 0, 0, 0, "", 0, 0 },
    -- Piece set 0 (100 x 75 pieces): the cursor, the cover of a piece out of
    -- place and the glow of a piece set in place.
    a1m_cursor_0 = { "a1m_screen", 800, 600, 100, 75, 1, "", 0, 0, 0, "a1m_cursor", -1000, -1000 },
    a1m_close_0 = { "a1m_screen", 800, 680, 100, 75, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_effect_0 = { "a1m_screen", 900, 600, 100, 75, 1, "", 2, 0, 0, "", -1000, -1000 },
    -- The three pictures: whole, in place (open), out of place (closed), the model.
    a1m_mosaic_1 = { "a1m_picture_1", 0, 0, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_open_1 = { "a1m_picture_1", 0, 0, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_close_1 = { "a1m_picture_1", 0, 300, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_small_1 = { "a1m_picture_1", 400, 0, 200, 150, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_2 = { "a1m_picture_2", 0, 0, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_open_2 = { "a1m_picture_2", 0, 0, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_close_2 = { "a1m_picture_2", 0, 300, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_small_2 = { "a1m_picture_2", 400, 0, 200, 150, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_3 = { "a1m_picture_3", 0, 0, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_open_3 = { "a1m_picture_3", 0, 0, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_close_3 = { "a1m_picture_3", 0, 300, 400, 300, 1, "", 0, 0, 0, "", -1000, -1000 },
    a1m_mosaic_small_3 = { "a1m_picture_3", 400, 0, 200, 150, 1, "", 0, 0, 0, "", -1000, -1000 },
    -- Level summary: each hero's shadow and lit shadow over the place of his
    -- portrait (the message box's hero pictures above, which the summary
    -- shares); the tip window's arrow, its point the hot spot.
    a8_arrow = { "summary_heroes", 800, 0, 48, 64, 1, "", 0, 0, 0, "", 24, 0 },
    hero_shadow_1 = { "summary_heroes", 0, 0, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_filled_1 = { "summary_heroes", 0, 190, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_2 = { "summary_heroes", 160, 0, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_filled_2 = { "summary_heroes", 160, 190, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_3 = { "summary_heroes", 320, 0, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_filled_3 = { "summary_heroes", 320, 190, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_4 = { "summary_heroes", 480, 0, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_filled_4 = { "summary_heroes", 480, 190, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_5 = { "summary_heroes", 640, 0, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
    hero_shadow_filled_5 = { "summary_heroes", 640, 190, 160, 190, 1, "", 0, 200, 104, "", 0, 0 },
  },
}

-- Effects, by name. Every key is optional:
--   stopflags  1: end at lifetime; 2: end when the motion stops
--   restarts   runs after the first; -1: endless
--   lifetime   ms
--   motion     { type = 1 line | 2 heading | 3 start path | 4 random arc, data = {...} }
--   pause, velocity, angle, hscale, vscale, color_a, color_r, color_g, color_b:
--              curves { type = 1 linear | 2 integral of a linear rate,
--                       param = 0 (x in ms of effect time) | 1 (x in % of the motion),
--                       period = ..., data = { x, min, max, ... }, start_value = ... }
--              (a min or max of -10000 repeats the one before; colours stay in 0..255)
--   additional_modules = { { name = "...", func = curve }, ... }
--   counter    frame animation { loop, direction, first, last, start, stop frame,
--              stop count, steps, random, delay [, max delay], frame, delay, ... }
--   pos        defaults of the four start parameters given as -1000
-- Every delay is at least 1 ms.
FX = {
  no_fx = {},

  -- The start screen. A logo comes in, and its pause curve holds it for
  -- two seconds (a key or a click takes the hold away); the play picture
  -- fades in once loading is done.
  a13_logo = {
    stopflags = 1, lifetime = 700,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 500, 1, 1, 500, 0, 0, 2500, 0, 0, 2500, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255, 700, 255, 255 } },
  },
  a13_play = {
    stopflags = 1, lifetime = 800,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 800, 255, 255 } },
  },
  -- The main menu: the sun breathes, the sea glitters.
  a2_light = {
    hscale = { type = 1, param = 0, period = 4000, data = { 0, 0.95, 0.95, 2000, 1.1, 1.1, 4000, 0.95, 0.95 } },
    color_a = { type = 1, param = 0, period = 4000, data = { 0, 200, 200, 2000, 255, 255, 4000, 200, 200 } },
  },
  a2_glitter = {
    color_a = { type = 1, param = 0, period = 1800, data = { 0, 120, 120, 900, 230, 230, 1800, 120, 120 } },
  },
  -- Halo 0 of the screen fades: a ring grows as the screen darkens and is
  -- gone before it is black; rays flash out as it begins to light up.
  scrconv_halo_dark = {
    stopflags = 1, lifetime = 500,
    hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 500, 1.6, 1.6 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, 450, 0, 0 } },
  },
  scrconv_halo_light = {
    stopflags = 1, lifetime = 500,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 160, 2.2, 2.2 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 160, 20, 20 } },
    color_a = { type = 1, param = 0, data = { 0, 200, 200, 160, 0, 0, 500, 0, 0 } },
  },
  -- The map: the markers and the hovered point pulse, the play glow calls;
  -- a newly reached location lights up under a spreading halo.
  a3_cursor = {
    hscale = { type = 1, param = 0, period = 900, data = { 0, 1, 1, 450, 1.15, 1.15, 900, 1, 1 } },
  },
  a3_point_selected = {
    hscale = { type = 1, param = 0, period = 700, data = { 0, 0.8, 0.8, 350, 1.2, 1.2, 700, 0.8, 0.8 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
  },
  a3_play_anim = {
    hscale = { type = 1, param = 0, period = 1400, data = { 0, 0.9, 0.9, 700, 1.3, 1.3, 1400, 0.9, 0.9 } },
    color_a = { type = 1, param = 0, period = 1400, data = { 0, 60, 60, 700, 230, 230, 1400, 60, 60 } },
  },
  a3_add_hero = {
    stopflags = 1, lifetime = 1200,
    hscale = { type = 1, param = 0, data = { 0, 0.85, 0.85, 600, 1.06, 1.06, 1200, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255 } },
  },
  a3_add_tantal = {
    stopflags = 1, lifetime = 1600,
    hscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 800, 1.08, 1.08, 1600, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 800, 255, 255 } },
    color_g = { type = 1, param = 0, data = { 0, 150, 150, 1600, 255, 255 } },
  },
  a3_add_hero_halo = {
    stopflags = 1, lifetime = 1500,
    hscale = { type = 1, param = 0, data = { 0, 2, 2, 1500, 18, 18 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 1500, 0, 0 } },
  },
  a3_add_tantal_halo = {
    stopflags = 1, lifetime = 2000,
    hscale = { type = 1, param = 0, data = { 0, 2, 2, 2000, 24, 24 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 2000, 0, 0 } },
    color_b = { type = 1, param = 0, data = { 0, 120, 120, 2000, 120, 120 } },
  },

  -- The screen fades: the overlay's alpha over half a second.
  SCRCONV_FADING_DARK = {
    stopflags = 1, lifetime = 500,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
  },
  SCRCONV_FADING_LIGHT = {
    stopflags = 1, lifetime = 500,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } },
  },

  -- Wallpapers: the wait before a lock bursts, and its pieces flying off
  -- on six headings, turning a little and fading.
  a21_pause_pieces = { stopflags = 1, lifetime = 700 },
  a21_piece_1 = {
    stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 2, param = 0, start_value = -90, data = { 0, 40, 40 } } },
    velocity = { type = 1, param = 0, data = { 0, 260, 260, 900, 40, 40 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 900, -180, -180 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } },
  },
  a21_piece_2 = {
    stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 2, param = 0, start_value = -140, data = { 0, -60, -60 } } },
    velocity = { type = 1, param = 0, data = { 0, 260, 260, 900, 40, 40 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 900, 180, 180 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } },
  },
  a21_piece_3 = {
    stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 2, param = 0, start_value = -40, data = { 0, 60, 60 } } },
    velocity = { type = 1, param = 0, data = { 0, 260, 260, 900, 40, 40 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 900, -180, -180 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } },
  },
  a21_piece_4 = {
    stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 2, param = 0, start_value = -170, data = { 0, 30, 30 } } },
    velocity = { type = 1, param = 0, data = { 0, 260, 260, 900, 40, 40 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 900, 180, 180 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } },
  },
  a21_piece_5 = {
    stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 2, param = 0, start_value = -10, data = { 0, -30, -30 } } },
    velocity = { type = 1, param = 0, data = { 0, 260, 260, 900, 40, 40 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 900, -180, -180 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } },
  },
  a21_piece_6 = {
    stopflags = 1, lifetime = 900, pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 2, param = 0, start_value = 90, data = { 0, 0, 0 } } },
    velocity = { type = 1, param = 0, data = { 0, 260, 260, 900, 40, 40 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 900, 180, 180 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } },
  },

  -- Dialogs grow in and fade out.
  window_open = {
    stopflags = 1, lifetime = 250,
    hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 180, 1.05, 1.05, 250, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
  },
  window_close = {
    stopflags = 1, lifetime = 200,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 0.7, 0.7 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } },
  },

  -- Help: each demo step runs its effect on the demo's pointer, its place
  -- (from the panel's top-left) in pos; the moves run at 150 px/s.
  a18_0_0_appear_mouse_cursor = {
    stopflags = 1, lifetime = 500, pos = { 99, 154, 99, 154 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
  },
  a18_0_1_wait = {
    stopflags = 1, lifetime = 500, pos = { 99, 154, 99, 154 },
  },
  a18_0_2_move = {
    stopflags = 2, pos = { 99, 154, 174, 154 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 150, 150, 10000, 150, 150 } },
  },
  a18_0_3_move = {
    stopflags = 2, pos = { 174, 154, 249, 154 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 150, 150, 10000, 150, 150 } },
  },
  a18_0_4_wait = {
    stopflags = 1, lifetime = 400, pos = { 249, 154, 249, 154 },
  },
  a18_0_5_wait = {
    stopflags = 1, lifetime = 900, pos = { 249, 154, 249, 154 },
  },
  a18_0_6_disappear_mouse_cursor = {
    stopflags = 1, lifetime = 400, pos = { 249, 154, 249, 154 },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
  },
  a18_0_7_appear_elements = {
    stopflags = 1, lifetime = 600, pos = { 99, 154, 99, 154 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255 } },
  },
  a18_1_0_appear_mouse_cursor = {
    stopflags = 1, lifetime = 500, pos = { 416, 154, 416, 154 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
  },
  a18_1_1_wait = {
    stopflags = 1, lifetime = 500, pos = { 416, 154, 416, 154 },
  },
  a18_1_2_move = {
    stopflags = 2, pos = { 416, 154, 476, 154 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 150, 150, 10000, 150, 150 } },
  },
  a18_1_3_move = {
    stopflags = 2, pos = { 476, 154, 536, 154 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 150, 150, 10000, 150, 150 } },
  },
  a18_1_4_move = {
    stopflags = 2, pos = { 536, 154, 596, 154 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 150, 150, 10000, 150, 150 } },
  },
  a18_1_5_wait = {
    stopflags = 1, lifetime = 400, pos = { 596, 154, 596, 154 },
  },
  a18_1_6_wait = {
    stopflags = 1, lifetime = 1200, pos = { 596, 154, 596, 154 },
  },
  a18_1_7_disappear_mouse_cursor = {
    stopflags = 1, lifetime = 400, pos = { 596, 154, 596, 154 },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
  },
  a18_1_8_appear_elements = {
    stopflags = 1, lifetime = 600, pos = { 416, 154, 416, 154 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255 } },
  },
  -- Help: an element bursting, five ways: it swells, turns and fades.
  Razlet_El_Tiles_1 = {
    stopflags = 1, lifetime = 450,
    angle = { type = 1, param = 0, data = { 0, 0, 0, 450, -50, -50 } },
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.6, 1.6 } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.6, 1.6 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
  },
  Razlet_El_Tiles_2 = {
    stopflags = 1, lifetime = 450,
    angle = { type = 1, param = 0, data = { 0, 0, 0, 450, -25, -25 } },
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.7, 1.7 } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.7, 1.7 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
  },
  Razlet_El_Tiles_3 = {
    stopflags = 1, lifetime = 450,
    angle = { type = 1, param = 0, data = { 0, 0, 0, 450, 0, 0 } },
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.8, 1.8 } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.8, 1.8 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
  },
  Razlet_El_Tiles_4 = {
    stopflags = 1, lifetime = 450,
    angle = { type = 1, param = 0, data = { 0, 0, 0, 450, 25, 25 } },
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.9, 1.9 } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.9, 1.9 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
  },
  Razlet_El_Tiles_5 = {
    stopflags = 1, lifetime = 450,
    angle = { type = 1, param = 0, data = { 0, 0, 0, 450, 50, 50 } },
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 2.0, 2.0 } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 2.0, 2.0 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
  },
  -- Help: the tiles fly into the basket, shrinking, and the basket pops up.
  a18_1_tile_fly = {
    stopflags = 2, pos = { 416, 154, 506, 96 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 260, 260, 10000, 260, 260 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.4, 0.4 } },
    vscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.4, 0.4 } },
  },
  a18_1_basket_appear = {
    stopflags = 1, lifetime = 400,
    hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.15, 1.15, 400, 1, 1 } },
    vscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.15, 1.15, 400, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
  },
  -- Credits: a line rises along its path, fading in and out on the way.
  a12_string = {
    stopflags = 2, pos = { 230, 220, 230, 40 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 30, 30, 100000, 30, 30 } },
    color_a = { type = 1, param = 1, data = { 0, 0, 0, 20, 255, 255, 80, 255, 255, 100, 0, 0 } },
  },
  -- Comics: a new page fades in over the old one.
  a23_change = {
    stopflags = 1, lifetime = 600,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255 } },
  },
  -- Myths: an unlocked myth's tablet swells in out of the light, and a halo
  -- flares behind it.
  a24_open_myth = {
    stopflags = 1, lifetime = 1400,
    hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 1000, 1.06, 1.06, 1400, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 900, 255, 255 } },
  },
  a24_halo = {
    stopflags = 1, lifetime = 1800, pos = { 540, 290, 540, 290 },
    hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 1800, 1.8, 1.8 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 1800, 0, 0 } },
  },

  -- The demonstration sprite of the start screen: it swings along a random
  -- arc between two points, again and again, turning and breathing.
  fx_demo_path = {
    stopflags = 2, restarts = -1,
    pos = { 120, 470, 680, 470 },
    motion = { type = 4, data = { rmin = 0.4, rmax = 0.6, angle_dir = 90, angle_spread = 40 } },
    velocity = { type = 1, param = 1, data = { 0, 150, 150, 50, 420, 420, 100, 150, 150 } },
    angle = { type = 1, param = 1, data = { 0, -20, -20, 100, 20, 20 } },
    hscale = { type = 1, param = 0, period = 1200, data = { 0, 1, 1, 600, 1.25, 1.25, 1200, 1, 1 } },
  },
  -- The other motion kinds, for sprites that fly: a straight line, free
  -- flight along a turning heading, and a path that rises before it goes.
  fx_fly_line = {
    stopflags = 2, pos = { 0, 0, 400, 300 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 200, 200, 1000, 600, 600 } },
  },
  fx_fly_heading = {
    stopflags = 1, lifetime = 2000, pos = { 400, 300, 0, 0 },
    motion = { type = 2, data = { type = 2, param = 0, start_value = -90, data = { 0, 180, 180 } } },
    velocity = { type = 1, param = 0, data = { 0, 120, 120 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 1500, 255, 255, 2000, 0, 0 } },
  },
  fx_fly_rise = {
    stopflags = 2, pos = { 400, 500, 700, 80 },
    motion = { type = 3, data = { start_path = { 0, -120, 60, -200 } } },
    velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 700, 700 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.4, 0.4 } },
  },
  -- Its frames: forth and back through the strip.
  fx_demo_frames = {
    counter = { 1, 0, 0, 7, 0, -10000, 0, 1, 0, 110 },
  },

  -- Buttons: the gilded ones fade to their hovered look and back; the close
  -- medallion also swells a little.
  button_hover_fade = {
    stopflags = 1, lifetime = 180,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 180, 255, 255 } },
  },
  button_leave_fade = {
    stopflags = 1, lifetime = 220,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 220, 0, 0 } },
  },
  button_close_hover = {
    stopflags = 1, lifetime = 150,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.12, 1.12 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
  },
  button_close_leave = {
    stopflags = 1, lifetime = 200,
    hscale = { type = 1, param = 0, data = { 0, 1.12, 1.12, 200, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } },
  },

  -- The board. The descender's light breathes; its arrow slides down and
  -- fades in, again and again (the arrow's position is added to the
  -- arrow's place under the urn).
  opuscanec_light = {
    hscale = { type = 1, param = 0, period = 1600, data = { 0, 0.85, 0.85, 800, 1.15, 1.15, 1600, 0.85, 0.85 } },
    color_a = { type = 1, param = 0, period = 1600, data = { 0, 110, 110, 800, 255, 255, 1600, 110, 110 } },
  },
  opuscanec_arrow = {
    stopflags = 2, restarts = -1, pos = { 0, -6, 0, 6 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 16, 16 } },
    color_a = { type = 1, param = 1, data = { 0, 0, 0, 30, 255, 255, 70, 255, 255, 100, 0, 0 } },
  },
  -- Stone lights glint slowly, each variant at its own pace.
  -- The level backdrops' pictures: a slow glow and a slow sway.
  a1_back_glow = { color_a = { type = 1, param = 0, period = 4000, data = { 0, 150, 150, 2000, 255, 255, 4000, 150, 150 } } },
  a1_back_sway = { angle = { type = 1, param = 0, period = 3000, data = { 0, -4, -4, 1500, 4, 4, 3000, -4, -4 } } },
  kamen_light_0 = { color_a = { type = 1, param = 0, period = 2000, data = { 0, 0, 0, 1000, 200, 200, 2000, 0, 0 } } },
  kamen_light_1 = { color_a = { type = 1, param = 0, period = 2300, data = { 0, 0, 0, 1150, 200, 200, 2300, 0, 0 } } },
  kamen_light_2 = { color_a = { type = 1, param = 0, period = 2600, data = { 0, 0, 0, 1300, 200, 200, 2600, 0, 0 } } },
  kamen_light_3 = { color_a = { type = 1, param = 0, period = 2900, data = { 0, 0, 0, 1450, 200, 200, 2900, 0, 0 } } },
  kamen_light_4 = { color_a = { type = 1, param = 0, period = 3200, data = { 0, 0, 0, 1600, 200, 200, 3200, 0, 0 } } },
  -- The idle glint on a resting element: a sparkle that turns as it swells and goes.
  elementi_light = {
    stopflags = 1, lifetime = 800,
    hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 400, 1.1, 1.1, 800, 0.2, 0.2 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, 90, 90 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 800, 0, 0 } },
  },
  -- The timer's bar picture: frame 0 the water, frame 1 the warning; the
  -- board sets the frame itself.
  a1_timer_warning = {
    counter = { 0, 0, 0, 1, 0, -10000, 0, 0, 0, 100000 },
  },
  -- The castle emerald swells when emeralds arrive.
  a1_castle_emerald = {
    stopflags = 1, lifetime = 500,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.5, 1.5, 500, 1, 1 } },
  },
  -- A charged hero: its reminder ring pulses; a burst of light marks the moment.
  geroy_slot_active_reminder = {
    stopflags = 1, restarts = -1, lifetime = 1500,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 750, 1.12, 1.12, 1500, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 750, 60, 60, 1500, 255, 255 } },
  },
  geroy_active_sprite = {
    stopflags = 1, lifetime = 700,
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 700, 2.2, 2.2 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 45, 45 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 0, 0 } },
  },
  -- Board flights end where their motion ends. The defaults are the places
  -- they fly to: a hero slot, the emerald counter, the timer, the basket.
  Polet_El_Geroyu = {
    stopflags = 2, pos = { 400, 300, 60, 170 },
    motion = { type = 4, data = { rmin = 0.3, rmax = 0.5, angle_dir = 200, angle_spread = 40 } },
    velocity = { type = 1, param = 1, data = { 0, 350, 350, 100, 900, 900 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.6, 0.6 } },
  },
  Polet_Izumrud = {
    stopflags = 2, pos = { 400, 300, 405, 21 },
    motion = { type = 3, data = { start_path = { 0, -40 } } },
    velocity = { type = 1, param = 1, data = { 0, 200, 200, 100, 800, 800 } },
    hscale = { type = 1, param = 1, data = { 0, 1.2, 1.2, 100, 0.7, 0.7 } },
  },
  Polet_Time = {
    stopflags = 2, pos = { 400, 300, 776, 260 },
    motion = { type = 4, data = { rmin = 0.3, rmax = 0.5, angle_dir = 160, angle_spread = 30 } },
    velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 800, 800 } },
  },
  Polet_Bon_Time = {
    stopflags = 2, pos = { 60, 300, 776, 260 },
    motion = { type = 3, data = { start_path = { 40, -80 } } },
    velocity = { type = 1, param = 1, data = { 0, 250, 250, 100, 900, 900 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 50, 1.4, 1.4, 100, 0.8, 0.8 } },
  },
  -- A descender leaves the field in two legs: down and out to an area of the
  -- basket band, then into the basket.
  opuscanec_fly = {
    stopflags = 2, pos = { 400, 560, 776, 508 },
    motion = { type = 4, data = { rmin = 0.3, rmax = 0.4, angle_dir = 200, angle_spread = 20 } },
    velocity = { type = 1, param = 1, data = { 0, 250, 250, 100, 700, 700 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.6, 0.6 } },
  },
  opuscanec_fly_1 = {
    stopflags = 2, pos = { 400, 500, 400, 590 },
    motion = { type = 3, data = { start_path = { 0, -20 } } },
    velocity = { type = 1, param = 1, data = { 0, 150, 150, 100, 500, 500 } },
  },
  opuscanec_fly_2 = {
    stopflags = 2, pos = { 400, 500, 500, 590 },
    motion = { type = 3, data = { start_path = { -10, -25 } } },
    velocity = { type = 1, param = 1, data = { 0, 150, 150, 100, 520, 520 } },
  },
  opuscanec_fly_3 = {
    stopflags = 2, pos = { 400, 500, 600, 590 },
    motion = { type = 3, data = { start_path = { -15, -30 } } },
    velocity = { type = 1, param = 1, data = { 0, 150, 150, 100, 540, 540 } },
  },
  opuscanec_fly_4 = {
    stopflags = 2, pos = { 400, 500, 700, 590 },
    motion = { type = 3, data = { start_path = { -20, -35 } } },
    velocity = { type = 1, param = 1, data = { 0, 150, 150, 100, 560, 560 } },
  },
  -- Broken tiles fly to the basket, each batch on its own bend.
  tile_fly_1 = {
    stopflags = 2, pos = { 400, 300, 776, 508 },
    motion = { type = 4, data = { rmin = 0.3, rmax = 0.6, angle_dir = 150, angle_spread = 40 } },
    velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 800, 800 } },
    angle = { type = 1, param = 1, data = { 0, 0, 0, 100, 360, 360 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.3, 0.3 } },
  },
  tile_fly_2 = {
    stopflags = 2, pos = { 400, 300, 776, 508 },
    motion = { type = 4, data = { rmin = 0.3, rmax = 0.6, angle_dir = 210, angle_spread = 40 } },
    velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 800, 800 } },
    angle = { type = 1, param = 1, data = { 0, 0, 0, 100, -360, -360 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.3, 0.3 } },
  },
  tile_fly_3 = {
    stopflags = 2, pos = { 400, 300, 776, 508 },
    motion = { type = 3, data = { start_path = { 0, -60 } } },
    velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 800, 800 } },
    angle = { type = 1, param = 1, data = { 0, 0, 0, 100, 270, 270 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.3, 0.3 } },
  },
  tile_fly_4 = {
    stopflags = 2, pos = { 400, 300, 776, 508 },
    motion = { type = 4, data = { rmin = 0.2, rmax = 0.4, angle_dir = 180, angle_spread = 60 } },
    velocity = { type = 1, param = 1, data = { 0, 350, 350, 100, 850, 850 } },
    angle = { type = 1, param = 1, data = { 0, 0, 0, 100, -270, -270 } },
    hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 0.3, 0.3 } },
  },
  -- When no move is left, free elements fall out of the field.
  Padenie_El = {
    stopflags = 2, pos = { 400, 300, 400, 700 },
    motion = { type = 3, data = { start_path = { 0, -16 } } },
    velocity = { type = 1, param = 0, data = { 0, 60, 60, 600, 900, 900 } },
    color_a = { type = 1, param = 1, data = { 0, 255, 255, 70, 255, 255, 100, 0, 0 } },
  },
  -- Elements fall into place, new ones drop in fast, and each lands with a
  -- little squash.
  Padenie_el_tile = {
    stopflags = 2, pos = { 400, 260, 400, 300 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 120, 120, 400, 700, 700 } },
  },
  Padenie_el_tile_fast = {
    stopflags = 2, pos = { 400, -40, 400, 300 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 300, 300, 400, 1000, 1000 } },
  },
  Padenie_el_tile_2 = {
    stopflags = 1, lifetime = 140, pos = { 400, 300, 400, 300 },
    motion = { type = 1 },
    hscale = { type = 1, param = 0, data = { 0, 1.1, 1.1, 140, 1, 1 } },
    vscale = { type = 1, param = 0, data = { 0, 0.85, 0.85, 140, 1, 1 } },
  },
  -- Zeus's shuffle: the exchanged elements glide to their new cells.
  Peretasovka_Polya = {
    stopflags = 2, pos = { 300, 300, 400, 300 },
    motion = { type = 4, data = { rmin = 0.2, rmax = 0.4, angle_dir = 180, angle_spread = 90 } },
    velocity = { type = 1, param = 1, data = { 0, 200, 200, 50, 600, 600, 100, 200, 200 } },
  },
  -- The hint: the group's elements swell three times.
  Element_Podskazka = {
    stopflags = 1, restarts = 2, lifetime = 500,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 1.2, 1.2, 500, 1, 1 } },
  },
  -- Bolts: a limited one ends at the cell it hits, a free one flies off the
  -- screen; hero shots are quicker still.
  Polet_Molnii = {
    stopflags = 2, pos = { 400, 300, 400, 1400 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 1200, 1200 } },
  },
  Polet_Molnii_limited = {
    stopflags = 2, pos = { 400, 300, 400, 350 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 900, 900 } },
  },
  Polet_Ger_Molniya_fast = {
    stopflags = 2, pos = { 60, 170, 400, 300 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 900, 900, 300, 1600, 1600 } },
  },
  Polet_Ger_Izumr = {
    stopflags = 2, pos = { 60, 430, 400, 300 },
    motion = { type = 4, data = { rmin = 0.3, rmax = 0.5, angle_dir = 160, angle_spread = 40 } },
    velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 700, 700 } },
    angle = { type = 1, param = 1, data = { 0, 0, 0, 100, 720, 720 } },
  },
  -- The hero lightning flickers out; its flash swells and fades.
  hero_lightning = {
    stopflags = 1, lifetime = 400,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 100, 160, 160, 160, 255, 255, 400, 0, 0 } },
  },
  hero_lightning_flash = {
    stopflags = 1, lifetime = 450,
    hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 450, 1.6, 1.6 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 450, 60, 60 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
  },
  -- Scatters: pieces thrown out along eight headings, slowing, turning and
  -- fading; they end with their lifetime.
  Razlet_El_Tiles_1 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -82.5, -52.5, 700, -42.5, -22.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  Razlet_El_Tiles_2 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -37.5, -7.5, 700, 2.5, 22.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  Razlet_El_Tiles_3 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 7.5, 37.5, 700, 47.5, 67.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  Razlet_El_Tiles_4 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 52.5, 82.5, 700, 92.5, 112.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  Razlet_El_Tiles_5 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 97.5, 127.5, 700, 137.5, 157.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  Razlet_El_Tiles_6 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 142.5, 172.5, 700, 182.5, 202.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  Razlet_El_Tiles_7 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 187.5, 217.5, 700, 227.5, 247.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  Razlet_El_Tiles_8 = {
    stopflags = 1, lifetime = 700, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 232.5, 262.5, 700, 272.5, 292.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 168, 240, 700, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 255, 255, 700, 0, 0 } },
  },
  -- Scatters: pieces thrown out along eight headings, slowing, turning and
  -- Shards of locks, boxes and stones; every kind takes these paths.
  Razlet_Oskolkov_Lock_1 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -82.5, -52.5, 800, -42.5, -22.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  Razlet_Oskolkov_Lock_2 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -37.5, -7.5, 800, 2.5, 22.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  Razlet_Oskolkov_Lock_3 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 7.5, 37.5, 800, 47.5, 67.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  Razlet_Oskolkov_Lock_4 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 52.5, 82.5, 800, 92.5, 112.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  Razlet_Oskolkov_Lock_5 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 97.5, 127.5, 800, 137.5, 157.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  Razlet_Oskolkov_Lock_6 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 142.5, 172.5, 800, 182.5, 202.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  Razlet_Oskolkov_Lock_7 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 187.5, 217.5, 800, 227.5, 247.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, -360, -200 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  Razlet_Oskolkov_Lock_8 = {
    stopflags = 1, lifetime = 800, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 232.5, 262.5, 800, 272.5, 292.5 } } },
    velocity = { type = 1, param = 0, data = { 0, 210, 300, 800, 20, 20 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 800, 300, 420 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 800, 0, 0 } },
  },
  -- Flying texts rise from where they are added and fade; they end with
  -- their lifetime.
  text_score_turn = {
    stopflags = 1, lifetime = 1000, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 60, 60, 1000, 20, 20 } },
    hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 150, 1.15, 1.15, 300, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 1000, 0, 0 } },
  },
  text_combo = {
    stopflags = 1, lifetime = 1200, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 40, 40, 1200, 10, 10 } },
    hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 200, 1.4, 1.4, 400, 1.2, 1.2 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 800, 255, 255, 1200, 0, 0 } },
    color_b = { type = 1, param = 0, period = 300, data = { 0, 255, 255, 150, 120, 120, 300, 255, 255 } },
  },
  text_score_opuscanec = {
    stopflags = 1, lifetime = 1000, pos = { 776, 508, 776, 508 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 50, 50, 1000, 15, 15 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 1000, 0, 0 } },
  },
  text_score_izumrud = {
    stopflags = 1, lifetime = 1000, pos = { 400, 300, 400, 300 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 60, 60, 1000, 20, 20 } },
    hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 200, 1.2, 1.2, 400, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 1000, 0, 0 } },
    color_r = { type = 1, param = 0, data = { 0, 120, 120 } },
    color_b = { type = 1, param = 0, data = { 0, 150, 150 } },
  },
  text_castle_izumrud = {
    stopflags = 1, lifetime = 1100, pos = { 405, 40, 405, 40 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 90, 90 } } },
    velocity = { type = 1, param = 0, data = { 0, 40, 40, 1100, 10, 10 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 255, 255, 1100, 0, 0 } },
    color_r = { type = 1, param = 0, data = { 0, 120, 120 } },
    color_b = { type = 1, param = 0, data = { 0, 150, 150 } },
  },
  text_bonus_time = {
    stopflags = 1, lifetime = 1100, pos = { 776, 260, 776, 260 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 180, 180 } } },
    velocity = { type = 1, param = 0, data = { 0, 50, 50, 1100, 10, 10 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 255, 255, 1100, 0, 0 } },
    color_r = { type = 1, param = 0, data = { 0, 150, 150 } },
  },
  text_score_tile = {
    stopflags = 1, lifetime = 1000, pos = { 776, 480, 776, 480 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 50, 50, 1000, 15, 15 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 1000, 0, 0 } },
  },
  add_life_text = {
    stopflags = 1, lifetime = 1400, pos = { 322, 44, 322, 44 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, 90, 90 } } },
    velocity = { type = 1, param = 0, data = { 0, 40, 40, 1400, 10, 10 } },
    hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 250, 1.3, 1.3, 500, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 1000, 255, 255, 1400, 0, 0 } },
  },
  -- The mosaic's "Go!" and the board's: they swell and fade where they stand;
  -- so does "No more moves".
  a1_text_mosaic_go = {
    stopflags = 1, lifetime = 900, pos = { 400, 280, 400, 280 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 0, 0 } },
    hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 300, 1.2, 1.2, 900, 1.8, 1.8 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 255, 255, 900, 0, 0 } },
  },
  a1_text_go = {
    stopflags = 1, lifetime = 900, pos = { 400, 280, 400, 280 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 0, 0 } },
    hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 300, 1.2, 1.2, 900, 1.8, 1.8 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 255, 255, 900, 0, 0 } },
  },
  a1_text_no_moves = {
    stopflags = 1, lifetime = 1600, pos = { 400, 280, 400, 280 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, 0, 0, 1100, 0, 0, 1600, 60, 60 } },
    hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 250, 1.05, 1.05, 400, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, 1100, 255, 255, 1600, 0, 0 } },
  },
  -- Pictures of the board's effect pools.
  a1_izumrud_halo = {
    stopflags = 1, lifetime = 700,
    hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 700, 1.8, 1.8 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 0, 0 } },
  },
  add_life = {
    stopflags = 1, lifetime = 900,
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 900, 2.0, 2.0 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, 900, -60, -60 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 900, 0, 0 } },
  },
  -- Timer bubbles rise through the water; the board takes them away at its surface.
  a1_timer_bubble_1 = {
    stopflags = 2, pos = { 771, 432, 771, 96 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 30, 50 } },
  },
  a1_timer_bubble_2 = {
    stopflags = 2, pos = { 776, 432, 776, 96 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 45, 70 } },
  },
  a1_timer_bubble_3 = {
    stopflags = 2, pos = { 781, 432, 781, 96 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 25, 40 } },
  },
  -- The warning sound's clock: once a second.
  sound_warning_timer = { stopflags = 1, lifetime = 1000 },
  -- The emerald count turns a pulsing green once the next castle stage is reached.
  emerald_reached = {
    color_r = { type = 1, param = 0, period = 800, data = { 0, 255, 255, 400, 110, 110, 800, 255, 255 } },
    color_b = { type = 1, param = 0, period = 800, data = { 0, 255, 255, 400, 140, 140, 800, 255, 255 } },
  },
  -- The in-game menu: the field fades out under it as it slides in, and back.
  a1_ingame_menu_open = {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
  },
  a1_ingame_menu_close = {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
  },
  -- Field waves: the field grows in at the level start and fades at its end;
  -- the tiles still to break flash now and then (more brightly when few are left).
  Poyavlenie_Tiles = {
    stopflags = 1, lifetime = 350,
    hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.08, 1.08, 350, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
  },
  Ugasanie_Tiles = {
    stopflags = 1, lifetime = 350,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 350, 0.2, 0.2 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 350, 0, 0 } },
  },
  Pokaz_Tiles = {
    stopflags = 1, lifetime = 500,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 170, 170, 500, 0, 0 } },
  },
  Pokaz_Tiles_2 = {
    stopflags = 1, lifetime = 700,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 1.15, 1.15, 700, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 700, 0, 0 } },
  },
  -- Big texts grow in, hold until the hold ends or a click releases it (the
  -- pause curve stops the clock; "flag" is 1 while held), and go.
  a1_freetext_startlevel = {
    stopflags = 1, lifetime = 900,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 450, 1, 1, 450, 0, 0, 2250, 0, 0, 2250, 1, 1 } },
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 450, 1, 1, 900, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 450, 255, 255, 900, 0, 0 } },
    additional_modules = {
      { name = "flag", func = { type = 1, param = 0, data = { 0, 0, 0, 400, 0, 0, 400, 1, 1, 460, 1, 1, 460, 0, 0 } } },
    },
  },
  a1_freetext_levelcomplete = {
    stopflags = 1, lifetime = 900,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 450, 1, 1, 450, 0, 0, 2450, 0, 0, 2450, 1, 1 } },
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 450, 1, 1, 900, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 450, 255, 255, 900, 0, 0 } },
    additional_modules = {
      { name = "flag", func = { type = 1, param = 0, data = { 0, 0, 0, 400, 0, 0, 400, 1, 1, 460, 1, 1, 460, 0, 0 } } },
    },
  },
  a1_freetext_loselife = {
    stopflags = 1, lifetime = 900,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 450, 1, 1, 450, 0, 0, 2450, 0, 0, 2450, 1, 1 } },
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 450, 1, 1, 900, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 450, 255, 255, 900, 0, 0 } },
    additional_modules = {
      { name = "flag", func = { type = 1, param = 0, data = { 0, 0, 0, 400, 0, 0, 400, 1, 1, 460, 1, 1, 460, 0, 0 } } },
    },
  },
  a1_freetext_gameover = {
    stopflags = 1, lifetime = 900,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 450, 1, 1, 450, 0, 0, 2950, 0, 0, 2950, 1, 1 } },
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 450, 1, 1, 900, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 450, 255, 255, 900, 0, 0 } },
    additional_modules = {
      { name = "flag", func = { type = 1, param = 0, data = { 0, 0, 0, 400, 0, 0, 400, 1, 1, 460, 1, 1, 460, 0, 0 } } },
    },
  },
  a1_freetext_mosaic_levelcomplete = {
    stopflags = 1, lifetime = 900,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 450, 1, 1, 450, 0, 0, 2450, 0, 0, 2450, 1, 1 } },
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 450, 1, 1, 900, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 450, 255, 255, 900, 0, 0 } },
    additional_modules = {
      { name = "flag", func = { type = 1, param = 0, data = { 0, 0, 0, 400, 0, 0, 400, 1, 1, 460, 1, 1, 460, 0, 0 } } },
    },
  },
  a1_freetext_mosaic_loselife = {
    stopflags = 1, lifetime = 900,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 450, 1, 1, 450, 0, 0, 2450, 0, 0, 2450, 1, 1 } },
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 450, 1, 1, 900, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 450, 255, 255, 900, 0, 0 } },
    additional_modules = {
      { name = "flag", func = { type = 1, param = 0, data = { 0, 0, 0, 400, 0, 0, 400, 1, 1, 460, 1, 1, 460, 0, 0 } } },
    },
  },
  -- The time bonus in three stages: it grows in, holds while the seconds are
  -- counted, and goes.
  a1_freetext_timebonus_1 = {
    stopflags = 1, lifetime = 400,
    hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 300, 1.1, 1.1, 400, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
  },
  a1_freetext_timebonus_2 = {
    stopflags = 1, lifetime = 1500,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 20, 1, 1, 20, 0, 0, 8000, 0, 0, 8000, 1, 1 } },
    additional_modules = { { name = "flag", func = { type = 1, param = 0, data = { 0, 1, 1 } } } },
  },
  a1_freetext_timebonus_3 = {
    stopflags = 1, lifetime = 1000,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 600, 1, 1, 1000, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 1000, 0, 0 } },
  },
  -- Hero pop-ups: the hover one fades in and stays until the pointer leaves,
  -- then fades out; the click one shows for a while by itself.
  a1_herotext_start = {
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
  },
  a1_herotext_finish = {
    stopflags = 1, lifetime = 250,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
  },
  a1_herotext_click = {
    stopflags = 1, lifetime = 2000,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, 1700, 255, 255, 2000, 0, 0 } },
  },
  -- Mosaic levels: the picture and its model slide in from the sides; a
  -- swap's two pieces fly at a pace that brings every swap home in about
  -- half a second; a piece set in place melts from its closed look and glows.
  a1m_mosaic_in = {
    stopflags = 2, pos = { -390, 120, 40, 120 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 2600, 2600, 100, 500, 500 } },
  },
  a1m_mosaic_small_in = {
    stopflags = 2, pos = { 820, 140, 540, 140 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 1600, 1600, 100, 300, 300 } },
  },
  a1m_select_done = {
    stopflags = 2, pos = { 40, 120, 140, 120 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 600, 600 } },
  },
  a1m_mosaic_open = {
    stopflags = 1, lifetime = 500,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } },
  },
  a1m_effect = {
    stopflags = 1, lifetime = 700,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255, 700, 0, 0 } },
  },
  a1m_cursor = {
    color_a = { type = 1, param = 0, period = 900, data = { 0, 255, 255, 450, 130, 130, 900, 255, 255 } },
  },
  -- The timer bar's picture: frame 0 the bar, frame 1 its warning look; the
  -- mosaic sets the frame itself.
  a1m_timer_warning = {
    counter = { 0, 0, 0, 1, 0, -10000, 0, 0, 0, 100000 },
  },

  -- Level summary. The tiles fly from the basket into the hero's niche (the
  -- window opens centred: the hero's middle is at 400, 303); the pages
  -- cross-fade; the hero fades in as his shadow fades out; the texts swap.
  a7_tiles = {
    stopflags = 2, pos = { 776, 508, 400, 303 },
    motion = { type = 4, data = { rmin = 0.3, rmax = 0.5, angle_dir = 200, angle_spread = 30 } },
    velocity = { type = 1, param = 1, data = { 0, 250, 250, 100, 500, 500 } },
  },
  a7_change_1 = {
    stopflags = 1, lifetime = 400,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } },
  },
  a7_change_2 = {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
  },
  a7_open_hero = {
    stopflags = 1, lifetime = 1200,
    hscale = { type = 1, param = 0, data = { 0, 0.92, 0.92, 1200, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 1200, 255, 255 } },
  },
  a7_open_hero_hide = {
    stopflags = 1, lifetime = 1200,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 1200, 0, 0 } },
  },
  a7_open_text = {
    stopflags = 1, lifetime = 1400,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 0, 0, 1400, 255, 255 } },
  },
  a7_hide_text = {
    stopflags = 1, lifetime = 600,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
  },
  a7_open_text_continue = {
    stopflags = 1, lifetime = 2000,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 1500, 0, 0, 2000, 255, 255 } },
  },
  a7_open_text_continue_fast = {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
  },
  -- The tip's arrow nods toward what it points at.
  a8_arrow = {
    stopflags = 1, restarts = -1, lifetime = 900,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.15, 1.15, 900, 1, 1 } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 0.85, 0.85, 900, 1, 1 } },
  },
}

-- Mouse cursors: cursors.CURSORS maps a cursor name to
--   { sprite, hot x, hot y, system arrow }
-- (the hot spot is the pointing pixel from the sprite's top-left corner; a
-- true system-arrow flag shows the system's arrow instead). At most 20.
cursors = {
  CURSORS = {
    cursor_menu = { "cursor_menu", 2, 2, false },
    cursor_menu_active = { "cursor_menu_active", 2, 2, false },
    cursor_menu_hand = { "cursor_menu_hand", 10, 2, false },
    cursor_geroy = { "cursor_geroy", 2, 2, false },
  },
}

-- Sounds: sounds.SOUNDS maps a sound name to
--   { file, class, loop, volume percent }
-- with the file relative to the game folder and the class 0 for an effect,
-- 1 for music from a looping sample, 2 for module music. Effects load all
-- at once during the loading screen, music when it is first played. All
-- sounds are synthesised at build time (tools/gen_sounds.cpp), so every
-- file here must be one it writes. At most 300 rows with sounds_lang:
-- 62 so far.
sounds = {
  SOUNDS = {
    -- Menus and dialogs: a click, the hover ticks, the tip window.
    menu_in = { "sounds\\menu_in.wav", 0, false, 100 },
    menu_move_normal = { "sounds\\menu_move_normal.wav", 0, false, 100 },
    menu_move_big = { "sounds\\menu_move_big.wav", 0, false, 100 },
    tip = { "sounds\\tip.wav", 0, false, 100 },
    -- Screen transitions: into the dark fade and out of it.
    screen1 = { "sounds\\screen1.wav", 0, false, 100 },
    screen2 = { "sounds\\screen2.wav", 0, false, 100 },
    -- The board: chains, turns, falls.
    cell_selected = { "sounds\\cell_selected.wav", 0, false, 100 },
    turn_1 = { "sounds\\turn_1.wav", 0, false, 100 },
    turn_2 = { "sounds\\turn_2.wav", 0, false, 100 },
    turn_3 = { "sounds\\turn_3.wav", 0, false, 100 },
    turn_4 = { "sounds\\turn_4.wav", 0, false, 100 },
    turn_5 = { "sounds\\turn_5.wav", 0, false, 100 },
    element_fall = { "sounds\\element_fall.wav", 0, false, 100 },
    no_moves = { "sounds\\no_moves.wav", 0, false, 100 },
    -- Level start and end, big texts.
    start = { "sounds\\start.wav", 0, false, 100 },
    mosaic_start = { "sounds\\mosaic_start.wav", 0, false, 100 },
    big_text_appear = { "sounds\\big_text_appear.wav", 0, false, 100 },
    big_text_go = { "sounds\\big_text_go.wav", 0, false, 100 },
    level_win = { "sounds\\level_win.wav", 0, false, 100 },
    lose_life = { "sounds\\lose_life.wav", 0, false, 100 },
    gameover = { "sounds\\gameover.wav", 0, false, 100 },
    gameover_2 = { "sounds\\gameover_2.wav", 0, false, 100 },
    -- The level timer, score and time bonuses.
    time_warning = { "sounds\\time_warning.wav", 0, false, 100 },
    time_bonus = { "sounds\\time_bonus.wav", 0, false, 100 },
    time_add = { "sounds\\time_add.wav", 0, false, 100 },
    score_add = { "sounds\\score_add.wav", 0, false, 100 },
    -- Heroes.
    hero_available = { "sounds\\hero_available.wav", 0, false, 100 },
    zeus_used = { "sounds\\zeus_used.wav", 0, false, 100 },
    heroes_used = { "sounds\\heroes_used.wav", 0, false, 100 },
    heroes_used_2 = { "sounds\\heroes_used_2.wav", 0, false, 100 },
    theseus_used = { "sounds\\theseus_used.wav", 0, false, 100 },
    heracles_used = { "sounds\\heracles_used.wav", 0, false, 100 },
    -- Elements removed and collected.
    destroyer_delete_element = { "sounds\\destroyer_delete_element.wav", 0, false, 100 },
    destroyer_delete = { "sounds\\destroyer_delete.wav", 0, false, 100 },
    bonus_delete = { "sounds\\bonus_delete.wav", 0, false, 100 },
    emerald_appear = { "sounds\\emerald_appear.wav", 0, false, 100 },
    emerald_delete = { "sounds\\emerald_delete.wav", 0, false, 100 },
    emerald_add = { "sounds\\emerald_add.wav", 0, false, 100 },
    opuscanec_delete = { "sounds\\opuscanec_delete.wav", 0, false, 100 },
    tile_delete = { "sounds\\tile_delete.wav", 0, false, 100 },
    tile_add = { "sounds\\tile_add.wav", 0, false, 100 },
    -- Locks, boxes and stones bursting into shards.
    lock_delete = { "sounds\\lock_delete.wav", 0, false, 100 },
    box_delete_1 = { "sounds\\box_delete_1.wav", 0, false, 100 },
    box_delete_2 = { "sounds\\box_delete_2.wav", 0, false, 100 },
    stone_delete = { "sounds\\stone_delete.wav", 0, false, 100 },
    -- Mosaic levels.
    mosaic_piece_selected = { "sounds\\mosaic_piece_selected.wav", 0, false, 100 },
    mosaic_piece_fly = { "sounds\\mosaic_piece_fly.wav", 0, false, 100 },
    mosaic_piece_add = { "sounds\\mosaic_piece_add.wav", 0, false, 100 },
    -- The map, the level summary and the rewards screens.
    map_new_hero = { "sounds\\map_new_hero.wav", 0, false, 100 },
    ls_fire = { "sounds\\ls_fire.wav", 0, false, 100 },
    ls_fire_add = { "sounds\\ls_fire_add.wav", 0, false, 100 },
    ls_new_hero = { "sounds\\ls_new_hero.wav", 0, false, 100 },
    ls_result = { "sounds\\ls_result.wav", 0, false, 100 },
    wallpapers_new = { "sounds\\wallpapers_new.wav", 0, false, 100 },
    wallpapers_new_2 = { "sounds\\wallpapers_new_2.wav", 0, false, 100 },
    myths_new = { "sounds\\myths_new.wav", 0, false, 100 },
    trophies_new = { "sounds\\trophies_new.wav", 0, false, 100 },
    castle_new = { "sounds\\castle_new.wav", 0, false, 100 },
    -- Music, all looping. music_1 and music_2 are the levels' (levels_music
    -- in q_gamedata.lua); music_1 also plays on the start screen.
    music_1 = { "sounds\\music_1.mod", 2, true, 100 },
    music_2 = { "sounds\\music_2.ogg", 1, true, 100 },
    music_endlevel = { "sounds\\music_endlevel.mod", 2, true, 100 },
    music_mosaic = { "sounds\\music_mosaic.mod", 2, true, 100 },
  },
}

-- Sounds of a translation, read after sounds.SOUNDS; the sample set has none.
sounds_lang = {
  SOUNDS = {},
}

-- Particle systems.
--   ps.COMMON.num_sprites: the sprites particle_0 .. particle_<n-1> (SPRITES rows)
--   ps.SOURCE_PS: name = { particle file, particle sprite, updates per second,
--                          blend: 1 adds the particles' light, anything else blends them }
--   ps.ORIGINAL_PS: name = { x, y, life min ms, life max ms (0: no lifetime), soft stop,
--                            jitter mode (-1 off, 0 offset in [0, range), 1 centred),
--                            jitter dx, jitter dy, chance (1 in n per 100 ms), start delay ms,
--                            then up to 20 times: source, dx, dy }
-- The particle files are in particles/, one setting a line (see the file format
-- beside the platform's particle loader). One-shot originals need a lifetime;
-- torches and trails run until stopped.
ps = {
  COMMON = { num_sprites = 4 },
  SOURCE_PS = {
    sparks = { "particles\\burst.ps", "particle_1", 50, 1 },
    flame = { "particles\\torch.ps", "particle_0", 50, 1 },
    -- Message box: the flame over the hero's frame in the mosaic boxes.
    hero_torch = { "particles\\torch.ps", "particle_0", 50, 1 },
    trail = { "particles\\trail.ps", "particle_2", 50, 2 },
    glow = { "particles\\glow.ps", "particle_3", 30, 1 },
    button_sparks = { "particles\\button_sparks.ps", "particle_1", 50, 1 },
    button_twinkle = { "particles\\button_twinkle.ps", "particle_3", 40, 1 },
    -- The board. Element colours 1..7 are the element types 0..6.
    el_burst_1 = { "particles\\el_burst_1.ps", "particle_1", 50, 1 },
    el_trail_1 = { "particles\\el_trail_1.ps", "particle_0", 50, 1 },
    el_burst_2 = { "particles\\el_burst_2.ps", "particle_1", 50, 1 },
    el_trail_2 = { "particles\\el_trail_2.ps", "particle_0", 50, 1 },
    el_burst_3 = { "particles\\el_burst_3.ps", "particle_1", 50, 1 },
    el_trail_3 = { "particles\\el_trail_3.ps", "particle_0", 50, 1 },
    el_burst_4 = { "particles\\el_burst_4.ps", "particle_1", 50, 1 },
    el_trail_4 = { "particles\\el_trail_4.ps", "particle_0", 50, 1 },
    el_burst_5 = { "particles\\el_burst_5.ps", "particle_1", 50, 1 },
    el_trail_5 = { "particles\\el_trail_5.ps", "particle_0", 50, 1 },
    el_burst_6 = { "particles\\el_burst_6.ps", "particle_1", 50, 1 },
    el_trail_6 = { "particles\\el_trail_6.ps", "particle_0", 50, 1 },
    el_burst_7 = { "particles\\el_burst_7.ps", "particle_1", 50, 1 },
    el_trail_7 = { "particles\\el_trail_7.ps", "particle_0", 50, 1 },
    emerald_burst = { "particles\\emerald_burst.ps", "particle_2", 50, 1 },
    emerald_trail = { "particles\\emerald_trail.ps", "particle_0", 50, 1 },
    bolt_trail = { "particles\\bolt_trail.ps", "particle_0", 50, 1 },
    bolt_flash = { "particles\\bolt_flash.ps", "particle_0", 50, 1 },
    gold_trail = { "particles\\gold_trail.ps", "particle_0", 50, 1 },
    star_burst = { "particles\\star_burst.ps", "particle_2", 50, 1 },
    basket_glow = { "particles\\basket_glow.ps", "particle_0", 30, 1 },
  },
  ORIGINAL_PS = {
    ps_burst = { 400, 300, 1500, 0, true, -1, 0, 0, 1, 0, "sparks", 0, 0 },
    ps_torch = { 100, 250, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 },
    ps_trail = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "trail", 0, 0 },
    ps_glow = { 400, 300, 0, 0, false, -1, 0, 0, 1, 300, "glow", 0, 0 },
    -- The map: the fires of its two braziers, and the burst over the altar
    -- that greets a newly reached location (the last one's is larger).
    a3_torch_left = { 40, 30, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 },
    a3_torch_right = { 760, 30, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 },
    a3_map_torch_new_hero = { 400, 255, 1500, 1500, true, -1, 0, 0, 1, 0, "sparks", 0, 0, "star_burst", 0, 0 },
    a3_map_torch_new_tantal = { 400, 255, 2000, 2000, true, -1, 0, 0, 1, 0, "sparks", 0, 0, "star_burst", 0, 0,
      "bolt_flash", 0, 0 },
    -- Buttons: always and hover systems start at once (no delay); a press
    -- system is one short burst that ends by itself, a new one per press.
    ps_button_glow = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "glow", 0, 0 },
    -- Wallpapers: twinkles on each owned thumbnail, a glow on the selected
    -- one, both from the thumbnail's top-left corner to its middle.
    a21_ps = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "button_twinkle", 60, 45 },
    a21_select = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "glow", 60, 45 },
    ps_button_hover = { 0, 0, 0, 0, false, 1, 100, 20, 2, 0, "button_twinkle", 0, 0 },
    ps_button_press = { 0, 0, 700, 700, true, -1, 0, 0, 1, 0, "button_sparks", 0, 0 },
    -- Myths: a torch either side of the title; at an unlock, sparks over the
    -- tablet and a flame under its name.
    a24_torch_left = { 170, 60, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 },
    a24_torch_right = { 630, 60, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 },
    a24_open_myth = { 540, 290, 1500, 0, true, -1, 0, 0, 1, 0, "sparks", 0, 0 },
    a24_torch_open_myth = { 540, 500, 2000, 0, true, -1, 0, 0, 1, 0, "star_burst", 0, 0 },
    -- The board. Bursts end by themselves; trails and the basket's glow run
    -- until stopped. Those the board starts at (-1000, -1000) stand by
    -- default where they belong: the basket (776, 508), the score (700, 21),
    -- the timer (776, 260), the lives (322, 21).
    a1_element_del_1 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_1", 0, 0 },
    a1_element_del_2 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_2", 0, 0 },
    a1_element_del_3 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_3", 0, 0 },
    a1_element_del_4 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_4", 0, 0 },
    a1_element_del_5 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_5", 0, 0 },
    a1_element_del_6 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_6", 0, 0 },
    a1_element_del_7 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_7", 0, 0 },
    a1_element_train_1 = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "el_trail_1", 0, 0 },
    a1_element_train_2 = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "el_trail_2", 0, 0 },
    a1_element_train_3 = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "el_trail_3", 0, 0 },
    a1_element_train_4 = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "el_trail_4", 0, 0 },
    a1_element_train_5 = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "el_trail_5", 0, 0 },
    a1_element_train_6 = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "el_trail_6", 0, 0 },
    a1_element_train_7 = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "el_trail_7", 0, 0 },
    a1_hero_heracles_emerald_train = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "emerald_trail", 0, 0 },
    a1_hero_heracles_emerald_add = { 0, 0, 1000, 1000, true, -1, 0, 0, 1, 0, "emerald_burst", 0, 0,
      "bolt_flash", 0, 0 },
    a1_molniya_geroy_add = { 0, 0, 600, 600, true, -1, 0, 0, 1, 0, "bolt_flash", 0, 0, "el_burst_7", 0, 0 },
    a1_molniya_train = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "bolt_trail", 0, 0 },
    a1_molniya_flash = { 0, 0, 500, 500, true, -1, 0, 0, 1, 0, "bolt_flash", 0, 0 },
    a1_bonus_destroyer_add_1 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "star_burst", 0, 0, "sparks", 0, 0 },
    a1_bonus_destroyer_add_2 = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "bolt_flash", 0, 0, "star_burst", 0, 0 },
    a1_create_izumrud_0 = { 0, 0, 1000, 1000, true, -1, 0, 0, 1, 0, "emerald_burst", 0, 0 },
    a1_create_izumrud_1 = { 0, 0, 1000, 1000, true, -1, 0, 0, 1, 0, "emerald_burst", 0, 0, "bolt_flash", 0, 0 },
    a1_create_izumrud_2 = { 0, 0, 1000, 1000, true, -1, 0, 0, 1, 0, "emerald_burst", -8, 0,
      "emerald_burst", 8, 0, "bolt_flash", 0, 0 },
    a1_geroy_add = { 60, 170, 900, 900, true, -1, 0, 0, 1, 0, "sparks", 0, 0, "bolt_flash", 0, 0 },
    a1_opuscanec_train = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "gold_trail", 0, 0 },
    a1_opuscanec_add = { 776, 508, 1000, 1000, true, -1, 0, 0, 1, 0, "sparks", 0, 0, "star_burst", 0, 0 },
    a1_izumrud1_train = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "emerald_trail", 0, 0 },
    a1_izumrud2_train = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "emerald_trail", 0, 0, "emerald_trail", 0, 4 },
    a1_izumrud3_train = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "emerald_trail", -4, 0, "emerald_trail", 4, 0,
      "bolt_trail", 0, 0 },
    a1_korzina_add = { 776, 508, 900, 900, true, -1, 0, 0, 1, 0, "sparks", 0, 0 },
    a1_tile_score = { 776, 508, 900, 900, true, -1, 0, 0, 1, 0, "star_burst", 0, 0 },
    a1_korzina_0 = { 776, 508, 0, 0, false, -1, 0, 0, 1, 0, "basket_glow", 0, 0 },
    a1_korzina_1 = { 776, 508, 0, 0, false, -1, 0, 0, 1, 0, "basket_glow", -6, 0, "basket_glow", 6, 0 },
    a1_korzina_2 = { 776, 508, 0, 0, false, -1, 0, 0, 1, 0, "basket_glow", -8, 0, "basket_glow", 0, -4,
      "basket_glow", 8, 0 },
    a1_korzina_3 = { 776, 508, 0, 0, false, -1, 0, 0, 1, 0, "basket_glow", -10, 0, "basket_glow", -3, -6,
      "basket_glow", 3, -6, "basket_glow", 10, 0 },
    a1_korzina_4 = { 776, 508, 0, 0, false, -1, 0, 0, 1, 0, "basket_glow", -12, 0, "basket_glow", -6, -6,
      "basket_glow", 0, -8, "basket_glow", 6, -6, "basket_glow", 12, 0 },
    a1_bonus_score_add = { 700, 21, 900, 900, true, -1, 0, 0, 1, 0, "star_burst", 0, 0 },
    a1_bonus_time_add = { 776, 260, 900, 900, true, -1, 0, 0, 1, 0, "el_burst_2", 0, 0, "bolt_flash", 0, 0 },
    a1_award_lives = { 322, 21, 1200, 1200, true, -1, 0, 0, 1, 0, "sparks", 0, 0, "star_burst", 0, 0 },
    a1_lose_life = { 322, 21, 1200, 1200, true, -1, 0, 0, 1, 0, "el_burst_1", 0, 0 },
    -- Level summary: the tiles' trail, the bursts as they land and as the
    -- hero appears (a7_torch_open_hero starts at the torch flame's place),
    -- and the flame over the hero's frame, shared with the message box.
    a7_tiles = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "gold_trail", 0, 0 },
    a7_tiles_done = { 400, 303, 900, 900, true, -1, 0, 0, 1, 0, "star_burst", 0, 0 },
    a7_tiles_done_2 = { 400, 303, 1200, 1200, true, -1, 0, 0, 1, 0, "star_burst", 0, 0, "sparks", 0, 0 },
    a7_torch_open_hero = { 0, 0, 900, 900, true, -1, 0, 0, 1, 0, "sparks", 0, 0, "star_burst", 0, 0 },
    hero_torch = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "hero_torch", 0, 0 },
  },
}

-- Widgets. gui holds the widget types (look and timing shared by many
-- widgets), gui_ld the placed widgets that screens create by name. Keys are
-- the names; values are arrays read by position. At most 100 button types
-- and 300 placed buttons.
--
-- gui.BUTTONS: name = {
--    1,  2  caption dx, dy in the normal look
--    3,  4  caption dx, dy while hovered
--    5,  6  caption dx, dy while pressed and released
--    7      hover-out delay, ms per frame (the hover strip running back)
--    8      hover-in delay, ms per frame (the hover strip running forward)
--    9      release delay, ms per frame (the press strip running back)
--   10      press delay, ms per frame (the press strip running forward)
--   11      frames of the hover strip (sprite 1; frame 0 is the normal look)
--   12      frames of the press strip (sprite 2)
--   13-16   hit rectangle x, y, w, h from the button's top-left corner
--   17, 18  sprite 1 (hover strip), sprite 2 (press strip)
--   19, 20  hover effect, leave effect (FX names; "" or left out: none)
--   21      the effect's colour tints the sprites
--   22      the effect's scales, angle and colour apply to the sprites
--   23      the effect's colour tints the caption
--   24      the effect's colour, scales and angle apply to the caption }
-- With a hover or leave effect the button fades between its normal look
-- and the last frame of a strip instead of running the strips. Captions
-- are centred on the base point (the middle of a centred button) plus the
-- look's offset. Every delay is at least 1 ms.
--
-- gui_ld.BUTTONS: name = {
--    1      button type
--    2, 3   x, y (from the window's top-left corner when the button follows a window)
--    4      placement: 0 (x, y) is the middle of sprite 1, else its top-left corner
--    5      caption, printed as it stands (up to 99 bytes)
--    6-8    fonts of the normal, hovered and pressed caption (fonts.FONTS names)
--    9      visible
--   10      particle system running at the button all the time (optional)
--   11      particle system running while the button is hovered (optional)
--   12      particle system started at each press (optional; it must end by itself) }
-- Optional positions may be left out at the end; "" stands for none before
-- a later one.
gui = {
  BUTTONS = {
    -- Marble tablets, the dialogs' quiet buttons: the strips run.
    button_stone = { 0, 0,  0, 0,  1, 2,  30, 25, 30, 30,  5, 3,  4, 4, 142, 36,
                     "button_stone_hover", "button_stone_press" },
    -- A long marble plate for the player's name on the main menu.
    button_plate = { 0, 0,  0, 0,  1, 2,  30, 25, 30, 30,  5, 3,  4, 4, 372, 36,
                     "button_plate_hover", "button_plate_press" },
    -- Gilded tablets, the dialogs' main buttons: a fade to the hovered look and back.
    button_gold = { 0, 0,  0, 0,  1, 2,  30, 25, 30, 30,  5, 3,  4, 4, 142, 36,
                    "button_gold_hover", "button_gold_press",
                    "button_hover_fade", "button_leave_fade", true, false, true, false },
    -- The same two a tablet wider, for the in-game menu's column of choices.
    button_stone_wide = { 0, 0,  0, 0,  1, 2,  30, 25, 30, 30,  5, 3,  4, 4, 192, 36,
                          "button_stone_wide_hover", "button_stone_wide_press" },
    button_gold_wide = { 0, 0,  0, 0,  1, 2,  30, 25, 30, 30,  5, 3,  4, 4, 192, 36,
                         "button_gold_wide_hover", "button_gold_wide_press",
                         "button_hover_fade", "button_leave_fade", true, false, true, false },
    -- The start screen's play tablet; only drawn there, its sprites freed when it closes.
    button_intro = { 0, 0,  0, 0,  1, 2,  30, 25, 30, 30,  6, 4,  6, 6, 248, 60,
                     "button_intro_hover", "button_intro_press" },
    -- The full screens' round close medallion: it swells as it lights up.
    button_close = { 0, 0,  0, 0,  0, 0,  30, 25, 30, 30,  4, 3,  6, 6, 36, 36,
                     "button_close_hover", "button_close_press",
                     "button_close_hover", "button_close_leave", false, true, false, false },
    -- The board's menu tablet in the top bar's left corner.
    button_menu = { 0, 0,  0, 0,  1, 1,  30, 25, 30, 30,  4, 3,  5, 4, 86, 24,
                    "a1_menu_hover", "a1_menu_press" },
    -- A wallpaper's thumbnail: an empty picture under it, the thumbnail drawn over.
    button_thumb = { 0, 0,  0, 0,  0, 0,  30, 25, 30, 30,  1, 1,  0, 0, 120, 90,
                     "a21_thumb_button", "a21_thumb_button" },
    -- A hero medallion: frame 0 shows nothing, hovering lights a ring round it.
    button_hero = { 0, 0,  0, 0,  0, 0,  30, 25, 30, 30,  4, 3,  8, 4, 80, 80,
                    "a1_hero_button_hover", "a1_hero_button_press" },
    -- Mosaic levels: the menu tablet, a type of its own since the mosaic frees its pictures.
    a1m_stat_menu = { 0, 0,  0, 0,  1, 1,  30, 25, 30, 30,  4, 3,  5, 4, 86, 24,
                      "a1m_menu_hover", "a1m_menu_press" },
  },
}

-- The dialogs' buttons are centred on points of their window's panel (see
-- windows_res for the sizes): a pair 88 px left and right of the middle, a
-- single button in the middle, 44 px above the bottom edge, unless a group
-- says otherwise.
gui_ld = {
  BUTTONS = {
    -- Start screen (no window).
    a13_play = { "button_intro", 400, 500, 0, "Play", "font_big", "font_big", "font_big", true, "ps_button_glow" },
    -- Main menu (no window): the player's name over the beam, the five big
    -- buttons in a column under their diadems, four more on the terrace.
    a2_change_name = { "button_plate", 400, 118, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                       true, "", "", "ps_button_press" },
    a2_play = { "button_gold", 400, 190, 0, "Play", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    a2_wallpapers = { "button_gold", 400, 260, 0, "Wallpapers", "font_medium_dark", "font_medium_white",
                      "font_medium_dark", true, "", "", "ps_button_press" },
    a2_myths = { "button_gold", 400, 330, 0, "Myths", "font_medium_dark", "font_medium_white", "font_medium_dark",
                 true, "", "", "ps_button_press" },
    a2_trophies = { "button_gold", 400, 400, 0, "Trophies", "font_medium_dark", "font_medium_white",
                    "font_medium_dark", true, "", "", "ps_button_press" },
    a2_castle = { "button_gold", 400, 470, 0, "Castle", "font_medium_dark", "font_medium_white", "font_medium_dark",
                  true, "", "", "ps_button_press" },
    a2_options = { "button_stone", 130, 565, 0, "Options", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                   true, "", "", "ps_button_press" },
    a2_hiscores = { "button_stone", 300, 565, 0, "Scores", "font_medium_dark", "font_medium_gold",
                    "font_medium_dark", true, "", "", "ps_button_press" },
    a2_help = { "button_stone", 500, 565, 0, "Help", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                "", "", "ps_button_press" },
    a2_exit = { "button_stone", 670, 565, 0, "Exit", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                "", "", "ps_button_press" },
    -- Map (no window): back to the menu at the left, play at the right.
    a3_menu = { "button_stone", 90, 570, 0, "Menu", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                "", "", "ps_button_press" },
    a3_play = { "button_gold", 710, 570, 0, "Play", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    -- Full screens' close medallions (no window).
    a24_close = { "button_close", 764, 36, 0, "", "font_small_white", "font_small_white", "font_small_white", true,
                  "", "", "ps_button_press" },
    a25_close = { "button_close", 764, 36, 0, "", "font_small_white", "font_small_white", "font_small_white", true,
                  "", "", "ps_button_press" },
    a26_close = { "button_close", 764, 36, 0, "", "font_small_white", "font_small_white", "font_small_white", true,
                  "", "", "ps_button_press" },
    -- Comics: turn the page (no window).
    a23_next = { "button_gold", 700, 560, 0, "Next", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                 "", "ps_button_hover", "ps_button_press" },
    a23_prev = { "button_stone", 100, 560, 0, "Back", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                 "", "", "ps_button_press" },
    -- Myths: the nine myths in a column left of the tablet (no window).
    a24_myth_1 = { "button_stone", 150, 130, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_2 = { "button_stone", 150, 180, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_3 = { "button_stone", 150, 230, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_4 = { "button_stone", 150, 280, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_5 = { "button_stone", 150, 330, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_6 = { "button_stone", 150, 380, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_7 = { "button_stone", 150, 430, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_8 = { "button_stone", 150, 480, 0, "", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a24_myth_9 = { "button_gold", 150, 530, 0, "", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                   "", "ps_button_hover", "ps_button_press" },
    -- The board: the menu tablet, and one button over each hero medallion
    -- (the slots of a1_constants.geroy_x, geroy_y).
    a1_stat_menu = { "button_menu", 60, 22, 0, "Menu", "font_medium_dark", "font_medium_white", "font_medium_dark",
                     true },
    a1_stat_geroy_0 = { "button_hero", 60, 170, 0, "", "font_small_white", "font_small_white", "font_small_white",
                        true },
    a1_stat_geroy_1 = { "button_hero", 60, 300, 0, "", "font_small_white", "font_small_white", "font_small_white",
                        true },
    a1_stat_geroy_2 = { "button_hero", 60, 430, 0, "", "font_small_white", "font_small_white", "font_small_white",
                        true },
    -- Mosaic levels: the menu tablet in the top bar's left corner.
    a1m_stat_menu = { "a1m_stat_menu", 60, 22, 0, "Menu", "font_medium_dark", "font_medium_white", "font_medium_dark",
                      true },

    -- Exit confirmation, return to the menu, delete player, close request: yes / no.
    a10_yes = { "button_gold", 102, 176, 0, "Yes", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    a10_no = { "button_stone", 278, 176, 0, "No", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
               "", "", "ps_button_press" },
    a14_yes = { "button_gold", 102, 176, 0, "Yes", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    a14_no = { "button_stone", 278, 176, 0, "No", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
               "", "", "ps_button_press" },
    a17_yes = { "button_gold", 102, 176, 0, "Yes", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    a17_no = { "button_stone", 278, 176, 0, "No", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
               "", "", "ps_button_press" },
    a22_yes = { "button_gold", 102, 176, 0, "Yes", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    a22_no = { "button_stone", 278, 176, 0, "No", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
               "", "", "ps_button_press" },

    -- Message box: the single buttons and the pairs of its modes.
    a11_restart_ok = { "button_gold", 190, 176, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark",
                       true, "", "ps_button_hover", "ps_button_press" },
    a11_wallpaper_ok = { "button_gold", 190, 176, 0, "OK", "font_medium_dark", "font_medium_white",
                         "font_medium_dark", true, "", "ps_button_hover", "ps_button_press" },
    a11_map_yes = { "button_gold", 102, 176, 0, "Yes", "font_medium_dark", "font_medium_white", "font_medium_dark",
                    true, "", "ps_button_hover", "ps_button_press" },
    a11_map_no = { "button_stone", 278, 176, 0, "No", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                   "", "", "ps_button_press" },
    a11_replay = { "button_gold", 140, 256, 0, "Replay", "font_medium_dark", "font_medium_white", "font_medium_dark",
                   true, "", "ps_button_hover", "ps_button_press" },
    a11_cancel = { "button_stone", 320, 256, 0, "Cancel", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                   true, "", "", "ps_button_press" },
    a11_mosaic_start_play = { "button_gold", 192, 396, 0, "Play", "font_medium_dark", "font_medium_white",
                              "font_medium_dark", true, "", "ps_button_hover", "ps_button_press" },
    a11_mosaic_start_skip = { "button_stone", 368, 396, 0, "Skip", "font_medium_dark", "font_medium_gold",
                              "font_medium_dark", true, "", "", "ps_button_press" },
    a11_mosaic_win_open = { "button_gold", 280, 396, 0, "Open", "font_medium_dark", "font_medium_white",
                            "font_medium_dark", true, "", "ps_button_hover", "ps_button_press" },
    a11_mosaic_win_ok = { "button_gold", 280, 396, 0, "OK", "font_medium_dark", "font_medium_white",
                          "font_medium_dark", true, "", "ps_button_hover", "ps_button_press" },
    a11_mosaic_lose_next = { "button_gold", 192, 396, 0, "Next", "font_medium_dark", "font_medium_white",
                             "font_medium_dark", true, "", "ps_button_hover", "ps_button_press" },
    a11_mosaic_lose_replay = { "button_stone", 368, 396, 0, "Replay", "font_medium_dark", "font_medium_gold",
                               "font_medium_dark", true, "", "", "ps_button_press" },

    -- Single OK buttons: credits, upgrade, high scores, level summary, tip.
    a12_ok = { "button_gold", 230, 256, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
               "", "ps_button_hover", "ps_button_press" },
    a27_ok = { "button_gold", 230, 256, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
               "", "ps_button_hover", "ps_button_press" },
    a6_ok = { "button_gold", 280, 396, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
              "", "ps_button_hover", "ps_button_press" },
    a7_ok = { "button_gold", 280, 396, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
              "", "ps_button_hover", "ps_button_press" },
    a8_ok = { "button_gold", 170, 126, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
              "", "ps_button_hover", "ps_button_press" },

    -- Continue or new game.
    a15_continue = { "button_gold", 102, 176, 0, "Continue", "font_medium_dark", "font_medium_white",
                     "font_medium_dark", true, "", "ps_button_hover", "ps_button_press" },
    a15_new = { "button_stone", 278, 176, 0, "New game", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                true, "", "", "ps_button_press" },
    -- Add player: OK / cancel under the name box.
    a16_add_ok = { "button_gold", 142, 256, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark",
                   true, "", "ps_button_hover", "ps_button_press" },
    a16_add_cancel = { "button_stone", 318, 256, 0, "Cancel", "font_medium_dark", "font_medium_gold",
                       "font_medium_dark", true, "", "", "ps_button_press" },
    -- Help: OK of the short and of the full help, credits of the full help.
    a18_ok = { "button_gold", 584, 456, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
               "", "ps_button_hover", "ps_button_press" },
    a18_ok2 = { "button_gold", 584, 456, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    a18_credits = { "button_stone", 440, 456, 0, "Credits", "font_medium_dark", "font_medium_gold",
                    "font_medium_dark", true, "", "", "ps_button_press" },
    -- Options: done.
    a5_done = { "button_gold", 280, 396, 0, "Done", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },

    -- Difficulty: three choices in a column, cancel below (panel 460 x 300).
    a20_dif_0 = { "button_stone", 230, 70, 0, "Easy", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                  true, "", "ps_button_hover", "ps_button_press" },
    a20_dif_1 = { "button_stone", 230, 122, 0, "Normal", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                  true, "", "ps_button_hover", "ps_button_press" },
    a20_dif_2 = { "button_stone", 230, 174, 0, "Hard", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                  true, "", "ps_button_hover", "ps_button_press" },
    a20_cancel = { "button_stone", 230, 256, 0, "Cancel", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                   true, "", "", "ps_button_press" },
    -- In-game menu: four choices in a column (panel 320 x 420).
    a4_resume = { "button_gold_wide", 160, 110, 0, "Resume", "font_medium_dark", "font_medium_white", "font_medium_dark",
                  true, "", "ps_button_hover", "ps_button_press" },
    a4_options = { "button_stone_wide", 160, 170, 0, "Options", "font_medium_dark", "font_medium_gold",
                   "font_medium_dark", true, "", "", "ps_button_press" },
    a4_help = { "button_stone_wide", 160, 230, 0, "Help", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
                "", "", "ps_button_press" },
    a4_abort = { "button_stone_wide", 160, 290, 0, "Main menu", "font_medium_dark", "font_medium_gold",
                 "font_medium_dark", true, "", "", "ps_button_press" },
    -- Wallpapers (board panel 560 x 440): preview, set and close under the
    -- style list; a button on each thumbnail, from its top-left corner.
    a21_preview = { "button_stone", 110, 396, 0, "Preview", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                    true, "", "", "ps_button_press" },
    a21_set = { "button_gold", 280, 396, 0, "Set", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
                "", "ps_button_hover", "ps_button_press" },
    a21_cancel = { "button_stone", 450, 396, 0, "Close", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                   true, "", "", "ps_button_press" },
    a21_wallpaper_0 = { "button_thumb", 50, 70, 1, "", "font_small_white", "font_small_white", "font_small_white",
                         true },
    a21_wallpaper_1 = { "button_thumb", 220, 70, 1, "", "font_small_white", "font_small_white", "font_small_white",
                         true },
    a21_wallpaper_2 = { "button_thumb", 390, 70, 1, "", "font_small_white", "font_small_white", "font_small_white",
                         true },
    a21_wallpaper_3 = { "button_thumb", 135, 200, 1, "", "font_small_white", "font_small_white", "font_small_white",
                         true },
    a21_wallpaper_4 = { "button_thumb", 305, 200, 1, "", "font_small_white", "font_small_white", "font_small_white",
                         true },
    -- Players: add, rename and delete right of the list, OK / cancel below it (panel 560 x 440).
    a9_add = { "button_stone", 460, 90, 0, "Add", "font_medium_dark", "font_medium_gold", "font_medium_dark", true,
               "", "", "ps_button_press" },
    a9_rename = { "button_stone", 460, 142, 0, "Rename", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                  true, "", "", "ps_button_press" },
    a9_delete = { "button_stone", 460, 194, 0, "Delete", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                  true, "", "", "ps_button_press" },
    a9_ok = { "button_gold", 192, 396, 0, "OK", "font_medium_dark", "font_medium_white", "font_medium_dark", true,
              "", "ps_button_hover", "ps_button_press" },
    a9_cancel = { "button_stone", 368, 396, 0, "Cancel", "font_medium_dark", "font_medium_gold", "font_medium_dark",
                  true, "", "", "ps_button_press" },
  },
}

-- Edit boxes: at most 100 types and 100 placed boxes.
--
-- gui.EDITS: name = {
--    1      0: texts centred on their point; else they start there (left, top)
--    2,  3  text dx, dy when idle
--    4,  5  text dx, dy while hovered
--    6,  7  text dx, dy while active (typing)
--    8      caret dy from the box's top
--    9      caret dx, after the end of the text
--   10      hover-out delay, ms per frame (the hover strip running back)
--   11      hover-in delay, ms per frame (the hover strip running forward)
--   12      frames of the box sprite's hover strip (frame 0 the idle look)
--   13-16   hit rectangle x, y, w, h from the box's top-left corner
--   17      box sprite
--   18      caret sprite; its frame animation makes it blink }
-- Every delay is at least 1 ms.
--
-- gui_ld.EDITS: name = {
--    1      edit type
--    2, 3   x, y (from the window's top-left corner when the box follows a window)
--    4      placement: 0 (x, y) is the middle of the box sprite, else its top-left corner
--    5      initial text (up to 99 bytes, printed as it stands)
--    6-8    fonts of the idle, hovered and active text (fonts.FONTS names)
--    9      widest text in pixels of the idle font; typing stops there (and at 99 bytes)
--   10      digits only: 0 no, else only 0-9 and the minus sign are taken
--   11      visible }
gui.EDITS = {
  -- A name to type, centred in a wide field: the add and rename player dialog.
  edit_name = { 0,  150, 20,  150, 20,  150, 20,  9, 2,  30, 25,  4,  0, 0, 300, 40,
                "edit_name_box", "edit_caret" },
  -- A table row's name, from the row's left: the high-score table.
  edit_row = { 1,  8, 3,  8, 3,  8, 3,  4, 2,  30, 25,  4,  0, 0, 240, 30,
               "edit_row_box", "edit_caret" },
}
gui_ld.EDITS = {
  -- Add or rename player (form panel 460 x 300): the screen centres it and
  -- gives it its text.
  a16_add_name = { "edit_name", 230, 160, 0, "", "font_medium_dark", "font_medium_dark", "font_medium_dark",
                   270, 0, true },
  -- High scores (board panel 560 x 440): moved onto the row being entered.
  a6_put = { "edit_row", 140, 100, 1, "", "font_medium_dark", "font_medium_dark", "font_medium_dark",
             220, 0, true },
}

-- Check boxes: at most 100 types and 100 placed boxes.
--
-- gui.CHECKS: name = {
--    1,  2  caption dx, dy when idle
--    3,  4  caption dx, dy while hovered
--    5,  6  caption dx, dy while pressed and released
--    7      hover-out delay, ms per frame (the hover strip running back)
--    8      hover-in delay, ms per frame (the hover strip running forward)
--    9      release delay, ms per frame (the press strip running back)
--   10      press delay, ms per frame (the press strip running forward)
--   11      frames of the hover strips (the normal sprites; frame 0 is the idle look)
--   12      frames of the press strips (the pressed sprites)
--   13-16   hit rectangle x, y, w, h from the box's top-left corner
--   17      number of states, 1 to 10; each click steps to the next, the last wraps to 0
--   18, 19  state 0: normal sprite, pressed sprite
--   20, 21  state 1, and so on for every state }
-- The caption starts (left, top) at the box's top-left corner plus the
-- offset. Every delay is at least 1 ms.
--
-- gui_ld.CHECKS: name = {
--    1      check type
--    2, 3   x, y (from the window's top-left corner when the box follows a window)
--    4      placement: 0 (x, y) is the middle of state 0's normal sprite, else its top-left corner
--    5      caption, printed as it stands (up to 99 bytes); "" for none
--    6-8    fonts of the idle, hovered and pressed caption (fonts.FONTS names)
--    9      initially on (state 1)
--   10      visible }
gui.CHECKS = {
  -- A marble tile in a gold frame, ticked when on.
  check_box = { 40, 4,  40, 4,  40, 5,  30, 25, 30, 30,  4, 3,  0, 0, 32, 32,
                2, "check_off", "check_off_press", "check_on", "check_on_press" },
}
gui_ld.CHECKS = {
  -- Help (help panel 680 x 500), bottom left: ticked = no help before levels.
  a18_show = { "check_box", 40, 440, 1, "No help before levels", "font_medium_dark",
               "font_medium_dark", "font_medium_dark", false, true },
  -- Tips (panels 340 x 170 and 440 x 240; the big one holds every tip),
  -- bottom left: ticked = tips off.
  a8_show = { "check_box", 24, 188, 1, "Do not show tips", "font_medium_dark", "font_medium_dark",
              "font_medium_dark", false, true },
}

-- List selectors and sliders. At most 10 list types and 20 placed lists,
-- 10 slider types and 10 placed sliders.
--
-- gui.LISTS: name = {   (offsets from the list's draw position)
--    1,  2  the item text, printed centred on that point
--    3,  4  the left arrow
--    5,  6  the right arrow
--    7,  8  the background
--    9-12   left arrow delays, ms per frame: hover-out, hover-in, release, press
--   13-16   right arrow delays, the same order
--   17, 18  left arrow frames: hover strip, press strip
--   19, 20  right arrow frames: hover strip, press strip
--   21-24   left arrow hit rectangle x, y, w, h
--   25-28   right arrow hit rectangle x, y, w, h
--   29, 30  left arrow sprite (hover strip), left arrow pressed sprite (press strip)
--   31, 32  right arrow sprite, right arrow pressed sprite
--   33      background sprite }
-- A centred list (placement 0) puts its point halfway between the arrows'
-- offsets and half the right arrow's hit height below them.
--
-- gui.SLIDERS: name = {
--    1      knob hover-out delay, ms per frame
--    2      knob hover-in delay, ms per frame
--    3      frames of the knob's hover strip
--    4,  5  knob hit rectangle x, y from the knob's place on the track
--    6,  7  knob hit rectangle w, h
--    8,  9  the knob's place at value 0, from the slider's draw position
--   10      track length: the knob runs 0 .. this many pixels right
--   11      bar sprite: frame 0 empty; frame 1, when there is one, filled
--   12      knob sprite (hover strip) }
-- The filled bar is shown up to the knob's offset + (bar width - track - 1)
-- pixels, so that end should lie under the knob: here the 24-pixel knob
-- rides from x 0 to x 200 of a 224-pixel bar and the fill ends 23 pixels
-- right of the knob's left edge.
gui.LISTS = {
  -- Gilded arrows either side of a marble cartouche: 36 + 4 + 176 + 4 + 36 pixels wide, 36 high.
  list_marble = { 128, 18,  0, 0,  220, 0,  40, 0,
                  30, 25, 30, 30,  30, 25, 30, 30,
                  4, 3,  4, 3,
                  0, 0, 36, 36,  220, 0, 36, 36,
                  "list_arrow_left", "list_arrow_left_press", "list_arrow_right", "list_arrow_right_press",
                  "list_back" },
}
gui.SLIDERS = {
  -- A bronze-rimmed groove (224 x 24) and a gold knob (24 x 32) standing 4 pixels over it.
  slider_bronze = { 30, 25,  4,  0, -4,  24, 32,  0, -4,  200,  "slider_bar", "slider_knob" },
}

-- gui_ld.LISTS: name = {
--    1      list type
--    2,  3  x, y (from the window's top-left corner when the list follows a window)
--    4      placement: 0 centred (see gui.LISTS), else (x, y) is the draw position
--    5      font of the item text (fonts.FONTS name)
--    6      number of items, 1 .. 10
--    7      item selected at first (counted from 0; one out of range selects 0)
--    8      visible
--    9 ...  the items, one per position, shown as they stand (up to 99 bytes) }
--
-- gui_ld.SLIDERS: name = {
--    1      slider type
--    2,  3  x, y (from the window's top-left corner when the slider follows a window)
--    4      placement: 0 (x, y) is the middle of the bar, else its top-left corner
--    5,  6  min, max: values min .. max - 1 may be set; a drag gives 0 .. |max - min| - 1
--    7      value at first (min .. max - 1)
--    8      visible }
--
-- The options window (a 560 x 440 panel) has its controls in a column
-- centred at x 400, one row every 52 pixels from y 58; the texts naming
-- them go on the left. Its lists show item 0 = full screen ("Yes"),
-- 16 bits, tips on, the system pointer.
gui_ld.LISTS = {
  a5_fullscreen_no = { "list_marble", 272, 160, 1, "font_medium_dark", 2, 1, true, "Yes", "No" },
  a5_fullscreen_yes = { "list_marble", 272, 160, 1, "font_medium_dark", 2, 0, true, "Yes", "No" },
  a5_quality = { "list_marble", 272, 212, 1, "font_medium_dark", 2, 1, true, "16 bit", "32 bit" },
  a5_tip = { "list_marble", 272, 264, 1, "font_medium_dark", 2, 0, true, "On", "Off" },
  a5_cursorsystem = { "list_marble", 272, 316, 1, "font_medium_dark", 2, 1, true, "System", "Game" },
  -- Wallpapers (a 560 x 440 panel): the desktop style under the thumbnails.
  a21_mode = { "list_marble", 152, 330, 1, "font_medium_dark", 3, 0, true, "Stretched", "Centred", "Tiled" },
  -- High scores: the game mode whose table is shown; never drawn.
  a6_mode = { "list_marble", 152, 380, 1, "font_medium_dark", 1, 0, false, "Campaign" },
}
gui_ld.SLIDERS = {
  -- Volumes 0 .. 100.
  a5_music = { "slider_bronze", 288, 58, 1, 0, 101, 80, true },
  a5_sound = { "slider_bronze", 288, 110, 1, 0, 101, 80, true },
}

-- Fonts: fonts.FONTS, with the texture and glyph sprite of each font, is baked
-- at build time by tools/bake_fonts into fonts/fonts.lua (paths relative to
-- the game folder). A copy of this file without it still starts, only
-- without text.
local baked_fonts = loadfile("fonts/fonts.lua")
if baked_fonts then
  baked_fonts()
end
-- Window graphics sets: windows_res[set][group] = list of
--   { sprite, rectangle count n, circle count m, n x (x, y, w, h), m x (x, y, r) }
-- with the shapes relative to where the sprite is placed; they make the
-- window's hit area (dragging, clicks outside) and its bounding box, which
-- centring uses. The group keys only sort the entries. At most 50 sets of
-- 99 sprites, 10 rectangles and 10 circles each.
-- A panel picture has a 12-pixel shadow margin: its rectangle starts at
-- (12, 12) and has the panel's own size.
windows_res = {
  WINDOW_DIALOG = {                 -- 380 x 220
    tile = { { "win_dialog_back", 1, 0, 12, 12, 380, 220 } },
    up = { { "win_dialog_crest", 0, 1, 40, 40, 34 } },
  },
  WINDOW_FORM = {                   -- 460 x 300
    tile = { { "win_form_back", 1, 0, 12, 12, 460, 300 } },
    up = { { "win_form_crest", 0, 1, 40, 40, 34 } },
  },
  WINDOW_BOARD = {                  -- 560 x 440
    tile = { { "win_board_back", 1, 0, 12, 12, 560, 440 } },
    up = { { "win_board_crest", 0, 1, 40, 40, 34 } },
  },
  WINDOW_HELP = {                   -- 680 x 500
    tile = { { "win_help_back", 1, 0, 12, 12, 680, 500 } },
    up = { { "win_help_crest", 0, 1, 40, 40, 34 } },
  },
  WINDOW_MENU = {                   -- 320 x 420
    tile = { { "win_menu_back", 1, 0, 12, 12, 320, 420 } },
    up = { { "win_menu_crest", 0, 1, 40, 40, 34 } },
  },
  WINDOW_TIP = {                    -- 340 x 170 and 440 x 240
    tile = {
      { "tip_back_small", 1, 0, 12, 12, 340, 170 },
      { "tip_back_big", 1, 0, 12, 12, 440, 240 },
    },
    other = { { "tip_rosette", 0, 1, 12, 12, 12 } },
  },
}

-- Window descriptions: windows_sd[name] = { res_name = set, start_xy = { x, y },
--   is_movable, is_movable_check_borders, element0, element1, ... } where each
-- element key is a list of (sprite, x, y, drawn) quadruples, the offsets
-- from the window's position (the panel's top-left corner here). The keys
-- are read from element0 up to the first one missing. Dialogs open at their
-- start position, centred on the hit area's bounding box. At most 50.
-- The dialogs' names are the keys of a0_main_data.WINDOWS in q_gamedata.lua;
-- the tip layouts are named by a8_tip_data.

-- A dialog panel of width w from one set: the back, and the crest on the
-- middle of its top edge, standing high enough to leave a title under it
-- clear. The crest is the top of the hit area, so a dialog centred on the
-- screen starts 7 px above the middle: the panel stays where it was before
-- the crest was raised, and so do its controls.
local function dialog(set, back, crest, w, movable)
  return {
    res_name = set, start_xy = { 400, 293 },
    is_movable = movable, is_movable_check_borders = true,
    element0 = { back, -12, -12, true, crest, w / 2 - 40, -62, true },
  }
end

local function tip(back, w, h)
  return {
    res_name = "WINDOW_TIP", start_xy = { 400, 300 },
    is_movable = true, is_movable_check_borders = true,
    element0 = { back, -12, -12, true },
    -- A rosette on each corner block of the border.
    element1 = { "tip_rosette", -5, -5, true, "tip_rosette", w - 19, -5, true,
                 "tip_rosette", -5, h - 19, true, "tip_rosette", w - 19, h - 19, true },
  }
end

windows_sd = {
  -- Questions and messages.
  a10_exit = dialog("WINDOW_DIALOG", "win_dialog_back", "win_dialog_crest", 380, true),
  a22_closerequest = dialog("WINDOW_DIALOG", "win_dialog_back", "win_dialog_crest", 380, true),
  a14_return = dialog("WINDOW_DIALOG", "win_dialog_back", "win_dialog_crest", 380, true),
  a15_continue = dialog("WINDOW_DIALOG", "win_dialog_back", "win_dialog_crest", 380, true),
  a17_player_delete = dialog("WINDOW_DIALOG", "win_dialog_back", "win_dialog_crest", 380, true),
  a11_info = dialog("WINDOW_DIALOG", "win_dialog_back", "win_dialog_crest", 380, true),
  -- A few lines more, a name to type, a choice.
  a11_info_customlevel = dialog("WINDOW_FORM", "win_form_back", "win_form_crest", 460, true),
  a12_credits = dialog("WINDOW_FORM", "win_form_back", "win_form_crest", 460, true),
  a16_player_add = dialog("WINDOW_FORM", "win_form_back", "win_form_crest", 460, true),
  a20_dif = dialog("WINDOW_FORM", "win_form_back", "win_form_crest", 460, true),

  a27_upgrade = dialog("WINDOW_FORM", "win_form_back", "win_form_crest", 460, true),
  -- Lists, tables and pictures.
  a11_info_mosaic = dialog("WINDOW_BOARD", "win_board_back", "win_board_crest", 560, true),
  a5_options = dialog("WINDOW_BOARD", "win_board_back", "win_board_crest", 560, true),
  a6_high = dialog("WINDOW_BOARD", "win_board_back", "win_board_crest", 560, true),
  a7_levelsummary = dialog("WINDOW_BOARD", "win_board_back", "win_board_crest", 560, true),
  a21_wallpaper = dialog("WINDOW_BOARD", "win_board_back", "win_board_crest", 560, true),
  a9_player = dialog("WINDOW_BOARD", "win_board_back", "win_board_crest", 560, true),
  a18_help = dialog("WINDOW_HELP", "win_help_back", "win_help_crest", 680, true),
  -- The in-game menu stays where it opens, over the board.
  a4_ingame = dialog("WINDOW_MENU", "win_menu_back", "win_menu_crest", 320, false),
  -- Tips over the board.
  a8_tip = tip("tip_back_small", 340, 170),
  a8_tip_big = tip("tip_back_big", 440, 240),
}

-- Screen transitions: halo i is entry i + 1, { sprite drawn while the
-- screen darkens, sprite drawn while it lights up, their two effects }.
-- Every fade between full screens starts halo 0.
scrconv = {
  DATA = {
    halo = {
      { "scrconv_halo_0", "scrconv_halo_1", "scrconv_halo_dark", "scrconv_halo_light" },
    },
  },
}
--------------------------------------------------------- trophies screen ----
-- The hall of trophies (tools/gen_trophies): twenty trophies in five columns
-- and four rows, centred 110 px apart from (180, 170); each stands under an
-- unseen button of its own size. A trophy is shown large on a panel in the
-- middle of the screen, with its heading above and its description below.
textures.TEXTURES.trophies_back = "pictures\\trophies_back.png"
textures.TEXTURES.trophies_sheet = "pictures\\trophies_sheet.png"
do
  local S = sprites.SPRITES
  S.a25_back = { "trophies_back", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 }
  S.a25_element1 = { "trophies_sheet", 0, 200, 80, 440, 1, "", 0, 14, 110, "", 0, 0 }
  S.a25_element2 = { "trophies_sheet", 80, 200, 80, 440, 1, "", 0, 706, 110, "", 0, 0 }
  S.a25_light = { "trophies_sheet", 160, 200, 160, 160, 1, "", 1, 400, 270, "", -1001, -1001 }
  S.a25_tip_back = { "trophies_sheet", 160, 360, 280, 56, 1, "", 0, 0, 0, "", 0, 0 }
  S.a25_show_back = { "trophies_sheet", 480, 200, 520, 420, 1, "", 0, 140, 80, "", 0, 0 }
  S.a25_trophy_button = { "", 96, 96, 0, 0, 0, 0, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                          -1000, -1000, -1000 }
  for n = 1, 20 do
    local col, row = (n - 1) % 5, math.floor((n - 1) / 5)
    S["a25_trophy_open_" .. n] = { "trophies_sheet", ((n - 1) % 10) * 96, math.floor((n - 1) / 10) * 96, 96, 96, 1,
                                   "", 0, 180 + 110 * col, 170 + 110 * row, "", -1001, -1001 }
    textures.TEXTURES["trophy_show_" .. n] = "pictures\\trophy_show_" .. n .. ".png"
    S["a25_trophy_show_" .. n] = { "trophy_show_" .. n, 0, 0, 240, 240, 1, "", 0, 400, 270, "", -1001, -1001 }
    gui_ld.BUTTONS["a25_trophy_" .. n] = { "button_trophy", 180 + 110 * col, 170 + 110 * row, 0, "",
                                           "font_small_white", "font_small_white", "font_small_white", true }
  end
  -- The unseen trophy buttons: a hit square of the trophy's size.
  gui.BUTTONS.button_trophy = { 0, 0,  0, 0,  0, 0,  30, 25, 30, 30,  1, 1,  0, 0, 96, 96,
                                "a25_trophy_button", "a25_trophy_button" }

  -- The presentation comes up out of the panel's middle and sinks back into
  -- it; the tooltip waits a moment under the pointer before it fades in.
  local appear = function(ms, x, y, from)
    return { stopflags = 1, lifetime = ms, pos = { x, y, x, y },
             hscale = { type = 1, param = 0, data = { 0, from, from, ms, 1, 1 } },
             color_a = { type = 1, param = 0, data = { 0, 0, 0, ms, 255, 255 } } }
  end
  local vanish = function(ms, x, y)
    return { stopflags = 1, lifetime = ms, pos = { x, y, x, y },
             hscale = { type = 1, param = 0, data = { 0, 1, 1, ms, 0.8, 0.8 } },
             color_a = { type = 1, param = 0, data = { 0, 255, 255, ms, 0, 0 } } }
  end
  FX.a25_show_back_appear = appear(400, 140, 80, 0.9)
  FX.a25_show_back_disappear = vanish(400, 140, 80)
  FX.a25_show_trophy_appear = appear(500, 400, 270, 0.3)
  FX.a25_show_trophy_disappear = vanish(400, 400, 270)
  FX.a25_show_text_appear = appear(500, 400, 300, 1)
  FX.a25_show_text_disappear = vanish(400, 400, 300)
  -- The two lights behind the trophy breathe out of step until they go.
  FX.a25_show_light_1 = {
    hscale = { type = 1, param = 0, period = 2000, data = { 0, 1.4, 1.4, 1000, 1.8, 1.8, 2000, 1.4, 1.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 200, 200 } },
  }
  FX.a25_show_light_2 = {
    hscale = { type = 1, param = 0, period = 2600, data = { 0, 2.2, 2.2, 1300, 1.6, 1.6, 2600, 2.2, 2.2 } },
    angle = { type = 2, param = 0, data = { 0, 0.4, 0.4 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 700, 120, 120 } },
  }
  FX.a25_show_light_1_disappear = vanish(400, 400, 270)
  FX.a25_show_light_2_disappear = vanish(400, 400, 270)
  FX.a25_tip = {
    pause = { type = 1, param = 0, data = { 0, 0, 0, 300, 0, 0, 301, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
  }
  FX.a25_tip_back = {
    pause = { type = 1, param = 0, data = { 0, 0, 0, 300, 0, 0, 301, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 230, 230 } },
  }

  -- Torches on the columns, and a burst of sparks for a new trophy.
  ps.ORIGINAL_PS.a25_torch_left = { 54, 100, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 }
  ps.ORIGINAL_PS.a25_torch_right = { 746, 100, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 }
  ps.ORIGINAL_PS.a25_trophy_torch_new_trophy = { 400, 270, 1500, 1500, true, -1, 0, 0, 1, 0, "star_burst", 0, 0,
                                                 "sparks", -40, 20, "sparks", 40, 20 }

  local T = gui_static_text.DATA
  T.a25_title = { { 400, 40, 0, "font_big", "Hall of Trophies" },
                  { 400, 576, 0, "font_small_white", "Click a trophy you have won to see it up close" } }
  T.a25_show_new = { { 400, 118, 0, "font_big", "A new trophy!" } }
  T.a25_show = { { 400, 118, 0, "font_big", "Your trophy" } }
  -- Per trophy: its tooltip, then the description of its presentation.
  local trophies = {
    { "Zeus at Rest: 3 wins, no Zeus", "Three levels in a row won without calling on Zeus." },
    { "Zeus Sleeps: 7 wins, no Zeus", "Seven levels in a row won without calling on Zeus." },
    { "Gem Cutter: 3 emeralds, 1 chain", "Three emeralds gathered in a single chain." },
    { "Treasurer: 300 emeralds", "Three hundred emeralds brought to the castle." },
    { "Zeus Forgotten: 15 wins, no Zeus", "Fifteen levels in a row won without calling on Zeus." },
    { "Treasury: 800 emeralds", "Eight hundred emeralds brought to the castle." },
    { "Emerald Harvest: 6 in a level", "Six emeralds gathered in one level." },
    { "Golden Fleece: 1500 emeralds", "Fifteen hundred emeralds brought to the castle." },
    { "Long Road: a chain of 10", "A chain of ten elements or more." },
    { "Thunderstorm: 3 bonuses, 1 turn", "Three line bonuses fired in a single turn." },
    { "Stonemason: 1500 elements", "Fifteen hundred elements removed in chains." },
    { "Castle Lord: the whole castle", "Every part of the castle built by the smith." },
    { "Lone Champion: 5 wins, no heroes", "Five levels in a row won without the heroes." },
    { "Chain Maker: 4 long chains", "Four chains of six or more, one after another." },
    { "Own Strength: 2 wins, no heroes", "Two levels in a row won without the heroes." },
    { "Legend: 10 wins, no heroes", "Ten levels in a row won without the heroes." },
    { "Hero's Band: the seventh hero", "The seventh hero has joined your band." },
    { "Chain Master: 8 long chains", "Eight chains of six or more, one after another." },
    { "Titan's Labour: 6000 elements", "Six thousand elements removed in chains." },
    { "Olympian: every other trophy", "Every other trophy of the hall is yours." },
  }
  T.a25_trophy_desc, T.a25_trophy_tip = {}, {}
  for n, t in ipairs(trophies) do
    T.a25_trophy_desc[n] = { 400, 440, 0, "font_medium_white", t[2] }
    T.a25_trophy_tip[n] = { 0, 0, 0, "font_small_white", t[1] }
  end
end

-------------------------------------------------------------- castle ----
-- The castle on its hill (tools/gen_castle): each part at every level the
-- upgrade table reaches, placed from its top-left corner; the clouds are
-- named by a26_castle.clouds in q_gamedata.lua.
do
  local levels = { 4, 2, 2, 6, 6, 4, 2, 2, 2, 2 }
  local places = { { 320, 170, 160, 230 }, { 230, 170, 80, 230 }, { 490, 170, 80, 230 }, { 350, 300, 100, 100 },
                   { 170, 300, 460, 100 }, { 640, 288, 150, 120 }, { 100, 280, 100, 140 }, { 600, 280, 100, 140 },
                   { 380, 110, 40, 70 }, { 30, 370, 60, 120 } }
  local S = sprites.SPRITES
  textures.TEXTURES.castle_back = "pictures\\castle_back.png"
  textures.TEXTURES.castle_icons = "pictures\\castle_icons.png"
  textures.TEXTURES.castle_smith = "pictures\\castle_smith.png"
  S.a26_back = { "castle_back", 0, 0, 800, 600, 1, "", 0, 0, 0, "", 0, 0 }
  for n, size in ipairs({ { 200, 80 }, { 160, 60 }, { 240, 90 } }) do
    textures.TEXTURES["castle_cloud_" .. n] = "pictures\\castle_cloud_" .. n .. ".png"
    S["a26_cloud_" .. n] = { "castle_cloud_" .. n, 0, 0, size[1], size[2], 1, "", 0, 0, 0, "", 0, 0 }
  end
  local icon = 0
  for p = 1, 10 do
    local at = places[p]
    for l = 1, levels[p] do
      local name = "castle_" .. p .. "_" .. l
      textures.TEXTURES[name] = "pictures\\" .. name .. ".png"
      S["a26_part_" .. p .. "_" .. l] = { name, 0, 0, at[3], at[4], 1, "", 0, at[1], at[2], "", 0, 0 }
      S["a27_icon_" .. p .. "_" .. l] = { "castle_icons", (icon % 8) * 80, math.floor(icon / 8) * 80, 80, 80, 1, "",
                                          0, 0, 0, "", 0, 0 }
      icon = icon + 1
    end
  end
  -- A new part rises out of a flash of gold; the old one fades away under it.
  FX.a26_new_part_appear = {
    stopflags = 1, lifetime = 900,
    color_r = { type = 1, param = 0, data = { 0, 255, 255, 900, 255, 255 } },
    color_g = { type = 1, param = 0, data = { 0, 230, 230, 900, 255, 255 } },
    color_b = { type = 1, param = 0, data = { 0, 120, 120, 900, 255, 255 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 700, 255, 255 } },
  }
  FX.a26_old_part_disappear = {
    stopflags = 1, lifetime = 900,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 900, 0, 0 } },
  }

  ---------------------------------------------------------- castle upgrade ----
  -- The smith's window (a 460 x 300 form panel): the smith on the left, the
  -- two choices on a plate to his right, OK below them.
  S.a27_gefest = { "castle_smith", 0, 0, 140, 180, 1, "", 0, 24, 70, "", 0, 0 }
  S.a27_back_1 = { "castle_smith", 140, 0, 260, 120, 1, "", 0, 170, 86, "", 0, 0 }
  S.a27_select = { "castle_smith", 400, 0, 80, 80, 1, "", 0, 0, 0, "a27_select", 0, 0 }
  S.a27_cursor = { "castle_smith", 480, 0, 80, 80, 1, "", 1, 0, 0, "", 0, 0 }
  S.a27_option = { "", 80, 80, 0, 0, 0, 0, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                   -1000, -1000, -1000 }
  FX.a27_select = {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
  }
  gui.BUTTONS.button_option = { 0, 0,  0, 0,  0, 0,  30, 25, 30, 30,  1, 1,  0, 0, 80, 80,
                                "a27_option", "a27_option" }
  gui_ld.BUTTONS.a27_select_1 = { "button_option", 200, 106, 1, "", "font_small_white", "font_small_white",
                                  "font_small_white", true }
  gui_ld.BUTTONS.a27_select_2 = { "button_option", 320, 106, 1, "", "font_small_white", "font_small_white",
                                  "font_small_white", true }
  gui_static_text.DATA.a27_title = { { 230, 40, 0, "font_medium_dark", "The smith will build one of these" } }
  gui_static_long.STATIC.a27_title_num = { { 1 } }
end
