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

-- Pictures: textures.TEXTURES maps a texture name to its picture file
-- (PNG, JPEG, BMP or TGA, told apart by content; paths relative to the game
-- folder). The pictures are drawn at build time by tools/gen_pictures.
textures = {
  TEXTURES = {
    a13_back = "pictures\\a13_back.png",
    test_strip = "pictures\\test_strip.png",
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
    plain_dim = { "", 800, 600, 128, 0, 0, 0, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                  -1000, -1000, -1000 },
  },
}
