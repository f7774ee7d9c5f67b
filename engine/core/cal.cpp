// Random numbers and geometry helpers. (Start-up hooks only so far; the helpers come with the script-data work.)
#include "engine/core/cal.h"

void CAL_InitRandom() {}
void CAL_UpdateTick() {}
