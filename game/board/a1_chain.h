// The chain the player draws: started on a cell, grown by matching
// neighbours of its last cell, cut back when the pointer returns to an
// earlier cell, bridged over a one-cell gap, and the arrows between
// consecutive cells. At most A1_CELLS cells.
#pragma once

// The six arrow directions, with their pictures and offsets from the
// first cell's centre.
enum A1_ArrowDir {
    A1_ARROW_UP,
    A1_ARROW_UP_RIGHT,
    A1_ARROW_DOWN_RIGHT,
    A1_ARROW_DOWN,
    A1_ARROW_DOWN_LEFT,
    A1_ARROW_UP_LEFT
};
struct A1_ArrowShape {
    const char* picture;
    int dx, dy;
};
extern const A1_ArrowShape a1_arrow_shapes[6];

// The direction from cell A to its neighbour B, -1 when B is no neighbour.
int a1_arrow_dir(int a_col, int a_row, int b_col, int b_row);

// The board input hands every picked cell here.
void a1_chain_cell_select(int col, int row);

// Arrows for every consecutive pair of chain cells; a picture that fails
// to load is the fatal stop and ends the build.
void a1_chain_arrows_build();
void a1_chain_arrows_clear();

// No chain: entries, length and the cells' marks cleared.
void a1_chain_clear();
