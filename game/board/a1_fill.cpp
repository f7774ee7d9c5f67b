// Random fill and bonus phases (see a1_fill.h).
#include "game/board/a1_fill.h"

#include "game/board/a1_cells.h"
#include "game/board/a1_random.h"
#include "game/board/a1_refill.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"

// Gives a level its first elements and moves the refill from one bonus phase to the next. The fill
// goes through a1_element_place, so the cells must have been built first. The phases keep their
// turn count, length and chances in a1_board.refill.
void a1_field_fill_random() {
    A1_Board& b = a1_board;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            if (!c.exists || c.has_element || c.box_level != -1 || b.start_empty[a1_index(col, row)]) continue;
            int type = a1_random_allowed_type();
            // Level index 6 always starts with colour 0 in this cell.
            if (b.current_level == 6 && col == 3 && row == 4) type = 0;
            if (!a1_element_place(col, row, type, -1)) return;
        }
}

void a1_bonus_phase_next() {
    A1_Refill& r = a1_board.refill;
    if (r.turns_in_phase < r.phase_length) return;
    r.turns_in_phase = 0;
    // Phases count from 1 and wrap: with three of them the order is 1, 2, 3, 1.
    r.phase = r.phase + 1 > r.phase_count ? 1 : r.phase + 1;
    const A1_LevelKey key = a1_level_key("LEVEL", a1_board.current_level + 1);
    int low = 0, high = 0;
    // The turn limits are stored in pairs, so phase 2 reads entries 3 and 4.
    if (!a1_need_int({"levels_bonus", key.text, "turns", 2 * r.phase - 1}, low)) return;
    if (!a1_need_int({"levels_bonus", key.text, "turns", 2 * r.phase}, high)) return;
    r.phase_length = a1_random(low, high);
    for (int k = 0; k < 5; ++k)
        if (!a1_need_int({"levels_bonus", key.text, "ver", k + 1, r.phase}, r.chance[k])) return;
}
