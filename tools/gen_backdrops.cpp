// Draws the level backdrops of the sample data set: one 800 x 600
// background for each of the four locations (sea, sky, mountains,
// underworld), kept dark enough for the field to stand out, and one
// texture of the pieces that move over them: clouds, a sun, an ember, a
// bird, a column and the two wave strips.
// Usage: gen_backdrops GAME_FOLDER
#include <cmath>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;
using tools::Source;

// Paints four full-size scenes and one sheet of small pieces with Cairo, and exits nonzero when
// the folder or a picture cannot be written. main hands a painter to tools::SavePng, which makes a
// fresh surface for it, so no pixels carry over between pictures. A scene lays its gradient first
// and stacks glows, silhouettes and a meander band over it, so the order of calls is the depth
// order. The drawing helpers share the context's current path: they expect it empty and leave it
// empty.
constexpr int kW = 800, kH = 600;

void Vertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops) {
    cairo_rectangle(cr, 0, y0, kW, y1 - y0);
    tools::Gradient(cr, y0, y1 - y0, stops);
    // Gradient leaves its rectangle in the path; without this the next fill would paint the whole
    // band again in its own colour.
    cairo_new_path(cr);
}

// A soft round glow of colour c.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    tools::Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, r));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p.get());
    // The arc has the gradient's radius, where alpha has reached 0, so the disc shows no edge.
    // With a current point left over, cairo_arc would first draw a line from it.
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A ridge line across the picture from a few heights, filled down to the bottom.
void Ridge(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, Rgb c) {
    cairo_move_to(cr, 0, kH);
    // Points must run from left to right, or the outline crosses itself.
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    Source(cr, c);
    cairo_fill(cr);
}

// The meander band the other pictures of the set carry, faint.
void Meander(cairo_t* cr, double y, Rgb c, double alpha) {
    Source(cr, c, alpha);
    cairo_set_line_width(cr, 2);
    for (double x = 0; x < kW; x += 24) {
        cairo_move_to(cr, x, y + 12);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + 16, y);
        cairo_line_to(cr, x + 16, y + 8);
        cairo_line_to(cr, x + 8, y + 8);
    }
    cairo_stroke(cr);
}

void Sea(cairo_t* cr) {
    Vertical(cr, 0, 330, {{0, {0.05, 0.07, 0.18}}, {0.7, {0.16, 0.20, 0.36}}, {1, {0.42, 0.33, 0.30}}});
    Glow(cr, 560, 320, 160, {0.95, 0.70, 0.35}, 0.35);
    // The water goes on after the sun's glow, which reaches down to y 480, and so cuts it off at
    // the horizon.
    Vertical(cr, 330, kH, {{0, {0.06, 0.22, 0.30}}, {1, {0.01, 0.07, 0.12}}});
    // The last point drops straight to the bottom at x 240, so the headland ends there instead of
    // sloping on to the right edge.
    Ridge(cr, {{0, 330}, {90, 300}, {180, 318}, {240, 330}, {240, kH}}, {0.08, 0.10, 0.16});
    for (int i = 0; i < 40; ++i) {
        // The multiply-and-modulo terms scatter the streaks yet give the same picture on each run:
        // i = 5 starts at x 865 % 800 = 65 and is 30 + 185 % 90 = 35 wide.
        const double y = 340 + i * 6.5, w = 30 + (i * 37) % 90;
        Source(cr, {0.55, 0.70, 0.75}, 0.05 + 0.002 * i);
        cairo_rectangle(cr, (i * 173) % kW, y, w, 1.5);
        cairo_fill(cr);
    }
    Meander(cr, 580, tools::kGold, 0.25);
}

