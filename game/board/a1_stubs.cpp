// Stand-ins for the board steps still to come (see a1_stubs.h).
#include "game/board/a1_stubs.h"

#include "engine/core/log.h"
#include "game/board/a1_state.h"

void a1_backdrop_build() {}
void a1_backdrop_free() {}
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

void a1_backdrop_update() {}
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
    if (kind == 0) LOG_Message(LOG_INFO, "A1", "a1_level_end_begin", "level %i complete", a1_board.current_level + 1);
    a1_board.end_running = true;
    a1_board.end_kind = kind;
}
void a1_tip_emerald_collected() {}
void a1_tip_tile_basket() {}
void a1_level_end_next_step() {}

void a1m_begin() {}
void a1m_close() {}
void a1m_update() {}
void a1m_draw() {}
void a1m_input() {}
