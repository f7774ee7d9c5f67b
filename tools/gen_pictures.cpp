// Draws the pictures of the sample data set with Cairo into the game folder.
// Usage: gen_pictures GAME_FOLDER
// Every picture is made from code, so the data set needs no binary files in
// the repository. Each picture below names who uses it.
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "tools/cairo_support.h"

namespace {

using tools::Hexagon;
using tools::RoundedRect;

using Painter = std::function<void(cairo_t*, int w, int h)>;

bool g_ok = true;

void Save(const std::string& folder, const std::string& file, int w, int h, const Painter& paint) {
    g_ok = tools::SavePng("gen_pictures", folder, file, w, h, paint) && g_ok;
}

void Text(cairo_t* cr, const char* text, double cx, double baseline, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
    cairo_show_text(cr, text);
}

// The window icon: a golden board cell on an Aegean-blue tile.
void Icon(cairo_t* cr, int w, int) {
    const double s = w;
    RoundedRect(cr, 0, 0, s, s, s * 0.18);
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.16, 0.45, 0.78);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.04, 0.14, 0.38);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    Hexagon(cr, s / 2, s / 2, s * 0.36);
    cairo_set_source_rgb(cr, 0.93, 0.74, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.04);
    cairo_set_source_rgb(cr, 0.55, 0.38, 0.08);
    cairo_stroke(cr);
    Hexagon(cr, s / 2, s / 2, s * 0.16);
    cairo_set_source_rgb(cr, 0.98, 0.97, 0.92);
    cairo_fill(cr);
}

// The start screen's background: sky over the sea, a temple on a headland
// and the game's name.
void StartBackground(cairo_t* cr, int w, int h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.98, 0.80, 0.52);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.55, 0.72, 0.88);
    cairo_pattern_add_color_stop_rgb(sky, 0.56, 0.10, 0.34, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.03, 0.12, 0.30);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // Sun and its glitter on the water.
    cairo_set_source_rgba(cr, 1.0, 0.95, 0.75, 0.9);
    cairo_arc(cr, w * 0.72, h * 0.40, 46, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1.0, 0.92, 0.70, 0.35);
    for (int i = 0; i < 9; ++i) {
        const double y = h * 0.58 + i * 16;
        cairo_rectangle(cr, w * 0.72 - 60 + i * 4, y, 120 - i * 8, 3);
    }
    cairo_fill(cr);

    // Headland.
    cairo_move_to(cr, 0, h * 0.56);
    cairo_curve_to(cr, w * 0.12, h * 0.44, w * 0.30, h * 0.42, w * 0.42, h * 0.56);
    cairo_line_to(cr, 0, h * 0.56);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.36, 0.30, 0.22);
    cairo_fill(cr);

    // Temple: steps, columns, architrave, pediment.
    const double tx = w * 0.10, ty = h * 0.468, tw = w * 0.22;
    cairo_set_source_rgb(cr, 0.95, 0.92, 0.84);
    cairo_rectangle(cr, tx - 8, ty, tw + 16, 8);
    cairo_rectangle(cr, tx - 4, ty - 6, tw + 8, 6);
    for (int i = 0; i < 6; ++i) cairo_rectangle(cr, tx + i * (tw - 10) / 5, ty - 70, 10, 64);
    cairo_rectangle(cr, tx - 6, ty - 82, tw + 12, 12);
    cairo_fill(cr);
    cairo_move_to(cr, tx - 8, ty - 82);
    cairo_line_to(cr, tx + tw / 2, ty - 112);
    cairo_line_to(cr, tx + tw + 8, ty - 82);
    cairo_close_path(cr);
    cairo_fill(cr);

    // A band of board cells along the bottom.
    for (int i = 0; i < 12; ++i) {
        Hexagon(cr, 40 + i * 66, h - 56 + (i % 2) * 20, 26);
        cairo_set_source_rgba(cr, 0.93, 0.74, 0.22, 0.85);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.45, 0.30, 0.05, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }

    cairo_set_source_rgba(cr, 0.05, 0.10, 0.25, 0.55);
    Text(cr, "Oltravia", w / 2 + 4, h * 0.24 + 4, 96, true);
    cairo_set_source_rgb(cr, 0.99, 0.93, 0.70);
    Text(cr, "Oltravia", w / 2, h * 0.24, 96, true);
}

