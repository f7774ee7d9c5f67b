// The board's screen handlers: open and close, input and update. The draw
// is in a1_render.cpp.
//
// Update, in order: paused boards and mosaic levels return at once; the
// effect containers and the descender arrow advance; the level-complete
// check once the goal is reached; a field wave runs its step, or else the
// flying tiles move; the won clean-up; the element flights. The turn cycle,
// timers and sequences join here in the order of the board's frame as they
// are built.
#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "game/board/a1_board.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_flights.h"
#include "game/board/a1_hud.h"
#include "game/board/a1_hud_draw.h"
#include "game/board/a1_level.h"
#include "game/board/a1_lightning.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_stubs.h"
#include "game/board/a1_tiles.h"
#include "game/board/a1_tuning.h"

int a1_open() {
    MAIN_ScreenOn(1);
    try {
        a1_level_start();
    } catch (const KVLE_LuaError& e) {
        // The reader catches its own errors; this keeps any other out of the frame.
        a1_fatal("a1_open", "%s", e.Message().c_str());
    }
    MAIN_ResetTimer();  // the loading time stays out of the next frame time
    return 1;
}

void a1_close() {
    MAIN_ScreenOff(1);
    if (a1_board.level_mode == 1) {
        a1m_close();
        return;
    }
    a1_view().Close();
    a1_backdrop_free();
}

int a1_board_input() {
    if (a1_board.level_mode == 0) a1_stat_menu_input();
    return 1;
}

int a1_board_update() {
    A1_Board& b = a1_board;
    if (b.board_paused) return 1;
    if (b.level_mode == 1) {
        a1m_update();
        return 1;
    }
    a1_particles.Update();
    a1_trail_particles.Update();
    a1_fly_pool.Update();
    a1_arrow_fx.Update(static_cast<float>(a1_frame_ms()) / 1000.0f);
    if (b.goal_reached) a1_level_complete_check();
    if (b.field_wave || b.won_freeze) {
        a1_field_wave_step();
    } else {
        if (b.tiles_flying) a1_tile_fly_update();
    }
    a1_level_won_cleanup();
    if (b.flights_active) a1_flights_update();
    a1_timer_update();
    if (a1_lightning_running()) a1_molniya_update();
    return 1;
}
