// Gravity and the refill after a turn (see a1_refill.h): the elements left
// fall down their columns, and every cell nothing can reach gets a new
// element dealt by the bonus phase's chances and caps, dropping in from
// above the board.
#include "game/board/a1_refill.h"

#include "game/board/a1_cells.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

constexpr int kKinds = 5;
constexpr int kDropStartY = -40;

A1_QueueEntry& Entry(int q, int i) { return a1_board.refill_queue[2 * i + q]; }

int UsedCount(int q) {
    int n = 0;
    for (int i = 0; i < A1_CELLS; ++i)
        if (Entry(q, i).used) ++n;
    return n;
}

void Append(int q, int col, int row) {
    for (int i = 0; i < A1_CELLS; ++i) {
        A1_QueueEntry& e = Entry(q, i);
        if (e.used) continue;
        e = {true, col, row};
        return;
    }
}

// The kind (0..4) an element type counts as, -1 for none.
int KindOf(int type) {
    if (type >= A1_LINE_SB_FIRST && type <= A1_LINE_SB_LAST) return 0;
    if (type >= A1_LINE_FIRST && type <= A1_LINE_LAST) return 1;
    if (type == A1_TIME_BONUS) return 2;
    if (type == A1_POINTS_BONUS) return 3;
    if (type == A1_STONE) return 4;
    return -1;
}

// A bonus type by its weights: the first whose running sum passes the
// roll; the last of the twelve takes the rest (and everything when the
// weights sum to 0).
int Weighted(const int (&weight)[12], int first) {
    int sum = 0;
    for (int w : weight) sum += w;
    const int roll = a1_random(0, sum);
    int running = 0;
    for (int i = 0; i < 11; ++i) {
        running += weight[i];
        if (running > roll) return first + i;
    }
    return first + 11;
}

// The next element's type.
int Deal(const int (&chance)[kKinds]) {
    const A1_Refill& r = a1_board.refill;
    const int roll = a1_random(0, 1000);
    int running = 0;
    for (int k = 0; k < kKinds; ++k) {
        running += chance[k];
        if (running <= roll) continue;
        switch (k) {
            case 0: return Weighted(r.weight1, A1_LINE_SB_FIRST);
            case 1: return Weighted(r.weight2, A1_LINE_FIRST);
            case 2: return A1_TIME_BONUS;
            case 3: return A1_POINTS_BONUS;
            default: return A1_STONE;
        }
    }
    return a1_random_allowed_type();
}

// The source's element moves down into the target cell. 0 after a picture failed.
int Fall(int src_col, int src_row, int col, int row) {
    A1_Cell& from = a1_cell(src_col, src_row);
    A1_Cell& to = a1_cell(col, row);
    A1_Element& s = a1_element(src_col, src_row);
    A1_Element& t = a1_element(col, row);
    from.has_element = false;
    to.has_element = true;
    t.type = s.type;
    t.variant = s.variant;
    if (!a1_element_sprite_load(col, row, t.type, t.variant)) return 0;
    int x = s.to_x, y = s.to_y;
    // A falling element goes on from where it has got to.
    if (s.moving) a1_view().MoveTakeOver(a1_index(src_col, src_row), x, y);
    s.visible = false;
    s.moving = false;
    t.from_x = x;
    t.from_y = y;
    t.to_x = to.x;
    t.to_y = to.y;
    t.visible = true;
    t.moving = true;
    t.landing = false;
    a1_view().MoveStart(a1_index(col, row), "Padenie_el_tile", x, y, to.x, to.y, 0);
    return 1;
}

