-- The game's data: constants, scores, level tables, texts, tips, comics,
-- myths, trophies, map and window layouts. Run once at start-up into the
-- game-data state; board and screens read what they need from it.
--
-- The sample campaign: 4 locations of 6 levels each (24 levels). Every
-- location but the last ends in its mosaic level: levels 6, 12 and 18.
-- The counts themselves are named values in q_engine_data.lua
-- (a1_max_locations, a1_max_levels, a1_max_level_in_location).

local LOCATIONS = 4
local LEVELS_PER_LOCATION = 6
local LEVELS = LOCATIONS * LEVELS_PER_LOCATION

-- Layouts of every dialog window, keyed by window name.
a0_main_data = {
  -- The dialogs' window layouts: each dialog's key, the windows_sd
  -- description of the engine data.
  WINDOWS = {
    a10_exit = "a10_exit",
    a11_info = "a11_info",
    a11_info_customlevel = "a11_info_customlevel",
    a11_info_mosaic = "a11_info_mosaic",
    a12_credits = "a12_credits",
    a14_return = "a14_return",
    a15_continue = "a15_continue",
    a16_player_add = "a16_player_add",
    a17_player_delete = "a17_player_delete",
    a18_help = "a18_help",
    a20_dif = "a20_dif",
    a21_wallpaper = "a21_wallpaper",
    a22_closerequest = "a22_closerequest",
    a27_upgrade = "a27_upgrade",
    a4_ingame = "a4_ingame",
    a5_options = "a5_options",
    a6_high = "a6_high",
    a7_levelsummary = "a7_levelsummary",
    a9_player = "a9_player",
  },
  -- Message box and level summary: where the torch flame over the hero's
  -- frame burns, from the window's top-left.
  hero_torch_xy = { 120, 155 },
}

---------------------------------------------------------------- board ----

a1_constants = {
  time_do_pokaza_tiles = 8000,
  time_do_podskazki = 6000,
  no_moves_pause_new_el = 500,
  no_moves_pause = 700,
  time_do_poyavlenie_tile = 40,
  time_do_ugasanie_tile = 40,
  time_do_ris_pokaz_tile = 40,
  time_mig_el = 1500,
  opuscanec_light_dxy = { 0, 0 },
  opuscanec_arrow_dxy = { 0, 30 },
  -- Hero pop-ups: hover and click places by slot (the back is centred on
  -- them), the text's offset, the rest before a hover pop-up shows (ms).
  herotext_xy = { { 250, 170 }, { 250, 300 }, { 250, 430 } },
  herotext_click_xy = { { 250, 190 }, { 250, 320 }, { 250, 450 } },
  herotext_text_dxy = { -116, -10 },
  herotext_time = 600,
  -- Heroes by id (entry id + 1): element colour charged, elements to charge, lightnings.
  geroy_elements = { 0, 1, 2, 3, 4, 5, 6, 0 },
  geroy_kol_el = { 20, 22, 24, 26, 28, 30, 32, 34 },
  geroy_kol_molniy = { 1, 1, 2, 2, 2, 3, 3, 3 },
  -- Hero slots on screen (entry slot + 1).
  geroy_x = { 60, 60, 60 },
  geroy_y = { 170, 300, 430 },
  -- Emeralds: a chain of one element more than these creates the first,
  -- second and third emerald (the third from that length up). Chains count
  -- at most a1_score.MAX_SCORES_ZA_EL elements, so the last stays below it.
  kol_dlya_izumr_1 = 5,
  kol_dlya_izumr_2 = 8,
  kol_dlya_izumr_3 = 11,
  -- Flight targets: the timer, the score, the emerald counter, the basket.
  timer_interface_xy = { 776, 260 },
  score_interface_xy = { 700, 21 },
  izumrud_interface_xy = { 405, 21 },
  score_korzina_xy = { 776, 508 },
  -- Where an element lands on its hero slot, and where Theseus's time starts.
  geroy_el_d = { 0, 0 },
  geroy_molniya_d = { 0, 0 },
  -- A descender's first leg ends this far from its cell, below the field;
  -- the area it ends in (left edges, tops, one size) picks the second leg's bend.
  opuscanec_dxy = { 0, 60 },
  opuscanec_line_x = { 121, 331, 541 },
  opuscanec_line_y = { 560, 560, 560 },
  opuscanec_line_w = 210,
  opuscanec_line_h = 100,
  -- Broken tiles: the field's three column bands pick a tile's bend.
  tile_line_max_areas = 3,
  tile_line_x = { 121, 331, 541 },
  tile_line_y = { 45, 45, 45 },
  tile_line_w = 210,
  tile_line_h = 527,
  -- Scatter paths of elements no hero slot takes.
  max_lines_elements = 8,
  -- Time brought by a time element and by Theseus, ms.
  bonus_time = 15000,
  geroy_tesey_time = 20000,
  -- Emeralds toward the castle: the totals of its 14 stages, what each
  -- emerald kind brings, and the most the counter holds.
  SCORE_DLYA_CASTLE = { 50, 100, 160, 230, 310, 400, 500, 610, 730, 860, 1000, 1150, 1310, 1500 },
  IZ_SCORE_ZA_IZUMR = { 5, 10, 20 },
  max_izumrud_score = 1500,
  -- Debris: shards a burst, scatter paths, pictures, by lock, box and stone.
  max_oskolkov_zamka = 6,
  max_lines_oskolkov_zamka = 8,
  max_sprites_oskolkov_zamka = 4,
  max_oskolkov_yaschika = 8,
  max_lines_oskolkov_yaschika = 8,
  max_sprites_oskolkov_yaschika = 4,
  max_oskolkov_kamen = 6,
  max_lines_oskolkov_kamen = 8,
  max_sprites_oskolkov_kamen = 4,
  -- Lightning: ms between two hits along a line.
  bonus_pause_do_sbitiya = 80,
  -- The timer gives flown-in time back timer_add_kol ms every timer_add_vel ms;
  -- bubbles rise with a chance of 1 in timer_bubbles_ver a tick, from the
  -- water's bottom at timer_down_y.
  timer_add_vel = 20,
  timer_add_kol = 500,
  timer_bubbles_ver = 3,
  timer_down_y = 436,
  -- The hero panel, from each slot's point: name picture, slot and
  -- reminder offsets; the fill bar's top and height by hero (entry id + 1).
  geroy_icon_delta_xy = { -50, 48 },
  geroy_slot_delta_xy = { -48, -50 },
  geroy_sprite_d = { 0, 0 },
  geroy_fill_y = { 8, 8, 8, 8, 8, 8, 8, 8 },
  geroy_fill_h = { 72, 72, 72, 72, 72, 72, 72, 72 },
}

