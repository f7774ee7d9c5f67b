// The move search on fixture fields (lines, emeralds joining colours, a
// colour beside a lone emerald, wildcard groups, the caps of 20), the hint
// it shows and takes back, the no-moves reshuffle and the Zeus shuffle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_moves.h"
#include "tests/game/board/board_fixture.h"

namespace {

using boardtest::RandomScript;

class Moves : public boardtest::BoardTest {
protected:
    // Lives in the fixture because a1_tuning_use is given its address and the searches read the
    // pauses later.
    KVLE_LuaState data;
    void SetUp() override {
        BoardTest::SetUp();
        testsupport::WriteFile(game / "t.lua",
                               "a1_constants = { no_moves_pause_new_el = 500, no_moves_pause = 700 }\n");
        data.Open();
        data.DoFile("t.lua");
        a1_tuning_use(&data);
        // A reshuffle draws new types from this list. Tests that assign a fresh A1_Board lose it,
        // which is harmless there since they search with mode 0 and replace nothing.
        a1_board.allowed_count = 3;
        a1_board.allowed[0] = 0;
        a1_board.allowed[1] = 1;
        a1_board.allowed[2] = 2;
    }
    // -1 stands for an empty cell, whose element record may still carry an old type.
    int Type(int col, int row) const { return a1_cell(col, row).has_element ? a1_element(col, row).type : -1; }
    // Counts the used members of the group at hint_index. A hint that ended or was taken back has
    // its members cleared and gives 0.
    int HintSize() const {
        int n = 0;
        for (const A1_MoveMember& m : a1_board.move_groups[a1_board.hint_index]) n += m.used;
        return n;
    }
    bool AnyVisited() const {
        for (const A1_Cell& c : a1_board.cells)
            if (c.visited) return true;
        return false;
    }
};

// Columns alternate between two colour pairs, each half column its own group.
std::vector<std::string> HalfColumns() {
    // Red and green stand in even columns, blue and yellow in odd ones, and neighbours sideways
    // are in a column of the other parity. No group can spread, so 14 columns give 28 groups of
    // five, more than the cap of 20.
    std::vector<std::string> rows;
    for (int row = 0; row < A1_ROWS; ++row) {
        std::string r;
        for (int col = 0; col < A1_COLS; ++col) r += col % 2 == 0 ? (row < 5 ? "r " : "g ") : (row < 5 ? "b " : "y ");
        rows.push_back(r);
    }
    return rows;
}
// All 140 cells are connected, so the cap on group size alone splits them: 140 / 20 gives at least
// 7 groups.
std::vector<std::string> OneColour() {
    std::string row;
    for (int col = 0; col < A1_COLS; ++col) row += "r ";
    return std::vector<std::string>(A1_ROWS, row);
}

TEST_F(Moves, TheFixtureTable) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        int moves;      // -1: at least 7 (140 cells in groups of at most 20)
        int hint_size;  // members of the hint group (the first move)
    };
    // A move needs three joined cells. Emeralds and other wildcards join colours but do not make
    // up the number: "r e" is two cells and no move, while "e r e" is one. Stones, descenders and
    // boxes cut a line, leaving "r s r r" with one and two reds.
    const Case cases[] = {
        {"a line of three", {"r r r"}, 1, 3},
        {"two of a colour", {"r r g"}, 0, 0},
        {"colour, emerald, colour", {"r e r"}, 1, 3},
        {"a colour beside a lone emerald", {"r e"}, 0, 0},
        {"a colour between two emeralds", {"e r e"}, 1, 3},
        {"a stone breaks the line", {"r s r r"}, 0, 0},
        {"a descender breaks the line", {"r d r r"}, 0, 0},
        {"a box breaks the line", {"r x r r"}, 0, 0},
        {"a wildcard triangle", {"e u", "t"}, 1, 3},
        {"two wildcards and a colour", {"e u g"}, 1, 3},
        {"half columns: the count stops at 20", HalfColumns(), 20, 5},
        {"one colour: groups stop at 20 members", OneColour(), -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the groups, the count and the hint of the case before.
        a1_board = A1_Board{};
        BuildField(c.field);
        RandomScript() = {0};  // the hint shows the first group
        a1_moves_find(0);
        if (c.moves >= 0) {
            EXPECT_EQ(a1_board.move_count, c.moves);
        } else {
            EXPECT_GE(a1_board.move_count, 7);
            EXPECT_LE(a1_board.move_count, 20);
        }
        EXPECT_EQ(a1_board.hint_shown, c.moves != 0);
        if (c.moves != 0) {
            EXPECT_EQ(a1_board.hint_index, 0);
            EXPECT_EQ(HintSize(), c.hint_size);
        }
        // The visited marks are working state of the search; one left behind would hide its cell
        // from the next search.
        EXPECT_FALSE(AnyVisited()) << "the search leaves no cell visited";
        EXPECT_FALSE(MAIN_QuitFlag);
    }
}

