// The myths (screen 24).
#pragma once

extern int a24_return_mode;  // where closing leads: 0 main menu, 1 board and summary, 3 high scores

// myth 1..9 unlocks and presents that myth; 0 only browses.
int a24_open(int myth);
void a24_close();
int a24_input();
int a24_update();
int a24_draw();
// The pictures: the selected myth's, and on the first open the background
// and the chains (later opens only take their textures again). 1, or 0 after
// a failed load (a fatal stop).
int a24_load();
int a24_load_myth_picture();
// The close button and the nine myth buttons with their captions.
void a24_create_buttons();
