// Draws the pictures of the players window and the high scores with Cairo
// into the game folder. Usage: gen_players GAME_FOLDER
// - players.png: the active row's highlight (320 x 28, a band of gilded
//   light fading out to both ends) at the top; below it, from the left,
//   the gold, silver and bronze medals (28 x 28 each) of the first places.
// Sizes and places must match the sprites in q_engine_data.lua.
#include <cmath>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;
using tools::Shade;
using tools::Source;

constexpr int kW = 320, kH = 60;
constexpr int kLightW = 320, kLightH = 28;
constexpr int kMedal = 28;

// A soft band of gold, strongest in the middle, with a thin bright line
// along its top and bottom edges.
void Light(cairo_t* cr) {
    tools::Pattern across(cairo_pattern_create_linear(0, 0, kLightW, 0));
    const Rgb g = tools::kGoldBright;
    cairo_pattern_add_color_stop_rgba(across.get(), 0.0, g.r, g.g, g.b, 0.0);
    cairo_pattern_add_color_stop_rgba(across.get(), 0.15, g.r, g.g, g.b, 0.30);
    cairo_pattern_add_color_stop_rgba(across.get(), 0.5, g.r, g.g, g.b, 0.40);
    cairo_pattern_add_color_stop_rgba(across.get(), 0.85, g.r, g.g, g.b, 0.30);
    cairo_pattern_add_color_stop_rgba(across.get(), 1.0, g.r, g.g, g.b, 0.0);
    tools::RoundedRect(cr, 2, 2, kLightW - 4, kLightH - 4, 10);
    cairo_set_source(cr, across.get());
    cairo_fill(cr);
    tools::Pattern edge(cairo_pattern_create_linear(0, 0, kLightW, 0));
    const Rgb b = tools::kBronze;
    cairo_pattern_add_color_stop_rgba(edge.get(), 0.0, b.r, b.g, b.b, 0.0);
    cairo_pattern_add_color_stop_rgba(edge.get(), 0.5, b.r, b.g, b.b, 0.8);
    cairo_pattern_add_color_stop_rgba(edge.get(), 1.0, b.r, b.g, b.b, 0.0);
    cairo_set_source(cr, edge.get());
    cairo_set_line_width(cr, 1.5);
    for (const double y : {2.5, kLightH - 2.5}) {
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, kLightW - 12, y);
    }
    cairo_stroke(cr);
}

// A round medal of metal `m`: a rim, a face lit from the top left and a
// laurel of short strokes round a star.
void Medal(cairo_t* cr, Rgb m) {
    const double c = kMedal / 2.0, r = kMedal / 2.0 - 1.5;
    tools::Pattern face(cairo_pattern_create_radial(c - 4, c - 4, 1, c, c, r));
    const Rgb hi = Shade(m, 1.35), lo = Shade(m, 0.65);
    cairo_pattern_add_color_stop_rgb(face.get(), 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(face.get(), 1, lo.r, lo.g, lo.b);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_source(cr, face.get());
    cairo_fill_preserve(cr);
    Source(cr, Shade(m, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r - 3.5, 0, 2 * M_PI);
    Source(cr, Shade(m, 0.55), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // A five-pointed star in the middle.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 3.0 : 7.0;
        const double x = c + rr * std::cos(a), y = c + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    Source(cr, Shade(m, 1.5));
    cairo_fill_preserve(cr);
    Source(cr, Shade(m, 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_players", {"pictures"}, &game)) return rc;
    const Rgb metals[3] = {{0.86, 0.66, 0.18}, {0.72, 0.74, 0.78}, {0.70, 0.42, 0.20}};
    const bool ok = tools::SavePng("gen_players", game, "pictures/players.png", kW, kH, [&](cairo_t* cr, int, int) {
        tools::Cell(cr, 0, 0, kLightW, kLightH, Light);
        for (int i = 0; i < 3; ++i)
            tools::Cell(cr, i * kMedal, 32, kMedal, kMedal, [&](cairo_t* c) { Medal(c, metals[i]); });
    });
    return ok ? 0 : 1;
}
