// Building cells and their elements: the cell reset before a level is
// built, the pictures each element type, tile layer, box and lock uses,
// and the meaning of the level file's MAP and YASCHIK codes.
#pragma once

#include <cstddef>

// The picture of an element type into `out`; false for types without one.
bool a1_element_picture(int type, int variant, char* out, std::size_t size);

// Loads the element's picture for its type (a descender also its light);
// a picture that fails is the fatal stop. 1, or 0 after that stop.
int a1_element_sprite_load(int col, int row, int type, int variant);

// Every cell absent (level preparation).
void a1_field_tiles_clear();
// The per-level reset of one cell and its element; its centre from the origin.
void a1_cell_reset(int col, int row);

// One cell from its MAP and YASCHIK codes (the cell reset first): layers,
// box, lock, element, start-empty mark and the goal total. Unknown codes
// and level-file entries on a hole are warned about (naming the level and
// the cell) and taken as nothing. 1, or 0 after a picture failed.
int a1_cell_build(int col, int row, int map, int yaschik, int level_number);

// Places a resting element of the type in the cell, with its picture.
int a1_element_place(int col, int row, int type, int variant);
