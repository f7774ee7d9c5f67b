// The map (screen 3).
#pragma once

extern bool a3_help_offered;  // the map may offer the short help before a level

extern bool a3_blocked;       // set by a dialog over the map
int a3_open();
void a3_close();
int a3_input();
int a3_update();
int a3_draw();
// Starts the current level: the short help first, or the fade to the board.
void a3_start_level();
