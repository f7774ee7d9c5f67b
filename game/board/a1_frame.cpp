// The board's screen handlers: open and close, input and update. The draw
// is in a1_render.cpp.
//
// Update, in order:
//   1-2  the in-game menu's slide: while the menu is on nothing else runs;
//        a close request starts the slide out, which runs to its end
//   3-4  a paused board stops; a mosaic level runs its own update
//   5    particles, the fly pool and the descender arrow advance
//   6-8  the level-complete check once the goal is reached; field-clear and
//        time-pending flags
//   9    backdrop, timer, big texts, tips, trophies, hero pop-ups, the
//        level-finish and level-start sequences, the finish check
//   10   a field wave or the won freeze: only the wave step, then step 20
//   11-12 falling elements and their sound
//   13   the show-tiles timing
//   14   the settle step: refill and move search once everything rests
//   15-17 turn states 0 (removal), 1 (refill), 2 (clean-up)
//   18   the shown score
//   19   tile and hero flights, the hint clock, lightning, a Zeus shuffle
//   20   shards and the won clean-up, the idle glint, element flights
//
// Input, in order (each step may end the frame's input):
//   1 a paused board; 2 the sequences take clicks as skips; 3 back to the
//   in-game menu; 4 nothing more once the goal is reached; 5 the developer
//   chords; 6 the first click starts the level timer; 7/13 a mosaic level
//   takes its own input; 8 the stat-menu button; 9 hero buttons; 10 chain
//   drawing while a button is held; 11 hero targeting clicks; 12 release.
#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "game/board/a1_board.h"
#include "game/board/a1_bigtext.h"
#include "game/board/a1_box_lock.h"
#include "game/board/a1_flights.h"
#include "game/board/a1_glint.h"
#include "game/board/a1_heroes.h"
#include "game/board/a1_herotext.h"
#include "game/board/a1_hud.h"
#include "game/board/a1_hud_draw.h"
#include "game/board/a1_input.h"
#include "game/board/a1_level.h"
#include "game/board/a1_lightning.h"
#include "game/board/a1_moves.h"
#include "game/board/a1_random.h"
#include "game/board/a1_shards.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tiles.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_turn.h"
#include "game/board/a1_view.h"
#include "game/board/a1_waves.h"
#include "game/screens/a4_ingame_menu.h"

namespace {

constexpr int kInGameMenu = 4;

float Seconds() { return static_cast<float>(a1_frame_ms()) / 1000.0f; }

// Steps 1 and 2; true while the menu is on.
bool MenuSlide() {
    A1_Board& b = a1_board;
    if (MAIN_ScreenIsOn(kInGameMenu)) {
        if (!b.menu_slide_in_started) {
            b.menu_slide_in_started = true;
            a1_view().MenuSlideStart(true);
        } else {
            a1_view().MenuSlideAdvance(true, Seconds());
        }
        return true;
    }
    b.menu_slide_in_started = false;
    if (b.menu_close_request) {
        b.menu_close_request = false;
        b.menu_slide_out_running = true;
        a1_view().MenuSlideStart(false);
    }
    if (b.menu_slide_out_running && a1_view().MenuSlideAdvance(false, Seconds())) b.menu_slide_out_running = false;
    return false;
}

bool ChainDrawingAllowed() {
    const A1_Board& b = a1_board;
    return !a1_icarus_targeting && !a1_perseus_targeting && !b.field_wave && !b.won_freeze && !b.level_won &&
           b.turn_state > A1_TURN_RESOLVING && !b.hero_shots_flying;
}

}  // namespace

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
    A1_Board& b = a1_board;
    A1_InputSource& in = a1_input();
    if (b.board_paused) return 1;
    if (b.intro_running) {
        a1_level_intro_skip();
        return 1;
    }
    if (b.end_running) {
        a1_level_end_skip();
        return 1;
    }
    if (in.Up(A1_ACT_CANCEL)) {
        a4_open();
        return 1;
    }
    if (b.goal_reached) return 1;
    if (a1_chords_apply()) return 1;
    if (in.Up(A1_ACT_BOARD_CLICK)) b.timer_running = true;
    if (b.level_mode == 1) {
        a1m_input();
        return 1;
    }
    a1_stat_menu_input();
    a1_heroes_input();
    const bool held = in.Down(A1_ACT_HOLD) | in.Down(A1_ACT_RHOLD);
    if (held && ChainDrawingAllowed()) a1_chain_draw_input(in.X(), in.Y());
    const bool click = in.Up(A1_ACT_CLICK), rclick = in.Up(A1_ACT_RCLICK);
    a1_hero_targeting_input(click, rclick);
    if (click || (rclick && !a1_icarus_targeting && !a1_perseus_targeting)) a1_chain_release();
    return 1;
}

int a1_board_update() {
    A1_Board& b = a1_board;
    if (MenuSlide()) return 1;
    if (b.board_paused) return 1;
    if (b.level_mode == 1) {
        a1m_update();
        return 1;
    }
    a1_view().AdvanceEffects(Seconds());
    if (b.goal_reached) a1_level_complete_check();
    a1_field_clear_update();
    a1_time_pending_update();
    a1_backdrop_update();
    a1_timer_update();
    a1_bigtext_update();
    a1_tips_check();
    a1_trophies_check();
    a1_herotext_update();
    a1_level_end_update();
    a1_level_intro_update();
    a1_level_end_check();
    if (b.field_wave || b.won_freeze) {
        a1_field_wave_step();
    } else {
        int existing = 0, with_layers = 0;
        const bool moved = a1_element_moves_update(existing, with_layers);
        a1_show_tiles_timing(existing, with_layers);
        a1_settle_update(moved);
        a1_turn_update();
        a1_shown_score_update();
        if (a1_tiles_flying()) a1_tile_fly_update();
        if (b.hero_shots_flying) a1_hero_flight_update();
        a1_hint_clock_update();
        if (b.hint_shown) a1_hint_highlight_update();
        if (a1_lightning_running()) a1_molniya_update();
        if (b.zeus_shuffle_request) {
            b.settle = true;
            b.zeus_shuffle_request = false;
            a1_field_shuffle();
        }
    }
    a1_shards_cleanup();
    a1_level_won_cleanup();
    a1_element_glint_update();
    if (a1_flights_active()) a1_flights_update();
    return 1;
}
