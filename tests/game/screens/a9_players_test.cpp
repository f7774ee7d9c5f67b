// The players window's rows: the highlight's rectangle around each row's
// point takes the pointer strictly inside, and the first live row hit wins.
#include <gtest/gtest.h>

#include "game/screens/a9_players.h"

namespace {

TEST(PlayerRows, ThePointerMustLieStrictlyInsideARowsHighlight) {
    // Rows at (200, 100), (200, 130), ...; a highlight of 100 x 20 spans
    // x 150..250 and y 90..110 around row 0.
    struct Case {
        const char* what;
        int px, py, rows, row;
    } cases[] = {
        {"the middle of row 0", 200, 100, 3, 0},
        {"just inside the corners", 151, 91, 3, 0},
        {"just inside the far corner", 249, 109, 3, 0},
        {"on the left edge", 150, 100, 3, -1},
        {"on the right edge", 250, 100, 3, -1},
        {"on the top edge", 200, 90, 3, -1},
        {"on row 0's bottom edge", 200, 110, 3, -1},
        {"row 2", 200, 160, 3, 2},
        {"a row that is not live", 200, 160, 2, -1},
        {"no players", 200, 100, 0, -1},
        {"the gap between rows", 200, 115, 3, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(a9_row_at(c.px, c.py, 200, 100, 30, 100, 20, c.rows), c.row) << c.what;
    // Overlapping highlights: the first row takes the pointer.
    EXPECT_EQ(a9_row_at(200, 105, 200, 100, 10, 100, 20, 3), 0);
}

}  // namespace
