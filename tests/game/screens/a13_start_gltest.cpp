// The start screen's phases: the logos (none, the cap of ten, a skip that
// shortens only the logo shown), the loading that no key can cut short, the
// way on once the play picture shows, and the loading bar's width.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a13_start.h"
#include "game/shell/a0_options.h"
#include "tests/game/screens/screen_folder.h"

namespace {

// Fades of two frames; a logo comes in over three frames and is then held
// by its pause curve for ten seconds.
std::string EngineData(int logos) {
    return R"(
screen = {}
FX = {
  no_fx = {},
  SCRCONV_FADING_DARK = { stopflags = 1, lifetime = 32 },
  SCRCONV_FADING_LIGHT = { stopflags = 1, lifetime = 32 },
  a13_logo = { stopflags = 1, lifetime = 100,
    pause = { type = 1, param = 0, data = { 0, 1, 1, 48, 1, 1, 48, 0, 0, 10000, 0, 0, 10000, 1, 1 } } },
  a13_play = { stopflags = 1, lifetime = 100 },
}
dot = { "", 4, 4, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 }
sprites = { SPRITES = {} }
for i = 1, )" + std::to_string(logos) +
           R"( do sprites.SPRITES["a13_logo_" .. i] = dot end
gui_static_text = { DATA = {} }
gui_static_long = { STATIC = { a13_time_go = { { 100000 } } } }
gui_static_double = { STATIC = {} }
)";
}

class StartScreen : public testsupport::ScreenFolderTest {
protected:
    void Open(int logos) {
        StartScreens(EngineData(logos), "");
        ASSERT_EQ(a13_open(), 1) << log.Text();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(a13_input, a13_update);
    }
    // A key pressed for a frame and let go: the continue act's release.
    void Continue() {
        Key(29, true);
        Frames(1);
        Key(29, false);
        Frames(1);
    }
    static bool Fading(int mode, int guid) { return SCRCONV_IsPlaying() && SCRCONV.mode == mode && SCRCONV.guid == guid; }
};

TEST_F(StartScreen, WithoutLogosTheLightFadeLeadsStraightToTheLoading) {
    Open(0);
    EXPECT_FALSE(a13_logos_running);
    EXPECT_EQ(a13_logo_count, 0);
    EXPECT_TRUE(Fading(1, 3));
}

TEST_F(StartScreen, TenLogosLoadAtMost) {
    Open(12);
    EXPECT_TRUE(a13_logos_running);
    EXPECT_EQ(a13_logo_count, 10);
    EXPECT_TRUE(Fading(1, 1));
}

TEST_F(StartScreen, ASkipShortensOnlyTheLogoShown) {
    Open(2);
    Frames(5);  // the light fade over the first logo is over
    ASSERT_FALSE(SCRCONV_IsPlaying());
    Frames(60);
    EXPECT_EQ(a13_logo_index, 0) << "held";

    Continue();
    Frames(5);
    EXPECT_EQ(a13_logo_index, 1) << "the first logo ran on";
    Frames(60);
    EXPECT_EQ(a13_logo_index, 1);
    EXPECT_FALSE(a13_logos_done) << "the second logo is held again";
    EXPECT_FALSE(SCRCONV_IsPlaying());

    Continue();
    Frames(5);
    EXPECT_TRUE(a13_logos_done);
    EXPECT_EQ(a13_logo_index, 1) << "the index stays on the last logo";
    EXPECT_TRUE(Fading(0, 2));
}

TEST_F(StartScreen, AKeyDuringTheLoadingDoesNothingAndOnceReadyLeaves) {
    Open(0);
    Frames(5);
    a13_loading = true;  // what the step of the light fade does
    a0_options.loading_progress = 90;
    Key(29, true);
    Frames(1);
    Key(29, false);
    Frames(1);  // released while the loading runs: progress 100
    EXPECT_TRUE(a13_loading);
    EXPECT_FALSE(SCRCONV_IsPlaying());
    Frames(1);
    EXPECT_TRUE(a13_play_ready);
    EXPECT_FALSE(a13_loading);
    EXPECT_EQ(a0_options.loading_progress, 100);
    EXPECT_FALSE(SCRCONV_IsPlaying()) << "the release during the loading was not kept";

    Frames(1);
    Continue();
    EXPECT_TRUE(Fading(0, 4));
}

TEST(StartScreenBar, ShowsTheProgressWithinItsWidth) {
    const struct {
        int progress, width;
    } cases[] = {{-5, 0}, {0, 0}, {50, 200}, {100, 400}, {130, 400}};
    for (const auto& c : cases) EXPECT_EQ(a13_bar_width(400, c.progress), c.width) << c.progress;
}

}  // namespace
