// Line bonuses, hit scheduling and bolts (see a1_lightning.h).
#include "game/board/a1_lightning.h"

#include "game/board/a1_neighbours.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

// Where a line's free bolt heads when the line reaches the field edge.
constexpr int kFreeBolt[6][2] = {{0, -20}, {44, -24}, {44, 26}, {0, 20}, {-44, 26}, {-44, -26}};

// Two separate type ranges count as bonuses. NextBonus uses this test to pick what to fire, so
// Fire is handed no type outside them.
bool IsBonus(int type) {
    return (type >= A1_LINE_SB_FIRST && type <= A1_LINE_SB_LAST) || (type >= A1_LINE_FIRST && type <= A1_LINE_LAST);
}

// The bolt waits for the source's own first hit time, so a bonus set off by another line shows its
// bolt only once that line has reached it.
void Bolt(int src_col, int src_row, int to_x, int to_y, bool limited) {
    const A1_Cell& s = a1_cell(src_col, src_row);
    a1_molniya_spawn(s.x, s.y, to_x, to_y, a1_element(src_col, src_row).hit_time[0], limited);
    a1_board.bolts_running = true;
}
void BoltTo(int src_col, int src_row, int col, int row) {
    const A1_Cell& c = a1_cell(col, row);
    Bolt(src_col, src_row, c.x, c.y, true);
}

void Fire(int col, int row, int step) {
    const int type = a1_element(col, row).type;
    // Both ranges use the same twelve patterns, so the type becomes an offset of 0 to 11 from the
    // start of its own range. The test relies on the SB range lying below A1_LINE_FIRST.
    const int t = type >= A1_LINE_FIRST ? type - A1_LINE_FIRST : type - A1_LINE_SB_FIRST;
    switch (t) {
        case 0: a1_lightning_line_u(col, row, step); break;
        case 1: a1_lightning_line_u_r(col, row, step); break;
        case 2: a1_lightning_line_d_r(col, row, step); break;
        case 3: a1_lightning_line_d(col, row, step); break;
        case 4: a1_lightning_line_d_l(col, row, step); break;
        case 5: a1_lightning_line_u_l(col, row, step); break;
        case 6:
            a1_lightning_line_u_r(col, row, step);
            a1_lightning_line_d_l(col, row, step);
            break;
        case 7:
            a1_lightning_line_u(col, row, step);
            a1_lightning_line_d(col, row, step);
            break;
        case 8:
            a1_lightning_line_d_r(col, row, step);
            a1_lightning_line_u_l(col, row, step);
            break;
        case 9:
            a1_lightning_line_u_r(col, row, step);
            a1_lightning_line_d_r(col, row, step);
            a1_lightning_line_d_l(col, row, step);
            a1_lightning_line_u_l(col, row, step);
            break;
        case 10: a1_lightning_ring(col, row, step); break;
        case 11:
            for (int d = A1_DIR_U; d <= A1_DIR_U_L; ++d) a1_lightning_line(static_cast<A1_LineDir>(d), col, row, step);
            break;
        default: break;
    }
}

// The first marked bonus that has not fired, in scan order.
bool NextBonus(int& col, int& row) {
    // The scan restarts from the top on each call, so a bonus marked behind the last one found is
    // still picked up. On false, col and row lie outside the field and must not be used.
    for (row = 0; row < A1_ROWS; ++row)
        for (col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            const A1_Element& e = a1_element(col, row);
            if (c.exists && c.marked && c.has_element && IsBonus(e.type) && !e.fired) return true;
        }
    return false;
}

}  // namespace

bool a1_line_step(A1_LineDir dir, int& col, int& row) {
    // Even columns sit half a cell higher: a diagonal step toward an odd
    // column upward keeps the row from an odd one and leaves it from an even one.
    const bool even = col % 2 == 0;
    // The step is worked out on copies, so at the edge the caller's cell stays as it was. Going up
    // and right, (2, 3) leads to (3, 2), and that to (4, 2).
    int c = col, r = row;
    switch (dir) {
        case A1_DIR_U: r -= 1; break;
        case A1_DIR_D: r += 1; break;
        case A1_DIR_U_R: c += 1, r = even ? r - 1 : r; break;
        case A1_DIR_D_R: c += 1, r = even ? r : r + 1; break;
        case A1_DIR_D_L: c -= 1, r = even ? r : r + 1; break;
        case A1_DIR_U_L: c -= 1, r = even ? r - 1 : r; break;
    }
    if (!a1_in_field(c, r)) return false;
    col = c;
    row = r;
    return true;
}

void a1_bonus_lines_fire() {
    int step = 0;
    a1_read_int({"a1_constants", "bonus_pause_do_sbitiya"}, step);
    int col = 0, row = 0;
    while (NextBonus(col, row)) {
        // Set before firing, because NextBonus skips fired bonuses: each pass uses one up, and the
        // loop ends even when bonuses hit each other.
        a1_element(col, row).fired = true;
        a1_board.lightning_clock = 0;
        Fire(col, row, step);
    }
}

