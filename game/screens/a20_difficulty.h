// The difficulty window (screen 20) of a new game.
#pragma once

int a20_open();
int a20_input();
int a20_update();
int a20_draw();
void a20_begin_close();
void a20_close();
void a20_create_buttons(int window);
