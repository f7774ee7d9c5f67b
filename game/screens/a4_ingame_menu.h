// The in-game menu (screen 4).
#pragma once

extern bool a4_blocked;  // set by a dialog over the in-game menu

int a4_open();
void a4_close();
int a4_input();
int a4_update();
int a4_draw();
void a4_begin_close();
