// The three mosaic scenes of the sample data set, a temple, a ship and a
// mountain, each painted at 400 x 300 from (0, 0). Shared by the mosaic
// pictures and the wallpapers those mosaics award, so both show one picture.
#pragma once

#include <cairo.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace tools::mosaic_scenes {

constexpr double kW = 400, kH = 300;  // a mosaic picture

// ---------------------------------------------------------------------------
// The three pictures
// ---------------------------------------------------------------------------

// Sky from top to horizon with the glow of a sun at (sx, sy): every part of
// the sky differs a little from its neighbours, so each piece can be told apart.
inline void Sky(cairo_t* cr, Rgb top, Rgb horizon, double horizon_y, double sx, double sy, Rgb sun) {
    cairo_rectangle(cr, 0, 0, kW, horizon_y);
    tools::Gradient(cr, 0, horizon_y, {{0, top}, {1, horizon}});
    cairo_new_path(cr);
    tools::Pattern glow(cairo_pattern_create_radial(sx, sy, 4, sx, sy, 360));
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, sun.r, sun.g, sun.b, 0.85);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, sun.r, sun.g, sun.b, 0);
    cairo_set_source(cr, glow.get());
    cairo_rectangle(cr, 0, 0, kW, horizon_y);
    cairo_fill(cr);
    cairo_arc(cr, sx, sy, 18, 0, 2 * M_PI);
    Source(cr, tools::Mix(sun, {1, 1, 1}, 0.6));
    cairo_fill(cr);
}

