// Per-screen activity flags (input, update, draw) for screen ids 0..49.
// The engine keeps them; the game's dispatch reads them.
#include "engine/core/main.h"

bool MAIN_ScreenFlags[MAIN_SCREEN_IDS][3];

void MAIN_ScreenInit() {
    for (auto& f : MAIN_ScreenFlags) f[0] = f[1] = f[2] = false;
}

void MAIN_ScreenOn(int id) { MAIN_ScreenFlags[id][0] = MAIN_ScreenFlags[id][1] = MAIN_ScreenFlags[id][2] = true; }
void MAIN_ScreenOff(int id) { MAIN_ScreenFlags[id][0] = MAIN_ScreenFlags[id][1] = MAIN_ScreenFlags[id][2] = false; }
bool MAIN_ScreenIsOn(int id) { return MAIN_ScreenFlags[id][0] || MAIN_ScreenFlags[id][1] || MAIN_ScreenFlags[id][2]; }
bool MAIN_ScreenIsInputOn(int id) { return MAIN_ScreenFlags[id][0]; }
bool MAIN_ScreenIsUpdateOn(int id) { return MAIN_ScreenFlags[id][1]; }
bool MAIN_ScreenIsDrawOn(int id) { return MAIN_ScreenFlags[id][2]; }
