// The turn cycle through the board update: a released chain's way through
// the turn states, the shown-score counter, the frozen board under the
// in-game menu or a window, the bounded settle search, the show-tiles
// timing on a field without cells, and the idle glint's candidates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "game/board/a1_board.h"
#include "game/board/a1_glint.h"
#include "game/board/a1_input.h"
#include "tests/game/board/turn_fixture.h"

namespace {

class Turn : public boardtest::TurnTest {};

// Boxes: (0,1) and (2,1) each beside two cells of the chain along row 0,
// (3,0) beside one, (3,1) beside none.
const std::vector<std::string> kField = {
    "r r r x",
    "x g x x",
};

TEST_F(Turn, AChainOfTwoIsDroppedWithoutATurn) {
    BuildField(kField);
    a1_board.settle = false;
    Select({{0, 0}, {1, 0}});
    a1_chain_release();
    EXPECT_EQ(a1_turn_state, A1_TURN_CLEANUP);
    a1_board_update();
    EXPECT_EQ(a1_turn_state, A1_TURN_IDLE);
    EXPECT_FALSE(a1_board.settle) << "no refill: the fall state was never passed";
    EXPECT_EQ(a1_board.chain_length, 0);
    EXPECT_FALSE(a1_cell(0, 0).marked);
    EXPECT_TRUE(a1_cell(0, 0).has_element) << "nothing was removed";
    for (const std::string& s : view.sounds) EXPECT_EQ(s.rfind("turn_", 0), std::string::npos) << s;
}

TEST_F(Turn, AChainOfThreeResolvesThroughEveryState) {
    BuildField(kField);
    a1_board.settle = false;
    a1_board.hint_clock = 900;
    Select({{0, 0}, {1, 0}, {2, 0}});
    boardtest::RandomScript() = {3};
    a1_chain_release();
    EXPECT_EQ(a1_turn_state, A1_TURN_RESOLVING);
    EXPECT_EQ(Count("turn_4"), 1) << "one of five turn sounds, by the random number";
    EXPECT_EQ(a1_board.hint_clock, 0);
    for (int col = 0; col < 3; ++col) {
        EXPECT_FALSE(a1_cell(col, 0).removal_done);
        EXPECT_TRUE(a1_cell(col, 0).hit_breaks_layer[0]);
        EXPECT_EQ(a1_element(col, 0).hit_time[0], 0) << "an immediate hit";
    }
    EXPECT_FALSE(a1_board.arrows[0].used) << "the release takes the arrows away";
    // The removal pass takes the chain out and scores it; the turn ends in
    // the next frame, which then refills (1) and cleans up (2).
    a1_board_update();
    EXPECT_EQ(a1_turn_state, A1_TURN_RESOLVING);
    EXPECT_EQ(a1_board.total_score, 30 + 3 * 30) << "the chain and the three boxes beside it";
    a1_board_update();
    EXPECT_EQ(a1_turn_state, A1_TURN_IDLE);
    EXPECT_FALSE(MAIN_QuitFlag);
    EXPECT_TRUE(a1_board.settle) << "state 1 asked for the settle step";
    EXPECT_EQ(a1_board.chain_length, 0);
    EXPECT_FALSE(a1_board.chain_started);
    for (int col = 0; col < 3; ++col) {
        EXPECT_TRUE(a1_element(col, 0).moving) << "a new element drops in";
        EXPECT_FALSE(a1_cell(col, 0).marked);
        EXPECT_TRUE(a1_cell(col, 0).removal_done);
        EXPECT_FALSE(a1_cell(col, 0).hit_breaks_layer[0]);
        EXPECT_EQ(a1_element(col, 0).hit_time[0], -1);
    }
}

TEST_F(Turn, AReleaseWhileATurnResolvesChangesNothing) {
    BuildField(kField);
    Select({{0, 0}, {1, 0}});
    a1_turn_state = A1_TURN_RESOLVING;
    a1_chain_release();
    EXPECT_EQ(a1_turn_state, A1_TURN_RESOLVING);
    EXPECT_EQ(a1_board.chain_length, 2);
}

TEST_F(Turn, BoxesAndLocksBesideTheChainTakeOneHitEach) {
    BuildField(kField);
    a1_cell(0, 0).lock_level = 1;
    Select({{0, 0}, {1, 0}, {2, 0}});
    a1_chain_release();
    EXPECT_EQ(a1_cell(0, 1).box_hits_pending, 1);
    EXPECT_EQ(a1_cell(2, 1).box_hits_pending, 1);
    EXPECT_EQ(a1_cell(3, 0).box_hits_pending, 1);
    EXPECT_EQ(a1_cell(3, 1).box_hits_pending, 0);
    EXPECT_EQ(a1_cell(0, 0).lock_hits_pending, 1);
    EXPECT_EQ(a1_cell(1, 0).lock_hits_pending, 0);
}

TEST_F(Turn, ShownScoreStepsTowardTheTotal) {
    struct Case {
        int shown, total;
        std::vector<int> after;  // the shown score after each 31 ms frame
    };
    const Case cases[] = {
        {0, 11, {3, 4, 5}},    {0, 10001, {1000, 1100}}, {0, 10, {1, 2}},      {0, 150, {20, 40}},
        {0, 2000, {100, 200}}, {11, 0, {6, 5, 4}},       {150, 0, {130, 110}}, {50, 0, {45, 40}},
        {20000, 0, {19000}},   {9, 10, {10, 10}},        {2, 0, {1, 0, 0}},
    };
    boardtest::FrameMs() = 31;
    for (const Case& c : cases) {
        a1_board.shown_score = c.shown;
        a1_board.total_score = c.total;
        a1_board.shown_score_clock = 0;
        std::vector<int> got;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            a1_shown_score_update();
            got.push_back(a1_board.shown_score);
        }
        EXPECT_EQ(got, c.after) << c.shown << " toward " << c.total;
    }
    // A long frame makes several steps at once, and keeps the rest of the clock.
    a1_board.shown_score = 0;
    a1_board.total_score = 5;
    a1_board.shown_score_clock = 0;
    boardtest::FrameMs() = 100;
    a1_shown_score_update();
    EXPECT_EQ(a1_board.shown_score, 3);
    EXPECT_EQ(a1_board.shown_score_clock, 10);
}

