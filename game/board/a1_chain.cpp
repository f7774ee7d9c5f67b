// Chain selection (see a1_chain.h).
#include "game/board/a1_chain.h"

#include "game/board/a1_neighbours.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

// Keeps the player's chain as a list of cells in a1_board and changes it as cells are picked.
// a1_chain_cell_select decides between starting, cutting back, appending and bridging. Neighbour
// table 0 holds the cells that may follow the last one, so it must be refilled after the chain's
// end or type changes. Entries are packed from index 0 and closed by an unused one, which the
// loops here rely on. The arrows are rebuilt from that list.
const A1_ArrowShape a1_arrow_shapes[6] = {
    {"Strelka_V", 0, -25}, {"Strelka_V_P", 22, -14}, {"Strelka_N_P", 23, 13},
    {"Strelka_N", 0, 26},  {"Strelka_N_L", -23, 13}, {"Strelka_V_L", -22, -14},
};

namespace {

constexpr int kChainMax = A1_CELLS;

int TypeAt(int col, int row) { return a1_element(col, row).type; }

// The neighbours of the chain's last cell that may follow it.
void LastNeighbours() {
    // Reads the last cell and the chain type, so both must be up to date before the call.
    A1_Board& b = a1_board;
    a1_hex_neighbours(b.chain_last_col, b.chain_last_row, b.chain_type, 0);
}

void Append(int col, int row) {
    A1_Board& b = a1_board;
    if (b.chain_length >= kChainMax) return;
    a1_cell(col, row).marked = true;
    b.chain[b.chain_length] = {true, col, row};
    ++b.chain_length;
    // Closes the list, so that an entry left from a longer chain is not read as part of this one.
    if (b.chain_length < kChainMax) b.chain[b.chain_length].used = false;
}

void Rebuild() {
    // The build puts arrows into free slots, so without the clear the old arrows would stay beside
    // the new ones.
    a1_chain_arrows_clear();
    a1_chain_arrows_build();
}

void AppendRebuilt(int col, int row) {
    Append(col, row);
    Rebuild();
}

bool InTable(int mode, int col, int row) {
    for (const auto& n : a1_board.neighbours[mode])
        if (n[0] >= 0 && n[0] == col && n[1] == row) return true;
    return false;
}

// Makes an earlier cell the last one again. In a chain of five picked back at index 1, entries 2
// to 4 are released with their marks and the length becomes 2.
void CutBack(int col, int row, int type) {
    A1_Board& b = a1_board;
    int i = 0;
    while (i < b.chain_length && !(b.chain[i].col == col && b.chain[i].row == row)) ++i;
    int removed = 0;
    for (int k = i + 1; k < kChainMax && b.chain[k].used; ++k) {
        b.chain[k].used = false;
        a1_cell(b.chain[k].col, b.chain[k].row).marked = false;
        ++removed;
        Rebuild();
    }
    b.chain_length -= removed;
    b.chain_last_col = col;
    b.chain_last_row = row;
    // Cut back to bonus cells only: the chain matches that bonus again.
    if (a1_is_wild(type)) {
        bool plain = false;
        // In a chain of bonus, bonus, colour that is cut back to the second bonus, the colour is
        // gone, so cells must no longer be held to it.
        for (int k = 0; k < kChainMax && b.chain[k].used; ++k)
            plain = plain || !a1_is_wild(TypeAt(b.chain[k].col, b.chain[k].row));
        if (!plain) b.chain_type = type;
    }
    LastNeighbours();
    b.chain_changed = true;
}

// Joins a picked cell of the chain's own type that does not touch the last cell, by way of the
// unmarked cells found both around the last cell (table 0) and around the picked one (table 1).
// Two such cells may both be added, ahead of the picked one.
void Bridge(int col, int row, int type) {
    A1_Board& b = a1_board;
    if (type != b.chain_type || (col == b.chain_last_col && row == b.chain_last_row) || b.chain_length > kChainMax - 2)
        return;
    a1_hex_neighbours(col, row, b.chain_type, 1);
    int added = 0;
    for (const auto& far : b.neighbours[1]) {
        if (far[0] < 0) continue;
        for (const auto& near : b.neighbours[0]) {
            if (near[0] != far[0] || near[1] != far[1] || a1_cell(near[0], near[1]).marked) continue;
            // From 139 cells only the far cell still fits: a second common
            // neighbour is left out.
            if (b.chain_length >= kChainMax - 1) continue;
            AppendRebuilt(near[0], near[1]);
            ++added;
        }
    }
    // With no common neighbour the chain stays as it was.
    if (added == 0) return;
    AppendRebuilt(col, row);
    a1_view().PlaySound("cell_selected");
    b.chain_changed = true;
    b.chain_last_col = col;
    b.chain_last_row = row;
    LastNeighbours();
}

}  // namespace

