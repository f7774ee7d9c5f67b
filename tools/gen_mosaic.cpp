// Draws the mosaic levels' pictures into the game folder: the screen (its
// backdrop, top bar, model plate, timer bar, shadows, the piece cursor,
// cover and placement glow) and three mosaic pictures of the data set's own
// making, a temple, a ship and a mountain, each with its closed look (the
// parts still out of place, dimmed to sepia) and a small model.
// Usage: gen_mosaic GAME_FOLDER
// pictures/a1m_screen.png (1024 x 1024) and pictures/a1m_picture_<n>.png
// (600 x 600: the picture at (0, 0), its closed look at (0, 300), the model
// at (400, 0)); where each picture lies is in the SPRITES rows of the engine data.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"
#include "tools/mosaic_scenes.h"

namespace {

using tools::Meander;
using tools::Rgb;
using tools::Source;

using tools::mosaic_scenes::kH;
using tools::mosaic_scenes::kW;
using tools::mosaic_scenes::Mountain;
using tools::mosaic_scenes::Ship;
using tools::mosaic_scenes::Temple;

void At(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& paint) {
    tools::Cell(cr, x, y, w, h, paint);
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb c) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    Source(cr, c);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, text);
}


// The picture's frame: a thin bronze line and a gilded edge.
void Frame(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The texture of one picture: the picture, its closed look and its model.
void PictureTexture(cairo_t* cr, const std::function<void(cairo_t*)>& scene) {
    At(cr, 0, 0, kW, kH, [&](cairo_t* c) { scene(c); });
    tools::Surface closed =
        tools::Painted(static_cast<int>(kW), static_cast<int>(kH), CAIRO_FORMAT_ARGB32, [&](cairo_t* c) { scene(c); });
    // Sepia and darker: the look of a piece still out of place.
    At(cr, 0, kH, kW, kH, [&](cairo_t* c) {
        cairo_set_source_surface(c, closed.get(), 0, 0);
        cairo_paint(c);
        cairo_set_operator(c, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(c, 0.5, 0.5, 0.5);
        cairo_paint_with_alpha(c, 0.6);
        cairo_set_operator(c, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(c, 0.95, 0.84, 0.68);
        cairo_paint(c);
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    });
    At(cr, 400, 0, kW / 2, kH / 2, [&](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, 0.5, 0.5);
        scene(c);
        cairo_restore(c);
        Frame(c, kW / 2, kH / 2);
    });
}

// ---------------------------------------------------------------------------
// The screen
// ---------------------------------------------------------------------------

void Backdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    tools::Gradient(cr, 0, 600, {{0, {0.36, 0.30, 0.24}}, {1, {0.20, 0.16, 0.12}}});
    cairo_new_path(cr);
    // Flagstones.
    Source(cr, {0, 0, 0}, 0.18);
    cairo_set_line_width(cr, 1.5);
    for (double y = 60; y < 600; y += 60) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
        for (double x = (static_cast<int>(y / 60) % 2) * 50; x < 800; x += 100) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 60);
        }
    }
    cairo_stroke(cr);
    // The bed of the picture: a sunken marble frame round 40..440 x 120..420.
    tools::RoundedRect(cr, 24, 104, 432, 332, 6);
    tools::MarbleFill(cr, 104, 332);
    cairo_new_path(cr);
    cairo_rectangle(cr, 38, 118, 404, 304);
    Source(cr, {0.12, 0.10, 0.08});
    cairo_fill(cr);
    // The bed of the model, under the window of its plate.
    cairo_rectangle(cr, 540, 140, 200, 150);
    Source(cr, {0.12, 0.10, 0.08});
    cairo_fill(cr);
    // The timer's rest and the bottom band.
    tools::RoundedRect(cr, 24, 436, 432, 80, 6);
    tools::MarbleFill(cr, 436, 80, 0.92);
    cairo_new_path(cr);
    Meander(cr, 40, 760, 560, 10, tools::kGold);
}

void TopBar(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 44);
    tools::MarbleFill(cr, 0, 44);
    cairo_new_path(cr);
    Meander(cr, 130, 300, 12, 10, tools::kGold);
    Meander(cr, 500, 600, 12, 10, tools::kGold);
    cairo_rectangle(cr, 0, 42, 800, 2);
    Source(cr, tools::kBronze);
    cairo_fill(cr);
    for (double x : {400.0, 700.0}) {
        tools::RoundedRect(cr, x - 80, 6, 160, 32, 8);
        tools::GoldFill(cr, 6, 32);
        Source(cr, tools::kBronze);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// The model's plate: 240 x 200, with a window for the model at (20, 30) of it.
void ModelPlate(cairo_t* cr) {
    // The window stays clear: the model is drawn under the plate.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    tools::RoundedRect(cr, 1, 1, 238, 198, 8);
    cairo_rectangle(cr, 20, 30, 200, 150);
    tools::MarbleFill(cr, 0, 200);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    tools::RoundedRect(cr, 1, 1, 238, 198, 8);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 19, 29, 202, 152);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Text(cr, "The picture", 120, 15, 14, tools::kBronze);
}