a1_score = {
  max_score = 9999999,
  A1_SCORE_TIMEBONUS = { 10, 8, 6 },  -- points per whole second left, by difficulty
  -- The removal pass: an element taken by a lightning line, a stone, the
  -- three emeralds, a line bonus; a chain by its length (at most
  -- MAX_SCORES_ZA_EL counts). All are multiplied by the combo.
  SCORE_ZA_OD_EL = 10,
  SCORE_ZA_KAMEN = 50,
  SCORE_ZA_IZUMR = { 100, 200, 300 },
  SCORE_ZA_BON = 50,
  SCORE_ZA_EL = { 10, 20, 30, 45, 60, 80, 100, 125, 150, 180, 210, 250 },
  MAX_SCORES_ZA_EL = 12,
  SCORE_TILE = { 20, 45, 75, 110, 150, 200 },
  MAX_SCORES_TILE = 6,
  OPUSKANEC_OCHKI = 250,
  SCORE_YASCHIK = 30,                  -- a box beside the chain
  SCORE_ZA_YASCHIK = { 20, 30, 40, 50 }, -- a line's hit on a box of level 0-3
  SCORE_ZA_ZAMOK = { 40, 80 },          -- a hit on a lock of level 1 or 2
}

-- Lap (replay) time factors.
a1_lap = {
  max_time_k = 2,
  time_k = { 1.0, 0.85 },
}

-- Mosaic pieces by set (index from 0): a 4 x 4 cut of an 400 x 300 picture.
a1_mosaic = {
  piece = { [0] = { w = 4, h = 4, cell_w = 100, cell_h = 75 } },
}

----------------------------------------------------------- per level ----
-- Keys are "level_<n>" with the level's number from 1 (levels_bonus uses
-- "LEVEL_<n>"). Every board level has an entry in every table below; the
-- mosaic levels 6, 12 and 18 only need their mode, timer, music and picture.
-- The fields themselves are in config/levels/level_<n>.lua.

-- Bonus phases, shared by the levels of one kind. ver[kind][phase] is a
-- chance per mille, kinds in this order: line bonuses that also break slabs,
-- plain line bonuses, time, points, stones. Phase p lasts turns[2p - 1] up to
-- (not including) turns[2p] turns. The destroyer lists weigh the twelve line
-- bonuses (up, up-right, down-right, down, down-left, up-left, up-right and
-- down-left, up and down, down-right and up-left, cross, ring, all): first
-- the slab-breaking kind, then the plain one. No list may sum to 0.
local LINES_TWO_WAY = { 0, 0, 0, 0, 0, 0, 2, 3, 2, 0, 0, 0 }
local LINES_ALL = { 2, 1, 1, 2, 1, 1, 3, 3, 3, 2, 2, 1 }

-- First levels: a few plain lines and time bonuses, no stones.
local BONUS_CALM = {
  scenarios = 2,
  turns = { 4, 7, 5, 9 },
  ver = { { 0, 0 }, { 20, 35 }, { 25, 35 }, { 10, 20 }, { 0, 0 } },
  destroyer = { LINES_TWO_WAY, LINES_TWO_WAY },
}
-- Holes and urns: slab-breaking lines start to come.
local BONUS_GENTLE = {
  scenarios = 2,
  turns = { 4, 7, 4, 8 },
  ver = { { 10, 25 }, { 20, 30 }, { 25, 35 }, { 15, 20 }, { 0, 0 } },
  destroyer = { LINES_TWO_WAY, LINES_TWO_WAY },
}
-- From the temple steps on the refill deals stones too.
local BONUS_STONES = {
  scenarios = 3,
  turns = { 4, 7, 4, 8, 3, 6 },
  ver = { { 15, 25, 35 }, { 20, 30, 20 }, { 20, 25, 30 }, { 15, 15, 20 }, { 15, 30, 45 } },
  destroyer = { LINES_ALL, LINES_TWO_WAY },
}
-- The colonnade shows bonuses off: many of every kind.
local BONUS_BONUSES = {
  scenarios = 2,
  turns = { 3, 6, 3, 6 },
  ver = { { 40, 60 }, { 40, 50 }, { 30, 40 }, { 30, 40 }, { 10, 20 } },
  destroyer = { LINES_ALL, LINES_ALL },
}
-- Third location: locks and more stones.
local BONUS_LOCKS = {
  scenarios = 3,
  turns = { 4, 7, 3, 7, 3, 6 },
  ver = { { 20, 30, 40 }, { 20, 30, 30 }, { 15, 20, 25 }, { 15, 20, 20 }, { 20, 35, 50 } },
  destroyer = { LINES_ALL, LINES_ALL },
}
-- Last location: short phases, stones often, time rarely.
local BONUS_HARD = {
  scenarios = 3,
  turns = { 3, 6, 3, 7, 2, 5 },
  ver = { { 20, 35, 50 }, { 25, 30, 30 }, { 10, 15, 20 }, { 15, 20, 25 }, { 30, 45, 60 } },
  destroyer = { LINES_ALL, LINES_ALL },
}

