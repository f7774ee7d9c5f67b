// Textures and sprites on a real headless frame: use counts and revival,
// failures, and what the draws put on screen.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/fx_sprite.h"
#include "engine/media/vid.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/test_support.h"
#include "tests/support/headless_window.h"

namespace {

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::WriteFile;

// Plain ints hold the channels, so differences in the comparisons can go below zero without
// wrapping.
struct Rgba {
    int r, g, b, a;
};

// A picture of w x h filled by `fill(x, y)`.
template <typename Fill>
void WritePng(const std::string& path, int w, int h, Fill fill) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = fill(x, y);
            // Rows are packed without padding, four bytes a pixel: in a picture 8 wide, pixel (1,
            // 2) starts at (2 * 8 + 1) * 4 = 68.
            unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    ASSERT_NE(stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4), 0);
}

// Six 16 x 16 frames on a 48 x 32 strip: three to a row.
const Rgba kFrameColours[6] = {{255, 0, 0, 255}, {0, 255, 0, 255},   {0, 0, 255, 255},
                               {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};

// The rows a and b share the white texture, which gives it two users. The row corners names no
// texture and carries four corner colours. The last two rows fail in different ways: one texture
// has an unreadable file, the other has no entry in TEXTURES.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = {
  white = "pics\\white.png",
  strip = "pics/strip.png",
  broken = "pics/broken.png",
} }
sprites = { SPRITES = {
  a = { "white", 0, 0, 8, 8, 1, "", 0, 0, 0, "", -1001, -1001 },
  b = { "white", 0, 0, 8, 8, 1, 40, 2, 10, 12, "glow", 0, 0 },
  frames = { "strip", 0, 0, 16, 16, 6, 100, 0, 0, 0, "", 0, 0 },
  corners = { "", 8, 8, 255, 255, 0, 0,  255, 0, 255, 0,  255, 0, 0, 255,  255, 255, 255, 255 },
  from_broken = { "broken", 0, 0, 8, 8, 1, "", 0, 0, 0, "", 0, 0 },
  from_nowhere = { "nowhere", 0, 0, 8, 8, 1, "", 0, 0, 0, "", 0, 0 },
} }
)";

// Each test gets a window of its own and a fresh VID module. Pictures and settings must be in
// place before VID_Init, and TearDown undoes the steps in reverse.
class Vid : public testsupport::EngineFolderTest {
protected:
    static constexpr int kW = 64, kH = 48;

    void SetUp() override {
        UseFreshParams();
        testsupport::MakeDirs(game / "pics");
        WritePng(game / "pics/white.png", 8, 8, [](int, int) { return Rgba{255, 255, 255, 255}; });
        // Whole division picks the cell: pixel (20, 17) gives 1 * 3 + 1 = 4, the fifth colour.
        WritePng(game / "pics/strip.png", 48, 32, [](int x, int y) { return kFrameColours[(y / 16) * 3 + x / 16]; });
        WriteFile(game / "pics/broken.png", "not a picture");
        StartSettings(kData);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
    }
    void TearDown() override {
        // Textures and sprites go while the graphics system that holds them is still running.
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }

