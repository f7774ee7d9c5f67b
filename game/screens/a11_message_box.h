// The message box (screen 11): a short message with one or two buttons,
// acting on the answer by the mode it was opened in.
#pragma once

extern int a11_mode;             // mode of the open box
extern bool a11_blocked;         // set by the difficulty window over it
extern bool a11_skip_start_box;  // a lost mosaic level is replayed: skip its start box once

// 1, or 0 when a hero picture fails to load (a fatal stop).
int a11_open(int mode, int argument);
int a11_input();
int a11_update();
int a11_draw();
void a11_begin_close();
void a11_close();
