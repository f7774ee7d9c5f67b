// The exit confirmation (screen 10).
#pragma once

int a10_open();
int a10_input();
int a10_update();
int a10_draw();
void a10_begin_close();
