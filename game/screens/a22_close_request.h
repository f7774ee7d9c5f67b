// The close-request window (screen 22): the dialog shown when the player
// closes the program window, asking whether to quit. Over the start screen
// and the exit confirmation the game quits without asking.
#pragma once

int a22_open();
int a22_input();
int a22_update();
int a22_draw();
void a22_begin_close();
