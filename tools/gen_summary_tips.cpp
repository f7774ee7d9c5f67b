// Draws the pictures of the level summary and the tip window: the hero
// niche (its marble back and gilded frame), each location's hero as a dark
// shadow, as the same shadow lit in bronze as the location fills, and as the
// revealed figure; the two torches beside the niche; and the tip's arrow.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;

constexpr int kHeroes = 5;  // four locations and the hero after the last
constexpr int kFigureW = 200, kFigureH = 260;
constexpr int kNicheW = 240, kNicheH = 300;
constexpr int kTorchW = 40, kTorchH = 120;
constexpr int kArrowW = 48, kArrowH = 64;
bool g_ok = true;

// Each hero's tunic and what he holds.
struct Look {
    Rgb tunic;
    int attribute;  // 0 spear, 1 bow, 2 shield, 3 trident, 4 club
};
const Look kLooks[kHeroes] = {
    {{0.62, 0.16, 0.12}, 0}, {{0.16, 0.36, 0.62}, 1}, {{0.20, 0.50, 0.26}, 2},
    {{0.50, 0.22, 0.55}, 3}, {{0.78, 0.55, 0.12}, 4},
};

// The figure's outline as one path: head, shoulders, tunic, legs, and what
// he holds.
void FigurePath(cairo_t* cr, int attribute) {
    const double cx = kFigureW / 2.0;
    cairo_new_path(cr);
    cairo_arc(cr, cx, 46, 22, 0, 2 * M_PI);  // head
    cairo_new_sub_path(cr);                   // body: shoulders to the tunic's hem
    cairo_move_to(cr, cx - 40, 86);
    cairo_line_to(cr, cx + 40, 86);
    cairo_line_to(cr, cx + 50, 180);
    cairo_line_to(cr, cx - 50, 180);
    cairo_close_path(cr);
    cairo_rectangle(cr, cx - 30, 180, 20, 66);  // legs
    cairo_rectangle(cr, cx + 10, 180, 20, 66);
    cairo_rectangle(cr, cx - 50, 76, 100, 16);  // shoulders
    switch (attribute) {
        case 0: cairo_rectangle(cr, cx + 56, 10, 6, 240); break;  // spear
        case 1:
            cairo_new_sub_path(cr);  // bow
            cairo_arc(cr, cx - 50, 130, 60, -M_PI / 2.6, M_PI / 2.6);
            cairo_arc_negative(cr, cx - 50, 130, 54, M_PI / 2.6, -M_PI / 2.6);
            cairo_close_path(cr);
            break;
        case 2:
            cairo_new_sub_path(cr);  // round shield
            cairo_arc(cr, cx - 52, 140, 36, 0, 2 * M_PI);
            break;
        case 3:
            cairo_rectangle(cr, cx + 56, 30, 6, 220);  // trident
            cairo_rectangle(cr, cx + 40, 30, 38, 6);
            cairo_rectangle(cr, cx + 40, 10, 6, 24);
            cairo_rectangle(cr, cx + 72, 10, 6, 24);
            cairo_rectangle(cr, cx + 56, 4, 6, 30);
            break;
        default:
            cairo_new_sub_path(cr);  // club
            cairo_move_to(cr, cx + 50, 200);
            cairo_line_to(cr, cx + 60, 200);
            cairo_line_to(cr, cx + 84, 70);
            cairo_line_to(cr, cx + 62, 66);
            cairo_close_path(cr);
            break;
    }
}

