// The board input's steps (see a1_input.h).
#include "game/board/a1_input.h"
#include "game/board/a1_lightning.h"

#include "engine/core/cal.h"
#include "engine/input/cur.h"
#include "game/board/a1_chain.h"
#include "game/board/a1_moves.h"
#include "game/board/a1_neighbours.h"
#include "game/board/a1_random.h"
#include "game/board/a1_removal.h"
#include "game/board/a1_removal_hooks.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_view.h"
#include "game/shell/a0_actions.h"

namespace {

constexpr int kDragRadius = 45;
constexpr int kMaxLives = 100;

class EngineInput : public A1_InputSource {
public:
    bool Down(A1_Act act) override { return ACT_IsDown(Of(act)); }
    bool Up(A1_Act act) override { return ACT_IsUp(Of(act)); }
    bool Chord(int n) override { return a0_chord_fires(n); }
    int X() override { return CUR_GetX(); }
    int Y() override { return CUR_GetY(); }

private:
    // The switch has no default, so a value outside the enum reaches the final return and gives
    // -1.
    static ACT_Act Of(A1_Act act) {
        switch (act) {
            case A1_ACT_CANCEL: return a0_act_cancel;
            case A1_ACT_BOARD_CLICK: return a0_act_board_click;
            case A1_ACT_CLICK: return a0_act_click;
            case A1_ACT_RCLICK: return a0_act_rclick;
            case A1_ACT_HOLD: return a0_act_hold;
            case A1_ACT_RHOLD: return a0_act_rhold;
            case A1_ACT_CONTINUE: return a0_act_continue;
        }
        return -1;
    }
};

EngineInput g_engine_input;
// While this is null, a1_input falls back to the engine's source. The pointer is not owned here,
// so a source passed to a1_input_use must outlive its use.
A1_InputSource* g_input = nullptr;

bool Resting(const A1_Cell& c, const A1_Element& e) {
    // Only a cell that holds its element: `visible` alone may be stale.
    return c.exists && c.has_element && c.box_level < 0 && e.visible && !e.moving;
}

// The results are held in range: lives stay between 1 and 100, and elapsed time between 0 and the
// limit. Taking 20000 from an elapsed 15000 gives 0.
void Chord(int n) {
    A1_Board& b = a1_board;
    switch (n) {
        case 0: a1_level_end_begin(0); break;
        case 1: b.lives = b.lives + 1 > kMaxLives ? kMaxLives : b.lives + 1; break;
        case 2: b.lives = b.lives - 1 < 1 ? 1 : b.lives - 1; break;
        case 3: b.elapsed_ms = b.elapsed_ms - 20000 < 0 ? 0 : b.elapsed_ms - 20000; break;
        case 4: b.elapsed_ms = b.elapsed_ms + 10000 > b.time_limit_ms ? b.time_limit_ms : b.elapsed_ms + 10000; break;
        case 5: a1_score_add(100); break;
        case 6: a1_score_add(-100); break;
    }
}

// Every box beside the chain takes one hit, however many chain cells touch it.
void BoxHits() {
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            A1_Cell& c = a1_cell(col, row);
            // A box that already has a hit waiting is passed over, so it does not gather a second
            // one here.
            if (!c.exists || c.box_level < 0 || c.box_hits_pending > 0) continue;
            // The neighbours go into list 3, because list 0 is the one chain drawing reads for the
            // last cell.
            a1_hex_neighbours(col, row, 0, 3);
            for (const auto& n : a1_board.neighbours[3]) {
                if (n[0] < 0) continue;
                const A1_Cell& m = a1_cell(n[0], n[1]);
                // Only chain cells not yet removed count, which is why a1_chain_release clears
                // removal_done on the whole chain before calling BoxHits.
                if (m.marked && !m.removal_done) {
                    ++c.box_hits_pending;
                    break;
                }
            }
        }
}

}  // namespace

A1_InputSource& a1_input() { return g_input ? *g_input : g_engine_input; }
void a1_input_use(A1_InputSource* source) { g_input = source; }

