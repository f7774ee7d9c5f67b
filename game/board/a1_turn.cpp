// The turn cycle and its per-frame steps (see a1_turn.h).
#include "game/board/a1_turn.h"

#include "engine/core/log.h"
#include "engine/gui/gui_static.h"
#include "game/board/a1_moves.h"
#include "game/board/a1_random.h"
#include "game/board/a1_refill.h"
#include "game/board/a1_removal.h"
#include "game/board/a1_removal_hooks.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/board/a1_waves.h"

namespace {

// Drives a turn on the shared a1_board from removal through refill and clean-up to idle, and runs
// the clocks for the shown score, the hint and the show-tiles wave. The fall state sets `settle`;
// a1_settle_update acts on it only once nothing moves or flies, then searches for a move.
// a1_element_moves_update supplies the moved flag and the cell counts that the settle and
// show-tiles steps take as arguments, so it has to run before them in a frame.
int (*g_search)(int) = a1_moves_find;

float Seconds() { return static_cast<float>(a1_frame_ms()) / 1000.0f; }

// A descender at rest in row 9 or over a hole leaves the field.
bool DescenderLeaves(int col, int row) {
    // The last-row test must come first: row 9 has no cell below it to look up.
    return a1_element(col, row).type == A1_DESCENDER && (row == A1_ROWS - 1 || !a1_cell(col, row + 1).exists);
}

// One step of the shown score toward the total, by the size of the gap.
int ScoreStep(int gap) {
    // Returns a size without a sign. A gap of 50 gives 3 going up and 5 going down; a gap of 250
    // gives 20 either way. Each step is smaller than any gap in its band, so the cap at the end
    // matters only for a gap of 0.
    const int d = gap < 0 ? -gap : gap;
    int step = 0;
    if (gap > 0)
        step = d <= 10 ? 1 : d <= 100 ? 3 : d <= 1000 ? 20 : d <= 10000 ? 100 : 1000;
    else
        step = d <= 10 ? 1 : d <= 100 ? 5 : d <= 1000 ? 20 : d <= 10000 ? 100 : 1000;
    return step > d ? d : step;
}

}  // namespace

void a1_moves_search_use(int (*search)(int)) { g_search = search ? search : a1_moves_find; }

void a1_field_clear_update() {
    A1_Board& b = a1_board;
    // The flag latches: once set, later calls leave it alone.
    if (b.field_clear) return;
    for (int i = 0; i < A1_CELLS; ++i) {
        const A1_Cell& c = b.cells[i];
        if (!c.exists) continue;
        if (c.layers > 0 || (c.has_element && b.elements[i].type == A1_DESCENDER)) return;
    }
    b.field_clear = true;
}

void a1_time_pending_update() { a1_board.time_pending = a1_time_in_flight(); }

bool a1_element_moves_update(int& existing, int& with_layers) {
    A1_Board& b = a1_board;
    existing = with_layers = 0;
    bool moved = false, fall_sound = false;
    const float dt = Seconds();
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const int i = a1_index(col, row);
            A1_Cell& c = b.cells[i];
            A1_Element& e = b.elements[i];
            if (c.exists) ++existing;
            if (c.exists && c.layers > 0) ++with_layers;
            if (!e.visible || !e.moving) continue;
            moved = true;
            // MoveAdvance reports an end twice per fall. The first starts the landing bounce, the
            // second brings the element to rest. `moved` is already true in that last frame, so
            // settling waits for a later one.
            if (!a1_view().MoveAdvance(i, dt)) continue;
            if (!e.landing) {
                e.landing = true;
                a1_view().MoveLanding(i);
                continue;
            }
            e.moving = false;
            if (!b.quiet_fall) fall_sound = true;
            if (c.has_element && DescenderLeaves(col, row)) {
                e.visible = false;
                c.has_element = false;
                c.flight_pending = true;
                a1_element_remove(col, row, 0, -1);
                a1_board_fall_refill();
            }
        }
    if (fall_sound && !b.quiet_fall) a1_view().PlaySound("element_fall");
    return moved;
}

