// Draws the window panels of the sample data set with Cairo into the game
// folder: parchment dialog panels in a bronze Greek-key border, marble tip
// panels in an Aegean-blue one, and the ornaments laid over them (a crest
// medallion, a corner rosette).
// Usage: gen_windows GAME_FOLDER
// Each panel picture has a margin for its shadow; the sizes below are the
// panels' own, as the windows tables of q_engine_data.lua give them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

constexpr int kMargin = 12;  // room for the shadow around every panel

using tools::Hexagon;
using tools::Pattern;
using tools::Rgb;
using tools::RoundedRect;
using tools::Source;

using Painter = std::function<void(cairo_t*, int w, int h)>;

bool g_ok = true;

void Save(const std::string& folder, const std::string& file, int w, int h, const Painter& paint) {
    g_ok = tools::SavePng("gen_windows", folder, file, w, h, paint) && g_ok;
}

// A soft shadow below and right of the panel, inside the picture's margin.
void Shadow(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 8; ++i) {
        const double grow = 8 - i;
        RoundedRect(cr, kMargin + 5 - grow / 2, kMargin + 7 - grow / 2, w + grow, h + grow, 10 + grow / 2);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, 0.045);
        cairo_fill(cr);
    }
}

// One side of a border band: a run of Greek-key hooks standing on a rail,
// drawn along +x from (0, 0) over `length`, `band` deep.
void KeyRun(cairo_t* cr, double length, double band, const Rgb& ink) {
    const double u = band / 5.0;
    const int periods = std::max(1, static_cast<int>(std::lround(length / (4.2 * u))));
    const double step = length / periods;
    Source(cr, ink);
    cairo_set_line_width(cr, u * 0.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Rails along both edges of the band.
    cairo_move_to(cr, 0, 0.6 * u);
    cairo_line_to(cr, length, 0.6 * u);
    cairo_move_to(cr, 0, band - 0.6 * u);
    cairo_line_to(cr, length, band - 0.6 * u);
    cairo_stroke(cr);
    const double sx = step / (4.2 * u);  // hooks stretch a little to fill the side exactly
    for (int p = 0; p < periods; ++p) {
        const double x0 = p * step + 0.6 * u * sx;
        auto X = [&](double k) { return x0 + k * u * sx; };
        cairo_move_to(cr, X(0), band - 0.6 * u);
        cairo_line_to(cr, X(0), 1.5 * u);
        cairo_line_to(cr, X(3.0), 1.5 * u);
        cairo_line_to(cr, X(3.0), 3.6 * u);
        cairo_line_to(cr, X(1.2), 3.6 * u);
        cairo_line_to(cr, X(1.2), 2.5 * u);
        cairo_line_to(cr, X(2.1), 2.5 * u);
        cairo_stroke(cr);
    }
}

struct BorderStyle {
    Rgb band_light, band_dark;  // the band's gradient across its depth
    Rgb ink;                    // the key and the rails
    Rgb corner;                 // the square blocks at the corners
    Rgb stud;                   // the stud on each block
};

// A band of `band` pixels inside the panel's edge (x, y, w, h) with the key on all four sides.
void Border(cairo_t* cr, double x, double y, double w, double h, double band, const BorderStyle& s) {
    // The band itself, shaded from its outer edge inward.
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, 8);
    cairo_rectangle(cr, x + w - band, y + band, -(w - 2 * band), h - 2 * band);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Pattern g(cairo_pattern_create_linear(x, y, x + w, y + h));
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, s.band_light.r, s.band_light.g, s.band_light.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.5, s.band_dark.r, s.band_dark.g, s.band_dark.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, s.band_light.r * 0.9, s.band_light.g * 0.9, s.band_light.b * 0.9);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    cairo_restore(cr);

    // The key along each side, between the corner blocks.
    struct Side {
        double ox, oy, angle, length;
    } sides[] = {
        {x + band, y, 0, w - 2 * band},
        {x + w, y + band, M_PI / 2, h - 2 * band},
        {x + w - band, y + h, M_PI, w - 2 * band},
        {x, y + h - band, 3 * M_PI / 2, h - 2 * band},
    };
    for (const Side& side : sides) {
        cairo_save(cr);
        cairo_translate(cr, side.ox, side.oy);
        cairo_rotate(cr, side.angle);
        KeyRun(cr, side.length, band, s.ink);
        cairo_restore(cr);
    }

    // Corner blocks with a stud.
    const double cx[] = {x, x + w - band};
    const double cy[] = {y, y + h - band};
    for (double bx : cx)
        for (double by : cy) {
            RoundedRect(cr, bx + 1, by + 1, band - 2, band - 2, 3);
            Source(cr, s.corner);
            cairo_fill_preserve(cr);
            Source(cr, s.ink);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            Pattern stud(cairo_pattern_create_radial(bx + band * 0.42, by + band * 0.42, 0, bx + band / 2,
                                                     by + band / 2, band * 0.26));
            cairo_pattern_add_color_stop_rgb(stud.get(), 0, 1, 0.97, 0.85);
            cairo_pattern_add_color_stop_rgb(stud.get(), 1, s.stud.r, s.stud.g, s.stud.b);
            cairo_arc(cr, bx + band / 2, by + band / 2, band * 0.24, 0, 2 * M_PI);
            cairo_set_source(cr, stud.get());
            cairo_fill(cr);
        }

    // Fine lines along the outer and inner edges.
    Source(cr, s.ink, 0.9);
    cairo_set_line_width(cr, 1.5);
    RoundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, 8);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + band + 0.75, y + band + 0.75, w - 2 * band - 1.5, h - 2 * band - 1.5);
    cairo_stroke(cr);
}

