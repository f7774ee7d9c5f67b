// Screenshots of real headless frames, and the switch between window and
// full screen in the middle of a frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "engine/media/vid_shot.h"
#include "platform/os/os.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/bmp_file.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::BmpFile;
using testsupport::ReadFile;

// The one sprite that the mode-switch test draws. Its picture, white.png, does not exist until
// SetUp writes it as 8 x 8 opaque white pixels.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { white = "white.png" } }
sprites = { SPRITES = { a = { "white", 0, 0, 8, 8, 1, "", 0, 0, 0, "", 0, 0 } } }
)";

// Each test gets its own game folder, a small headless window and a started sprite table. A frame
// is read back from the engine as RGBA bytes and serves as the reference that a BMP on disk is
// compared with.
class VidShots : public testsupport::EngineFolderTest {
protected:
    // PatternFrame's coordinates are written for this size, with 32 and 24 as its middle. A row of
    // 64 * 3 = 192 bytes is a multiple of four, so the snapshots here need no row padding.
    static constexpr int kW = 64, kH = 48;

    // The order matters: the folder, the picture and the settings are in place before the window
    // opens and VID_Init runs. An ASSERT that fails here keeps the test body from running.
    void SetUp() override {
        UseFreshParams("user");
        testsupport::MakeDirs(game / "user");
        const std::vector<unsigned char> white(8 * 8 * 4, 255);
        ASSERT_NE(stbi_write_png((game / "white.png").c_str(), 8, 8, 4, white.data(), 8 * 4), 0);
        StartSettings(kData);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
    }
    // The sprite table goes while the engine is still up, and the base class cleans up last. The
    // clock is switched back after every test, because the setting is process-wide and would
    // otherwise reach the next one.
    void TearDown() override {
        os::UseFixedClock(false);
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }

    // The corners run clockwise from the top left, and the colour is 0xAARRGGBB, the same at all
    // four corners.
    static void Box(int x0, int y0, int x1, int y1, std::uint32_t argb) {
        HgeQuad q;
        const float xs[4] = {float(x0), float(x1), float(x1), float(x0)};
        const float ys[4] = {float(y0), float(y0), float(y1), float(y1)};
        for (int i = 0; i < 4; ++i) q.v[i].x = xs[i], q.v[i].y = ys[i], q.v[i].col = argb;
        MAIN_Hge->Gfx_RenderQuad(&q);
    }
    // One whole frame of boxes: red top-left, blue bottom-right, a green bar.
    static std::string PatternFrame() {
        EXPECT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        Box(0, 0, 32, 24, 0xFFFF0000u);
        Box(32, 24, 64, 48, 0xFF0000FFu);
        // Drawn last, so it covers part of the blue box. Lying off centre, it also makes a
        // mirrored or shifted snapshot differ from the frame.
        Box(5, 40, 60, 43, 0xFF00FF00u);
        MAIN_Hge->Gfx_EndScene();
        std::string rgba;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        return rgba;
    }
    // Both pictures are addressed from the top left: pixel (2, 1) is at byte (1 * 64 + 2) * 4 =
    // 264 of the frame. A failed ASSERT leaves only this helper, and the calling test goes on.
    static void ExpectSamePixels(const BmpFile& bmp, const std::string& rgba) {
        ASSERT_TRUE(bmp.Plausible());
        ASSERT_EQ(bmp.Width(), kW);
        ASSERT_EQ(bmp.Height(), kH);
        ASSERT_EQ(bmp.U16(28), 24);
        // The mismatches are counted over all 3072 pixels and reported once, not pixel by pixel.
        // Alpha is left out, as a 24-bit file has none.
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const auto* p = reinterpret_cast<const unsigned char*>(rgba.data()) + (y * kW + x) * 4;
                const BmpFile::Rgb c = bmp.At(x, y);
                differ += c.r != p[0] || c.g != p[1] || c.b != p[2];
            }
        EXPECT_EQ(differ, 0);
    }
    // Only the red byte is looked at, so white and red count as lit while blue, green and black do
    // not. The cast is needed because plain char may be signed, which would turn 255 into -1.
    static bool Lit(const std::string& rgba, int x, int y) {
        return static_cast<unsigned char>(rgba[(y * kW + x) * 4]) > 200;
    }
};

