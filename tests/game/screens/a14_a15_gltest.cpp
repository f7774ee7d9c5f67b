// The abort-game and continue-or-new-game dialogs: which fade each answer
// starts, that a leaving dialog stays as it is until the transition step
// closes it, and the flags of the windows under them.
#include <gtest/gtest.h>

#include "engine/gui/scrconv.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a14_abort.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_ingame_menu.h"
#include "tests/game/screens/screen_fixture.h"

namespace {

using screentest::ScreenTest;

// Button centres of the 380 x 220 question panel: the left and the right one.
constexpr int kLeft[] = {312, 386};
constexpr int kRight[] = {488, 386};

class LeaveDialogs : public ScreenTest {};

TEST_F(LeaveDialogs, AbortYesFadesByWhetherTheMapIsOn) {
    struct Case {
        const char* over;
        int screen;
        int transition;
    } cases[] = {{"the map", 3, 15}, {"the in-game menu", 4, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        SCRCONV_Init();
        MAIN_ScreenOn(c.screen);
        a3_blocked = a4_blocked = false;
        ASSERT_EQ(a14_open(), 1);
        EXPECT_TRUE(a3_blocked);
        EXPECT_TRUE(a4_blocked);
        ASSERT_TRUE(Frames(kSettle));
        ASSERT_TRUE(Click(kLeft[0], kLeft[1], 5));
        EXPECT_TRUE(SCRCONV_IsFadingDark());
        EXPECT_EQ(SCRCONV.guid, c.transition);
        EXPECT_TRUE(MAIN_ScreenIsOn(14)) << "the window waits for the transition step";
        a14_close();
        EXPECT_FALSE(MAIN_ScreenIsOn(14));
        EXPECT_FALSE(a3_blocked);
        EXPECT_FALSE(a4_blocked);
        MAIN_ScreenOff(c.screen);
    }
}

TEST_F(LeaveDialogs, AbortNoAndTheBackKeyCloseWithTheEffect) {
    for (bool by_escape : {false, true}) {
        SCOPED_TRACE(by_escape ? "the back key" : "no");
        ASSERT_EQ(a14_open(), 1);
        ASSERT_TRUE(Frames(kSettle));
        if (by_escape)
            ASSERT_TRUE(Escape());
        else
            ASSERT_TRUE(Click(kRight[0], kRight[1]));
        EXPECT_TRUE(MAIN_ScreenIsOn(14));
        ASSERT_TRUE(Frames(kSettle));
        EXPECT_FALSE(MAIN_ScreenIsOn(14));
        EXPECT_FALSE(a3_blocked);
        EXPECT_FALSE(a4_blocked);
        EXPECT_FALSE(SCRCONV_IsPlaying());
    }
}

TEST_F(LeaveDialogs, ContinueFadesAndNewGameAsksFirst) {
    ASSERT_EQ(a15_open(), 1);
    EXPECT_TRUE(a2_blocked);
    ASSERT_TRUE(Frames(kSettle));
    ASSERT_TRUE(Click(kRight[0], kRight[1], 2));
    EXPECT_TRUE(MAIN_ScreenIsOn(11));
    EXPECT_EQ(a11_mode, 5) << "the message box asks to confirm a new game";
    EXPECT_FALSE(SCRCONV_IsPlaying());
    MAIN_ScreenOff(11);
    a15_blocked = false;
    ASSERT_TRUE(Frames(2));  // the buttons stood still while the box blocked the window

    ASSERT_TRUE(Click(kLeft[0], kLeft[1], 5));
    EXPECT_EQ(SCRCONV.guid, 16);
    EXPECT_TRUE(MAIN_ScreenIsOn(15));
    a15_close();
    EXPECT_FALSE(MAIN_ScreenIsOn(15));
    EXPECT_FALSE(a2_blocked);
}

TEST_F(LeaveDialogs, ContinueClosesOnTheBackKeyAndIgnoresInputWhileBlocked) {
    ASSERT_EQ(a15_open(), 1);
    ASSERT_TRUE(Frames(kSettle));
    a15_blocked = true;  // a message box over it
    ASSERT_TRUE(Escape(kSettle));
    ASSERT_TRUE(Click(kLeft[0], kLeft[1], 5));
    EXPECT_TRUE(MAIN_ScreenIsOn(15));
    EXPECT_FALSE(SCRCONV_IsPlaying());
    a15_blocked = false;
    ASSERT_TRUE(Escape(kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(15));
    EXPECT_FALSE(a2_blocked);
}

TEST_F(LeaveDialogs, NewGameStacksThreeDialogsThatCancelBackDown) {
    constexpr int kDifficultyCancel[] = {400, 427};
    ASSERT_EQ(a15_open(), 1);
    ASSERT_TRUE(Frames(kSettle));
    ASSERT_TRUE(Click(kRight[0], kRight[1], kSettle));  // "New game": the message box asks
    ASSERT_TRUE(MAIN_ScreenIsOn(11));
    EXPECT_TRUE(a15_blocked);
    ASSERT_TRUE(Click(kLeft[0], kLeft[1], kSettle));  // "Yes": the difficulty
    ASSERT_TRUE(MAIN_ScreenIsOn(20));
    EXPECT_TRUE(a11_blocked);

    // The back key reaches only the top window each time.
    ASSERT_TRUE(Escape(kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(20));
    EXPECT_TRUE(MAIN_ScreenIsOn(11)) << "back to the question";
    EXPECT_FALSE(a11_blocked);
    EXPECT_TRUE(a15_blocked);
    ASSERT_TRUE(Click(kLeft[0], kLeft[1], kSettle));  // "Yes" again, then the difficulty's cancel
    ASSERT_TRUE(MAIN_ScreenIsOn(20));
    ASSERT_TRUE(Click(kDifficultyCancel[0], kDifficultyCancel[1], kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(20));
    ASSERT_TRUE(MAIN_ScreenIsOn(11));
    ASSERT_TRUE(Click(kRight[0], kRight[1], kSettle));  // "No": back to continue or new game
    EXPECT_FALSE(MAIN_ScreenIsOn(11));
    EXPECT_TRUE(MAIN_ScreenIsOn(15));
    EXPECT_FALSE(a15_blocked);
    EXPECT_TRUE(a2_blocked);
    ASSERT_TRUE(Escape(kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(15));
    EXPECT_FALSE(a2_blocked);
    EXPECT_FALSE(SCRCONV_IsPlaying()) << "nothing was started";
}

}  // namespace
