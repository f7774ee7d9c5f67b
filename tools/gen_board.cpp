// Draws the board's field pictures into the game folder: cells and marble
// tiles, boxes and locks, the seven elements, stones, emeralds, the
// descender, the bonuses, their lights and the chain arrows.
// Usage: gen_board GAME_FOLDER
// Everything lies on one texture, pictures/board_cells.png, in a grid of
// 64 x 64 cells, 16 to a row and 10 rows; each picture is centred in its cell, so a
// SPRITES row is { "board_cells", 64 * column, 64 * row, 64, 64, ... }
// with a centred hot spot. The grid places are listed in main().
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tools/board_shapes.h"
#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;
using tools::Source;

constexpr int kCell = 64;
constexpr double kC = kCell / 2.0;  // centre of a grid cell
constexpr double kHexW = 58;        // the field's cell: 58 wide, 50 high

// ---- cells and tiles ----------------------------------------------------

// The bare cell: a dark slate inlay with a faint bevel, so holes (nothing
// drawn) and bare cells tell apart on a dark backdrop.
void Sota(cairo_t* cr) {
    tools::CellHex(cr, kC, kC, kHexW - 1);
    tools::Gradient(cr, kC - 25, 50, {{0, {0.25, 0.29, 0.36}}, {1, {0.14, 0.16, 0.21}}});
    Source(cr, {0.46, 0.52, 0.60});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    tools::CellHex(cr, kC, kC, kHexW - 9);
    Source(cr, {0.05, 0.06, 0.09}, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A marble slab of `layers` layers: each layer shows as a thicker lower
// edge, a warmer stone and one more gold ring round the rim, so the count
// reads around an element standing on the slab.
void Tile(cairo_t* cr, int layers) {
    const Rgb top[3] = {{0.95, 0.93, 0.88}, {0.93, 0.83, 0.66}, {0.88, 0.66, 0.58}};
    const Rgb bottom[3] = {{0.76, 0.73, 0.67}, {0.74, 0.60, 0.42}, {0.66, 0.42, 0.36}};
    const int i = layers - 1;
    // The slab's thickness below it.
    for (int k = layers; k >= 1; --k) {
        tools::CellHex(cr, kC, kC + 1.2 * k, kHexW - 1);
        Source(cr, tools::Shade(bottom[i], 0.55 - 0.06 * k));
        cairo_fill(cr);
    }
    tools::CellHex(cr, kC, kC - 0.5, kHexW - 1);
    tools::Gradient(cr, kC - 25, 50, {{0, top[i]}, {1, bottom[i]}});
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Veins.
    cairo_set_line_width(cr, 0.8);
    Source(cr, tools::Shade(bottom[i], 0.7), 0.45);
    cairo_move_to(cr, kC - 20, kC - 12);
    cairo_curve_to(cr, kC - 8, kC - 4, kC + 2, kC - 16, kC + 18, kC - 6);
    cairo_move_to(cr, kC - 14, kC + 14);
    cairo_curve_to(cr, kC - 2, kC + 6, kC + 10, kC + 18, kC + 22, kC + 8);
    cairo_stroke(cr);
    // Gold rings, one per layer, near the rim.
    for (int k = 0; k < layers; ++k) {
        tools::CellHex(cr, kC, kC - 0.5, kHexW - 6 - 5 * k);
        Source(cr, k == 0 ? tools::kGold : tools::kGoldBright, 0.95);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// Selection: a golden frame round the cell, and an inner light added over it.
void Selected(cairo_t* cr) {
    tools::CellHex(cr, kC, kC, kHexW - 2);
    Source(cr, tools::kGoldBright);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    tools::CellHex(cr, kC, kC, kHexW + 3);
    Source(cr, tools::kGoldBright, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
void SelectedLight(cairo_t* cr) {
    cairo_save(cr);
    tools::CellHex(cr, kC, kC, kHexW - 4);
    cairo_clip(cr);
    tools::LightSpot(cr, kC, kC, 34, {1.0, 0.86, 0.45}, 0.55);
    cairo_restore(cr);
}

// ---- boxes and locks ----------------------------------------------------

// A wooden crate over the cell, its strength from 0 (cracked, last hit) to
// 2 (banded with bronze).
void Box(cairo_t* cr, int strength) {
    const double x = kC - 23, y = kC - 22, w = 46, h = 44;
    const Rgb wood = strength == 0 ? Rgb{0.72, 0.52, 0.30} : Rgb{0.60, 0.40, 0.20};
    tools::RoundedRect(cr, x, y, w, h, 4);
    tools::Gradient(cr, y, h, {{0, tools::Shade(wood, 1.2)}, {1, tools::Shade(wood, 0.8)}});
    Source(cr, {0.25, 0.14, 0.05});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Planks.
    Source(cr, {0.30, 0.18, 0.07}, 0.8);
    cairo_set_line_width(cr, 1.2);
    for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, x + 2, y + k * h / 4);
        cairo_line_to(cr, x + w - 2, y + k * h / 4);
    }
    cairo_stroke(cr);
    // The frame and the diagonal brace.
    Source(cr, tools::Shade(wood, 0.65));
    cairo_set_line_width(cr, 5);
    tools::RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 6, y + h - 6);
    cairo_line_to(cr, x + w - 6, y + 6);
    cairo_stroke(cr);
    if (strength == 0) {
        // Cracks.
        Source(cr, {0.12, 0.06, 0.02});
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, x + 12, y + 4);
        cairo_line_to(cr, x + 18, y + 16);
        cairo_line_to(cr, x + 14, y + 24);
        cairo_line_to(cr, x + 22, y + 34);
        cairo_move_to(cr, x + w - 8, y + h - 4);
        cairo_line_to(cr, x + w - 16, y + h - 14);
        cairo_stroke(cr);
    }
    if (strength >= 1) {
        // Nails at the corners.
        Source(cr, {0.85, 0.82, 0.75});
        for (double nx : {x + 6, x + w - 6})
            for (double ny : {y + 6, y + h - 6}) {
                cairo_arc(cr, nx, ny, 1.8, 0, 2 * M_PI);
                cairo_fill(cr);
            }
    }
    if (strength == 2) {
        // Bronze bands.
        for (double bx : {x + 11, x + w - 17}) {
            cairo_rectangle(cr, bx, y - 1, 6, h + 2);
            tools::GoldFill(cr, y, h, 0.8);
            Source(cr, tools::kBronze);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

// One chain across the cell from corner to corner, of links `size` long.
void Chain(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb metal, double size) {
    const double len = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    int k = 0;
    for (double t = 0; t + size <= len + 0.1; t += size * 0.8, ++k) {
        const double hh = (k % 2) ? size * 0.22 : size * 0.38;
        tools::RoundedRect(cr, t, -hh, size, 2 * hh, hh);
        Source(cr, tools::Shade(metal, 0.45));
        cairo_set_line_width(cr, 3.4);
        cairo_stroke_preserve(cr);
        Source(cr, metal);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A lock drawn over an element: a ring of chain round it and a padlock at
// the bottom, the middle left open so the element shows. Level 1 bronze,
// level 2 iron, heavier and chained to the corners as well.
void Lock(cairo_t* cr, int level) {
    const Rgb metal = level == 1 ? Rgb{0.88, 0.60, 0.24} : Rgb{0.72, 0.76, 0.82};
    if (level == 2)
        for (double a : {-150.0, -30.0, 30.0, 150.0}) {
            const double rad = a * M_PI / 180;
            Chain(cr, kC + 21 * std::cos(rad), kC + 21 * std::sin(rad), kC + 31 * std::cos(rad),
                  kC + 31 * std::sin(rad), metal, 7);
        }
    const int links = 14;
    for (int k = 0; k < links; ++k) {
        const double a = 2 * M_PI * k / links, r = 22;
        cairo_save(cr);
        cairo_translate(cr, kC + r * std::cos(a), kC + r * std::sin(a));
        cairo_rotate(cr, a + M_PI / 2);
        const double hh = (k % 2) ? 1.6 : 3.0, len = level == 2 ? 6.5 : 5.5;
        tools::RoundedRect(cr, -len, -hh, 2 * len, 2 * hh, hh);
        Source(cr, tools::Shade(metal, 0.4));
        cairo_set_line_width(cr, level == 2 ? 4.2 : 3.4);
        cairo_stroke_preserve(cr);
        Source(cr, metal);
        cairo_set_line_width(cr, level == 2 ? 2.4 : 1.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The padlock.
    const double px = kC, py = kC + 21;
    cairo_arc(cr, px, py - 5, 5.5, M_PI, 2 * M_PI);
    Source(cr, tools::Shade(metal, 0.4));
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    tools::RoundedRect(cr, px - 8, py - 5, 16, 13, 2.5);
    tools::Gradient(cr, py - 5, 13, {{0, tools::Shade(metal, 1.15)}, {1, tools::Shade(metal, 0.6)}});
    Source(cr, tools::Shade(metal, 0.3));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Source(cr, {0.08, 0.05, 0.03});
    cairo_arc(cr, px, py, 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, px - 0.8, py, 1.6, 4);
    cairo_fill(cr);
}

// ---- elements -----------------------------------------------------------

void Element(cairo_t* cr, int c) {
    // A faint dark halo keeps the emblem clear of light slabs.
    tools::ElementShape(cr, c, kC, kC + 1, 22.5);
    Source(cr, {0, 0, 0}, 0.35);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    tools::GlossyShape(cr, c, kC, kC, 21.5);
}

// The idle glint: a white four-pointed sparkle over a soft light of the
// element's colour, added to the picture under it.
void ElementLight(cairo_t* cr, int c) {
    tools::LightSpot(cr, kC, kC, 26, tools::Mix(tools::kElementColour[c], {1, 1, 1}, 0.4), 0.55);
    Source(cr, {1, 1, 1}, 0.95);
    const double cx = kC - 7, cy = kC - 8;
    cairo_move_to(cr, cx, cy - 14);
    cairo_line_to(cr, cx + 2.2, cy - 2.2);
    cairo_line_to(cr, cx + 14, cy);
    cairo_line_to(cr, cx + 2.2, cy + 2.2);
    cairo_line_to(cr, cx, cy + 14);
    cairo_line_to(cr, cx - 2.2, cy + 2.2);
    cairo_line_to(cr, cx - 14, cy);
    cairo_line_to(cr, cx - 2.2, cy - 2.2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Stones: grey rocks of five outlines, each with its own light.
const double kStone[5][8] = {{0.95, 0.80, 0.90, 1.00, 0.78, 0.92, 0.85, 0.88},
                             {0.80, 1.00, 0.75, 0.90, 0.95, 0.70, 0.92, 0.86},
                             {1.00, 0.70, 0.95, 0.80, 0.90, 0.95, 0.72, 0.90},
                             {0.85, 0.92, 1.00, 0.72, 0.88, 0.80, 1.00, 0.78},
                             {0.75, 0.95, 0.85, 0.95, 0.70, 1.00, 0.82, 0.96}};
void StonePath(cairo_t* cr, int v, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 4 + v * 0.3, k = r * kStone[v][i];
        if (i == 0)
            cairo_move_to(cr, kC + k * std::cos(a), kC + 2 + k * 0.9 * std::sin(a));
        else
            cairo_line_to(cr, kC + k * std::cos(a), kC + 2 + k * 0.9 * std::sin(a));
    }
    cairo_close_path(cr);
}
void Stone(cairo_t* cr, int v) {
    const double tone = 0.50 + 0.04 * v;
    StonePath(cr, v, 22);
    tools::Gradient(cr, kC - 20, 42,
                    {{0, {tone + 0.22, tone + 0.22, tone + 0.2}}, {1, {tone - 0.22, tone - 0.22, tone - 0.2}}});
    Source(cr, {0.15, 0.15, 0.16});
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Facets and a crack.
    Source(cr, {0.2, 0.2, 0.22}, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, kC - 10 + 3 * v, kC - 14);
    cairo_line_to(cr, kC - 2, kC - 2);
    cairo_line_to(cr, kC + 12 - 2 * v, kC + 4);
    cairo_move_to(cr, kC - 2, kC - 2);
    cairo_line_to(cr, kC - 6, kC + 14);
    cairo_stroke(cr);
    Source(cr, {1, 1, 1}, 0.25);
    cairo_move_to(cr, kC - 14, kC - 6);
    cairo_line_to(cr, kC - 6, kC - 14);
    cairo_stroke(cr);
}
// The stone's light, added over it: a cool rim light on its upper edge.
void StoneLight(cairo_t* cr, int v) {
    cairo_save(cr);
    StonePath(cr, v, 22);
    cairo_clip(cr);
    tools::LightSpot(cr, kC - 8, kC - 10, 20, {0.75, 0.85, 1.0}, 0.45);
    cairo_restore(cr);
    StonePath(cr, v, 22);
    Source(cr, {0.8, 0.9, 1.0}, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Emeralds of three sizes: an octagonal cut with a table and facets.
void Emerald(cairo_t* cr, int size) {
    const double r = 12 + 5 * size;
    const Rgb green{0.10, 0.78, 0.38};
    auto octagon = [cr](double rx, double ry) {
        cairo_new_path(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = M_PI / 8 + i * M_PI / 4;
            if (i == 0)
                cairo_move_to(cr, kC + rx * std::cos(a), kC + ry * std::sin(a));
            else
                cairo_line_to(cr, kC + rx * std::cos(a), kC + ry * std::sin(a));
        }
        cairo_close_path(cr);
    };
    tools::LightSpot(cr, kC, kC, r + 8, {0.4, 1.0, 0.6}, 0.35);
    octagon(r * 0.82, r);
    tools::Gradient(cr, kC - r, 2 * r, {{0, {0.55, 1.0, 0.70}}, {0.5, green}, {1, {0.02, 0.35, 0.15}}});
    Source(cr, {0.02, 0.22, 0.10});
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    octagon(r * 0.46, r * 0.56);
    Source(cr, {0.45, 0.98, 0.62}, 0.8);
    cairo_fill_preserve(cr);
    Source(cr, {0.85, 1.0, 0.9}, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Facet lines from the table to the girdle.
    Source(cr, {0.02, 0.3, 0.12}, 0.6);
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI / 8 + i * M_PI / 4;
        cairo_move_to(cr, kC + r * 0.46 * std::cos(a), kC + r * 0.56 * std::sin(a));
        cairo_line_to(cr, kC + r * 0.82 * std::cos(a), kC + r * std::sin(a));
    }
    cairo_stroke(cr);
    Source(cr, {1, 1, 1}, 0.85);
    cairo_arc(cr, kC - r * 0.2, kC - r * 0.3, 2 + size * 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
}
// The halo an emerald shows as it is made, added over the field.
void EmeraldHalo(cairo_t* cr, int size) {
    tools::LightSpot(cr, kC, kC, 20 + 4 * size, {0.45, 1.0, 0.6}, 0.8);
    Source(cr, {0.7, 1.0, 0.8}, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, kC, kC, 16 + 4 * size, 0, 2 * M_PI);
    cairo_stroke(cr);
}

// The descender: a black-figure amphora, to be brought out at the bottom.
void AmphoraPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kC - 6, kC - 20);
    cairo_line_to(cr, kC + 6, kC - 20);
    cairo_curve_to(cr, kC + 6, kC - 14, kC + 4, kC - 12, kC + 6, kC - 9);
    cairo_curve_to(cr, kC + 19, kC - 5, kC + 18, kC + 10, kC + 8, kC + 18);
    cairo_line_to(cr, kC + 7, kC + 22);
    cairo_line_to(cr, kC - 7, kC + 22);
    cairo_line_to(cr, kC - 8, kC + 18);
    cairo_curve_to(cr, kC - 18, kC + 10, kC - 19, kC - 5, kC - 6, kC - 9);
    cairo_curve_to(cr, kC - 4, kC - 12, kC - 6, kC - 14, kC - 6, kC - 20);
    cairo_close_path(cr);
}
void Amphora(cairo_t* cr) {
    const Rgb clay{0.88, 0.45, 0.18};
    // Handles.
    Source(cr, {0.15, 0.07, 0.03});
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, kC - 10, kC - 9, 6, M_PI * 0.6, M_PI * 1.6);
    cairo_stroke(cr);
    cairo_arc_negative(cr, kC + 10, kC - 9, 6, M_PI * 0.4, -M_PI * 0.6);
    cairo_stroke(cr);
    AmphoraPath(cr);
    tools::Gradient(cr, kC - 20, 42, {{0, tools::Shade(clay, 1.1)}, {1, tools::Shade(clay, 0.6)}});
    Source(cr, {0.15, 0.07, 0.03});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The black band with a meander and a white down arrow on it.
    cairo_save(cr);
    AmphoraPath(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, kC - 20, kC - 3, 40, 14);
    Source(cr, {0.10, 0.05, 0.03});
    cairo_fill(cr);
    Source(cr, clay);
    cairo_set_line_width(cr, 1.2);
    for (int i = -3; i <= 2; ++i) {
        const double x = kC + i * 6;
        cairo_move_to(cr, x, kC + 9);
        cairo_line_to(cr, x, kC - 1);
        cairo_line_to(cr, x + 4, kC - 1);
        cairo_line_to(cr, x + 4, kC + 5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Source(cr, {1, 1, 1}, 0.5);
    cairo_move_to(cr, kC - 10, kC - 6);
    cairo_curve_to(cr, kC - 13, kC - 2, kC - 13, kC + 4, kC - 11, kC + 8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}
// Its light: a warm glow added over it, pulsed by its effect.
void AmphoraLight(cairo_t* cr) { tools::LightSpot(cr, kC, kC, 30, {1.0, 0.75, 0.35}, 0.6); }
// The arrow under it: gold, pointing down.
void DownArrow(cairo_t* cr) {
    tools::ArrowPath(cr, kC, kC - 10, 90, 0, 20, 6, 11);
    tools::GoldFill(cr, kC - 10, 20);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Time bonus: an hourglass on a blue medallion. Points bonus: a gold coin
// with a laurel star.
void Medallion(cairo_t* cr, Rgb face) {
    cairo_arc(cr, kC, kC, 20, 0, 2 * M_PI);
    tools::Gradient(cr, kC - 20, 40, {{0, tools::Shade(face, 1.35)}, {1, tools::Shade(face, 0.6)}});
    Source(cr, tools::kGoldBright);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, kC, kC, 22, 0, 2 * M_PI);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}
void Hourglass(cairo_t* cr) {
    Medallion(cr, {0.16, 0.34, 0.70});
    cairo_move_to(cr, kC - 9, kC - 13);
    cairo_line_to(cr, kC + 9, kC - 13);
    cairo_line_to(cr, kC + 1.5, kC);
    cairo_line_to(cr, kC + 9, kC + 13);
    cairo_line_to(cr, kC - 9, kC + 13);
    cairo_line_to(cr, kC - 1.5, kC);
    cairo_close_path(cr);
    Source(cr, {0.9, 0.95, 1.0}, 0.85);
    cairo_fill_preserve(cr);
    Source(cr, tools::kGoldBright);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Sand.
    cairo_move_to(cr, kC - 5, kC - 8);
    cairo_line_to(cr, kC + 5, kC - 8);
    cairo_line_to(cr, kC, kC - 1);
    cairo_close_path(cr);
    cairo_move_to(cr, kC - 7, kC + 12);
    cairo_line_to(cr, kC + 7, kC + 12);
    cairo_line_to(cr, kC, kC + 6);
    cairo_close_path(cr);
    Source(cr, {0.95, 0.75, 0.3});
    cairo_fill(cr);
}
void Coin(cairo_t* cr) {
    cairo_arc(cr, kC, kC, 20, 0, 2 * M_PI);
    tools::GoldFill(cr, kC - 20, 40);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, kC, kC, 15, 0, 2 * M_PI);
    Source(cr, tools::kBronze, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A plus sign: points.
    cairo_rectangle(cr, kC - 9, kC - 2.5, 18, 5);
    cairo_rectangle(cr, kC - 2.5, kC - 9, 5, 18);
    Source(cr, {0.45, 0.22, 0.02});
    cairo_fill(cr);
}

// ---- bonuses ------------------------------------------------------------

// Directions of the field in degrees (0 right, 90 down): up, up-right,
// down-right, down, down-left, up-left.
const double kDir[6] = {-90, -30, 30, 90, 150, 210};

// A bonus: a bronze disc with white-gold arrows along its lines. The tile
// breaking kind (_sb) stands on a gold hexagon with a red jewel at its heart.
void Bonus(cairo_t* cr, const std::vector<int>& dirs, bool ring, bool breaks_tiles) {
    if (breaks_tiles) {
        tools::Hexagon(cr, kC, kC, 25);
        tools::GoldFill(cr, kC - 22, 44, 1.05);
        Source(cr, tools::kBronze);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_arc(cr, kC, kC, breaks_tiles ? 18 : 21, 0, 2 * M_PI);
    tools::Gradient(cr, kC - 21, 42, {{0, {0.42, 0.30, 0.20}}, {1, {0.16, 0.10, 0.06}}});
    Source(cr, breaks_tiles ? tools::kBronze : tools::kGold);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    const double reach = breaks_tiles ? 17 : 20;
    for (int d : dirs) tools::ArrowPath(cr, kC, kC, kDir[d], 3, reach, 3.6, 8);
    if (ring)
        for (double a : kDir) {
            const double rad = a * M_PI / 180;
            cairo_new_sub_path(cr);
            cairo_arc(cr, kC + 12 * std::cos(rad), kC + 12 * std::sin(rad), 3.4, 0, 2 * M_PI);
        }
    Source(cr, {1.0, 0.95, 0.78});
    cairo_fill_preserve(cr);
    Source(cr, {0.35, 0.2, 0.05});
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, kC, kC, breaks_tiles ? 4 : 3.4, 0, 2 * M_PI);
    Source(cr, breaks_tiles ? Rgb{0.9, 0.15, 0.1} : tools::kGoldBright);
    cairo_fill(cr);
}

// ---- chain arrows and bolts ---------------------------------------------

// A chain arrow sits on the edge between two cells, pointing to the next.
void ChainArrow(cairo_t* cr, int dir) {
    tools::ArrowPath(cr, kC, kC, kDir[dir], -11, 11, 5, 10);
    Source(cr, {0.2, 0.1, 0.0}, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    Source(cr, {1.0, 0.93, 0.55});
    cairo_fill(cr);
}

// A short bolt along a direction, white hot in a blue glow, for the lines
// the bonuses fire.
void BoltPath(cairo_t* cr, double len) {
    cairo_new_path(cr);
    cairo_move_to(cr, -len, 0);
    cairo_line_to(cr, -len * 0.4, -4);
    cairo_line_to(cr, -len * 0.1, 3);
    cairo_line_to(cr, len * 0.35, -3);
    cairo_line_to(cr, len, 0);
}
void Bolt(cairo_t* cr, double deg, Rgb glow) {
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, deg * M_PI / 180);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (auto [w, a] : {std::pair{9.0, 0.2}, {5.0, 0.45}}) {
        BoltPath(cr, 24);
        Source(cr, glow, a);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    BoltPath(cr, 24);
    Source(cr, {1, 1, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- the basket, shards and flashes -------------------------------------

// The basket tiles and descenders fly into: a krater of black-figure ware
// (46 x 56) that fills with marble from band 0 (empty) to 4 (heaped).
void KraterPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kC - 23, kC - 20);
    cairo_line_to(cr, kC + 23, kC - 20);
    cairo_curve_to(cr, kC + 20, kC - 2, kC + 16, kC + 10, kC + 6, kC + 14);
    cairo_line_to(cr, kC + 5, kC + 20);
    cairo_line_to(cr, kC + 12, kC + 26);
    cairo_line_to(cr, kC - 12, kC + 26);
    cairo_line_to(cr, kC - 5, kC + 20);
    cairo_line_to(cr, kC - 6, kC + 14);
    cairo_curve_to(cr, kC - 16, kC + 10, kC - 20, kC - 2, kC - 23, kC - 20);
    cairo_close_path(cr);
}
void Basket(cairo_t* cr, int band) {
    // The heap of slabs over the rim grows with the band.
    const tools::Rgb marble[2] = {{0.95, 0.93, 0.88}, {0.86, 0.74, 0.58}};
    for (int k = 0; k < band * 3; ++k) {
        const double x = kC - 16 + (k * 11) % 30, y = kC - 20 - 3 * (k / 4) - (k % 2) * 2;
        tools::CellHex(cr, x, y, 12);
        Source(cr, marble[k % 2]);
        cairo_fill_preserve(cr);
        Source(cr, tools::kBronze);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Handles.
    Source(cr, {0.12, 0.06, 0.03});
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, kC - 20, kC - 8, 6, M_PI * 0.5, M_PI * 1.5);
    cairo_stroke(cr);
    cairo_arc_negative(cr, kC + 20, kC - 8, 6, M_PI * 0.5, -M_PI * 0.5);
    cairo_stroke(cr);
    KraterPath(cr);
    tools::Gradient(cr, kC - 20, 46, {{0, {0.92, 0.50, 0.20}}, {1, {0.52, 0.24, 0.08}}});
    Source(cr, {0.12, 0.06, 0.03});
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The black band shows the fill: a gold level line rises with the band.
    cairo_save(cr);
    KraterPath(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, kC - 24, kC - 14, 48, 24);
    Source(cr, {0.10, 0.05, 0.03});
    cairo_fill(cr);
    if (band > 0) {
        const double h = 24.0 * band / 4;
        cairo_rectangle(cr, kC - 24, kC + 10 - h, 48, h);
        tools::Gradient(cr, kC + 10 - h, h, {{0, tools::kGoldBright}, {1, tools::kGoldBottom}});
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // Four marks on the band, one lit per band reached.
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, kC - 12 + 8 * k, kC + 4, 2.2, 0, 2 * M_PI);
        Source(cr, k < band ? tools::Rgb{1, 0.95, 0.75} : tools::Rgb{0.45, 0.25, 0.1});
        cairo_fill(cr);
    }
}
void BasketLight(cairo_t* cr, int band) {
    tools::LightSpot(cr, kC, kC - 6, 14 + 3 * band, {1.0, 0.85, 0.45}, 0.35 + 0.1 * band);
}

// Shards: small broken pieces of a lock (bronze), of the three boxes (light
// wood, wood, banded wood) and of each stone, four shapes each.
void Shard(cairo_t* cr, int shape, tools::Rgb c, double size) {
    const double pts[4][5][2] = {{{-1, -0.6}, {0.8, -1}, {1, 0.4}, {-0.2, 1}, {-0.9, 0.3}},
                                 {{-0.7, -1}, {1, -0.5}, {0.6, 0.9}, {-1, 0.7}, {-1, -0.2}},
                                 {{0, -1}, {1, 0}, {0.3, 1}, {-0.8, 0.6}, {-0.6, -0.5}},
                                 {{-1, -1}, {0.6, -0.8}, {1, 0.6}, {0.2, 0.5}, {-0.6, 1}}};
    cairo_new_path(cr);
    for (const auto& p : pts[shape]) cairo_line_to(cr, kC + p[0] * size, kC + p[1] * size);
    cairo_close_path(cr);
    tools::Gradient(cr, kC - size, 2 * size, {{0, tools::Shade(c, 1.25)}, {1, tools::Shade(c, 0.7)}});
    Source(cr, tools::Shade(c, 0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The tile show: a shine over a slab, added to it.
void TileShine(cairo_t* cr) {
    cairo_save(cr);
    tools::CellHex(cr, kC, kC, kHexW - 2);
    cairo_clip(cr);
    tools::LightSpot(cr, kC, kC, 34, {1.0, 0.95, 0.8}, 0.8);
    cairo_restore(cr);
    tools::CellHex(cr, kC, kC, kHexW - 2);
    Source(cr, {1, 0.95, 0.75}, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
// Where a hero's lightning strikes: a white star in a blue glow.
void Flash(cairo_t* cr) {
    tools::LightSpot(cr, kC, kC, 32, {0.55, 0.75, 1.0}, 0.8);
    Source(cr, {1, 1, 1}, 0.95);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.3, r = (i % 2) ? 18 : 28;
        cairo_move_to(cr, kC + 3 * std::cos(a + 1.3), kC + 3 * std::sin(a + 1.3));
        cairo_line_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
        cairo_line_to(cr, kC + 3 * std::cos(a - 1.3), kC + 3 * std::sin(a - 1.3));
    }
    cairo_fill(cr);
}
// The hero's lightning, 243 x 40, from its left end to its right end; the
// board stretches it to the distance it spans.
void HeroLightning(cairo_t* cr) {
    const double ys[] = {20, 12, 26, 14, 24, 10, 27, 16, 22, 20};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (auto [w, a, c] : {std::tuple{12.0, 0.2, tools::Rgb{1.0, 0.8, 0.3}},
                           {6.0, 0.5, tools::Rgb{1.0, 0.85, 0.4}},
                           {2.4, 1.0, tools::Rgb{1, 1, 0.95}}}) {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) cairo_line_to(cr, 4 + i * 235.0 / 9, ys[i]);
        Source(cr, c, a);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
}

// ---- the grid -----------------------------------------------------------

struct Place {
    int col, row;
    std::function<void(cairo_t*)> paint;
};

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_board", {"pictures"}, &game)) return rc;
    std::vector<Place> places;
    auto at = [&](int col, int row, std::function<void(cairo_t*)> paint) {
        places.push_back({col, row, std::move(paint)});
    };
    // Row 0: cells, highlights, boxes, locks, the descender, time and points.
    at(0, 0, Sota);
    for (int l = 1; l <= 3; ++l) at(l, 0, [l](cairo_t* cr) { Tile(cr, l); });
    at(4, 0, Selected);
    at(5, 0, SelectedLight);
    for (int s = 0; s < 3; ++s) at(6 + s, 0, [s](cairo_t* cr) { Box(cr, s); });
    at(9, 0, [](cairo_t* cr) { Lock(cr, 1); });
    at(10, 0, [](cairo_t* cr) { Lock(cr, 2); });
    at(11, 0, [](cairo_t* cr) {
        // The urn is drawn a little larger than its path, to stand as tall as an element.
        cairo_translate(cr, kC, kC);
        cairo_scale(cr, 1.12, 1.08);
        cairo_translate(cr, -kC, -kC);
        Amphora(cr);
    });
    at(12, 0, AmphoraLight);
    at(13, 0, DownArrow);
    at(14, 0, Hourglass);
    at(15, 0, Coin);
    // Row 1: elements 0..6, their glints and the flying hourglass.
    for (int c = 0; c < 7; ++c) {
        at(c, 1, [c](cairo_t* cr) { Element(cr, c); });
        at(7 + c, 1, [c](cairo_t* cr) { ElementLight(cr, c); });
    }
    // The time bonus in flight: the hourglass in a glow of its own.
    at(14, 1, [](cairo_t* cr) {
        tools::LightSpot(cr, kC, kC, 31, {0.6, 0.8, 1.0}, 0.6);
        Hourglass(cr);
    });
    // Row 2: stones and their lights, emeralds and their halos.
    for (int v = 0; v < 5; ++v) {
        at(v, 2, [v](cairo_t* cr) { Stone(cr, v); });
        at(5 + v, 2, [v](cairo_t* cr) { StoneLight(cr, v); });
    }
    for (int s = 0; s < 3; ++s) {
        at(10 + s, 2, [s](cairo_t* cr) { Emerald(cr, s); });
        at(13 + s, 2, [s](cairo_t* cr) { EmeraldHalo(cr, s); });
    }
    // Rows 3 and 4: the twelve bonuses, plain and tile breaking, in the order
    // u, u_r, d_r, d, d_l, u_l, u_r_d_l, u_d, d_r_u_l, krest, vokrug, vse.
    const std::vector<int> lines[12] = {{0},    {1},    {2},    {3},          {4}, {5},
                                        {1, 4}, {0, 3}, {2, 5}, {1, 2, 4, 5}, {},  {0, 1, 2, 3, 4, 5}};
    for (int b = 0; b < 12; ++b)
        for (int sb = 0; sb < 2; ++sb) {
            const std::vector<int> dirs = lines[b];
            at(b, 3 + sb, [dirs, b, sb](cairo_t* cr) { Bonus(cr, dirs, b == 10, sb == 1); });
        }
    // Row 5: chain arrows and bonus bolts, both by direction u .. u_l.
    for (int d = 0; d < 6; ++d) {
        at(d, 5, [d](cairo_t* cr) { ChainArrow(cr, d); });
        at(6 + d, 5, [d](cairo_t* cr) { Bolt(cr, kDir[d], {0.45, 0.7, 1.0}); });
    }
    // The hero's bolt: golden.
    at(12, 5, [](cairo_t* cr) { Bolt(cr, -90, {1.0, 0.8, 0.3}); });

    // Row 6: the basket's five bands and their lights, the tile show, the
    // hero lightning's flash.
    for (int b = 0; b < 5; ++b) {
        at(b, 6, [b](cairo_t* cr) { Basket(cr, b); });
        at(5 + b, 6, [b](cairo_t* cr) { BasketLight(cr, b); });
    }
    at(10, 6, TileShine);
    at(11, 6, Flash);
    // Rows 7 to 9: four shards each of the lock, the three boxes and the five
    // stones.
    const tools::Rgb lock{0.88, 0.60, 0.24}, wood[3] = {{0.72, 0.52, 0.30}, {0.60, 0.40, 0.20}, {0.55, 0.36, 0.18}};
    for (int k = 0; k < 4; ++k) {
        at(k, 7, [k, lock](cairo_t* cr) { Shard(cr, k, lock, 7); });
        for (int b = 0; b < 3; ++b) at(4 + 4 * b + k, 7, [k, b, wood](cairo_t* cr) { Shard(cr, k, wood[b], 9); });
        for (int v = 0; v < 5; ++v) {
            const double tone = 0.50 + 0.04 * v;
            at((4 * v + k) % 16, 8 + (4 * v + k) / 16, [k, tone](cairo_t* cr) {
                Shard(cr, k, {tone, tone, tone - 0.02}, 8);
            });
        }
    }

    tools::Surface s = tools::Painted(16 * kCell, 10 * kCell, CAIRO_FORMAT_ARGB32, [&](cairo_t* cr) {
        for (const Place& p : places) tools::Cell(cr, p.col * kCell, p.row * kCell, kCell, kCell, p.paint);
        // The hero lightning lies across four cells of row 9, from x 256, y 588.
        tools::Cell(cr, 256, 588, 243, 40, HeroLightning);
    });
    return tools::WritePng(s.get(), game + "/pictures/board_cells.png", "gen_board") ? 0 : 1;
}