// Clocks that run in every frame of a quiet board.
struct Clocks {
    int shown, glint, hint, lightning, state;
    bool operator==(const Clocks& o) const {
        return shown == o.shown && glint == o.glint && hint == o.hint && lightning == o.lightning && state == o.state;
    }
};
Clocks Read() {
    const A1_Board& b = a1_board;
    return {b.shown_score, b.glint_clock, b.hint_clock, b.lightning_clock, b.turn_state};
}

TEST_F(Turn, TheInGameMenuAndAPausedBoardFreezeEverything) {
    BuildField(kField);
    a1_board.total_score = 500;
    a1_board.turn_state = A1_TURN_RESOLVING;  // the lightning clock runs
    a1_board.settle = false;
    a1_board.glint_clock = 100;
    a1_board.hint_clock = 100;
    MAIN_ScreenOn(4);
    const Clocks before = Read();
    for (int i = 0; i < 5; ++i) a1_board_update();
    EXPECT_TRUE(Read() == before) << "under the menu";
    EXPECT_EQ(view.slide_starts[1], 1) << "the slide-in starts once";
    EXPECT_EQ(view.effect_advances, 0);
    MAIN_ScreenOff(4);

    a1_board.board_paused = true;
    a1_board.menu_slide_in_started = false;
    for (int i = 0; i < 5; ++i) a1_board_update();
    EXPECT_TRUE(Read() == before) << "paused";
    EXPECT_EQ(view.effect_advances, 0);

    a1_board.board_paused = false;
    a1_board_update();
    EXPECT_FALSE(Read() == before) << "running again";
    EXPECT_EQ(view.effect_advances, 1);
}

TEST_F(Turn, TheMenuSlidesOutAfterItsCloseRequest) {
    BuildField(kField);
    a1_board.menu_close_request = true;
    view.slide_finished = false;
    a1_board_update();
    EXPECT_EQ(view.slide_starts[0], 1);
    EXPECT_TRUE(a1_board.menu_slide_out_running);
    EXPECT_FALSE(a1_board.menu_close_request);
    view.slide_finished = true;
    a1_board_update();
    EXPECT_FALSE(a1_board.menu_slide_out_running);
}

int g_searches = 0;
int NoMove(int) {
    ++g_searches;
    a1_board.move_count = 0;
    return 0;
}
int MoveOnSecondTry(int) {
    a1_board.move_count = ++g_searches >= 2 ? 1 : 0;
    return 0;
}