void TimerBack(cairo_t* cr) {
    tools::RoundedRect(cr, 1, 1, 414, 34, 10);
    tools::Gradient(cr, 0, 36, {{0, {0.18, 0.22, 0.28}}, {1, {0.08, 0.10, 0.14}}});
}
void TimerBar(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, 400, 20);
    tools::Gradient(cr, 0, 20, {{0, top}, {0.5, tools::Mix(top, bottom, 0.3)}, {1, bottom}});
    cairo_new_path(cr);
    Source(cr, {1, 1, 1}, 0.25);
    cairo_rectangle(cr, 0, 3, 400, 3);
    cairo_fill(cr);
}
void TimerCover(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    tools::RoundedRect(cr, 0, 0, 416, 36, 10);
    cairo_rectangle(cr, 8, 8, 400, 20);
    tools::GoldFill(cr, 0, 36);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    tools::RoundedRect(cr, 1, 1, 414, 34, 10);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Glass over the bar.
    cairo_rectangle(cr, 8, 8, 400, 6);
    Source(cr, {1, 1, 1}, 0.18);
    cairo_fill(cr);
}
void TimerPoint(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 8, 20);
    tools::Gradient(cr, 0, 20, {{0, {1, 1, 0.9}}, {1, {0.95, 0.80, 0.45}}});
}

// A shadow fading from `dark` along x (horizontal) or y.
void Shadow(cairo_t* cr, double w, double h, bool down) {
    tools::Pattern p(down ? cairo_pattern_create_linear(0, 0, 0, h) : cairo_pattern_create_linear(w, 0, 0, 0));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 0);
    cairo_set_source(cr, p.get());
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

// The piece cursor: a glowing gilded frame of the cell.
void Cursor(cairo_t* cr) {
    for (int k = 4; k >= 0; --k) {
        cairo_rectangle(cr, 2.5 + k, 2.5 + k, 95 - 2 * k, 70 - 2 * k);
        Source(cr, tools::kGoldBright, 0.25 + 0.15 * (4 - k));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 1.5, 1.5, 97, 72);
    Source(cr, tools::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
// The cover of a piece out of place: a raised bevel.
void Cover(cairo_t* cr) {
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 1, 74);
    cairo_line_to(cr, 1, 1);
    cairo_line_to(cr, 99, 1);
    Source(cr, {1, 1, 1}, 0.55);
    cairo_stroke(cr);
    cairo_move_to(cr, 99, 1);
    cairo_line_to(cr, 99, 74);
    cairo_line_to(cr, 1, 74);
    Source(cr, {0, 0, 0}, 0.6);
    cairo_stroke(cr);
}
// The glow of a piece set in place.
void Glow(cairo_t* cr) {
    tools::Pattern p(cairo_pattern_create_radial(50, 37.5, 5, 50, 37.5, 62));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, p.get());
    cairo_rectangle(cr, 0, 0, 100, 75);
    cairo_fill(cr);
}
// The menu tablet of the top bar: hover strip of 4 frames over a press strip of 4, 96 x 32 each.
void MenuTablet(cairo_t* cr, double hover, double press) {
    tools::GildedFace(cr, 5, 4, 86, 24, 6, hover, press, 0.5, 0.4);
}

void Screen(cairo_t* cr) {
    At(cr, 0, 0, 800, 600, Backdrop);
    At(cr, 0, 600, 800, 44, TopBar);
    At(cr, 0, 644, 240, 200, ModelPlate);
    At(cr, 240, 644, 416, 36, TimerBack);
    At(cr, 240, 680, 400, 20, [](cairo_t* c) { TimerBar(c, {0.55, 0.85, 1.0}, {0.10, 0.40, 0.75}); });
    At(cr, 240, 700, 400, 20, [](cairo_t* c) { TimerBar(c, {1.0, 0.55, 0.40}, {0.70, 0.10, 0.05}); });
    At(cr, 240, 720, 416, 36, TimerCover);
    At(cr, 656, 644, 8, 20, TimerPoint);
    At(cr, 0, 844, 800, 14, [](cairo_t* c) { Shadow(c, 800, 14, true); });
    At(cr, 0, 860, 400, 10, [](cairo_t* c) { Shadow(c, 400, 10, true); });
    At(cr, 0, 872, 200, 8, [](cairo_t* c) { Shadow(c, 200, 8, true); });
    At(cr, 1000, 0, 10, 300, [](cairo_t* c) { Shadow(c, 10, 300, false); });
    At(cr, 1012, 0, 8, 150, [](cairo_t* c) { Shadow(c, 8, 150, false); });
    At(cr, 800, 600, 100, 75, Cursor);
    At(cr, 800, 680, 100, 75, Cover);
    At(cr, 900, 600, 100, 75, Glow);
    for (int i = 0; i < 4; ++i) {
        At(cr, i * 96, 890, 96, 32, [i](cairo_t* c) { MenuTablet(c, tools::Along(i, 4), 0); });
        At(cr, i * 96, 922, 96, 32, [i](cairo_t* c) { MenuTablet(c, 1, tools::Along(i, 4)); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_mosaic", {"pictures"}, &game)) return rc;
    bool ok = tools::SavePng("gen_mosaic", game, "pictures/a1m_screen.png", 1024, 1024,
                             [](cairo_t* cr, int, int) { Screen(cr); });
    const std::function<void(cairo_t*)> scenes[3] = {Temple, Ship, Mountain};
    for (int i = 0; i < 3; ++i) {
        const std::string file = "pictures/a1m_picture_" + std::to_string(i + 1) + ".png";
        ok = tools::SavePng("gen_mosaic", game, file, 600, 600,
                            [&](cairo_t* cr, int, int) { PictureTexture(cr, scenes[i]); }) &&
             ok;
    }
    return ok ? 0 : 1;
}
