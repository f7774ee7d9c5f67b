// Stand-in for the turn's removal pass until its own module takes it over:
// it takes the marked elements out and ends the turn.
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
