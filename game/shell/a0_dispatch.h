// Input, update and draw dispatch: each frame callback runs the handlers of
// every screen whose flag is on, in a fixed order per callback, and a handler
// that fails ends the game. Also the screenshot and window-mode keys.
#pragma once

#include <array>

#include "engine/core/main.h"

// A screen handler: 1 = go on, anything else = the screen cannot continue.
using A0_Handler = int (*)();

struct A0_ScreenHandlers {
    A0_Handler input = nullptr;
    A0_Handler update = nullptr;
    A0_Handler draw = nullptr;
};

// The handlers of every screen by id; a screen without one of them is skipped
// for that callback.
using A0_ScreenTable = std::array<A0_ScreenHandlers, MAIN_SCREEN_IDS>;
extern A0_ScreenTable a0_screens;
// The game's own screens.
A0_ScreenTable a0_game_screens();

// The services behind the two global keys (the video module's by default).
extern void (*a0_take_snapshot)(const char* name);
extern void (*a0_set_windowed)(bool windowed);

int a0_input();
int a0_update();
int a0_draw();