    // Draws what `draw` draws on black and returns the frame.
    template <typename Draw>
    std::string Frame(Draw draw) {
        // EXPECT is needed here because a gtest ASSERT returns without a value, which a function
        // answering a string cannot do.
        EXPECT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        draw();
        std::string rgba;
        EXPECT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        MAIN_Hge->Gfx_EndScene();
        return rgba;
    }
    static Rgba At(const std::string& f, int x, int y) {
        // The same packing as in WritePng, with the fixed width kW. Nothing checks the bounds, so
        // x must stay below 64 and y below 48.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(f.data()) + (y * kW + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Allows 3 steps of rounding in each colour channel and leaves alpha out of the comparison.
    static void ExpectNear(const Rgba& got, const Rgba& want, const std::string& where) {
        EXPECT_NEAR(got.r, want.r, 3) << where;
        EXPECT_NEAR(got.g, want.g, 3) << where;
        EXPECT_NEAR(got.b, want.b, 3) << where;
    }
};

TEST_F(Vid, UseCountsFollowSpritesAndDeletedTexturesRevive) {
    const VID_SpriteId a = VID_LoadSprite("a");
    const VID_SpriteId b = VID_LoadSprite("b");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(VID_LoadSprite("a"), a);  // the same row, no further use
    const int tex = VID_FindTexture("white");
    ASSERT_GE(tex, 0);
    // One use for a and one for b; the repeated load of a added none.
    EXPECT_EQ(VID_Textures[tex].uses, 2);
    EXPECT_EQ(VID_GetTextureMemory(), 8 * 8 * 4);

    ASSERT_EQ(VID_DeleteTexture("white"), 1);
    // Deleting the texture leaves the sprite ids standing but unusable. The answer is now 10 with
    // an error in the log, not the real width of 8.
    EXPECT_EQ(VID_GetW(a), 10);
    EXPECT_NE(log.Text().find("[ ERROR :( ] Q_VID.VID_GetW: wrong sprite [" + std::to_string(a) + "]"),
              std::string::npos);
    EXPECT_EQ(VID_GetTextureMemory(), 0);

    // Loading the texture again takes back both waiting sprites, so the count is 2 at once. The
    // index may be a new one, hence the separate variable.
    const int again = VID_LoadTexture("white");
    ASSERT_GE(again, 0);
    EXPECT_EQ(VID_Textures[again].uses, 2);
    EXPECT_EQ(VID_GetW(a), 8);
    const std::string f = Frame([&] { VID_Draw(a, 20, 20, 0); });
    ExpectNear(At(f, 20, 20), {255, 255, 255, 255}, "revived sprite drawn");

    EXPECT_EQ(VID_DeleteSprite(a), 1);
    EXPECT_EQ(VID_Textures[again].uses, 1);
    EXPECT_EQ(VID_DeleteSprite(b), 1);
    EXPECT_EQ(VID_FindTexture("white"), -1);  // the last sprite took its texture along
    // A second delete of the same id is refused with 0.
    EXPECT_EQ(VID_DeleteSprite(b), 0);
}

TEST_F(Vid, FieldsOfASpriteRow) {
    const VID_SpriteId b = VID_LoadSprite("b");
    const VID_SpriteId f = VID_LoadSprite("frames");
    char name[VID_FX_NAME_SIZE];
    VID_GetCntName(b, name, sizeof name);
    EXPECT_STREQ(name, "___SCNT_40_1_");
    VID_GetFXName(name, sizeof name, b, 0);
    EXPECT_STREQ(name, "glow");
    // The index -1000 asks for the counter name instead of the row's effect, so b gives the same
    // text as VID_GetCntName. For a, which is no counter, the answer is "no_fx".
    VID_GetFXName(name, sizeof name, b, -1000);
    EXPECT_STREQ(name, "___SCNT_40_1_");
    EXPECT_FLOAT_EQ(VID_GetDrawX(b), 10);
    EXPECT_FLOAT_EQ(VID_GetDrawY(b), 12);
    EXPECT_EQ(VID_GetFrames(f), 6);
    EXPECT_TRUE(VID_IsLine(b));
    const VID_SpriteId a = VID_LoadSprite("a");
    EXPECT_FALSE(VID_IsCnt(a));
    VID_GetFXName(name, sizeof name, a, -1000);
    EXPECT_STREQ(name, "no_fx");
}

TEST_F(Vid, FailedLoadsSayWhyAndRaiseTheFlag) {
    struct Case {
        const char* sprite;
        const char* logged;
    } cases[] = {
        {"nope", "Q_VID.VID_LoadSprite: sprite desc was not found for [0] \"nope\""},
        {"from_broken", "Q_VID.VID_LoadTexture: texture \"broken\" invalid"},
        {"from_nowhere", "Q_VID.VID_LoadTexture: texture desc was not found for \"nowhere\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VID_LoadSprite(c.sprite), -1);
        EXPECT_TRUE(VID_IsLoadFailed());
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.logged;
        // A good load lowers the flag, so the next pass sees it raised by its own failure. From
        // the second pass on a is already loaded, and even that repeated load clears it.
        ASSERT_GE(VID_LoadSprite("a"), 0);
        EXPECT_FALSE(VID_IsLoadFailed());
    }
    // A bad texture is reported twice, by the texture loader and again by the sprite loader that
    // asked for it.
    EXPECT_NE(log.Text().find("Q_VID.VID_LoadSprite: texture \"broken\" invalid"), std::string::npos);
    EXPECT_EQ(VID_DeleteTexture("never"), 0);
    EXPECT_NE(log.Text().find("texture \"never\" is wrong"), std::string::npos);
}

TEST_F(Vid, DrawPutsTheHotSpotAtThePoint) {
    const VID_SpriteId a = VID_LoadSprite("a");  // 8 x 8, hot spot in the centre
    const std::string f = Frame([&] { VID_Draw(a, 32, 24, 0); });
    // Centred on (32, 24), the sprite reaches from 32 - 4 = 28 to 35 across and from 20 to 27
    // down. Columns 27 and 36 are the first ones outside.
    ExpectNear(At(f, 28, 20), {255, 255, 255, 255}, "top-left pixel of the sprite");
    ExpectNear(At(f, 35, 27), {255, 255, 255, 255}, "bottom-right pixel");
    ExpectNear(At(f, 27, 24), {0, 0, 0, 255}, "left of it");
    ExpectNear(At(f, 36, 24), {0, 0, 0, 255}, "right of it");
}

TEST_F(Vid, DefaultPositionsAndTheGlobalColour) {
    const VID_SpriteId b = VID_LoadSprite("b");  // draw position 10, 12; hot spot top-left
    VID_SetSpriteBlendingMode(b, -1);
    // The pair (-10000, -10000) stands for the position in the sprite's row.
    std::string f = Frame([&] { VID_Draw(b, -10000, -10000, 0); });
    ExpectNear(At(f, 10, 12), {255, 255, 255, 255}, "drawn at its own position");
    f = Frame([&] { VID_Draw(b, -1000, 5, 0); });
    ExpectNear(At(f, 10, 12), {0, 0, 0, 255}, "(-1000, 5) is a position like any other");

    // The texture is white, so the tint itself can be read from the screen.
    VID_SetGlobalColor(-1000, 128, 255, 64);
    f = Frame([&] { VID_Draw(b, 30, 30, 0); });
    ExpectNear(At(f, 31, 31), {128, 255, 64, 255}, "global colour");
    // The global colour holds for later draws until it is reset.
    VID_ResetGlobalColor();
    f = Frame([&] { VID_Draw(b, 30, 30, 0); });
    ExpectNear(At(f, 31, 31), {255, 255, 255, 255}, "global colour off");
}

TEST_F(Vid, PlainSpriteShowsItsCornersOnceThenCornerZero) {
    const VID_SpriteId c = VID_LoadSprite("corners");  // red, green, blue, white corners; 8 x 8
    ASSERT_GE(c, 0);
    std::string f = Frame([&] { VID_Draw(c, 0, 0, 0); });
    // Colours blend between the corners, so even the outermost pixels are slightly mixed; that is
    // why the limit is 200 and not 255.
    EXPECT_GT(At(f, 0, 0).r, 200);
    EXPECT_GT(At(f, 7, 0).g, 200);
    EXPECT_GT(At(f, 7, 7).b, 200);
    f = Frame([&] { VID_Draw(c, 0, 0, 0); });
    for (auto [x, y] : {std::pair{0, 0}, {7, 0}, {7, 7}, {0, 7}}) ExpectNear(At(f, x, y), {255, 0, 0, 255}, "corner");
}

TEST_F(Vid, FramesAreChosenAcrossAWrappingStrip) {
    const VID_SpriteId s = VID_LoadSprite("frames");
    for (int frame : {0, 2, 3, 5, 6, -1}) {
        const std::string f = Frame([&] { VID_Draw(s, 0, 0, frame); });
        // The remainder of a negative number is negative in C++, so 6 is added first: -1 becomes 5
        // and 6 becomes 0. Frame 3 is the first on the strip's second row.
        const int shown = ((frame % 6) + 6) % 6;
        ExpectNear(At(f, 8, 8), kFrameColours[shown], "frame " + std::to_string(frame));
    }
}

TEST_F(Vid, DrawExNormalisesItsArguments) {
    const VID_SpriteId s = VID_LoadSprite("frames");
    // Off the centre of the 16 x 16 frame on purpose: a one-coloured square turned by 90 degrees
    // about its middle would look unchanged, and the check that rotation alters the picture would
    // fail.
    VID_SetSpriteHotSpot(s, 8, 4);
    auto ex = [&](float hs, float vs, float angle, int a, int r, int g, int b) {
        return Frame([&] { VID_DrawEx(s, 32, 24, 1, hs, vs, angle, a, r, g, b); });
    };
    const std::string plain = Frame([&] { VID_Draw(s, 32, 24, 1); });
    // Whole frames are compared byte for byte, so two calls count as equal only if they draw
    // exactly the same pixels.
    EXPECT_EQ(ex(1, 1, -1000, 255, 255, 255, 300), plain);  // no angle; an out-of-range colour is white
    EXPECT_EQ(ex(-1, -3, 0, 255, 255, 255, 255), plain);    // negative scales are 1
    EXPECT_EQ(ex(1, 1, -30, 255, 255, 255, 255), ex(1, 1, 330, 255, 255, 255, 255));
    EXPECT_EQ(ex(1, 1, 720, 255, 255, 255, 255), ex(1, 1, 360, 255, 255, 255, 255));
    EXPECT_NE(ex(1, 1, 90, 255, 255, 255, 255), plain);
    EXPECT_EQ(ex(2, 0, 0, 255, 255, 255, 255), ex(2, 2, 0, 255, 255, 255, 255));  // vscale 0: the one scale

    const std::string tinted = ex(1, 1, 0, 255, 255, 0, 0);  // green frame through a red tint: black
    ExpectNear(At(tinted, 32, 24), {0, 0, 0, 255}, "tinted");
    EXPECT_EQ(Frame([&] { VID_Draw(s, 32, 24, 1); }), plain);  // the tint was not kept
}

TEST_F(Vid, EffectSpritesSharingOneSpriteKeepTheirOwnColours) {
    CFXSprite red, blue;
    ASSERT_EQ(red.Load("a"), 1);
    // Attach gives blue the sprite red has loaded, so both objects draw through one sprite id.
    ASSERT_EQ(blue.Attach(red.Sprite()), 1);
    red.SetColor(255, 255, 0, 0);
    blue.SetColor(255, 0, 0, 255);
    const std::string f = Frame([&] {
        red.DrawAt(10, 10);
        blue.DrawAt(40, 30);
        // Red draws again after blue has used the shared sprite, so it shows red only if each
        // object applies its own colour at every draw. The three 8 x 8 squares do not overlap.
        red.DrawAt(20, 30);
    });
    ExpectNear(At(f, 10, 10), {255, 0, 0, 255}, "first red");
    ExpectNear(At(f, 40, 30), {0, 0, 255, 255}, "blue");
    ExpectNear(At(f, 20, 30), {255, 0, 0, 255}, "red again after blue");
    EXPECT_EQ(red.Free(), 1);
}

}  // namespace
