// The board input: the hex pick shape, the picker's choice of cells, the
// 45-pixel drag fallback, and the routing of a frame's input while the
// board is paused, a sequence runs, or the goal is reached; the timer's
// start on the first click and the developer chords' bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "game/board/a1_board.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/shell/a0_gamedata.h"
#include "tests/game/board/turn_fixture.h"

namespace {

class BoardInput : public boardtest::TurnTest {
protected:
    void Field(const std::vector<std::string>& rows) {
        // The origin is set before BuildField places the cells, so that their centres, which
        // PointAt reads, start from it.
        a1_board.start_x = 100;
        a1_board.start_y = 100;
        BuildField(rows);
    }
    void PointAt(int col, int row, int dx = 0, int dy = 0) {
        input.x = a1_cell(col, row).x + dx;
        input.y = a1_cell(col, row).y + dy;
    }
    void TearDown() override {
        // Screen 4 is the in-game menu. It is switched off here as well, so a test that fails
        // before closing it does not leave it open for the next.
        MAIN_ScreenOff(4);
        TurnTest::TearDown();
    }
};

TEST(PickShape, AHexagonSixtyWideAndFiftyTwoHigh) {
    struct Case {
        int dx, dy;
        bool in;
    };
    // The shape reaches 25 pixels up but 26 down, which with the centre row makes the 52. The
    // sides slant: at 20 across, 19 down is still inside and 20 is not, while at 29 across just a
    // row or so around the middle is left.
    const Case cases[] = {
        {0, 0, true},   {0, -25, true},  {0, -26, false},  {0, 26, true},    {0, 27, false},
        {14, 25, true}, {-14, 26, true}, {15, 25, true},   {18, 23, true},   {18, 24, false},
        {20, 19, true}, {20, 20, false}, {-20, -19, true}, {-20, 20, false}, {29, 1, true},
        {29, 2, false}, {29, 0, true},   {30, 0, false},   {-30, 0, false},  {-29, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a1_pick_shape(200 + c.dx, 300 + c.dy, 200, 300), c.in) << "(" << c.dx << ", " << c.dy << ")";
}

TEST_F(BoardInput, OnlyCellsHoldingARestingElementWithoutBoxArePicked) {
    Field({"r r r", "r r r"});
    int col = 0, row = 0;
    PointAt(1, 0);
    ASSERT_TRUE(a1_pick_cell(input.x, input.y, col, row));
    // Column and row are packed into one number, so 10 stands for column 1, row 0.
    EXPECT_EQ(col * 10 + row, 10);
    struct Case {
        const char* what;
        void (*change)(A1_Cell&, A1_Element&);
    };
    const Case cases[] = {
        {"an element that left but stayed visible", [](A1_Cell& c, A1_Element&) { c.has_element = false; }},
        {"a box over a visible element", [](A1_Cell& c, A1_Element&) { c.box_level = 3; }},
        {"an invisible element", [](A1_Cell&, A1_Element& e) { e.visible = false; }},
        {"a moving element", [](A1_Cell&, A1_Element& e) { e.moving = true; }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new board, so its one change is the only reason for the refusal.
        Fresh();
        Field({"r r r", "r r r"});
        c.change(a1_cell(1, 0), a1_element(1, 0));
        PointAt(1, 0);
        EXPECT_FALSE(a1_pick_cell(input.x, input.y, col, row)) << c.what;
        // The picker's refusal must also hold one level up, where a press on the cell would
        // otherwise begin a chain.
        a1_chain_draw_input(input.x, input.y);
        EXPECT_FALSE(a1_board.chain_started) << c.what << " starts no chain";
    }
}

TEST_F(BoardInput, DraggingPastTheEdgeStillReachesAMatchingNeighbour) {
    // (1,0) odd; (2,0) green between the red chain end and the red (2,1).
    Field({"r r g", "g g r"});
    PointAt(0, 0);
    a1_chain_draw_input(input.x, input.y);
    PointAt(1, 0);
    a1_chain_draw_input(input.x, input.y);
    ASSERT_EQ(a1_board.chain_length, 2);
    // Over the green (2,0), 40 pixels from the centre of the red (2,1).
    const A1_Cell& target = a1_cell(2, 1);
    // The shape of (2,1) reaches only 25 pixels up, so 40 above its centre the picker answers with
    // the green cell. Green cannot join a red chain, so the drag falls back to a matching
    // neighbour of the chain's end whose centre is less than 45 pixels away.
    input.x = target.x;
    input.y = target.y - 40;
    int col = 0, row = 0;
    ASSERT_TRUE(a1_pick_cell(input.x, input.y, col, row));
    ASSERT_EQ(col * 10 + row, 20) << "the pointer is over the green cell";
    a1_chain_draw_input(input.x, input.y);
    EXPECT_EQ(ChainCells(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}}));

    // 45 pixels away is too far.
    Fresh();
    Field({"r r g", "g g r"});
    Select({{0, 0}, {1, 0}});
    input.x = target.x;
    // The limit itself is already outside: the distance has to be below 45.
    input.y = target.y - 45;
    a1_chain_draw_input(input.x, input.y);
    EXPECT_EQ(a1_board.chain_length, 2);
}

TEST_F(BoardInput, WithoutAChainTheDragFallbackPicksNothing) {
    Field({"r r"});
    // Between the cells' hexagons, near both centres.
    input.x = a1_cell(0, 0).x + 22;
    input.y = a1_cell(0, 0).y - 20;
    int col = 0, row = 0;
    ASSERT_FALSE(a1_pick_cell(input.x, input.y, col, row));
    a1_chain_draw_input(input.x, input.y);
    EXPECT_FALSE(a1_board.chain_started);
}

TEST_F(BoardInput, ATouchedHintIsDismissed) {
    Field({"r r r"});
    a1_cell(1, 0).hint = true;
    a1_board.hint_clock = 3000;
    // A chain is already under way, and the pointer then moves onto the hinted cell. That clears
    // the hint and sets its clock back to 0, so the wait for the next one starts over.
    Select({{0, 0}});
    PointAt(1, 0);
    a1_chain_draw_input(input.x, input.y);
    EXPECT_FALSE(a1_cell(1, 0).hint);
    EXPECT_EQ(a1_board.hint_clock, 0);
}

TEST_F(BoardInput, HoldingDrawsTheChainAndReleasingStartsTheTurn) {
    Field({"r r r"});
    input.down = {A1_ACT_HOLD};
    // One frame for each cell, with the button held throughout: the chain grows by the cell under
    // the pointer in that frame.
    for (int col = 0; col < 3; ++col) {
        PointAt(col, 0);
        a1_board_input();
    }
    EXPECT_EQ(a1_board.chain_length, 3);
    // Three cells have two links between them, so index 1 is the arrow of the last link.
    EXPECT_TRUE(a1_board.arrows[1].used);
    // On release the hold has to go and both click acts arrive in the same frame; this one call
    // ends the chain and starts the turn and the timer.
    input.down.clear();
    input.up = {A1_ACT_CLICK, A1_ACT_BOARD_CLICK};
    a1_board_input();
    EXPECT_EQ(a1_turn_state, A1_TURN_RESOLVING);
    EXPECT_TRUE(a1_board.timer_running) << "the first click starts the timer";
    // While the turn resolves no cell is picked.
    input.up.clear();
    input.down = {A1_ACT_RHOLD};
    PointAt(2, 0);
    // The chain is emptied by hand so that a cell picked during the turn would show as a newly
    // started chain.
    a1_board.chain_length = 0;
    a1_board.chain_started = false;
    a1_board_input();
    EXPECT_FALSE(a1_board.chain_started);
}

TEST_F(BoardInput, RoutingWhilePausedDuringSequencesAndAfterTheGoal) {
    Field({"r r r"});
    const int lives = a1_board.lives = 5;
    // Everything is pressed at once, over a cell that could start a chain, so whichever route is
    // open leaves a trace. The records of polled acts and chords are cleared first, so they
    // describe this frame alone.
    auto frame = [&] {
        input.polled.clear();
        input.chord_polls = 0;
        input.up = {A1_ACT_CANCEL, A1_ACT_CLICK, A1_ACT_BOARD_CLICK};
        input.down = {A1_ACT_HOLD};
        input.chords = {1};
        PointAt(0, 0);
        a1_board_input();
    };

    a1_board.board_paused = true;
    frame();
    EXPECT_TRUE(input.polled.empty()) << "a paused board leaves every act to the window over it";
    EXPECT_FALSE(MAIN_ScreenIsOn(4));
    a1_board.board_paused = false;

    // The two sequences are tried one at a time, each flag being lowered again at the end of its
    // pass. The exact set of polled acts matters: an act that is asked for and then ignored would
    // fail too.
    for (bool* running : {&a1_board.intro_running, &a1_board.end_running}) {
        *running = true;
        frame();
        EXPECT_EQ(input.polled, (std::set<A1_Act>{A1_ACT_CONTINUE})) << "a click only goes to the sequence's skip";
        EXPECT_FALSE(MAIN_ScreenIsOn(4)) << "the back action does nothing";
        EXPECT_FALSE(a1_board.chain_started);
        EXPECT_FALSE(a1_board.timer_running);
        *running = false;
    }

    // The menu's window is named by the game data.
    a0_gamedata.Open();
    a0_gamedata.DoFile((testsupport::SourceDataDir() + "/q_gamedata.lua").c_str());
    a1_board.goal_reached = true;
    frame();
    EXPECT_TRUE(MAIN_ScreenIsOn(4)) << "the back action still opens the in-game menu";
    EXPECT_TRUE(a1_board_paused) << "which pauses the board";
    // Closing the menu also lifts the pause. Without that the frame below would stop at the pause
    // and prove nothing about the reached goal.
    a4_close();
    a0_gamedata.Open();  // and empty again
    EXPECT_FALSE(a1_board_paused);
    input.polled.clear();
    // The back action is left out this time, so the menu stays closed. The board still asks for
    // it, and for nothing else: the clicks are not even polled once the goal is reached.
    input.up = {A1_ACT_CLICK, A1_ACT_BOARD_CLICK};
    input.down = {A1_ACT_HOLD};
    input.chords = {1};
    a1_board_input();
    EXPECT_EQ(input.chord_polls, 0) << "no chords";
    EXPECT_EQ(a1_board.lives, lives);
    EXPECT_FALSE(a1_board.chain_started) << "no chain";
    EXPECT_FALSE(a1_board.timer_running);
    EXPECT_EQ(input.polled, (std::set<A1_Act>{A1_ACT_CANCEL}));
}

TEST_F(BoardInput, ChordsKeepLivesAndTimeInBounds) {
    Field({"r r r"});
    struct Case {
        int chord;
        int lives, elapsed;
        int lives_after, elapsed_after;
    };
    // Chord 1 adds a life up to 100 and chord 2 takes one down to 1. Chord 3 gives 20 seconds
    // back, so 30000 becomes 10000 and 5000 stops at 0; chord 4 lets 10 seconds pass, so 55000
    // stops at the limit of 60000.
    const Case cases[] = {
        {1, 5, 0, 6, 0},         {1, 100, 0, 100, 0}, {2, 5, 0, 4, 0},         {2, 1, 0, 1, 0},
        {3, 5, 30000, 5, 10000}, {3, 5, 5000, 5, 0},  {4, 5, 30000, 5, 40000}, {4, 5, 55000, 5, 60000},
    };
    a1_board.time_limit_ms = 60000;
    for (const Case& c : cases) {
        a1_board.lives = c.lives;
        a1_board.elapsed_ms = c.elapsed;
        input.chords = {c.chord};
        // The hold over a red cell would start a chain if the frame's input went on after the
        // chord.
        input.down = {A1_ACT_HOLD};
        PointAt(0, 0);
        a1_board_input();
        EXPECT_EQ(a1_board.lives, c.lives_after) << "chord " << c.chord;
        EXPECT_EQ(a1_board.elapsed_ms, c.elapsed_after) << "chord " << c.chord;
        EXPECT_FALSE(a1_board.chain_started) << "a chord ends the frame's input";
    }
    // Tried last, because the finish it starts keeps running and would shut out the chords of
    // later frames.
    input.chords = {0};
    a1_board_input();
    EXPECT_TRUE(a1_board.end_running) << "the win chord starts the level's finish";
    EXPECT_EQ(a1_board.end_kind, 0);
}

}  // namespace
