// Fonts on a real headless frame: a test font whose glyphs are solid blocks
// of their own colour, so each drawn glyph is found where it landed. Covers
// the alignments over lines, the glyph rules (unmapped, space, kerning),
// widths, the font colour, the text effect, static texts and loading faults.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_pool.h"
#include "engine/gui/gui_static.h"
#include "engine/media/fnt.h"
#include "engine/media/fx.h"
#include "engine/media/vid.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Glyph colours; every glyph not listed is grey. Glyph 0 is white so that a
// drawn space would show.
Rgb GlyphColour(int g) {
    switch (g) {
        case 0: return {255, 255, 255};
        case 1: return {255, 0, 0};      // a
        case 2: return {0, 255, 0};      // b
        case 3: return {0, 0, 255};      // c
        case 4: return {255, 255, 0};    // d
        case 5: return {0, 255, 255};    // e (kerned)
        case 6: return {255, 128, 0};    // 5
        case 7: return {128, 0, 255};    // 0
        case 8: return {0, 128, 128};    // %
        case 9: return {255, 255, 255};  // w: white, for colours
        case 255: return {255, 0, 255};  // the unmapped glyph
        default: return {128, 128, 128};
    }
}

constexpr int kCellW = 8, kCellH = 25;

// num_symbols 256, every glyph 8 wide; e is drawn 2 px early and advances 8.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { glyphs = "glyphs.png" } }
sprites = { SPRITES = { glyphs = { "glyphs", 0, 0, 8, 25, 256, "", 0, 0, 0, "", 0, 0 } } }
local w, k = {}, {}
for i = 1, 256 do w[i] = 8; k[i] = 0 end
w[1] = 5          -- the space
w[6] = 10; k[6] = 2
local map = { [97] = 1, [98] = 2, [99] = 3, [100] = 4, [101] = 5, [53] = 6, [48] = 7, [37] = 8, [119] = 9, [32] = 0 }
fonts = { FONTS = {
  f = { num_symbols = 256, fw = 8, fh = 25, dh = 30, filename = "glyphs", w = w, k = k, char_map = map },
  -- three glyphs only: everything past them (glyph 255 too) is zero wide
  short = { num_symbols = 3, fw = 8, fh = 25, dh = 30, filename = "glyphs", w = { 5, 8, 8 }, k = { 0, 0, 0 },
            char_map = { [97] = 1, [98] = 2 } },
  too_big = { num_symbols = 256, fw = 8, fh = 25, dh = 30, filename = "glyphs", w = w, k = k,
              char_map = { [97] = 300, [98] = 2, [99] = -1 } },
  many = { num_symbols = 301, fw = 8, fh = 25, dh = 30, filename = "glyphs", w = w, k = k, char_map = map },
  no_map = { num_symbols = 256, fw = 8, fh = 25, dh = 30, filename = "glyphs", w = w, k = k },
  no_sprite = { num_symbols = 256, fw = 8, fh = 25, dh = 30, filename = "nowhere", w = w, k = k, char_map = map },
  not_a_table = 5,
  wide = { num_symbols = 3, fw = 8, fh = 25, dh = 30, filename = "glyphs", w = { 5, 2147483647, 8 },
           k = { 0, 0, 0 }, char_map = map },
  kerned = { num_symbols = 3, fw = 8, fh = 25, dh = 30, filename = "glyphs", w = { 5, 8, 8 }, k = { 0, 0, -4097 },
             char_map = map },
  tall = { num_symbols = 3, fw = 8, fh = 1e12, dh = 30, filename = "glyphs", w = { 5, 8, 8 }, k = { 0, 0, 0 },
           char_map = map },
  spaced = { num_symbols = 3, fw = 8, fh = 25, dh = -1e9, filename = "glyphs", w = { 5, 8, 8 }, k = { 0, 0, 0 },
             char_map = map },
  edge = { num_symbols = 3, fw = 8, fh = 25, dh = 4096, filename = "glyphs", w = { 5, 4096, 8 },
           k = { 0, 0, -4096 }, char_map = map },
} }
gui_static_text = { DATA = {
  t_pct = { { 40, 20, 1, "f", "%d%%" } },
  t_place = { { 40, 20, 3, "f", "ab" }, { 60, 50, 0, "f", "c" } },
} }
gui_static_long = { STATIC = {} }
gui_static_double = { STATIC = {} }
FX = {
  tint = { color_r = { type = 1, param = 0, data = { 0, 0, 0 } },
           color_b = { type = 1, param = 0, data = { 0, 0, 0 } } },
  wide = { hscale = { type = 1, param = 0, data = { 0, 2, 2 } } },
  rise = { stopflags = 1, lifetime = 1000 },
}
)";

