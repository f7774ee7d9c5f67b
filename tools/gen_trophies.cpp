// Draws the trophies screen's pictures into the game folder: the hall in
// which the trophies stand, its two columns, the light, the tooltip plate
// and the presentation panel, the twenty owned trophies on one sheet and a
// large picture of each for its presentation.
// Usage: gen_trophies GAME_FOLDER
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;

constexpr int kTrophies = 20;
constexpr int kCell = 96;   // an owned trophy on the sheet
constexpr int kShow = 240;  // a presented trophy
bool g_ok = true;

template <typename Paint>
void Save(const std::string& game, const std::string& file, int w, int h, Paint&& paint) {
    g_ok = tools::SavePng("gen_trophies", game + "/pictures", file, w, h, paint) && g_ok;
}

// The metal of each trophy family: the streaks in bronze, the totals in
// silver, the single feats in gold, the castle and the last one in purple.
Rgb Metal(int trophy) {
    switch (trophy) {
        case 0:
        case 1:
        case 4:
        case 12:
        case 14:
        case 15: return {0.72, 0.45, 0.20};
        case 3:
        case 5:
        case 7:
        case 10:
        case 18: return {0.78, 0.80, 0.84};
        case 11:
        case 19: return {0.62, 0.36, 0.78};
        default: return tools::kGold;
    }
}

// A trophy: a laurel-wreathed medallion of s pixels, with as many rays as
// its number so that every trophy reads differently.
void Trophy(cairo_t* cr, int trophy, double s) {
    const double c = s / 2, r = s * 0.34;
    const Rgb metal = Metal(trophy);
    // The wreath: leaves round the lower three quarters.
    tools::Source(cr, {0.30, 0.55, 0.22});
    for (int i = 0; i < 14; ++i) {
        const double a = M_PI * (0.15 + 0.05 * i) + (i % 2 ? 0 : M_PI * 0.03);
        for (int side : {-1, 1}) {
            const double x = c + side * std::cos(a) * (r + s * 0.08), y = c + std::sin(a) * (r + s * 0.08) - s * 0.02;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * a);
            cairo_scale(cr, s * 0.05, s * 0.022);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
    }
    // The disc and its rim.
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    tools::Pattern p(cairo_pattern_create_radial(c - r * 0.3, c - r * 0.3, r * 0.1, c, c, r));
    const Rgb bright = tools::Mix(metal, {1, 1, 1}, 0.55), dark = tools::Shade(metal, 0.55);
    cairo_pattern_add_color_stop_rgb(p.get(), 0, bright.r, bright.g, bright.b);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    tools::Source(cr, tools::kBronze);
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
    // Its rays, trophy + 1 of them, and a star in the middle.
    const int rays = trophy + 1;
    tools::Source(cr, tools::Shade(metal, 0.45));
    cairo_set_line_width(cr, s * 0.018);
    for (int i = 0; i < rays; ++i) {
        const double a = -M_PI / 2 + 2 * M_PI * i / rays;
        cairo_move_to(cr, c + std::cos(a) * r * 0.45, c + std::sin(a) * r * 0.45);
        cairo_line_to(cr, c + std::cos(a) * r * 0.85, c + std::sin(a) * r * 0.85);
    }
    cairo_stroke(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + M_PI * i / 5, k = i % 2 ? 0.16 : 0.38;
        const double x = c + std::cos(a) * r * k, y = c + std::sin(a) * r * k;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    tools::Source(cr, tools::kGoldBright);
    cairo_fill(cr);
    // A ribbon under the disc.
    tools::Source(cr, {0.62, 0.10, 0.12});
    cairo_move_to(cr, c - s * 0.12, c + r * 0.9);
    cairo_line_to(cr, c - s * 0.18, s * 0.96);
    cairo_line_to(cr, c - s * 0.06, s * 0.90);
    cairo_line_to(cr, c, c + r * 0.95);
    cairo_line_to(cr, c + s * 0.06, s * 0.90);
    cairo_line_to(cr, c + s * 0.18, s * 0.96);
    cairo_line_to(cr, c + s * 0.12, c + r * 0.9);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The hall: a dusky marble wall with a frieze, plinths where the trophies stand.
void Hall(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    tools::Gradient(cr, 0, h, {{0, {0.16, 0.14, 0.20}}, {0.7, {0.30, 0.26, 0.30}}, {1, {0.20, 0.17, 0.18}}});
    cairo_new_path(cr);
    tools::Source(cr, tools::kGold, 0.8);
    cairo_rectangle(cr, 0, 78, w, 6);
    cairo_fill(cr);
    for (int x = 0; x < w; x += 24) {  // the meander of the frieze
        cairo_move_to(cr, x, 100);
        cairo_line_to(cr, x, 90);
        cairo_line_to(cr, x + 16, 90);
        cairo_line_to(cr, x + 16, 96);
        cairo_line_to(cr, x + 8, 96);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            const double cx = 180 + 110 * col, cy = 170 + 110 * row;
            tools::RoundedRect(cr, cx - 50, cy + 38, 100, 14, 4);
            tools::MarbleFill(cr, cy + 38, 14, 0.55);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
            tools::Source(cr, {0, 0, 0}, 0.25);
            cairo_fill(cr);
        }
}

// A fluted column of w x h.
void Column(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 8, 20, w - 16, h - 40);
    tools::MarbleFill(cr, 20, h - 40, 0.9);
    cairo_new_path(cr);
    tools::Source(cr, {0.55, 0.52, 0.48});
    cairo_set_line_width(cr, 2);
    for (double x = 16; x < w - 12; x += 9) {
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x, h - 24);
    }
    cairo_stroke(cr);
    for (double y : {0.0, static_cast<double>(h - 20)}) {
        tools::RoundedRect(cr, 0, y, w, 20, 4);
        tools::GoldFill(cr, y, 20);
        cairo_new_path(cr);
    }
}