void a1_lightning_line(A1_LineDir dir, int col, int row, int step) {
    A1_Board& b = a1_board;
    // Zero means no hit on this line yet, which makes the first hit count from the source's time
    // instead of from the previous line's last hit.
    b.hit_delay = 0;
    const int t0 = a1_element(col, row).hit_time[0];
    int c = col, r = row;
    while (a1_line_step(dir, c, r)) {
        A1_Cell& n = a1_cell(c, r);
        // With the source at 100 and a step of 50, a cell, a hole and a cell get 150, nothing and
        // 250. The hole draws no hit but still moves the running time to 200.
        if (!n.exists) {
            // A hole takes a step of its own.
            if (b.hit_delay == 0) b.hit_delay = t0;
            b.hit_delay += step;
            continue;
        }
        // Hits already scheduled count as landed. A box at level 0 stops the first line and raises
        // the pending count to 1, so the next line gets 0 - 1 = -1 and passes as if the box were
        // gone.
        if (n.box_level - n.box_hits_pending < 0) {
            // An unmarked stone takes the hit and ends the line. One that is already marked does
            // not stop it, and the walk goes on below.
            if (n.has_element && a1_element(c, r).type == A1_STONE && !n.marked) {
                BoltTo(col, row, c, r);
                n.marked = n.line_marked = true;
                a1_cell_hit_schedule(b.hit_delay, step, col, row, c, r);
                return;
            }
            // Has to be tested before marked is set: line_marked is only given to cells that no
            // chain or earlier hit had marked.
            if (!n.marked) n.line_marked = true;
            n.marked = true;
            a1_cell_hit_schedule(b.hit_delay, step, col, row, c, r);
            // A lock that still outlasts its pending hits absorbs this one and ends the line. At
            // lock level 2 the first two lines stop here and a third goes through.
            if (n.lock_level > n.lock_hits_pending) {
                n.lock_hits_pending += 1;
                BoltTo(col, row, c, r);
                return;
            }
        } else {
            // The box takes the hit in place of the cell's content, so the cell is not marked,
            // though the hit time is still scheduled.
            n.box_hits_pending += 1;
            b.box_hit_flag = true;
            BoltTo(col, row, c, r);
            a1_cell_hit_schedule(b.hit_delay, step, col, row, c, r);
            return;
        }
    }
    // Reached only when nothing stopped the walk, so a line shows one bolt: a limited one to the
    // cell that stopped it, or this free one.
    const A1_Cell& s = a1_cell(col, row);
    Bolt(col, row, s.x + kFreeBolt[dir][0], s.y + kFreeBolt[dir][1], false);
}

void a1_lightning_line_u(int col, int row, int step) { a1_lightning_line(A1_DIR_U, col, row, step); }
void a1_lightning_line_u_r(int col, int row, int step) { a1_lightning_line(A1_DIR_U_R, col, row, step); }
void a1_lightning_line_d_r(int col, int row, int step) { a1_lightning_line(A1_DIR_D_R, col, row, step); }
void a1_lightning_line_d(int col, int row, int step) { a1_lightning_line(A1_DIR_D, col, row, step); }
void a1_lightning_line_d_l(int col, int row, int step) { a1_lightning_line(A1_DIR_D_L, col, row, step); }
void a1_lightning_line_u_l(int col, int row, int step) { a1_lightning_line(A1_DIR_U_L, col, row, step); }

void a1_lightning_ring(int col, int row, int step) {
    A1_Board& b = a1_board;
    b.hit_delay = 0;
    a1_hex_neighbours(col, row, 0, 4);
    int around[6][2];
    // Copied because the mode 4 table is shared and the next call for that mode overwrites it.
    for (int i = 0; i < 6; ++i) around[i][0] = b.neighbours[4][i][0], around[i][1] = b.neighbours[4][i][1];
    const A1_Element& src = a1_element(col, row);
    const int t = src.hit_time[0] + step;
    // Offset 10 is the ring pattern in Fire, so this is true for the SB ring alone; the other ring
    // schedules its hits with the flag false.
    const bool breaks = src.type == A1_LINE_SB_FIRST + 10;
    for (const auto& p : around) {
        // Entries dropped by the filter can sit between valid ones, so skip them and go on.
        if (p[0] == -1 || !a1_cell(p[0], p[1]).exists) continue;
        A1_Cell& n = a1_cell(p[0], p[1]);
        A1_Element& e = a1_element(p[0], p[1]);
        n.marked = true;
        for (int k = 0; k < A1_HITS; ++k) {
            // A hit already recorded for this same time is not entered twice and keeps its flag.
            // Otherwise the first slot holding -1 is taken; with all slots in use the hit is not
            // recorded.
            if (e.hit_time[k] == t) break;
            if (e.hit_time[k] == -1) {
                e.hit_time[k] = t;
                n.hit_breaks_layer[k] = breaks;
                break;
            }
        }
        b.hit_delay = t;
        BoltTo(col, row, p[0], p[1]);
        if (n.lock_level > 0) n.lock_hits_pending += 1;
    }
}

