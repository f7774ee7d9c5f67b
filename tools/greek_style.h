// The look the button, widget and panel pictures share: colours as values,
// the palette of marble, gilding and bronze, the marble and gold faces
// filled top to bottom, the golden glow of a hovered shape, the shadow a
// press sinks a face in with, and the band of the Greek key.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "tools/cairo_support.h"

namespace tools {

struct Rgb {
    double r, g, b;
};

inline Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Shade(Rgb c, double k) {
    return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0), std::clamp(c.b * k, 0.0, 1.0)};
}
inline void Source(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Veined marble, gilding and bronze rims.
inline const Rgb kMarbleTop{0.94, 0.92, 0.87}, kMarbleBottom{0.77, 0.74, 0.68};
inline const Rgb kGold{0.80, 0.61, 0.21}, kGoldBright{0.99, 0.84, 0.38}, kBronze{0.40, 0.26, 0.07};
inline const Rgb kGoldTop{0.99, 0.87, 0.47}, kGoldMid{0.86, 0.64, 0.21}, kGoldBottom{0.60, 0.40, 0.10};

// Fills the current path with a top-to-bottom gradient through the stops
// over y .. y + h, keeping the path for a stroke.
inline void Gradient(cairo_t* cr, double y, double h, std::initializer_list<std::pair<double, Rgb>> stops) {
    Pattern p(cairo_pattern_create_linear(0, y, 0, y + h));
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgb(p.get(), at, c.r, c.g, c.b);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
}

// The current path filled with marble or gilding, `lift` brightening it
// (hovered) or darkening it (pressed); the path is kept.
inline void MarbleFill(cairo_t* cr, double y, double h, double lift = 1) {
    Gradient(cr, y, h, {{0, Shade(kMarbleTop, lift)}, {1, Shade(kMarbleBottom, lift)}});
}
inline void GoldFill(cairo_t* cr, double y, double h, double lift = 1) {
    Gradient(cr, y, h, {{0, Shade(kGoldTop, lift)}, {0.5, Shade(kGoldMid, lift)}, {1, Shade(kGoldBottom, lift)}});
}

// A soft golden glow of `reach` rings around a shape, `shape(k)` building
// it k pixels larger; `peak` is the alpha of the nearest ring at full
// strength, the rings fading outward.
template <typename Shape>
void Halo(cairo_t* cr, double strength, int reach, double peak, Shape&& shape) {
    if (strength <= 0) return;
    for (int k = reach; k >= 1; --k) {
        shape(static_cast<double>(k));
        Source(cr, kGoldBright, peak * strength * (1.0 - (k - 1.0) / reach));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
}
// The glow around a rounded rectangle.
inline void RoundedHalo(cairo_t* cr, double x, double y, double w, double h, double r, double strength, int reach,
                        double peak) {
    Halo(cr, strength, reach, peak,
         [&](double k) { RoundedRect(cr, x - k + 1, y - k + 1, w + 2 * k - 2, h + 2 * k - 2, r + k); });
}

// A press sinks the face of the current path in: a shadow from its top
// edge over y .. y + h, faded most at `middle` of the way down. The path
// is kept.
inline void PressShadow(cairo_t* cr, double y, double h, double press, double middle) {
    if (press <= 0) return;
    Pattern p(cairo_pattern_create_linear(0, y, 0, y + h));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, 0.45 * press);
    cairo_pattern_add_color_stop_rgba(p.get(), middle, 0, 0, 0, 0.10 * press);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 0.18 * press);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
}

// A gilded face of w x h at (x, y) with corners of r, in a bronze rim of 2
// pixels: the glow of the hover around it (`glow` its peak), the gilding
// lit by the hover and darkened by the press, and the press shadow (faded
// most at `shadow_middle`). The gold buttons and the list arrows are made
// on it.
inline void GildedFace(cairo_t* cr, double x, double y, double w, double h, double r, double hover, double press,
                       double glow, double shadow_middle) {
    RoundedHalo(cr, x, y, w, h, r, hover, 4, glow);
    RoundedRect(cr, x, y, w, h, r);
    GoldFill(cr, y, h, 1.0 + 0.08 * hover - 0.15 * press);
    PressShadow(cr, y, h, press, shadow_middle);
    Source(cr, kBronze);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// A band of the Greek key from x0 to x1 at height y, s high, stroked in c.
inline void Meander(cairo_t* cr, double x0, double x1, double y, double s, Rgb c) {
    Source(cr, c);
    cairo_set_line_width(cr, 1.6);
    for (double x = x0; x + 2 * s <= x1; x += 2 * s) {
        cairo_move_to(cr, x, y + s);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + 1.5 * s, y);
        cairo_line_to(cr, x + 1.5 * s, y + 0.75 * s);
        cairo_line_to(cr, x + 0.6 * s, y + 0.75 * s);
        cairo_line_to(cr, x + 0.6 * s, y + 0.35 * s);
        cairo_move_to(cr, x, y + s);
        cairo_line_to(cr, x + 2 * s, y + s);
    }
    cairo_stroke(cr);
}

}  // namespace tools
