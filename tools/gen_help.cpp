// Draws the help window's pictures with Cairo into the game folder, all on
// one texture (pictures/help.png): the demos' field panel and its bronze
// frame, the pointer and a mouse with the left button up and pressed, two
// elements, the selected cell and its light, the chain arrow, a marble
// tile, the basket, and three pictures for the texts below the demos (an
// hourglass, a hero medallion, a broken tile).
// Usage: gen_help GAME_FOLDER
// The layout below is the one the SPRITES rows of q_engine_data.lua name.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/board_shapes.h"
#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;
using tools::RoundedRect;
using tools::Source;

constexpr int kTexW = 1024, kTexH = 512;
constexpr int kPanelW = 300, kPanelH = 180;  // back at (0, 0), frame at (300, 0)

// The demos' field: a dark slate panel with a band of cells.
void Panel(cairo_t* cr) {
    RoundedRect(cr, 3, 3, kPanelW - 6, kPanelH - 6, 12);
    tools::Gradient(cr, 3, kPanelH - 6, {{0, Rgb{0.22, 0.26, 0.34}}, {1, Rgb{0.10, 0.12, 0.17}}});
    cairo_new_path(cr);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            const double cx = 34 + col * 46 + (row % 2) * 23, cy = 50 + row * 40;
            tools::CellHex(cr, cx, cy, 50);
            Source(cr, Rgb{0.30, 0.35, 0.44}, 0.8);
            cairo_fill_preserve(cr);
            Source(cr, Rgb{0.46, 0.52, 0.60});
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
}

// A bronze frame round the panel, open in the middle.
void PanelFrame(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRect(cr, 0, 0, kPanelW, kPanelH, 14);
    RoundedRect(cr, 7, 7, kPanelW - 14, kPanelH - 14, 10);
    tools::Gradient(cr, 0, kPanelH, {{0, Rgb{0.70, 0.50, 0.20}}, {0.5, tools::kBronze}, {1, Rgb{0.55, 0.36, 0.12}}});
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The pointer: a gilded arrow with its tip at the top-left corner.
void Pointer(cairo_t* cr) {
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 2, 26);
    cairo_line_to(cr, 8, 20);
    cairo_line_to(cr, 13, 30);
    cairo_line_to(cr, 17, 28);
    cairo_line_to(cr, 12, 18);
    cairo_line_to(cr, 21, 18);
    cairo_close_path(cr);
    tools::GoldFill(cr, 2, 28);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A mouse, its left button lit when pressed.
void Mouse(cairo_t* cr, bool pressed) {
    RoundedRect(cr, 2, 2, 24, 36, 11);
    tools::MarbleFill(cr, 2, 36);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 2);
    cairo_line_to(cr, 14, 16);
    cairo_move_to(cr, 2, 16);
    cairo_line_to(cr, 26, 16);
    cairo_stroke(cr);
    if (pressed) {
        cairo_move_to(cr, 13, 3);
        cairo_line_to(cr, 13, 15);
        cairo_line_to(cr, 3, 15);
        cairo_curve_to(cr, 3, 8, 6, 3, 13, 3);
        cairo_close_path(cr);
        Source(cr, Rgb{0.86, 0.16, 0.14});
        cairo_fill(cr);
    }
}

void Hourglass(cairo_t* cr) {
    cairo_rectangle(cr, 18, 8, 60, 8);
    cairo_rectangle(cr, 18, 80, 60, 8);
    tools::GoldFill(cr, 8, 80);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 16);
    cairo_line_to(cr, 72, 16);
    cairo_line_to(cr, 52, 48);
    cairo_line_to(cr, 72, 80);
    cairo_line_to(cr, 24, 80);
    cairo_line_to(cr, 44, 48);
    cairo_close_path(cr);
    Source(cr, Rgb{0.75, 0.88, 0.95}, 0.7);
    cairo_fill_preserve(cr);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The sand running down.
    cairo_move_to(cr, 34, 30);
    cairo_line_to(cr, 62, 30);
    cairo_line_to(cr, 48, 46);
    cairo_close_path(cr);
    cairo_move_to(cr, 30, 78);
    cairo_line_to(cr, 66, 78);
    cairo_line_to(cr, 48, 62);
    cairo_close_path(cr);
    Source(cr, Rgb{0.90, 0.72, 0.35});
    cairo_fill(cr);
}

