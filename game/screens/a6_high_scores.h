// The high scores (screen 6).
#pragma once

int a6_open();
// Enters the finished game's result into the table.
void a6_put_result();
void a6_close();
int a6_input();
int a6_update();
int a6_draw();
void a6_begin_close();
