// The level summary (screen 7).
#pragma once

extern int a7_myth_to_unlock;  // myth (1-based) the level unlocks, 0 none

// Opens the summary over the board when a level is won; 0 when an image fails.
int a7_open(int level_result);
void a7_begin_close();
void a7_close();
int a7_input();
int a7_update();
int a7_draw();
