// Starting a level: the level kind, the board's fresh state, the level's
// parameters from the game data, and the build of the field, the hero
// slots and the refill generator from the level file and the level tables.
// Failures end the game without saving (see a1_tuning.h).
#pragma once

void a1_level_start();
void a1_level_prepare();
void a1_level_params_load();
void a1_level_load();

// The level's time: seconds, the difficulty's percentage and the lap
// factor, in milliseconds truncated at each step.
int a1_time_limit_ms(int timer_s, int dif_percent, float lap_factor);
// The lap factor's index (0-based) for a number of completed laps.
int a1_lap_index(int laps, int max_time_k);

// The level file of a 0-based level index: "config/levels/level_<n>.lua".
void a1_level_file_name(int level, char* out, int size);
