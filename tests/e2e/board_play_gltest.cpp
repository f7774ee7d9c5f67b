// A board level played through the test drive on a field the test lays out
// colour by colour: three chains are drawn with the mouse; after each one
// its cells leave, the elements above fall down the column and new ones drop
// in at the top; the score the HUD shows at the end is what those chains
// score (set against a second run that starts with that score); and in that
// second run, once the player waits, a hint swells a group of matching
// elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::WriteFile;
using Cell = std::pair<int, int>;

constexpr int kColours = 4;                 // r g b y
constexpr int kStartX = 150, kStartY = 70;  // levels_startxy.level_1

int X(Cell c) { return kStartX + 44 * c.first; }
int Y(Cell c) { return kStartY + 50 * c.second + (c.first % 2 ? 26 : 0); }

// The chains the player draws, in order; column 0 keeps a move of its own.
struct Chain {
    std::vector<Cell> cells;
    int colour;
};
const Chain kChains[] = {
    {{{4, 7}, {4, 8}, {4, 9}}, 0},
    {{{8, 6}, {8, 7}, {8, 8}, {8, 9}}, 0},  // the same colour again: a combo
    {{{11, 5}, {11, 6}, {11, 7}, {11, 8}, {11, 9}}, 1},
};

int LaidOut(Cell c) {
    for (const Chain& ch : kChains)
        if (std::find(ch.cells.begin(), ch.cells.end(), c) != ch.cells.end()) return ch.colour;
    if (c.first == 0 && c.second <= 2) return 3;
    return (c.first * 3 + c.second * 2) % kColours;
}

std::string LevelFile() {
    std::string s = "MAP = {\n";
    for (int row = 0; row < 10; ++row) s += "  yy_" + std::to_string(row) + " = { 1,1,1,1,1,1,1,1,1,1,1,1,1,1 },\n";
    s += "}\nYASCHIK = {\n";
    for (int row = 0; row < 10; ++row) {
        s += "  yaschik_" + std::to_string(row) + " = {";
        for (int col = 0; col < 14; ++col) s += " " + std::to_string(100 + LaidOut({col, row})) + ",";
        s += " },\n";
    }
    return s + "}\n";
}

// The game folder of the build with level 1's file laid out by the test.
void MakeFolder(const TempDir& folder) {
    const std::string game = OLTRAVIA_GAME_DIR;
    for (const auto& e : fs::directory_iterator(game))
        if (e.path().filename() != "config")
            fs::create_symlink(e.path(), fs::path(folder.path()) / e.path().filename());
    testsupport::MakeDirs(folder / "config/levels");
    for (const auto& e : fs::directory_iterator(game + "/config"))
        if (e.path().filename() != "levels")
            fs::create_symlink(e.path(), fs::path(folder / "config") / e.path().filename());
    for (const auto& e : fs::directory_iterator(game + "/config/levels"))
        if (e.path().filename() != "level_1.lua")
            fs::create_symlink(e.path(), fs::path(folder / "config/levels") / e.path().filename());
    WriteFile(folder / "config/levels/level_1.lua", LevelFile());
}

void WritePlayer(const e2e::Game& game, int score) {
    e2e::PlayerProfile p;
    p.score = score;
    p.show_help = true;
    p.tips = e2e::AllTips();
    e2e::WritePlayer(game, p);
}

// The level title holds for 170 frames, then the field comes in.
const std::string kToTheBoard = e2e::kPlayerToTheBoard + "move 2 2\nwait 409\n";

using e2e::PixelAt;
using e2e::Rgba;