void Sky(cairo_t* cr) {
    Vertical(cr, 0, kH, {{0, {0.08, 0.14, 0.32}}, {0.6, {0.22, 0.36, 0.58}}, {1, {0.55, 0.52, 0.60}}});
    for (int i = 0; i < 6; ++i) Glow(cr, 80 + i * 140, 520 + (i % 2) * 30, 120, {0.85, 0.85, 0.92}, 0.25);
    Glow(cr, 150, 110, 90, tools::kGoldBright, 0.30);
    // A temple front on the cloud bank.
    Source(cr, {0.70, 0.68, 0.72}, 0.55);
    for (int i = 0; i < 6; ++i) cairo_rectangle(cr, 540 + i * 30, 430, 14, 90);
    cairo_fill(cr);
    cairo_move_to(cr, 528, 430);
    cairo_line_to(cr, 630, 392);
    cairo_line_to(cr, 732, 430);
    cairo_close_path(cr);
    cairo_fill(cr);
    Meander(cr, 580, tools::kGold, 0.25);
}

void Mountains(cairo_t* cr) {
    Vertical(cr, 0, kH, {{0, {0.10, 0.06, 0.18}}, {0.55, {0.36, 0.20, 0.30}}, {1, {0.52, 0.34, 0.26}}});
    Glow(cr, 620, 260, 140, {0.95, 0.55, 0.30}, 0.30);
    // Ridges go from far to near, each lower and darker than the one before, so a nearer one must
    // be painted later to cover the foot of the one behind.
    Ridge(cr, {{0, 300}, {120, 200}, {210, 260}, {330, 150}, {470, 280}, {600, 190}, {720, 260}, {800, 220}},
          {0.20, 0.12, 0.22});
    Ridge(cr, {{0, 380}, {150, 310}, {260, 360}, {400, 290}, {540, 380}, {680, 320}, {800, 370}},
          {0.13, 0.08, 0.15});
    Ridge(cr, {{0, 470}, {200, 430}, {380, 480}, {560, 420}, {800, 470}}, {0.07, 0.05, 0.09});
    Meander(cr, 580, tools::kGold, 0.25);
}

void Underworld(cairo_t* cr) {
    Vertical(cr, 0, kH, {{0, {0.02, 0.01, 0.02}}, {0.7, {0.16, 0.04, 0.05}}, {1, {0.38, 0.10, 0.04}}});
    // Stalactites from the cave's roof.
    Source(cr, {0.06, 0.03, 0.04});
    for (int i = 0; i < 14; ++i) {
        // Lengths vary from 60 up to at most 179 without a random source: i = 3 gives 60 + 141 %
        // 120 = 81.
        const double x = 20 + i * 58, len = 60 + (i * 47) % 120;
        cairo_move_to(cr, x - 20, 0);
        cairo_line_to(cr, x, len);
        cairo_line_to(cr, x + 20, 0);
    }
    // One fill takes all the triangles; cairo_fill closes open sub-paths itself.
    cairo_fill(cr);
    // The centre sits on the bottom edge, so just the upper half shows, and the ridge painted next
    // stands dark against it.
    Glow(cr, 400, 600, 300, {0.95, 0.35, 0.10}, 0.35);
    Ridge(cr, {{0, 520}, {130, 490}, {300, 530}, {500, 500}, {680, 535}, {800, 505}}, {0.05, 0.02, 0.03});
    Meander(cr, 580, {0.80, 0.30, 0.12}, 0.30);
}

// A cloud of overlapping soft puffs filling w x h.
void Cloud(cairo_t* cr, double w, double h, double alpha) {
    for (int i = 0; i < 7; ++i) {
        // Puffs swell towards the middle: for h = 80, r is 24 at both ends and 38.4 at the centre.
        // The outermost centres stay 15% of w inside the cell, leaving room for their soft edges.
        const double t = i / 6.0, r = h * (0.30 + 0.18 * std::sin(t * M_PI));
        Glow(cr, w * (0.15 + 0.7 * t), h * 0.62 - r * 0.25, r * 1.1, {1, 1, 1}, alpha);
    }
}

