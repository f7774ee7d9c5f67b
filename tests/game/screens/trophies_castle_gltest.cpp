// The trophies screen, the castle and its upgrade window on the sample data,
// run frame by frame through the game's dispatch: the presentation's phases,
// the last trophy after all the others, the way back for each caller; the
// choices of the steps whose levels depend on the castle, which choice a
// close builds, no window once the castle is complete and the castle trophy
// after the last step; a bad upgrade entry, clouds the data leaves out, and
// clouds that share one picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a25_trophies.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_profile.h"
#include "game/shell/a0_screen_step.h"
#include "tests/game/screens/screen_fixture.h"

namespace {

class TrophiesCastle : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        a0_profile = A0_Profile{};
        for (int& part : a0_profile.castle) part = -1;
    }
    // Lua run over the game data, to change what a test needs.
    void GameData(const std::string& chunk) {
        const std::string file = user / "more_data.lua";
        testsupport::WriteFile(file, chunk);
        a0_gamedata.DoFile(file.c_str());
    }
    // A click anywhere: the continue action.
    bool Continue(int after) { return Click(5, 5, after); }
};

TEST_F(TrophiesCastle, ThePresentationWaitsOutItsAppearAndTheLastTrophyFollowsTheOthers) {
    for (int t = 0; t < 18; ++t) a0_profile.is_trophy[t] = true;
    ASSERT_EQ(a25_open(18), 1);
    EXPECT_TRUE(a0_profile.is_trophy[18]) << "awarded at the open";
    EXPECT_EQ(a25_shown_trophy(), 18);
    ASSERT_TRUE(Frames(8));
    ASSERT_TRUE(Continue(30));
    EXPECT_EQ(a25_shown_trophy(), 18) << "continue is ignored while the trophy appears";
    ASSERT_TRUE(Continue(40));
    // Dismissed: the last trophy comes up at once, as an award of its own.
    EXPECT_EQ(a25_shown_trophy(), 19);
    EXPECT_TRUE(a0_profile.is_trophy[19]);
    ASSERT_TRUE(Frames(40));
    ASSERT_TRUE(Continue(40));
    EXPECT_EQ(a25_shown_trophy(), -1) << "back to the hall";
    EXPECT_FALSE(MAIN_QuitFlag);
}

TEST_F(TrophiesCastle, TheTrophiesLeaveForWhereTheyCameFrom) {
    const int leave[4] = {36, 37, 39, 41};
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(SCRCONV_Init(), 1);
        ASSERT_EQ(a25_open(-1), 1);
        EXPECT_EQ(a25_shown_trophy(), -1) << "only browsing";
        a25_return_mode = mode;
        ASSERT_TRUE(Frames(kSettle));
        ASSERT_TRUE(Escape(1));
        EXPECT_TRUE(SCRCONV_IsPlaying() && SCRCONV.mode == 0 && SCRCONV.guid == leave[mode]);
        a25_close();
    }
}

TEST_F(TrophiesCastle, SomeStepsOfferLevelsByTheCastlesState) {
    struct Case {
        int step;
        int tested, built;  // the tested part (0-based) and its level
        int part, level_1, level_2;
    };
    const Case cases[] = {
        {3, 4, 0, 5, 3, 4},  {3, 4, 1, 5, 5, 6},  {11, 0, 0, 1, 1, 2},
        {11, 0, 1, 1, 3, 4}, {11, 0, 2, 1, 3, 4},  // other levels keep the table's
        {13, 3, 0, 4, 3, 4}, {13, 3, 1, 4, 5, 6}, {5, 4, 1, 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + ", built " + std::to_string(c.built));
        a0_profile.castle_upgrade = c.step - 1;
        for (int& part : a0_profile.castle) part = -1;
        a0_profile.castle[c.tested] = c.built;
        ASSERT_EQ(a26_open(1), 1);
        ASSERT_TRUE(MAIN_ScreenIsOn(27));
        EXPECT_TRUE(a26_input_locked);
        EXPECT_EQ(a27_option_part[0], c.part);
        EXPECT_EQ(a27_option_part[1], c.part);
        EXPECT_EQ(a27_option_level[0], c.level_1);
        EXPECT_EQ(a27_option_level[1], c.level_2);
        // The close builds what was shown.
        ASSERT_TRUE(Frames(kSettle));
        ASSERT_TRUE(Escape(kSettle));
        EXPECT_FALSE(MAIN_ScreenIsOn(27));
        EXPECT_EQ(a0_profile.castle[c.part - 1], c.level_1 - 1);
        a26_close();
    }
}

