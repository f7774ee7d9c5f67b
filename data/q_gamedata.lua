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

local function is_mosaic(n)
  return n % LEVELS_PER_LOCATION == 0 and n < LEVELS
end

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
  -- Heroes by id (entry id + 1): element colour charged, elements to charge, lightnings.
  geroy_elements = { 0, 1, 2, 3, 4, 5, 6, 0 },
  geroy_kol_el = { 20, 22, 24, 26, 28, 30, 32, 34 },
  geroy_kol_molniy = { 1, 1, 2, 2, 2, 3, 3, 3 },
  -- Hero slots on screen (entry slot + 1).
  geroy_x = { 60, 60, 60 },
  geroy_y = { 170, 300, 430 },
  -- Emeralds: elements needed for the first, second and third emerald.
  kol_dlya_izumr_1 = 10,
  kol_dlya_izumr_2 = 20,
  kol_dlya_izumr_3 = 30,
  -- Flight targets.
  timer_interface_xy = { 400, 20 },
  score_interface_xy = { 700, 20 },
  izumrud_interface_xy = { 740, 560 },
  score_korzina_xy = { 740, 480 },
}

a1_score = {
  max_score = 9999999,
  A1_SCORE_TIMEBONUS = { 10, 8, 6 },  -- points per whole second left, by difficulty
  SCORE_ZA_OD_EL = 10,
  SCORE_ZA_KAMEN = 50,
  SCORE_ZA_IZUMR = { 100, 200, 300 },
  SCORE_ZA_BON = 50,
  SCORE_ZA_EL = { 10, 20, 30, 45, 60, 80, 100, 125, 150, 180, 210, 250 },
  MAX_SCORES_ZA_EL = 12,
  SCORE_TILE = { 20, 45, 75, 110, 150, 200 },
  MAX_SCORES_TILE = 6,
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
-- "LEVEL_<n>"). A level missing from an optional table takes its default.

levels_mode = {}           -- 1 = mosaic level
levels_timer = {}          -- seconds
levels_timer_dif_per = { 130, 100, 80 }  -- percent of the timer, by difficulty
levels_back = {}           -- backdrop 0..7
levels_startxy = {}        -- where the board appears from
levels_music = {}          -- a SOUNDS name
levels_lives = {}
levels_elements = {}       -- { count, colour types... }
levels_fieldappear = {}    -- { { count, col, row, ... } appear, { count, col, row, ... } fade }
levels_bonus = {}
levels_bonus_max_kol = {}  -- caps of each bonus kind
levels_heroes = {}         -- hero ids of slots 1 and 2; -1 = none
levels_mosaic = {}         -- { picture, set }

for n = 1, LEVELS do
  local key = "level_" .. n
  local location = math.floor((n - 1) / LEVELS_PER_LOCATION)
  if is_mosaic(n) then
    levels_mode[key] = 1
    levels_mosaic[key] = { location + 1, 0 }
    levels_timer[key] = 150
  else
    levels_timer[key] = 120 + 10 * ((n - 1) % LEVELS_PER_LOCATION)
  end
  levels_back[key] = location % 8
  levels_startxy[key] = { 150, 70 }
  levels_music[key] = "music_" .. (location % 2 + 1)
  levels_lives[key] = 0
  local colours = math.min(4 + location, 7)
  local elements = { colours }
  for c = 0, colours - 1 do elements[#elements + 1] = c end
  levels_elements[key] = elements
  levels_fieldappear[key] = { { 2, 0, 0, 13, 9 }, { 1, 6, 4 } }
  levels_bonus["LEVEL_" .. n] = {
    scenarios = 2,
    turns = { 3, 5, 4, 8 },
    ver = { { 50, 0 }, { 30, 20 }, { 10, 10 }, { 10, 10 }, { 0, 40 } },
    destroyer = { { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
                  { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } },
  }
  levels_bonus_max_kol[key] = { 2, 2, 1, 1, 3 }
  levels_heroes[key] = { location >= 1 and 1 or -1, location >= 2 and 2 or -1 }
end

------------------------------------------------------------------ map ----
-- Arrays are 1-based: entry i + 1 belongs to location or level i.

a3_map_data = {
  A3_LOCATION_X = { 60, 430, 120, 470 },
  A3_LOCATION_Y = { 60, 40, 320, 310 },
  A3_LEVEL_X = {},
  A3_LEVEL_Y = {},
  A3_LEVEL_W = {},
  A3_LEVEL_H = {},
  A3_CURSOR_DX = 0,
  A3_CURSOR_DY = -30,
  A3_CURSOR_CHECK_DX = -20,
  A3_CURSOR_CHECK_DY = -20,
  A3_CURSOR_CHECK_W = 40,
  A3_CURSOR_CHECK_H = 40,
  -- Hover shapes of the locations: { 1, cx, cy, r } a circle, { 0, left, top, w, h } a box.
  a3_location_desc = {
    { 1, 170, 160, 110 },
    { 1, 560, 150, 110 },
    { 0, 120, 320, 230, 200 },
    { 0, 470, 310, 260, 220 },
  },
}

-- The levels of a location wind across its quarter of the map.
for n = 1, LEVELS do
  local location = math.floor((n - 1) / LEVELS_PER_LOCATION)
  local step = (n - 1) % LEVELS_PER_LOCATION
  local left = (location % 2) * 400
  local top = math.floor(location / 2) * 300
  a3_map_data.A3_LEVEL_X[n] = left + 70 + step * 52
  a3_map_data.A3_LEVEL_Y[n] = top + 200 + ((step % 2 == 0) and 0 or -40)
  a3_map_data.A3_LEVEL_W[n] = 18
  a3_map_data.A3_LEVEL_H[n] = 18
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

a2_mainmenu = {}
a8_tip_data = {}
a18_help = {}
comics = {}
a24_myths = {}
trophies = {}
a26_castle = {}
