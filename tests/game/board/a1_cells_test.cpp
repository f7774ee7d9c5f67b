// The level file's MAP and YASCHIK codes, one cell at a time: the cell's
// state, its pictures and the goal total; unknown codes, entries on holes,
// and a cell built over what a previous level left.
#include <gtest/gtest.h>

#include <string>

#include "game/board/a1_cells.h"
#include "tests/game/board/board_fixture.h"

namespace {

// Builds single cells with a1_cell_build, whose arguments are column, row, MAP code, YASCHIK code
// and level number. The outcome is read from three places: the cell, element and totals in
// a1_board, the picture loads recorded by the fixture's view, and the log. The global board
// carries over from one build to the next; the table test resets it for each row, while the test
// of two successive levels relies on its staying as it was.
class Cells : public boardtest::BoardTest {};

TEST_F(Cells, EveryCodeGivesItsCellElementPictureAndGoal) {
    struct Case {
        // A YASCHIK code of -1 means no entry for the cell.
        int map, yaschik;
        bool exists;
        // layers is -1 for a hole and 0 for a bare cell. The goal counts the layers plus one for a
        // descender: MAP 2 with YASCHIK 7 gives 1 + 1 = 2.
        int layers, goal;
        int type;  // -1: no element
        // A cell without a box has -1 here, while one without a lock has 0.
        int box, lock;
        bool start_empty;
        const char* tile;
        const char* picture;  // element, box or lock picture
    };
    // Element types run on across the code blocks: 106 gives type 6, 201 gives 11, 301 gives 16
    // and 321 gives 31. A lock's picture number is one below its level, so code 12 gives level 2
    // and zamok_1. A box of level 5 has no picture of its own.
    const Case cases[] = {
        {0, -1, false, -1, 0, -1, -1, 0, false, "", ""},
        {1, -1, true, 0, 0, -1, -1, 0, false, "sota", ""},
        {2, -1, true, 1, 1, -1, -1, 0, false, "tile_0_0", ""},
        {3, -1, true, 2, 2, -1, -1, 0, false, "tile_1_0", ""},
        {4, -1, true, 3, 3, -1, -1, 0, false, "tile_2_0", ""},
        {1, 335, true, 0, 0, -1, -1, 0, true, "sota", ""},
        {1, 100, true, 0, 0, 0, -1, 0, false, "sota", "elementi_0_0"},
        {1, 106, true, 0, 0, 6, -1, 0, false, "sota", "elementi_0_6"},
        {1, 201, true, 0, 0, 11, -1, 0, false, "sota", "izumrud_1"},
        {1, 300, true, 0, 0, 15, -1, 0, false, "sota", "time"},
        {1, 301, true, 0, 0, 16, -1, 0, false, "sota", "ochki"},
        {1, 310, true, 0, 0, 20, -1, 0, false, "sota", "bon_u_sb"},
        {1, 321, true, 0, 0, 31, -1, 0, false, "sota", "bon_vse_sb"},
        {1, 2, true, 0, 0, -1, 2, 0, false, "sota", "yaschik_2"},
        {1, 5, true, 0, 0, -1, 5, 0, false, "sota", ""},
        {3, 6, true, 2, 2, 8, -1, 0, false, "tile_1_0", "kamen_3"},
        {2, 7, true, 1, 2, 7, -1, 0, false, "tile_0_0", "opuskanec"},
        {1, 12, true, 0, 0, -1, -1, 2, false, "sota", "zamok_1"},
        {1, 9, true, 0, 0, -1, -1, 0, false, "sota", ""},    // documented as nothing
        {1, 150, true, 0, 0, -1, -1, 0, false, "sota", ""},  // unknown: nothing
        {7, 100, false, -1, 0, -1, -1, 0, false, "", ""},    // unknown MAP: a hole, its entry ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("MAP " + std::to_string(c.map) + ", YASCHIK " + std::to_string(c.yaschik));
        a1_board = A1_Board{};
        // Every row builds the same cell, so loads kept from the row before could pass for this
        // row's pictures.
        view.loads.clear();
        // The draw decides the stone's variant: 3 gives variant 3 and the picture kamen_3.
        boardtest::RandomScript() = {3};
        // Holes and unknown codes count as success too; the result is 0 when a picture fails to
        // load.
        ASSERT_EQ(a1_cell_build(2, 3, c.map, c.yaschik, 4), 1);
        const A1_Cell& cell = a1_cell(2, 3);
        const A1_Element& e = a1_element(2, 3);
        const int i = a1_index(2, 3);
        EXPECT_EQ(cell.exists, c.exists);
        EXPECT_EQ(cell.layers, c.layers);
        EXPECT_EQ(a1_board.goal_total, c.goal);
        EXPECT_EQ(cell.has_element, c.type >= 0);
        EXPECT_EQ(e.visible, c.type >= 0);
        if (c.type >= 0) {
            EXPECT_EQ(e.type, c.type);
            EXPECT_EQ(e.variant, c.type == 8 ? 3 : -1);
            // A new element's target is its own cell, so it has nowhere to travel.
            EXPECT_EQ(e.to_x, cell.x);
            EXPECT_EQ(e.to_y, cell.y);
            EXPECT_EQ(view.Last(A1_PIC_ELEMENT, i), c.picture);
        }
        EXPECT_EQ(cell.box_level, c.box);
        EXPECT_EQ(cell.lock_level, c.lock);
        EXPECT_EQ(a1_board.start_empty[i], c.start_empty);
        EXPECT_EQ(view.Last(A1_PIC_TILE, i), c.tile);
        // The picture column serves elements, boxes and locks alike, so it is compared only with
        // the slot the row is about.
        if (c.box >= 0) {
            EXPECT_EQ(view.Last(A1_PIC_BOX, i), c.picture);
        }
        if (c.lock > 0) {
            EXPECT_EQ(view.Last(A1_PIC_LOCK, i), c.picture);
        }
    }
    EXPECT_EQ(view.Last(A1_PIC_LIGHT, a1_index(2, 3)), "") << "only a descender loads a light";
}

TEST_F(Cells, DescenderLoadsItsLightAndCentresFollowTheOrigin) {
    a1_board.start_x = 150;
    a1_board.start_y = 70;
    a1_cell_build(3, 2, 1, 7, 1);
    a1_cell_build(4, 2, 1, -1, 1);
    EXPECT_EQ(view.Last(A1_PIC_LIGHT, a1_index(3, 2)), "opuscanec_light");
    EXPECT_EQ(a1_cell(3, 2).x, 150 + 44 * 3);
    // Odd columns sit 26 lower: column 3 gives 70 + 100 + 26 = 196, column 4 just 170.
    EXPECT_EQ(a1_cell(3, 2).y, 70 + 50 * 2 + 26);
    EXPECT_EQ(a1_cell(4, 2).y, 70 + 50 * 2);
}

TEST_F(Cells, UnknownCodesAndEntriesOnHolesAreWarnedAboutNamingLevelAndCell) {
    a1_cell_build(5, 6, 9, -1, 12);
    a1_cell_build(6, 6, 1, 250, 12);
    a1_cell_build(7, 6, 0, 7, 12);
    a1_cell_build(8, 6, 0, -1, 12);
    // None of the four builds adds a layer, so a total above 0 could only come from the descender.
    EXPECT_EQ(a1_board.goal_total, 0) << "a descender in a hole does not count";
    EXPECT_FALSE(a1_cell(7, 6).has_element);
    const std::string text = log.Text();
    EXPECT_NE(text.find("level 12, cell (5, 6): unknown MAP code 9"), std::string::npos) << text;
    EXPECT_NE(text.find("level 12, cell (6, 6): unknown YASCHIK code 250"), std::string::npos) << text;
    EXPECT_NE(text.find("level 12, cell (7, 6): YASCHIK code on a hole: 7"), std::string::npos) << text;
    EXPECT_EQ(text.find("cell (8, 6)"), std::string::npos) << "-1 on a hole is the rule, not a fault";
}

TEST_F(Cells, ABoxOrAnEmptyCellKeepsNothingOfThePreviousLevel) {
    a1_cell_build(1, 1, 1, 103, 1);
    a1_cell_build(2, 1, 1, 104, 1);
    ASSERT_TRUE(a1_element(1, 1).visible);
    // The next level's build over the same cells.
    a1_cell_build(1, 1, 1, 0, 2);
    // The board is not reset in between, so the build has to clear the elements left by codes 103
    // and 104 itself.
    a1_cell_build(2, 1, 1, 331, 2);
    EXPECT_FALSE(a1_element(1, 1).visible);
    EXPECT_FALSE(a1_element(2, 1).visible);
    EXPECT_FALSE(a1_cell(1, 1).has_element);
}

TEST_F(Cells, AFailedPictureIsTheFatalStop) {
    // Makes the view fail this one picture, which is the one YASCHIK 6 asks for here.
    view.refuse = "kamen_0";
    EXPECT_EQ(a1_cell_build(0, 0, 1, 6, 1), 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("picture \"kamen_0\" failed to load"), std::string::npos);
}

}  // namespace
