// The level summary (screen 7).
#pragma once

extern int a7_myth_to_unlock;  // myth (1-based) the level unlocks, 0 none

void a7_close();
int a7_input();
int a7_update();
int a7_draw();
