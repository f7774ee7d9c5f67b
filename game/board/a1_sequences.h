// The level start and finish sequences and the finish check.
#pragma once

void a1_level_finish_reset();
void a1_level_intro_reset();
void a1_level_intro_begin(int kind);
void a1_pools_clear();
void a1_level_intro_update();
void a1_level_end_update();
void a1_level_end_check();
void a1_level_intro_skip();
void a1_level_end_skip();
// Starts the level-finish sequence (0 won, 1 a life lost, 2 game over).
void a1_level_end_begin(int kind);
// The time-bonus caption has ended: the level finish goes to its next step.
void a1_level_end_next_step();

// The last level of the campaign was won: the game's end follows.
extern bool a1_campaign_finished;
