// Quads, blends, the scene transform, textures, sprites and animations,
// drawn into a small offscreen frame and read back; rectangles and colours.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/hge/hge.h"
#include "platform/hge/hge_objects.h"
#include "tests/support/test_support.h"
#include "tests/support/headless_window.h"

namespace {

// Draws small scenes into a 64 x 48 headless window, reads the frame back as RGBA bytes and
// compares the boxes and colours in it with expected ones. A Picture is painted in memory, saved
// as PNG and loaded as a texture; quads, sprites and animations are drawn inside Draw(), which
// returns a Frame to inspect. The window serves a whole suite, so no scene, transform or texture
// may carry over into the next test. The colour and rectangle tests at the end need no window.
constexpr int kW = 64, kH = 48;
constexpr float kQuarterTurn = 1.57079633f;

struct Px {
    int r = 0, g = 0, b = 0, a = 255;
};
const Px kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kWhite{255, 255, 255}, kGrey{60, 60, 60}, kMagenta{255, 0, 255};

std::ostream& operator<<(std::ostream& o, const Px& p) {
    return o << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// Colour channels within `tolerance` levels.
::testing::AssertionResult Near(const Px& got, const Px& want, int tolerance = 3) {
    // Alpha is left out, so a test that cares about opacity has to check it separately.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

// A test picture as RGBA rows, top row first.
struct Picture {
    int w, h;
    std::vector<unsigned char> px;
    Picture(int aw, int ah, Px fill) : w(aw), h(ah), px(static_cast<std::size_t>(aw) * ah * 4) {
        Fill(0, 0, w, h, fill);
    }
    // Paints the half-open box from (x0, y0) up to but not including (x1, y1). Nothing is clipped,
    // so the box has to lie within the picture.
    void Fill(int x0, int y0, int x1, int y1, Px c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = static_cast<unsigned char>(c.r), p[1] = static_cast<unsigned char>(c.g);
                p[2] = static_cast<unsigned char>(c.b), p[3] = static_cast<unsigned char>(c.a);
            }
    }
};

// Half-open pixel box.
struct Box {
    int x0, y0, x1, y1;
    bool operator==(const Box& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "[" << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1 << ")";
}

struct Frame {
    std::string rgba;
    // Row 0 is the top of the scene and a pixel takes four bytes, so (32, 24) starts at (24 * 64 +
    // 32) * 4 = 6272. The caller keeps x and y inside the frame.
    Px At(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * kW + x) * 4;
        const auto* p = reinterpret_cast<const unsigned char*>(rgba.data()) + at;
        return {p[0], p[1], p[2], p[3]};
    }
    template <class Pred>
    Box BoxWhere(Pred pred) const {  // {0,0,0,0} when no pixel matches
        // Starts inside out, so that the first match sets all four edges: a lone pixel (5, 7)
        // gives {5, 7, 6, 8}. A match makes x1 at least 1, so x1 still at 0 means nothing matched.
        Box b{kW, kH, 0, 0};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (pred(At(x, y))) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
                }
        return b.x1 ? b : Box{0, 0, 0, 0};
    }
    // The box spans all matches, holes included: it shows how far a colour reaches, not that it
    // fills the area. Tolerance 0 asks for the exact colour.
    Box BoxOf(Px c, int tolerance = 24) const {
        return BoxWhere([&](Px p) { return static_cast<bool>(Near(p, c, tolerance)); });
    }
    Box Lit() const {  // everything not black
        return BoxWhere([](Px p) { return p.r + p.g + p.b > 60; });
    }
};

// Corners run clockwise from the top left, and the whole texture is stretched over them. Colours
// are 0xAARRGGBB; with tex left at 0 the quad shows its vertex colours alone.
HgeQuad Quad(float x0, float y0, float x1, float y1, std::uint32_t col, HgeTexture tex = 0,
             int blend = HGE_BLEND_DEFAULT) {
    HgeQuad q;
    q.tex = tex;
    q.blend = blend;
    const float xy[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xy[i][0], q.v[i].y = xy[i][1];
        q.v[i].tx = uv[i][0], q.v[i].ty = uv[i][1];
        q.v[i].col = col;
    }
    return q;
}

// One small window for the suite; every test draws whole scenes into it.
class FrameTest : public testsupport::SuiteWindowTest<kW, kH> {
protected:
    // Frees only what Load() recorded. A test that frees a texture itself calls hge->Texture_Load
    // directly, or the handle would be freed twice.
    void TearDown() override {
        for (HgeTexture t : loaded_) hge->Texture_Free(t);
    }

