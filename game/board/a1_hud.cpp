// The level timer, the HUD's reset and numbers, and the stored outcome
// (see a1_hud.h). The drawing is in a1_hud_draw.cpp.
#include "game/board/a1_hud.h"

#include <cstdio>

#include "engine/core/log.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

namespace {
int Mode() { return a0_options.game_mode; }

int Constant(const char* key, int fallback) {
    int v = fallback;
    a1_read_int({"a1_constants", key}, v);
    return v;
}

// Above the threshold both warning fields are cleared, so the warning can start afresh when added
// time lifts the clock out of the window. Exactly at the threshold it already runs. The flag makes
// the entry steps run once, and from then on the clock restarts itself each time a step reports
// its end.
void Warning() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    const int remaining = b.time_limit_ms - b.elapsed_ms;
    if (remaining > a1_named_int("a1_timer_warning", 0)) {
        b.timer_switch_frame = 0;
        b.timer_warning = false;
        return;
    }
    if (!b.timer_warning) {
        b.timer_switch_frame = 1;
        view.WarningClockStart();
        b.timer_warning = true;
    }
    if (view.WarningClockStep()) {
        view.WarningClockStart();
        // The clock keeps cycling without sound when time is up, during the start or finish
        // sequence and while the timer grows.
        if (b.elapsed_ms < b.time_limit_ms && !a1_sequence_running() && !b.timer_growth) view.PlaySound("time_warning");
    }
}
}  // namespace

bool a1_sequence_running() { return a1_board.intro_running || a1_board.end_running; }

// With 1000 pending, dt 50, vel 20 and kol 30, the clock goes 50, 30, 10 and two steps give back
// 60, leaving 940. The remaining 10 carries over to the next frame.
void a1_time_add_step(int dt, int vel, int kol) {
    A1_Board& b = a1_board;
    if (b.pending_time_ms > 0) b.time_add_clock += dt;
    // A vel of 0 or less would never use up the clock, and with a kol of 0 the loop would not end.
    if (vel < 1) vel = 1;
    while (b.pending_time_ms > 0 && b.time_add_clock > vel) {
        b.time_add_clock -= vel;
        const int step = kol < b.pending_time_ms ? kol : b.pending_time_ms;
        b.pending_time_ms -= step;
        b.elapsed_ms -= step;
        if (b.elapsed_ms < 0) b.elapsed_ms = 0;
    }
}

void a1_timer_update() {
    A1_Board& b = a1_board;
    const int dt = a1_frame_ms();
    const bool sequence = a1_sequence_running();
    if (!sequence) b.play_time_ms += dt;
    // Growth comes first, so elapsed time runs down to 0 without play time being added in the same
    // frame. It also runs during a sequence.
    if (b.timer_growth) {
        b.elapsed_ms -= a1_named_int("a1_timer_growth_k", a0_profile.dif[Mode()]) * dt;
        if (b.elapsed_ms <= 0) {
            b.elapsed_ms = 0;
            b.timer_growth = false;
        }
    } else if (!sequence && b.timer_running) {
        b.elapsed_ms += dt;
        if (b.elapsed_ms > b.time_limit_ms) b.elapsed_ms = b.time_limit_ms;
    }
    a1_time_add_step(dt, Constant("timer_add_vel", 1), Constant("timer_add_kol", 0));
    Warning();
    a1_view().EmeraldFxStep();
}

void a1_hud_reset() {
    A1_Board& b = a1_board;
    b.elapsed_ms = 0;
    b.timer_running = false;
    b.level_score = 0;
    b.play_time_ms = 0;
    b.timer_switch_frame = 0;
    a1_view().HudReset();
    b.timer_warning = false;
    b.pending_time_ms = 0;
    b.time_add_clock = 0;
    b.timer_growth = false;
    b.emerald_fx_shown = false;
    b.timer_limit_logged = false;
}

void a1_progress_store(int level) {
    const int m = Mode();
    a0_profile.level[m] = level;
    // The best level only rises; storing an earlier level leaves it as it was.
    if (a0_profile.max_level[m] < level) a0_profile.max_level[m] = level;
    a0_profile.lives[m] = a1_board.lives;
    a0_profile.score[m] = a1_board.total_score;
}

A1_EmeraldTexts a1_emerald_texts(int score, int stage, int complete_score, int next_score) {
    constexpr int kStages = 14;
    A1_EmeraldTexts t;
    t.complete = stage >= kStages;
    t.counter = !t.complete;
    t.reached = t.counter && (score >= complete_score || score >= next_score);
    return t;
}

// For 42 in 5 digits the loop passes bound 10 and stops at 100 with i at 3, giving 00042. A value
// with enough digits gets no zeros and is not cut to the width.
void a1_padded(int value, int digits, char* out, std::size_t size) {
    // One leading zero for each power of ten the value stays below.
    int zeros = 0;
    long long bound = 10;
    for (int i = digits - 1; i > 0; --i, bound *= 10)
        if (value < bound) {
            zeros = i;
            break;
        }
    std::snprintf(out, size, "%.*s%i", zeros, "0000000000", value);
}

// With bounds 10 and 25, index 12 is level 13: it falls in location 1 and is level 3 there. A
// level past the last bound keeps location 0 and its full number.
void a1_location_level(int level_index, const int* bounds, int count, int& location, int& level) {
    location = 0;
    for (int i = 0; i < count; ++i)
        if (level_index + 1 <= bounds[i]) {
            location = i;
            break;
        }
    const int before = location > 0 ? bounds[location - 1] : 0;
    level = level_index + 1 - before;
}

// With 45000 of 60000 ms left and h 200, 75 percent gives a height of 150.
int a1_timer_bar_height(int limit, int elapsed, int h) {
    if (limit <= 0) return 0;
    const int e = static_cast<int>(static_cast<double>(limit - elapsed) * 100 / limit * h * 0.01);
    return e > h ? h : e;
}

// Whole percents are used: 5 of 12 is 41 percent, so a bar of 60 is 24 high. A very small fill can
// round down to nothing.
int a1_fill_bar_height(int fill, int needed, int fill_h) {
    if (needed <= 0) return 0;
    const int p = fill * 100 / needed;
    if (p > 100) return 0;
    return fill_h * p / 100;
}
