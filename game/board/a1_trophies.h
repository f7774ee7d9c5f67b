// The board's trophy checks.
#pragma once

void a1_trophy_reset();
void a1_trophies_check();

// Set by the level finish on a win; the trophy checks award what is due.
extern bool a1_trophy_reshuffle_due;
extern bool a1_trophy_heroes_due;
extern bool a1_trophy_level_emeralds_due;