void a1_show_tiles_timing(int existing, int with_layers) {
    A1_Board& b = a1_board;
    // A field of holes only has nothing to show (and nothing to divide by).
    if (a1_show_tiles_running() || existing <= 0) return;
    // The fewer cells still carry layers, the shorter the wait, down to the floor. With 30 of 120
    // cells, pct is 25; a base of 8000 ms then gives 2000 ms, unless the floor percentage is above
    // 25.
    const int pct = with_layers * 100 / existing;
    const int floor_pct = GUI_STATIC_GetLong("a1_min_procent_pokaza_tile", 0);
    const int by_pct = pct * b.show_tiles_base_ms / 100, least = floor_pct * b.show_tiles_base_ms / 100;
    const int interval = by_pct > least ? by_pct : least;
    b.show_tiles_clock += a1_frame_ms();
    if (b.show_tiles_clock < interval) return;
    // Reset before the start call, which may decline while the intro, the level end or the menu is
    // on; the next try then comes a full interval later.
    b.show_tiles_clock = 0;
    a1_show_tiles_start(pct, with_layers);
}

void a1_settle_update(bool moved) {
    A1_Board& b = a1_board;
    if (moved || !b.settle || a1_flights_active()) return;
    a1_board_fall_refill();
    b.quiet_fall = false;
    b.settle = false;
    b.search_request = true;
    // The search reports through move_count, so it is zeroed first. A search put in with
    // a1_moves_search_use must raise it too, or the level ends after the last try.
    b.move_count = 0;
    for (int n = 0; n < A1_SETTLE_SEARCHES; ++n) {
        g_search(1);
        if (b.move_count != 0 || a1_stopped()) return;
    }
    // A field that can never hold a move would keep the game here for
    // good; the level ends instead and the game goes on.
    LOG_Message(LOG_ERROR, "A1", "a1_board_update", "level %i: no move after %i searches, the level ends",
                b.current_level + 1, A1_SETTLE_SEARCHES);
    a1_level_end_begin(0);
}

void a1_turn_update() {
    A1_Board& b = a1_board;
    // These are separate ifs on purpose of flow: when a1_remove_matched raises the state from 0 to
    // 1, the refill and the clean-up follow in the same call.
    if (b.turn_state == A1_TURN_RESOLVING) {
        b.lightning_clock += a1_frame_ms();
        a1_box_hits_update();
        a1_remove_matched();
    }
    if (b.turn_state == A1_TURN_FALL) {
        a1_board_fall_refill();
        b.settle = true;
        b.turn_state = A1_TURN_CLEANUP;
    }
    if (b.turn_state == A1_TURN_CLEANUP) {
        b.turn_state = A1_TURN_IDLE;
        b.chain_started = false;
        b.marked_count = 0;
        for (int i = 0; i < A1_CELLS; ++i) {
            A1_Cell& c = b.cells[i];
            if (!c.exists) continue;
            c.marked = c.line_marked = c.power_mark = false;
            c.removal_done = true;
            c.box_hits_pending = c.lock_hits_pending = 0;
            for (bool& h : c.hit_breaks_layer) h = false;
            A1_Element& e = b.elements[i];
            e.fired = false;
            for (int& t : e.hit_time) t = -1;
            for (bool& h : e.hit_applied) h = false;
        }
        // Stops at the first unused record, which relies on the chain being filled from index 0
        // without gaps.
        for (int k = 0; k < A1_CELLS && b.chain[k].used; ++k) b.chain[k].used = false;
        b.chain_length = 0;
    }
}

void a1_shown_score_update() {
    A1_Board& b = a1_board;
    if (b.shown_score == b.total_score) {
        b.shown_score_clock = 0;
        return;
    }
    b.shown_score_clock += a1_frame_ms();
    if (b.shown_score_clock <= 30) return;
    // Catches up after a long frame, one step per 30 ms, and leaves 1 to 30 ms on the clock. At 95
    // ms this gives 64 / 30 + 1 = 3 steps and keeps 5 ms.
    const int steps = (b.shown_score_clock - 31) / 30 + 1;
    b.shown_score_clock -= 30 * steps;
    for (int n = 0; n < steps && b.shown_score != b.total_score; ++n) {
        // The gap is taken anew for each step, so the steps shrink as the counter closes in.
        const int gap = b.total_score - b.shown_score;
        b.shown_score += gap > 0 ? ScoreStep(gap) : -ScoreStep(gap);
    }
}

void a1_hint_clock_update() {
    A1_Board& b = a1_board;
    if (b.intro_running || b.end_running) return;
    b.hint_clock += a1_frame_ms();
    int wait = 0;
    if (!a1_need_int({"a1_constants", "time_do_podskazki"}, wait)) return;
    // Calls the board's own search, not g_search, so a replacement does not affect hints. The
    // clock is not set back here.
    if (b.hint_clock >= wait) a1_moves_find(0);
}
