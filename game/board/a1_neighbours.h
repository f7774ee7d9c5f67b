// The hexagonal neighbour rule with its six filter modes.
#pragma once

// Fills the mode's table (a1_board.neighbours[mode]) with the in-field
// neighbours of (col, row) in their fixed order, padded with (-1, -1), then
// sets each neighbour the mode's filter drops to (-1, -1) in place: callers
// skip the holes rather than stop at the first one.
//   0, 1  chain: exists, holds an element that is neither descender nor
//         stone, same type or either type wild, no box
//   2     move search: as 0 but only the neighbour's own type may be wild
//   3, 4  exists and has no box
//   5     every in-field neighbour
void a1_hex_neighbours(int col, int row, int type, int mode);
