// The field's draw on a real frame, with plain coloured squares for
// pictures (drawn from their top-left corner): the selection highlight
// shows on chain cells while a chain is drawn, not while the turn
// resolves; a stone's light only on a quiet field; no lock over a moving
// element.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "game/board/a1_field_draw.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_state.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"

namespace {

// The frame is small but holds the largest square, which covers 20 to 31 both ways. kW is also the
// row length that Is counts with.
constexpr int kW = 64, kH = 64;

struct Rgb {
    int r, g, b;
};
// Builds one sprite entry as settings text: the size twice, then the same colour for all four
// corners, which gives an even fill. For kTile each corner reads 255, 0, 0, 255, the leading 255
// being the same for every colour.
std::string Square(int size, const Rgb& c) {
    std::string corner = ", 255, " + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b);
    return "{ '', " + std::to_string(size) + ", " + std::to_string(size) + corner + corner + corner + corner + " }";
}
// Any two of these colours differ by at least 127 in some channel, far more than the tolerance in
// Is, so a pixel cannot match two of them.
const Rgb kTile{0, 0, 255}, kSelected{255, 0, 0}, kStone{128, 128, 128}, kLight{255, 255, 0}, kLock{255, 0, 255};

// All squares start at (20, 20) and shrink from 12 for the tile through 10, 6 and 4 to 3 for the
// lock. A probe point therefore tells them apart: (28, 28) lies in the tile and highlight alone,
// (25, 25) in the stone but not its light, (21, 21) in all of them.
class FieldDraw : public testsupport::EngineFolderTest {
protected:
    // Pixels of the last Render, row by row, four bytes each.
    std::string frame_;

    void SetUp() override {
        UseFreshParams();
        // The settings must stand before the window and the sprite module start, because the loads
        // below find their pictures by these names.
        StartSettings(
            "screen = {}\nFX = {}\nsprites = { SPRITES = {\n"
            "  sota = " +
            Square(12, kTile) + ",\n  videlenniy = " + Square(10, kSelected) +
            ",\n  videlenniy_2 = " + Square(10, kSelected) + ",\n  kamen_0 = " + Square(6, kStone) +
            ",\n  kamen_light_0 = " + Square(4, kLight) + ",\n  zamok_0 = " + Square(3, kLock) + ",\n} }\n");
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        // The board is a global shared by all tests in the program, so each test starts from an
        // empty one.
        a1_board = A1_Board{};
        ASSERT_TRUE(a1_board_pictures[A1_BP_SELECTED].Load("videlenniy"));
        ASSERT_TRUE(a1_board_pictures[A1_BP_SELECTED_2].Load("videlenniy_2"));
        ASSERT_TRUE(a1_stone_light[0].Load("kamen_light_0"));
        // One cell at (20, 20) with a stone.
        A1_Cell& c = a1_cell(0, 0);
        c.exists = true;
        c.layers = 0;
        c.x = c.y = 20;
        c.has_element = true;
        A1_Element& e = a1_element(0, 0);
        e.type = A1_STONE;
        e.variant = 0;
        e.visible = true;
        // The element's target is the cell's own place, so the stone rests there.
        e.to_x = e.to_y = 20;
        ASSERT_TRUE(a1_cell_gfx[0].tile.Load("sota"));
        ASSERT_TRUE(a1_cell_gfx[0].lock.Load("zamok_0"));
        ASSERT_TRUE(a1_element_gfx[0].sprite.Load("kamen_0"));
    }
    // The pictures are globals that outlive the test, so they are emptied while the sprite module
    // still runs. Then the module goes, then the window, then the base fixture.
    void TearDown() override {
        for (CFXSprite& s : a1_board_pictures) s = CFXSprite();
        a1_stone_light[0] = CFXSprite();
        a1_cell_gfx[0] = A1_CellGfx();
        a1_element_gfx[0] = A1_ElementGfx();
        a1_board = A1_Board{};
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }
    // Tiles are drawn before elements, as later pictures cover earlier ones. The frame is read
    // back before the scene is closed.
    void Render() {
        ASSERT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        a1_field_tiles_draw();
        a1_field_elements_draw();
        ASSERT_TRUE(MAIN_Hge->Gfx_ReadFrame(&frame_));
        MAIN_Hge->Gfx_EndScene();
    }
    // Compares the first three bytes of a pixel with the colour and allows a difference of up to 7
    // in each, so small rounding in drawing does no harm. Pixel (28, 28) starts at byte (28 * 64 +
    // 28) * 4 = 7280.
    bool Is(int x, int y, const Rgb& c) const {
        const auto* p = reinterpret_cast<const unsigned char*>(frame_.data()) + (y * kW + x) * 4;
        return std::abs(p[0] - c.r) < 8 && std::abs(p[1] - c.g) < 8 && std::abs(p[2] - c.b) < 8;
    }
};

TEST_F(FieldDraw, TheHighlightShowsWhileTheChainIsDrawnNotWhileItResolves) {
    a1_cell(0, 0).marked = true;
    struct Case {
        int state;
        bool shown;
    };
    // The mark stays set through all three states, so the turn state alone decides whether the
    // highlight shows.
    for (const Case& c : {Case{A1_TURN_IDLE, true}, Case{A1_TURN_CLEANUP, true}, Case{A1_TURN_RESOLVING, false}}) {
        a1_turn_state = c.state;
        Render();
        // Beside the stone, inside the highlight and the tile.
        EXPECT_TRUE(Is(28, 28, c.shown ? kSelected : kTile)) << "state " << c.state;
    }
    a1_cell(0, 0).marked = false;
    // The loop ended in the resolving state, which hides the highlight by itself. Going back to
    // idle makes the missing mark the sole reason for the plain tile.
    a1_turn_state = A1_TURN_IDLE;
    Render();
    EXPECT_TRUE(Is(28, 28, kTile)) << "a cell outside the chain";
}

TEST_F(FieldDraw, AStoneLightsUpOnlyOnAQuietField) {
    Render();
    EXPECT_TRUE(Is(21, 21, kLight));
    EXPECT_TRUE(Is(25, 25, kStone)) << "the light is drawn over the stone";
    // Each flag is raised alone and put back, which proves that any one of the three is enough to
    // put the light out.
    for (bool* busy : {&a1_board.intro_running, &a1_board.end_running, &a1_board.field_wave}) {
        *busy = true;
        Render();
        EXPECT_TRUE(Is(21, 21, kStone)) << "no light while a sequence or a wave runs";
        *busy = false;
    }
}

TEST_F(FieldDraw, ALockShowsOverARestingElementOnly) {
    a1_cell(0, 0).lock_level = 1;
    Render();
    EXPECT_TRUE(Is(21, 21, kLock));
    // The target is left unchanged, so the test changes nothing but the moving flag. Afterwards it
    // asks merely that the lock is gone, not what shows instead.
    a1_element(0, 0).moving = true;  // drawn where its move has brought it
    Render();
    EXPECT_FALSE(Is(21, 21, kLock)) << "no lock while its element moves";
}

}  // namespace