TEST_F(Moves, TheHintMarksItsCellsUntilTheirEffectsEnd) {
    BuildField({"r r r g", "b b g y"});
    RandomScript() = {0};
    a1_moves_find(0);
    ASSERT_TRUE(a1_board.hint_shown);
    EXPECT_EQ(view.hints, (std::vector<int>{a1_index(0, 0), a1_index(1, 0), a1_index(2, 0)}));
    for (int col = 0; col < 3; ++col) EXPECT_TRUE(a1_cell(col, 0).hint);
    EXPECT_FALSE(a1_cell(3, 0).hint);
    EXPECT_EQ(a1_board.hint_clock, 0);

    // The fake's effects are still running at this point, so the update must leave the hint alone.
    // It goes once hint_running is false.
    a1_hint_highlight_update();
    EXPECT_TRUE(a1_board.hint_shown) << "effects still running";
    view.hint_running = false;
    a1_hint_highlight_update();
    EXPECT_FALSE(a1_board.hint_shown);
    for (int col = 0; col < 3; ++col) EXPECT_FALSE(a1_cell(col, 0).hint);
    EXPECT_EQ(HintSize(), 0);
}

TEST_F(Moves, AChainThroughTheHintGroupTakesTheHintBack) {
    BuildField({"r r r"});
    // The chain holds the middle cell. The search still counts the move, but showing the hint
    // starts at (0, 0), meets the marked cell and gives up.
    a1_cell(1, 0).marked = true;
    a1_moves_find(0);
    EXPECT_EQ(a1_board.move_count, 1);
    EXPECT_FALSE(a1_board.hint_shown);
    EXPECT_EQ(view.hints, (std::vector<int>{a1_index(0, 0)}));
    // Taking back stops all three members, including the two whose effects were not started.
    EXPECT_EQ(view.hints_stopped.size(), 3u);
    for (const A1_Cell& c : a1_board.cells) EXPECT_FALSE(c.hint);

    // And a shown hint goes when the player's chain touches it.
    a1_cell(1, 0).marked = false;
    a1_moves_find(0);
    ASSERT_TRUE(a1_board.hint_shown);
    a1_hint_dismiss();
    EXPECT_FALSE(a1_board.hint_shown);
    EXPECT_EQ(HintSize(), 0);
    for (const A1_Cell& c : a1_board.cells) EXPECT_FALSE(c.hint);
}

TEST_F(Moves, ANewSearchReplacesAHintStillOnShow) {
    BuildField({"r r r g g g"});
    // The script picks the group to show: 1 is the green one, and 0 in the second search is the
    // red one. The loop at the end also proves that no green cell kept its hint.
    RandomScript() = {1};
    a1_moves_find(0);
    ASSERT_EQ(a1_board.hint_index, 1);
    RandomScript() = {0};
    a1_moves_find(0);
    EXPECT_EQ(a1_board.move_count, 2);
    EXPECT_EQ(a1_board.hint_index, 0);
    for (int col = 0; col < 6; ++col) EXPECT_EQ(a1_cell(col, 0).hint, col < 3) << col;
}

