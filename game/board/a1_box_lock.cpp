// Box and lock hits (see a1_box_lock.h).
#include "game/board/a1_box_lock.h"

#include "game/board/a1_neighbours.h"
#include "game/board/a1_score.h"
#include "game/board/a1_shards.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

// The box picture for its new level; below 0 the box is gone.
void BoxLevelDown(A1_Cell& c, int index) {
    c.box_level -= 1;
    // Level 0 is still a box and takes one more hit; -1 is the one value that stands for no box.
    if (c.box_level < 0) {
        c.box_level = -1;
        return;
    }
    static const char* const names[] = {"yaschik_0", "yaschik_1", "yaschik_2"};
    // Also keeps the index inside names. A hit from 5 to 4 loads nothing, while one from 3 to 2
    // brings in yaschik_2, the first picture such a box gets.
    if (c.box_level > 2) return;
    if (!a1_view().Load(A1_PIC_BOX, index, names[c.box_level]))
        a1_fatal("a1_box_hit", "picture \"%s\" failed to load", names[c.box_level]);
}

}  // namespace

void a1_score_box_hit(int hit_slot) {
    if (hit_slot < 0 || hit_slot >= A1_HITS) return;
    A1_Board& b = a1_board;
    for (int row = 0; row < A1_ROWS && !a1_stopped(); ++row)
        for (int col = 0; col < A1_COLS && !a1_stopped(); ++col) {
            A1_Cell& c = a1_cell(col, row);
            if (!c.exists || c.box_level < 0) continue;
            a1_hex_neighbours(col, row, 0, 3);
            for (const auto& n : b.neighbours[3]) {
                if (n[0] < 0) continue;
                const A1_Cell& m = a1_cell(n[0], n[1]);
                // A neighbour counts only with a hit time of exactly 0 in this slot; a positive
                // time is a hit still to come and a negative one is no hit.
                if (!m.marked || m.removal_done || a1_element(n[0], n[1]).hit_time[hit_slot] != 0) continue;
                // The debris needs the level before the hit, so it is spawned ahead of
                // BoxLevelDown.
                a1_shards_spawn(c.x, c.y, A1_SHARDS_BOX, c.box_level, -1);
                int v = 0;
                if (!a1_need_int({"a1_score", "SCORE_YASCHIK"}, v)) return;
                v *= b.combo;
                a1_score_add(v);
                a1_view().AddFlyText("text_score_turn", c.x, c.y, 0, 0, v);
                BoxLevelDown(c, a1_index(col, row));
                break;
            }
        }
}

void a1_box_hits_update() {
    A1_Board& b = a1_board;
    int waiting = 0;
    for (int row = 0; row < A1_ROWS && !a1_stopped(); ++row)
        for (int col = 0; col < A1_COLS && !a1_stopped(); ++col) {
            A1_Cell& c = a1_cell(col, row);
            if (!c.exists || c.box_level < 0 || c.box_hits_pending <= 0) continue;
            A1_Element& e = a1_element(col, row);
            for (int k = 0; k < A1_HITS; ++k) {
                // The level is tested again for each slot because an earlier slot of this same
                // pass may have destroyed the box.
                if (e.hit_time[k] < 0 || c.box_level < 0) continue;
                ++waiting;
                if (b.lightning_clock < e.hit_time[k]) continue;
                const int level = c.box_level;
                // Boxes of level 4 and 5 lose a level without points. The score entries count from
                // 1, so a box at level 2 reads entry 3.
                if (level <= 3) {
                    int v = 0;
                    if (!a1_need_int({"a1_score", "SCORE_ZA_YASCHIK", level + 1}, v)) return;
                    v *= b.combo;
                    // A time above 0 scores now with its own text; a time of 0 goes silently into
                    // the turn total.
                    if (e.hit_time[k] > 0) {
                        a1_score_add(v);
                        a1_view().AddFlyText("text_score_turn", c.x, c.y, 0, 0, v);
                    } else {
                        b.turn_total += v;  // given with the turn score
                    }
                }
                c.box_hits_pending -= 1;
                a1_shards_spawn(c.x, c.y, A1_SHARDS_BOX, level, -1);
                // Empties the slot, or the next call would apply the same hit again.
                e.hit_time[k] = -1;
                BoxLevelDown(c, a1_index(col, row));
            }
        }
    // The count takes in hits applied during this call, so the flag falls at the earliest one call
    // after the last hit.
    if (waiting == 0) b.box_hit_flag = false;
}

// Scores the lock by its level before the hit, then lowers it. With a combo of 3, a lock at 2
// gives entry 2 unmultiplied and drops to 1; the next hit gives entry 1 times 3 and opens it.
void a1_score_lock_hit(int col, int row, int) {
    if (!a1_in_field(col, row)) return;
    A1_Cell& c = a1_cell(col, row);
    if (c.lock_level <= 0) return;
    A1_Board& b = a1_board;
    a1_shards_spawn(c.x, c.y, A1_SHARDS_LOCK, c.lock_level, -1);
    int v = 0;
    if (!a1_need_int({"a1_score", "SCORE_ZA_ZAMOK", c.lock_level}, v)) return;
    // Only the first level's opening takes the combo.
    if (c.lock_level == 1) v *= b.combo;
    a1_score_add(v);
    a1_view().AddFlyText("text_score_turn", c.x, c.y, 0, 0, v);
    c.lock_level -= 1;
    // Level 1 shows zamok_0, the same pairing a1_cell_build uses.
    if (c.lock_level == 1) {
        if (!a1_view().Load(A1_PIC_LOCK, a1_index(col, row), "zamok_0"))
            a1_fatal("a1_score_lock_hit", "picture \"zamok_0\" failed to load");
    } else if (c.lock_level <= 0) {
        c.lock_level = 0;
    }
}
