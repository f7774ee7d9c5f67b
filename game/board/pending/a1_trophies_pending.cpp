// Stand-in for the trophy checks: no trophies yet.
#include "game/board/a1_trophies.h"

void a1_trophy_reset() {}
void a1_trophies_check() {}

bool a1_trophy_reshuffle_due = false;
bool a1_trophy_heroes_due = false;
bool a1_trophy_level_emeralds_due = false;
