// Continue or new game (screen 15).
#pragma once

extern bool a15_blocked;  // set by the message box over this dialog

int a15_open();
void a15_close();
int a15_input();
int a15_update();
int a15_draw();
void a15_begin_close();
