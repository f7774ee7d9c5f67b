// The credits (screen 12) over the help window.
#pragma once

int a12_open();
int a12_input();
int a12_update();
int a12_draw();
void a12_begin_close();