    std::string Save(const Picture& pic, const std::string& name) {
        const std::string path = dir_ / name;
        EXPECT_TRUE(stbi_write_png(path.c_str(), pic.w, pic.h, 4, pic.px.data(), pic.w * 4)) << path;
        return path;
    }
    HgeTexture Load(const std::string& path) {
        const HgeTexture t = hge->Texture_Load(path.c_str());
        if (t) loaded_.push_back(t);
        return t;
    }
    HgeTexture Load(const Picture& pic) {
        const HgeTexture t = Load(Save(pic, "pic" + std::to_string(loaded_.size()) + ".png"));
        EXPECT_NE(t, 0u);
        return t;
    }

    // Draws one scene and reads it back before it is presented.
    template <class F>
    Frame Draw(F&& draw) {
        Frame f;
        // EXPECT and not ASSERT here, because the ASSERT macros return without a value and cannot
        // be used in a function that returns a Frame.
        EXPECT_TRUE(hge->Gfx_BeginScene());
        draw();
        EXPECT_TRUE(hge->Gfx_ReadFrame(&f.rgba));
        hge->Gfx_EndScene();
        EXPECT_EQ(f.rgba.size(), static_cast<std::size_t>(kW * kH * 4));
        // Pads a failed or short read with zero bytes, so that At() stays inside the string and
        // the test reports a mismatch instead of reading past the end.
        f.rgba.resize(kW * kH * 4);
        return f;
    }
    void Put(const HgeQuad& q) { hge->Gfx_RenderQuad(&q); }

