// The game-data state: q_gamedata.lua run once at start-up, read by board and
// screens whenever they need it; the map coordinates and level-number texts
// copied into fixed arrays because they are read every frame.
#pragma once

#include "engine/core/kvle_lua.h"

constexpr int A3_MAX_LOCATIONS = 20;
constexpr int A3_MAX_LEVELS = 96;
constexpr int A0_LEVEL_TEXT_SIZE = 200;

struct A3_MapCoords {
    int location_x[A3_MAX_LOCATIONS];
    int location_y[A3_MAX_LOCATIONS];
    int level_x[A3_MAX_LEVELS];
    int level_y[A3_MAX_LEVELS];
    int level_w[A3_MAX_LEVELS];  // half extents of the level's hover box
    int level_h[A3_MAX_LEVELS];
    int cursor_dx;
    int cursor_dy;
    int cursor_check_dx;
    int cursor_check_dy;
    int cursor_check_w;
    int cursor_check_h;
};

extern KVLE_LuaState a0_gamedata;
extern A3_MapCoords a3_map_coords;
extern char a0_level_num_text[A3_MAX_LEVELS][A0_LEVEL_TEXT_SIZE];

// Runs q_gamedata.lua into the game-data state; throws KVLE_LuaError.
void a0_run_game_data_file();
// Fills the map coordinates and level texts: 1, or 0 when the campaign does
// not fit the arrays; a missing or mistyped entry throws KVLE_LuaError.
int a0_load_game_data();
