// Draws the button strips of the sample data set with Cairo into the game
// folder. Usage: gen_buttons GAME_FOLDER
// Each button type is one picture: the hover strip in the top row (frame 0
// the normal look, the last frame fully hovered) and the press strip in the
// row below (frame 0 as hovered, the last frame fully pressed). Frame sizes
// and counts must match the type's sprites in q_engine_data.lua: the
// BUTTONS table below is the one list of them here.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::kBronze;
using tools::kGold;
using tools::kGoldBottom;
using tools::kGoldBright;
using tools::kGoldTop;
using tools::Mix;
using tools::Rgb;
using tools::RoundedHalo;
using tools::RoundedRect;
using tools::Shade;
using tools::Source;

// One frame at the origin: hover runs 0..1 along the hover strip, press 0..1
// along the press strip.
using Painter = void (*)(cairo_t*, double w, double h, double hover, double press);

// The buttons' glow, and where the press shadow has faded most.
constexpr double kGlow = 0.22, kShadowMiddle = 0.45;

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
    RoundedHalo(cr, m, m, bw, bh, r, hover, 4, kGlow);
    RoundedRect(cr, m, m, bw, bh, r);
    tools::MarbleFill(cr, m, bh, 1.0 + 0.05 * hover - 0.12 * press);
    Veins(cr, m, m, bw, bh);
    tools::PressShadow(cr, m, bh, press, kShadowMiddle);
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
    const double m = 4, bw = w - 2 * m, bh = h - 2 * m;
    tools::GildedFace(cr, m, m, bw, bh, 6, hover, press, kGlow, kShadowMiddle);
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
    RoundedHalo(cr, m, m, bw, bh, r, hover, 6, kGlow);
    RoundedRect(cr, m, m, bw, bh, r);
    tools::MarbleFill(cr, m, bh, 1.0 + 0.06 * hover - 0.14 * press);
    Veins(cr, m, m, bw, bh);
    tools::PressShadow(cr, m, bh, press, kShadowMiddle);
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
    tools::Halo(cr, hover, 4, kGlow, [&](double k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, rr + k - 1, 0, 2 * M_PI);
    });
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
    const double lift = 1.0 + 0.08 * hover - 0.15 * press;
    const tools::Pattern p(cairo_pattern_create_radial(cx - rr * 0.3, cy - rr * 0.35, 1, cx, cy, rr));
    const Rgb in = Shade(kGoldTop, lift), out = Shade(kGoldBottom, lift);
    cairo_pattern_add_color_stop_rgb(p.get(), 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, out.r, out.g, out.b);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    tools::PressShadow(cr, cy - rr, 2 * rr, press, kShadowMiddle);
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
    // The main menu's player plate: room for the longest name the name box takes.
    {"pictures/button_plate.png", 380, 44, 5, 3, StoneButton},
    {"pictures/button_gold.png", 150, 44, 5, 3, GoldButton},
    // The in-game menu's column: room for its longest caption between the key ends.
    {"pictures/button_stone_wide.png", 200, 44, 5, 3, StoneButton},
    {"pictures/button_gold_wide.png", 200, 44, 5, 3, GoldButton},
    {"pictures/button_intro.png", 260, 72, 6, 4, IntroButton},
    {"pictures/button_close.png", 48, 48, 4, 3, CloseButton},
};

bool SaveStrips(const std::string& folder, const ButtonPicture& b) {
    const int w = b.w * std::max(b.hover_frames, b.press_frames), h = b.h * 2;
    const tools::Surface surface = tools::Painted(w, h, CAIRO_FORMAT_ARGB32, [&](cairo_t* cr) {
        auto frame = [&](int column, int row, double hover, double press) {
            tools::Cell(cr, column * b.w, row * b.h, b.w, b.h, [&](cairo_t* c) { b.paint(c, b.w, b.h, hover, press); });
        };
        // A hover strip of one frame shows the normal look, a press strip of one the pressed look.
        for (int i = 0; i < b.hover_frames; ++i) frame(i, 0, tools::Along(i, b.hover_frames, 0), 0);
        for (int i = 0; i < b.press_frames; ++i) frame(i, 1, 1, tools::Along(i, b.press_frames));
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
