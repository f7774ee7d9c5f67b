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
-- align: 1 left, 2 centre, 3 right, 4 (see the font printer).
gui_static_text = {
  DATA = {
    a1_text_go = { { 400, 280, 2, "font_big", "Go!" } },
    a1_text_no_moves = { { 400, 280, 2, "font_big", "No more moves" } },
    a16_default_name = { { "Player" } },
    -- The file the chosen wallpaper is written to in the user's folder.
    a21_wallpaper_name = { { "oltravia_wallpaper" } },
  },
}

gui_static_long = {
  STATIC = {
    -- The campaign: 4 locations; the last level of each (counted from 1).
    a1_max_locations = { { 4 } },
    a1_max_levels = { { 24 } },
    a1_max_level_in_location = { { 6, 12, 18, 24 } },
  },
}

gui_static_double = {
  STATIC = {
    a1m_normal_len = { { 300.0 } },
  },
}

-- Pictures: textures.TEXTURES maps a texture name to its picture file
-- (PNG, JPEG, BMP or TGA, told apart by content; paths relative to the game
-- folder). The pictures are drawn at build time by tools/gen_pictures.
textures = {
  TEXTURES = {
    a13_back = "pictures\\a13_back.png",
    test_strip = "pictures\\test_strip.png",
    cursors = "pictures\\cursors.png",
    particles = "pictures\\particles.png",
    -- Desktop wallpapers: JPEG pictures (w_1 in grey), converted to BMP when chosen.
    w_0 = "pictures\\w_0.jpg",
    w_1 = "pictures\\w_1.jpg",
    w_2 = "pictures\\w_2.jpg",
    w_3 = "pictures\\w_3.jpg",
    w_4 = "pictures\\w_4.jpg",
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
    plain_dim = { "", 800, 600, 128, 0, 0, 0, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                  -1000, -1000, -1000 },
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

  -- The screen fades: the overlay's alpha over half a second.
  SCRCONV_FADING_DARK = {
    stopflags = 1, lifetime = 500,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
  },
  SCRCONV_FADING_LIGHT = {
    stopflags = 1, lifetime = 500,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } },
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
    trail = { "particles\\trail.ps", "particle_2", 50, 2 },
    glow = { "particles\\glow.ps", "particle_3", 30, 1 },
  },
  ORIGINAL_PS = {
    ps_burst = { 400, 300, 1500, 0, true, -1, 0, 0, 1, 0, "sparks", 0, 0 },
    ps_torch = { 100, 250, 0, 0, false, 1, 4, 2, 2, 0, "flame", 0, 0, "glow", 0, -8 },
    ps_trail = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "trail", 0, 0 },
    ps_glow = { 400, 300, 0, 0, false, -1, 0, 0, 1, 300, "glow", 0, 0 },
  },
}
