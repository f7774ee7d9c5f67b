// The map (screen 3): the campaign as a chain of level points grouped into
// locations. It shows how far the player has come, marks the current level,
// greets a newly reached location, lets an earlier level be replayed through
// the message box and starts the current level.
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
int a3_load();

// The campaign's shape from the named integers: the location of a level (0
// when there is none), the level a location's mosaic stands on, and the
// furthest level at which a location opens.
int a3_location_of(int level);
int a3_last_level(int location);
int a3_opening_threshold(int location);
// The location greeted when the furthest level is `furthest` and the
// current level `current`, or -1 for no greeting.
int a3_greeting(int furthest, int current);
// The earlier level under the point (x, y), or -1: the current level and
// levels past the furthest never count.
int a3_hover_level(int x, int y, int furthest, int current);