levels_mode = {  -- 0 board level, 1 mosaic level
  level_1 = 0, level_2 = 0, level_3 = 0, level_4 = 0, level_5 = 0, level_6 = 1,
  level_7 = 0, level_8 = 0, level_9 = 0, level_10 = 0, level_11 = 0, level_12 = 1,
  level_13 = 0, level_14 = 0, level_15 = 0, level_16 = 0, level_17 = 0, level_18 = 1,
  level_19 = 0, level_20 = 0, level_21 = 0, level_22 = 0, level_23 = 0, level_24 = 0,
}

levels_timer = {  -- seconds, before the difficulty percentage
  level_1 = 300, level_2 = 300, level_3 = 300, level_4 = 270, level_5 = 270, level_6 = 150,
  level_7 = 270, level_8 = 270, level_9 = 240, level_10 = 270, level_11 = 270, level_12 = 150,
  level_13 = 270, level_14 = 270, level_15 = 240, level_16 = 270, level_17 = 300, level_18 = 150,
  level_19 = 300, level_20 = 240, level_21 = 300, level_22 = 270, level_23 = 270, level_24 = 300,
}

levels_timer_dif_per = { 130, 100, 80 }  -- percent of the timer, by difficulty

levels_back = {  -- backdrop 0..7
  level_1 = 0, level_2 = 0, level_3 = 1, level_4 = 1, level_5 = 0,
  level_7 = 2, level_8 = 3, level_9 = 2, level_10 = 3, level_11 = 2,
  level_13 = 4, level_14 = 5, level_15 = 4, level_16 = 5, level_17 = 4,
  level_19 = 6, level_20 = 7, level_21 = 6, level_22 = 7, level_23 = 6, level_24 = 7,
}

-- The level backdrops: a table per backdrop index (levels_back), each with
-- its background and an entry per level that uses it (level_<n>): up to
-- 10 clouds drifting left, up to 30 pictures (z 0 below the clouds, 1
-- above; fx "" for a fixed picture with its own scale, angle and colour),
-- and the wave strip scrolling down its band. Each location has its look:
-- the sea, the sky, the mountains, the underworld.
do
  local function cloud(sprite, y1, y2, v1, v2, a1, a2)
    return { sprite = sprite, y1 = y1, y2 = y2, x1 = -320, x2 = -200, v1 = v1, v2 = v2, a1 = a1, a2 = a2 }
  end
  local function picture(sprite, x, y, z, fx, scale, a)
    local p = { sprite = sprite, x1 = x, x2 = x + 1, y1 = y, y2 = y + 1, z = z, fx = fx }
    if fx == "" then p.scale, p.angle, p.a, p.r, p.g, p.b = scale, 0, a, 255, 255, 255 end
    return p
  end
  local LOOKS = {
    sea = {
      back = "back_sea",
      clouds = { cloud("back_cloud_1", 60, 140, 8, 14, 90, 140), cloud("back_cloud_2", 120, 220, 12, 20, 70, 120),
                 cloud("back_cloud_3", 30, 90, 5, 9, 60, 100) },
      images = { picture("back_sun", 560, 300, 0, "a1_back_glow"), picture("back_bird", 300, 200, 1, "a1_back_sway"),
                 picture("back_column", 170, 480, 1, "", 1, 200) },
      wave = { sprite = "back_wave", y1 = 340, y2 = 560, v1 = 10, v2 = 16 },
    },
    sky = {
      back = "back_sky",
      clouds = { cloud("back_cloud_3", 380, 470, 10, 16, 120, 170), cloud("back_cloud_1", 80, 200, 14, 22, 100, 150),
                 cloud("back_cloud_2", 220, 320, 18, 26, 90, 140), cloud("back_cloud_1", 420, 500, 6, 10, 110, 160) },
      images = { picture("back_sun", 150, 110, 0, "a1_back_glow"), picture("back_bird", 620, 160, 1, "a1_back_sway"),
                 picture("back_bird", 680, 190, 1, "a1_back_sway") },
      wave = { sprite = "back_wave", y1 = 500, y2 = 570, v1 = 6, v2 = 10 },
    },
    mountains = {
      back = "back_mountains",
      clouds = { cloud("back_cloud_2", 120, 200, 6, 10, 60, 100), cloud("back_cloud_3", 40, 110, 4, 7, 50, 90) },
      images = { picture("back_sun", 620, 260, 0, "a1_back_glow"), picture("back_column", 690, 470, 1, "", 0.8, 180),
                 picture("back_column", 200, 480, 1, "", 0.9, 190) },
      wave = { sprite = "back_wave", y1 = 470, y2 = 570, v1 = 5, v2 = 8 },
    },
    underworld = {
      back = "back_underworld",
      clouds = { cloud("back_cloud_3", 300, 420, 3, 6, 25, 45), cloud("back_cloud_2", 200, 300, 5, 8, 20, 40) },
      images = { picture("back_ember", 220, 470, 0, "a1_back_glow"), picture("back_ember", 520, 500, 0, "a1_back_glow"),
                 picture("back_ember", 660, 440, 1, "a1_back_glow") },
      wave = { sprite = "back_wave_fire", y1 = 480, y2 = 575, v1 = 8, v2 = 12 },
    },
  }
  -- Backdrop index -> table and look; two indexes share each location.
  local SETS = {
    { "levels_back_icarus", "sea" }, { "levels_back_odysseus", "sea" },
    { "levels_back_achilles", "sky" }, { "levels_back_jason", "sky" },
    { "levels_back_perseus", "mountains" }, { "levels_back_theseus", "mountains" },
    { "levels_back_heracles", "underworld" }, { "levels_back_tantal", "underworld" },
  }
  for i, set in ipairs(SETS) do
    local look = LOOKS[set[2]]
    local t = { back_sprite = look.back }
    for level, index in pairs(levels_back) do
      if index == i - 1 then t[level] = { clouds = look.clouds, images = look.images, wave = look.wave } end
    end
    _G[set[1]] = t
  end