class Fnt : public testsupport::EngineFolderTest {
protected:
    static constexpr int kW = 200, kH = 150;

    void SetUp() override {
        UseFreshParams();
        std::vector<unsigned char> px(16 * kCellW * 16 * kCellH * 4);
        const int pw = 16 * kCellW;
        for (int y = 0; y < 16 * kCellH; ++y)
            for (int x = 0; x < pw; ++x) {
                const Rgb c = GlyphColour((y / kCellH) * 16 + x / kCellW);
                unsigned char* p = &px[(static_cast<std::size_t>(y) * pw + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            }
        ASSERT_NE(stbi_write_png((game / "glyphs.png").c_str(), pw, 16 * kCellH, 4, px.data(), pw * 4), 0);
        StartSettings(kData);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        ASSERT_EQ(GUI_STATIC_Init(), 1);
        FNT_Init();
    }
    void TearDown() override {
        FNT_ResetFX();
        FNT_ForgetAll();
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }

    template <typename Draw>
    void Render(Draw draw) {
        ASSERT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        draw();
        ASSERT_TRUE(MAIN_Hge->Gfx_ReadFrame(&frame_));
        MAIN_Hge->Gfx_EndScene();
    }
    Rgb At(int x, int y) const {
        const auto* p = reinterpret_cast<const unsigned char*>(frame_.data()) + (y * kW + x) * 4;
        return {p[0], p[1], p[2]};
    }
    static bool Same(const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
    }
    // Top-left pixel of the first block of a colour, scanning rows top down; (-1, -1) if none.
    std::pair<int, int> Find(const Rgb& c) const {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Same(At(x, y), c)) return {x, y};
        return {-1, -1};
    }
    std::pair<int, int> FindGlyph(int g) const { return Find(GlyphColour(g)); }

    std::string frame_;
};

using Spot = std::pair<int, int>;

TEST_F(Fnt, AlignmentsPlaceEveryLine) {
    // "ab" over "c": the first line is 16 wide, the second 8; fh 25, dh 30.
    struct Case {
        int align;
        float x, y;
        Spot a, b, c;
    } cases[] = {
        {0, 50, 40, {50, 40}, {58, 40}, {66, 70}},  // the second line goes on where the first ended
        {7, 50, 40, {50, 40}, {58, 40}, {66, 70}},  // codes not listed act as 0
        {1, 50, 40, {50, 40}, {58, 40}, {50, 70}},
        {2, 100, 60, {92, 48}, {100, 48}, {96, 78}},  // fh / 2 = 12
        {3, 100, 40, {84, 40}, {92, 40}, {92, 70}},
        {4, 100, 60, {84, 48}, {92, 48}, {92, 78}},
    };
    for (const Case& c : cases) {
        Render([&] { EXPECT_EQ(FNT_Print(c.x, c.y, "f", c.align, "ab\nc"), 1); });
        EXPECT_EQ(FindGlyph(1), c.a) << "a, align " << c.align;
        EXPECT_EQ(FindGlyph(2), c.b) << "b, align " << c.align;
        EXPECT_EQ(FindGlyph(3), c.c) << "c, align " << c.align;
    }
}

TEST_F(Fnt, GlyphRules) {
    // A tab is not mapped: glyph 255, 8 wide. The space only advances (5).
    Render([] { FNT_Print(50, 40, "f", 1, "a\tb c"); });
    EXPECT_EQ(FindGlyph(1), Spot(50, 40));
    EXPECT_EQ(FindGlyph(255), Spot(58, 40));
    EXPECT_EQ(FindGlyph(2), Spot(66, 40));
    EXPECT_EQ(FindGlyph(3), Spot(79, 40));
    EXPECT_EQ(FindGlyph(0), Spot(-1, -1)) << "the space is never drawn";

    // e is kerned: drawn 2 px early, over the end of a, and the pen moves on 8 in all.
    Render([] { FNT_Print(50, 40, "f", 1, "aeb"); });
    EXPECT_EQ(FindGlyph(5), Spot(56, 40));
    EXPECT_EQ(FindGlyph(2), Spot(66, 40));

    // Fractional positions are floored per glyph.
    Render([] { FNT_Print(50.75f, 40.5f, "f", 1, "a"); });
    EXPECT_EQ(FindGlyph(1), Spot(50, 40));

    // Text that is not UTF-8 prints nothing, and is no failure.
    Render([] { EXPECT_EQ(FNT_Print(50, 40, "f", 1, "%s", "a\xff"), 1); });
    EXPECT_EQ(FindGlyph(1), Spot(-1, -1));
}

TEST_F(Fnt, WidthsAreTheWidestLine) {
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"ab\nabc", 24}, {"abc\na", 24}, {"", 0}, {"\n\n", 0}, {"ae", 16}, {"a b", 21},
        {"\xF0\x9F\x98\x80", 16},  // one code point past U+FFFF: two unmapped units
        {"a\xC3", 0},              // not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(FNT_GetWidth("f", "%s", c.text), c.width) << c.text;