TEST_F(TrophiesCastle, ACloseBuildsTheFirstChoiceOrTheOneClickedLast) {
    struct Case {
        const char* what;
        bool click_second;
        int level;  // of part 1 afterwards, 0-based
    };
    for (const Case& c : {Case{"cancel at once", false, 0}, Case{"the second clicked", true, 1}}) {
        SCOPED_TRACE(c.what);
        a0_profile.castle_upgrade = 0;
        a0_profile.castle[0] = -1;
        ASSERT_EQ(a26_open(1), 1);
        ASSERT_TRUE(Frames(kSettle));
        // The form panel is centred on the screen; the second choice sits at
        // (320, 106) of it, 80 pixels square.
        if (c.click_second) {
            ASSERT_TRUE(Click(170 + 320 + 40, 150 + 106 + 40, 2));
        }
        EXPECT_EQ(a27_chosen, c.click_second ? 1 : 0);
        ASSERT_TRUE(Escape(kSettle));
        EXPECT_EQ(a0_profile.castle_upgrade, 1);
        EXPECT_EQ(a0_profile.castle[0], c.level);
        EXPECT_FALSE(a26_input_locked) << "the castle takes input again";
        a26_close();
    }
}

TEST_F(TrophiesCastle, TheCompleteCastleOffersNothingAndTheLastStepBringsItsTrophy) {
    a0_profile.castle_upgrade = 14;
    ASSERT_EQ(a26_open(1), 1);
    EXPECT_FALSE(MAIN_ScreenIsOn(27));
    EXPECT_FALSE(a26_input_locked);
    a26_close();

    a0_profile.castle_upgrade = 13;
    for (int p = 0; p < A0_CASTLE_PARTS; ++p) a0_profile.castle[p] = 1;
    ASSERT_EQ(a26_open(1), 1);
    ASSERT_TRUE(Frames(kSettle));
    ASSERT_TRUE(Escape(kSettle));
    EXPECT_EQ(a0_profile.castle_upgrade, 14);
    EXPECT_FALSE(SCRCONV_IsPlaying()) << "the finished castle is admired a while first";
    // 1.5 s of waiting, the fade to the trophies, and the trophy presented there.
    int waited = 0;
    while (!SCRCONV_IsPlaying() && waited < 200) {
        ASSERT_TRUE(Frames(1));
        ++waited;
    }
    EXPECT_GT(waited * 16, 1500 - kSettle * 16) << "the wait runs its time";
    ASSERT_TRUE(SCRCONV_IsPlaying() && SCRCONV.mode == 0 && SCRCONV.guid == 40);
    // The fade's end runs the step that opens the trophies with the castle's trophy.
    SCRCONV_Init();
    a0_screen_step(40);
    ASSERT_TRUE(Frames(kSettle));
    EXPECT_TRUE(MAIN_ScreenIsOn(25));
    EXPECT_FALSE(MAIN_ScreenIsOn(26));
    EXPECT_EQ(a25_shown_trophy(), 11);
    EXPECT_TRUE(a0_profile.is_trophy[11]);
    EXPECT_EQ(a25_return_mode, 3);
}

TEST_F(TrophiesCastle, ABadUpgradeEntryStopsTheGameWithALogLine) {
    GameData("a26_castle.upgrade[1] = { { 11, 1 }, { 1, 2 } }\n");
    EXPECT_EQ(a26_open(1), 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("a26_castle.upgrade[1][1] = { 11, 1 } is no castle part and level"), std::string::npos)
        << log.Text();
}

TEST_F(TrophiesCastle, ACloudWithoutItsPictureIsLeftOutAndAMissingEntryEndsTheList) {
    GameData("a26_castle.clouds[2].sprite = \"a26_no_such_cloud\"\n");
    ASSERT_EQ(a26_open(0), 1);
    EXPECT_TRUE(a26_cloud_active(0));
    EXPECT_FALSE(a26_cloud_active(1));
    EXPECT_TRUE(a26_cloud_active(2)) << "the entries after it are still read";
    EXPECT_TRUE(a26_cloud_active(3));
    EXPECT_FALSE(a26_cloud_active(4));
    EXPECT_FALSE(MAIN_QuitFlag) << "a missing cloud is no failure";
    a26_close();

    GameData("a26_castle.clouds[3] = nil\n");
    ASSERT_EQ(a26_open(0), 1);
    EXPECT_TRUE(a26_cloud_active(0));
    EXPECT_FALSE(a26_cloud_active(2));
    EXPECT_FALSE(a26_cloud_active(3)) << "nothing after the gap is read";
    a26_close();
}

TEST_F(TrophiesCastle, CloudsDrawnFromOnePictureGiveItBackOnce) {
    GameData("a26_castle.clouds[1].sprite = \"a26_cloud_2\"\na26_castle.clouds[4].sprite = \"a26_cloud_2\"\n");
    for (int open = 0; open < 2; ++open) {
        ASSERT_EQ(a26_open(0), 1);
        EXPECT_TRUE(a26_cloud_active(0));
        EXPECT_TRUE(a26_cloud_active(1));
        EXPECT_TRUE(a26_cloud_active(3));
        a26_close();
    }
    EXPECT_EQ(log.Text().find("[ ERROR"), std::string::npos) << log.Text();
}

}  // namespace