// The centre pixels of the colour pictures and of the bare cell, from the atlas.
class Pictures {
public:
    Pictures() {
        KVLE_LuaState data;
        data.Open();
        data.DoFile((std::string(OLTRAVIA_GAME_DIR) + "/q_engine_data.lua").c_str());
        const e2e::Picture atlas = e2e::LoadPicture(std::string(OLTRAVIA_GAME_DIR) + "/pictures/board_cells.png");
        auto centre = [&](const std::string& name) {
            const KVLE_LuaValue r = data.GetGlobal("sprites").IndexByName("SPRITES").IndexByName(name.c_str());
            return PixelAt(atlas, r.IndexByInt(2).ToInt() + r.IndexByInt(4).ToInt() / 2,
                      r.IndexByInt(3).ToInt() + r.IndexByInt(5).ToInt() / 2);
        };
        for (int k = 0; k < kColours; ++k) colours_[k] = centre("elementi_0_" + std::to_string(k));
        bare_ = centre("sota");
    }
    // The colour an element in the cell shows, -1 for none of them: the
    // nearest of the four and the bare cell (an idle glint brightens an
    // element without taking it nearer another colour).
    int ColourAt(const e2e::Picture& frame, Cell c) const {
        const Rgba p = PixelAt(frame, X(c), Y(c));
        int best = -1, best_d = e2e::Diff(p, bare_);
        for (int k = 0; k < kColours; ++k) {
            const int d = e2e::Diff(p, colours_[k]);
            if (d < best_d) best = k, best_d = d;
        }
        return best_d <= 100 ? best : -1;
    }
    bool Bare(const e2e::Picture& frame, Cell c) const { return e2e::Diff(PixelAt(frame, X(c), Y(c)), bare_) <= 12; }

private:
    Rgba colours_[kColours];
    Rgba bare_;
};

// Pixels that differ along the row through the cell's centre from both
// calm frames: the element's outline has grown, as the hint swells it (an
// idle glint in one calm frame is not in the other).
bool Swells(const e2e::Picture& calm1, const e2e::Picture& calm2, const e2e::Picture& frame, Cell c) {
    bool from1 = false, from2 = false;
    for (int d = -24; d <= 24; ++d) {
        from1 = from1 || e2e::Diff(PixelAt(calm1, X(c) + d, Y(c)), PixelAt(frame, X(c) + d, Y(c))) > 40;
        from2 = from2 || e2e::Diff(PixelAt(calm2, X(c) + d, Y(c)), PixelAt(frame, X(c) + d, Y(c))) > 40;
    }
    return from1 && from2;
}

bool Neighbours(Cell a, Cell b) {
    const int row2 = a.first % 2 == 0 ? a.second - 1 : a.second + 1;
    const Cell n[6] = {{a.first + 1, a.second}, {a.first + 1, row2},     {a.first - 1, a.second},
                       {a.first - 1, row2},     {a.first, a.second - 1}, {a.first, a.second + 1}};
    return std::find(std::begin(n), std::end(n), b) != std::end(n);
}

// The score of the chains as the turn score gives it: SCORE_ZA_EL of the
// length times the combo, which grows while the colour repeats.
int ChainScores() {
    KVLE_LuaState data;
    data.Open();
    data.DoFile((std::string(OLTRAVIA_GAME_DIR) + "/q_gamedata.lua").c_str());
    int total = 0, combo = 1, last = -1;
    for (const Chain& ch : kChains) {
        combo = ch.colour == last ? combo + 1 : 1;
        last = ch.colour;
        const int n = static_cast<int>(ch.cells.size());
        total += data.GetGlobal("a1_score").IndexByName("SCORE_ZA_EL").IndexByInt(n).ToInt() * combo;
    }
    return total;
}

constexpr int kHintShots = 90;

