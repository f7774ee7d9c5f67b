// Transition steps (see a0_screen_step.h).
#include "game/shell/a0_screen_step.h"

void a0_screen_step(int) {}
