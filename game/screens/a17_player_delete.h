// Deleting the active player (screen 17).
#pragma once

int a17_open();
int a17_input();
int a17_update();
int a17_draw();
void a17_begin_close();
