// The idle glint (see a1_glint.h).
#include "game/board/a1_glint.h"

#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/board/a1_waves.h"

// Lets one randomly chosen resting colour element glint each time enough quiet time has gathered:
// the clock stands still while the field is not quiet, and a due glint goes to the view with the
// cell index and type.
bool a1_field_quiet() {
    const A1_Board& b = a1_board;
    return !b.intro_running && !b.end_running && !b.field_wave && !a1_show_tiles_running();
}

void a1_element_glint_update() {
    A1_Board& b = a1_board;
    if (!a1_field_quiet()) return;
    b.glint_clock += a1_frame_ms();
    int wait = 0;
    if (!a1_need_int({"a1_constants", "time_mig_el"}, wait) || b.glint_clock < wait) return;
    // Cleared before the search, so a field without candidates waits a whole interval again
    // instead of being scanned every frame.
    b.glint_clock = 0;
    int candidates[A1_CELLS];
    int n = 0;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            const A1_Element& e = a1_element(col, row);
            if (c.exists && c.has_element && !e.moving && c.box_level == -1 && c.lock_level == 0 &&
                e.type <= A1_COLOUR_LAST)
                candidates[n++] = a1_index(col, row);
        }
    if (n == 0) return;
    const int i = candidates[a1_random(0, n)];
    a1_view().Glint(i, b.elements[i].type);
}
