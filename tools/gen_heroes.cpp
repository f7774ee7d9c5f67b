// Draws the hero pictures of the mosaic message boxes with Cairo into the
// game folder, all on one texture (pictures/hero.png): the portrait's dark
// back, its gilded frame with a Greek-key band and an open middle, two
// bronze torch stands with painted flames, and five hero portraits — a
// helmeted head in profile over a sky of its own colour, each with an
// attribute of its own (Icarus, Achilles, Odysseus, Jason, Heracles).
// Usage: gen_heroes GAME_FOLDER
// The layout below is the one the SPRITES rows of q_engine_data.lua name.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;
using tools::RoundedRect;
using tools::Source;

constexpr int kTexW = 800, kTexH = 420;
constexpr int kBackW = 200, kBackH = 230;   // back at (0, 0), frame at (200, 0)
constexpr int kTorchW = 60, kTorchH = 170;  // left torch at (400, 0), right at (460, 0)
constexpr int kHeroW = 160, kHeroH = 190;   // hero i at ((i - 1) * 160, 230)
constexpr int kHeroes = 5;

void Back(cairo_t* cr) {
    RoundedRect(cr, 2, 2, kBackW - 4, kBackH - 4, 14);
    tools::Gradient(cr, 2, kBackH - 4, {{0, Rgb{0.16, 0.20, 0.32}}, {1, Rgb{0.06, 0.07, 0.12}}});
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A gilded frame band around the portrait's opening, with key hooks on it.
void Frame(cairo_t* cr) {
    const double band = 16;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRect(cr, 2, 2, kBackW - 4, kBackH - 4, 14);
    RoundedRect(cr, 2 + band, 2 + band, kBackW - 4 - 2 * band, kBackH - 4 - 2 * band, 6);
    tools::GoldFill(cr, 2, kBackH - 4);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Key hooks along the band, top and bottom.
    Source(cr, tools::kBronze, 0.8);
    cairo_set_line_width(cr, 1.6);
    for (double x = 24; x + 12 < kBackW - 20; x += 16)
        for (double y : {6.0, kBackH - 16.0}) {
            cairo_move_to(cr, x, y + 9);
            cairo_line_to(cr, x, y + 1);
            cairo_line_to(cr, x + 9, y + 1);
            cairo_line_to(cr, x + 9, y + 6);
            cairo_line_to(cr, x + 4, y + 6);
            cairo_stroke(cr);
        }
    // A rosette at each corner.
    for (double cx : {10.0, kBackW - 10.0})
        for (double cy : {10.0, kBackH - 10.0}) {
            cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
            Source(cr, tools::kGoldBright);
            cairo_fill_preserve(cr);
            Source(cr, tools::kBronze);
            cairo_stroke(cr);
        }
}

// A torch stand: a bronze shaft on a foot, a cup and a painted flame.
void Torch(cairo_t* cr, bool mirrored) {
    if (mirrored) {
        cairo_translate(cr, kTorchW, 0);
        cairo_scale(cr, -1, 1);
    }
    const double cx = kTorchW / 2.0;
    // Flame: three tongues, red to yellow.
    const Rgb tongues[] = {{0.85, 0.25, 0.05}, {0.98, 0.55, 0.10}, {1.0, 0.88, 0.35}};
    for (int i = 0; i < 3; ++i) {
        const double s = 1.0 - 0.25 * i;
        cairo_move_to(cr, cx - 16 * s, 52);
        cairo_curve_to(cr, cx - 20 * s, 30, cx - 2, 22 + 6 * i, cx + 4, 4 + 10 * i);
        cairo_curve_to(cr, cx + 8, 20 + 6 * i, cx + 22 * s, 30, cx + 16 * s, 52);
        cairo_close_path(cr);
        Source(cr, tongues[i], 0.95);
        cairo_fill(cr);
    }
    // Cup.
    cairo_move_to(cr, cx - 20, 50);
    cairo_line_to(cr, cx + 20, 50);
    cairo_line_to(cr, cx + 10, 66);
    cairo_line_to(cr, cx - 10, 66);
    cairo_close_path(cr);
    tools::GoldFill(cr, 50, 16);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Shaft with rings, and the foot.
    cairo_rectangle(cr, cx - 4, 66, 8, 86);
    tools::Gradient(cr, 66, 86, {{0, Rgb{0.62, 0.42, 0.16}}, {1, Rgb{0.36, 0.22, 0.07}}});
    cairo_new_path(cr);
    for (double y : {80.0, 110.0, 140.0}) {
        cairo_rectangle(cr, cx - 7, y, 14, 4);
        Source(cr, tools::kGold);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 22, kTorchH - 2);
    cairo_line_to(cr, cx + 22, kTorchH - 2);
    cairo_line_to(cr, cx + 6, 150);
    cairo_line_to(cr, cx - 6, 150);
    cairo_close_path(cr);
    tools::GoldFill(cr, 150, 18);
    Source(cr, tools::kBronze);
    cairo_stroke(cr);
}

struct Hero {
    Rgb sky_top, sky_bottom, crest;
    int attribute;  // 0 shield, 1 wing, 2 club, 3 fleece, 4 oar
};
const Hero kHeroList[kHeroes] = {
    {{0.40, 0.62, 0.86}, {0.90, 0.86, 0.70}, {0.75, 0.12, 0.10}, 1},  // Icarus: a wing
    {{0.30, 0.45, 0.70}, {0.78, 0.70, 0.60}, {0.15, 0.30, 0.60}, 0},  // Achilles: a shield
    {{0.20, 0.30, 0.55}, {0.55, 0.70, 0.85}, {0.20, 0.50, 0.25}, 4},  // Odysseus: an oar
    {{0.25, 0.55, 0.55}, {0.80, 0.90, 0.80}, {0.85, 0.65, 0.15}, 3},  // Jason: the fleece
    {{0.85, 0.55, 0.25}, {0.95, 0.85, 0.55}, {0.55, 0.30, 0.10}, 2},  // Heracles: a club
};

// A helmeted head in profile, facing right, in black-figure style.
void Head(cairo_t* cr, const Hero& h) {
    const Rgb figure{0.12, 0.07, 0.04};
    // Neck and shoulders.
    cairo_move_to(cr, 44, kHeroH);
    cairo_curve_to(cr, 50, 150, 62, 140, 70, 128);
    cairo_line_to(cr, 96, 128);
    cairo_curve_to(cr, 100, 145, 118, 160, 132, kHeroH);
    cairo_close_path(cr);
    Source(cr, figure);
    cairo_fill(cr);
    // Head with the nose and the beard.
    cairo_move_to(cr, 60, 130);
    cairo_curve_to(cr, 48, 100, 54, 62, 84, 58);
    cairo_curve_to(cr, 104, 58, 112, 74, 112, 86);
    cairo_line_to(cr, 120, 98);
    cairo_line_to(cr, 112, 102);
    cairo_curve_to(cr, 114, 116, 108, 130, 92, 134);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The eye, reserved in the clay's colour.
    cairo_arc(cr, 100, 84, 3, 0, 2 * M_PI);
    Source(cr, h.sky_bottom);
    cairo_fill(cr);
    // Helmet and its crest.
    cairo_move_to(cr, 52, 92);
    cairo_curve_to(cr, 50, 54, 76, 44, 96, 50);
    cairo_curve_to(cr, 110, 54, 114, 66, 112, 78);
    cairo_line_to(cr, 96, 74);
    cairo_line_to(cr, 70, 96);
    cairo_close_path(cr);
    tools::GoldFill(cr, 44, 52);
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 56);
    cairo_curve_to(cr, 50, 20, 96, 14, 120, 40);
    cairo_curve_to(cr, 100, 34, 80, 38, 76, 50);
    cairo_close_path(cr);
    Source(cr, h.crest);
    cairo_fill(cr);
}