// A strip of eight numbered 64 x 64 frames on a 256 x 128 texture: four to a
// row, so the frames wrap to a second row (tests and the sample sprite).
void TestStrip(cairo_t* cr, int, int) {
    const double colours[8][3] = {{0.85, 0.2, 0.2}, {0.9, 0.55, 0.1}, {0.9, 0.85, 0.15}, {0.25, 0.75, 0.25},
                                  {0.15, 0.65, 0.8}, {0.2, 0.3, 0.85}, {0.6, 0.25, 0.8}, {0.9, 0.4, 0.65}};
    for (int i = 0; i < 8; ++i) {
        const double x = (i % 4) * 64, y = (i / 4) * 64;
        Hexagon(cr, x + 32, y + 32, 29);
        cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        char digit[2] = {static_cast<char>('1' + i), 0};
        Text(cr, digit, x + 32, y + 44, 32, true);
    }
}

// The mouse cursors, 32 x 32 cells on one 256 x 32 texture: the arrow (x 0),
// the arrow glowing over something active in four frames (x 32..128), the
// hand (x 160) and the hero cursor, a small spear in two frames (x 192, 224).
void Arrow(cairo_t* cr, double x, double y, double glow) {
    cairo_move_to(cr, x + 2, y + 2);
    cairo_line_to(cr, x + 2, y + 26);
    cairo_line_to(cr, x + 8, y + 20);
    cairo_line_to(cr, x + 13, y + 30);
    cairo_line_to(cr, x + 17, y + 28);
    cairo_line_to(cr, x + 12, y + 18);
    cairo_line_to(cr, x + 20, y + 18);
    cairo_close_path(cr);
    if (glow > 0) {
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.3, 0.35 * glow);
        cairo_set_line_width(cr, 2 + 3 * glow);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgb(cr, 0.97, 0.92, 0.75);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.35, 0.22, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Cursors(cairo_t* cr, int, int) {
    Arrow(cr, 0, 0, 0);
    for (int f = 0; f < 4; ++f) Arrow(cr, 32 + f * 32, 0, (f + 1) / 4.0);
    // The hand: a palm and a pointing finger, the finger tip at (10, 2).
    const double hx = 160;
    cairo_set_source_rgb(cr, 0.97, 0.86, 0.70);
    RoundedRect(cr, hx + 7, 1, 6, 16, 3);
    cairo_fill(cr);
    RoundedRect(cr, hx + 5, 14, 20, 15, 5);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.28, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, hx + 7, 1, 6, 16, 3);
    cairo_stroke(cr);
    // The hero cursor: a spear whose tip is at (2, 2), the second frame brighter.
    for (int f = 0; f < 2; ++f) {
        const double sx = 192 + f * 32;
        cairo_set_source_rgb(cr, 0.55, 0.35, 0.15);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, sx + 8, 8);
        cairo_line_to(cr, sx + 28, 28);
        cairo_stroke(cr);
        cairo_move_to(cr, sx + 2, 2);
        cairo_line_to(cr, sx + 13, 6);
        cairo_line_to(cr, sx + 6, 13);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, f ? 1.0 : 0.85, f ? 0.9 : 0.75, f ? 0.5 : 0.3);
        cairo_fill(cr);
    }
}

// Particle pictures, 32 x 32 cells on a 128 x 32 texture, white so that the
// particle colours tint them: a soft dot, a spark, a four-pointed star and a
// puff of smoke.
void Particles(cairo_t* cr, int, int) {
    auto soft = [cr](double cx, double cy, double r, double alpha) {
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    soft(16, 16, 15, 1.0);
    soft(48, 16, 6, 1.0);
    soft(48, 16, 14, 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_move_to(cr, 80, 1);
    cairo_line_to(cr, 83, 13);
    cairo_line_to(cr, 95, 16);
    cairo_line_to(cr, 83, 19);
    cairo_line_to(cr, 80, 31);
    cairo_line_to(cr, 77, 19);
    cairo_line_to(cr, 65, 16);
    cairo_line_to(cr, 77, 13);
    cairo_close_path(cr);
    cairo_fill(cr);
    soft(108, 18, 12, 0.5);
    soft(116, 13, 10, 0.45);
    soft(112, 20, 11, 0.4);
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_pictures", {"icons", "pictures"}, &game)) return rc;
    Save(game, "icons/101.png", 64, 64, Icon);
    Save(game, "pictures/a13_back.png", 800, 600, StartBackground);
    Save(game, "pictures/test_strip.png", 256, 128, TestStrip);
    Save(game, "pictures/cursors.png", 256, 32, Cursors);
    Save(game, "pictures/particles.png", 128, 32, Particles);
    return g_ok ? 0 : 1;
}
