// Neighbours and their filters (see a1_neighbours.h).
#include "game/board/a1_neighbours.h"

#include "game/board/a1_state.h"

namespace {

bool Plain(const A1_Cell& c, const A1_Element& e) {
    return c.exists && c.has_element && e.type != A1_DESCENDER && e.type != A1_STONE && c.box_level < 0;
}

// Modes 0 and 1 let a wildcard type match any plain element. Mode 2 does not: a wildcard there
// accepts its own type and other wildcards, but no colours.
bool Kept(int mode, int type, int col, int row) {
    const A1_Cell& c = a1_cell(col, row);
    const A1_Element& e = a1_element(col, row);
    switch (mode) {
        case 0:
        case 1: return Plain(c, e) && (e.type == type || a1_is_wild(type) || a1_is_wild(e.type));
        case 2: return Plain(c, e) && (e.type == type || a1_is_wild(e.type));
        case 3:
        case 4: return c.exists && c.box_level < 0;
        default: return true;
    }
}

}  // namespace

void a1_hex_neighbours(int col, int row, int type, int mode) {
    if (mode < 0 || mode >= A1_NEIGHBOUR_MODES) return;
    int(&t)[6][2] = a1_board.neighbours[mode];
    // The side columns are shifted by half a cell, so the second row beside the cell depends on
    // parity: (2, 3) touches rows 3 and 2 of column 3.
    const int row2 = col % 2 == 0 ? row - 1 : row + 1;
    const int candidates[6][2] = {{col + 1, row},  {col + 1, row2}, {col - 1, row},
                                  {col - 1, row2}, {col, row - 1},  {col, row + 1}};
    int n = 0;
    for (const auto& c : candidates)
        if (a1_in_field(c[0], c[1])) {
            t[n][0] = c[0];
            t[n][1] = c[1];
            ++n;
        }
    for (; n < 6; ++n) t[n][0] = t[n][1] = -1;
    // Rejected entries are blanked in place, so gaps can appear anywhere and readers must check
    // all six.
    for (auto& p : t)
        if (p[0] >= 0 && !Kept(mode, type, p[0], p[1])) p[0] = p[1] = -1;
}