    unsigned short units[] = {'a', 'b', 10, 'c', 0};
    int n = -1;
    EXPECT_EQ(FNT_GetLineWidth("f", units, &n), 16);
    EXPECT_EQ(n, 2);
    // 150 lines of one glyph and one long last line: lines past the hundredth are summed together.
    std::string many;
    for (int i = 0; i < 150; ++i) many += "a\n";
    EXPECT_EQ(FNT_GetWidth("f", "%s", many + "a"), 52 * 8);
}

TEST_F(Fnt, PercentSignsPrintAsTheyAre) {
    // The static text's "%%" gives a percent sign that is not read again.
    Render([] { EXPECT_EQ(FNT_Printer().FNT_PrintStatic("t_pct", 50), 1); });
    EXPECT_EQ(FindGlyph(6), Spot(40, 20));
    EXPECT_EQ(FindGlyph(7), Spot(48, 20));
    EXPECT_EQ(FindGlyph(8), Spot(56, 20));
    // An argument's own percent sign is text too.
    Render([] { FNT_Printer().FNT_PrintfObj(40, 20, "f", 1, "%s", "%d"); });
    EXPECT_EQ(FindGlyph(8), Spot(40, 20));
    EXPECT_EQ(FindGlyph(4), Spot(48, 20));
    EXPECT_EQ(log.Text().find("does not fit"), std::string::npos);
    // A format from data that asks for more than it gets prints as written, with one line.
    Render([] { FNT_Printer().FNT_PrintStatic("t_pct"); });
    EXPECT_EQ(FindGlyph(8), Spot(40, 20));
    EXPECT_EQ(FindGlyph(4), Spot(48, 20));
    EXPECT_NE(log.Text().find("Q_FNT.FNT_PrintStatic: format \"%d%%\": \"%d\" does not fit its argument"),
              std::string::npos);
}

TEST_F(Fnt, PoolTextsPrintWhereTheirEffectIsWithoutASecondFormatting) {
    static CFXPool pool;  // large: kept off the stack
    pool.Clear();
    ASSERT_GE(pool.AddText("rise", 0, 50, 40, -1000, -1000, 0, "t_pct", 50), 0);
    Render([] { pool.Draw(); });
    // "50%" in the static text's left alignment, at the effect's point.
    EXPECT_EQ(FindGlyph(6), Spot(50, 40));
    EXPECT_EQ(FindGlyph(8), Spot(66, 40));
    EXPECT_EQ(log.Text().find("does not fit"), std::string::npos);
    pool.Clear();
}