end

-- The caption over the fade to the castle.
GUI = GUI or {}
GUI.texts = GUI.texts or {}
GUI.texts.screen_loading = GUI.texts.screen_loading or "Loading..."

levels_startxy = {  -- centre of cell (0, 0); centres the used cells on the frame
  level_1 = { 150, 70 },
  level_2 = { 150, 70 },
  level_3 = { 150, 70 },
  level_4 = { 150, 70 },
  level_5 = { 150, 70 },
  level_7 = { 150, 70 },
  level_8 = { 150, 70 },
  level_9 = { 150, 95 },
  level_10 = { 150, 70 },
  level_11 = { 150, 70 },
  level_13 = { 150, 70 },
  level_14 = { 150, 70 },
  level_15 = { 150, 70 },
  level_16 = { 150, 70 },
  level_17 = { 150, 70 },
  level_19 = { 150, 70 },
  level_20 = { 150, 95 },
  level_21 = { 150, 70 },
  level_22 = { 150, 70 },
  level_23 = { 150, 70 },
  level_24 = { 150, 70 },
}

levels_music = {  -- a SOUNDS name
  level_1 = "music_1", level_2 = "music_1", level_3 = "music_1", level_4 = "music_1",
  level_5 = "music_1", level_6 = "music_1",
  level_7 = "music_2", level_8 = "music_2", level_9 = "music_2", level_10 = "music_2",
  level_11 = "music_2", level_12 = "music_2",
  level_13 = "music_1", level_14 = "music_1", level_15 = "music_1", level_16 = "music_1",
  level_17 = "music_1", level_18 = "music_1",
  level_19 = "music_2", level_20 = "music_2", level_21 = "music_2", level_22 = "music_2",
  level_23 = "music_2", level_24 = "music_2",
}

levels_lives = {  -- lives awarded when the level is won
  level_1 = 0, level_2 = 0, level_3 = 0, level_4 = 0, level_5 = 1,
  level_7 = 0, level_8 = 0, level_9 = 0, level_10 = 0, level_11 = 1,
  level_13 = 0, level_14 = 0, level_15 = 0, level_16 = 0, level_17 = 1,
  level_19 = 0, level_20 = 0, level_21 = 0, level_22 = 1, level_23 = 0, level_24 = 0,
}

levels_elements = {  -- { count, colour types... }
  level_1 = { 4, 0, 1, 2, 3 },
  level_2 = { 4, 0, 1, 2, 3 },
  level_3 = { 4, 0, 1, 2, 3 },
  level_4 = { 4, 0, 1, 2, 3 },
  level_5 = { 4, 0, 1, 2, 3 },
  level_7 = { 5, 0, 1, 2, 3, 4 },
  level_8 = { 5, 0, 1, 2, 3, 4 },
  level_9 = { 5, 0, 1, 2, 3, 4 },
  level_10 = { 5, 0, 1, 2, 3, 4 },
  level_11 = { 5, 0, 1, 2, 3, 4 },
  level_13 = { 6, 0, 1, 2, 3, 4, 5 },
  level_14 = { 6, 0, 1, 2, 3, 4, 5 },
  level_15 = { 6, 0, 1, 2, 3, 4, 5 },
  level_16 = { 6, 0, 1, 2, 3, 4, 5 },
  level_17 = { 6, 0, 1, 2, 3, 4, 5 },
  level_19 = { 6, 0, 1, 2, 3, 4, 5 },
  level_20 = { 6, 0, 1, 2, 3, 4, 5 },
  level_21 = { 7, 0, 1, 2, 3, 4, 5, 6 },
  level_22 = { 7, 0, 1, 2, 3, 4, 5, 6 },
  level_23 = { 7, 0, 1, 2, 3, 4, 5, 6 },
  level_24 = { 7, 0, 1, 2, 3, 4, 5, 6 },
}

