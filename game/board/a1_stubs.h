// The board steps that come with later parts of the board: the backdrop,
// the HUD and hero panel, the basket, the hero flashes, the level
// start and finish sequences, tips and trophies, the
// flights, shards, bolts and chain arrows, and the mosaic kind. Each is
// called where the level set-up and the draw order need it and does the
// least that keeps the board playable and visible; its own module replaces
// it here.
#pragma once

// Level set-up.
void a1_backdrop_build();
void a1_backdrop_free();
void a1_hud_reset();
void a1_level_finish_reset();
void a1_level_intro_reset();
void a1_level_intro_begin(int kind);
void a1_tip_reset();
void a1_trophy_reset();
void a1_pools_clear();


// Draw layers.
void a1_backdrop_draw();
void a1_hud_draw();
void a1_basket_update();
void a1_hero_panel_draw();
void a1_tile_fly_draw();
void a1_element_flight_draw();
void a1_shards_draw();
void a1_bolts_draw();
void a1_hero_flashes_draw();

// The board's frame: the steps of the update and the input that later
// parts fill.
void a1_level_complete_check();  // the goal is reached: is the level won?
void a1_backdrop_update();
void a1_timer_update();
void a1_tips_check();
void a1_trophies_check();
void a1_level_intro_update();
void a1_level_end_update();
void a1_level_end_check();
void a1_level_intro_skip();
void a1_level_end_skip();
// Starts the level-finish sequence (0 won, 1 a life lost, 2 game over).
void a1_level_end_begin(int kind);
// A time bonus flies to the timer, or the HUD still has time to add.
bool a1_time_in_flight();
void a1_box_hits_update();  // runs while the box hit flag is set
bool a1_flights_active();   // any element flight is under way
void a1_flights_update();
bool a1_tiles_flying();
void a1_tile_fly_update();
void a1_tile_batch_pick();  // the tiles that fly this turn
bool a1_lightning_running();
void a1_molniya_update();
void a1_bonus_lines_fire();  // the chain's bonus cells fire their lines
void a1_shards_cleanup();
void a1_level_won_cleanup();
void a1_stat_menu_input();
// A hero shot's lightning flash from the slot to its target.
void a1_hero_lightning_spawn(int x0, int y0, int x1, int y1);
// The time-bonus caption has ended: the level finish goes to its next step.
void a1_level_end_next_step();

// Mosaic levels.
void a1m_begin();
void a1m_close();
void a1m_update();
void a1m_draw();
void a1m_input();
