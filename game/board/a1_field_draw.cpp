// Drawing the field's cells and elements (see a1_field_draw.h).
#include "game/board/a1_field_draw.h"

#include "game/board/a1_gfx.h"
#include "game/board/a1_state.h"

void a1_field_tiles_draw() {
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            if (!c.exists) continue;
            A1_CellGfx& g = a1_cell_gfx[a1_index(col, row)];
            g.tile.DrawAtInt(c.x, c.y);
            // Boxes of levels 3 to 5 have no picture.
            if (c.box_level >= 0 && c.box_level <= 2) g.box.DrawAtInt(c.x, c.y);
        }
}

void a1_field_elements_draw() {
    // Resting elements, with the locks over them.
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const int i = a1_index(col, row);
            const A1_Cell& c = a1_board.cells[i];
            const A1_Element& e = a1_board.elements[i];
            if (!c.has_element || !e.visible || e.moving) continue;
            a1_element_gfx[i].sprite.DrawAtInt(e.to_x, e.to_y);
            if (c.lock_level > 0) a1_cell_gfx[i].lock.DrawAtInt(c.x, c.y);
        }
    // Moving elements, where their move has brought them.
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const int i = a1_index(col, row);
            const A1_Element& e = a1_board.elements[i];
            if (!a1_board.cells[i].has_element || !e.visible || !e.moving) continue;
            A1_ElementGfx& g = a1_element_gfx[i];
            g.sprite.DrawAtInt(static_cast<int>(g.move_fx.GetX()), static_cast<int>(g.move_fx.GetY()));
        }
}