    testsupport::TempDir dir_;
    std::vector<HgeTexture> loaded_;
};

using RenderQuads = FrameTest;
using RenderTransform = FrameTest;
using TextureLoad = FrameTest;
using SpriteRender = FrameTest;
using AnimationFrames = FrameTest;

TEST_F(RenderQuads, EachBlendCombinationOverAGreyBackground) {
    // Texel (200, 100, 40) at half alpha, vertex colour (100, 60, 200) at 0.8.
    const HgeTexture tex = Load(Picture(4, 4, Px{200, 100, 40, 128}));
    const std::uint32_t col = HgeArgb(204, 100, 60, 200);
    const float t[3] = {200 / 255.0f, 100 / 255.0f, 40 / 255.0f}, c[3] = {100 / 255.0f, 60 / 255.0f, 200 / 255.0f};
    const float src_a = (128 / 255.0f) * (204 / 255.0f), bg = 128 / 255.0f;

    const struct {
        const char* name;
        int blend;
    } cases[] = {
        {"multiply, alpha blend", HGE_BLEND_ALPHA_BLEND},
        {"colour add, alpha blend", HGE_BLEND_ALPHA_BLEND | HGE_BLEND_COLOR_ADD},
        {"multiply, additive", 0},
        {"colour add, additive", HGE_BLEND_COLOR_ADD},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const Frame f = Draw([&] {
            Put(Quad(0, 0, kW, kH, 0xFF808080u));
            Put(Quad(16, 12, 48, 36, col, tex, k.blend));
        });
        int want[3];
        for (int i = 0; i < 3; ++i) {
            // For red, multiplying gives 200/255 * 100/255 = 0.308, and alpha blending then 0.308
            // * 0.402 + 0.502 * 0.598 = 0.424, level 108. Adding gives 300/255, clamped to 1
            // before alpha is applied, which blends to level 179.
            const float src = (k.blend & HGE_BLEND_COLOR_ADD) ? std::min(t[i] + c[i], 1.0f) : t[i] * c[i];
            const float out = (k.blend & HGE_BLEND_ALPHA_BLEND) ? src * src_a + bg * (1 - src_a)
                                                                : std::min(src * src_a + bg, 1.0f);
            want[i] = static_cast<int>(out * 255 + 0.5f);
        }
        EXPECT_TRUE(Near(f.At(32, 24), Px{want[0], want[1], want[2]}));
        EXPECT_EQ(f.At(32, 24).a, 255);  // the frame stays opaque for snapshots
        EXPECT_TRUE(Near(f.At(2, 2), Px{128, 128, 128}));
    }
}

TEST_F(RenderQuads, CornerColoursLandOnTheirCorners) {
    // Left half: a quad in the order top-left, top-right, bottom-right,
    // bottom-left. Right half: a sprite given one colour for all corners and
    // then three single corners.
    HgeQuad q = Quad(0, 0, 32, kH, 0);
    const std::uint32_t cols[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    for (int i = 0; i < 4; ++i) q.v[i].col = cols[i];
    HgeSprite sprite(0, 0, 0, 32, kH);
    sprite.SetColor(0xFFFFFF00u);
    // Corner 3, the bottom left, is not set here and keeps the yellow given to all four.
    for (int i = 0; i < 3; ++i) sprite.SetColor(cols[i], i);
    const Frame f = Draw([&] {
        Put(q);
        sprite.Render(32, 0);
    });
    const struct {
        int x, y;
        Px want;
    } corners[] = {
        {0, 0, kRed},   {31, 0, kGreen},  {31, kH - 1, kBlue},  {0, kH - 1, kWhite},
        {32, 0, kRed},  {63, 0, kGreen},  {63, kH - 1, kBlue},  {32, kH - 1, kYellow},
    };
    // Corner pixels sit half a pixel in, so the blend has started a little.
    for (const auto& c : corners) EXPECT_TRUE(Near(f.At(c.x, c.y), c.want, 12)) << c.x << "," << c.y;
}

TEST_F(RenderQuads, ManyQuadsInOneBatchAllLandInOrder) {
    // Two full layers of one-pixel quads: more than one buffer holds, with
    // nothing else to split the batch.
    const Frame f = Draw([&] {
        // Each layer has 64 * 48 = 3072 quads. Green comes second and covers red fully, so a lost
        // green quad or a buffer drawn out of turn leaves red showing.
        for (std::uint32_t col : {0xFFFF0000u, 0xFF00FF00u})
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) Put(Quad(x, y, x + 1, y + 1, col));
    });
    EXPECT_EQ(f.BoxOf(kGreen, 0), (Box{0, 0, kW, kH}));
    EXPECT_EQ(f.BoxOf(kRed, 0), (Box{0, 0, 0, 0}));
}

TEST_F(RenderQuads, OnlyQuadsInsideASceneAreDrawn) {
    const HgeQuad q = Quad(8, 8, 16, 16, 0xFFFFFFFFu);
    hge->Gfx_RenderQuad(&q);  // no scene: dropped
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_EndScene();
    std::string rgba;
    ASSERT_TRUE(hge->Gfx_ReadFrame(&rgba));
    EXPECT_EQ(Frame{rgba}.Lit(), (Box{0, 0, 0, 0}));

    // Ending the scene draws what was queued; the frame can still be read after.
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_RenderQuad(&q);
    hge->Gfx_EndScene();
    ASSERT_TRUE(hge->Gfx_ReadFrame(&rgba));
    EXPECT_EQ(Frame{rgba}.Lit(), (Box{8, 8, 16, 16}));
}

TEST_F(RenderTransform, MovesScalesAndTurnsWhatFollows) {
    // The quarter turn sends the offset (20, 4) to (-4, 20), so a 20 x 4 box becomes 4 x 20, left
    // of x = 32. In the last row the right edge is 10 + (20 - 10) * 2 + 5 = 35; moving before
    // scaling would give 40. The zero scales of the first row must not collapse the quad.
    const struct {
        const char* name;
        float x, y, dx, dy, rot, hs, vs;
        Box quad, want;
    } cases[] = {
        {"all zero is none", 0, 0, 0, 0, 0, 0, 0, {10, 10, 20, 20}, {10, 10, 20, 20}},
        {"moves by dx, dy", 0, 0, 20, 5, 0, 1, 1, {10, 10, 20, 20}, {30, 15, 40, 25}},
        {"scales about x, y", 10, 10, 0, 0, 0, 2, 3, {10, 10, 20, 20}, {10, 10, 30, 40}},
        {"turns clockwise about x, y", 32, 24, 0, 0, kQuarterTurn, 1, 1, {32, 24, 52, 28}, {28, 24, 32, 44}},
        {"scales about x, y, then moves", 10, 10, 5, 0, 0, 2, 1, {10, 10, 20, 20}, {15, 10, 35, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Frame f = Draw([&] {
            hge->Gfx_SetTransform(c.x, c.y, c.dx, c.dy, c.rot, c.hs, c.vs);
            Put(Quad(c.quad.x0, c.quad.y0, c.quad.x1, c.quad.y1, 0xFFFFFFFFu));
        });
        EXPECT_EQ(f.Lit(), c.want);
    }
}

TEST_F(RenderTransform, ChangesOnlyTheQuadsAfterItAndEndsWithTheScene) {
    // Same texture and blend throughout, so only the transform splits the batch.
    Frame f = Draw([&] {
        Put(Quad(0, 0, 10, 10, 0xFFFF0000u));
        // Red was queued before this call and has to stay at x 0 to 10, although nothing has been
        // read back yet.
        hge->Gfx_SetTransform(0, 0, 20, 0, 0, 1, 1);
        Put(Quad(0, 0, 10, 10, 0xFF00FF00u));
        hge->Gfx_SetTransform();
        Put(Quad(0, 20, 10, 30, 0xFF0000FFu));
        hge->Gfx_SetTransform(0, 0, 20, 0, 0, 1, 1);  // left set at the end of the scene
    });
    EXPECT_EQ(f.BoxOf(kRed), (Box{0, 0, 10, 10}));
    EXPECT_EQ(f.BoxOf(kGreen), (Box{20, 0, 30, 10}));
    EXPECT_EQ(f.BoxOf(kBlue), (Box{0, 20, 10, 30}));

    // A transform left over from the scene before would put this quad at x 20 to 30.
    f = Draw([&] { Put(Quad(0, 0, 10, 10, 0xFFFFFFFFu)); });
    EXPECT_EQ(f.Lit(), (Box{0, 0, 10, 10}));
}

TEST_F(TextureLoad, PicturesLoadByContentWhateverTheirName) {
    // 3 x 2, every pixel its own colour.
    Picture pic(3, 2, kBlack);
    const Px px[6] = {kRed, kGreen, kBlue, kYellow, kMagenta, kWhite};
    // Pixel i goes to column i % 3 and row i / 3, so i = 4 paints magenta at (1, 1). Six different
    // colours reveal a flipped or mirrored picture.
    for (int i = 0; i < 6; ++i) pic.Fill(i % 3, i / 3, i % 3 + 1, i / 3 + 1, px[i]);
    const std::string png = Save(pic, "pic.png");
    const int w = pic.w, h = pic.h;
    const unsigned char* data = pic.px.data();
    ASSERT_TRUE(stbi_write_bmp((dir_ / "pic.bmp").c_str(), w, h, 4, data));
    ASSERT_TRUE(stbi_write_tga((dir_ / "pic.tga").c_str(), w, h, 4, data));
    ASSERT_TRUE(stbi_write_png((dir_ / "png.jpg").c_str(), w, h, 4, data, w * 4));
    std::string backslashed = png;
    backslashed[backslashed.rfind('/')] = '\\';

    for (const std::string& file : {png, dir_ / "pic.bmp", dir_ / "pic.tga", dir_ / "png.jpg", backslashed}) {
        SCOPED_TRACE(file);
        const HgeTexture tex = Load(file);
        ASSERT_NE(tex, 0u);
        EXPECT_EQ(hge->Texture_GetWidth(tex), 3);
        EXPECT_EQ(hge->Texture_GetHeight(tex), 2);
        // Drawn at its own size, each pixel lands on one texel's centre.
        const Frame f = Draw([&] { Put(Quad(0, 0, 3, 2, 0xFFFFFFFFu, tex)); });
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near(f.At(i % 3, i / 3), px[i])) << "pixel " << i;
    }
}

TEST_F(TextureLoad, WhatIsNoPictureGivesNoTexture) {
    const std::string png = Save(Picture(2, 2, kRed), "ok.png");
    testsupport::WriteFile(dir_ / "garbage.png", "this is not a picture at all");
    testsupport::WriteFile(dir_ / "empty.png", "");
    for (const std::string& file : {dir_ / "missing.png", dir_ / "garbage.png", dir_ / "empty.png", dir_.path()})
        EXPECT_EQ(hge->Texture_Load(file.c_str()), 0u) << file;
    EXPECT_EQ(hge->Texture_Load(nullptr), 0u);

    HGE cold;  // never initiated: no context to hold a texture
    // The file is a good one, so a failure here can only come from the object that was never
    // initiated.
    EXPECT_EQ(cold.Texture_Load(png.c_str()), 0u);

    const HgeTexture tex = hge->Texture_Load(png.c_str());
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(tex + 1000), 0);
    EXPECT_EQ(hge->Texture_GetHeight(tex + 1000), 0);
    hge->Texture_Free(tex);
    EXPECT_EQ(hge->Texture_GetWidth(tex), 0);
    EXPECT_NE(hge->Texture_Load(png.c_str()), tex);  // a freed handle is not handed out again
}

TEST_F(TextureLoad, FreedInASceneAfterItsQuadsWereQueued) {
    const HgeTexture tex = hge->Texture_Load(Save(Picture(2, 2, kBlue), "blue.png").c_str());
    ASSERT_NE(tex, 0u);
    const Frame f = Draw([&] {
        Put(Quad(4, 4, 12, 12, 0xFFFFFFFFu, tex));
        // The quad is queued when its texture goes, and the blue box still has to appear, so
        // freeing may not take the texture away from quads already put.
        hge->Texture_Free(tex);
    });
    EXPECT_EQ(f.BoxOf(kBlue), (Box{4, 4, 12, 12}));
}

// A 20 x 8 picture in four colours: red | green over blue | yellow.
Picture Quarters() {
    Picture pic(20, 8, kRed);
    pic.Fill(10, 0, 20, 4, kGreen);
    pic.Fill(0, 4, 10, 8, kBlue);
    pic.Fill(10, 4, 20, 8, kYellow);
    return pic;
}

// The hot spot is in picture pixels and lands on (x, y). The four colours are named by their place
// on the screen after flips and turns, not by their place in the picture.
struct Placement {
    const char* name;
    float hot_x, hot_y;
    bool flip_h, flip_v, flip_hot;
    bool ex;  // RenderEx with rot, hscale, vscale; else Render
    float x, y, rot, hs, vs;
    Box want;
    Px tl, tr, bl, br;  // colours at the quarter points of the box
};

void CheckPlacement(const Frame& f, const Placement& c) {
    const Box b = f.Lit();
    EXPECT_EQ(b, c.want);
    // Samples well inside each coloured quarter: for the box from (22, 20) to (42, 28) at x 27 and
    // 37, y 22 and 26. An empty box reads pixel (0, 0), so the points stay in the frame.
    const int qx0 = b.x0 + (b.x1 - b.x0) / 4, qx1 = b.x0 + 3 * (b.x1 - b.x0) / 4;
    const int qy0 = b.y0 + (b.y1 - b.y0) / 4, qy1 = b.y0 + 3 * (b.y1 - b.y0) / 4;
    EXPECT_TRUE(Near(f.At(qx0, qy0), c.tl)) << "top left";
    EXPECT_TRUE(Near(f.At(qx1, qy0), c.tr)) << "top right";
    EXPECT_TRUE(Near(f.At(qx0, qy1), c.bl)) << "bottom left";
    EXPECT_TRUE(Near(f.At(qx1, qy1), c.br)) << "bottom right";
}

TEST_F(SpriteRender, HotSpotRotationAndScale) {
    const HgeTexture tex = Load(Quarters());
    // With hot spot (10, 4) at (32, 24) the 20 x 8 picture spans 32 - 10 = 22 to 42 and 24 - 4 =
    // 20 to 28. Turned, it reaches 4 to either side and 10 up and down, giving 28 to 36 and 14 to
    // 34, and red moves from the top left to the top right.
    const Placement cases[] = {
        {"hot spot at the centre", 10, 4, false, false, false, false, 32, 24, 0, 0, 0, {22, 20, 42, 28},
         kRed, kGreen, kBlue, kYellow},
        {"hot spot at the corner", 0, 0, false, false, false, false, 5, 6, 0, 0, 0, {5, 6, 25, 14},
         kRed, kGreen, kBlue, kYellow},
        {"quarter turn clockwise about the hot spot", 10, 4, false, false, false, true, 32, 24, kQuarterTurn, 1, 0,
         {28, 14, 36, 34}, kBlue, kRed, kYellow, kGreen},
        {"vscale 0 takes hscale", 10, 4, false, false, false, true, 32, 24, 0, 2, 0, {12, 16, 52, 32},
         kRed, kGreen, kBlue, kYellow},
        {"own vscale", 10, 4, false, false, false, true, 32, 24, 0, 2, 0.5f, {12, 22, 52, 26},
         kRed, kGreen, kBlue, kYellow},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        HgeSprite s(tex, 0, 0, 20, 8);
        s.SetHotSpot(c.hot_x, c.hot_y);
        const Frame f = Draw([&] { c.ex ? s.RenderEx(c.x, c.y, c.rot, c.hs, c.vs) : s.Render(c.x, c.y); });
        CheckPlacement(f, c);
    }
}

TEST_F(SpriteRender, FlipMirrorsThePictureAndTheHotSpotOnlyWhenAsked) {
    const HgeTexture tex = Load(Quarters());
    // Without flip_hot the box still starts at 30 - 4 = 26 and only the colours swap. With it the
    // hot spot mirrors to 20 - 4 = 16 and the box starts at 14. A vertical flip mirrors only
    // hot_y, to 8 - 2 = 6, so y starts at 20 - 6 = 14.
    const Placement cases[] = {
        {"horizontal", 4, 0, true, false, false, false, 30, 10, 0, 0, 0, {26, 10, 46, 18},
         kGreen, kRed, kYellow, kBlue},
        {"horizontal with the hot spot", 4, 0, true, false, true, false, 30, 10, 0, 0, 0, {14, 10, 34, 18},
         kGreen, kRed, kYellow, kBlue},
        {"vertical with the hot spot", 4, 2, false, true, true, false, 30, 20, 0, 0, 0, {26, 14, 46, 22},
         kBlue, kYellow, kRed, kGreen},
        {"both, turned", 10, 4, true, true, false, true, 32, 24, kQuarterTurn, 1, 1, {28, 14, 36, 34},
         kGreen, kYellow, kRed, kBlue},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        HgeSprite s(tex, 0, 0, 20, 8);
        s.SetHotSpot(c.hot_x, c.hot_y);
        s.SetFlip(c.flip_h, c.flip_v, c.flip_hot);
        const Frame f = Draw([&] { c.ex ? s.RenderEx(c.x, c.y, c.rot, c.hs, c.vs) : s.Render(c.x, c.y); });
        CheckPlacement(f, c);
    }

    // Flipping back puts a mirrored hot spot back where it was set.
    HgeSprite s(tex, 0, 0, 20, 8);
    s.SetHotSpot(4, 2);
    s.SetFlip(true, true, true);
    float hx = 0, hy = 0;
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 16);
    EXPECT_EQ(hy, 6);
    // The hot spot has to come back although this call says nothing about it; otherwise it would
    // stay at (16, 6).
    s.SetFlip(false, false);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 4);
    EXPECT_EQ(hy, 2);
}

