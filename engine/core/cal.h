// Random numbers and geometry helpers. (Start-up hooks only so far; the helpers come with the script-data work.)
#pragma once

void CAL_InitRandom();
void CAL_UpdateTick();
