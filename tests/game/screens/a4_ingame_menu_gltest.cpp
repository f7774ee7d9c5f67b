// The in-game menu over a level: it pauses the board from its open to the
// end of its closing effect, asks the board to slide back in, and leaves the
// back key to a window opened over it.
#include <gtest/gtest.h>

#include "game/board/a1_state.h"
#include "game/screens/a14_abort.h"
#include "game/screens/a4_ingame_menu.h"
#include "tests/game/screens/screen_fixture.h"

namespace {

using screentest::ScreenTest;

// Drives the in-game menu as a player would, with clicks at fixed pixel positions and the back
// key, and lets frames run in between so that its effects can play. What the menu does to the
// level is read from a1_board_paused and the slide flags in a1_board, while a4_blocked tells
// whether another window has taken over the back key.
class IngameMenu : public ScreenTest {};

// Button centres of the menu's panel (320 x 420, centred).
constexpr int kResume[] = {400, 220};
constexpr int kOptions[] = {400, 280};
constexpr int kHelp[] = {400, 340};
constexpr int kAbort[] = {400, 400};

TEST_F(IngameMenu, PausesTheBoardUntilItsCloseEnds) {
    struct Case {
        const char* how;
        bool by_button;
    } cases[] = {{"the back key", false}, {"resume", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Both flags are raised by hand so that finding them down after the open proves that the
        // open cleared them.
        a1_board.menu_close_request = true;
        a1_board.menu_slide_out_running = true;
        ASSERT_EQ(a4_open(), 1);
        EXPECT_TRUE(a1_board_paused);
        EXPECT_FALSE(a1_board.menu_close_request) << "a slide from an earlier close is dropped";
        EXPECT_FALSE(a1_board.menu_slide_out_running);
        ASSERT_TRUE(Frames(kSettle));
        if (c.by_button)
            ASSERT_TRUE(Click(kResume[0], kResume[1]));
        else
            ASSERT_TRUE(Escape());
        EXPECT_TRUE(MAIN_ScreenIsOn(4)) << "the closing effect runs";
        EXPECT_TRUE(a1_board_paused) << "and the board waits for it";
        // The request may come only with the end of the effect; here the menu is still on, so a
        // request already set would slide the board in too early.
        EXPECT_FALSE(a1_board.menu_close_request);
        ASSERT_TRUE(Frames(kSettle));
        EXPECT_FALSE(MAIN_ScreenIsOn(4));
        EXPECT_FALSE(a1_board_paused);
        EXPECT_TRUE(a1_board.menu_close_request) << "the board slides back in";
    }
}

TEST_F(IngameMenu, TheBackKeyReachesOnlyTheWindowOverIt) {
    ASSERT_EQ(a4_open(), 1);
    ASSERT_TRUE(Frames(kSettle));
    struct Case {
        const char* child;
        int button[2];
        int screen;
    } cases[] = {{"options", {kOptions[0], kOptions[1]}, 5},
                 {"abort", {kAbort[0], kAbort[1]}, 14},
                 {"help", {kHelp[0], kHelp[1]}, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        ASSERT_TRUE(Click(c.button[0], c.button[1], kSettle));
        ASSERT_TRUE(MAIN_ScreenIsOn(c.screen));
        EXPECT_TRUE(a4_blocked);
        // If the key reached the menu as well, screen 4 would close with the window and the pause
        // would end. The same menu stays open through all three cases, so each close must also
        // release a4_blocked for the next.
        ASSERT_TRUE(Escape(kSettle));
        EXPECT_FALSE(MAIN_ScreenIsOn(c.screen)) << "the window over the menu closed";
        EXPECT_FALSE(a4_blocked);
        EXPECT_TRUE(MAIN_ScreenIsOn(4)) << "the menu stays";
        EXPECT_TRUE(a1_board_paused);
    }
    ASSERT_TRUE(Escape(kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(4)) << "a further back key resumes the level";
    EXPECT_FALSE(a1_board_paused);
}

}  // namespace