TEST_F(AnimationFrames, FramesRunRightAndWrapToTheNextRow) {
    // 64 wide, 24 x 16 frames from x 16: frames at (16,0), (40,0), then
    // (0,16) and (24,16) on the next row.
    Picture strip(64, 32, kGrey);
    strip.Fill(16, 0, 40, 16, kRed);
    strip.Fill(40, 0, 64, 16, kGreen);
    strip.Fill(0, 16, 24, 32, kBlue);
    strip.Fill(24, 16, 48, 32, kYellow);
    // Frame 2 would start at 16 + 2 * 24 = 64, the right edge of the strip, so it goes to the next
    // row, which begins at x 0 and not at 16.
    HgeAnimation anim(Load(strip), 4, 10, 16, 0, 24, 16);
    const Px colour[4] = {kRed, kGreen, kBlue, kYellow};

    // Numbers wrap in both directions: 7 gives 7 - 4 = 3, and -6 gives -6 + 8 = 2. The % operator
    // alone would turn -6 into -2.
    const struct {
        int n, frame;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 3}, {-1, 3}, {-6, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("SetFrame(" + std::to_string(c.n) + ")");
        anim.SetFrame(c.n);
        EXPECT_EQ(anim.GetFrame(), c.frame);
        const Frame f = Draw([&] { anim.Render(0, 0); });
        // The whole frame and nothing of its neighbours.
        EXPECT_EQ(f.BoxOf(colour[c.frame], 0), (Box{0, 0, 24, 16}));
    }

    // A new texture keeps the frame and lays it out over its own width:
    // 128 wide holds all four frames in the first row.
    Picture wide(128, 32, kGrey);
    for (int i = 0; i < 4; ++i) wide.Fill(16 + 24 * i, 0, 40 + 24 * i, 16, colour[i]);
    // Magenta covers the places frames 2 and 3 had in the narrow strip, so drawing with the old
    // layout shows no blue.
    wide.Fill(0, 16, 48, 32, kMagenta);
    // Frame 0 lies at (16, 0) in both pictures and could not tell the layouts apart; frame 2 moves
    // from (0, 16) to (64, 0).
    anim.SetFrame(2);
    anim.SetTexture(Load(wide));
    EXPECT_EQ(anim.GetFrame(), 2);
    const Frame f = Draw([&] { anim.Render(0, 0); });
    EXPECT_EQ(f.BoxOf(kBlue, 0), (Box{0, 0, 24, 16}));
}

