// Chain selection on a small fixture: appending matching neighbours, the
// last cell again, cutting back, stones and descenders, bonus cells, the
// one-cell bridge, the 140-cell cap and the arrows between cells.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/board/a1_chain.h"
#include "tests/game/board/turn_fixture.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Picks go in as column and row, and the result is read from a1_board, where the chain entries,
// the cell marks, the last cell and the arrows have to agree with one another after every growth,
// cut or refusal.
class ChainSelect : public boardtest::TurnTest {};

// Even columns sit half a cell higher: row 0 is a zig-zag line, and (0,1)
// and (2,1) share the two neighbours (1,0) and (1,1).
const std::vector<std::string> kField = {
    "r r r r y y",
    "r r r e g y",
    "r s d g g .",
    "r . . . . .",
};

// Each row starts from a fresh field and applies its picks in order. In kField, r is type 0, g is
// type 1, e an emerald, s a stone and d a descender; columns and rows count from 0, so (3,1) is
// the emerald.
TEST_F(ChainSelect, SequencesOfPickedCells) {
    struct Case {
        const char* what;
        Cells picks;
        Cells chain;
        // Compared only when a chain exists. A chain begun on an emerald takes its type from the
        // first colour that joins: (3,1), (4,1) gives type 1, so the red (3,0) is then refused.
        int type;
        // A pick that extends the chain sounds once, even when it bridges cells; a cut or a
        // refused pick is silent. Five picks, a cut back to (2,0) and one more cell make 5 + 0 + 1
        // = 6.
        int sounds;
    };
    const Case cases[] = {
        {"matching neighbours append", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}, 0, 3},
        {"the last cell again changes nothing", {{0, 0}, {1, 0}, {1, 0}}, {{0, 0}, {1, 0}}, 0, 2},
        {"back to the first cell cuts a chain of five to it, silently",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {0, 0}},
         {{0, 0}},
         0,
         5},
        {"cut back to the middle, then on again",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {2, 0}, {3, 0}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         0,
         6},
        {"a stone starts nothing", {{1, 2}}, {}, 0, 0},
        {"a descender starts nothing", {{2, 2}}, {}, 0, 0},
        {"a stone does not join", {{1, 1}, {1, 2}}, {{1, 1}}, 0, 1},
        {"another colour does not join", {{3, 0}, {4, 0}}, {{3, 0}}, 0, 1},
        {"an emerald joins a colour chain", {{2, 1}, {3, 1}}, {{2, 1}, {3, 1}}, 0, 2},
        {"a chain started on an emerald takes the next colour, and keeps it",
         {{3, 1}, {4, 1}, {3, 0}, {4, 2}},
         {{3, 1}, {4, 1}, {4, 2}},
         1,
         3},
        {"cut back to its emerald, the chain matches any colour again",
         {{3, 1}, {4, 1}, {4, 2}, {3, 1}, {3, 0}},
         {{3, 1}, {3, 0}},
         0,
         4},
        {"a skipped cell down a column is bridged: one common neighbour, one sound",
         {{0, 0}, {0, 2}},
         {{0, 0}, {0, 1}, {0, 2}},
         0,
         2},
        {"two common neighbours are both bridged, in the far cell's order",
         {{0, 1}, {2, 1}},
         {{0, 1}, {1, 1}, {1, 0}, {2, 1}},
         0,
         2},
        {"an emerald two steps away is not bridged to in a colour chain", {{1, 1}, {3, 1}}, {{1, 1}}, 0, 1},
        {"a cell without common neighbour is not bridged", {{0, 3}, {2, 1}}, {{0, 3}}, 0, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        BuildField(kField);
        for (const auto& p : c.picks) a1_chain_cell_select(p.first, p.second);
        EXPECT_EQ(ChainCells(), c.chain) << c.what;
        EXPECT_EQ(a1_board.chain_started, !c.chain.empty()) << c.what;
        if (!c.chain.empty()) {
            EXPECT_EQ(a1_board.chain_type, c.type) << c.what;
        }
        EXPECT_EQ(Count("cell_selected"), c.sounds) << c.what;
        int marked = 0;
        // Counts over the whole board, not along the chain, so a mark left behind on a cell that
        // was cut off is noticed.
        for (const A1_Cell& cell : a1_board.cells) marked += cell.marked ? 1 : 0;
        EXPECT_EQ(marked, static_cast<int>(c.chain.size())) << c.what << ": every chain cell and no other is marked";
        if (!c.chain.empty()) {
            // The next pick is judged against this last cell, so it has to follow cuts as well as
            // growth.
            EXPECT_EQ(std::make_pair(a1_board.chain_last_col, a1_board.chain_last_row), c.chain.back()) << c.what;
        }
    }
}