void Light(cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    tools::Pattern p(cairo_pattern_create_radial(c, c, 0, c, c, c));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 1.0, 0.92, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.5, 1.0, 0.8, 0.3, 0.35);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 1.0, 0.7, 0.2, 0.0);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
}

// A gilded plate with a dark marble face: the tooltip and the presentation.
void Plate(cairo_t* cr, int w, int h) {
    tools::RoundedRect(cr, 2, 2, w - 4, h - 4, 10);
    tools::GoldFill(cr, 2, h - 4);
    cairo_new_path(cr);
    tools::RoundedRect(cr, 8, 8, w - 16, h - 16, 7);
    tools::Gradient(cr, 8, h - 16, {{0, {0.20, 0.17, 0.22}}, {1, {0.09, 0.08, 0.11}}});
    tools::Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_trophies", {"pictures"}, &game)) return rc;
    Save(game, "trophies_back.png", 800, 600, Hall);
    // The sheet: the owned trophies in two rows of ten, then the decorations.
    Save(game, "trophies_sheet.png", 1024, 1024, [](cairo_t* cr, int, int) {
        for (int t = 0; t < kTrophies; ++t)
            tools::Cell(cr, (t % 10) * kCell, (t / 10) * kCell, kCell, kCell, [t](cairo_t* c) { Trophy(c, t, kCell); });
        tools::Cell(cr, 0, 200, 80, 440, [](cairo_t* c) { Column(c, 80, 440); });
        tools::Cell(cr, 80, 200, 80, 440, [](cairo_t* c) { Column(c, 80, 440); });
        tools::Cell(cr, 160, 200, 160, 160, [](cairo_t* c) { Light(c, 160, 160); });
        tools::Cell(cr, 160, 360, 280, 56, [](cairo_t* c) { Plate(c, 280, 56); });
        tools::Cell(cr, 480, 200, 520, 420, [](cairo_t* c) { Plate(c, 520, 420); });
    });
    for (int t = 0; t < kTrophies; ++t) {
        char file[40];
        std::snprintf(file, sizeof file, "trophy_show_%i.png", t + 1);
        Save(game, file, kShow, kShow, [t](cairo_t* cr, int, int) { Trophy(cr, t, kShow); });
    }
    return g_ok ? 0 : 1;
}
