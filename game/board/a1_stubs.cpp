// Stand-ins for the board steps still to come (see a1_stubs.h).
#include "game/board/a1_stubs.h"

#include "engine/core/log.h"
#include "game/board/a1_state.h"

void a1_backdrop_build() {}
void a1_backdrop_free() {}
void a1_bigtext_reset() {}
void a1_level_finish_reset() {}
void a1_level_intro_reset() {
    a1_board.intro_running = false;
    a1_board.intro_step = 0;
}
// The sequence shows nothing yet; the level start shows the field at once.
void a1_level_intro_begin(int) {}
void a1_tip_reset() {}
void a1_trophy_reset() {}
void a1_herotext_reset() {}
void a1_pools_clear() {}
void a1_show_tiles_clear() {}

void a1_field_appear() { a1_board.field_wave = true; }
// No wave plays yet: the field has appeared as soon as it is asked to.
void a1_field_wave_step() { a1_board.field_wave = false; }

void a1_backdrop_draw() {}
void a1_show_tiles_draw() {}
void a1_chain_arrows_draw() {}
void a1_hero_shots_draw() {}
void a1_bigtext_draw() {}
void a1_herotext_draw() {}

void a1_hero_set_available(int) {}
// The win sequence is still to come: the log says the level is complete.
void a1_level_end_begin(int kind) {
    if (!a1_board.level_won) LOG_Message(LOG_INFO, "A1", "a1_level_end_begin", "level %i complete (kind %i)", a1_board.current_level + 1, kind);
}
void a1_tip_emerald_collected() {}
void a1_tip_tile_basket() {}
void a1_won_turn_reset() {}

void a1m_begin() {}
void a1m_close() {}
void a1m_update() {}
void a1m_draw() {}
