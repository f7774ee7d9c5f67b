// The high scores window on the sample data, driven frame by frame: a
// finished game's score is entered under the player's name, which is edited
// in its row, and the table is written when the window closes, edited or not;
// the medals stand only beside places with a score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/win.h"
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

// The medals stand beside rows 0, 1 and 2 only while the row has a score
// above 0: each medal's place, in frames drawn after the opening, looks
// like the bare parchment of a table of zeros exactly when its row scores 0.
TEST_F(HighScoresWindow, AMedalShowsOnlyBesideAPlaceWithAScore) {
    const testsupport::Screen screen{6, a6_input, a6_update, a6_draw};
    // Each medal's place (window-relative, the medals' anchor) as drawn for
    // scores of rows 0 .. 2.
    auto places = [&](int gold, int silver, int bronze) {
        testsupport::WriteFile(user / "high_scores.lua", "res_0_0 = { \"A\", " + std::to_string(gold) +
                                                             " };\nres_0_1 = { \"B\", " + std::to_string(silver) +
                                                             " };\nres_0_2 = { \"C\", " + std::to_string(bronze) +
                                                             " };\n");
        EXPECT_EQ(a6_open(), 1);
        Idle(screen, 40);
        const int w = WindowOf("a6_high");
        EXPECT_GE(w, 0);
        std::vector<std::string> spots;
        for (int m = 0; m < 3; ++m) {
            std::string spot;
            const int cx = WIN_Windows[w].x + 40, cy = WIN_Windows[w].y + 78 + 30 * m;
            for (int y = cy - 10; y < cy + 10; ++y)
                spot += frame_.substr((static_cast<std::size_t>(y) * 800 + cx - 10) * 4, 20 * 4);
            spots.push_back(spot);
        }
        a6_begin_close();
        Idle(screen, 40);
        EXPECT_FALSE(MAIN_ScreenIsOn(6));
        return spots;
    };
    const std::vector<std::string> bare = places(0, 0, 0);
    const std::vector<std::string> all = places(30, 20, 10);
    const std::vector<std::string> gold_only = places(30, 0, 0);
    for (int m = 0; m < 3; ++m) EXPECT_NE(all[m], bare[m]) << "medal " << m << " beside a score";
    EXPECT_NE(gold_only[0], bare[0]);
    EXPECT_EQ(gold_only[1], bare[1]) << "no silver beside a score of 0";
    EXPECT_EQ(gold_only[2], bare[2]) << "no bronze beside a score of 0";
}

}  // namespace