void Attribute(cairo_t* cr, int kind) {
    Source(cr, tools::kGold);
    cairo_set_line_width(cr, 5);
    switch (kind) {
        case 0:  // round shield
            cairo_arc(cr, 34, 150, 24, 0, 2 * M_PI);
            tools::GoldFill(cr, 126, 48);
            Source(cr, tools::kBronze);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 1:  // a wing of feathers and wax
            for (int i = 0; i < 5; ++i) {
                cairo_save(cr);
                cairo_translate(cr, 34, 150);
                cairo_rotate(cr, -1.2 + 0.22 * i);
                cairo_scale(cr, 1, 0.28);
                cairo_arc(cr, 0, -40 + 4 * i, 40 - 4 * i, 0, 2 * M_PI);
                cairo_restore(cr);
                Source(cr, Rgb{0.96, 0.94, 0.88});
                cairo_fill_preserve(cr);
                Source(cr, Rgb{0.70, 0.62, 0.45});
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            break;
        case 2:  // club
            cairo_move_to(cr, 20, 186);
            cairo_line_to(cr, 40, 110);
            Source(cr, Rgb{0.45, 0.28, 0.10});
            cairo_set_line_width(cr, 10);
            cairo_stroke(cr);
            break;
        case 3:  // golden fleece
            for (int i = 0; i < 6; ++i) {
                cairo_arc(cr, 18 + (i % 3) * 12, 150 + (i / 3) * 12, 8, 0, 2 * M_PI);
                tools::GoldFill(cr, 140, 30);
                cairo_new_path(cr);
            }
            break;
        default:  // oar
            cairo_move_to(cr, 150, 40);
            cairo_line_to(cr, 126, 186);
            Source(cr, Rgb{0.45, 0.28, 0.10});
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, 148, 52);
            cairo_rotate(cr, 0.16);
            cairo_scale(cr, 1, 3);
            cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
            cairo_restore(cr);
            Source(cr, Rgb{0.55, 0.36, 0.14});
            cairo_fill(cr);
            break;
    }
}

void Portrait(cairo_t* cr, const Hero& h) {
    cairo_rectangle(cr, 0, 0, kHeroW, kHeroH);
    tools::Gradient(cr, 0, kHeroH, {{0, h.sky_top}, {1, h.sky_bottom}});
    cairo_new_path(cr);
    // A sun low behind the head.
    cairo_arc(cr, 118, 56, 20, 0, 2 * M_PI);
    Source(cr, tools::kGoldBright, 0.5);
    cairo_fill(cr);
    Head(cr, h);
    Attribute(cr, h.attribute);
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_heroes", {"pictures"}, &game)) return rc;
    const bool ok = tools::SavePng("gen_heroes", game + "/pictures", "hero.png", kTexW, kTexH, [](cairo_t* cr, int, int) {
        tools::Cell(cr, 0, 0, kBackW, kBackH, Back);
        tools::Cell(cr, kBackW, 0, kBackW, kBackH, Frame);
        tools::Cell(cr, 2 * kBackW, 0, kTorchW, kTorchH, [](cairo_t* c) { Torch(c, false); });
        tools::Cell(cr, 2 * kBackW + kTorchW, 0, kTorchW, kTorchH, [](cairo_t* c) { Torch(c, true); });
        for (int i = 0; i < kHeroes; ++i)
            tools::Cell(cr, i * kHeroW, kBackH, kHeroW, kHeroH, [&](cairo_t* c) { Portrait(c, kHeroList[i]); });
    });
    return ok ? 0 : 1;
}
