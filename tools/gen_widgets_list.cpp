// Draws the list selector and slider strips of the sample data set with
// Cairo into the game folder. Usage: gen_widgets_list GAME_FOLDER
// pictures/list_marble.png: five rows of 36 pixels: the left arrow's hover
// strip (4 frames of 36 x 36), its press strip (3 frames), the right arrow's
// two strips, then the 176 x 36 marble cartouche the item is printed on.
// pictures/slider_bronze.png: the 224 x 24 bar empty and filled side by
// side, and below them the knob's hover strip (4 frames of 24 x 32).
// Sizes and frame counts must match the sprites of q_engine_data.lua.
#include <algorithm>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Along;
using tools::Cell;
using tools::kBronze;
using tools::kGold;
using tools::kGoldBright;
using tools::kMarbleBottom;
using tools::Mix;
using tools::Rgb;
using tools::RoundedHalo;
using tools::RoundedRect;
using tools::Shade;
using tools::Source;

// The widgets' glow is a little stronger than the buttons', and their
// press shadow fades most halfway down.
constexpr double kGlow = 0.24, kShadowMiddle = 0.5;

// One square spiral of Greek key in a box of s x s at (x, y); `mirror` turns it inward from the right.
void KeyUnit(cairo_t* cr, double x, double y, double s, bool mirror, Rgb c, double a) {
    cairo_save(cr);
    cairo_translate(cr, mirror ? x + s : x, y);
    if (mirror) cairo_scale(cr, -1, 1);
    cairo_set_line_width(cr, std::max(1.0, s * 0.14));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Source(cr, c, a);
    cairo_move_to(cr, 0, s);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, s * 0.85, 0);
    cairo_line_to(cr, s * 0.85, s * 0.8);
    cairo_line_to(cr, s * 0.3, s * 0.8);
    cairo_line_to(cr, s * 0.3, s * 0.35);
    cairo_line_to(cr, s * 0.58, s * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A gilded square medallion with a bronze arrowhead: dir -1 points left, 1 right.
void Arrow(cairo_t* cr, double w, double h, double dir, double hover, double press) {
    const double m = 4, bw = w - 2 * m, bh = h - 2 * m;
    tools::GildedFace(cr, m, m, bw, bh, 6, hover, press, kGlow, kShadowMiddle);
    RoundedRect(cr, m + 3, m + 3, bw - 6, bh - 6, 3);
    Source(cr, kBronze, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The arrowhead moves a pixel the way it points as it lights up, and sinks when pressed.
    const double cx = w / 2 + dir * (hover - press), cy = h / 2 + press, s = bh * 0.28;
    cairo_move_to(cr, cx - dir * s, cy - s * 1.15);
    cairo_line_to(cr, cx + dir * s, cy);
    cairo_line_to(cr, cx - dir * s, cy + s * 1.15);
    cairo_line_to(cr, cx - dir * s * 0.45, cy);
    cairo_close_path(cr);
    Source(cr, Shade(kBronze, 1 + 0.5 * hover));
    cairo_fill_preserve(cr);
    Source(cr, kGoldBright, 0.5 + 0.4 * hover);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The cartouche behind the item: marble in a gold rim with key spirals at both ends.
void Cartouche(cairo_t* cr, double w, double h) {
    const double m = 3, bw = w - 2 * m, bh = h - 2 * m;
    RoundedRect(cr, m, m, bw, bh, 5);
    tools::MarbleFill(cr, m, bh);
    Source(cr, kGold);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    RoundedRect(cr, m + 4, m + 4, bw - 8, bh - 8, 3);
    Source(cr, kGold, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double s = bh - 16;
    KeyUnit(cr, m + 8, m + 8, s, false, Shade(kGold, 0.85), 0.85);
    KeyUnit(cr, w - m - 8 - s, m + 8, s, true, Shade(kGold, 0.85), 0.85);
}

// The slider's groove runs under the knob's middle, x 12 .. 212; filled, it glows gold.
void Bar(cairo_t* cr, double w, double h, bool filled) {
    RoundedRect(cr, 1, 2, w - 2, h - 4, (h - 4) / 2);
    tools::MarbleFill(cr, 2, h - 4);
    Source(cr, kBronze, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double gy = h / 2 - 4, gh = 8;
    RoundedRect(cr, 8, gy, w - 16, gh, gh / 2);
    if (filled)
        tools::GoldFill(cr, gy, gh);
    else
        tools::Gradient(cr, gy, gh, {{0, Shade(kMarbleBottom, 0.55)}, {1, Shade(kMarbleBottom, 0.8)}});
    Source(cr, kBronze, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (filled) {
        RoundedRect(cr, 10, gy + 1, w - 20, gh * 0.35, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.35);
        cairo_fill(cr);
    }
}

// The knob: a small gilded stele with a key spiral, glowing as it is hovered.
void Knob(cairo_t* cr, double w, double h, double hover) {
    const double m = 3, bw = w - 2 * m, bh = h - 2 * m;
    RoundedHalo(cr, m, m, bw, bh, 3, hover, 3, kGlow);
    RoundedRect(cr, m, m, bw, bh, 3);
    tools::GoldFill(cr, m, bh, 1.0 + 0.1 * hover);
    Source(cr, kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2, m + 4);
    cairo_line_to(cr, w / 2, h - m - 4);
    Source(cr, Mix(kBronze, kGoldBright, 0.2 * hover), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    KeyUnit(cr, w / 2 - 4, m + 3, 8, false, Shade(kBronze, 1 + 0.6 * hover), 0.8);
}

bool g_ok = true;

// A w x h picture painted by `paint(cr)`, stored at game/file.
template <typename Paint>
void Save(const std::string& game, const char* file, int w, int h, Paint&& paint) {
    g_ok = tools::SavePng("gen_widgets_list", game, file, w, h, [&](cairo_t* cr, int, int) { paint(cr); }) && g_ok;
}

constexpr int kArrow = 36, kArrowHover = 4, kArrowPress = 3, kBackW = 176;
constexpr int kBarW = 224, kBarH = 24, kKnobW = 24, kKnobH = 32, kKnobFrames = 4;

void DrawList(const std::string& game) {
    Save(game, "pictures/list_marble.png", kBackW, kArrow * 5, [](cairo_t* cr) {
        for (int side = 0; side < 2; ++side) {
            const double dir = side == 0 ? -1 : 1;
            const double row = side * 2 * kArrow;
            for (int i = 0; i < kArrowHover; ++i)
                Cell(cr, i * kArrow, row, kArrow, kArrow,
                     [&](cairo_t* c) { Arrow(c, kArrow, kArrow, dir, Along(i, kArrowHover), 0); });
            for (int i = 0; i < kArrowPress; ++i)
                Cell(cr, i * kArrow, row + kArrow, kArrow, kArrow,
                     [&](cairo_t* c) { Arrow(c, kArrow, kArrow, dir, 1, Along(i, kArrowPress)); });
        }
        Cell(cr, 0, 4 * kArrow, kBackW, kArrow, [](cairo_t* c) { Cartouche(c, kBackW, kArrow); });
    });
}

void DrawSlider(const std::string& game) {
    Save(game, "pictures/slider_bronze.png", kBarW * 2, kBarH + kKnobH, [](cairo_t* cr) {
        Cell(cr, 0, 0, kBarW, kBarH, [](cairo_t* c) { Bar(c, kBarW, kBarH, false); });
        Cell(cr, kBarW, 0, kBarW, kBarH, [](cairo_t* c) { Bar(c, kBarW, kBarH, true); });
        for (int i = 0; i < kKnobFrames; ++i)
            Cell(cr, i * kKnobW, kBarH, kKnobW, kKnobH,
                 [&](cairo_t* c) { Knob(c, kKnobW, kKnobH, Along(i, kKnobFrames)); });
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_widgets_list", {"pictures"}, &game)) return rc;
    DrawList(game);
    DrawSlider(game);
    return g_ok ? 0 : 1;
}
