// The trophies (screen 25).
#pragma once

extern int a25_return_mode;  // where closing leads: 0 main menu, 1 board, 2 board and summary, 3 castle

// trophy 0..19 awards and presents it; -1 only browses.
int a25_open(int trophy);
void a25_close();
int a25_input();
int a25_update();
int a25_draw();
// The trophy being presented, -1 while the hall is browsed.
int a25_shown_trophy();
