// Stand-in for the level start and finish: the start shows the field at
// once; the finish only stands the board still.
#include "game/board/a1_sequences.h"

#include "engine/core/log.h"
#include "game/board/a1_state.h"

bool a1_campaign_finished = false;

void a1_level_finish_reset() {}
void a1_level_intro_reset() {
    a1_board.intro_running = false;
    a1_board.intro_step = 0;
}
void a1_level_intro_begin(int) {}
void a1_pools_clear() {}
void a1_level_intro_update() {}
void a1_level_end_update() {}
void a1_level_end_check() {}
void a1_level_intro_skip() {}
void a1_level_end_skip() {}
void a1_level_end_begin(int kind) {
    if (a1_board.end_running) return;
    if (kind == 0) LOG_Message(LOG_INFO, "A1", "a1_level_end_begin", "level %i complete", a1_board.current_level + 1);
    a1_board.end_running = true;
    a1_board.end_kind = kind;
}
void a1_level_end_next_step() {}