levels_fieldappear = {  -- { appear cells }, { fade cells }: { count, col, row, ... }
  level_1 = { { 2, 6, 9, 7, 9 }, { 2, 4, 0, 9, 0 } },
  level_2 = { { 2, 0, 9, 13, 9 }, { 2, 6, 0, 7, 0 } },
  level_3 = { { 2, 1, 9, 12, 9 }, { 1, 6, 0 } },
  level_4 = { { 2, 6, 2, 7, 2 }, { 3, 2, 0, 11, 0, 6, 9 } },
  level_5 = { { 2, 6, 0, 7, 9 }, { 2, 1, 4, 12, 4 } },
  level_7 = { { 2, 6, 9, 7, 9 }, { 1, 6, 0 } },
  level_8 = { { 1, 6, 0 }, { 2, 2, 9, 11, 9 } },
  level_9 = { { 2, 0, 0, 13, 0 }, { 2, 6, 4, 7, 4 } },
  level_10 = { { 2, 6, 9, 7, 9 }, { 2, 1, 0, 12, 0 } },
  level_11 = { { 2, 0, 0, 13, 0 }, { 2, 0, 9, 13, 9 } },
  level_13 = { { 2, 6, 2, 7, 2 }, { 2, 0, 9, 13, 9 } },
  level_14 = { { 2, 6, 5, 7, 5 }, { 2, 2, 0, 11, 9 } },
  level_15 = { { 2, 6, 5, 7, 5 }, { 2, 4, 0, 9, 0 } },
  level_16 = { { 1, 2, 0 }, { 1, 11, 9 } },
  level_17 = { { 2, 6, 6, 7, 6 }, { 2, 0, 0, 13, 0 } },
  level_19 = { { 2, 6, 4, 7, 4 }, { 2, 0, 0, 13, 9 } },
  level_20 = { { 2, 6, 0, 7, 0 }, { 2, 2, 8, 11, 8 } },
  level_21 = { { 2, 6, 9, 7, 9 }, { 3, 1, 0, 6, 0, 12, 0 } },
  level_22 = { { 2, 6, 4, 7, 4 }, { 6, 6, 0, 0, 2, 13, 2, 0, 7, 13, 7, 6, 9 } },
  level_23 = { { 1, 6, 9 }, { 2, 0, 0, 13, 0 } },
  level_24 = { { 2, 6, 0, 7, 0 }, { 2, 0, 9, 13, 9 } },
}

levels_bonus = {  -- bonus phases, by the profiles above
  LEVEL_1 = BONUS_CALM,
  LEVEL_2 = BONUS_CALM,
  LEVEL_3 = BONUS_CALM,
  LEVEL_4 = BONUS_GENTLE,
  LEVEL_5 = BONUS_GENTLE,
  LEVEL_7 = BONUS_STONES,
  LEVEL_8 = BONUS_STONES,
  LEVEL_9 = BONUS_BONUSES,
  LEVEL_10 = BONUS_STONES,
  LEVEL_11 = BONUS_STONES,
  LEVEL_13 = BONUS_LOCKS,
  LEVEL_14 = BONUS_LOCKS,
  LEVEL_15 = BONUS_LOCKS,
  LEVEL_16 = BONUS_LOCKS,
  LEVEL_17 = BONUS_LOCKS,
  LEVEL_19 = BONUS_HARD,
  LEVEL_20 = BONUS_HARD,
  LEVEL_21 = BONUS_HARD,
  LEVEL_22 = BONUS_HARD,
  LEVEL_23 = BONUS_HARD,
  LEVEL_24 = BONUS_HARD,
}

levels_bonus_max_kol = {  -- caps: line+slab bonuses, line bonuses, time, points, stones
  level_1 = { 0, 2, 1, 1, 0 },
  level_2 = { 0, 2, 1, 1, 0 },
  level_3 = { 0, 2, 1, 1, 0 },
  level_4 = { 1, 2, 1, 1, 0 },
  level_5 = { 1, 2, 1, 1, 0 },
  level_7 = { 2, 2, 1, 1, 3 },
  level_8 = { 2, 2, 1, 1, 3 },
  level_9 = { 3, 2, 2, 2, 2 },
  level_10 = { 2, 2, 1, 1, 3 },
  level_11 = { 2, 2, 1, 1, 3 },
  level_13 = { 2, 2, 1, 1, 4 },
  level_14 = { 2, 2, 1, 1, 4 },
  level_15 = { 2, 2, 1, 1, 4 },
  level_16 = { 2, 2, 1, 1, 4 },
  level_17 = { 2, 2, 1, 1, 4 },
  level_19 = { 3, 2, 1, 1, 5 },
  level_20 = { 3, 2, 1, 1, 5 },
  level_21 = { 3, 2, 1, 1, 5 },
  level_22 = { 3, 2, 1, 1, 5 },
  level_23 = { 3, 2, 1, 1, 5 },
  level_24 = { 3, 2, 1, 1, 5 },
}

