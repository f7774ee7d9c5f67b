// The in-game menu (screen 4).
#pragma once

int a4_open();
void a4_close();
int a4_input();
int a4_update();
int a4_draw();
