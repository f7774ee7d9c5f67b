// The mosaic's rules: the shuffle over many random sequences and layouts,
// its pairing when the draws collide, the pick of a cell under the pointer,
// selection and swaps, the timer and the numbers the HUD draws, and the
// level's values read from real game data.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1m_play.h"
#include "game/board/a1m_rules.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/board_fixture.h"

namespace {

using boardtest::RandomScript;

// Drives the mosaic's rules directly on the global a1m_state and a1_board and compares the state
// they leave with hand-worked results. Board tests call Layout first, which resets the mosaic,
// then either shuffle or overwrite single pieces before clicking. Level tests go through Data,
// which writes a Lua file, loads it and hands it to the tuning before the level is read. The
// random source is the fixture's script unless a test installs SeededRandom, which draws from the
// one generator Engine keeps, so seeding that generator makes a shuffle repeatable.
std::mt19937& Engine() {
    static std::mt19937 engine;
    return engine;
}
// Returns a value in [a, b), the same half-open range as the scripted source. An empty range gives
// a, which also keeps the modulo from dividing by zero.
int SeededRandom(int a, int b) { return a < b ? a + static_cast<int>(Engine()() % static_cast<unsigned>(b - a)) : a; }

// The whole state is replaced first, so no selection or running swap survives from an earlier
// layout. The sizes must be set before a1m_pieces_reset.
void Layout(int w, int h, int cell_w = 100, int cell_h = 75) {
    a1m_state = A1M_State{};
    a1m_state.w = w;
    a1m_state.h = h;
    a1m_state.cell_w = cell_w;
    a1m_state.cell_h = cell_h;
    a1m_pieces_reset();
}

class MosaicTest : public boardtest::BoardTest {};

TEST_F(MosaicTest, ShuffleIsAPermutationAndPlacesNothingOfAnEvenLayout) {
    // Replaces the scripted numbers that the fixture's SetUp installed; its TearDown removes this
    // source again.
    a1_random_use(SeededRandom);
    const std::pair<int, int> layouts[] = {{4, 4}, {2, 1}, {1, 2}, {10, 10}, {3, 4}, {3, 3}, {5, 1}, {1, 1}, {7, 9}};
    for (const auto& [w, h] : layouts)
        for (unsigned seed = 1; seed <= 300; ++seed) {
            // Seeding before each shuffle means a failure can be replayed from the size and seed
            // in its message.
            Engine().seed(seed);
            Layout(w, h);
            a1m_shuffle();
            std::set<std::pair<int, int>> shown;
            int in_place = 0;
            for (int c = 0; c < w; ++c)
                for (int r = 0; r < h; ++r) {
                    const A1M_Piece& p = a1m_state.pieces[c][r];
                    // The range check comes before the set: w * h distinct sources, all inside the
                    // layout, can only be a permutation.
                    ASSERT_TRUE(p.src_col >= 0 && p.src_col < w && p.src_row >= 0 && p.src_row < h)
                        << w << "x" << h << " seed " << seed << " (" << c << "," << r << ")";
                    shown.insert({p.src_col, p.src_row});
                    const bool at_home = p.src_col == c && p.src_row == r;
                    EXPECT_EQ(p.placed, at_home) << w << "x" << h << " seed " << seed;
                    in_place += at_home;
                }
            ASSERT_EQ(static_cast<int>(shown.size()), w * h) << w << "x" << h << " seed " << seed;
            // Pieces are exchanged in pairs, so an even layout can move every one. An odd layout
            // such as 3x3 has nine cells and may leave one at home; 1x1 has no other choice.
            if (w * h % 2 == 0)
                ASSERT_EQ(in_place, 0) << w << "x" << h << " seed " << seed;
            else
                ASSERT_LE(in_place, 1) << w << "x" << h << " seed " << seed;
        }
}

// When the second draw keeps hitting the first, the next position is taken
// (wrapping to the first); the extra exchanges that would place a piece are
// refused.
TEST_F(MosaicTest, CollidingDrawsPairTheNextPosition) {
    struct Case {
        const char* name;
        std::vector<int> draws;
    } cases[] = {
        {"first 0, second always 0: position 1", {0}},
        {"first 1, second always 1: wraps to 0", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Layout(2, 1);
        // Replaces what the previous case left over. An exhausted script yields 0, so a single 0
        // is enough for the first case, while the second must spell out its repeated 1s.
        RandomScript().assign(c.draws.begin(), c.draws.end());
        a1m_shuffle();
        EXPECT_EQ(a1m_state.pieces[0][0].src_col, 1) << c.name;
        EXPECT_EQ(a1m_state.pieces[1][0].src_col, 0) << c.name;
        EXPECT_FALSE(a1m_state.pieces[0][0].placed || a1m_state.pieces[1][0].placed) << c.name;
    }
}

TEST_F(MosaicTest, TheCellUnderThePointerExcludesItsBorderLines) {
    // With the corner at (40, 120) and cells of 100x75, column 0 covers x 41 to 139 and row 0
    // covers y 121 to 194. The lines at x 140 and y 195 belong to no cell, nor do the outer edges
    // at x 440 and y 420.
    Layout(4, 4);
    struct Case {
        int x, y;
        bool found;
        int col, row;
    } cases[] = {
        {41, 121, true, 0, 0},   {139, 194, true, 0, 0}, {141, 121, true, 1, 0},  {439, 419, true, 3, 3},
        {140, 150, false, 0, 0}, {90, 195, false, 0, 0}, {40, 150, false, 0, 0},  {440, 150, false, 0, 0},
        {90, 420, false, 0, 0},  {20, 20, false, 0, 0},  {240, 270, false, 0, 0},
    };
    for (const Case& c : cases) {
        int col = -1, row = -1;
        EXPECT_EQ(a1m_cell_at(40, 120, c.x, c.y, col, row), c.found) << c.x << "," << c.y;
        // The column and row are compared only on a hit; a miss promises nothing about them.
        if (c.found) {
            EXPECT_EQ(std::make_pair(col, row), std::make_pair(c.col, c.row)) << c.x << "," << c.y;
        }
    }
}

TEST_F(MosaicTest, ClicksSelectDropAndSwapButLeavePlacedPiecesAlone) {
    Layout(2, 2);
    // (0,0) and (1,0) show each other's part; the bottom row is in place.
    a1m_state.pieces[0][0] = {false, 1, 0};
    // The values are the placed flag, then the source column and row.
    a1m_state.pieces[1][0] = {false, 0, 0};
    a1m_state.pieces[0][1].placed = a1m_state.pieces[1][1].placed = true;

    EXPECT_EQ(a1m_click(0, 1), A1M_CLICK_NONE) << "a placed piece";
    EXPECT_FALSE(a1m_state.selected);
    EXPECT_EQ(a1m_click(0, 0), A1M_CLICK_SELECT);
    EXPECT_EQ(a1m_click(1, 1), A1M_CLICK_NONE) << "a placed piece keeps the selection";
    EXPECT_TRUE(a1m_state.selected);
    EXPECT_EQ(a1m_click(0, 0), A1M_CLICK_DROP);
    EXPECT_FALSE(a1m_state.selected);
    EXPECT_EQ(a1m_click(1, 0), A1M_CLICK_SELECT);
    EXPECT_EQ(a1m_click(0, 0), A1M_CLICK_SWAP);
    EXPECT_TRUE(a1m_state.swap_running);
    EXPECT_FALSE(a1m_state.selected) << "the cursor goes while the pieces fly";
    EXPECT_EQ(a1m_click(0, 0), A1M_CLICK_NONE) << "no click during a swap";
    // Starting the swap does not yet place anything; the pieces count as placed only after
    // a1m_swap_finish.
    EXPECT_FALSE(a1m_all_placed());

    int cols[2] = {-1, -1}, rows[2] = {-1, -1};
    ASSERT_EQ(a1m_swap_finish(cols, rows), 2) << "both land in place";
    EXPECT_EQ(std::make_pair(cols[0], rows[0]), std::make_pair(1, 0)) << "the selected cell first";
    EXPECT_EQ(std::make_pair(cols[1], rows[1]), std::make_pair(0, 0));
    EXPECT_FALSE(a1m_state.swap_running);
    EXPECT_TRUE(a1m_all_placed());
}

TEST_F(MosaicTest, ASwapThatPlacesOneReportsOnlyThatOne) {
    Layout(3, 1);
    // A three-cycle: one swap places exactly one piece.
    a1m_state.pieces[0][0] = {false, 1, 0};
    a1m_state.pieces[1][0] = {false, 2, 0};
    a1m_state.pieces[2][0] = {false, 0, 0};
    // The first click selects and the second starts the swap. Cell 0 receives part 0 and is home,
    // while cell 2 receives part 1 and is not.
    a1m_click(0, 0);
    a1m_click(2, 0);
    int cols[2], rows[2];
    ASSERT_EQ(a1m_swap_finish(cols, rows), 1);
    EXPECT_EQ(std::make_pair(cols[0], rows[0]), std::make_pair(0, 0));
    EXPECT_TRUE(a1m_state.pieces[0][0].placed);
    EXPECT_EQ(a1m_state.pieces[2][0].src_col, 1);
    EXPECT_FALSE(a1m_state.pieces[2][0].placed);
}

TEST(MosaicNumbers, TimeLimitBarWidthAndFlightScale) {
    EXPECT_EQ(a1m_time_limit_ms(150, 100), 150000);
    EXPECT_EQ(a1m_time_limit_ms(150, 130), 195000);
    // 7 s at 33 percent is 7 * 33 * 10 = 2310 ms; rounding to whole seconds first would lose the
    // 310.
    EXPECT_EQ(a1m_time_limit_ms(7, 33), 2310) << "integer arithmetic";
    EXPECT_EQ(a1m_time_limit_ms(0, 80), 0) << "no timer entry";

    struct Bar {
        int limit, elapsed, w, width;
    } bars[] = {
        {1000, 0, 400, 400},     {1000, 500, 400, 200}, {1000, 1000, 400, 0}, {100000, 99760, 400, 0},
        {100000, 99740, 400, 1}, {0, 0, 400, 0},        {0, 50, 400, 0},      {1000, -200, 400, 400},
    };
    // The width is the remaining share, rounded down: 240 of 100000 ms left gives 0.96, so 0
    // pixels, and 260 gives 1.04, so 1. A zero limit gives 0, and negative elapsed time is held at
    // the full width.
    for (const Bar& b : bars)
        EXPECT_EQ(a1m_timer_bar_width(b.limit, b.elapsed, b.w), b.width) << b.limit << " " << b.elapsed;

    EXPECT_FLOAT_EQ(a1m_fly_scale(300, 300), 1.0f);
    EXPECT_FLOAT_EQ(a1m_fly_scale(600, 300), 2.0f);
    EXPECT_FLOAT_EQ(a1m_fly_scale(30, 300), 0.2f) << "short flights still run at 0.2";
}

TEST_F(MosaicTest, TimerGrowsBackThenRunsToItsLimitOutsideTheSequences) {
    A1_Board& b = a1_board;
    b.time_limit_ms = 1000;
    b.elapsed_ms = 1000;
    b.timer_growth = true;
    // Growing back takes 10 * 80 = 800 ms off the elapsed time, so 1000 becomes 200. The next step
    // would pass zero, so it stops at 0 and ends the growth.
    a1m_timer_step(10, 80, true);
    EXPECT_EQ(b.elapsed_ms, 200) << "the bar fills during the start sequence";
    EXPECT_EQ(b.play_time_ms, 0);
    a1m_timer_step(10, 80, true);
    EXPECT_EQ(b.elapsed_ms, 0);
    EXPECT_FALSE(b.timer_growth);
    a1m_timer_step(10, 80, false);
    EXPECT_EQ(b.elapsed_ms, 0) << "the timer waits for the first click";
    b.timer_running = true;
    a1m_timer_step(600, 80, true);
    EXPECT_EQ(b.elapsed_ms, 0) << "nor does it run in a sequence";
    a1m_timer_step(600, 80, false);
    a1m_timer_step(600, 80, false);
    EXPECT_EQ(b.elapsed_ms, 1000) << "capped at the limit";
    // The sum is 10 + 600 + 600: the step before the first click counts as play time, though the
    // limit timer stood still.
    EXPECT_EQ(b.play_time_ms, 1210) << "play time runs outside the sequences";
}

class MosaicLevel : public boardtest::BoardTest {
protected:
    // The tuning holds on to this state, so the fixture's TearDown detaches it before the member
    // is destroyed.
    KVLE_LuaState data;
    void Data(const std::string& layout) {
        testsupport::WriteFile(game / "gamedata.lua",
                               "levels_timer = { level_6 = 150 }\nlevels_timer_dif_per = { 130, 100, 80 }\n"
                               "levels_mosaic = { level_6 = { 3, 2 } }\nlevels_music = { level_6 = \"music_2\" }\n" +
                                   layout);
        data.Open();
        data.DoFile("gamedata.lua");
        a1_tuning_use(&data);
        a0_reset_profile(0, false);
        // Difficulty 2 picks the third percentage, 80, and level 5 below reads the level_6 keys,
        // as both count from 0. The limit is then 150 * 80 * 10 = 120000 ms.
        a0_profile.dif[0] = 2;
        a1_board.current_level = 5;
        a1m_state = A1M_State{};
    }
};

TEST_F(MosaicLevel, ReadsItsLimitPictureSetAndLayout) {
    Data("a1_mosaic = { piece = { [2] = { w = 4, h = 5, cell_w = 100, cell_h = 60 } } }\n");
    a1m_load_level();
    ASSERT_FALSE(MAIN_QuitFlag) << log.Text();
    EXPECT_EQ(a1_board.time_limit_ms, 120000);
    EXPECT_EQ(a1m_state.picture, 3);
    EXPECT_EQ(a1m_state.set, 2) << "the set indexes the layouts as it stands";
    EXPECT_EQ(a1_board.award_wallpaper, 3);
    EXPECT_EQ(a1_board.lives_award, 0);
    EXPECT_STREQ(a1_board.music, "music_2");
    // Checks both sizes in one number: 4 columns and 5 rows give 400 + 50.
    EXPECT_EQ(a1m_state.w * 100 + a1m_state.h * 10, 450);
    EXPECT_EQ(a1m_state.cell_h, 60);
}

TEST_F(MosaicLevel, ALayoutBeyondTenASideIsAFatalDataError) {
    for (const char* layout : {"a1_mosaic = { piece = { [2] = { w = 11, h = 4, cell_w = 10, cell_h = 10 } } }\n",
                               "a1_mosaic = { piece = { [2] = { w = 4, h = 12, cell_w = 10, cell_h = 10 } } }\n"}) {
        Data(layout);
        a1m_load_level();
        EXPECT_TRUE(MAIN_QuitFlag) << layout;
        EXPECT_EQ(MAIN_ExitCode, 0) << "nothing is saved";
        EXPECT_NE(log.Text().find("a1m_load_level: a1_mosaic.piece[2]"), std::string::npos) << log.Text();
        // Puts the flags back to the fixture's starting values, so the second layout has to raise
        // the error by itself.
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
    }
}

TEST_F(MosaicLevel, AMissingLayoutNamesItsKey) {
    // Only set 0 exists while the level asks for set 2, so another set is not taken in its place.
    Data("a1_mosaic = { piece = { [0] = { w = 4, h = 4, cell_w = 100, cell_h = 75 } } }\n");
    a1m_load_level();
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_NE(log.Text().find("a1_mosaic.piece[2]"), std::string::npos) << log.Text();
}

TEST_F(MosaicLevel, ProgressStoreRaisesTheBestAndReturnsThereOnTheFirstLap) {
    Data("");
    struct Case {
        int lap, max_level, stored, level, max_after;
    } cases[] = {{0, 9, 6, 9, 9}, {0, 4, 6, 6, 6}, {1, 9, 6, 6, 9}};
    // With 6 stored on lap 0, a best of 9 sends the player back to 9, and a best of 4 is raised to
    // 6. On lap 1 the level stays at 6 although the best is 9.
    for (const Case& c : cases) {
        a0_profile.lap[0] = c.lap;
        a0_profile.max_level[0] = c.max_level;
        a1_board.lives = 4;
        a1_board.total_score = 777;
        a1m_progress_store(c.stored);
        EXPECT_EQ(a0_profile.level[0], c.level) << "lap " << c.lap << " max " << c.max_level;
        EXPECT_EQ(a0_profile.max_level[0], c.max_after);
        EXPECT_EQ(a0_profile.lives[0], 4);
        EXPECT_EQ(a0_profile.score[0], 777);
    }
}

}  // namespace
