// The castle upgrade window (screen 27) over the castle.
#pragma once

int a27_open();
int a27_input();
int a27_update();
int a27_draw();
void a27_begin_close();
