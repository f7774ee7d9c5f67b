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

namespace {

using tools::Meander;
using tools::Rgb;
using tools::Source;

constexpr double kW = 400, kH = 300;  // a mosaic picture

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

// ---------------------------------------------------------------------------
// The three pictures
// ---------------------------------------------------------------------------

// Sky from top to horizon with the glow of a sun at (sx, sy): every part of
// the sky differs a little from its neighbours, so each piece can be told apart.
void Sky(cairo_t* cr, Rgb top, Rgb horizon, double horizon_y, double sx, double sy, Rgb sun) {
    cairo_rectangle(cr, 0, 0, kW, horizon_y);
    tools::Gradient(cr, 0, horizon_y, {{0, top}, {1, horizon}});
    cairo_new_path(cr);
    tools::Pattern glow(cairo_pattern_create_radial(sx, sy, 4, sx, sy, 360));
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, sun.r, sun.g, sun.b, 0.85);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, sun.r, sun.g, sun.b, 0);
    cairo_set_source(cr, glow.get());
    cairo_rectangle(cr, 0, 0, kW, horizon_y);
    cairo_fill(cr);
    cairo_arc(cr, sx, sy, 18, 0, 2 * M_PI);
    Source(cr, tools::Mix(sun, {1, 1, 1}, 0.6));
    cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s) {
    Source(cr, {1, 1, 1}, 0.8);
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {1.1, -0.4, 1.2}, {2.2, 0.0, 0.9}, {1.1, 0.3, 1.0}}) {
        cairo_arc(cr, x + dx * 14 * s, y + dy * 14 * s, r * 14 * s, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Small things strewn over a band of the picture from a fixed seed (flowers,
// stones, glints), so that no two pieces look alike.
void Strew(cairo_t* cr, unsigned seed, double y0, double y1, int count, std::initializer_list<Rgb> colours,
           double x0 = 0, double x1 = kW) {
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    const Rgb* c = colours.begin();
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < count; ++i) {
        const double x = x0 + next() * (x1 - x0), y = y0 + next() * (y1 - y0), r = 1.5 + next() * 2.5;
        Source(cr, c[i % n], 0.9);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Sunlight over the whole picture from (sx, sy): each part is lit a little
// differently from its neighbours.
void Sunlight(cairo_t* cr, double sx, double sy) {
    tools::Pattern light(cairo_pattern_create_radial(sx, sy, 10, sx, sy, 520));
    cairo_pattern_add_color_stop_rgba(light.get(), 0, 1, 0.95, 0.8, 0.30);
    cairo_pattern_add_color_stop_rgba(light.get(), 1, 0, 0, 0.1, 0.30);
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
}

void Column(cairo_t* cr, double x, double top, double bottom, double w) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    tools::Pattern round(cairo_pattern_create_linear(x, 0, x + w, 0));
    cairo_pattern_add_color_stop_rgb(round.get(), 0, 0.70, 0.67, 0.60);
    cairo_pattern_add_color_stop_rgb(round.get(), 0.4, 0.97, 0.95, 0.90);
    cairo_pattern_add_color_stop_rgb(round.get(), 1, 0.62, 0.58, 0.52);
    cairo_set_source(cr, round.get());
    cairo_fill(cr);
    Source(cr, {0.55, 0.52, 0.46});
    cairo_set_line_width(cr, 1);
    for (double fx = x + w / 4; fx < x + w - 1; fx += w / 4) {
        cairo_move_to(cr, fx, top + 4);
        cairo_line_to(cr, fx, bottom - 4);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 3, top - 6, w + 6, 6);
    cairo_rectangle(cr, x - 3, bottom, w + 6, 5);
    Source(cr, tools::kMarbleTop);
    cairo_fill(cr);
}

void Temple(cairo_t* cr) {
    Sky(cr, {0.22, 0.45, 0.80}, {0.95, 0.80, 0.55}, 240, 330, 60, {1.0, 0.85, 0.45});
    Cloud(cr, 40, 50, 1.0);
    Cloud(cr, 170, 30, 0.7);
    // The hill and its path.
    cairo_move_to(cr, 0, 215);
    cairo_curve_to(cr, 120, 180, 280, 180, 400, 210);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    tools::Gradient(cr, 180, 120, {{0, {0.55, 0.62, 0.28}}, {1, {0.35, 0.42, 0.16}}});
    cairo_new_path(cr);
    cairo_move_to(cr, 190, 300);
    cairo_line_to(cr, 215, 215);
    cairo_line_to(cr, 235, 215);
    cairo_line_to(cr, 280, 300);
    Source(cr, {0.80, 0.68, 0.45});
    cairo_fill(cr);
    // Steps, columns, architrave and pediment.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 90 - i * 8, 200 + i * 6, 220 + i * 16, 6);
        Source(cr, tools::Shade(tools::kMarbleBottom, 1.0 - i * 0.06));
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) Column(cr, 104 + i * 36, 122, 200, 16);
    cairo_rectangle(cr, 92, 104, 216, 18);
    Source(cr, tools::kMarbleTop);
    cairo_fill(cr);
    Meander(cr, 96, 304, 108, 5, tools::kGold);
    cairo_move_to(cr, 86, 104);
    cairo_line_to(cr, 200, 62);
    cairo_line_to(cr, 314, 104);
    cairo_close_path(cr);
    tools::Gradient(cr, 62, 42, {{0, tools::kMarbleTop}, {1, tools::kMarbleBottom}});
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Cypresses either side.
    for (const auto& [x, h] : {std::pair{40.0, 120.0}, {62.0, 90.0}, {350.0, 110.0}, {372.0, 80.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, 225 - h / 2);
        cairo_scale(cr, 10, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        Source(cr, {0.12, 0.30, 0.14});
        cairo_fill(cr);
    }
    Strew(cr, 7, 222, 298, 140, {{0.95, 0.85, 0.2}, {0.9, 0.3, 0.3}, {1, 1, 1}, {0.6, 0.4, 0.8}});
    Sunlight(cr, 330, 60);
}

void Ship(cairo_t* cr) {
    Sky(cr, {0.35, 0.25, 0.55}, {0.98, 0.60, 0.30}, 190, 80, 150, {1.0, 0.75, 0.35});
    Cloud(cr, 250, 40, 1.1);
    Cloud(cr, 330, 90, 0.6);
    // The sea with its waves.
    cairo_rectangle(cr, 0, 190, kW, 110);
    tools::Gradient(cr, 190, 110, {{0, {0.15, 0.35, 0.55}}, {1, {0.05, 0.15, 0.35}}});
    cairo_new_path(cr);
    cairo_set_line_width(cr, 2);
    for (int row = 0; row < 6; ++row) {
        const double y = 200 + row * 17;
        Source(cr, {0.65, 0.80, 0.95}, 0.5 - row * 0.05);
        for (double x = -20 + (row % 2) * 15; x < kW; x += 30) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 8, y - 5, x + 16, y - 5, x + 24, y);
        }
        cairo_stroke(cr);
    }
    // The sun's path on the water.
    Source(cr, {1.0, 0.8, 0.4}, 0.35);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, 62 - i * 3, 195 + i * 16, 36 + i * 6, 3);
        cairo_fill(cr);
    }
    // The ship: hull, eye, oars, mast and striped sail.
    cairo_move_to(cr, 150, 200);
    cairo_line_to(cr, 340, 200);
    cairo_curve_to(cr, 360, 195, 370, 175, 372, 160);
    cairo_line_to(cr, 330, 228);
    cairo_line_to(cr, 175, 228);
    cairo_curve_to(cr, 160, 222, 150, 210, 150, 200);
    cairo_close_path(cr);
    tools::Gradient(cr, 160, 70, {{0, {0.55, 0.32, 0.15}}, {1, {0.30, 0.16, 0.06}}});
    cairo_new_path(cr);
    Meander(cr, 180, 330, 206, 4, tools::kGoldBright);
    cairo_arc(cr, 338, 205, 4, 0, 2 * M_PI);
    Source(cr, {1, 1, 1});
    cairo_fill(cr);
    Source(cr, {0.25, 0.14, 0.05});
    cairo_set_line_width(cr, 2);
    for (double x = 185; x < 330; x += 16) {
        cairo_move_to(cr, x, 224);
        cairo_line_to(cr, x - 14, 258);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, 246, 70, 5, 132);
    Source(cr, {0.35, 0.20, 0.08});
    cairo_fill(cr);
    cairo_move_to(cr, 190, 82);
    cairo_line_to(cr, 308, 82);
    cairo_curve_to(cr, 316, 120, 312, 160, 304, 182);
    cairo_line_to(cr, 194, 182);
    cairo_curve_to(cr, 186, 160, 182, 120, 190, 82);
    cairo_close_path(cr);
    Source(cr, {0.95, 0.90, 0.80});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    Source(cr, {0.75, 0.15, 0.12});
    for (double x = 186; x < 316; x += 26) {
        cairo_rectangle(cr, x, 80, 13, 104);
        cairo_fill(cr);
    }
    cairo_reset_clip(cr);
    // Gulls.
    Source(cr, {0.15, 0.12, 0.20});
    cairo_set_line_width(cr, 1.6);
    for (const auto& [x, y] : {std::pair{120.0, 60.0}, {150.0, 45.0}, {360.0, 130.0}}) {
        cairo_move_to(cr, x - 8, y);
        cairo_curve_to(cr, x - 5, y - 5, x - 2, y - 5, x, y);
        cairo_curve_to(cr, x + 2, y - 5, x + 5, y - 5, x + 8, y);
    }
    cairo_stroke(cr);
    Strew(cr, 11, 235, 298, 120, {{0.9, 0.95, 1}, {0.5, 0.75, 0.95}, {1, 0.85, 0.5}});
    Sunlight(cr, 80, 150);
}