// The moving pieces, laid out as the SPRITES rows of backdrop_parts name them.
void Parts(cairo_t* cr, int, int) {
    tools::Cell(cr, 0, 0, 200, 80, [](cairo_t* c) { Cloud(c, 200, 80, 0.55); });
    tools::Cell(cr, 200, 0, 150, 60, [](cairo_t* c) { Cloud(c, 150, 60, 0.55); });
    tools::Cell(cr, 350, 0, 260, 100, [](cairo_t* c) { Cloud(c, 260, 100, 0.50); });
    tools::Cell(cr, 610, 0, 128, 128, [](cairo_t* c) {
        Glow(c, 64, 64, 64, tools::kGoldBright, 0.8);
        Glow(c, 64, 64, 30, {1, 0.97, 0.85}, 1);
    });
    tools::Cell(cr, 738, 0, 32, 32, [](cairo_t* c) {
        Glow(c, 16, 16, 16, {1.0, 0.55, 0.15}, 0.9);
        Glow(c, 16, 16, 6, {1.0, 0.9, 0.6}, 1);
    });
    tools::Cell(cr, 770, 0, 40, 20, [](cairo_t* c) {
        Source(c, {0.05, 0.05, 0.08}, 0.85);
        cairo_set_line_width(c, 3);
        cairo_move_to(c, 2, 4);
        cairo_curve_to(c, 10, 2, 16, 8, 20, 16);
        cairo_curve_to(c, 24, 8, 30, 2, 38, 4);
        cairo_stroke(c);
    });
    tools::Cell(cr, 0, 128, 56, 220, [](cairo_t* c) {
        cairo_rectangle(c, 8, 14, 40, 192);
        tools::MarbleFill(c, 14, 192, 0.8);
        cairo_new_path(c);
        Source(c, tools::Shade(tools::kMarbleBottom, 0.55));
        for (int i = 0; i < 4; ++i) cairo_rectangle(c, 13 + i * 9, 18, 2, 184);
        cairo_fill(c);
        cairo_rectangle(c, 0, 0, 56, 14);
        cairo_rectangle(c, 0, 206, 56, 14);
        tools::GoldFill(c, 0, 220, 0.8);
        // The path is not part of what cairo_restore brings back, so leftover bars would join the
        // next Cell's clip rectangle.
        cairo_new_path(c);
    });
    const auto wave = [](cairo_t* c, Rgb colour) {
        for (int row = 0; row < 3; ++row) {
            Source(c, colour, 0.22 - 0.05 * row);
            cairo_set_line_width(c, 3);
            // Baselines 10, 24 and 38 with a swing of 4 keep the lines inside the 48 high cell;
            // adding row to the sine shifts each line by one radian.
            const double y = 10 + row * 14;
            cairo_move_to(c, 0, y);
            for (double x = 0; x <= 616; x += 4) cairo_line_to(c, x, y + 4 * std::sin(x / 22.0 + row));
            cairo_stroke(c);
        }
    };
    tools::Cell(cr, 64, 128, 616, 48, [&](cairo_t* c) { wave(c, {0.70, 0.88, 0.95}); });
    tools::Cell(cr, 64, 176, 616, 48, [&](cairo_t* c) { wave(c, {1.0, 0.50, 0.20}); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_backdrops", {"pictures"}, &game)) return rc;
    const std::string pictures = game + "/pictures";
    // Adapts a painter that takes just the context to the paint(cr, w, h) call SavePng makes.
    const auto whole = [](void (*paint)(cairo_t*)) { return [paint](cairo_t* cr, int, int) { paint(cr); }; };
    bool ok = tools::SavePng("gen_backdrops", pictures, "back_sea.png", kW, kH, whole(Sea));
    // SavePng stands before && ok so that it still runs after an earlier failure; the other way
    // round, one failed picture would skip the rest.
    ok = tools::SavePng("gen_backdrops", pictures, "back_sky.png", kW, kH, whole(Sky)) && ok;
    ok = tools::SavePng("gen_backdrops", pictures, "back_mountains.png", kW, kH, whole(Mountains)) && ok;
    ok = tools::SavePng("gen_backdrops", pictures, "back_underworld.png", kW, kH, whole(Underworld)) && ok;
    ok = tools::SavePng("gen_backdrops", pictures, "backdrop_parts.png", 1024, 256, Parts) && ok;
    return ok ? 0 : 1;
}