TEST_F(Moves, ANoMovesReshuffleReplacesOnlyFreeColourElements) {
    // Stones keep the colours and wildcards apart, so no move exists. After the lock and the box
    // are set below, just the red at (0, 0) and the yellow at (6, 0) are free to be replaced.
    BuildField({"r s g s b s y d",  //
                "s e s u s t s s"});
    a1_cell(2, 0).lock_level = 1;  // a locked colour element
    a1_cell(4, 0).box_level = 3;   // a boxed one
    a1_board.search_request = true;
    // The draws index the allowed list: 1 gives type 1 to the first free cell and 2 gives type 2
    // to the second.
    RandomScript() = {1, 2};
    a1_moves_find(1);

    // The count is that of the search before the replacement; the new elements are not searched in
    // this call.
    EXPECT_EQ(a1_board.move_count, 0);
    EXPECT_TRUE(a1_board.no_moves);
    EXPECT_FALSE(a1_board.search_request);
    EXPECT_EQ(Type(0, 0), 1);
    EXPECT_EQ(Type(6, 0), 2);
    ASSERT_EQ(view.moves.size(), 2u);
    EXPECT_EQ(view.moves[0].cell, a1_index(0, 0));
    EXPECT_EQ(view.moves[0].effect, "Padenie_el_tile_fast");
    // This is no_moves_pause_new_el from the fixture's script.
    EXPECT_EQ(view.moves[0].delay, 500);
    EXPECT_FALSE(a1_cell(0, 0).flight_pending) << "the old element falls off the board";
    EXPECT_TRUE(a1_board.flights[0].active);
    EXPECT_TRUE(a1_board.flights_active);
    // Column, row and the type that must survive: the stones, the locked green, the boxed blue,
    // the descender and the three kinds of wildcard.
    const int kept[][3] = {{1, 0, A1_STONE}, {2, 0, 1},  {4, 0, 2},  {7, 0, A1_DESCENDER},
                           {1, 1, 10},       {3, 1, 20}, {5, 1, 15}, {0, 1, A1_STONE}};
    for (const auto& k : kept) EXPECT_EQ(Type(k[0], k[1]), k[2]) << k[0] << "," << k[1];
    EXPECT_EQ(view.default_texts, (std::vector<std::string>{"a1_text_no_moves"}));
    EXPECT_EQ(view.sounds, (std::vector<std::string>{"no_moves"}));
    EXPECT_FALSE(a1_board.hint_shown);

    // The hint search never reshuffles.
    view.default_texts.clear();
    a1_board = A1_Board{};
    BuildField({"r s g"});
    a1_moves_find(0);
    EXPECT_EQ(Type(0, 0), 0);
    EXPECT_TRUE(view.default_texts.empty());
}

TEST_F(Moves, AColourBesideALoneEmeraldIsReshuffled) {
    BuildField({"r e"});
    a1_board.search_request = true;
    // Draw 2 turns the red into type 2, while the emerald keeps type 10.
    RandomScript() = {2};
    a1_moves_find(1);
    EXPECT_EQ(a1_board.move_count, 0);
    EXPECT_TRUE(a1_board.no_moves);
    EXPECT_EQ(Type(0, 0), 2);
    EXPECT_EQ(Type(1, 0), 10);
}

TEST_F(Moves, TheZeusShuffleSwapsPairsAndLeavesTheOddOneInPlace) {
    BuildField({"r g b d", "_ _ _ p"});
    a1_cell(3, 1).lock_level = 1;
    // Red is drawn first and green second, and they trade places. Blue then has no partner left
    // and stays; the descender and the locked element at (3, 1) are not drawn at all.
    RandomScript() = {0, 0, 0};  // r, then g, then b alone
    a1_field_shuffle();
    EXPECT_EQ(Type(0, 0), 1);
    EXPECT_EQ(Type(1, 0), 0);
    EXPECT_EQ(Type(2, 0), 2);
    EXPECT_EQ(Type(3, 0), A1_DESCENDER);
    EXPECT_EQ(Type(3, 1), 4);
    ASSERT_EQ(view.moves.size(), 2u);
    EXPECT_EQ(view.moves[0].effect, "Peretasovka_Polya");
    EXPECT_EQ(view.moves[0].cell, a1_index(0, 0));
    // The element is already stored in its new cell, so its flight runs from the old cell's
    // position to the new one.
    EXPECT_EQ(view.moves[0].x0, a1_cell(1, 0).x);
    EXPECT_EQ(view.moves[0].x1, a1_cell(0, 0).x);
    EXPECT_TRUE(a1_element(0, 0).moving);
    EXPECT_TRUE(a1_element(0, 0).landing);
    EXPECT_FALSE(a1_element(2, 0).moving);
    EXPECT_EQ(view.Last(A1_PIC_ELEMENT, a1_index(0, 0)), "elementi_0_1");
    // The marks serve the shuffle while it pairs elements and must be gone afterwards.
    for (const A1_Cell& c : a1_board.cells) EXPECT_FALSE(c.power_mark);
}

}  // namespace