TEST(BoardPlay, ChainsLeaveColumnsFallNewElementsDropInScoreAddsUpAndAHintFollows) {
    TempDir home, folder, home2;
    MakeFolder(folder);
    e2e::Game game(home, folder.path());
    WritePlayer(game, 0);

    std::string script = std::string(kToTheBoard) + "snapshot " + (home / "start.png") + "\n";
    for (std::size_t i = 0; i < std::size(kChains); ++i) {
        const std::vector<Cell>& cells = kChains[i].cells;
        script += "move " + std::to_string(X(cells[0])) + " " + std::to_string(Y(cells[0])) + "\npress left\nwait 3\n";
        for (std::size_t k = 1; k < cells.size(); ++k)
            script += "move " + std::to_string(X(cells[k])) + " " + std::to_string(Y(cells[k])) + "\nwait 3\n";
        script += "release left\nwait 120\nmove 2 2\nwait 2\nsnapshot " +
                  (home / ("turn_" + std::to_string(i) + ".png")) + "\n";
    }
    script += "close\nwait 3\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;

    const Pictures pictures;
    std::vector<e2e::Picture> turns;
    for (std::size_t i = 0; i < std::size(kChains); ++i)
        turns.push_back(e2e::LoadPicture(home / ("turn_" + std::to_string(i) + ".png")));
    const e2e::Picture start = e2e::LoadPicture(home / "start.png");
    ASSERT_EQ(start.w, 800);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 14; ++col)
            ASSERT_EQ(pictures.ColourAt(start, {col, row}), LaidOut({col, row})) << col << "," << row;

    // Each chain's column: what stood above the chain has fallen onto its
    // place, the top holds new elements, the other chains' columns are as laid out.
    for (std::size_t i = 0; i < std::size(kChains); ++i) {
        SCOPED_TRACE("chain " + std::to_string(i));
        const std::vector<Cell>& cells = kChains[i].cells;
        const int col = cells[0].first, n = static_cast<int>(cells.size()), top = cells[0].second;
        for (int row = n; row < 10; ++row) {
            const int from = row - n;
            const int was = from < top ? LaidOut({col, from}) : -1;
            EXPECT_EQ(pictures.ColourAt(turns[i], {col, row}), was) << "cell (" << col << ", " << row << ")";
        }
        for (int row = 0; row < n; ++row)
            EXPECT_FALSE(pictures.Bare(turns[i], {col, row})) << "a new element in (" << col << ", " << row << ")";
        for (std::size_t later = i + 1; later < std::size(kChains); ++later)
            for (const Cell& c : kChains[later].cells) EXPECT_EQ(pictures.ColourAt(turns[i], c), kChains[later].colour);
    }

    // The score the HUD shows is what a run starting with that score shows.
    const int expected = ChainScores();
    EXPECT_EQ(expected, 30 + 45 * 2 + 60);
    e2e::Game reference(home2, folder.path());
    WritePlayer(reference, expected);
    // It then waits: the hint comes a while after the settle of the level
    // start; shots every 4 frames cover it.
    std::string waits = std::string(kToTheBoard) + "snapshot " + (home2 / "score.png") + "\nwait 40\nsnapshot " +
                        (home2 / "calm1.png") + "\nwait 60\nsnapshot " + (home2 / "calm2.png") + "\n";
    for (int i = 0; i < kHintShots; ++i)
        waits += "wait 4\nsnapshot " + (home2 / ("hint_" + std::to_string(i) + ".png")) + "\n";
    ASSERT_EQ(reference.Run(waits + "close\nwait 3\nclose\n"), 0);
    const e2e::Picture shown = e2e::LoadPicture(home2 / "score.png");
    const e2e::Picture& last = turns.back();
    ASSERT_EQ(shown.w, 800);
    int differs_from_reference = 0, differs_from_start = 0;
    for (int y = 8; y < 36; ++y)
        for (int x = 640; x < 770; ++x) {
            differs_from_reference += e2e::Diff(PixelAt(last, x, y), PixelAt(shown, x, y)) > 24;
            differs_from_start += e2e::Diff(PixelAt(start, x, y), PixelAt(shown, x, y)) > 24;
        }
    EXPECT_EQ(differs_from_reference, 0) << "the HUD shows " << expected;
    EXPECT_GT(differs_from_start, 20) << "the score region shows the score";

    // The hint, on the field as laid out: a group of at least three
    // connected cells of one colour swells at once. An idle glint lights
    // single elements, now and then beside the group, so some shot must
    // show the group alone.
    const e2e::Picture calm1 = e2e::LoadPicture(home2 / "calm1.png"), calm2 = e2e::LoadPicture(home2 / "calm2.png");
    std::size_t hinted = 0;
    for (int i = 0; i < kHintShots; ++i) {
        const e2e::Picture shot = e2e::LoadPicture(home2 / ("hint_" + std::to_string(i) + ".png"));
        std::vector<Cell> changed;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 14; ++col)
                if (Swells(calm1, calm2, shot, {col, row})) changed.push_back({col, row});
        for (const Cell& seed : changed) {
            std::vector<Cell> part = {seed};
            for (std::size_t k = 0; k < part.size(); ++k)
                for (const Cell& c : changed)
                    if (Neighbours(part[k], c) && std::find(part.begin(), part.end(), c) == part.end())
                        part.push_back(c);
            std::set<int> colours;
            for (const Cell& c : part) colours.insert(LaidOut(c));
            if (colours.size() == 1) hinted = std::max(hinted, part.size());
        }
    }
    EXPECT_GE(hinted, 3u) << "no hint of three or more cells of one colour was shown";
}

}  // namespace