// Aged parchment: warm paper lighter in the middle, with fibres and specks.
void Parchment(cairo_t* cr, double x, double y, double w, double h, unsigned seed) {
    Pattern g(cairo_pattern_create_radial(x + w / 2, y + h / 2, 10, x + w / 2, y + h / 2, std::hypot(w, h) / 2));
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, 0.98, 0.93, 0.79);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.7, 0.93, 0.85, 0.66);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, 0.82, 0.70, 0.48);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> ux(x, x + w), uy(y, y + h), unit(0, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int fibres = static_cast<int>(w * h / 180);
    for (int i = 0; i < fibres; ++i) {
        const double fx = ux(rng), fy = uy(rng), len = 4 + unit(rng) * 14, a = (unit(rng) - 0.5) * 0.6;
        const bool dark = unit(rng) < 0.5;
        cairo_set_source_rgba(cr, dark ? 0.55 : 1.0, dark ? 0.42 : 0.98, dark ? 0.22 : 0.9, 0.04 + unit(rng) * 0.05);
        cairo_set_line_width(cr, 0.6 + unit(rng) * 0.8);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + len * std::cos(a), fy + len * std::sin(a));
        cairo_stroke(cr);
    }
    const int specks = static_cast<int>(w * h / 900);
    for (int i = 0; i < specks; ++i) {
        cairo_set_source_rgba(cr, 0.45, 0.32, 0.15, 0.08 + unit(rng) * 0.12);
        cairo_arc(cr, ux(rng), uy(rng), 0.4 + unit(rng) * 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // A few faint stains.
    for (int i = 0; i < 5; ++i) {
        const double sx = ux(rng), sy = uy(rng), r = 20 + unit(rng) * 50;
        Pattern stain(cairo_pattern_create_radial(sx, sy, 0, sx, sy, r));
        cairo_pattern_add_color_stop_rgba(stain.get(), 0, 0.70, 0.55, 0.30, 0.07);
        cairo_pattern_add_color_stop_rgba(stain.get(), 1, 0.70, 0.55, 0.30, 0.0);
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source(cr, stain.get());
        cairo_fill(cr);
    }
}

// White marble with soft grey veins.
void Marble(cairo_t* cr, double x, double y, double w, double h, unsigned seed) {
    Pattern g(cairo_pattern_create_linear(x, y, x + w * 0.3, y + h));
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, 0.97, 0.97, 0.98);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, 0.88, 0.89, 0.92);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int v = 0; v < 9; ++v) {
        // A vein wanders across the slab from one edge to the other.
        double px = x - 10, py = y + unit(rng) * h;
        const double drift = (unit(rng) - 0.5) * h * 0.8;
        cairo_move_to(cr, px, py);
        const int steps = 6;
        for (int s = 1; s <= steps; ++s) {
            const double nx = x - 10 + (w + 20) * s / steps;
            const double ny = py + drift / steps + (unit(rng) - 0.5) * h * 0.25;
            cairo_curve_to(cr, px + (nx - px) / 3, py + (unit(rng) - 0.5) * 30, nx - (nx - px) / 3,
                           ny + (unit(rng) - 0.5) * 30, nx, ny);
            px = nx, py = ny;
        }
        const double shade = 0.45 + unit(rng) * 0.25;
        cairo_set_source_rgba(cr, shade, shade, shade + 0.05, 0.06 + unit(rng) * 0.09);
        cairo_set_line_width(cr, 0.6 + unit(rng) * 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

const BorderStyle kBronze{{0.86, 0.66, 0.30}, {0.62, 0.42, 0.16}, {0.30, 0.17, 0.05}, {0.70, 0.50, 0.20},
                          {0.78, 0.56, 0.18}};
const BorderStyle kAegean{{0.22, 0.45, 0.74}, {0.10, 0.26, 0.52}, {0.95, 0.95, 0.90}, {0.14, 0.32, 0.60},
                          {0.90, 0.74, 0.30}};

// A panel of w x h (the panel's own size) in its shadow margin: the face
// drawn by `face` inside its rounded edge, then the border band.
using Face = void (*)(cairo_t*, double x, double y, double w, double h, unsigned seed);

Painter Panel(Face face, unsigned seed, double band, const BorderStyle& style, bool ruled) {
    return [=](cairo_t* cr, int pw, int ph) {
        const double w = pw - 2 * kMargin, h = ph - 2 * kMargin;
        Shadow(cr, w, h);
        cairo_save(cr);
        RoundedRect(cr, kMargin, kMargin, w, h, 8);
        cairo_clip(cr);
        face(cr, kMargin, kMargin, w, h, seed);
        cairo_restore(cr);
        Border(cr, kMargin, kMargin, w, h, band, style);
        if (!ruled) return;
        // A thin ruled frame inside the border, where the text area begins.
        cairo_set_source_rgba(cr, 0.45, 0.30, 0.10, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, kMargin + 26.5, kMargin + 26.5, w - 53, h - 53);
        cairo_stroke(cr);
    };
}

// Parchment in a bronze border, or marble in an Aegean one.
Painter ParchmentPanel(unsigned seed) { return Panel(Parchment, seed, 18, kBronze, true); }
Painter MarblePanel(unsigned seed) { return Panel(Marble, seed, 14, kAegean, false); }

// The ornaments, on one 112 x 80 texture: the crest medallion (0, 0, 80, 80)
// that sits on a dialog's top edge, and the rosette (80, 0, 24, 24) for the
// corners of a tip.
void Ornaments(cairo_t* cr, int, int) {
    const double cx = 40, cy = 40;
    // Shadow, gold ring, laurel, blue field and the board's hexagon.
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, 0.25);
    cairo_arc(cr, cx + 2, cy + 3, 36, 0, 2 * M_PI);
    cairo_fill(cr);
    Pattern gold(cairo_pattern_create_radial(cx - 10, cy - 12, 2, cx, cy, 36));
    cairo_pattern_add_color_stop_rgb(gold.get(), 0.0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(gold.get(), 0.6, 0.86, 0.64, 0.24);
    cairo_pattern_add_color_stop_rgb(gold.get(), 1.0, 0.55, 0.36, 0.10);
    cairo_arc(cr, cx, cy, 34, 0, 2 * M_PI);
    cairo_set_source(cr, gold.get());
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.36, 0.22, 0.06);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 20; ++i) {
        if (i == 0 || i == 10) continue;  // the wreath is open at the top and the bottom
        const double a = 2 * M_PI * i / 20 - M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, cx + 29.5 * std::cos(a), cy + 29.5 * std::sin(a));
        cairo_rotate(cr, a + (i < 10 ? 0.6 : -0.6));
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, 0, 0, 4.2, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.42, 0.45, 0.12);
        cairo_fill(cr);
    }
    Pattern sea(cairo_pattern_create_radial(cx - 6, cy - 8, 1, cx, cy, 25));
    cairo_pattern_add_color_stop_rgb(sea.get(), 0, 0.30, 0.58, 0.88);
    cairo_pattern_add_color_stop_rgb(sea.get(), 1, 0.06, 0.20, 0.45);
    cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
    cairo_set_source(cr, sea.get());
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.36, 0.22, 0.06);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Hexagon(cr, cx, cy, 13);
    cairo_set_source_rgb(cr, 0.96, 0.80, 0.34);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.50, 0.32, 0.07);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Hexagon(cr, cx, cy, 6);
    cairo_set_source_rgb(cr, 0.99, 0.97, 0.90);
    cairo_fill(cr);

    // The rosette: eight gold petals round a blue heart.
    const double rx = 92, ry = 12;
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rx, ry);
        cairo_rotate(cr, M_PI / 4 * i);
        cairo_translate(cr, 6, 0);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.90, 0.72, 0.28);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.40, 0.25, 0.06);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_arc(cr, rx, ry, 3.2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.12, 0.32, 0.64);
    cairo_fill(cr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_windows", {"pictures"}, &game)) return rc;
    struct Panel {
        const char* file;
        int w, h;  // the panel's own size; the picture adds the shadow margin on every side
        bool marble;
    } panels[] = {
        {"pictures/win_dialog.png", 380, 220, false},  // short questions and messages
        {"pictures/win_form.png", 460, 300, false},    // a name to type, a choice among a few
        {"pictures/win_board.png", 560, 440, false},   // lists, tables, options, the level summary
        {"pictures/win_help.png", 680, 500, false},    // the help pages with their demonstrations
        {"pictures/win_menu.png", 320, 420, false},    // the in-game menu's column of buttons
        {"pictures/win_tip_small.png", 340, 170, true},
        {"pictures/win_tip_big.png", 440, 240, true},
    };
    unsigned seed = 7;
    for (const Panel& p : panels)
        Save(game, p.file, p.w + 2 * kMargin, p.h + 2 * kMargin,
             p.marble ? MarblePanel(seed++) : ParchmentPanel(seed++));
    Save(game, "pictures/win_ornaments.png", 112, 80, Ornaments);
    return g_ok ? 0 : 1;
}
