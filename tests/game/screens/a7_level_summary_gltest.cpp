// The level summary over a won level on the sample data: it pauses the
// board and hides the basket, writes a new best at once and leaves the
// file alone when nothing is beaten; a continue within the first half
// second counts for nothing; the tiles can be skipped only when no hero is
// revealed; the result page comes only after the hero page is done, and
// its close frees every picture and lets the board go on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/gui/win.h"
#include "engine/media/vid.h"
#include "game/board/a1_state.h"
#include "game/screens/a7_level_summary.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/screen_fixture.h"

namespace {

using testsupport::ReadFile;

class Summary : public screentest::ScreenTest {
protected:
    std::string frame;

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_GE(a0_add_player("Anna"), 0);
        for (bool& m : a0_profile.is_myth) m = true;  // no myth fades out of the summary here
        a1_board = A1_Board{};
    }
    void TearDown() override {
        if (MAIN_ScreenIsOn(7)) a7_close();
        ScreenTest::TearDown();
    }
    static level_result Result(int level, int score, int time) {
        level_result r;
        r.level = level;
        r.score = score;
        r.time = time;
        return r;
    }
    // One frame, drawn and read back.
    bool Shot() {
        INPUT_Update();
        MAIN_FrameDelta = 16;
        MAIN_Hge->Timer_SetDelta(0.016f);
        GUI_Update();
        SCRCONV_Update();
        if (!MAIN_Hge->Gfx_BeginScene(0)) return false;
        const bool ok = a0_input() == 1 && a0_update() == 1 && a0_draw() == 1;
        MAIN_Hge->Gfx_ReadFrame(&frame);
        MAIN_Hge->Gfx_EndScene();
        return ok;
    }
    // The hero's figure in the niche (window (280, 200)) is dark, shadow or
    // hero; on the result page the panel's light face is there.
    bool HeroPageShown() {
        EXPECT_TRUE(Shot());
        int x = 0, y = 0;
        for (const WIN_Window& w : WIN_Windows)
            if (w.used && std::strcmp(w.desc_name, "a7_levelsummary") == 0) x = w.x + 280, y = w.y + 200;
        const auto* p = reinterpret_cast<const unsigned char*>(frame.data()) + (y * 800 + x) * 4;
        return p[0] + p[1] + p[2] < 3 * 140;
    }
    static bool Loaded(const char* name) {
        for (const VID_Sprite& s : VID_Sprites)
            if (s.used && std::strcmp(s.name, name) == 0) return true;
        return false;
    }
    std::string BestFile(int level) const { return user / ("level_0_" + std::to_string(level + 1) + ".lua"); }
};

TEST_F(Summary, ANewBestIsWrittenAtOnceAndAWorseResultLeavesTheFileAlone) {
    ASSERT_EQ(a7_open(Result(0, 1500, 65000)), 1);
    EXPECT_TRUE(MAIN_ScreenIsOn(7));
    EXPECT_TRUE(a1_board_paused);
    EXPECT_TRUE(a1_board.basket_hidden);
    EXPECT_EQ(ReadFile(BestFile(0)), "score = { \"Anna\", 1500 };\ntime = { \"Anna\", 65000 };\n");
    a7_close();
    EXPECT_FALSE(a1_board_paused);
    EXPECT_FALSE(MAIN_ScreenIsOn(7));

    ASSERT_EQ(a7_open(Result(0, 900, 70000)), 1);
    EXPECT_EQ(ReadFile(BestFile(0)), "score = { \"Anna\", 1500 };\ntime = { \"Anna\", 65000 };\n");
}

TEST_F(Summary, AContinueInTheFirstHalfSecondCountsForNothingThenItSkipsTheTiles) {
    ASSERT_EQ(a7_open(Result(0, 100, 9000)), 1);  // the first level reveals no hero
    ASSERT_TRUE(Frames(20));                      // 320 ms: the window is open
    ASSERT_TRUE(Click(700, 40));
    ASSERT_TRUE(Click(700, 40, 8));  // 400 ms and more, still under 500
    // Had they counted, the first would have skipped the tiles and the
    // second turned to the result page.
    EXPECT_TRUE(HeroPageShown());
    ASSERT_TRUE(Click(700, 40));  // skips the tiles
    EXPECT_TRUE(HeroPageShown());
    ASSERT_TRUE(Click(700, 40, 30));
    EXPECT_FALSE(HeroPageShown()) << "the result page";
    ASSERT_TRUE(Escape(kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(7));
    EXPECT_FALSE(a1_board_paused);
    for (const char* name : {"hero_back", "hero_frame", "hero_shadow_1", "hero_shadow_filled_1", "hero_torch_left"})
        EXPECT_FALSE(Loaded(name)) << name;
}

TEST_F(Summary, WhileAHeroIsRevealedNoContinueCutsItShort) {
    ASSERT_EQ(a7_open(Result(4, 100, 9000)), 1);  // the first location's last board level
    ASSERT_TRUE(Frames(40));
    ASSERT_TRUE(Click(700, 40, 4));
    ASSERT_TRUE(Click(700, 40, 4));
    EXPECT_TRUE(HeroPageShown()) << "neither skipped nor turned";
    ASSERT_TRUE(Frames(300));  // the tiles land and the hero comes
    EXPECT_TRUE(Loaded("hero_1"));
    ASSERT_TRUE(Click(700, 40, 30));
    EXPECT_FALSE(HeroPageShown());
    ASSERT_TRUE(Escape(kSettle));
    EXPECT_FALSE(Loaded("hero_1"));
}

}  // namespace
