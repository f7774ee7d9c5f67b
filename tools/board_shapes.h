// The board's shared picture pieces: the seven element colours with their
// seven emblem shapes (so the field reads without colour vision), the cell
// hexagon of the field grid, a soft light spot and the arrows the bonuses
// and the descender show. Used by the field and the HUD generators.
#pragma once

#include <cairo.h>

#include <cmath>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace tools {

// Element colours 0..6, in the order of the element type codes.
inline const Rgb kElementColour[7] = {
    {0.86, 0.16, 0.14},  // 0 red: disc
    {0.20, 0.38, 0.92},  // 1 blue: square
    {0.18, 0.70, 0.24},  // 2 green: triangle
    {0.98, 0.82, 0.16},  // 3 yellow: star
    {0.62, 0.28, 0.84},  // 4 violet: hexagon
    {0.96, 0.52, 0.10},  // 5 orange: diamond
    {0.20, 0.80, 0.84},  // 6 cyan: cross
};

// The emblem path of element colour c, fitting a circle of radius r round (cx, cy).
inline void ElementShape(cairo_t* cr, int c, double cx, double cy, double r) {
    cairo_new_path(cr);
    switch (c) {
        case 0:
            cairo_arc(cr, cx, cy, r * 0.92, 0, 2 * M_PI);
            break;
        case 1:
            RoundedRect(cr, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, r * 0.18);
            break;
        case 2:
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx + r * 0.95, cy + r * 0.72);
            cairo_line_to(cr, cx - r * 0.95, cy + r * 0.72);
            cairo_close_path(cr);
            break;
        case 3:
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, k = (i % 2) ? r * 0.45 : r;
                if (i == 0)
                    cairo_move_to(cr, cx + k * std::cos(a), cy + k * std::sin(a));
                else
                    cairo_line_to(cr, cx + k * std::cos(a), cy + k * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case 4:
            for (int i = 0; i < 6; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 3;
                if (i == 0)
                    cairo_move_to(cr, cx + r * 0.95 * std::cos(a), cy + r * 0.95 * std::sin(a));
                else
                    cairo_line_to(cr, cx + r * 0.95 * std::cos(a), cy + r * 0.95 * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case 5:
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx + r * 0.8, cy);
            cairo_line_to(cr, cx, cy + r);
            cairo_line_to(cr, cx - r * 0.8, cy);
            cairo_close_path(cr);
            break;
        default: {
            const double a = r * 0.34, b = r * 0.9;
            cairo_move_to(cr, cx - a, cy - b);
            cairo_line_to(cr, cx + a, cy - b);
            cairo_line_to(cr, cx + a, cy - a);
            cairo_line_to(cr, cx + b, cy - a);
            cairo_line_to(cr, cx + b, cy + a);
            cairo_line_to(cr, cx + a, cy + a);
            cairo_line_to(cr, cx + a, cy + b);
            cairo_line_to(cr, cx - a, cy + b);
            cairo_line_to(cr, cx - a, cy + a);
            cairo_line_to(cr, cx - b, cy + a);
            cairo_line_to(cr, cx - b, cy - a);
            cairo_line_to(cr, cx - a, cy - a);
            cairo_close_path(cr);
            break;
        }
    }
}

// A glossy emblem: the shape lit from the upper left, a dark rim so it
// stands out on any slab, and a highlight.
inline void GlossyShape(cairo_t* cr, int c, double cx, double cy, double r, double alpha = 1) {
    const Rgb base = kElementColour[c];
    ElementShape(cr, c, cx, cy, r);
    Pattern g(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.15));
    const Rgb hi = Mix(base, {1, 1, 1}, 0.55), lo = Shade(base, 0.5);
    cairo_pattern_add_color_stop_rgba(g.get(), 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(g.get(), 0.55, base.r, base.g, base.b, alpha);
    cairo_pattern_add_color_stop_rgba(g.get(), 1, lo.r, lo.g, lo.b, alpha);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    Source(cr, Shade(base, 0.28), alpha);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The shine: a soft white patch clipped to the shape.
    cairo_save(cr);
    ElementShape(cr, c, cx, cy, r * 0.86);
    cairo_clip(cr);
    Pattern s(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, 0, cx - r * 0.35, cy - r * 0.45, r * 0.6));
    cairo_pattern_add_color_stop_rgba(s.get(), 0, 1, 1, 1, 0.75 * alpha);
    cairo_pattern_add_color_stop_rgba(s.get(), 1, 1, 1, 1, 0);
    cairo_set_source(cr, s.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

// The field's cell hexagon, flat-topped: w wide and w * sqrt(3) / 2 high.
inline void CellHex(cairo_t* cr, double cx, double cy, double w) { Hexagon(cr, cx, cy, w / 2); }

// A soft round light of colour c fading out at radius r.
inline void LightSpot(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    Pattern g(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
    cairo_pattern_add_color_stop_rgba(g.get(), 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g.get(), 0.45, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g.get(), 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g.get());
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// An arrow from (cx, cy) pointing along `deg` (0 right, 90 down): a shaft
// from `from` to `to` pixels out and a head at its end.
inline void ArrowPath(cairo_t* cr, double cx, double cy, double deg, double from, double to, double shaft,
                      double head) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, deg * M_PI / 180);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, from, -shaft / 2);
    cairo_line_to(cr, to - head, -shaft / 2);
    cairo_line_to(cr, to - head, -head * 0.7);
    cairo_line_to(cr, to, 0);
    cairo_line_to(cr, to - head, head * 0.7);
    cairo_line_to(cr, to - head, shaft / 2);
    cairo_line_to(cr, from, shaft / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

}  // namespace tools
