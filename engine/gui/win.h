// Windows. (The start-up hook and the start position only so far: every
// window starts at (0, 0) until the window module lands.)
#pragma once

int WIN_Init();
int WIN_GetStartX(int num);
int WIN_GetStartY(int num);