levels_heroes = {  -- hero ids of slots 1 and 2; -1 none
  level_1 = { -1, -1 },
  level_2 = { -1, -1 },
  level_3 = { -1, -1 },
  level_4 = { 1, -1 },
  level_5 = { 1, -1 },
  level_7 = { 3, -1 },
  level_8 = { 2, -1 },
  level_9 = { 1, -1 },
  level_10 = { 2, -1 },
  level_11 = { 3, -1 },
  level_13 = { 1, 3 },
  level_14 = { 2, 4 },
  level_15 = { 4, 5 },
  level_16 = { 2, 5 },
  level_17 = { 3, 7 },
  level_19 = { 5, 7 },
  level_20 = { 4, 7 },
  level_21 = { 6, 2 },
  level_22 = { 6, 5 },
  level_23 = { 7, 3 },
  level_24 = { 6, 7 },
}

levels_mosaic = {  -- { picture, piece set }
  level_6 = { 1, 0 },
  level_12 = { 2, 0 },
  level_18 = { 3, 0 },
}

------------------------------------------------------------------ map ----
-- Arrays are 1-based: entry i + 1 belongs to location or level i.

-- The map of the sample world: location i + 1 is a land centred on its
-- location point (its lit picture is centred there), the snake of its six
-- levels winding across it, left to right in the top row and right to left
-- in the bottom row (tools/gen_map draws the same places).
a3_map_data = {
  A3_LOCATION_X = { 200, 600, 600, 200 },
  A3_LOCATION_Y = { 145, 145, 400, 400 },
  A3_LEVEL_X = {},
  A3_LEVEL_Y = {},
  A3_LEVEL_W = {},
  A3_LEVEL_H = {},
  -- The marker stands above the current level's point; a click inside the
  -- box round the point starts the level.
  A3_CURSOR_DX = 0,
  A3_CURSOR_DY = -34,
  A3_CURSOR_CHECK_DX = -22,
  A3_CURSOR_CHECK_DY = -22,
  A3_CURSOR_CHECK_W = 44,
  A3_CURSOR_CHECK_H = 44,
  -- The lands' click areas: { 1, cx, cy, r } a circle, { 0, left, top, w, h } a box.
  a3_location_desc = {
    { 0, 20, 30, 360, 230 },
    { 0, 420, 30, 360, 230 },
    { 0, 420, 285, 360, 230 },
    { 0, 20, 285, 360, 230 },
  },
}

for n = 1, LEVELS do
  local location = math.floor((n - 1) / LEVELS_PER_LOCATION)
  local step = (n - 1) % LEVELS_PER_LOCATION
  local cx = a3_map_data.A3_LOCATION_X[location + 1]
  local cy = a3_map_data.A3_LOCATION_Y[location + 1]
  a3_map_data.A3_LEVEL_X[n] = location < 2 and cx - 150 + step * 60 or cx + 150 - step * 60
  a3_map_data.A3_LEVEL_Y[n] = cy + 20 + ((step % 2 == 0) and 28 or -28)
  a3_map_data.A3_LEVEL_W[n] = 16
  a3_map_data.A3_LEVEL_H[n] = 16
end

---------------------------------------------------------------- texts ----

texts = {
  -- The level's number as the player sees it: entry n + 1, text at [1].
  level = { A1_STR_LEVEL_NUM = {} },
}
for n = 1, LEVELS do
  texts.level.A1_STR_LEVEL_NUM[n] = { tostring(n) }
end

--------------------------------------------------------------- screens ----
-- Filled by the screens that read them.

