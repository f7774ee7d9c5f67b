// The tip window (screen 8) over the board.
#pragma once

// Opens the tip the board's triggers asked for; 1 when it opened or tips are
// off, 0 when its data is missing or an image failed.
int a8_open(int tip_request);
int a8_input();
int a8_update();
int a8_draw();
void a8_begin_close();
void a8_close();