TEST_F(ChainSelect, ArrowsPointFromEachCellToTheNext) {
    struct Case {
        // The same step in columns and rows points differently by column parity: from (4,4) the
        // cell (5,4) is lower right, while from (3,4) the cell (4,4) is upper right.
        int col, row, to_col, to_row;
        const char* picture;
        // Offset of the arrow from the centre of the cell it starts at, in pixels.
        int dx, dy;
    };
    // From an even column (4,4) and an odd one (3,4).
    const Case cases[] = {
        {4, 4, 4, 3, "Strelka_V", 0, -25},    {4, 4, 5, 3, "Strelka_V_P", 22, -14},
        {4, 4, 5, 4, "Strelka_N_P", 23, 13},  {4, 4, 4, 5, "Strelka_N", 0, 26},
        {4, 4, 3, 4, "Strelka_N_L", -23, 13}, {4, 4, 3, 3, "Strelka_V_L", -22, -14},
        {3, 4, 4, 4, "Strelka_V_P", 22, -14}, {3, 4, 4, 5, "Strelka_N_P", 23, 13},
        {3, 4, 2, 5, "Strelka_N_L", -23, 13}, {3, 4, 2, 4, "Strelka_V_L", -22, -14},
    };
    for (const Case& c : cases) {
        Fresh();
        // A full field of one type, so every neighbour matches and only the direction matters.
        BuildField(std::vector<std::string>(10, "r r r r r r r r r r r r r r"));
        Select({{c.col, c.row}, {c.to_col, c.to_row}});
        const A1_ChainArrow& a = a1_board.arrows[0];
        const A1_Cell& from = a1_cell(c.col, c.row);
        EXPECT_TRUE(a.used);
        EXPECT_FALSE(a1_board.arrows[1].used) << "one arrow for one pair";
        EXPECT_EQ(a.x, from.x + c.dx) << c.picture;
        EXPECT_EQ(a.y, from.y + c.dy) << c.picture;
        EXPECT_EQ(view.Last(A1_PIC_ARROW, 0), c.picture);
    }
}

TEST_F(ChainSelect, ArrowsFollowTheChainAsItGrowsAndShrinks) {
    BuildField(kField);
    Select({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    int used = 0;
    for (const A1_ChainArrow& a : a1_board.arrows) used += a.used ? 1 : 0;
    // An arrow joins two successive cells, so four cells have three.
    EXPECT_EQ(used, 3);
    // (1,0) is the second cell of the chain, so picking it again drops the two after it and their
    // arrows.
    Select({{1, 0}});
    used = 0;
    for (const A1_ChainArrow& a : a1_board.arrows) used += a.used ? 1 : 0;
    EXPECT_EQ(used, 1) << "cut back to two cells";
}

TEST_F(ChainSelect, AnArrowPictureThatFailsStopsTheGame) {
    BuildField(kField);
    // This is the picture for the step from (0,0) to (1,0), as column 0 is even and its right
    // neighbour in the same row lies lower.
    view.refuse = "Strelka_N_P";
    Select({{0, 0}, {1, 0}});
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
}

// Every cell of a full field, column by column, down and up again.
Cells Snake() {
    Cells s;
    for (int col = 0; col < A1_COLS; ++col)
        for (int k = 0; k < A1_ROWS; ++k) s.emplace_back(col, col % 2 == 0 ? k : A1_ROWS - 1 - k);
    return s;
}

TEST_F(ChainSelect, HoldsAtMostAFullField) {
    BuildField(std::vector<std::string>(10, "r r r r r r r r r r r r r r"));
    for (const auto& c : Snake()) a1_chain_cell_select(c.first, c.second);
    // All 14 * 10 = 140 cells fit, with none refused or left out.
    EXPECT_EQ(a1_board.chain_length, A1_CELLS);
    EXPECT_EQ(ChainCells(), Snake());
}

TEST_F(ChainSelect, ABridgeFrom138CellsWithTwoCommonNeighboursStopsAt140) {
    // With consistent marks 138 chain cells leave too few free cells for
    // this; entries standing for 134 more cells at (13,9) make the case.
    BuildField(kField);
    // A real pick sets the last cell to (0,1); the entries written by hand below leave that alone,
    // so the next pick still reaches out from there.
    Select({{0, 1}});
    A1_Board& b = a1_board;
    for (int k = 1; k < 138; ++k) b.chain[k] = {true, 13, 9};
    b.chain_length = 138;
    b.chain[0] = {true, 0, 1};
    // Both common neighbours and the far cell would make 138 + 3 = 141, one more than the chain
    // holds.
    a1_chain_cell_select(2, 1);
    EXPECT_EQ(b.chain_length, A1_CELLS);
    // Column and row are packed into one number, so 11 is (1,1) and 21 below is (2,1).
    EXPECT_EQ(b.chain[138].col * 10 + b.chain[138].row, 11) << "the first common neighbour, (1,1), is taken";
    EXPECT_EQ(b.chain[139].col * 10 + b.chain[139].row, 21) << "the far cell ends the chain";
    EXPECT_FALSE(a1_cell(1, 0).marked) << "the second common neighbour is left out";
    EXPECT_EQ(std::make_pair(b.chain_last_col, b.chain_last_row), std::make_pair(2, 1));
}

TEST_F(ChainSelect, NoBridgeFrom139Cells) {
    BuildField(kField);
    Select({{0, 1}});
    A1_Board& b = a1_board;
    for (int k = 1; k < 139; ++k) b.chain[k] = {true, 13, 9};
    b.chain[139].used = false;
    b.chain_length = 139;
    // Even one bridging cell and the far cell would make 139 + 2 = 141, so the pick is refused as
    // a whole and leaves neither an entry nor a mark.
    a1_chain_cell_select(2, 1);
    EXPECT_EQ(b.chain_length, 139);
    EXPECT_FALSE(a1_cell(2, 1).marked);
}

}  // namespace
