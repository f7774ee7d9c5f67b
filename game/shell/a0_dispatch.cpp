// Screen dispatch (see a0_dispatch.h).
#include "game/shell/a0_dispatch.h"

int a0_input() { return 1; }
int a0_update() { return 1; }
int a0_draw() { return 1; }
