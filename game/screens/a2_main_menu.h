// The main menu (screen 2).
#pragma once

// code: 13 when coming from the start screen, -1 otherwise.
int a2_open(int code);
void a2_close();
int a2_input();
int a2_update();
int a2_draw();
