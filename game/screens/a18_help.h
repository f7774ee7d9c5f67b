// The help window (screen 18): the short help before a level (mode 0) and
// the full help (mode 1).
#pragma once

extern bool a18_blocked;  // set by the credits over it

int a18_open(int mode);
int a18_input();
int a18_update();
int a18_draw();
void a18_begin_close();
void a18_close();
