// The hero lightning flash on a real frame: the picture stretches from the
// slot to the target at any angle, its flash goes to the target, and the
// record is free again once its effect has ended.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "game/board/a1_bolt_draw.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_random.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace {

// Draws the lightning into a 160 x 120 scene and judges it by single pixels read back from the
// frame. The fixture writes a white picture, starts settings, window and sprite table on it, and
// fixes the frame time at 16 ms. Frame() then advances and draws the flashes, so repeated calls
// also run their effects to the end. Flash records and pools are global and are emptied in
// TearDown before the sprite table goes.
constexpr int kW = 160, kH = 120;

// A 243 x 8 white bolt with its hot spot at its left middle.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { white = "pics/white.png" } }
sprites = { SPRITES = {
  hero_lightning = { "white", 0, 0, 243, 8, 1, "", 0, 0, 0, "", 0, 4 },
  hero_lightning_flash = { "white", 0, 0, 4, 4, 1, "", 0, 0, 0, "", -1001, -1001 },
} }
FX = {
  hero_lightning = { stopflags = 1, lifetime = 400 },
  hero_lightning_flash = { stopflags = 1, lifetime = 100 },
}
)";

// Has to agree with the 16 in MAIN_FrameDelta and the 0.016 s given to the timer in SetUp.
int g_ms = 16;
int FrameMs() { return g_ms; }

class HeroFlash : public testsupport::EngineFolderTest {
protected:
    void SetUp() override {
        UseFreshParams();
        testsupport::MakeDirs(game / "pics");
        const std::vector<unsigned char> white(243 * 8 * 4, 255);
        // The last argument is the row stride, 243 * 4 = 972 bytes; stbi_write_png returns 0 on
        // failure.
        ASSERT_NE(stbi_write_png((game / "pics/white.png").c_str(), 243, 8, 4, white.data(), 243 * 4), 0);
        StartSettings(kData);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        a1_frame_ms_use(FrameMs);
        MAIN_FrameDelta = 16;
        MAIN_Hge->Timer_SetDelta(0.016f);
    }
    void TearDown() override {
        for (A1_HeroFlash& f : a1_hero_flash) f = A1_HeroFlash{};
        a1_fly_pool.Clear();
        a1_particles.Clear();
        a1_frame_ms_use(nullptr);
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
        MAIN_FrameDelta = 0;
    }
    std::string Frame() {
        // EXPECT is used because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        // The update also draws, so it has to run between the scene's begin and the reading of the
        // frame.
        a1_hero_lightning_update();
        std::string rgba;
        EXPECT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        MAIN_Hge->Gfx_EndScene();
        return rgba;
    }
    static bool Lit(const std::string& f, int x, int y) {
        // Tests the first of a pixel's four bytes: (60, 30) is at (30 * 160 + 60) * 4 = 19440.
        // Without the cast, 255 would be negative where char is signed.
        return static_cast<unsigned char>(f[(static_cast<std::size_t>(y) * kW + x) * 4]) > 128;
    }
};

TEST_F(HeroFlash, TheBoltStretchesFromItsStartToItsTargetAndEndsWithItsEffect) {
    a1_hero_lightning_spawn(10, 30, 110, 30);
    ASSERT_TRUE(a1_hero_flash[0].used);
    // The distance is 100 and the picture 243 wide, so the scale is about 0.41.
    EXPECT_NEAR(a1_hero_flash[0].hscale, 100.0f / 243.0f, 1e-4f);
    EXPECT_TRUE(a1_fly_pool.GetSlot(0)->used) << "the flash at the target";
    std::string f = Frame();
    for (int x : {12, 60, 107}) EXPECT_TRUE(Lit(f, x, 30)) << x;
    EXPECT_FALSE(Lit(f, 6, 30));
    EXPECT_FALSE(Lit(f, 115, 30));
    EXPECT_FALSE(Lit(f, 60, 36));

    a1_hero_lightning_spawn(20, 10, 20, 90);  // straight down
    // Only one 16 ms frame has passed, so record 0 is still taken and the second bolt gets record
    // 1.
    ASSERT_TRUE(a1_hero_flash[1].used);
    f = Frame();
    for (int y : {14, 50, 87}) EXPECT_TRUE(Lit(f, 20, y)) << y;
    EXPECT_FALSE(Lit(f, 20, 95));
    EXPECT_FALSE(Lit(f, 26, 50));

    // 30 frames of 16 ms make 480 ms, beyond the bolt's lifetime of 400.
    for (int i = 0; i < 30; ++i) Frame();  // 400 ms and more
    EXPECT_FALSE(a1_hero_flash[0].used);
    EXPECT_FALSE(a1_hero_flash[1].used);
    EXPECT_FALSE(Lit(Frame(), 60, 30));
}

}  // namespace