void Medallion(cairo_t* cr) {
    cairo_arc(cr, 48, 48, 40, 0, 2 * M_PI);
    tools::GoldFill(cr, 8, 80);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, 48, 48, 30, 0, 2 * M_PI);
    Source(cr, Rgb{0.16, 0.22, 0.40});
    cairo_fill(cr);
    // A lightning bolt: the hero's power.
    cairo_move_to(cr, 54, 22);
    cairo_line_to(cr, 38, 52);
    cairo_line_to(cr, 50, 52);
    cairo_line_to(cr, 42, 76);
    cairo_line_to(cr, 60, 44);
    cairo_line_to(cr, 48, 44);
    cairo_close_path(cr);
    Source(cr, tools::kGoldBright);
    cairo_fill(cr);
}

void BrokenTile(cairo_t* cr) {
    tools::CellHex(cr, 48, 50, 84);
    tools::MarbleFill(cr, 14, 72);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 30, 22);
    cairo_line_to(cr, 46, 46);
    cairo_line_to(cr, 38, 62);
    cairo_line_to(cr, 56, 80);
    cairo_move_to(cr, 46, 46);
    cairo_line_to(cr, 70, 40);
    Source(cr, Rgb{0.25, 0.18, 0.10});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void Basket(cairo_t* cr) {
    cairo_move_to(cr, 6, 18);
    cairo_line_to(cr, 66, 18);
    cairo_line_to(cr, 56, 54);
    cairo_line_to(cr, 16, 54);
    cairo_close_path(cr);
    tools::Gradient(cr, 18, 36, {{0, Rgb{0.78, 0.58, 0.30}}, {1, Rgb{0.48, 0.32, 0.12}}});
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Weave and handle.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, 6 + i * 2.5, 18 + i * 9);
        cairo_line_to(cr, 66 - i * 2.5, 18 + i * 9);
    }
    cairo_stroke(cr);
    cairo_arc(cr, 36, 18, 22, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

template <typename Paint>
void At(cairo_t* cr, double x, double y, double w, double h, Paint&& paint) {
    tools::Cell(cr, x, y, w, h, paint);
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_help", {"pictures"}, &game)) return rc;
    const bool ok = tools::SavePng("gen_help", game + "/pictures", "help.png", kTexW, kTexH, [](cairo_t* cr, int, int) {
        At(cr, 0, 0, kPanelW, kPanelH, Panel);
        At(cr, 300, 0, kPanelW, kPanelH, PanelFrame);
        At(cr, 600, 0, 32, 32, Pointer);
        At(cr, 640, 0, 28, 40, [](cairo_t* c) { Mouse(c, false); });
        At(cr, 670, 0, 28, 40, [](cairo_t* c) { Mouse(c, true); });
        At(cr, 700, 0, 48, 48, [](cairo_t* c) { tools::GlossyShape(c, 0, 24, 24, 20); });
        At(cr, 750, 0, 48, 48, [](cairo_t* c) { tools::GlossyShape(c, 1, 24, 24, 20); });
        At(cr, 800, 0, 60, 52, [](cairo_t* c) {
            tools::CellHex(c, 30, 26, 56);
            Source(c, tools::kGoldBright, 0.35);
            cairo_fill_preserve(c);
            Source(c, tools::kGoldBright);
            cairo_set_line_width(c, 3);
            cairo_stroke(c);
        });
        At(cr, 860, 0, 64, 64, [](cairo_t* c) { tools::LightSpot(c, 32, 32, 31, tools::kGoldBright, 0.8); });
        At(cr, 930, 0, 40, 20, [](cairo_t* c) {
            tools::ArrowPath(c, 2, 10, 0, 0, 36, 5, 9);
            Source(c, tools::kGoldBright);
            cairo_fill_preserve(c);
            Source(c, tools::kBronze);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
        });
        At(cr, 600, 64, 60, 52, [](cairo_t* c) {
            tools::CellHex(c, 30, 26, 56);
            tools::MarbleFill(c, 2, 48);
            Source(c, tools::kBronze);
            cairo_set_line_width(c, 1.5);
            cairo_stroke(c);
        });
        At(cr, 670, 64, 72, 56, Basket);
        At(cr, 0, 180, 96, 96, Hourglass);
        At(cr, 100, 180, 96, 96, Medallion);
        At(cr, 200, 180, 96, 96, BrokenTile);
    });
    return ok ? 0 : 1;
}