-- The main menu: the near clouds move a pixel every 40 ms, the far ones
-- every 70 ms (at least 1); the near strip repeats after 1024 - 160 pixels.
a2_mainmenu = {
  cloud_1_vel = 40,
  cloud_2_vel = 70,
  cloud_offset = 160,
  cloud_1_y = 40,
  cloud_2_y = 150,
  cloud_limit_x1 = 0,
}
-- Help: where the demo's tiles fly to, the basket, from the window's top-left.
a18_help = {
  basket_xy = { 506, 96 },
}
-- Comics: comics.level_<point> = { comic, pages }; point 0 comes before the
-- first level, the last level's number at the campaign's end.
comics = {
  level_0 = { 1, 3 },
  level_24 = { 2, 3 },
}
-- Myths: where the two chains lie over a sealed myth's button (150 x 44),
-- across its top and bottom edges so its "Sealed" reads between them,
-- from its top-left corner.
a24_myths = { chain1_dx = 42, chain1_dy = 0, chain2_dx = 108, chain2_dy = 44 }
texts.GUI = texts.GUI or {}
-- The myths' buttons: an open myth's short name; the ninth shows the player's name.
texts.GUI.a24_myth_1 = "Zeus"
texts.GUI.a24_myth_2 = "Icarus"
texts.GUI.a24_myth_3 = "Odysseus"
texts.GUI.a24_myth_4 = "Achilles"
texts.GUI.a24_myth_5 = "Jason"
texts.GUI.a24_myth_6 = "Perseus"
texts.GUI.a24_myth_7 = "Theseus"
texts.GUI.a24_myth_8 = "Heracles"
texts.GUI.a24_myth_9 = "Oltravia"
texts.GUI.a24_myth_locked = "Sealed"
trophies = {
  turnlightning = 3,  -- line bonuses removed in one turn
  -- The board's trophies: won levels in a row without Zeus and without the
  -- other heroes, elements removed in chains, the castle's emerald count,
  -- chains in a row of at least chain_num elements; one level's emeralds,
  -- one chain's length and its emeralds.
  no_reshuffles = { 3, 7, 15 },
  no_heroes = { 2, 5, 10 },
  elements = { 1500, 6000 },
  emeralds = { 300, 800, 1500 },
  chain = { 4, 8 },
  chain_num = 6,
  levelemeralds2 = 6,
  elements_chain = 10,
  turn_emeralds = 3,
  -- The trophies screen: the size of each owned trophy (by number), and
  -- where the tooltip's plate (280 x 56) and the middle of its text stand
  -- from the pointer: above it and centred, so that the outer columns'
  -- tips stay on the screen, and high enough that a trophy pointed at near
  -- its middle (96 pixels tall) stays in view under its tip.
  trophy_scale = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.1 },
  tip_back_dx = -140, tip_back_dy = -110,
  tip_text_dx = 0, tip_text_dy = -82,
  -- The castle: how long the finished castle is admired before its trophy (ms).
  allcastle_time = 1500,
}
-- The castle: clouds drifting left over the hill (sprite; height range y1,
-- y2; the x range x1, x2 past which a cloud starts to leave; speed range
-- v1, v2 in pixels a second; alpha range a1, a2), and the fourteen upgrade
-- steps, each two choices { part, level } counted from 1.
a26_castle = {
  clouds = {
    { sprite = "a26_cloud_1", y1 = 30, y2 = 90, x1 = -40, x2 = 0, v1 = 12, v2 = 20, a1 = 200, a2 = 255 },
    { sprite = "a26_cloud_2", y1 = 100, y2 = 160, x1 = -20, x2 = 10, v1 = 20, v2 = 32, a1 = 160, a2 = 230 },
    { sprite = "a26_cloud_3", y1 = 10, y2 = 60, x1 = -60, x2 = -10, v1 = 8, v2 = 14, a1 = 180, a2 = 240 },
    { sprite = "a26_cloud_2", y1 = 170, y2 = 220, x1 = 0, x2 = 30, v1 = 26, v2 = 40, a1 = 120, a2 = 190 },
  },
  upgrade = {
    { { 1, 1 }, { 1, 2 } },
    { { 5, 1 }, { 5, 2 } },
    { { 5, 3 }, { 5, 4 } },
    { { 2, 1 }, { 2, 2 } },
    { { 3, 1 }, { 3, 2 } },
    { { 4, 1 }, { 4, 2 } },
    { { 6, 1 }, { 6, 2 } },
    { { 7, 1 }, { 7, 2 } },
    { { 8, 1 }, { 8, 2 } },
    { { 9, 1 }, { 9, 2 } },
    { { 1, 3 }, { 1, 4 } },
    { { 10, 1 }, { 10, 2 } },
    { { 4, 3 }, { 4, 4 } },
    { { 6, 3 }, { 6, 4 } },
  },
}

-- The main menu: the caption over the fade to the castle.
texts.GUI = texts.GUI or {}
texts.GUI.screen_loading = "Loading..."

-------------------------------------------------------- tip window ----
-- The tip window (screen 8): shared layout, the triggers' delays (ms) and
-- thresholds, and one record per tip. Records: texts { font, x, y, align,
-- text } from the window's top-left (font "" and -1 take the common ones;
-- align 0 left, else centred), images { sprite, x, y }, arrow_xy { points
-- at the board, x, y when the board names no spot }.
local function tip(lines, arrow, more)
  local t = { texts = {}, arrow_xy = { arrow or false } }
  for i, line in ipairs(lines) do
    t.texts[i] = { "", 20, 22 + (i - 1) * 24, 0, line }
  end
  for k, v in pairs(more or {}) do t[k] = v end
  return t
end

