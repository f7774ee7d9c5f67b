// Draws the castle's pictures into the game folder: the sky and the hill it
// stands on, three clouds, each of its ten parts at every level the upgrade
// table can reach, the upgrade icons on one sheet, and the smith's window
// pictures (the smith at his anvil, the plate behind the two choices, the
// mark of the chosen one and of the one under the pointer).
// Usage: gen_castle GAME_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;

constexpr int kParts = 10;
// The highest level of each part the upgrade table reaches (q_gamedata.lua).
constexpr int kLevels[kParts] = {4, 2, 2, 6, 6, 4, 2, 2, 2, 2};
struct Box {
    int w, h;
};
// Each part's picture size; the engine data places them on the hill.
constexpr Box kBoxes[kParts] = {{160, 230}, {80, 230},  {80, 230},  {100, 100}, {460, 100},
                                {150, 120}, {100, 140}, {100, 140}, {40, 70},   {60, 120}};
constexpr int kIcon = 80;
bool g_ok = true;

template <typename Paint>
void Save(const std::string& game, const std::string& file, int w, int h, Paint&& paint) {
    g_ok = tools::SavePng("gen_castle", game + "/pictures", file, w, h, paint) && g_ok;
}

// Stone that grows finer with the level: rough grey, then marble, then
// marble with gilding.
Rgb Stone(double t) { return tools::Mix({0.52, 0.50, 0.47}, {0.93, 0.90, 0.84}, t); }