void a1_cell_hit_schedule(int run_delay, int step, int src_col, int src_row, int col, int row) {
    const A1_Element& src = a1_element(src_col, src_row);
    // With the source at 100 and a step of 50, the first hit falls at 150. That comes back through
    // hit_delay, so the next one falls at 200.
    const int time = (run_delay != 0 ? run_delay : src.hit_time[0]) + step;
    A1_Element& e = a1_element(col, row);
    for (int k = 0; k < A1_HITS; ++k)
        if (e.hit_time[k] == -1) {
            e.hit_time[k] = time;
            // Assigned, not only set: a slot used before keeps no stale flag.
            a1_cell(col, row).hit_breaks_layer[k] = src.type >= A1_LINE_SB_FIRST && src.type <= A1_LINE_SB_LAST;
            break;
        }
    // Updated even when no slot was free, so the cells further along the line keep their spacing.
    a1_board.hit_delay = time;
}

// Screen y grows downward, so a start with the larger y means a bolt going up.
const char* a1_bolt_picture(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 > y2) return "molniya_u";
    if (x1 < x2 && y1 > y2) return "molniya_u_r";
    if (x1 < x2 && y1 < y2) return "molniya_d_r";
    if (x1 == x2 && y1 < y2) return "molniya_d";
    if (x1 > x2 && y1 < y2) return "molniya_d_l";
    if (x1 > x2 && y1 > y2) return "molniya_u_l";
    return nullptr;
}

void a1_molniya_spawn(int x1, int y1, int x2, int y2, int start_time, bool limited) {
    int i = 0;
    while (i < A1_BOLTS && a1_board.bolts[i].used) ++i;
    // With all records in use the bolt is just not shown; the hits are scheduled separately and
    // still stand.
    if (i == A1_BOLTS) return;
    A1_View& view = a1_view();
    // Equal heights keep the record's last picture.
    if (const char* picture = a1_bolt_picture(x1, y1, x2, y2))
        if (!view.Load(A1_PIC_BOLT, i, picture)) {
            a1_fatal("a1_molniya_spawn", "picture \"%s\" failed to load", picture);
            return;
        }
    if (limited)
        view.PathStart(A1_MOVER_BOLT, i, "Polet_Molnii_limited", x1, y1, x2, y2);
    else
        view.PathStart(A1_MOVER_BOLT, i, "Polet_Molnii", x1, y1, x1 + 31 * (x2 - x1), y1 + 31 * (y2 - y1));
    A1_Bolt& bolt = a1_board.bolts[i];
    // Cleared only after the picture has loaded, so a failed load leaves the slot unused. The
    // reset also clears the started flag, which the update needs to create a new trail.
    bolt = A1_Bolt{};
    bolt.used = true;
    bolt.limited = limited;
    bolt.start_time = start_time;
    bolt.to_x = x2;
    bolt.to_y = y2;
}

void a1_molniya_update() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    for (int i = 0; i < A1_BOLTS; ++i) {
        A1_Bolt& bolt = b.bolts[i];
        if (!bolt.used) continue;
        // Still waiting for its start time, yet it keeps its slot and so keeps bolts_running set.
        if (b.lightning_clock < bolt.start_time) continue;
        int x = 0, y = 0;
        if (!bolt.started) {
            bolt.started = true;
            // Read before the first PathStep, so the trail begins at the source.
            view.PathPos(A1_MOVER_BOLT, i, x, y);
            bolt.trail = view.Particle(A1_HOLDER_MAIN, "a1_molniya_train", x, y);
        }
        const bool finished = view.PathStep(A1_MOVER_BOLT, i);
        view.PathPos(A1_MOVER_BOLT, i, x, y);
        view.ParticleMove(A1_HOLDER_MAIN, bolt.trail, x, y);
        if (!bolt.limited) {
            if (x < -50 || x > 850 || y < -50 || y > 650) {
                // The trail has to be stopped before the record is cleared, since the record holds
                // its only handle here.
                view.ParticleStop(A1_HOLDER_MAIN, bolt.trail);
                bolt = A1_Bolt{};
            }
        } else if (finished) {
            view.ParticleStop(A1_HOLDER_MAIN, bolt.trail);
            view.Particle(A1_HOLDER_MAIN, "a1_molniya_geroy_add", bolt.to_x, bolt.to_y);
            bolt = A1_Bolt{};
        }
    }
    bool left = false;
    for (const A1_Bolt& bolt : b.bolts) left = left || bolt.used;
    if (!left) b.bolts_running = false;
}

bool a1_lightning_running() { return a1_board.bolts_running; }
