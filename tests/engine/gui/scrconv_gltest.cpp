// Screen fades on a real headless frame: the timeline from the fade's end to
// the step callback, fades started from the callback, refusals, the overlay
// over a frame larger than the default, captions and halos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/core/main_callbacks.h"
#include "engine/gui/scrconv.h"
#include "engine/media/fnt.h"
#include "engine/media/vid.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"

namespace {

// Fades of 50 ms; the tests step 20 ms frames.
const std::string kData = R"(
screen = {}
FX = {
  SCRCONV_FADING_DARK = { stopflags = 1, lifetime = 50, color_a = { type = 1, param = 0, data = { 0, 0, 0, 50, 255, 255 } } },
  SCRCONV_FADING_LIGHT = { stopflags = 1, lifetime = 50, color_a = { type = 1, param = 0, data = { 0, 255, 255, 50, 0, 0 } } },
  halo_in = { stopflags = 1, lifetime = 1000 },
  halo_out = { stopflags = 1, lifetime = 1000 },
}
local red = { "", 8, 8, 255, 255, 0, 0, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 }
sprites = { SPRITES = { ha = red, hb = red } }
)";

// Ids handed to the step callback, in order of arrival. The vector outlives a single test, so
// Start clears it.
std::vector<int> g_steps;
void RecordStep(int id) { g_steps.push_back(id); }
// Only id 1 starts another fade; the light fade's own step, id 2, is just recorded, which ends the
// chain.
void LightAfterDark(int id) {
    g_steps.push_back(id);
    if (id == 1) SCRCONV_StartFadingLight(0, 2);
}

// There is no SetUp: each test calls Start itself, because the frame size and the extra data
// differ between tests.
class Scrconv : public testsupport::EngineFolderTest {
protected:
    // Start sizes the window from these and Frame computes its pixel index from them, so a test
    // changes them before Start.
    int w = 200, h = 150;

    // The extra text is appended to kData and read as one script, so it can add tables that use
    // the sprites and effects above.
    void Start(const std::string& extra = "") {
        UseFreshParams();
        StartSettings(kData + extra);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, w, h)) << MAIN_Hge->System_GetErrorMessage();
        MAIN_ScreenW = w;
        MAIN_ScreenH = h;
        ASSERT_TRUE(VID_Init());
        FNT_Init();
        ASSERT_EQ(SCRCONV_Init(), 1);
        // 20 ms a frame: two steps make 40 ms and three make 60, so a 50 ms fade ends between
        // them.
        MAIN_Hge->Timer_SetDelta(0.02f);
        g_steps.clear();
        MAIN_ResetCallbacks();
        // Set after the reset so that it stays in place; a test that wants another callback
        // replaces it after Start.
        MAIN_Callbacks.transition = RecordStep;
    }
    // The callbacks and the screen size are globals shared with other tests, so they are put back
    // here. The sprites go before the engine that holds their textures shuts down.
    void TearDown() override {
        MAIN_ResetCallbacks();
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        MAIN_ScreenW = 800;
        MAIN_ScreenH = 600;
        EngineFolderTest::TearDown();
    }

    // One engine frame over a white picture: the fade's update, then its
    // drawing; answers the red channel at (x, y) (255 = no overlay).
    int Frame(int x = 10, int y = 10) {
        SCRCONV_Update();
        EXPECT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        // Tile 1's sprite is the white ground, drawn first so that the overlay darkens it.
        VID_Draw(SCRCONV.tiles[1].sprite, 0, 0, 0);
        SCRCONV_Render();
        std::string rgba;
        EXPECT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        MAIN_Hge->Gfx_EndScene();
        // Four bytes a pixel, row by row, red first: (10, 10) in a frame 200 wide is byte (10 *
        // 200 + 10) * 4 = 8040. The cast keeps 255 from turning negative where char is signed.
        return static_cast<unsigned char>(rgba[(static_cast<std::size_t>(y) * w + x) * 4]);
    }
};

TEST_F(Scrconv, TheStepComesTheFrameAfterTheEffectEnds) {
    Start();
    SCRCONV_StartFadingDark(0, 7);
    EXPECT_TRUE(SCRCONV_IsFadingDark());
    int ended = -1;
    std::vector<int> red;
    for (int frame = 0; frame < 8; ++frame) {
        red.push_back(Frame());
        // Keeps the first frame in which the end is seen; later frames leave it alone.
        if (ended < 0 && SCRCONV.end_seen) ended = frame;
        if (ended >= 0 && frame == ended) {
            EXPECT_TRUE(g_steps.empty()) << "no step in the frame the effect ends";
        }
    }
    // Guards the indexing below: -1 would mean no end was seen, and 0 would leave no earlier frame
    // to compare the darkening with.
    ASSERT_GE(ended, 1);
    ASSERT_EQ(g_steps, std::vector<int>{7});
    EXPECT_LT(red[ended], 5) << "full overlay in the frame the effect ends";
    EXPECT_LT(red[ended + 1], 5) << "and once more in the frame of the step";
    EXPECT_EQ(red[ended + 2], 255) << "then no more";
    EXPECT_GT(red[0], red[ended]) << "the overlay darkens as the effect runs";
    EXPECT_FALSE(SCRCONV_IsPlaying());
}

