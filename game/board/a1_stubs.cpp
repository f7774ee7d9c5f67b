// Stand-ins for the board steps still to come (see a1_stubs.h).
#include "game/board/a1_stubs.h"

#include "game/board/a1_state.h"

void a1_backdrop_build() {}
void a1_backdrop_free() {}
void a1_hud_reset() {}
void a1_level_finish_reset() {}
void a1_level_intro_reset() {
    a1_board.intro_running = false;
    a1_board.intro_step = 0;
}
// The sequence shows nothing yet; the level start shows the field at once.
void a1_level_intro_begin(int) {}
void a1_tip_reset() {}
void a1_trophy_reset() {}
void a1_pools_clear() {}


void a1_backdrop_draw() {}
void a1_hud_draw() {}
void a1_basket_update() {}
void a1_hero_panel_draw() {}
void a1_tile_fly_draw() {}
void a1_element_flight_draw() {}
void a1_shards_draw() {}
void a1_bolts_draw() {}
void a1_hero_flashes_draw() {}

void a1_level_complete_check() {}
void a1_backdrop_update() {}
void a1_timer_update() {}
void a1_tips_check() {}
void a1_trophies_check() {}
void a1_level_intro_update() {}
void a1_level_end_update() {}
void a1_level_end_check() {}
void a1_level_intro_skip() {}
void a1_level_end_skip() {}
// The finish shows nothing yet; it only stands the board still.
void a1_level_end_begin(int kind) {
    if (a1_board.end_running) return;
    a1_board.end_running = true;
    a1_board.end_kind = kind;
}
bool a1_time_in_flight() { return false; }
void a1_box_hits_update() {}
bool a1_flights_active() { return false; }
void a1_flights_update() {}
bool a1_tiles_flying() { return false; }
void a1_tile_fly_update() {}
void a1_tile_batch_pick() {}
bool a1_lightning_running() { return false; }
void a1_molniya_update() {}
void a1_bonus_lines_fire() {}
void a1_shards_cleanup() {}
void a1_level_won_cleanup() {}
void a1_stat_menu_input() {}
void a1_hero_lightning_spawn(int, int, int, int) {}
void a1_level_end_next_step() {}

void a1m_begin() {}
void a1m_close() {}
void a1m_update() {}
void a1m_draw() {}
void a1m_input() {}