// Column gravity from the bottom row up; cells nothing can reach go into queue 0.
int Gravity() {
    for (int row = A1_ROWS - 1; row >= 0; --row)
        for (int col = A1_COLS - 1; col >= 0; --col) {
            A1_Cell& target = a1_cell(col, row);
            if (!target.exists || target.has_element || target.box_level != -1) continue;
            bool found = false, blocked = false;
            for (int up = row - 1; up >= 0 && !found && !blocked; --up) {
                const A1_Cell& c = a1_cell(col, up);
                if (!c.exists) break;  // a hole: the target is refilled
                if (c.lock_level > 0 || c.box_level >= 0) {
                    blocked = true;
                    target.flight_pending = false;
                } else if (c.has_element) {
                    if (!Fall(col, up, col, row)) return 0;
                    found = true;
                }
            }
            if (!found && !blocked && target.lock_level == 0) Append(0, col, row);
        }
    return 1;
}

}  // namespace

int a1_random_allowed_type() {
    const A1_Board& b = a1_board;
    // The level load refuses a level without types; this keeps a stale or
    // missing entry from ever being dealt.
    const int count = b.allowed_count < A1_MAX_ALLOWED ? b.allowed_count : A1_MAX_ALLOWED;
    if (count <= 0) return A1_COLOUR_FIRST;
    return b.allowed[a1_random(0, count)];
}

void a1_refill_queue_clear(int q) {
    for (int i = 0; i < A1_CELLS; ++i) {
        if (q != 1) Entry(0, i) = A1_QueueEntry{};
        if (q != 0) Entry(1, i) = A1_QueueEntry{};
    }
}

void a1_element_drop_new(int col, int row, int type, int pause) {
    A1_Cell& c = a1_cell(col, row);
    A1_Element& e = a1_element(col, row);
    int delay = 0;
    if (pause && !a1_need_int({"a1_constants", "no_moves_pause_new_el"}, delay)) return;
    c.has_element = true;
    e.from_x = c.x;
    e.from_y = kDropStartY;
    e.to_x = c.x;
    e.to_y = c.y;
    e.visible = true;
    e.moving = true;
    e.landing = false;
    a1_view().MoveStart(a1_index(col, row), "Padenie_el_tile_fast", c.x, kDropStartY, c.x, c.y, delay);
    e.type = type;
    e.variant = type == A1_STONE ? a1_random(0, A1_STONE_VARIANTS) : -1;
    a1_element_sprite_load(col, row, type, e.variant);
}

void a1_board_fall_refill() {
    A1_Board& b = a1_board;
    a1_refill_queue_clear(-1);
    b.refill_current = 0;
    if (!Gravity()) return;

    const int queued = UsedCount(0);
    for (int n = 0; n < queued; ++n) {
        const int q = b.refill_current;
        const int used = UsedCount(q);
        if (used == 0) break;
        int on_field[kKinds] = {};
        for (int i = 0; i < A1_CELLS; ++i)
            if (b.cells[i].has_element) {
                const int k = KindOf(b.elements[i].type);
                if (k >= 0) ++on_field[k];
            }
        int chance[kKinds];
        bool any = false;
        for (int k = 0; k < kKinds; ++k) {
            chance[k] = b.refill.cap[k] - on_field[k] > 0 ? b.refill.chance[k] : 0;
            any = any || chance[k] != 0;
        }
        if (!any) break;  // the rest are colours
        const int type = Deal(chance);
        const int pick = a1_random(0, used);
        A1_QueueEntry& e = Entry(q, pick);
        a1_element_drop_new(e.col, e.row, type, 0);
        if (a1_stopped()) return;
        e.used = false;
        // The rest, in order, into the other queue, which becomes current.
        const int other = 1 - q;
        a1_refill_queue_clear(other);
        for (int i = 0; i < A1_CELLS; ++i)
            if (Entry(q, i).used) Append(other, Entry(q, i).col, Entry(q, i).row);
        a1_refill_queue_clear(q);
        b.refill_current = other;
    }

    const int q = b.refill_current;
    for (int i = 0; i < A1_CELLS; ++i) {
        const A1_QueueEntry& e = Entry(q, i);
        if (!e.used) continue;
        a1_element_drop_new(e.col, e.row, a1_random_allowed_type(), 0);
        if (a1_stopped()) return;
    }
    a1_refill_queue_clear(-1);
}