int a1_arrow_dir(int ac, int ar, int bc, int br) {
    // Odd columns sit lower, so the side neighbours depend on the column. From (2, 3) the upper
    // right one is (3, 2); from (3, 3) it is (4, 3).
    const int side = ac % 2 == 0 ? ar - 1 : ar;  // row of the upper side neighbours
    if (bc == ac && br == ar - 1) return A1_ARROW_UP;
    if (bc == ac && br == ar + 1) return A1_ARROW_DOWN;
    if (bc == ac + 1 && br == side) return A1_ARROW_UP_RIGHT;
    if (bc == ac + 1 && br == side + 1) return A1_ARROW_DOWN_RIGHT;
    if (bc == ac - 1 && br == side) return A1_ARROW_UP_LEFT;
    if (bc == ac - 1 && br == side + 1) return A1_ARROW_DOWN_LEFT;
    return -1;
}

void a1_chain_cell_select(int col, int row) {
    A1_Board& b = a1_board;
    A1_Cell& c = a1_cell(col, row);
    const int type = TypeAt(col, row);
    if (type == A1_DESCENDER || type == A1_STONE) return;
    if (!b.chain_started) {
        b.chain_started = true;
        b.chain_last_col = col;
        b.chain_last_row = row;
        b.chain_type = type;
        a1_hex_neighbours(col, row, type, 0);
        Append(col, row);
        b.chain_changed = true;
        a1_view().PlaySound("cell_selected");
        return;
    }
    // The last cell is marked too, but picking it again must not cut; Bridge turns it away, so a
    // pointer at rest there changes nothing.
    const bool last = col == b.chain_last_col && row == b.chain_last_row;
    if (c.marked && !last) {
        CutBack(col, row, type);
        return;
    }
    if (b.chain_length < kChainMax && InTable(0, col, row)) {
        AppendRebuilt(col, row);
        a1_view().PlaySound("cell_selected");
        // A chain begun on a bonus takes the type of the cell that follows. This comes before
        // LastNeighbours, which searches by the new type.
        if (a1_is_wild(b.chain_type)) b.chain_type = type;
        b.chain_changed = true;
        b.chain_last_col = col;
        b.chain_last_row = row;
        LastNeighbours();
        return;
    }
    Bridge(col, row, type);
}

void a1_chain_arrows_build() {
    A1_Board& b = a1_board;
    for (int a = 0; a + 1 < kChainMax && b.chain[a].used; ++a) {
        if (!b.chain[a + 1].used) break;
        int r = 0;
        while (r < kChainMax && b.arrows[r].used) ++r;
        if (r == kChainMax) return;
        const A1_ChainEntry &from = b.chain[a], &to = b.chain[a + 1];
        const int dir = a1_arrow_dir(from.col, from.row, to.col, to.row);
        if (dir < 0) continue;  // only neighbours follow each other
        const A1_Cell& c = a1_cell(from.col, from.row);
        A1_ChainArrow& arrow = b.arrows[r];
        arrow.used = true;
        arrow.dir = dir;
        // The offsets are about half a step towards the next cell, 22 of the 44 between columns,
        // which puts the arrow between the two.
        arrow.x = c.x + a1_arrow_shapes[dir].dx;
        arrow.y = c.y + a1_arrow_shapes[dir].dy;
        if (!a1_view().Load(A1_PIC_ARROW, r, a1_arrow_shapes[dir].picture)) {
            a1_fatal("a1_chain_arrows_build", "picture \"%s\" failed to load", a1_arrow_shapes[dir].picture);
            return;
        }
    }
}

void a1_chain_arrows_clear() {
    for (A1_ChainArrow& a : a1_board.arrows) a.used = false;
}

void a1_chain_clear() {
    A1_Board& b = a1_board;
    b.chain_started = false;
    for (int k = 0; k < kChainMax && b.chain[k].used; ++k) b.chain[k].used = false;
    // Goes over the whole field and not just the listed cells. The arrows are left alone and need
    // a1_chain_arrows_clear.
    for (A1_Cell& c : b.cells) c.marked = false;
    b.chain_length = 0;
}
