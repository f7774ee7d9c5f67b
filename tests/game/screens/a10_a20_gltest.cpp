// The exit confirmation and the difficulty window on the sample data: yes
// fades to the quit and a second yes changes nothing; no and the cancel
// action close with the menu's flag cleared; a difficulty resets the
// progress before it is stored, cancel leaves the profile alone, and the
// close clears the flag of the screen under it.
#include <gtest/gtest.h>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a2_main_menu.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/dialog_fixture.h"

namespace {

const testsupport::Screen kExit{10, a10_input, a10_update, a10_draw};
const testsupport::Screen kDifficulty{20, a20_input, a20_update, a20_draw};

class SmallDialogs : public testsupport::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        a2_blocked = a11_blocked = false;
    }
};

TEST_F(SmallDialogs, ExitYesFadesToTheQuitOnce) {
    ASSERT_EQ(a10_open(), 1);
    EXPECT_TRUE(a2_blocked);
    Idle(kExit, 20);
    Click(kExit, "a10_exit", "a10_yes");
    ASSERT_TRUE(SCRCONV.playing);
    EXPECT_EQ(SCRCONV.guid, 12);
    EXPECT_EQ(SCRCONV.mode, 0);
    for (int i = 0; i < 5; ++i) {
        MAIN_Hge->Timer_SetDelta(0.016f);
        SCRCONV_Update();
    }
    const float before = SCRCONV.fade.Time();
    Click(kExit, "a10_exit", "a10_yes");
    EXPECT_EQ(SCRCONV.guid, 12);
    EXPECT_FLOAT_EQ(SCRCONV.fade.Time(), before) << "the fade was not started again";
    EXPECT_TRUE(MAIN_ScreenIsOn(10)) << "the dialog stays under the fade";
}

TEST_F(SmallDialogs, ExitNoAndCancelClose) {
    for (bool by_button : {true, false}) {
        SCOPED_TRACE(by_button ? "no" : "cancel");
        ASSERT_EQ(a10_open(), 1);
        Idle(kExit, 20);
        if (by_button)
            Click(kExit, "a10_exit", "a10_no");
        else
            Frame(kExit, 5, 5, false, true);
        Idle(kExit, 20);
        EXPECT_FALSE(MAIN_ScreenIsOn(10));
        EXPECT_FALSE(a2_blocked);
        EXPECT_FALSE(SCRCONV.playing);
    }
}

TEST_F(SmallDialogs, DifficultyChoiceAndCancel) {
    struct Case {
        const char* button;  // nullptr: the cancel action
        bool over_new_game;  // the continue-or-new-game window is on
        int dif;             // stored afterwards, -1 the profile untouched
    } cases[] = {
        {"a20_dif_0", false, 0}, {"a20_dif_2", false, 2}, {"a20_dif_1", true, 1},
        {"a20_cancel", false, -1}, {nullptr, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "cancel");
        a0_profile.dif[0] = 7;  // no difficulty: shows a reset that came after the choice
        a0_profile.level[0] = a0_profile.max_level[0] = 9;
        if (c.over_new_game) MAIN_ScreenOn(15);
        ASSERT_EQ(a20_open(), 1);
        EXPECT_TRUE(a2_blocked);
        EXPECT_TRUE(a11_blocked);
        Idle(kDifficulty, 20);
        if (c.button)
            Click(kDifficulty, "a20_dif", c.button);
        else
            Frame(kDifficulty, 5, 5, false, true);
        Idle(kDifficulty, 20);
        EXPECT_FALSE(MAIN_ScreenIsOn(20));
        // The flag of the screen under the window is cleared, the other stays;
        // a choice starts the new game, which closes the continue-or-new-game
        // window and with it the main menu's flag.
        EXPECT_EQ(a11_blocked, !c.over_new_game);
        EXPECT_EQ(a2_blocked, c.over_new_game && c.dif < 0);
        if (c.dif < 0) {
            EXPECT_EQ(a0_profile.dif[0], 7);
            EXPECT_EQ(a0_profile.level[0], 9);
        } else {
            EXPECT_EQ(a0_profile.dif[0], c.dif);
            EXPECT_EQ(a0_profile.level[0], 0);
            EXPECT_EQ(a0_profile.max_level[0], 0);
        }
        MAIN_ScreenOff(15);
        a2_blocked = a11_blocked = false;
    }
}

}  // namespace