// 0 the shadow, 1 the shadow lit in bronze, 2 the hero himself.
void Figure(cairo_t* cr, int hero, int kind) {
    const Look& look = kLooks[hero];
    FigurePath(cr, look.attribute);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (kind == 0) {
        tools::Source(cr, {0.10, 0.09, 0.12}, 0.92);
        cairo_fill(cr);
        return;
    }
    if (kind == 1) {
        tools::Gradient(cr, 0, kFigureH, {{0, tools::kGoldBright}, {0.5, tools::kGold}, {1, tools::kBronze}});
        tools::Source(cr, tools::kBronze, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    // The revealed hero: skin, tunic and a gilded attribute over the outline.
    tools::Source(cr, tools::kGold);
    cairo_fill(cr);
    const double cx = kFigureW / 2.0;
    cairo_arc(cr, cx, 46, 20, 0, 2 * M_PI);
    tools::Source(cr, {0.93, 0.76, 0.60});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 38, 88);
    cairo_line_to(cr, cx + 38, 88);
    cairo_line_to(cr, cx + 48, 178);
    cairo_line_to(cr, cx - 48, 178);
    cairo_close_path(cr);
    tools::Gradient(cr, 88, 90, {{0, tools::Shade(look.tunic, 1.3)}, {1, look.tunic}});
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 28, 180, 16, 64);
    cairo_rectangle(cr, cx + 12, 180, 16, 64);
    tools::Source(cr, {0.88, 0.70, 0.54});
    cairo_fill(cr);
    // A laurel band.
    cairo_arc(cr, cx, 44, 22, M_PI * 1.05, M_PI * 1.95);
    tools::Source(cr, {0.30, 0.55, 0.22});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The niche the hero stands in: veined marble under an arch.
void Niche(cairo_t* cr) {
    tools::RoundedRect(cr, 4, 4, kNicheW - 8, kNicheH - 8, 14);
    tools::MarbleFill(cr, 4, kNicheH - 8, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 20, kNicheH - 20);
    cairo_line_to(cr, 20, 110);
    cairo_arc(cr, kNicheW / 2.0, 110, kNicheW / 2.0 - 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, kNicheW - 20, kNicheH - 20);
    cairo_close_path(cr);
    tools::Gradient(cr, 10, kNicheH - 30, {{0, {0.33, 0.28, 0.24}}, {1, {0.55, 0.48, 0.40}}});
    cairo_new_path(cr);
}

// The gilded frame laid over the niche: only the border is painted.
void Frame(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    tools::RoundedRect(cr, 0, 0, kNicheW, kNicheH, 16);
    tools::RoundedRect(cr, 12, 12, kNicheW - 24, kNicheH - 24, 8);
    tools::GoldFill(cr, 0, kNicheH);
    tools::Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A meander band along the foot.
    for (int x = 24; x + 16 <= kNicheW - 24; x += 20) {
        cairo_move_to(cr, x, kNicheH - 4);
        cairo_line_to(cr, x, kNicheH - 10);
        cairo_line_to(cr, x + 10, kNicheH - 10);
        cairo_line_to(cr, x + 10, kNicheH - 6);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A bronze torch: a bowl on a fluted shaft (the flame is a particle system).
void Torch(cairo_t* cr) {
    const double cx = kTorchW / 2.0;
    cairo_rectangle(cr, cx - 5, 36, 10, kTorchH - 44);
    tools::Gradient(cr, 36, kTorchH - 44, {{0, tools::kGold}, {1, tools::kBronze}});
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 18, 22);
    cairo_line_to(cr, cx + 18, 22);
    cairo_line_to(cr, cx + 8, 38);
    cairo_line_to(cr, cx - 8, 38);
    cairo_close_path(cr);
    tools::GoldFill(cr, 22, 16);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 12, kTorchH - 10, 24, 8);
    tools::GoldFill(cr, kTorchH - 10, 8, 0.8);
    cairo_new_path(cr);
}

// The tip's arrow, pointing up: its point is the top middle.
void Arrow(cairo_t* cr) {
    const double cx = kArrowW / 2.0;
    cairo_move_to(cr, cx, 1);
    cairo_line_to(cr, kArrowW - 2, 28);
    cairo_line_to(cr, cx + 9, 28);
    cairo_line_to(cr, cx + 9, kArrowH - 2);
    cairo_line_to(cr, cx - 9, kArrowH - 2);
    cairo_line_to(cr, cx - 9, 28);
    cairo_line_to(cr, 2, 28);
    cairo_close_path(cr);
    tools::GoldFill(cr, 0, kArrowH);
    tools::Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Save(const std::string& game, const std::string& file, int w, int h, void (*paint)(cairo_t*, int, int)) {
    g_ok = tools::SavePng("gen_summary_tips", game, file, w, h, paint) && g_ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_summary_tips", {"pictures"}, &game)) return rc;
    // Rows: the shadows, the lit shadows, the heroes; one column per hero.
    Save(game, "pictures/summary_heroes.png", kFigureW * kHeroes, kFigureH * 3, [](cairo_t* cr, int, int) {
        for (int kind = 0; kind < 3; ++kind)
            for (int hero = 0; hero < kHeroes; ++hero)
                tools::Cell(cr, hero * kFigureW, kind * kFigureH, kFigureW, kFigureH,
                            [&](cairo_t* c) { Figure(c, hero, kind); });
    });
    // The niche, its frame, the torches and the arrow side by side.
    Save(game, "pictures/summary_parts.png", 2 * kNicheW + 2 * kTorchW + kArrowW, kNicheH, [](cairo_t* cr, int, int) {
        tools::Cell(cr, 0, 0, kNicheW, kNicheH, Niche);
        tools::Cell(cr, kNicheW, 0, kNicheW, kNicheH, Frame);
        tools::Cell(cr, 2 * kNicheW, 0, kTorchW, kTorchH, Torch);
        tools::Cell(cr, 2 * kNicheW + kTorchW, 0, kTorchW, kTorchH, Torch);
        tools::Cell(cr, 2 * kNicheW + 2 * kTorchW, 0, kArrowW, kArrowH, Arrow);
    });
    return g_ok ? 0 : 1;
}
