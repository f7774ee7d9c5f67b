// What the comic and myth pictures share: a sky, the sea, hills, a temple,
// a ship, stars, a meander border, and captions set in DejaVu Serif, wrapped
// to a width.
#pragma once

#include <cairo.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tools/greek_style.h"

namespace tools {

inline const Rgb kNight{0.05, 0.07, 0.18}, kDusk{0.30, 0.18, 0.35}, kDay{0.45, 0.66, 0.90}, kDawn{0.98, 0.72, 0.45};
inline const Rgb kSea{0.10, 0.30, 0.52}, kHill{0.35, 0.42, 0.22}, kInk{0.16, 0.11, 0.05};

inline void Sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient(cr, 0, h, {{0, top}, {1, bottom}});
    cairo_new_path(cr);
}

// Stars scattered by a fixed rule, so every build draws the same sky.
inline void Stars(cairo_t* cr, double w, double h, int n, double alpha) {
    for (int i = 0; i < n; ++i) {
        const double x = std::fmod(i * 97.31, w), y = std::fmod(i * 53.77, h);
        cairo_arc(cr, x, y, 0.8 + (i % 3) * 0.5, 0, 2 * M_PI);
        Source(cr, {1, 0.97, 0.85}, alpha * (0.5 + 0.5 * ((i * 7) % 5) / 4.0));
        cairo_fill(cr);
    }
}

inline void Disc(cairo_t* cr, double x, double y, double r, Rgb c, double glow) {
    for (int k = 6; k >= 1; --k) {
        cairo_arc(cr, x, y, r + k * r * 0.25, 0, 2 * M_PI);
        Source(cr, c, glow / (k + 1));
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    Source(cr, c);
    cairo_fill(cr);
}

// The sea from `y` down, with rows of wave crests.
inline void Sea(cairo_t* cr, double w, double h, double y, Rgb c) {
    cairo_rectangle(cr, 0, y, w, h - y);
    Gradient(cr, y, h - y, {{0, Shade(c, 1.2)}, {1, Shade(c, 0.6)}});
    cairo_new_path(cr);
    for (double row = y + 12; row < h; row += 18)
        for (double x = std::fmod(row * 3, 40) - 40; x < w; x += 40) {
            cairo_move_to(cr, x, row);
            cairo_curve_to(cr, x + 10, row - 5, x + 20, row - 5, x + 30, row);
        }
    Source(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A hill rising to (x, top) over the ground at `base`.
inline void Hill(cairo_t* cr, double x, double half, double top, double base, Rgb c) {
    cairo_move_to(cr, x - half, base);
    cairo_curve_to(cr, x - half * 0.5, top, x + half * 0.5, top, x + half, base);
    cairo_close_path(cr);
    Gradient(cr, top, base - top, {{0, Shade(c, 1.15)}, {1, Shade(c, 0.7)}});
    cairo_new_path(cr);
}

// A temple of `columns` columns standing on (x, base), w wide; `ruined` breaks
// every other column and drops the roof.
inline void Temple(cairo_t* cr, double x, double base, double w, int columns, Rgb stone, bool ruined) {
    const double h = w * 0.55, step = w / (columns - 1), cw = w / (columns * 2.6);
    cairo_rectangle(cr, x - w / 2 - cw, base - 10, w + 2 * cw, 10);
    MarbleFill(cr, base - 10, 10);
    cairo_new_path(cr);
    for (int i = 0; i < columns; ++i) {
        const double top = ruined && i % 2 ? base - 10 - h * 0.45 : base - 10 - h;
        cairo_rectangle(cr, x - w / 2 + i * step - cw / 2, top, cw, base - 10 - top);
        Source(cr, stone);
        cairo_fill(cr);
    }
    if (ruined) return;
    const double top = base - 10 - h;
    cairo_rectangle(cr, x - w / 2 - cw, top - 10, w + 2 * cw, 10);
    Source(cr, Shade(stone, 0.9));
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2 - cw, top - 10);
    cairo_line_to(cr, x, top - 10 - h * 0.3);
    cairo_line_to(cr, x + w / 2 + cw, top - 10);
    cairo_close_path(cr);
    Source(cr, Shade(stone, 1.05));
    cairo_fill(cr);
}

inline void Flame(cairo_t* cr, double x, double y, double s) {
    for (int k = 0; k < 3; ++k) {
        const double r = s * (1 - k * 0.3);
        cairo_move_to(cr, x, y - r * 2.2);
        cairo_curve_to(cr, x + r, y - r, x + r, y, x, y);
        cairo_curve_to(cr, x - r, y, x - r, y - r, x, y - r * 2.2);
        const Rgb c[] = {{0.95, 0.35, 0.08}, {1.0, 0.65, 0.15}, {1.0, 0.92, 0.55}};
        Source(cr, c[k]);
        cairo_fill(cr);
    }
}

// A ship with one sail on the water line `y`, `s` its length.
inline void Ship(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - s / 2, y - s * 0.12);
    cairo_line_to(cr, x + s / 2, y - s * 0.12);
    cairo_line_to(cr, x + s * 0.38, y);
    cairo_line_to(cr, x - s * 0.4, y);
    cairo_close_path(cr);
    Source(cr, {0.35, 0.20, 0.08});
    cairo_fill(cr);
    cairo_rectangle(cr, x - 2, y - s * 0.75, 4, s * 0.63);
    cairo_fill(cr);
    cairo_move_to(cr, x + 3, y - s * 0.72);
    cairo_curve_to(cr, x + s * 0.35, y - s * 0.55, x + s * 0.35, y - s * 0.3, x + 3, y - s * 0.18);
    cairo_close_path(cr);
    Source(cr, {0.95, 0.90, 0.78});
    cairo_fill_preserve(cr);
    Source(cr, {0.75, 0.20, 0.12});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A gilded meander band along the inside of a w x h frame.
inline void MeanderFrame(cairo_t* cr, double w, double h, double band) {
    cairo_set_line_width(cr, band);
    cairo_rectangle(cr, band / 2, band / 2, w - band, h - band);
    Source(cr, kGold);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    const double u = band * 0.5;
    auto key = [&](double x, double y) {
        cairo_move_to(cr, x, y + u);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + u, y);
        cairo_line_to(cr, x + u, y + u * 0.6);
        cairo_line_to(cr, x + u * 0.4, y + u * 0.6);
    };
    for (double x = band; x < w - band * 2; x += u * 1.6) {
        key(x, band * 0.25);
        key(x, h - band * 0.75);
    }
    Source(cr, kBronze);
    cairo_stroke(cr);
}

// Words of `text` set in lines of at most `width` pixels, centred on x from y down.
inline void Caption(cairo_t* cr, const std::string& text, double x, double y, double width, double size, Rgb c,
                    bool bold = false) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        cairo_text_extents_t e;
        cairo_text_extents(cr, longer.c_str(), &e);
        if (e.x_advance > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    Source(cr, c);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, lines[i].c_str(), &e);
        cairo_move_to(cr, x - e.x_advance / 2, y + size * 1.35 * static_cast<double>(i));
        cairo_show_text(cr, lines[i].c_str());
    }
}

// A parchment scroll of w x h at (x, y).
inline void Scroll(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, 10);
    Gradient(cr, y, h, {{0, {0.97, 0.92, 0.78}}, {1, {0.88, 0.80, 0.62}}});
    Source(cr, kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace tools
