// The myths (screen 24).
#pragma once

extern int a24_return_mode;  // where closing leads: 0 main menu, 1 board and summary, 3 high scores

// myth 1..9 unlocks and presents that myth; 0 only browses.
int a24_open(int myth);
void a24_close();
int a24_input();
int a24_update();
int a24_draw();
