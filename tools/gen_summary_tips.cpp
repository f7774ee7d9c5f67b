// Draws the pictures of the level summary and the tip window: each
// location's hero as a dark shadow, and as the same shadow lit in bronze as
// the location fills, both of the size of the hero portraits they cover
// (tools/gen_heroes draws the portraits, their niche and the torches); and
// the tip's arrow.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;

constexpr int kHeroes = 5;                     // four locations and the hero after the last
constexpr int kFigureW = 160, kFigureH = 190;  // the portraits' size
constexpr int kArrowW = 48, kArrowH = 64;
bool g_ok = true;

// What each hero holds beside his helmeted head: 0 spear, 1 bow, 2 shield,
// 3 trident, 4 club.
void Attribute(cairo_t* cr, int hero) {
    switch (hero) {
        case 0: cairo_rectangle(cr, 128, 14, 6, 170); break;
        case 1:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 40, 110, 50, -M_PI / 2.6, M_PI / 2.6);
            cairo_arc_negative(cr, 40, 110, 44, M_PI / 2.6, -M_PI / 2.6);
            cairo_close_path(cr);
            break;
        case 2:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 42, 130, 30, 0, 2 * M_PI);
            break;
        case 3:
            cairo_rectangle(cr, 128, 30, 6, 154);
            cairo_rectangle(cr, 114, 30, 34, 6);
            cairo_rectangle(cr, 114, 12, 6, 22);
            cairo_rectangle(cr, 142, 12, 6, 22);
            cairo_rectangle(cr, 128, 6, 6, 28);
            break;
        default:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 120, 184);
            cairo_line_to(cr, 130, 184);
            cairo_line_to(cr, 150, 70);
            cairo_line_to(cr, 132, 66);
            cairo_close_path(cr);
            break;
    }
}

// A head in a crested helmet over the shoulders, and the hero's attribute.
void Silhouette(cairo_t* cr, int hero) {
    const double cx = kFigureW / 2.0;
    cairo_new_path(cr);
    cairo_arc(cr, cx, 70, 30, 0, 2 * M_PI);
    cairo_new_sub_path(cr);  // the crest
    cairo_move_to(cr, cx - 30, 56);
    cairo_curve_to(cr, cx - 20, 14, cx + 30, 14, cx + 38, 40);
    cairo_line_to(cr, cx + 26, 52);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);  // neck and shoulders
    cairo_move_to(cr, cx - 14, 96);
    cairo_line_to(cr, cx + 14, 96);
    cairo_line_to(cr, cx + 58, 130);
    cairo_line_to(cr, cx + 64, kFigureH);
    cairo_line_to(cr, cx - 64, kFigureH);
    cairo_line_to(cr, cx - 58, 130);
    cairo_close_path(cr);
    Attribute(cr, hero);
}

// 0 the shadow: a dark plate with the darker figure; 1 the same lit in bronze.
void Shadow(cairo_t* cr, int hero, int kind) {
    tools::RoundedRect(cr, 0, 0, kFigureW, kFigureH, 6);
    if (kind == 0)
        tools::Gradient(cr, 0, kFigureH, {{0, {0.20, 0.19, 0.24}}, {1, {0.12, 0.11, 0.15}}});
    else
        tools::Gradient(cr, 0, kFigureH, {{0, {0.62, 0.45, 0.16}}, {1, {0.42, 0.27, 0.08}}});
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Silhouette(cr, hero);
    tools::Source(cr, kind == 0 ? Rgb{0.05, 0.05, 0.07} : tools::kBronze, 0.95);
    cairo_fill(cr);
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
    // Rows: the shadows, the lit shadows; one column per hero; the arrow after them.
    Save(game, "pictures/summary_heroes.png", kFigureW * kHeroes + kArrowW, kFigureH * 2, [](cairo_t* cr, int, int) {
        for (int kind = 0; kind < 2; ++kind)
            for (int hero = 0; hero < kHeroes; ++hero)
                tools::Cell(cr, hero * kFigureW, kind * kFigureH, kFigureW, kFigureH,
                            [&](cairo_t* c) { Shadow(c, hero, kind); });
        tools::Cell(cr, kHeroes * kFigureW, 0, kArrowW, kArrowH, Arrow);
    });
    return g_ok ? 0 : 1;
}
