// Stand-ins for the turn's refill and move search until their own modules
// take them over: the refill leaves the field as it is, and every search
// finds a move.
#include "game/board/a1_moves.h"
#include "game/board/a1_refill.h"
#include "game/board/a1_state.h"

void a1_board_fall_refill() {}
void a1_refill_queue_clear(int) {}
void a1_element_drop_new(int, int, int, int) {}

int a1_moves_find(int) {
    a1_board.move_count = 1;
    return 0;
}
void a1_hint_highlight_update() {}
void a1_field_shuffle() {}
