// The real program fires a line bonus and a cross bonus: a level folder of
// the test's own holds a small board level whose fill deals nothing but
// red, with an "up" bonus in the bottom row, a cross bonus above the
// bottom row and a stone on one of the cross's diagonals. The first chain
// takes the up bonus along the bottom row, the second the cross bonus down
// its column. Snapshots show the bolts on their way and the cells they
// broke; the HUD's score reads as the removal pass and the line hits count
// it (the same digits as a level started with that score), and the
// timer's water stands as high as the time left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/kvle_lua.h"
#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::TempDir;

// Columns 0 to 6 of rows 4 to 9, all red but for the up bonus (type 20) at
// (1, 9), the cross bonus (type 29) at (4, 7) and a stone at (6, 8).
const std::string kLevel = e2e::LevelText({{4, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {5, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {6, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {7, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {8, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {9, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"}},
                                          {{4, "100,100,100,100,100,100,100,-1,-1,-1,-1,-1,-1,-1"},
                                           {5, "100,100,100,100,100,100,100,-1,-1,-1,-1,-1,-1,-1"},
                                           {6, "100,100,100,100,100,100,100,-1,-1,-1,-1,-1,-1,-1"},
                                           {7, "100,100,100,100,319,100,100,-1,-1,-1,-1,-1,-1,-1"},
                                           {8, "100,100,100,100,100,100,6,-1,-1,-1,-1,-1,-1,-1"},
                                           {9, "100,310,100,100,100,100,100,-1,-1,-1,-1,-1,-1,-1"}});

// Level 1 deals red only and no bonus, gives 40 s at every difficulty,
// and its field starts where the sample level's does; no bubbles rise in
// the timer, so the water's top is the only edge in the tube.
const char* const kGameData = R"(
levels_elements.level_1 = { 1, 0 }
levels_bonus_max_kol.level_1 = { 0, 0, 0, 0, 0 }
levels_startxy.level_1 = { 300, 70 }
levels_timer.level_1 = 40
levels_timer_dif_per = { 100, 100, 100 }
a1_constants.timer_bubbles_ver = 1000000000
)";
constexpr int kLimitMs = 40000;

// A player on level 1 with the given score.
void PlayerWithScore(const e2e::Game& game, int score) {
    e2e::PlayerProfile p;
    p.score = score;
    e2e::WritePlayer(game, p);
}

using e2e::PixelAt;
using e2e::PixelsChanged;
using e2e::Diff;
using e2e::Rgba;

// Pixels of a rectangle that are bright in the shot and were not before:
// bolts and their trails.
int NewlyBright(const e2e::Picture& before, const e2e::Picture& shot, int cx, int cy, int half) {
    int n = 0;
    for (int y = cy - half; y < cy + half; ++y)
        for (int x = cx - half; x < cx + half; ++x) {
            const Rgba a = PixelAt(before, x, y), b = PixelAt(shot, x, y);
            n += std::min({b.r, b.g, b.b}) > 200 && std::min({a.r, a.g, a.b}) <= 200;
        }
    return n;
}

// The top of the timer's water: the first row of the tube (from the top)
// that is mostly blue, with the row below it.
int WaterTop(const e2e::Picture& p, int x0, int x1, int y0, int y1) {
    auto blue = [&](int y) {
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            const Rgba c = PixelAt(p, x, y);
            n += c.b > c.r + 50;
        }
        return n * 3 >= (x1 - x0) * 2;
    };
    for (int y = y0; y < y1; ++y)
        if (blue(y) && blue(y + 1)) return y;
    return y1;
}

// Reads the engine data: a sprite row's draw position and size.
struct SpriteRow {
    int w = 0, h = 0, x = 0, y = 0;
};
SpriteRow Sprite(const char* name) {
    KVLE_LuaState state;
    state.Open();
    state.DoFile((std::string(OLTRAVIA_GAME_DIR) + "/q_engine_data.lua").c_str());
    const KVLE_LuaValue row = state.GetGlobal("sprites").IndexByName("SPRITES").IndexByName(name);
    return {row.IndexByInt(4).ToInt(), row.IndexByInt(5).ToInt(), row.IndexByInt(9).ToInt(),
            row.IndexByInt(10).ToInt()};
}

// The HUD's score as a level started with that score shows it.
e2e::Picture ScoreShownAtStart(const std::string& folder, int score) {
    TempDir home;
    e2e::Game game(home, folder);
    PlayerWithScore(game, score);
    const std::string shot = home / "start.png";
    EXPECT_EQ(game.Run(e2e::kPlayerToTheField + "snapshot " + shot + "\n" + e2e::kCloseTwice), 0);
    return e2e::LoadPicture(shot);
}

int X(int col) { return e2e::CellX(col); }
int Y(int col, int row) { return e2e::CellY(col, row); }

TEST(BoardLightning, ALineAndACrossBonusBreakTheirCellsAndTheHudCountsScoreAndTime) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::Game game(home, folder.path());
    PlayerWithScore(game, 0);
    const std::string before = home / "before.png", line = home / "line.png", settled = home / "settled.png",
                      cross = home / "cross.png", done = home / "done.png", later = home / "later.png";
    // The timer runs from the first chain's release: frames of 16 ms, then
    // 300 of 50 ms.
    const std::string script = e2e::kPlayerToTheField + "snapshot " + before + "\n" +
                               e2e::DragChain({{0, 9}, {1, 9}, {2, 9}}) + "wait 8\nsnapshot " + line + "\n" +
                               "move 2 2\nwait 150\nsnapshot " + settled + "\n" +
                               e2e::DragChain({{4, 9}, {4, 8}, {4, 7}}) + "wait 8\nsnapshot " + cross + "\n" +
                               "move 2 2\nwait 150\nsnapshot " + done + "\n" + "fixed_ms 50\nwait 300\nfixed_ms 16\n" +
                               "wait 1\nsnapshot " + later + "\n" + e2e::kCloseTwice;
    const int elapsed_done = 16 * (8 + 150 + 9 + 8 + 150), elapsed_later = elapsed_done + 50 * 300 + 16;
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    e2e::KeepShots({before, line, settled, cross, done, later});
    const e2e::Picture b = e2e::LoadPicture(before), l = e2e::LoadPicture(line), s = e2e::LoadPicture(settled),
                       c = e2e::LoadPicture(cross), d = e2e::LoadPicture(done), t = e2e::LoadPicture(later);
    ASSERT_EQ(b.w, 800);
    ASSERT_EQ(t.w, 800);

    // The up line's bolt and trail run up column 1 from the bonus.
    EXPECT_GT(NewlyBright(b, l, X(1), Y(1, 7), 20), 20) << "a bolt up the column";
    EXPECT_GT(PixelsChanged(b, s, X(1) - 12, Y(1, 9) - 12, X(1) + 12, Y(1, 9) + 12), 40) << "the up bonus is gone";
    // The cross's four diagonals, each at its first cell.
    const int diagonals[][2] = {{5, 6}, {5, 7}, {3, 7}, {3, 6}};
    for (const auto& g : diagonals)
        EXPECT_GT(NewlyBright(s, c, X(g[0]), Y(g[0], g[1]), 20), 20) << "a bolt through " << g[0] << "," << g[1];
    EXPECT_GT(PixelsChanged(s, d, X(4) - 12, Y(4, 7) - 12, X(4) + 12, Y(4, 7) + 12), 40) << "the cross bonus is gone";
    EXPECT_GT(PixelsChanged(b, d, X(6) - 12, Y(6, 8) - 12, X(6) + 12, Y(6, 8) + 12), 40)
        << "the stone that stopped a line broke";

    // The score: the first turn 3 elements (30) and its bonus (50), with 5
    // cells of the line at 10; the second, a combo of 2 from its first red
    // element on: the bonus before it in the pass at 50, the stone at 100,
    // 11 cells of the diagonals at 20 and the turn's 3 elements at 60.
    constexpr int kScore = (30 + 50 + 5 * 10) + (50 + 100 + 11 * 20 + 60);
    const int sx0 = 632, sy0 = 6, sx1 = 768, sy1 = 36;  // the score's panel
    const e2e::Picture same = ScoreShownAtStart(folder.path(), kScore);
    const e2e::Picture other = ScoreShownAtStart(folder.path(), kScore - 10);
    ASSERT_EQ(same.w, 800);
    EXPECT_EQ(PixelsChanged(same, d, sx0, sy0, sx1, sy1), 0) << "the HUD shows " << kScore;
    EXPECT_GT(PixelsChanged(other, d, sx0, sy0, sx1, sy1), 20) << "and not " << kScore - 10;
    EXPECT_GT(PixelsChanged(b, d, sx0, sy0, sx1, sy1), 20);

    // The timer's water: full before the first chain, then as high as the time left.
    const SpriteRow tube = Sprite("a1_timer");
    const int x0 = tube.x + 2, x1 = tube.x + tube.w - 2, bottom = tube.y + tube.h;
    auto expected_top = [&](int elapsed) {
        const int e = static_cast<int>(static_cast<double>(kLimitMs - elapsed) * 100 / kLimitMs * tube.h * 0.01);
        return bottom - e;
    };
    const int top_before = WaterTop(b, x0, x1, tube.y - 10, bottom),
              top_done = WaterTop(d, x0, x1, tube.y - 10, bottom), top_later = WaterTop(t, x0, x1, tube.y - 10, bottom);
    EXPECT_NEAR(top_before, tube.y, 3);
    EXPECT_NEAR(top_done, expected_top(elapsed_done), 3);
    EXPECT_NEAR(top_later, expected_top(elapsed_later), 3);
    EXPECT_GT(top_later, top_done + 100) << "the water sinks as time passes";
}

TEST(BoardLightning, ALevelWithoutATimeLimitIsGivenTheDefaultAndSaysSoOnce) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, std::string(kGameData) + "levels_timer.level_1 = 0\n");
    e2e::Game game(home, folder.path());
    PlayerWithScore(game, 0);
    const std::string shot = home / "timeless.png";
    ASSERT_EQ(game.Run(e2e::kPlayerToTheField + "snapshot " + shot + "\nwait 20\n" + e2e::kCloseTwice), 0);
    e2e::KeepShots({shot});
    const std::string log = game.Log();
    const std::string line = "levels_timer.level_1: no time limit, 300 s are given";
    const std::size_t at = log.find(line);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "once";
    EXPECT_EQ(log.find("no time limit (0 ms)"), std::string::npos) << "the timer has its time";
    EXPECT_EQ(log.find("a1_level_end"), std::string::npos) << "the level is not lost at once\n" << log;
    const e2e::Picture p = e2e::LoadPicture(shot);
    ASSERT_EQ(p.w, 800);
    const SpriteRow tube = Sprite("a1_timer");
    EXPECT_LT(WaterTop(p, tube.x + 2, tube.x + tube.w - 2, tube.y - 10, tube.y + tube.h), tube.y + tube.h - 20)
        << "the tube fills";
}

TEST(BoardLightning, TheMenuButtonOpensTheInGameMenu) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::Game game(home, folder.path());
    PlayerWithScore(game, 0);
    const std::string before = home / "menu_before.png", open = home / "menu_open.png";
    ASSERT_EQ(game.Run(e2e::kPlayerToTheField + "snapshot " + before + "\nclick 60 22\nmove 2 2\nwait 20\nsnapshot " +
                       open + "\n" + e2e::kCloseTwice),
              0);
    e2e::KeepShots({open});
    const e2e::Picture b = e2e::LoadPicture(before), m = e2e::LoadPicture(open);
    ASSERT_EQ(m.w, 800);
    // The in-game menu's title under the middle of the screen.
    EXPECT_GT(PixelsChanged(b, m, 300, 340, 500, 380), 50);
}

}  // namespace