TEST_F(Turn, TheSettleSearchRepeatsUntilAMoveButNotForever) {
    BuildField(kField);
    g_searches = 0;
    a1_moves_search_use(MoveOnSecondTry);
    a1_board_update();
    EXPECT_EQ(g_searches, 2);
    EXPECT_FALSE(a1_board.settle);
    EXPECT_FALSE(a1_board.end_running);

    // Three cells apart can never make a move: the level ends, the game goes on.
    Fresh();
    BuildField({"r . g . y"});
    g_searches = 0;
    a1_moves_search_use(NoMove);
    a1_board_update();
    EXPECT_EQ(g_searches, A1_SETTLE_SEARCHES);
    EXPECT_TRUE(a1_board.end_running);
    EXPECT_EQ(a1_board.end_kind, 0);
    EXPECT_FALSE(MAIN_QuitFlag);
    EXPECT_NE(log.Text().find("level 1: no move after 100 searches, the level ends"), std::string::npos) << log.Text();
    a1_board_update();
    EXPECT_EQ(g_searches, A1_SETTLE_SEARCHES) << "no new search until the next settle";
}

TEST_F(Turn, AFieldWithoutCellsShowsNoTilesAndDoesNotDivideByZero) {
    a1_board.show_tiles_base_ms = 1000;
    a1_board.show_tiles_clock = 5000;
    a1_show_tiles_timing(0, 0);
    EXPECT_EQ(a1_board.show_tiles_clock, 5000);
    a1_board_update();  // the whole frame, on a board of holes
    SUCCEED();
}

TEST_F(Turn, FallingElementsLandThenRestAndDescendersLeaveAtTheBottom) {
    BuildField({"r d", "g _", ". .", ". .", ". .", ". .", ". .", ". .", ". .", ". d"});
    a1_element(0, 0).moving = true;
    a1_element(1, 9).moving = true;
    a1_element(1, 0).moving = true;  // above an empty cell: it stays
    int existing = 0, layers = 0;
    EXPECT_TRUE(a1_element_moves_update(existing, layers));
    EXPECT_EQ(existing, 5);
    EXPECT_EQ(view.landings.size(), 3u) << "each first end starts the landing";
    EXPECT_TRUE(a1_element(0, 0).moving);
    EXPECT_EQ(Count("element_fall"), 0);
    EXPECT_TRUE(a1_element_moves_update(existing, layers));
    EXPECT_FALSE(a1_element(0, 0).moving);
    EXPECT_EQ(Count("element_fall"), 1) << "one sound for all that landed";
    // The descender in the last row has left and the refill ran at once:
    // its cell, below a hole, gets a new element dropping in; the other
    // descender falls into the empty cell below it.
    EXPECT_NE(a1_element(1, 9).type, A1_DESCENDER) << "a descender in the last row leaves";
    EXPECT_TRUE(a1_element(1, 9).moving);
    EXPECT_EQ(a1_element(1, 1).type, A1_DESCENDER);
    EXPECT_TRUE(a1_element(1, 1).moving);
    EXPECT_TRUE(a1_cell(1, 0).has_element);
    ASSERT_FALSE(view.moves.empty());
    EXPECT_EQ(view.moves.back().effect, "Padenie_el_tile_fast");
    for (int frame = 0; frame < 4; ++frame) a1_element_moves_update(existing, layers);
    EXPECT_FALSE(a1_element_moves_update(existing, layers)) << "all rest";
}

TEST_F(Turn, TheGlintSkipsBoxedLockedAndMovingElementsButItsClockRestarts) {
    BuildField({"r r r y s"});
    a1_element(0, 0).moving = true;
    a1_cell(1, 0).lock_level = 1;
    a1_cell(2, 0).box_level = 3;
    a1_board.glint_clock = 1400;
    a1_element_glint_update();
    EXPECT_TRUE(view.glints.empty()) << "not yet";
    EXPECT_EQ(a1_board.glint_clock, 1416);
    a1_cell(3, 0).box_level = 0;  // the last colour element under a box too
    a1_board.glint_clock = 1500;
    a1_element_glint_update();
    EXPECT_TRUE(view.glints.empty());
    EXPECT_EQ(a1_board.glint_clock, 0);

    a1_cell(3, 0).box_level = -1;
    a1_board.glint_clock = 1500;
    a1_element_glint_update();
    ASSERT_EQ(view.glints.size(), 1u);
    EXPECT_EQ(view.glints[0].first, a1_index(3, 0));
    EXPECT_EQ(view.glints[0].second, 3) << "the picture of its colour";

    a1_board.glint_clock = 1500;
    a1_board.intro_running = true;  // no glint, and no clock, while a sequence runs
    a1_element_glint_update();
    EXPECT_EQ(view.glints.size(), 1u);
    EXPECT_EQ(a1_board.glint_clock, 1500);
}

}  // namespace
