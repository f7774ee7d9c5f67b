// Windows. (The start-up hook only so far.)
#include "engine/gui/win.h"

int WIN_Init() { return 1; }
