// Gravity and the refill after a turn: elements fall down their columns and
// new ones drop in from above, dealt by the level's bonus phases.
#pragma once

#include "game/board/a1_fill.h"

// Gravity, then the two refill queues; called by the board update in turn
// state 1, at the settle step and when a descender leaves the field.
void a1_board_fall_refill();
// q = 0 or 1 empties that queue; q = -1 empties both.
void a1_refill_queue_clear(int q);
// Gives the cell a new element of the type, dropping in from above the
// board (pause 1: the reshuffle's short wait before it drops).
void a1_element_drop_new(int col, int row, int type, int pause);
// A random entry of the level's allowed types (colour 0 when the list is empty).
int a1_random_allowed_type();
