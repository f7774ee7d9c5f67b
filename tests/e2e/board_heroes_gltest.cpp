// The real program on a small level of the test's own, whose fill deals
// nothing but red and whose heroes, Heracles and Icarus, collect red and
// are charged by three elements: the field appears in waves from its
// bottom-left cell and GO shows once it is in; one chain charges every
// slot; Heracles's emeralds fly out and turn three elements into emeralds;
// Icarus, aimed at a double lock, strikes it with his bolt and the lock
// loses one level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Up to the short help closed; the board opens 46 frames later, and the
// level title holds for 170 frames before the field comes in.
const std::string kToTheBoard = e2e::kToTheBoard + "move 2 2\nwait 170\n";

// Rows 5 to 9 of columns 0 to 6, a lock of two levels at (5, 9).
const std::string kLevel = e2e::LevelText({{5, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {6, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {7, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {8, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"},
                                           {9, "1,1,1,1,1,1,1,0,0,0,0,0,0,0"}},
                                          {{9, "-1,-1,-1,-1,-1,12,-1,-1,-1,-1,-1,-1,-1,-1"}});

const char* const kGameData = R"(
levels_elements.level_1 = { 1, 0 }
levels_bonus_max_kol.level_1 = { 0, 0, 0, 0, 0 }
levels_startxy.level_1 = { 300, 70 }
levels_heroes.level_1 = { 7, 1 }
levels_fieldappear.level_1 = { { 1, 0, 9 }, { 1, 6, 5 } }
a1_constants.geroy_elements = { 0, 0, 0, 0, 0, 0, 0, 0 }
a1_constants.geroy_kol_el = { 3, 3, 3, 3, 3, 3, 3, 3 }
a8_tip_data = nil
)";

using e2e::PixelAt;
using e2e::Rgba;
template <typename Test>
int Count(const e2e::Picture& p, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(PixelAt(p, x, y));
    return n;
}
bool Green(const Rgba& c) { return c.g > c.r + 60 && c.g > c.b + 60; }
bool Lit(const Rgba& c) { return c.r + c.g + c.b > 120; }
int Changed(const e2e::Picture& a, const e2e::Picture& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
    return n;
}

int X(int col) { return e2e::CellX(col); }
int Y(int col, int row) { return e2e::CellY(col, row); }
std::string Xy(int col, int row) { return e2e::CellAt(col, row); }

// A red chain along the bottom row: it charges every slot.
std::string Chain() {
    return "move " + Xy(0, 9) + "\npress left\nwait 3\nmove " + Xy(1, 9) + "\nwait 3\nmove " + Xy(2, 9) +
           "\nwait 3\nrelease left\nmove 2 2\nwait 100\n";
}
// A hero button is clicked once the pointer has rested on it (its hover
// strip has run) and before its pop-up shows.
std::string ClickHero(int slot) {
    const std::string at = "60 " + std::to_string(170 + 130 * slot);
    return "move " + at + "\nwait 30\nclick " + at + "\nwait 2\nmove 2 2\n";
}

// Inside the field's columns and rows.
constexpr int kFieldX0 = 270, kFieldX1 = 600, kFieldY0 = 290, kFieldY1 = 572;

TEST(BoardHeroes, TheFieldAppearsInWavesThenGoThenHeraclesMakesEmeralds) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::Game game(home, folder.path());
    std::vector<std::string> waves, gos;
    std::string script = std::string(kToTheBoard) + "wait 51\n";
    for (int i = 0; i < 4; ++i) {
        waves.push_back(home / ("wave" + std::to_string(i) + ".png"));
        script += "wait 6\nsnapshot " + waves.back() + "\n";
    }
    for (int i = 0; i < 4; ++i) {
        gos.push_back(home / ("go" + std::to_string(i) + ".png"));
        script += "wait 8\nsnapshot " + gos.back() + "\n";
    }
    const std::string before = home / "before.png", charged = home / "charged.png", shots = home / "shots.png",
                      after = home / "after.png";
    script += "wait 80\nsnapshot " + before + "\n" + Chain() + "snapshot " + charged + "\n" + ClickHero(1) +
              "wait 10\nsnapshot " + shots + "\nwait 100\nsnapshot " + after + "\nclose\nwait 3\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    std::vector<std::string> all = waves;
    all.insert(all.end(), gos.begin(), gos.end());
    all.insert(all.end(), {before, charged, shots, after});
    e2e::KeepShots(all);

    const e2e::Picture b = e2e::LoadPicture(before), c = e2e::LoadPicture(charged), s = e2e::LoadPicture(shots),
                       a = e2e::LoadPicture(after);
    ASSERT_EQ(b.w, 800);
    // The wave starts at the bottom-left cell: some frame shows it in
    // place while the far top-right cell has still not come.
    const auto cell = [](const e2e::Picture& p, int col, int row) {
        return Count(p, X(col) - 15, Y(col, row) - 15, X(col) + 15, Y(col, row) + 15, Lit);
    };
    bool midway = false;
    for (const std::string& w : waves) {
        const e2e::Picture p = e2e::LoadPicture(w);
        midway = midway || (cell(p, 0, 9) > cell(b, 0, 9) * 3 / 4 &&
                            Changed(p, b, X(6) - 20, Y(6, 5) - 20, X(6) + 20, Y(6, 5) + 20) > 200);
    }
    EXPECT_TRUE(midway) << "the field comes in waves from its start cell";
    // GO shows above the field after the wave, and is gone before play.
    // (Between the field's top, y 294, and the HUD.)
    const auto go = [](const e2e::Picture& p) { return Count(p, 330, 200, 470, 290, Lit); };
    int go_seen = 0;
    for (const std::string& g : gos) go_seen = std::max(go_seen, go(e2e::LoadPicture(g)));
    EXPECT_GT(go_seen, 200) << "GO";
    EXPECT_EQ(go(e2e::LoadPicture(waves.front())), 0) << "no GO while the field comes in";
    EXPECT_EQ(go(b), 0) << "GO has gone before play";

    // The chain charged Heracles: his slot lights up.
    EXPECT_GT(Changed(b, c, 20, 260, 100, 340), 300) << "Heracles charged";
    EXPECT_EQ(Count(c, kFieldX0, kFieldY0, kFieldX1, kFieldY1, Green), 0) << "a field of red";
    // His emeralds fly from the slot toward the field, and land as emeralds.
    EXPECT_GT(Count(s, 100, 45, kFieldX1, kFieldY1, Green), 40) << "emeralds on their way";
    EXPECT_GT(Count(a, kFieldX0, kFieldY0, kFieldX1, kFieldY1, Green), 3 * 100) << "three emeralds in the field";
}

TEST(BoardHeroes, IcarusAimedAtADoubleLockStrikesItOffOneLevel) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::Game game(home, folder.path());
    const std::string before = home / "i_before.png", aiming = home / "i_aiming.png", bolt = home / "i_bolt.png",
                      after = home / "i_after.png";
    const std::string script = std::string(kToTheBoard) + "wait 319\n" + Chain() + "snapshot " + before + "\n" +
                               ClickHero(2) + "wait 5\nsnapshot " + aiming + "\nclick " + Xy(5, 9) +
                               "\nwait 2\nmove 2 2\nwait 2\nsnapshot " + bolt + "\nwait 100\nsnapshot " + after +
                               "\nclose\nwait 3\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    e2e::KeepShots({before, aiming, bolt, after});

    const e2e::Picture b = e2e::LoadPicture(before), m = e2e::LoadPicture(aiming), l = e2e::LoadPicture(bolt),
                       a = e2e::LoadPicture(after);
    ASSERT_EQ(b.w, 800);
    // The bolt runs from the slot to the lock, over the gap beside the field.
    const auto gap = [](const e2e::Picture& p) { return Count(p, 125, 420, 265, 500, Lit); };
    EXPECT_GT(gap(l), 60) << "the bolt";
    EXPECT_EQ(gap(a), 0) << "the bolt has gone";
    // The lock shows its last level; Icarus's slot is spent.
    const int lx = X(5), ly = Y(5, 9);
    EXPECT_GT(Changed(b, a, lx - 28, ly - 28, lx + 28, ly + 28), 100) << "the lock lost a level";
    EXPECT_GT(Changed(b, a, 20, 390, 100, 470), 300) << "Icarus used";
    EXPECT_LT(Changed(b, m, lx - 28, ly - 28, lx + 28, ly + 28), 100) << "aiming alone changes nothing";
}

}  // namespace