void Block(cairo_t* cr, double x, double y, double w, double h, double t) {
    cairo_rectangle(cr, x, y, w, h);
    const Rgb s = Stone(t);
    tools::Gradient(cr, y, h, {{0, s}, {1, tools::Shade(s, 0.78)}});
    tools::Source(cr, tools::Shade(s, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Crenels(cairo_t* cr, double x, double y, double w, double t) {
    const int n = std::max(2, static_cast<int>(w / 16));
    const double step = w / (2 * n - 1);
    for (int i = 0; i < n; ++i) Block(cr, x + 2 * i * step, y - 10, step, 10, t);
}

void Roof(cairo_t* cr, double x, double y, double w, double rise, bool gold) {
    cairo_move_to(cr, x - 4, y);
    cairo_line_to(cr, x + w / 2, y - rise);
    cairo_line_to(cr, x + w + 4, y);
    cairo_close_path(cr);
    if (gold)
        tools::GoldFill(cr, y - rise, rise);
    else
        tools::Gradient(cr, y - rise, rise, {{0, {0.62, 0.22, 0.16}}, {1, {0.40, 0.13, 0.10}}});
    tools::Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Window(cairo_t* cr, double cx, double y, double w, double h) {
    cairo_move_to(cr, cx - w / 2, y + h);
    cairo_line_to(cr, cx - w / 2, y + w / 2);
    cairo_arc(cr, cx, y + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, y + h);
    cairo_close_path(cr);
    tools::Source(cr, {0.14, 0.12, 0.16});
    cairo_fill(cr);
}

// Part p (0-based) at level l (1-based) in its w x h box: it stands on the
// box's bottom edge and grows taller and richer with the level.
void Part(cairo_t* cr, int p, int l, double w, double h) {
    const double t = kLevels[p] > 1 ? (l - 1.0) / (kLevels[p] - 1.0) : 1.0;
    const double body = h * (0.55 + 0.3 * t);
    const double top = h - body;
    const bool gold = l >= 3 || t >= 1.0;
    switch (p) {
        case 0:  // the keep
        case 1:  // the towers
        case 2: {
            const double bw = p == 0 ? w * 0.8 : w * 0.7, x = (w - bw) / 2;
            Block(cr, x, top, bw, body, t);
            if (l % 2 == 0 || p != 0)
                Roof(cr, x, top, bw, std::min(top - 2, bw * 0.6), gold);
            else
                Crenels(cr, x, top, bw, t);
            for (int i = 0; i < 1 + l / 2; ++i) Window(cr, w / 2, top + 24 + i * 34, 12, 22);
            break;
        }
        case 3:  // the gate
            Block(cr, 0, top, w, body, t);
            cairo_move_to(cr, w * 0.25, h);
            cairo_line_to(cr, w * 0.25, top + body * 0.45);
            cairo_arc(cr, w / 2, top + body * 0.45, w * 0.25, M_PI, 2 * M_PI);
            cairo_line_to(cr, w * 0.75, h);
            cairo_close_path(cr);
            if (gold)
                tools::GoldFill(cr, top, body);
            else
                tools::Source(cr, {0.35, 0.22, 0.10});
            cairo_fill(cr);
            Crenels(cr, 0, top, w, t);
            break;
        case 4:  // the wall
            Block(cr, 0, top, w, body, t);
            Crenels(cr, 0, top, w, t);
            if (gold) {
                tools::Source(cr, tools::kGold);
                cairo_rectangle(cr, 0, top + 6, w, 4);
                cairo_fill(cr);
            }
            break;
        case 5: {  // the temple: steps, columns and a pediment
            Block(cr, 0, h - 12, w, 12, t);
            const int columns = 3 + l;
            for (int i = 0; i < columns; ++i) {
                const double x = 8 + i * (w - 24) / (columns - 1.0);
                Block(cr, x, top + 20, 8, body - 32, t);
            }
            Roof(cr, 0, top + 20, w, 20, gold);
            break;
        }
        case 6:  // the bastions
        case 7:
            Block(cr, w * 0.1, top, w * 0.8, body, t);
            Crenels(cr, w * 0.1, top, w * 0.8, t);
            Window(cr, w / 2, top + 20, 10, 18);
            break;
        case 8:  // the banner
            tools::Source(cr, tools::kBronze);
            cairo_rectangle(cr, w / 2 - 1.5, top, 3, body);
            cairo_fill(cr);
            cairo_move_to(cr, w / 2 + 1, top);
            cairo_line_to(cr, w - 2, top + body * 0.2);
            cairo_line_to(cr, w / 2 + 1, top + body * 0.4);
            cairo_close_path(cr);
            tools::Source(cr, gold ? tools::kGoldBright : Rgb{0.20, 0.35, 0.70});
            cairo_fill(cr);
            break;
        default: {  // the statue on its plinth
            Block(cr, w * 0.15, h - 24, w * 0.7, 24, t);
            const double fh = body - 24;
            cairo_arc(cr, w / 2, top + fh * 0.12, fh * 0.1, 0, 2 * M_PI);
            cairo_rectangle(cr, w / 2 - fh * 0.1, top + fh * 0.22, fh * 0.2, fh * 0.78);
            if (gold)
                tools::GoldFill(cr, top, fh);
            else
                tools::MarbleFill(cr, top, fh);
            cairo_new_path(cr);
            break;
        }
    }
}

// The sky over the hill.
void Sky(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    tools::Gradient(cr, 0, h, {{0, {0.25, 0.45, 0.78}}, {0.6, {0.70, 0.82, 0.92}}, {1, {0.95, 0.88, 0.72}}});
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 420);
    cairo_curve_to(cr, 200, 380, 600, 370, 800, 410);
    cairo_line_to(cr, 800, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    tools::Gradient(cr, 370, 230, {{0, {0.45, 0.62, 0.30}}, {1, {0.25, 0.40, 0.18}}});
    cairo_new_path(cr);
    tools::Source(cr, {0.35, 0.55, 0.75}, 0.6);  // the sea on the horizon
    cairo_rectangle(cr, 0, 396, 800, 6);
    cairo_fill(cr);
}

void Cloud(cairo_t* cr, int w, int h) {
    for (int i = 0; i < 5; ++i) {
        const double cx = w * (0.2 + 0.15 * i), cy = h * (i % 2 ? 0.45 : 0.58), r = h * (i % 2 ? 0.4 : 0.32);
        tools::Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
        cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(p.get(), 0.7, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(p.get(), 1, 1, 1, 1, 0);
        cairo_set_source(cr, p.get());
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The smith's sheet: the smith (140 x 180), the choices' plate (260 x 120),
// the chosen mark and the pointer's mark (80 x 80 each).
void SmithSheet(cairo_t* cr, int, int) {
    tools::Cell(cr, 0, 0, 140, 180, [](cairo_t* c) {
        tools::Source(c, {0.35, 0.20, 0.12});  // the smith: a stout figure with his hammer raised
        cairo_arc(c, 60, 42, 20, 0, 2 * M_PI);
        cairo_fill(c);
        tools::RoundedRect(c, 32, 64, 56, 70, 14);
        cairo_fill(c);
        tools::Source(c, {0.55, 0.55, 0.58});
        cairo_move_to(c, 44, 44);
        cairo_curve_to(c, 50, 80, 70, 80, 76, 44);
        cairo_fill(c);  // his beard
        tools::Source(c, tools::kBronze);
        cairo_set_line_width(c, 5);
        cairo_move_to(c, 86, 80);
        cairo_line_to(c, 116, 40);
        cairo_stroke(c);
        cairo_rectangle(c, 104, 26, 26, 16);
        cairo_fill(c);
        tools::Source(c, {0.25, 0.25, 0.28});  // the anvil
        cairo_move_to(c, 20, 140);
        cairo_line_to(c, 124, 140);
        cairo_line_to(c, 104, 156);
        cairo_line_to(c, 96, 176);
        cairo_line_to(c, 46, 176);
        cairo_line_to(c, 40, 156);
        cairo_close_path(c);
        cairo_fill(c);
        tools::Source(c, tools::kGoldBright);
        for (int i = 0; i < 6; ++i) {
            cairo_arc(c, 100 + 6 * i, 128 - 5 * (i % 3), 2, 0, 2 * M_PI);
            cairo_fill(c);
        }
    });
    tools::Cell(cr, 140, 0, 260, 120, [](cairo_t* c) {
        tools::RoundedRect(c, 2, 2, 256, 116, 12);
        tools::MarbleFill(c, 2, 116, 0.85);
        tools::Source(c, tools::kGold);
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
    });
    tools::Cell(cr, 400, 0, 80, 80, [](cairo_t* c) {
        tools::RoundedRect(c, 3, 3, 74, 74, 10);
        tools::Source(c, tools::kGoldBright);
        cairo_set_line_width(c, 5);
        cairo_stroke(c);
    });
    tools::Cell(cr, 480, 0, 80, 80, [](cairo_t* c) { tools::RoundedHalo(c, 8, 8, 64, 64, 8, 1.0, 6, 0.6); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_castle", {"pictures"}, &game)) return rc;
    Save(game, "castle_back.png", 800, 600, Sky);
    Save(game, "castle_cloud_1.png", 200, 80, Cloud);
    Save(game, "castle_cloud_2.png", 160, 60, Cloud);
    Save(game, "castle_cloud_3.png", 240, 90, Cloud);
    int icon = 0;
    for (int p = 0; p < kParts; ++p)
        for (int l = 1; l <= kLevels[p]; ++l) {
            char file[40];
            std::snprintf(file, sizeof file, "castle_%i_%i.png", p + 1, l);
            Save(game, file, kBoxes[p].w, kBoxes[p].h, [p, l](cairo_t* cr, int w, int h) { Part(cr, p, l, w, h); });
        }
    // The icons in the same order, eight to a row: the part fitted into the
    // tile, and the level as gold pips along the bottom.
    Save(game, "castle_icons.png", 8 * kIcon, 4 * kIcon, [&icon](cairo_t* cr, int, int) {
        for (int p = 0; p < kParts; ++p)
            for (int l = 1; l <= kLevels[p]; ++l, ++icon)
                tools::Cell(cr, (icon % 8) * kIcon, (icon / 8) * kIcon, kIcon, kIcon, [p, l](cairo_t* c) {
                    tools::RoundedRect(c, 4, 4, kIcon - 8, kIcon - 8, 8);
                    tools::Gradient(c, 4, kIcon - 8, {{0, {0.70, 0.82, 0.92}}, {1, {0.45, 0.62, 0.30}}});
                    cairo_new_path(c);
                    const double k = std::min(56.0 / kBoxes[p].w, 56.0 / kBoxes[p].h);
                    cairo_save(c);
                    cairo_translate(c, (kIcon - kBoxes[p].w * k) / 2, 8);
                    cairo_scale(c, k, k);
                    Part(c, p, l, kBoxes[p].w, kBoxes[p].h);
                    cairo_restore(c);
                    tools::Source(c, tools::kGoldBright);
                    for (int i = 0; i < l; ++i) {
                        cairo_arc(c, kIcon / 2.0 + (i - (l - 1) / 2.0) * 9, kIcon - 10, 3, 0, 2 * M_PI);
                        cairo_fill(c);
                    }
                });
    });
    Save(game, "castle_smith.png", 560, 180, SmithSheet);
    return g_ok ? 0 : 1;
}
