// Drawing the field's cells, elements and chain arrows (see a1_field_draw.h).
#include "game/board/a1_field_draw.h"

#include "game/board/a1_gfx.h"
#include "game/board/a1_glint.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"

namespace {

// Paints the field from a1_board, using the pictures that share each cell's index in the graphics
// arrays. Tiles, the chain highlight and boxes form the lowest layer; resting elements, moving
// elements and the descender arrows follow in separate passes, and the chain's arrows have a call
// of their own. Lights and descender arrows appear only while a1_field_quiet holds. The board
// state is only read, but the descender lights advance as they are drawn, so the elements must be
// drawn once a frame.
struct Offset {
    int dx = 0, dy = 0;
};
// Read at every draw, as the tuning may change between levels.
Offset ReadOffset(const char* key) {
    Offset o;
    a1_read_int({"a1_constants", key, 1}, o.dx);
    a1_read_int({"a1_constants", key, 2}, o.dy);
    return o;
}

// A descender's light, on a quiet field; its effect runs with the frame.
void DescenderLight(int i, int x, int y, const Offset& o) {
    A1_ElementGfx& g = a1_element_gfx[i];
    // Runs only when the light is drawn: it stands still while the field is not quiet, and a
    // second draw in one frame would double its speed.
    g.light_fx.Update(static_cast<float>(a1_frame_ms()) / 1000.0f);
    g.light_sprite.DrawFullInt(x + o.dx, y + o.dy, 0, g.light_fx.GetHScale(), g.light_fx.GetVScale(),
                               g.light_fx.GetAngle(), g.light_fx.GetAlpha(), 255, 255, 255);
}

// The lights of descenders and stones, shown on a quiet field only.
void Lights(int i, int x, int y, bool quiet, const Offset& light) {
    if (!quiet) return;
    const A1_Element& e = a1_board.elements[i];
    if (e.type == A1_DESCENDER) DescenderLight(i, x, y, light);
    // The variant is an index into a1_stone_light, hence the range test. Stones of one variant
    // share a light.
    if (e.type == A1_STONE && e.variant >= 0 && e.variant < A1_STONE_VARIANTS)
        a1_stone_light[e.variant].DrawAtInt(x, y);
}

}  // namespace

void a1_field_tiles_draw() {
    // The marks can outlast the drawing of the chain, so the highlight also depends on the turn
    // state.
    const bool selecting = a1_board.turn_state > A1_TURN_RESOLVING;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            if (!c.exists) continue;
            A1_CellGfx& g = a1_cell_gfx[a1_index(col, row)];
            g.tile.DrawAtInt(c.x, c.y);
            if (c.marked && selecting) {
                a1_board_pictures[A1_BP_SELECTED].DrawAtInt(c.x, c.y);
                a1_board_pictures[A1_BP_SELECTED_2].DrawAtInt(c.x, c.y);
            }
            // Boxes of levels 3 to 5 have no picture.
            if (c.box_level >= 0 && c.box_level <= 2) g.box.DrawAtInt(c.x, c.y);
        }
}

void a1_field_elements_draw() {
    // Read once, so that the passes below agree within a frame.
    const bool quiet = a1_field_quiet();
    const Offset light = ReadOffset("opuscanec_light_dxy");
    // Resting elements, with their lights and the locks over them.
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const int i = a1_index(col, row);
            const A1_Cell& c = a1_board.cells[i];
            const A1_Element& e = a1_board.elements[i];
            if (!c.has_element || !e.visible || e.moving) continue;
            a1_element_gfx[i].sprite.DrawAtInt(e.to_x, e.to_y);
            Lights(i, e.to_x, e.to_y, quiet, light);
            // Drawn after the element so that the lock lies over it.
            if (c.lock_level > 0) a1_cell_gfx[i].lock.DrawAtInt(c.x, c.y);
        }
    // Moving elements, where their move has brought them.
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const int i = a1_index(col, row);
            const A1_Element& e = a1_board.elements[i];
            // A second pass, so that a moving element lies over the resting ones, whichever cell
            // it belongs to.
            if (!a1_board.cells[i].has_element || !e.visible || !e.moving) continue;
            A1_ElementGfx& g = a1_element_gfx[i];
            // The place comes from the move effect, cut to whole pixels; to_x and to_y are where
            // the move will end.
            const int x = static_cast<int>(g.move_fx.GetX()), y = static_cast<int>(g.move_fx.GetY());
            g.sprite.DrawAtInt(x, y);
            Lights(i, x, y, quiet, light);
        }
    // The arrows under resting descenders.
    if (!quiet) return;
    // This last pass puts the arrows over the elements of neighbouring cells.
    const Offset arrow = ReadOffset("opuscanec_arrow_dxy");
    CFXSprite& picture = a1_board_pictures[A1_BP_ARROW];
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const int i = a1_index(col, row);
            const A1_Element& e = a1_board.elements[i];
            if (!a1_board.cells[i].has_element || !e.visible || e.moving || e.type != A1_DESCENDER) continue;
            // The effect's position is added as a shift to the resting place. One effect serves
            // all the arrows, so they move in step.
            picture.DrawFull(static_cast<float>(e.to_x + arrow.dx) + a1_arrow_fx.GetX(),
                             static_cast<float>(e.to_y + arrow.dy) + a1_arrow_fx.GetY(), 0, a1_arrow_fx.GetHScale(),
                             a1_arrow_fx.GetVScale(), a1_arrow_fx.GetAngle(), a1_arrow_fx.GetAlpha(), 255, 255, 255);
        }
}

void a1_chain_arrows_draw() {
    for (int r = 0; r < A1_CELLS; ++r) {
        const A1_ChainArrow& a = a1_board.arrows[r];
        // The slot number also picks the picture, which a1_chain_arrows_build loaded under the
        // same number.
        if (a.used) a1_chain_arrow_gfx[r].DrawAtInt(a.x, a.y);
    }
}