void Mountain(cairo_t* cr) {
    Sky(cr, {0.30, 0.60, 0.85}, {0.85, 0.92, 0.95}, 230, 70, 55, {1.0, 0.95, 0.70});
    Cloud(cr, 230, 60, 0.9);
    // Far ridge, the peak with its snow, the near slope.
    cairo_move_to(cr, 0, 190);
    cairo_line_to(cr, 70, 140);
    cairo_line_to(cr, 120, 170);
    cairo_line_to(cr, 160, 150);
    cairo_line_to(cr, 400, 170);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    Source(cr, {0.55, 0.55, 0.72});
    cairo_fill(cr);
    cairo_move_to(cr, 90, 260);
    cairo_line_to(cr, 250, 45);
    cairo_line_to(cr, 400, 230);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 90, 300);
    cairo_close_path(cr);
    tools::Gradient(cr, 45, 255, {{0, {0.45, 0.40, 0.42}}, {1, {0.30, 0.26, 0.24}}});
    cairo_new_path(cr);
    cairo_move_to(cr, 250, 45);
    cairo_line_to(cr, 208, 102);
    cairo_line_to(cr, 228, 95);
    cairo_line_to(cr, 245, 110);
    cairo_line_to(cr, 262, 92);
    cairo_line_to(cr, 280, 104);
    cairo_line_to(cr, 292, 97);
    cairo_close_path(cr);
    Source(cr, {0.97, 0.97, 1.0});
    cairo_fill(cr);
    // A shrine on the shoulder, a meadow and a lake in front.
    cairo_rectangle(cr, 318, 150, 30, 16);
    Source(cr, tools::kMarbleTop);
    cairo_fill(cr);
    cairo_move_to(cr, 314, 150);
    cairo_line_to(cr, 333, 138);
    cairo_line_to(cr, 352, 150);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 250);
    cairo_curve_to(cr, 100, 230, 200, 250, 400, 262);
    cairo_line_to(cr, 400, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    tools::Gradient(cr, 230, 70, {{0, {0.45, 0.65, 0.25}}, {1, {0.25, 0.45, 0.12}}});
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 120, 278);
    cairo_scale(cr, 90, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Source(cr, {0.35, 0.60, 0.85});
    cairo_fill(cr);
    // Pines along the lake.
    Source(cr, {0.10, 0.28, 0.12});
    for (double x = 20; x < 400; x += 47) {
        cairo_move_to(cr, x, 262);
        cairo_line_to(cr, x + 8, 236);
        cairo_line_to(cr, x + 16, 262);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    Strew(cr, 23, 266, 298, 90, {{0.95, 0.9, 0.2}, {0.95, 0.45, 0.6}, {1, 1, 1}});
    Strew(cr, 29, 175, 240, 60, {{0.35, 0.32, 0.30}, {0.55, 0.52, 0.5}}, 170, 370);  // on the slope
    Sunlight(cr, 70, 55);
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