inline void Cloud(cairo_t* cr, double x, double y, double s) {
    Source(cr, {1, 1, 1}, 0.8);
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {1.1, -0.4, 1.2}, {2.2, 0.0, 0.9}, {1.1, 0.3, 1.0}}) {
        cairo_arc(cr, x + dx * 14 * s, y + dy * 14 * s, r * 14 * s, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Small things strewn over a band of the picture from a fixed seed (flowers,
// stones, glints), so that no two pieces look alike.
inline void Strew(cairo_t* cr, unsigned seed, double y0, double y1, int count, std::initializer_list<Rgb> colours,
           double x0 = 0, double x1 = kW) {
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    const Rgb* c = colours.begin();
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < count; ++i) {
        const double x = x0 + next() * (x1 - x0), y = y0 + next() * (y1 - y0), r = 1.5 + next() * 2.5;
        Source(cr, c[i % n], 0.9);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Sunlight over the whole picture from (sx, sy): each part is lit a little
// differently from its neighbours.
inline void Sunlight(cairo_t* cr, double sx, double sy) {
    tools::Pattern light(cairo_pattern_create_radial(sx, sy, 10, sx, sy, 520));
    cairo_pattern_add_color_stop_rgba(light.get(), 0, 1, 0.95, 0.8, 0.30);
    cairo_pattern_add_color_stop_rgba(light.get(), 1, 0, 0, 0.1, 0.30);
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
}

inline void Column(cairo_t* cr, double x, double top, double bottom, double w) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    tools::Pattern round(cairo_pattern_create_linear(x, 0, x + w, 0));
    cairo_pattern_add_color_stop_rgb(round.get(), 0, 0.70, 0.67, 0.60);
    cairo_pattern_add_color_stop_rgb(round.get(), 0.4, 0.97, 0.95, 0.90);
    cairo_pattern_add_color_stop_rgb(round.get(), 1, 0.62, 0.58, 0.52);
    cairo_set_source(cr, round.get());
    cairo_fill(cr);
    Source(cr, {0.55, 0.52, 0.46});
    cairo_set_line_width(cr, 1);
    for (double fx = x + w / 4; fx < x + w - 1; fx += w / 4) {
        cairo_move_to(cr, fx, top + 4);
        cairo_line_to(cr, fx, bottom - 4);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 3, top - 6, w + 6, 6);
    cairo_rectangle(cr, x - 3, bottom, w + 6, 5);
    Source(cr, tools::kMarbleTop);
    cairo_fill(cr);
}

inline void Temple(cairo_t* cr) {
    Sky(cr, {0.22, 0.45, 0.80}, {0.95, 0.80, 0.55}, 240, 330, 60, {1.0, 0.85, 0.45});
    Cloud(cr, 40, 50, 1.0);
    Cloud(cr, 170, 30, 0.7);
    // The hill and its path.
    cairo_move_to(cr, 0, 215);
    cairo_curve_to(cr, 120, 180, 280, 180, 400, 210);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    tools::Gradient(cr, 180, 120, {{0, {0.55, 0.62, 0.28}}, {1, {0.35, 0.42, 0.16}}});
    cairo_new_path(cr);
    cairo_move_to(cr, 190, 300);
    cairo_line_to(cr, 215, 215);
    cairo_line_to(cr, 235, 215);
    cairo_line_to(cr, 280, 300);
    Source(cr, {0.80, 0.68, 0.45});
    cairo_fill(cr);
    // Steps, columns, architrave and pediment.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 90 - i * 8, 200 + i * 6, 220 + i * 16, 6);
        Source(cr, tools::Shade(tools::kMarbleBottom, 1.0 - i * 0.06));
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) Column(cr, 104 + i * 36, 122, 200, 16);
    cairo_rectangle(cr, 92, 104, 216, 18);
    Source(cr, tools::kMarbleTop);
    cairo_fill(cr);
    Meander(cr, 96, 304, 108, 5, tools::kGold);
    cairo_move_to(cr, 86, 104);
    cairo_line_to(cr, 200, 62);
    cairo_line_to(cr, 314, 104);
    cairo_close_path(cr);
    tools::Gradient(cr, 62, 42, {{0, tools::kMarbleTop}, {1, tools::kMarbleBottom}});
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Cypresses either side.
    for (const auto& [x, h] : {std::pair{40.0, 120.0}, {62.0, 90.0}, {350.0, 110.0}, {372.0, 80.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, 225 - h / 2);
        cairo_scale(cr, 10, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        Source(cr, {0.12, 0.30, 0.14});
        cairo_fill(cr);
    }
    Strew(cr, 7, 222, 298, 140, {{0.95, 0.85, 0.2}, {0.9, 0.3, 0.3}, {1, 1, 1}, {0.6, 0.4, 0.8}});
    Sunlight(cr, 330, 60);
}

inline void Ship(cairo_t* cr) {
    Sky(cr, {0.35, 0.25, 0.55}, {0.98, 0.60, 0.30}, 190, 80, 150, {1.0, 0.75, 0.35});
    Cloud(cr, 250, 40, 1.1);
    Cloud(cr, 330, 90, 0.6);
    // The sea with its waves.
    cairo_rectangle(cr, 0, 190, kW, 110);
    tools::Gradient(cr, 190, 110, {{0, {0.15, 0.35, 0.55}}, {1, {0.05, 0.15, 0.35}}});
    cairo_new_path(cr);
    cairo_set_line_width(cr, 2);
    for (int row = 0; row < 6; ++row) {
        const double y = 200 + row * 17;
        Source(cr, {0.65, 0.80, 0.95}, 0.5 - row * 0.05);
        for (double x = -20 + (row % 2) * 15; x < kW; x += 30) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 8, y - 5, x + 16, y - 5, x + 24, y);
        }
        cairo_stroke(cr);
    }
    // The sun's path on the water.
    Source(cr, {1.0, 0.8, 0.4}, 0.35);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, 62 - i * 3, 195 + i * 16, 36 + i * 6, 3);
        cairo_fill(cr);
    }
    // The ship: hull, eye, oars, mast and striped sail.
    cairo_move_to(cr, 150, 200);
    cairo_line_to(cr, 340, 200);
    cairo_curve_to(cr, 360, 195, 370, 175, 372, 160);
    cairo_line_to(cr, 330, 228);
    cairo_line_to(cr, 175, 228);
    cairo_curve_to(cr, 160, 222, 150, 210, 150, 200);
    cairo_close_path(cr);
    tools::Gradient(cr, 160, 70, {{0, {0.55, 0.32, 0.15}}, {1, {0.30, 0.16, 0.06}}});
    cairo_new_path(cr);
    Meander(cr, 180, 330, 206, 4, tools::kGoldBright);
    cairo_arc(cr, 338, 205, 4, 0, 2 * M_PI);
    Source(cr, {1, 1, 1});
    cairo_fill(cr);
    Source(cr, {0.25, 0.14, 0.05});
    cairo_set_line_width(cr, 2);
    for (double x = 185; x < 330; x += 16) {
        cairo_move_to(cr, x, 224);
        cairo_line_to(cr, x - 14, 258);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, 246, 70, 5, 132);
    Source(cr, {0.35, 0.20, 0.08});
    cairo_fill(cr);
    cairo_move_to(cr, 190, 82);
    cairo_line_to(cr, 308, 82);
    cairo_curve_to(cr, 316, 120, 312, 160, 304, 182);
    cairo_line_to(cr, 194, 182);
    cairo_curve_to(cr, 186, 160, 182, 120, 190, 82);
    cairo_close_path(cr);
    Source(cr, {0.95, 0.90, 0.80});
    cairo_fill_preserve(cr);
    // The stripes are clipped to the sail by a clip of their own: the
    // caller's clip (a cell of a picture strip) must survive them.
    cairo_save(cr);
    cairo_clip(cr);
    Source(cr, {0.75, 0.15, 0.12});
    for (double x = 186; x < 316; x += 26) {
        cairo_rectangle(cr, x, 80, 13, 104);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Gulls.
    Source(cr, {0.15, 0.12, 0.20});
    cairo_set_line_width(cr, 1.6);
    for (const auto& [x, y] : {std::pair{120.0, 60.0}, {150.0, 45.0}, {360.0, 130.0}}) {
        cairo_move_to(cr, x - 8, y);
        cairo_curve_to(cr, x - 5, y - 5, x - 2, y - 5, x, y);
        cairo_curve_to(cr, x + 2, y - 5, x + 5, y - 5, x + 8, y);
    }
    cairo_stroke(cr);
    Strew(cr, 11, 235, 298, 120, {{0.9, 0.95, 1}, {0.5, 0.75, 0.95}, {1, 0.85, 0.5}});
    Sunlight(cr, 80, 150);
}

inline void Mountain(cairo_t* cr) {
    Sky(cr, {0.30, 0.60, 0.85}, {0.85, 0.92, 0.95}, 230, 70, 55, {1.0, 0.95, 0.70});
    Cloud(cr, 230, 60, 0.9);
    // Far ridge, the peak with its snow, the near slope.
    cairo_move_to(cr, 0, 190);
    cairo_line_to(cr, 70, 140);
    cairo_line_to(cr, 120, 170);
    cairo_line_to(cr, 160, 150);
    cairo_line_to(cr, 400, 170);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    Source(cr, {0.55, 0.55, 0.72});
    cairo_fill(cr);
    cairo_move_to(cr, 90, 260);
    cairo_line_to(cr, 250, 45);
    cairo_line_to(cr, 400, 230);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 90, 300);
    cairo_close_path(cr);
    tools::Gradient(cr, 45, 255, {{0, {0.45, 0.40, 0.42}}, {1, {0.30, 0.26, 0.24}}});
    cairo_new_path(cr);
    cairo_move_to(cr, 250, 45);
    cairo_line_to(cr, 208, 102);
    cairo_line_to(cr, 228, 95);
    cairo_line_to(cr, 245, 110);
    cairo_line_to(cr, 262, 92);
    cairo_line_to(cr, 280, 104);
    cairo_line_to(cr, 292, 97);
    cairo_close_path(cr);
    Source(cr, {0.97, 0.97, 1.0});
    cairo_fill(cr);
    // A shrine on the shoulder, a meadow and a lake in front.
    cairo_rectangle(cr, 318, 150, 30, 16);
    Source(cr, tools::kMarbleTop);
    cairo_fill(cr);
    cairo_move_to(cr, 314, 150);
    cairo_line_to(cr, 333, 138);
    cairo_line_to(cr, 352, 150);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 250);
    cairo_curve_to(cr, 100, 230, 200, 250, 400, 262);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    tools::Gradient(cr, 230, 70, {{0, {0.45, 0.65, 0.25}}, {1, {0.25, 0.45, 0.12}}});
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 120, 278);
    cairo_scale(cr, 90, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Source(cr, {0.35, 0.60, 0.85});
    cairo_fill(cr);
    // Pines along the lake.
    Source(cr, {0.10, 0.28, 0.12});
    for (double x = 20; x < 400; x += 47) {
        cairo_move_to(cr, x, 262);
        cairo_line_to(cr, x + 8, 236);
        cairo_line_to(cr, x + 16, 262);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    Strew(cr, 23, 266, 298, 90, {{0.95, 0.9, 0.2}, {0.95, 0.45, 0.6}, {1, 1, 1}});
    Strew(cr, 29, 175, 240, 60, {{0.35, 0.32, 0.30}, {0.55, 0.52, 0.5}}, 170, 370);  // on the slope
    Sunlight(cr, 70, 55);
}

}  // namespace tools::mosaic_scenes
