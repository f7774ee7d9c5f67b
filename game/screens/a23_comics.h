// The comics (screen 23).
#pragma once

int a23_open(int point);
void a23_close();
int a23_input();
int a23_update();
int a23_draw();
