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
