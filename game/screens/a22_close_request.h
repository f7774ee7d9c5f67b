// The close-request window (screen 22), shown when the player closes the
// program window. (So far: the quick quit over the start screen and the exit
// confirmation; otherwise a plain question until the dialog arrives: a
// second close quits, the cancel action stays.)
#pragma once

int a22_open();
int a22_input();
int a22_update();
int a22_draw();
