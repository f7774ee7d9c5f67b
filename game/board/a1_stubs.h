// The board steps that come with later parts of the board: the backdrop,
// the level start and finish sequences, tips and trophies, and the mosaic
// kind. Each is called where the level set-up and the draw order need it and does the
// least that keeps the board playable and visible; its own module replaces
// it here.
#pragma once

// Level set-up.
void a1_backdrop_build();
void a1_backdrop_free();
void a1_level_finish_reset();
void a1_level_intro_reset();
void a1_level_intro_begin(int kind);
void a1_tip_reset();
void a1_trophy_reset();
void a1_pools_clear();

// Draw layers.
void a1_backdrop_draw();

// The board's frame: the steps of the update and the input that later
// parts fill.
void a1_backdrop_update();
void a1_tips_check();
void a1_trophies_check();
void a1_level_intro_update();
void a1_level_end_update();
void a1_level_end_check();
void a1_level_intro_skip();
void a1_level_end_skip();
// Starts the level-finish sequence (0 won, 1 a life lost, 2 game over).
void a1_level_end_begin(int kind);
// The time-bonus caption has ended: the level finish goes to its next step.
void a1_level_end_next_step();
// What flights and tiles hand on: two tips.
void a1_tip_emerald_collected();
void a1_tip_tile_basket();

// Mosaic levels.
void a1m_begin();
void a1m_close();
void a1m_update();
void a1m_draw();
void a1m_input();
