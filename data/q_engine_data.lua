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
