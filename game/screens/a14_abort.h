// The abort-game confirmation (screen 14).
#pragma once

int a14_open();
void a14_close();
int a14_input();
int a14_update();
int a14_draw();
void a14_begin_close();
