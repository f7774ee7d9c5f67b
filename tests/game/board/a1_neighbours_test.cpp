// The neighbour rule at the field's edges and its six filters on a small
// fixture with a stone, a descender, a box and an emerald.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/board/a1_neighbours.h"
#include "tests/game/board/board_fixture.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs Table(int mode) {
    Pairs out;
    for (const auto& p : a1_board.neighbours[mode]) out.emplace_back(p[0], p[1]);
    return out;
}

class Neighbours : public boardtest::BoardTest {};

TEST_F(Neighbours, OrderAndPaddingAtCornersEdgesAndInside) {
    BuildField({});  // all holes: mode 5 keeps every in-field neighbour
    struct Case {
        int col, row;
        Pairs expected;
    };
    const Case cases[] = {
        {0, 0, {{1, 0}, {0, 1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
        {13, 9, {{12, 9}, {13, 8}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
        {1, 9, {{2, 9}, {0, 9}, {1, 8}, {-1, -1}, {-1, -1}, {-1, -1}}},
        {4, 4, {{5, 4}, {5, 3}, {3, 4}, {3, 3}, {4, 3}, {4, 5}}},
        {3, 4, {{4, 4}, {4, 5}, {2, 4}, {2, 5}, {3, 3}, {3, 5}}},  // odd column: the lower pair
    };
    for (const Case& c : cases) {
        a1_hex_neighbours(c.col, c.row, 0, 5);
        EXPECT_EQ(Table(5), c.expected) << "(" << c.col << ", " << c.row << ")";
    }
}

TEST_F(Neighbours, FiltersDropInPlaceAndEachModeKeepsItsOwnTable) {
    // Around (1, 1) of an odd column: (2,1) stone, (2,2) descender, (0,1) box,
    // (0,2) emerald, (1,0) red, (1,2) green.
    BuildField({
        ". r . .",
        "x r s .",
        "e g d .",
    });
    a1_hex_neighbours(1, 1, 0, 0);
    a1_hex_neighbours(1, 1, 10, 2);
    a1_hex_neighbours(1, 1, 0, 3);
    a1_hex_neighbours(1, 1, 0, 5);
    // The order for (1, 1): (2,1) (2,2) (0,1) (0,2) (1,0) (1,2).
    EXPECT_EQ(Table(0), (Pairs{{-1, -1}, {-1, -1}, {-1, -1}, {0, 2}, {1, 0}, {-1, -1}}))
        << "red: the emerald and the red neighbour; stone, descender, box and green dropped in place";
    EXPECT_EQ(Table(2), (Pairs{{-1, -1}, {-1, -1}, {-1, -1}, {0, 2}, {-1, -1}, {-1, -1}}))
        << "asked with an emerald, the move search keeps only wild neighbours";
    EXPECT_EQ(Table(3), (Pairs{{2, 1}, {2, 2}, {-1, -1}, {0, 2}, {1, 0}, {1, 2}})) << "only the box is dropped";
    EXPECT_EQ(Table(5), (Pairs{{2, 1}, {2, 2}, {0, 1}, {0, 2}, {1, 0}, {1, 2}})) << "every in-field neighbour";

    a1_hex_neighbours(1, 1, 10, 0);
    EXPECT_EQ(Table(0), (Pairs{{-1, -1}, {-1, -1}, {-1, -1}, {0, 2}, {1, 0}, {1, 2}}))
        << "asked with an emerald, the chain keeps every colour";
}

TEST_F(Neighbours, HolesAreDroppedByEveryModeButFive) {
    BuildField({"r r", ". ."});
    for (int mode : {0, 1, 2, 3, 4}) {
        a1_hex_neighbours(0, 0, 0, mode);
        EXPECT_EQ(Table(mode), (Pairs{{1, 0}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}})) << "mode " << mode;
    }
}

}  // namespace