bool a1_chords_apply() {
    constexpr int kBoardChords = 7;
    // The first chord that fires ends the search; later ones are not polled in this call.
    for (int n = 0; n < kBoardChords; ++n)
        if (a1_input().Chord(n)) {
            Chord(n);
            return true;
        }
    return false;
}

// The top edge is excluded and the bottom edge included, so cells stacked 52 apart never both
// claim a point on their shared edge.
bool a1_pick_shape(int x, int y, int cx, int cy) {
    const int dx = x > cx ? x - cx : cx - x;
    if (dx >= 30 || y <= cy - 26 || y > cy + 26) return false;
    const int dy = y > cy ? y - cy : cy - y;
    // Within 15 of the centre the full height counts. Beyond that the slant narrows it: at dx 20,
    // dy must be below 20, and at dx 29 below 2.
    return dx < 15 || dy < 2 * (30 - dx);
}

bool a1_pick_cell(int x, int y, int& col, int& row) {
    // The output references are the loop counters themselves, so a hit leaves them at the found
    // cell. A miss sets both to 0, so callers must look at the result before trusting them.
    for (row = 0; row < A1_ROWS; ++row)
        for (col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            if (Resting(c, a1_element(col, row)) && a1_pick_shape(x, y, c.x, c.y)) return true;
        }
    col = row = 0;
    return false;
}

void a1_chain_draw_input(int x, int y) {
    A1_Board& b = a1_board;
    b.chain_changed = false;
    int col = 0, row = 0;
    if (a1_pick_cell(x, y, col, row)) {
        if (a1_cell(col, row).hint) a1_hint_dismiss();
        a1_chain_cell_select(col, row);
    }
    // Without a chain there is no last cell whose neighbours could follow.
    if (b.chain_changed || !b.chain_started) return;
    a1_pick_cell(x, y, col, row);
    if (a1_cell(col, row).marked) return;
    // The radius of 45 reaches beyond the hexagon's half width of 30, so a drag that passes just
    // outside a neighbour can still pick it up. The first neighbour that fits ends the search.
    for (const auto& n : b.neighbours[0]) {
        if (n[0] < 0) continue;
        const A1_Cell& c = a1_cell(n[0], n[1]);
        if (c.marked || !Resting(c, a1_element(n[0], n[1]))) continue;
        if (!CAL_IsPointInCircle(x, y, c.x, c.y, kDragRadius)) continue;
        a1_chain_cell_select(n[0], n[1]);
        return;
    }
}

void a1_chain_release() {
    A1_Board& b = a1_board;
    a1_chain_arrows_clear();
    // This comparison relies on the order of the turn states: at A1_TURN_RESOLVING or any lower
    // value the release clears the arrows and does nothing else.
    if (b.turn_state <= A1_TURN_RESOLVING) return;
    // An empty chain takes this path too, so a release without any selection also goes through
    // cleanup.
    if (b.chain_length < 3) {
        b.turn_state = A1_TURN_CLEANUP;
        return;
    }
    static const char* const kTurnSounds[5] = {"turn_1", "turn_2", "turn_3", "turn_4", "turn_5"};
    a1_view().PlaySound(kTurnSounds[a1_random(0, 5)]);
    a1_removal_arm_chain();
    a1_tile_batch_pick();
    if (b.chain_length > A1_CELLS) b.chain_length = A1_CELLS;
    for (int k = 0; k < b.chain_length; ++k) {
        A1_Cell& c = a1_cell(b.chain[k].col, b.chain[k].row);
        // An immediate hit that also breaks a tile layer.
        c.hit_breaks_layer[0] = true;
        a1_element(b.chain[k].col, b.chain[k].row).hit_time[0] = 0;
        c.removal_done = false;
        // The lock hit is only counted here, on top of the immediate hit set above.
        if (c.lock_level > 0) ++c.lock_hits_pending;
    }
    // This must follow the loop, which has just reset the removal_done flags that BoxHits tests.
    BoxHits();
    b.turn_state = A1_TURN_RESOLVING;
    b.turn_total = 0;
    b.hint_clock = 0;
    a1_hint_dismiss();
    a1_bonus_lines_fire();
}