TEST_F(Fnt, StaticTextsUseTheirPlaceFontAndAlignment) {
    const FNT_Printer p;
    // Static alignment 3 is the font's 4: right-aligned, centred on y.
    Render([&] { EXPECT_EQ(p.FNT_PrintStatic("t_place"), 1); });
    EXPECT_EQ(FindGlyph(1), Spot(24, 8));
    // Static alignment 0 is centred; the second entry is name_1.
    Render([&] { EXPECT_EQ(p.FNT_PrintStaticN(1, "t_place"), 1); });
    EXPECT_EQ(FindGlyph(3), Spot(56, 38));
    Render([&] { EXPECT_EQ(p.FNT_PrintStaticAt(100, 100, 1, "t_place"), 1); });
    EXPECT_EQ(FindGlyph(3), Spot(96, 88));
    // Given font and alignment: not mapped.
    Render([&] { EXPECT_EQ(p.FNT_PrintStaticEx(100, 100, "f", 1, -1, 0, "t_place"), 1); });
    EXPECT_EQ(FindGlyph(1), Spot(100, 100));

    EXPECT_EQ(p.FNT_PrintStaticN(5, "t_place"), 0);
    EXPECT_NE(log.Text().find("static not found [t_place_5]"), std::string::npos);
}

TEST_F(Fnt, FontColourAndItsSwitchOff) {
    Render([] {
        FNT_SetColor("f", 255, 0, 255, -1000);  // -1000 is full
        FNT_Print(50, 40, "f", 1, "w");
    });
    EXPECT_TRUE(Same(At(52, 45), {0, 255, 255}));
    Render([] {
        FNT_SetColor("f", -1000, -1000, -1000, -1000);
        FNT_Print(50, 40, "f", 1, "w");
    });
    EXPECT_TRUE(Same(At(52, 45), {255, 255, 255})) << "all -1000 turns the colour off and the sprite white";
}

TEST_F(Fnt, TextEffectColoursAndTurnsTheText) {
    CFX tint, wide;
    tint.StartByName("tint", 0, 0, 0, 0);
    wide.StartByName("wide", 0, 0, 0, 0);

    // Colour off: the effect's colour, and white again once printed.
    Render([&] {
        FNT_SetFX(&tint);
        FNT_Print(50, 40, "f", 1, "w");
        FNT_SetFX(nullptr);
        FNT_Print(50, 80, "f", 1, "w");
    });
    EXPECT_TRUE(Same(At(52, 45), {0, 255, 0}));
    EXPECT_TRUE(Same(At(52, 85), {255, 255, 255}));

    // Colour on: the font colour wins over the effect's.
    Render([&] {
        FNT_SetColor("f", 255, 255, 0, 0);
        FNT_SetFX(&tint);
        FNT_Print(50, 40, "f", 1, "w");
        FNT_SetFX(nullptr);
        FNT_SetColor("f", -1000, -1000, -1000, -1000);
    });
    EXPECT_TRUE(Same(At(52, 45), {255, 0, 0}));

    // Scale 2 about the rotation centre: "a" centred on (100, 60) spans 92..107.
    Render([&] {
        FNT_SetFX(&wide);
        FNT_Print(100, 60, "f", 2, "a");
        FNT_SetFX(nullptr);
        FNT_Print(20, 100, "f", 1, "a");  // the transform is reset after the print
    });
    EXPECT_TRUE(Same(At(93, 60), {255, 0, 0}));
    EXPECT_TRUE(Same(At(106, 60), {255, 0, 0}));
    EXPECT_TRUE(Same(At(91, 60), {0, 0, 0}));
    EXPECT_TRUE(Same(At(27, 110), {255, 0, 0}));
    EXPECT_TRUE(Same(At(28, 110), {0, 0, 0}));
}

