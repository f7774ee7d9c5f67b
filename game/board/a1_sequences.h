// The level start and finish sequences and the finish check.
#pragma once

void a1_level_finish_reset();
void a1_level_intro_reset();
void a1_level_end_reset();
void a1_level_intro_begin(int kind);
void a1_pools_clear();
void a1_level_intro_step();
void a1_level_intro_update();
void a1_level_end_update();
void a1_level_end_check();
void a1_level_intro_skip();
void a1_level_end_skip();
// Starts the level-finish sequence (0 won, 1 a life lost, 2 game over).
void a1_level_end_begin(int kind);
void a1_level_end_step();
// The time-bonus caption has ended: the level finish goes to its next step.
void a1_level_end_next_step();

// The last level of the campaign was won: the game's end follows.
extern bool a1_campaign_finished;

// Where a won board level leads once its summary has closed: the
// transition id, and whether a halo goes before it. new_level is the level
// index after the won one, profile_level the profile's level, comic
// whether the profile's level has a comic; bounds are the last level
// (counted from 1) of each of `locations` locations.
struct A1_WinRoute {
    int fade;
    bool halo;
    bool campaign_finished;
};
A1_WinRoute a1_win_route(int new_level, int max_levels, bool comic, int profile_level, const int* bounds,
                         int locations, int tantal_open_levels);