a8_tip_data = {
  COMMON = {
    names = {
      "tip_mosaic_start", "tip_mosaic_time", "tip_rules", "tip_tile_basket", "tip_emerald_create",
      "tip_emerald_collect", "tip_time", "tip_zeus", "tip_tiles", "tip_tile", "tip_double_tile",
      "tip_stone", "tip_lock", "tip_box", "tip_descender", "tip_goals", "tip_time_bonus",
      "tip_line_bonus", "tip_line_bonus_2", "tip_descender_reminder", "tip_tile_reminder",
      "tip_descenders_left", "tip_tiles_left", "tip_icarus", "tip_odysseus", "tip_achilles",
      "tip_jason", "tip_perseus", "tip_theseus", "tip_heracles", "tip_icarus_level",
      "tip_odysseus_level", "tip_achilles_level", "tip_jason_level", "tip_perseus_level",
      "tip_theseus_level", "tip_heracles_level",
    },
    window = "a8_tip_big",
    -- The arrow's point is the spot; the window sits beside its tail, a
    -- little back toward the middle so that it stays on the screen.
    arrow_pointer_d = { 0, 0 },
    arrow_d_1 = { -60, 44 }, arrow_d_2 = { 60, 44 }, arrow_d_3 = { 60, -44 }, arrow_d_4 = { -60, -44 },
    arrow_angle = { 315, 45, 135, 225 },
    text_start_xy = { 20, 22 },
    font = "font_medium_dark",
    is_close_by_click = true,
    close_by_click_time = 600,
    is_check = true,
    button_ok_xy = { 350, 202 },
  },
  DATA = {
    rules1_time = 1200,
    emeraldcreate_time = 400,
    emeraldcollect_time = 600,
    time_time = 4000,
    heroes_time = 500,
    heroes_start_time = 2500,
    icarus_start_level = 4, odysseus_start_level = 8, achilles_start_level = 7, jason_start_level = 14,
    perseus_start_level = 15, theseus_start_level = 21, heracles_start_level = 17,
    tile_time = 2000,
    tile_num = 12,
    doubletile_time = 2500,
    stone_time = 2000,
    lock_time = 2000,
    box_time = 2000,
    opuscanec_time = 2000,
    bonustime_time = 500,
    bonusdestroyer_time = 500,
    bonusdestroyer2_time = 500,
    opuscanec_reminder_timer_time = 90000,
    opuscanec_reminder_time = 1000,
    tile_reminder_timer_time = 90000,
    tile_reminder_time = 1000,
    opuscanec_two_time = 1500,
    tile_two_time = 1500,
    mosaic_time_per = 50,
  },

  tip_mosaic_start = tip({ "Click two pieces to swap them.", "Set every piece in its place", "before the water runs out." }),
  tip_mosaic_time = tip({ "Half the water is gone!", "Hurry, the picture waits." }),
  tip_rules = tip({ "Hold the button and draw a chain", "of three or more alike gems,", "then let go to gather them." }),
  tip_tile_basket = tip({ "Each tile you break flies to", "the basket. Break them all", "to win the level." }, true),
  tip_emerald_create = tip({ "A long chain leaves an emerald.", "Take it in a chain of any", "colour to send it home." }, true,
    { images = { { "izumrud_0", 296, 40 } } }),
  tip_emerald_collect = tip({ "Emeralds go to your castle.", "Gather enough of them and", "its walls will rise." }),
  tip_time = tip({ "Mind the water clock!", "When it runs dry before the", "level is won, a life is lost." }),
  tip_zeus = tip({ "Zeus is with you! Click his", "slot when you are stuck", "and he shuffles the field." }),
  tip_tiles = tip({ "Tiles lie under these gems.", "Draw chains across them", "to break every one." }, true),
  tip_tile = tip({ "One tile is left here.", "Draw a chain across it", "to break it." }, true),
  tip_double_tile = tip({ "A double tile needs two", "chains over it before", "it breaks." }, true),
  tip_stone = tip({ "A rock joins no chain.", "Chain beside it to crack it,", "or let a hero shatter it." }, true,
    { images = { { "kamen_0", 296, 40 } } }),
  tip_lock = tip({ "Chains hold this gem fast.", "Chain next to it to break", "them and free the gem." }, true),
  tip_box = tip({ "A chest blocks this cell.", "Chains beside it will", "break it open." }, true),
  tip_descender = tip({ "Bring the amphora down to the", "bottom row: clear the gems", "beneath it." }, true,
    { images = { { "opuskanec", 296, 40 } } }),
  tip_goals = tip({ "Every level has its goal:", "break the tiles, bring the", "amphorae home, or both." }),
  tip_time_bonus = tip({ "The hourglass gives you more", "time when you take it", "in a chain." }, true),
  tip_line_bonus = tip({ "This bonus sweeps a whole line", "and breaks the tiles", "beneath it too." }, true),
  tip_line_bonus_2 = tip({ "This bonus sweeps a whole line", "but leaves the tiles", "as they are." }, true),
  tip_descender_reminder = tip({ "The amphora is still waiting.", "Clear the way below it!" }, true),
  tip_tile_reminder = tip({ "Some tiles are still whole.", "Look here!" }, true),
  tip_descenders_left = tip({ "The tiles are done! Now bring", "the amphorae down." }, true),
  tip_tiles_left = tip({ "The amphorae are home! Now", "break the last tiles." }, true),
  tip_icarus = tip({ "Icarus joins you! Charged,", "he strikes one cell", "of your choice." }),
  tip_odysseus = tip({ "Odysseus joins you! Charged,", "he hits the hardest cells", "on the field." }),
  tip_achilles = tip({ "Achilles joins you! Charged,", "he breaks the rocks." }),
  tip_jason = tip({ "Jason joins you! Charged, he", "opens chests and locks." }),
  tip_perseus = tip({ "Perseus joins you! Charged,", "he fells every gem", "of one colour." }),
  tip_theseus = tip({ "Theseus joins you! Charged,", "he gives you more time." }),
  tip_heracles = tip({ "Heracles joins you! Charged,", "he turns rocks into", "emeralds." }),
  tip_icarus_level = tip({ "Icarus can help you here.", "Chains of his colour fill", "his slot." }),
  tip_odysseus_level = tip({ "Odysseus can help you here.", "Chains of his colour fill", "his slot." }),
  tip_achilles_level = tip({ "Achilles can help you here.", "Chains of his colour fill", "his slot." }),
  tip_jason_level = tip({ "Jason can help you here.", "Chains of his colour fill", "his slot." }),
  tip_perseus_level = tip({ "Perseus can help you here.", "Chains of his colour fill", "his slot." }),
  tip_theseus_level = tip({ "Theseus can help you here.", "Chains of his colour fill", "his slot." }),
  tip_heracles_level = tip({ "Heracles can help you here.", "Chains of his colour fill", "his slot." }),
}
