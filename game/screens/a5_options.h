// The options window (screen 5): music and sound volumes, window mode,
// colour depth, tips and the system cursor.
#pragma once

extern bool a5_blocked;  // set by a message box over the options

int a5_open();
int a5_input();
int a5_update();
int a5_draw();
void a5_begin_close();
// Places the window's sliders, lists and button, set to the values in use.
void a5_create_controls();