TEST_F(Scrconv, ALightFadeStartedByTheStepIsAccepted) {
    Start();
    MAIN_Callbacks.transition = LightAfterDark;
    SCRCONV_StartFadingDark(0, 1);
    // 240 ms leaves room for two 50 ms fades and the step frame after each.
    for (int frame = 0; frame < 12; ++frame) Frame();
    EXPECT_EQ(g_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Text().find("already plays"), std::string::npos);
}

TEST_F(Scrconv, RefusedStartsChangeNothing) {
    Start();
    // The light fade is still playing when the dark one is asked for, so mode and guid must stay
    // those of the light fade and id 9 must not reach the callback.
    SCRCONV_StartFadingLight(0, 3);
    SCRCONV_StartFadingDark(0, 9);
    EXPECT_NE(log.Text().find("Q_SCRCONV.SCRCONV_StartFadingDark: scrconv already plays (guid=9)"), std::string::npos);
    EXPECT_EQ(SCRCONV.mode, 1);
    EXPECT_EQ(SCRCONV.guid, 3);
    for (int frame = 0; frame < 6; ++frame) Frame();
    EXPECT_EQ(g_steps, std::vector<int>{3}) << "the light fade ran on to its own end";

    // Index 5 is within 0..9 but has no tile, so the start is refused with a message. The dark
    // fade's message names the index, the light fade's does not.
    SCRCONV_StartFadingDark(5, 4);
    EXPECT_NE(log.Text().find("tile [5] has not been loaded"), std::string::npos);
    SCRCONV_StartFadingLight(5, 4);
    EXPECT_NE(log.Text().find("Q_SCRCONV.SCRCONV_StartFadingLight: tile has not been loaded"), std::string::npos);
    // Comparing the whole log shows that an index out of range is refused without any message.
    const std::string before = log.Text();
    SCRCONV_StartFadingDark(10, 4);
    SCRCONV_StartFadingLight(-1, 4);
    EXPECT_EQ(log.Text(), before) << "a tile outside 0..9 is ignored";
    EXPECT_FALSE(SCRCONV_IsPlaying());
}

TEST_F(Scrconv, TheOverlayCoversAFrameLargerThanTheDefault) {
    // The probed pixel (1000, 700) lies outside 800 x 600, so an overlay of that size would leave
    // it white.
    w = 1024, h = 768;
    Start();
    SCRCONV_StartFadingDark(0, 1);
    int red = 255;
    while (!SCRCONV.end_seen) red = Frame(1000, 700);
    // The loop stops on the frame the effect ends, when the overlay is at its fullest. Starting
    // from 255 makes the check fail if no frame was drawn.
    EXPECT_LT(red, 5);
}

TEST_F(Scrconv, CaptionAndHalo) {
    // The data defines no sprite called "missing", so the second entry fails to load while the
    // first stays usable.
    Start(R"(scrconv = { DATA = { halo = { { "ha", "hb", "halo_in", "halo_out" }, { "ha", "missing", "halo_in", "halo_out" } } } })");
    EXPECT_TRUE(SCRCONV.halos[0].loaded);
    EXPECT_FALSE(SCRCONV.halos[1].loaded) << "a sprite that does not load ends the halos";

    SCRCONV_SetText(100, 75, "font_x", "Loading");
    // Halo 1 did not load, so asking for it leaves no halo current.
    SCRCONV_StartHalo(1);
    EXPECT_EQ(SCRCONV.current_halo, -1);
    SCRCONV_StartFadingDark(0, 1);
    // The halo effects last 1000 ms and the fade 50, so the halo's end below comes from the fade
    // and not from its own lifetime.
    SCRCONV_StartHalo(0);
    EXPECT_EQ(SCRCONV.current_halo, 0);
    while (g_steps.empty()) Frame();
    EXPECT_EQ(SCRCONV.current_halo, -1) << "the halo ends with its fade";
    EXPECT_TRUE(SCRCONV.caption_on) << "a dark fade keeps the caption";
    SCRCONV_StartFadingLight(0, 2);
    while (g_steps.size() < 2) Frame();
    EXPECT_FALSE(SCRCONV.caption_on) << "a light fade ends it";
    // The caption is already off here; an empty text must not switch it on again.
    SCRCONV_SetText(0, 0, "font_x", "");
    EXPECT_FALSE(SCRCONV.caption_on);
}

// Twelve entries are offered for ten places: 0 to 9 load, and the log names 10, the eleventh
// entry, as the first one dropped.
TEST_F(Scrconv, AtMostTenHalos) {
    std::string halos = "scrconv = { DATA = { halo = {";
    for (int i = 0; i < 12; ++i) halos += R"({ "ha", "hb", "halo_in", "halo_out" },)";
    Start(halos + "} } }");
    for (int i = 0; i < SCRCONV_MAX_HALOS; ++i) EXPECT_TRUE(SCRCONV.halos[i].loaded) << i;
    EXPECT_NE(log.Text().find("more than 10 halos, halo 10 and later are left out"), std::string::npos);
}

}  // namespace