TEST_F(VidShots, ASnapshotInTheNextFrameWritesTheFrameJustShown) {
    const std::string frame = PatternFrame();
    ASSERT_TRUE(Lit(frame, 2, 2));
    // As a key handler would, early in the next frame, before anything is drawn.
    ASSERT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
    // The scene is open but still empty, so the file must hold the frame that ended before it, not
    // the one being built.
    VID_Snapshot("mid.bmp");
    MAIN_Hge->Gfx_EndScene();
    ExpectSamePixels(BmpFile{ReadFile(game / "mid.bmp")}, frame);

    // Without a name: the first free numbered files, the frame just ended (empty now).
    VID_Snapshot(nullptr);
    // shot000.bmp is taken by now, so this call has to move on to shot001.bmp.
    VID_Snapshot(nullptr);
    EXPECT_TRUE(testsupport::Exists(game / "shot000.bmp"));
    EXPECT_TRUE(testsupport::Exists(game / "shot001.bmp"));
    const BmpFile empty{ReadFile(game / "shot001.bmp")};
    ASSERT_TRUE(empty.Plausible());
    // The pattern had full red at this spot. A zero shows that the snapshot followed the newer,
    // empty frame.
    EXPECT_EQ(empty.At(2, 2).r, 0);
}

TEST_F(VidShots, InReleaseModeEachSnapshotReplacesTheApplicationsOneFile) {
    MAIN_Params.release = true;
    MAIN_CopyText(MAIN_Params.app_name, sizeof MAIN_Params.app_name, "ShotApp");
    ASSERT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
    // A first frame all in white differs from the pattern at every pixel, so a file left over from
    // the first snapshot could not pass for the second.
    Box(0, 0, kW, kH, 0xFFFFFFFFu);
    MAIN_Hge->Gfx_EndScene();
    VID_Snapshot(nullptr);
    const std::string second = PatternFrame();
    VID_Snapshot(nullptr);

    std::vector<std::string> files;
    // The whole folder is listed instead of testing for one name, so a second snapshot under
    // another name or a leftover temporary file would fail the comparison too.
    for (const auto& e : std::filesystem::directory_iterator(game / "user")) files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"ShotApp.bmp"});
    EXPECT_FALSE(testsupport::Exists(game / "shot000.bmp"));
    ExpectSamePixels(BmpFile{ReadFile(game / "user/ShotApp.bmp")}, second);
}

TEST_F(VidShots, SwitchingTheScreenModeMidFrameKeepsSpritesAndTheFrameTimeShort) {
    const VID_SpriteId a = VID_LoadSprite("a");
    ASSERT_GE(a, 0);
    // The clock is fixed before the timer starts, so that every time measured below comes from the
    // explicit advances.
    os::UseFixedClock(true);
    MAIN_TimerInit();
    MAIN_Windowed = true;
    // Full screen comes first, so with MAIN_Windowed starting as true both passes are real changes
    // of mode.
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "to the window" : "to full screen");
        os::AdvanceFixedClock(16);
        MAIN_UpdateTime();
        ASSERT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        os::AdvanceFixedClock(400);  // the switch takes its time
        VID_SetWindowed(windowed);
        EXPECT_EQ(MAIN_Windowed, windowed);
        EXPECT_EQ(MAIN_Hge->System_GetState(HGE_STATE_WINDOWED), windowed);
        VID_Draw(a, 20, 10, 0);  // drawn in the scene the switch began
        MAIN_Hge->Gfx_EndScene();
        std::string rgba;
        ASSERT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        // Drawn at (20, 10), the 8 x 8 sprite covers x 20 to 27 and y 10 to 17. The point (24, 14)
        // lies inside it and (40, 30) well outside.
        EXPECT_TRUE(Lit(rgba, 24, 14)) << "the sprite's texture survived";
        EXPECT_FALSE(Lit(rgba, 40, 30));

        os::AdvanceFixedClock(16);
        MAIN_UpdateTime();
        // Between the two MAIN_UpdateTime calls the clock moved 400 + 16 = 416 ms. Only 16 may be
        // counted, so the time spent in the switch must not reach the game as one long frame.
        EXPECT_EQ(MAIN_FrameDelta, 16);
    }
    // Back in a window of the size it had.
    int ww = 0, wh = 0;
    // The size is asked of SDL itself, not of the engine's own variables. Starting from 0, it
    // cannot match by accident if the call fills in nothing.
    SDL_GetWindowSize(static_cast<SDL_Window*>(MAIN_Hge->System_GetState(HGE_STATE_HWND)), &ww, &wh);
    EXPECT_EQ(ww, kW);
    EXPECT_EQ(wh, kH);
    EXPECT_EQ(log.Text().find("wrong sprite"), std::string::npos);
}

}  // namespace
