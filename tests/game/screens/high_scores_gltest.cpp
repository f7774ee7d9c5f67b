// The high scores window on the sample data, driven frame by frame: a
// finished game's score is entered under the player's name, which is edited
// in its row, and the table is written when the window closes, edited or not.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a6_high_scores.h"
#include "game/shell/a0_dispatch.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/dialog_fixture.h"

namespace {

class HighScoresWindow : public testsupport::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        a0_screens = a0_game_screens();
        a2_blocked = false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Input(5, 5, false);
            ASSERT_EQ(a0_input(), 1);
            ASSERT_EQ(a0_update(), 1);
        }
    }
    void Tap(int vk) {
        Key(vk, true);
        Frames(1);
        Key(vk, false);
        Frames(1);
    }
};

TEST_F(HighScoresWindow, TheResultIsEnteredEditedAndSavedOnClose) {
    testsupport::WriteFile(user / "high_scores.lua", "res_0_0 = { \"Best\", 900 };\nres_0_1 = { \"Next\", 500 };\n");
    a0_add_player("ZOE");
    a0_profile.score[0] = 500;
    ASSERT_EQ(a6_open(), 1);
    EXPECT_TRUE(a2_blocked);
    a6_put_result();
    Frames(20);
    Tap(0x08);  // Backspace
    Tap('Y');  // lower case without Shift
    Tap(0x0D);  // Enter ends the editing
    Tap('Q');   // and the box takes no more
    EXPECT_STREQ(a6_table[0][1].name, "ZOy") << "a tie goes above the older score";
    EXPECT_STREQ(a6_table[0][2].name, "Next");
    EXPECT_FALSE(testsupport::ReadFile(user / "high_scores.lua").find("ZOy") != std::string::npos)
        << "written only when the window closes";
    Tap(testsupport::kEscape);
    Frames(30);
    EXPECT_FALSE(MAIN_ScreenIsOn(6));
    EXPECT_FALSE(a2_blocked);
    const std::string file = testsupport::ReadFile(user / "high_scores.lua");
    EXPECT_EQ(file.substr(0, file.find("res_0_3")),
              "res_0_0 = { \"Best\", 900 };\nres_0_1 = { \"ZOy\", 500 };\nres_0_2 = { \"Next\", 500 };\n");
}

TEST_F(HighScoresWindow, EscapeWhileEditingKeepsTheTextTypedSoFar) {
    a0_add_player("ZOE");
    a0_profile.score[0] = 10;
    ASSERT_EQ(a6_open(), 1);
    a6_put_result();
    Frames(20);
    Tap('X');
    Tap(testsupport::kEscape);
    Frames(30);
    EXPECT_FALSE(MAIN_ScreenIsOn(6));
    EXPECT_NE(testsupport::ReadFile(user / "high_scores.lua").find("res_0_0 = { \"ZOEx\", 10 };"), std::string::npos);
}

TEST_F(HighScoresWindow, TheTableIsReadAtEveryOpening) {
    ASSERT_EQ(a6_open(), 1);
    EXPECT_EQ(a6_table[0][0].score, 0);
    Tap(testsupport::kEscape);
    Frames(30);
    testsupport::WriteFile(user / "high_scores.lua", "res_0_0 = { \"Hand-written\", 77 };\n");
    ASSERT_EQ(a6_open(), 1);
    EXPECT_STREQ(a6_table[0][0].name, "Hand-written");
    EXPECT_EQ(a6_table[0][0].score, 77);
}

}  // namespace
