// The help window and the credits on the sample data: both demos step
// through and wrap; the credits freeze them and they go on afterwards; the
// check box switches the help before levels; the short help's close starts
// the level by OK or by the cancel action, and waits for a playing
// transition; the full help's close clears the menus' flags; the help's
// texture is given back at the close and taken again at the next open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "engine/media/vid.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a18_help.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/dialog_fixture.h"

namespace {

const testsupport::Screen kHelp{18, a18_input, a18_update, a18_draw};
const testsupport::Screen kCredits{12, a12_input, a12_update, a12_draw};

class Help : public testsupport::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        a2_blocked = a3_blocked = a4_blocked = a18_blocked = false;
    }
    // Both screens' frames, as the dispatch runs them.
    void Both(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(kCredits, 5, 5, false);
            Handlers(kHelp);
        }
    }
};

TEST_F(Help, BothDemosStepThroughAndWrap) {
    ASSERT_EQ(a18_open(1), 1) << log.Text();
    EXPECT_TRUE(a2_blocked && a3_blocked && a4_blocked);
    std::vector<int> seen[2];
    for (int i = 0; i < 1200; ++i) {
        Idle(kHelp, 1);
        for (int d = 0; d < 2; ++d)
            if (seen[d].empty() || seen[d].back() != a18_demo_steps[d]) seen[d].push_back(a18_demo_steps[d]);
    }
    const std::vector<int> demo0 = {0, 1, 2, 3, 4, 5, 6, 7, 0};
    const std::vector<int> demo1 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
    ASSERT_GE(seen[0].size(), demo0.size());
    ASSERT_GE(seen[1].size(), demo1.size());
    EXPECT_EQ(std::vector<int>(seen[0].begin(), seen[0].begin() + demo0.size()), demo0);
    EXPECT_EQ(std::vector<int>(seen[1].begin(), seen[1].begin() + demo1.size()), demo1);
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

TEST_F(Help, TheCreditsFreezeTheDemos) {
    ASSERT_EQ(a18_open(1), 1);
    Idle(kHelp, 100);
    Click(kHelp, "a18_help", "a18_credits");
    ASSERT_TRUE(MAIN_ScreenIsOn(12));
    EXPECT_TRUE(a18_blocked);
    EXPECT_EQ(a12_line_count, 13);
    const int steps[2] = {a18_demo_steps[0], a18_demo_steps[1]};
    Both(400);
    EXPECT_EQ(a18_demo_steps[0], steps[0]);
    EXPECT_EQ(a18_demo_steps[1], steps[1]);
    EXPECT_TRUE(MAIN_ScreenIsOn(18));
    // OK closes the credits; the demos go on.
    Click(kCredits, "a12_credits", "a12_ok");
    Both(20);
    EXPECT_FALSE(MAIN_ScreenIsOn(12));
    EXPECT_FALSE(a18_blocked);
    Both(200);
    EXPECT_TRUE(a18_demo_steps[0] != steps[0] || a18_demo_steps[1] != steps[1]);
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

TEST_F(Help, TheCheckBoxSwitchesTheHelpBeforeLevels) {
    a0_profile.is_show_help = true;
    ASSERT_EQ(a18_open(1), 1);
    Idle(kHelp, 20);
    Click<CGuiCheck>(kHelp, "a18_help", "a18_show");
    EXPECT_FALSE(a0_profile.is_show_help);
    Click<CGuiCheck>(kHelp, "a18_help", "a18_show");
    EXPECT_TRUE(a0_profile.is_show_help);
    EXPECT_TRUE(MAIN_ScreenIsOn(18)) << "the box leaves the window open";
}

TEST_F(Help, ClosingTheShortHelpStartsTheLevel) {
    for (bool by_ok : {true, false}) {
        SCOPED_TRACE(by_ok ? "OK" : "cancel");
        SCRCONV_Init();
        ASSERT_EQ(a18_open(0), 1);
        Idle(kHelp, 20);
        if (by_ok)
            Click(kHelp, "a18_help", "a18_ok2");
        else
            Frame(kHelp, 5, 5, false, true);
        Idle(kHelp, 20);
        EXPECT_FALSE(MAIN_ScreenIsOn(18));
        EXPECT_FALSE(a3_blocked);
        EXPECT_TRUE(SCRCONV.playing);
        EXPECT_EQ(SCRCONV.guid, 9);
        EXPECT_EQ(SCRCONV.mode, 0);
    }
    // A transition still playing: the close waits for it, then starts the level.
    SCRCONV_Init();
    ASSERT_EQ(a18_open(0), 1);
    Idle(kHelp, 20);
    SCRCONV_StartFadingLight(0, 3);
    Frame(kHelp, 5, 5, false, true);
    Idle(kHelp, 20);
    EXPECT_EQ(SCRCONV.guid, 3);
    EXPECT_TRUE(a3_blocked);
    for (int i = 0; i < 200 && SCRCONV.playing && SCRCONV.guid == 3; ++i) {
        MAIN_Hge->Timer_SetDelta(0.016f);
        SCRCONV_Update();
        Idle(kHelp, 1);
    }
    Idle(kHelp, 1);
    EXPECT_EQ(SCRCONV.guid, 9);
    EXPECT_FALSE(MAIN_ScreenIsOn(18));
    EXPECT_FALSE(a3_blocked);
}

TEST_F(Help, TheFullHelpClosesForTheMenusAndTakesItsTextureAgain) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(a18_open(1), 1) << log.Text();
        EXPECT_TRUE((VID_FindTexture("help") >= 0));
        Idle(kHelp, 20);
        Frame(kHelp, 5, 5, false, true);
        Idle(kHelp, 20);
        EXPECT_FALSE(MAIN_ScreenIsOn(18));
        EXPECT_FALSE(a2_blocked);
        EXPECT_FALSE(a4_blocked);
        EXPECT_FALSE((VID_FindTexture("help") >= 0));
        EXPECT_FALSE(SCRCONV.playing);
    }
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

// The texture cannot be taken again at a later open (here the texture
// table is full): the game stops cleanly instead of drawing lost sprites.
TEST_F(Help, ALaterOpenWithoutItsTextureStopsTheGame) {
    ASSERT_EQ(a18_open(1), 1);
    Idle(kHelp, 20);
    Frame(kHelp, 5, 5, false, true);
    Idle(kHelp, 20);
    ASSERT_FALSE(MAIN_ScreenIsOn(18));
    std::vector<int> taken;
    for (int i = 0; i < VID_MAX_TEXTURES; ++i)
        if (!VID_Textures[i].used) {
            VID_Textures[i].used = 1;
            VID_Textures[i].name[0] = '\0';
            taken.push_back(i);
        }
    EXPECT_EQ(a18_open(1), 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0) << "nothing is saved";
    for (int i : taken) VID_Textures[i].used = 0;
}

}  // namespace