TEST(HgeColor, ConvertsToAndFromArgb) {
    HgeColor c(0x80FF4000u);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 64 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    for (std::uint32_t argb : {0x80FF4000u, 0x7F7F7F7Fu, 0x01020304u, 0xFFFFFFFFu, 0u})
        EXPECT_EQ(HgeColor(argb).GetHWColor(), argb) << std::hex << argb;
    // Arguments run red, green, blue, alpha. 0.5 is level 127.5 and rounds up to 0x80; cutting it
    // off would give 0x7F.
    EXPECT_EQ(HgeColor(1.5f, -0.2f, 0.5f, 2.0f).GetHWColor(), 0xFFFF0080u);  // clamped, rounded
}

TEST(HgeRect, GrowsFromCleanAndTestsHalfOpen) {
    HgeRect r;
    // The first point sets both corners to (5, 5); the next two widen the box to 2 to 9 across and
    // 1 to 8 down.
    r.Encapsulate(5, 5);
    r.Encapsulate(2, 8);
    r.Encapsulate(9, 1);
    EXPECT_FALSE(r.IsClean());
    EXPECT_EQ((Box{int(r.x1), int(r.y1), int(r.x2), int(r.y2)}), (Box{2, 1, 9, 8}));  // not stretched to 0,0
    EXPECT_TRUE(r.TestPoint(2, 1));
    EXPECT_TRUE(r.TestPoint(8.9f, 7.9f));
    EXPECT_FALSE(r.TestPoint(9, 5));
    EXPECT_FALSE(r.TestPoint(5, 8));

    r.SetRadius(5, 5, 2);
    EXPECT_EQ((Box{int(r.x1), int(r.y1), int(r.x2), int(r.y2)}), (Box{3, 3, 7, 7}));
    EXPECT_TRUE(r.Intersect(HgeRect(6, 6, 20, 20)));
    EXPECT_FALSE(r.Intersect(HgeRect(7, 0, 20, 20)));  // sharing an edge only
    // No corner of the large rectangle lies in the small one, so testing only its corners would
    // miss this overlap.
    EXPECT_TRUE(HgeRect(0, 0, 10, 10).Intersect(HgeRect(2, 2, 3, 3)));  // one inside the other
}

}  // namespace
