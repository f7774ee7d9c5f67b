// Stand-ins for the turn's removal pass, refill and move search until their
// own modules take them over: the removal pass takes the marked elements
// out and ends the turn, the refill leaves the field as it is, and every
// search finds a move.
#include "game/board/a1_moves.h"
#include "game/board/a1_refill.h"
#include "game/board/a1_removal.h"
#include "game/board/a1_state.h"

void a1_remove_matched() {
    for (A1_Cell& c : a1_board.cells)
        if (c.exists && c.marked && c.box_level < 0 && c.has_element && c.lock_level == 0) {
            A1_Element& e = a1_board.elements[&c - a1_board.cells];
            c.has_element = false;
            e.visible = false;
        }
    a1_board.turn_state += 1;
}

void a1_removal_arm() {}

void a1_board_fall_refill() {}
void a1_refill_queue_clear(int) {}
void a1_element_drop_new(int, int, int, int) {}

int a1_moves_find(int) {
    a1_board.move_count = 1;
    return 0;
}
void a1_hint_highlight_update() {}
void a1_field_shuffle() {}
void a1_hint_dismiss() {
    a1_board.hint_clock = 0;
    for (A1_Cell& c : a1_board.cells) c.hint = false;
}
