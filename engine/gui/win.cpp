// Windows. (The start-up hook and the start position only so far.)
#include "engine/gui/win.h"

int WIN_Init() { return 1; }
int WIN_GetStartX(int) { return 0; }
int WIN_GetStartY(int) { return 0; }
