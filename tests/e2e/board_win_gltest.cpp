// The real program plays a small level to its end: a level folder of the
// test's own holds one board level whose fill deals nothing but red, with
// one tile layer under each of three bottom cells, a box beside them, a
// lock on the third and a descender above the second. Two chains along
// the bottom row win it: the first breaks two layers (their tiles fly to
// the basket), the box and the lock (both in shards), and lets the
// descender fall out of the field; the second breaks the last layer. The
// board then says in the log that the level is complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/kvle_lua.h"
#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::TempDir;

// Rows 6 to 9 of columns 0 to 3; the bottom row's first three cells carry
// one layer each. Box (level 0) at (0, 8), descender at (1, 8), lock
// (level 1) at (2, 9).
const std::string kLevel =
    e2e::LevelText({{6, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                    {7, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                    {8, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                    {9, "2,2,2,1,0,0,0,0,0,0,0,0,0,0"}},
                   {{8, "0,7,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"}, {9, "-1,-1,11,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"}});

// Level 1 deals red only and no bonus, and its field starts where the
// sample level's does.
const char* const kGameData = R"(
levels_elements.level_1 = { 1, 0 }
levels_bonus_max_kol.level_1 = { 0, 0, 0, 0, 0 }
levels_startxy.level_1 = { 300, 70 }
a8_tip_data = nil
)";

using e2e::PixelAt;
using e2e::PixelsChanged;
using e2e::Diff;
using e2e::Rgba;

int X(int col) { return e2e::CellX(col); }
int Y(int col, int row) { return e2e::CellY(col, row); }
std::string Chain() { return e2e::ChainAlongRow(9, 3); }

TEST(BoardWin, TwoChainsClearASmallLevelAndTheBoardSaysItIsComplete) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::Game game(home, folder.path());
    const std::string before = home / "before.png", flying = home / "flying.png", later = home / "later.png",
                      later2 = home / "later2.png", later3 = home / "later3.png", settled = home / "settled.png", won = home / "won.png";
    const std::string script = e2e::kToTheField + "snapshot " + before + "\n" + Chain() + "wait 12\nsnapshot " +
                               flying + "\n" +                        // tiles, shards and the descender leave
                               "wait 20\nsnapshot " + later + "\n" +  // the descender on its way out
                               "wait 8\nsnapshot " + later2 + "\nwait 8\nsnapshot " + later3 + "\n" +
                               "move 2 2\nwait 134\nsnapshot " + settled + "\n" + Chain() +
                               "move 2 2\nwait 150\nsnapshot " + won + "\n" + e2e::kCloseTwice;
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("level 1 complete"), std::string::npos) << log;

    e2e::KeepShots({before, flying, later, later2, later3, settled, won});
    const e2e::Picture a = e2e::LoadPicture(before), f = e2e::LoadPicture(flying), l = e2e::LoadPicture(later),
                       s = e2e::LoadPicture(settled), w = e2e::LoadPicture(won);
    ASSERT_EQ(a.w, 800);
    ASSERT_EQ(w.w, 800);
    // Between the field and the basket (776, 508) something flies. Each
    // tile takes a path of its own drawing, some of them first over the
    // field: one of three frames catches them past it.
    int flown = 0;
    for (const std::string& shot : {later, later2, later3})
        flown = std::max(flown, PixelsChanged(a, e2e::LoadPicture(shot), X(3) + 30, 150, 760, 560));
    EXPECT_GT(flown, 50) << "tiles on their way to the basket";
    EXPECT_GT(PixelsChanged(a, s, 740, 460, 800, 560), 300) << "the basket shows the tiles it took";
    // Around the box and the lock, shards fly out past the cells.
    EXPECT_GT(PixelsChanged(a, f, X(0) - 60, Y(0, 8) - 60, X(0) + 60, Y(0, 8) + 20), 50) << "the box bursts";
    // The box is gone once the field has settled: the element that fell
    // into its cell differs from the box.
    EXPECT_GT(PixelsChanged(a, s, X(0) - 10, Y(0, 8) - 10, X(0) + 10, Y(0, 8) + 10), 40) << "no box any more";
    EXPECT_GT(PixelsChanged(a, s, X(2) - 20, Y(2, 9) - 20, X(2) + 20, Y(2, 9) + 20), 40) << "no lock any more";
    // Below the field, where the descender's first leg ends.
    EXPECT_GT(PixelsChanged(a, l, 200, Y(1, 9) + 20, 760, 600), 20) << "the descender leaves through the bottom";
}

}  // namespace
