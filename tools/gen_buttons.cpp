// Draws the button strips of the sample data set with Cairo into the game
// folder. Usage: gen_buttons GAME_FOLDER
// Each button type is one picture: the hover strip in the top row (frame 0
// the normal look, the last frame fully hovered) and the press strip in the
// row below (frame 0 as hovered, the last frame fully pressed). Frame sizes
// and counts must match the type's sprites in q_engine_data.lua: the
// BUTTONS table below is the one list of them here.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "tools/cairo_support.h"

namespace {


struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Shade(Rgb c, double k) {
    return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0), std::clamp(c.b * k, 0.0, 1.0)};
}
void Source(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

const Rgb kMarbleTop{0.94, 0.92, 0.87}, kMarbleBottom{0.77, 0.74, 0.68};
const Rgb kGold{0.80, 0.61, 0.21}, kGoldBright{0.99, 0.84, 0.38}, kBronze{0.40, 0.26, 0.07};
const Rgb kGoldTop{0.99, 0.87, 0.47}, kGoldMid{0.86, 0.64, 0.21}, kGoldBottom{0.60, 0.40, 0.10};

// One frame at the origin: hover runs 0..1 along the hover strip, press 0..1
// along the press strip.
using Painter = void (*)(cairo_t*, double w, double h, double hover, double press);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A soft golden halo around the current shape builder, strongest at the edge.
template <typename Shape>
void Halo(cairo_t* cr, double strength, int reach, Shape shape) {
    if (strength <= 0) return;
    for (int k = reach; k >= 1; --k) {
        shape(static_cast<double>(k));
        Source(cr, kGoldBright, 0.22 * strength * (1.0 - (k - 1.0) / reach));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
}

// The press darkens the face from the top edge, as if it sank in.
void InnerShadow(cairo_t* cr, double y, double h, double press) {
    if (press <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45 * press);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 0, 0, 0, 0.10 * press);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.18 * press);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void VerticalGradient(cairo_t* cr, double y, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Faint grey veins across a marble face (the same on every frame).
void Veins(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.45, 0.43, 0.40, 0.22);
    for (int i = 0; i < 3; ++i) {
        const double sx = x + w * (0.15 + 0.3 * i);
        cairo_move_to(cr, sx, y);
        cairo_curve_to(cr, sx + w * 0.08, y + h * 0.35, sx - w * 0.05, y + h * 0.6, sx + w * 0.12, y + h);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A band of Greek key: one square spiral a unit of `s`, from x over width w.
void Meander(cairo_t* cr, double x, double y, double w, double s, Rgb c, double a) {
    cairo_save(cr);
    cairo_set_line_width(cr, std::max(1.0, s * 0.14));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Source(cr, c, a);
    const int units = static_cast<int>(w / s);
    const double start = x + (w - units * s) / 2;
    for (int i = 0; i < units; ++i) {
        const double u = start + i * s;
        cairo_move_to(cr, u, y + s);
        cairo_line_to(cr, u, y);
        cairo_line_to(cr, u + s * 0.8, y);
        cairo_line_to(cr, u + s * 0.8, y + s * 0.75);
        cairo_line_to(cr, u + s * 0.3, y + s * 0.75);
        cairo_line_to(cr, u + s * 0.3, y + s * 0.35);
        cairo_line_to(cr, u + s * 0.55, y + s * 0.35);
    }
    cairo_move_to(cr, start, y + s);
    cairo_line_to(cr, start + units * s, y + s);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A laurel sprig rising from (x, y), bending outward (dir -1 left, 1 right).
void Laurel(cairo_t* cr, double x, double y, double len, double dir, Rgb c) {
    cairo_save(cr);
    Source(cr, c);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dir * len * 0.35, y - len * 0.3, x + dir * len * 0.3, y - len * 0.75, x, y - len);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double t = 0.2 + i * 0.2;
        const double lx = x + dir * len * 0.32 * std::sin(t * M_PI), ly = y - len * t;
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, lx + side * 3.0, ly);
            cairo_rotate(cr, side * 0.7 - dir * 0.2);
            cairo_scale(cr, 4.2, 1.8);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Marble tablet with a gold rim and Greek-key ends: the dialogs' quiet buttons.
void StoneButton(cairo_t* cr, double w, double h, double hover, double press) {
    const double m = 4, bw = w - 2 * m, bh = h - 2 * m, r = 6;
    Halo(cr, hover, 4, [&](double k) { RoundedRect(cr, m - k + 1, m - k + 1, bw + 2 * k - 2, bh + 2 * k - 2, r + k); });
    RoundedRect(cr, m, m, bw, bh, r);
    const double lift = 1.0 + 0.05 * hover - 0.12 * press;
    VerticalGradient(cr, m, bh, Shade(kMarbleTop, lift), Shade(kMarbleBottom, lift));
    Veins(cr, m, m, bw, bh);
    InnerShadow(cr, m, bh, press);
    Source(cr, Mix(kGold, kGoldBright, hover));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    RoundedRect(cr, m + 4, m + 4, bw - 8, bh - 8, 3);
    Source(cr, Mix(kGold, kGoldBright, hover), 0.65);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The key bands stay dark enough to read on the marble when the rim lights up.
    const double s = bh - 16;
    const Rgb key = Mix(Shade(kGold, 0.85), kGold, hover);
    Meander(cr, m + 7, m + 8, s, s, key, 0.85);
    Meander(cr, w - m - 7 - s, m + 8, s, s, key, 0.85);
}

// Gilded tablet with a bronze rim and a shine along its top: the dialogs'
// main buttons (its hover is a cross-fade to the last frame).
void GoldButton(cairo_t* cr, double w, double h, double hover, double press) {
    const double m = 4, bw = w - 2 * m, bh = h - 2 * m, r = 6;
    Halo(cr, hover, 4, [&](double k) { RoundedRect(cr, m - k + 1, m - k + 1, bw + 2 * k - 2, bh + 2 * k - 2, r + k); });
    RoundedRect(cr, m, m, bw, bh, r);
    const double lift = 1.0 + 0.08 * hover - 0.15 * press;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, m + bh);
    const Rgb top = Shade(kGoldTop, lift), mid = Shade(kGoldMid, lift), bottom = Shade(kGoldBottom, lift);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    InnerShadow(cr, m, bh, press);
    Source(cr, kBronze);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // The shine, brighter when hovered and gone when pressed in.
    RoundedRect(cr, m + 5, m + 3, bw - 10, bh * 0.32, 4);
    cairo_set_source_rgba(cr, 1, 1, 0.92, (0.25 + 0.3 * hover) * (1 - press));
    cairo_fill(cr);
    RoundedRect(cr, m + 4, m + 4, bw - 8, bh - 8, 3);
    Source(cr, kBronze, 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The start screen's play tablet: marble in a double gold frame, key bands
// along its edges and laurel at both ends.
void IntroButton(cairo_t* cr, double w, double h, double hover, double press) {
    const double m = 6, bw = w - 2 * m, bh = h - 2 * m, r = 8;
    Halo(cr, hover, 6, [&](double k) { RoundedRect(cr, m - k + 1, m - k + 1, bw + 2 * k - 2, bh + 2 * k - 2, r + k); });
    RoundedRect(cr, m, m, bw, bh, r);
    const double lift = 1.0 + 0.06 * hover - 0.14 * press;
    VerticalGradient(cr, m, bh, Shade(kMarbleTop, lift), Shade(kMarbleBottom, lift));
    Veins(cr, m, m, bw, bh);
    InnerShadow(cr, m, bh, press);
    const Rgb gold = Mix(kGold, kGoldBright, hover);
    Source(cr, gold);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    RoundedRect(cr, m + 5, m + 5, bw - 10, bh - 10, 4);
    Source(cr, gold, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const Rgb key = Mix(Shade(kGold, 0.85), kGold, hover);
    Meander(cr, m + 40, m + 8, bw - 80, 7, key, 0.9);
    Meander(cr, m + 40, h - m - 15, bw - 80, 7, key, 0.9);
    Laurel(cr, m + 20, h - m - 9, bh - 18, -1, Shade({0.38, 0.52, 0.22}, 1 + 0.2 * hover));
    Laurel(cr, w - m - 20, h - m - 9, bh - 18, 1, Shade({0.38, 0.52, 0.22}, 1 + 0.2 * hover));
}

// A round gold medallion with a bronze cross: closes the full screens.
void CloseButton(cairo_t* cr, double w, double h, double hover, double press) {
    const double cx = w / 2, cy = h / 2, rr = w / 2 - 5;
    Halo(cr, hover, 4, [&](double k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, rr + k - 1, 0, 2 * M_PI);
    });
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
    const double lift = 1.0 + 0.08 * hover - 0.15 * press;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rr * 0.3, cy - rr * 0.35, 1, cx, cy, rr);
    const Rgb in = Shade(kGoldTop, lift), out = Shade(kGoldBottom, lift);
    cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    InnerShadow(cr, cy - rr, 2 * rr, press);
    Source(cr, kBronze);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    const double d = rr * 0.42, shift = press;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4.0);
    Source(cr, Shade(kBronze, 1 + 0.4 * hover));
    cairo_move_to(cr, cx - d, cy - d + shift);
    cairo_line_to(cr, cx + d, cy + d + shift);
    cairo_move_to(cr, cx + d, cy - d + shift);
    cairo_line_to(cr, cx - d, cy + d + shift);
    cairo_stroke(cr);
}

struct ButtonPicture {
    const char* file;
    int w, h;
    int hover_frames, press_frames;
    Painter paint;
};

// Frame sizes and counts as the SPRITES rows of the button types give them.
const ButtonPicture kButtons[] = {
    {"pictures/button_stone.png", 150, 44, 5, 3, StoneButton},
    {"pictures/button_gold.png", 150, 44, 5, 3, GoldButton},
    {"pictures/button_intro.png", 260, 72, 6, 4, IntroButton},
    {"pictures/button_close.png", 48, 48, 4, 3, CloseButton},
};

bool SaveStrips(const std::string& folder, const ButtonPicture& b) {
    const int w = b.w * std::max(b.hover_frames, b.press_frames), h = b.h * 2;
    const tools::Surface surface = tools::Painted(w, h, CAIRO_FORMAT_ARGB32, [&](cairo_t* cr) {
        auto frame = [&](int column, int row, double hover, double press) {
            cairo_save(cr);
            cairo_rectangle(cr, column * b.w, row * b.h, b.w, b.h);
            cairo_clip(cr);
            cairo_translate(cr, column * b.w, row * b.h);
            b.paint(cr, b.w, b.h, hover, press);
            cairo_restore(cr);
        };
        for (int i = 0; i < b.hover_frames; ++i) frame(i, 0, b.hover_frames > 1 ? i / (b.hover_frames - 1.0) : 0, 0);
        for (int i = 0; i < b.press_frames; ++i) frame(i, 1, 1, b.press_frames > 1 ? i / (b.press_frames - 1.0) : 1);
    });
    return tools::WritePng(surface.get(), folder + "/" + b.file, "gen_buttons");
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_buttons", {"pictures"}, &game)) return rc;
    bool ok = true;
    for (const ButtonPicture& b : kButtons) ok = SaveStrips(game, b) && ok;
    return ok ? 0 : 1;
}