TEST_F(Fnt, LoadingFaults) {
    struct Case {
        const char* font;
        const char* logged;  // besides "was not loaded"
    } cases[] = {
        {"nope", nullptr},
        {"not_a_table", nullptr},
        {"no_map", nullptr},
        {"many", "font \"many\": num_symbols 301 is not in 1..300"},
        {"no_sprite", "sprite desc was not found"},
        {"wide", "font \"wide\": w[2] 2147483647 is not in -4096..4096"},
        {"kerned", "font \"kerned\": k[3] -4097 is not in -4096..4096"},
        {"tall", "font \"tall\": fh 2147483647 is not in -4096..4096"},
        {"spaced", "font \"spaced\": dh -1000000000 is not in -4096..4096"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FNT_Load(c.font), 0) << c.font;
        EXPECT_NE(log.Text().find("Q_FNT.FNT_Load: font \"" + std::string(c.font) + "\" was not loaded"),
                  std::string::npos)
            << c.font;
        if (c.logged) {
            EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.logged;
        }
    }
    EXPECT_EQ(FNT_Print(0, 0, "nope", 0, "a"), 0);
    EXPECT_NE(log.Text().find("Q_FNT.FNT_Print: font not found [nope]"), std::string::npos);
    EXPECT_EQ(FNT_GetWidth("nope", "a"), 0);
    EXPECT_EQ(FNT_Load("f"), 1);
    EXPECT_EQ(FNT_Load("f"), 1);
    EXPECT_EQ(FNT_Load("edge"), 1) << "metrics at the bounds are a font";

    // A glyph number that does not fit a byte is refused, not cut to one.
    ASSERT_EQ(FNT_Load("too_big"), 1);
    EXPECT_NE(log.Text().find("font \"too_big\": 2 char_map values are not glyphs 0..255"), std::string::npos);
    EXPECT_EQ(FNT_Find("too_big")->char_map['a'], FNT_UNMAPPED_GLYPH);
    EXPECT_EQ(FNT_Find("too_big")->char_map['b'], 2);
    // Past num_symbols a glyph is zero wide: the unmapped tab adds nothing.
    EXPECT_EQ(FNT_GetWidth("short", "a\tb"), 16);
}

TEST(FntText, BoundsCutWholeCharacters) {
    const FMT_Arg none{FMT_TEXT, 0, 0, ""};
    std::string text(FNT_TEXT_SIZE - 3, 'a');
    EXPECT_EQ(FNT_FormatBounded((text + "\xC3\xA9").c_str(), &none, 0, "t"), text + "\xC3\xA9") << "fits whole";
    text += 'a';
    EXPECT_EQ(FNT_FormatBounded((text + "\xC3\xA9").c_str(), &none, 0, "t"), text) << "would be split: left out";
    EXPECT_EQ(FNT_FormatBounded(std::string(5000, 'b').c_str(), &none, 0, "t").size(),
              static_cast<std::size_t>(FNT_TEXT_SIZE - 1));

    static unsigned short units[FNT_UNITS_SIZE];
    int n = 0;
    EXPECT_TRUE(FNT_ToUnits(std::string(3000, 'x').c_str(), units, &n));
    EXPECT_EQ(n, FNT_UNITS_SIZE - 1);
    EXPECT_EQ(units[n], 0);
    // A surrogate pair that would be cut in two is left out whole.
    std::string pairs = std::string(FNT_UNITS_SIZE - 2, 'x') + "\xF0\x9F\x98\x80";
    EXPECT_TRUE(FNT_ToUnits(pairs.c_str(), units, &n));
    EXPECT_EQ(n, FNT_UNITS_SIZE - 2);
    EXPECT_FALSE(FNT_ToUnits("\xED\xA0\x80", units, &n)) << "an encoded surrogate";
    EXPECT_EQ(n, 0);
}

}  // namespace
