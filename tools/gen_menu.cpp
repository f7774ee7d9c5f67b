// Draws the pictures of the start screen, the main menu and the screen
// fades into the game folder.
// Usage: gen_menu GAME_FOLDER
//   pictures/a13_logo_1.png   the game's emblem (800 x 600)
//   pictures/a13_logo_2.png   the "made with" card of the engine (800 x 600)
//   pictures/a13_bar.png      the loading bar: fill, frame and end cap
//   pictures/mainmenu_1.png   the menu's far layers: sky, hills, sea, light
//   pictures/mainmenu_2.png   its clouds, columns, terrace, title and diadems
//   pictures/scrconv_halo.png the halos of the screen fades and the map
// Where each picture lies on its texture is written beside it below and in
// the SPRITES rows of the engine data.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Rgb;
using tools::Source;

bool g_ok = true;

void Save(const std::string& folder, const std::string& file, int w, int h,
          const std::function<void(cairo_t*, int, int)>& paint) {
    g_ok = tools::SavePng("gen_menu", folder, file, w, h, paint) && g_ok;
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold = true) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, text);
}

void Radial(cairo_t* cr, double cx, double cy, double r, Rgb c, double a0, double a1 = 0) {
    tools::Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, c.r, c.g, c.b, a1);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// The two sides of a leaf pair, the lower one in shade.
Rgb LeafShade(Rgb c, int side) { return side < 0 ? c : tools::Shade(c, 0.8); }

// A laurel branch of n leaf pairs from (x, y) along angle a (radians), curving by bend.
void Laurel(cairo_t* cr, double x, double y, double a, double len, int n, double bend, Rgb c) {
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const double ang = a + bend * t;
        const double px = x + std::cos(a + bend * t * 0.5) * len * t, py = y + std::sin(a + bend * t * 0.5) * len * t;
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, ang + side * 0.7);
            cairo_scale(cr, 1.0, 0.42);
            cairo_arc(cr, len / n * 0.9, 0, len / n * 0.9, 0, 2 * M_PI);
            cairo_restore(cr);
            Source(cr, LeafShade(c, side));
            cairo_fill(cr);
        }
    }
}

// ---- the start screen ----------------------------------------------------

// The game's emblem: an owl's shield in a laurel wreath over the game's name.
void LogoGame(cairo_t* cr, int w, int h) {
    tools::Pattern bg(cairo_pattern_create_radial(w / 2.0, h / 2.0, 40, w / 2.0, h / 2.0, 520));
    cairo_pattern_add_color_stop_rgb(bg.get(), 0, 0.10, 0.16, 0.32);
    cairo_pattern_add_color_stop_rgb(bg.get(), 1, 0.02, 0.03, 0.08);
    cairo_set_source(cr, bg.get());
    cairo_paint(cr);
    const double cx = w / 2.0, cy = 250;
    Radial(cr, cx, cy, 190, tools::kGoldBright, 0.25);
    Laurel(cr, cx - 12, cy + 120, -M_PI / 2 - 0.9, 210, 9, 1.6, tools::kGold);
    cairo_save(cr);
    cairo_translate(cr, 2 * cx, 0);
    cairo_scale(cr, -1, 1);
    Laurel(cr, cx - 12, cy + 120, -M_PI / 2 - 0.9, 210, 9, 1.6, tools::kGold);
    cairo_restore(cr);
    // The shield.
    cairo_arc(cr, cx, cy, 86, 0, 2 * M_PI);
    tools::GoldFill(cr, cy - 86, 172);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 68, 0, 2 * M_PI);
    Source(cr, {0.12, 0.20, 0.40});
    cairo_fill(cr);
    // The owl: body, two eyes, ears.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 8);
    cairo_scale(cr, 1.0, 1.25);
    cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
    cairo_restore(cr);
    Source(cr, tools::kGoldBright);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 34, cy - 26);
    cairo_line_to(cr, cx - 26, cy - 52);
    cairo_line_to(cr, cx - 12, cy - 36);
    cairo_move_to(cr, cx + 34, cy - 26);
    cairo_line_to(cr, cx + 26, cy - 52);
    cairo_line_to(cr, cx + 12, cy - 36);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, cx + s * 15, cy - 10, 12, 0, 2 * M_PI);
        Source(cr, {0.98, 0.96, 0.88});
        cairo_fill(cr);
        cairo_arc(cr, cx + s * 15, cy - 10, 5, 0, 2 * M_PI);
        Source(cr, {0.10, 0.08, 0.05});
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 5, cy + 2);
    cairo_line_to(cr, cx + 5, cy + 2);
    cairo_line_to(cr, cx, cy + 12);
    Source(cr, tools::kBronze);
    cairo_fill(cr);
    Source(cr, {0, 0, 0}, 0.5);
    Text(cr, "OLTRAVIA", cx + 3, 463, 64);
    Source(cr, tools::kGoldTop);
    Text(cr, "OLTRAVIA", cx, 460, 64);
    Source(cr, {0.80, 0.78, 0.70});
    Text(cr, "a puzzle of the old myths", cx, 515, 22, false);
}

// The engine's card: a marble tablet with the engine's name, "made with".
void LogoEngine(cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_paint(cr);
    const double tw = 460, th = 230, tx = (w - tw) / 2, ty = (h - th) / 2;
    tools::RoundedHalo(cr, tx, ty, tw, th, 18, 1.0, 10, 0.12);
    tools::RoundedRect(cr, tx, ty, tw, th, 18);
    tools::MarbleFill(cr, ty, th);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Source(cr, {0.35, 0.33, 0.30});
    Text(cr, "made with", w / 2.0, ty + 52, 24, false);
    Source(cr, {0.16, 0.22, 0.40});
    Text(cr, "q_engine", w / 2.0, ty + 118, 60);
    // A gear of eight teeth beside the name's line.
    cairo_set_line_width(cr, 2);
    Source(cr, tools::kGold);
    cairo_move_to(cr, tx + 60, ty + 170);
    cairo_line_to(cr, tx + tw - 60, ty + 170);
    cairo_stroke(cr);
    Source(cr, {0.35, 0.33, 0.30});
    Text(cr, "a 2D engine", w / 2.0, ty + 195, 18, false);
}

// The loading bar (512 x 64): the fill 400 x 14 at (0, 0), the frame
// 420 x 28 at (0, 20), the end cap 16 x 22 at (424, 20).
void LoadingBar(cairo_t* cr, int, int) {
    tools::Cell(cr, 0, 0, 400, 14, [](cairo_t* c) {
        cairo_rectangle(c, 0, 0, 400, 14);
        tools::GoldFill(c, 0, 14, 1.05);
        cairo_new_path(c);
    });
    tools::Cell(cr, 0, 20, 420, 28, [](cairo_t* c) {
        tools::RoundedRect(c, 1.5, 1.5, 417, 25, 8);
        tools::RoundedRect(c, 10, 7, 400, 14, 3);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        Source(c, tools::kBronze);
        cairo_fill_preserve(c);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
        Source(c, tools::kGold);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
    });
    tools::Cell(cr, 424, 20, 16, 22, [](cairo_t* c) {
        Radial(c, 8, 11, 8, {1.0, 0.95, 0.75}, 1.0, 0.0);
    });
}

// ---- the main menu --------------------------------------------------------

// mainmenu_1 (1024 x 1024):
//   a2_back_6  (0, 0, 800, 600)    the dusk sky and the sea, at (0, 0)
//   a2_back_7  (0, 600, 800, 150)  far mountains, at (0, 230)
//   a2_back_8  (0, 750, 800, 80)   the sea's glitter, at (0, 380)
//   a2_back_9  (0, 830, 420, 190)  the left hill with a temple, at (0, 300)
//   a2_back_10 (420, 830, 420, 190) the right hill with olive trees, at (380, 310)
//   a2_light   (800, 0, 224, 224)  the sun's glow (added), centred at (560, 250)
void MainMenu1(cairo_t* cr, int, int) {
    tools::Cell(cr, 0, 0, 800, 600, [](cairo_t* c) {
        cairo_rectangle(c, 0, 0, 800, 420);
        tools::Gradient(c, 0, 420, {{0, {0.10, 0.10, 0.26}}, {0.55, {0.42, 0.22, 0.34}}, {1, {0.92, 0.55, 0.30}}});
        cairo_new_path(c);
        cairo_rectangle(c, 0, 400, 800, 200);
        tools::Gradient(c, 400, 200, {{0, {0.20, 0.18, 0.32}}, {1, {0.05, 0.06, 0.16}}});
        cairo_new_path(c);
        for (int i = 0; i < 60; ++i) {  // the first stars
            const double x = std::fmod(i * 137.5, 800.0), y = std::fmod(i * 71.3, 180.0);
            cairo_arc(c, x, y, (i % 3) * 0.4 + 0.6, 0, 2 * M_PI);
            Source(c, {1, 1, 0.9}, 0.5);
            cairo_fill(c);
        }
    });
    tools::Cell(cr, 0, 600, 800, 150, [](cairo_t* c) {
        cairo_move_to(c, 0, 150);
        for (int x = 0; x <= 800; x += 20)
            cairo_line_to(c, x, 80 + 40 * std::sin(x * 0.011) + 22 * std::sin(x * 0.037 + 1.0));
        cairo_line_to(c, 800, 150);
        cairo_close_path(c);
        tools::Gradient(c, 30, 120, {{0, {0.36, 0.24, 0.40}}, {1, {0.20, 0.14, 0.28}}});
        cairo_new_path(c);
    });
    tools::Cell(cr, 0, 750, 800, 80, [](cairo_t* c) {
        for (int i = 0; i < 40; ++i) {
            const double x = 430 + std::sin(i * 1.7) * (20 + i * 3.5), y = 4 + i * 1.9;
            cairo_rectangle(c, x - 12 - i * 0.6, y, 24 + i * 1.2, 1.5);
            Source(c, {1.0, 0.8, 0.5}, 0.55 - i * 0.012);
            cairo_fill(c);
        }
    });
    tools::Cell(cr, 0, 830, 420, 190, [](cairo_t* c) {
        cairo_move_to(c, 0, 190);
        cairo_curve_to(c, 40, 60, 260, 40, 420, 190);
        cairo_close_path(c);
        tools::Gradient(c, 50, 140, {{0, {0.30, 0.22, 0.20}}, {1, {0.10, 0.08, 0.10}}});
        cairo_new_path(c);
        // A small temple on the crest.
        Source(c, {0.86, 0.72, 0.62});
        cairo_move_to(c, 110, 78);
        cairo_line_to(c, 170, 52);
        cairo_line_to(c, 230, 78);
        cairo_close_path(c);
        cairo_fill(c);
        for (int i = 0; i < 5; ++i) cairo_rectangle(c, 118 + i * 24, 80, 8, 34);
        cairo_rectangle(c, 110, 114, 120, 6);
        cairo_fill(c);
    });
    tools::Cell(cr, 420, 830, 420, 190, [](cairo_t* c) {
        cairo_move_to(c, 0, 190);
        cairo_curve_to(c, 120, 70, 300, 50, 420, 120);
        cairo_line_to(c, 420, 190);
        cairo_close_path(c);
        tools::Gradient(c, 50, 140, {{0, {0.24, 0.20, 0.22}}, {1, {0.08, 0.07, 0.10}}});
        cairo_new_path(c);
        for (int i = 0; i < 4; ++i) {  // olive trees
            const double x = 170 + i * 55, y = 96 - i * 6;
            cairo_rectangle(c, x - 2, y, 4, 22);
            Source(c, {0.16, 0.12, 0.10});
            cairo_fill(c);
            Radial(c, x, y - 4, 18, {0.22, 0.28, 0.20}, 0.95, 0.6);
        }
    });
    tools::Cell(cr, 800, 0, 224, 224, [](cairo_t* c) {
        Radial(c, 112, 112, 112, {1.0, 0.75, 0.45}, 0.9, 0.0);
        Radial(c, 112, 112, 30, {1.0, 0.95, 0.80}, 1.0, 0.0);
    });
}

// A soft cloud of puffs around (x, y), w wide.
void Cloud(cairo_t* cr, double x, double y, double w, double alpha) {
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        const double px = x - w / 2 + w * t, py = y + std::sin(t * M_PI * 3) * 6;
        const double r = w * (0.12 + 0.08 * std::sin(t * M_PI));
        Radial(cr, px, py, r, {0.95, 0.78, 0.78}, alpha, 0.0);
    }
}

// Clouds periodic over `period` pixels, so a strip repeats without a seam.
void CloudStrip(cairo_t* cr, double w, double h, double period, int n, double alpha) {
    for (int i = 0; i < n; ++i) {
        const double x = period * (i + 0.5) / n, y = h / 2 + std::sin(i * 2.3) * h * 0.18;
        const double cw = period / n * (0.8 + 0.3 * std::sin(i * 1.3));
        for (double shift = -period; shift <= w + period; shift += period) Cloud(cr, x + shift, y, cw, alpha);
    }
}

// A gilded diadem of w x 50: a crown band with five points and a gem.
void Diadem(cairo_t* cr, double w, Rgb gem) {
    const double h = 50;
    cairo_move_to(cr, 6, h - 6);
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 6 + (w - 12) * i / 8.0, (i % 2) ? 20 : 6);
    cairo_line_to(cr, w - 6, h - 6);
    cairo_close_path(cr);
    tools::GoldFill(cr, 0, h);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, 32, 6, 0, 2 * M_PI);
    Source(cr, gem);
    cairo_fill(cr);
}

// A fluted column of w x h with capital and base.
void Column(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 10, 24, w - 20, h - 48);
    tools::MarbleFill(cr, 24, h - 48, 0.9);
    cairo_new_path(cr);
    Source(cr, {0.55, 0.52, 0.48}, 0.7);
    cairo_set_line_width(cr, 1.5);
    for (double x = 18; x < w - 14; x += 10) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x, h - 26);
    }
    cairo_stroke(cr);
    for (double y : {0.0, h - 24}) {
        cairo_rectangle(cr, 0, y, w, 24);
        tools::MarbleFill(cr, y, 24);
        Source(cr, tools::kBronze, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// mainmenu_2 (1024 x 1024):
//   a2_cloud_1 (0, 0, 1024, 110)    near clouds, periodic over 864 px
//   a2_cloud_2 (0, 110, 1024, 80)   far clouds, periodic over 1024 px
//   a2_back_1  (0, 200, 90, 420)    the left column, at (10, 130)
//   a2_back_2  (90, 200, 90, 420)   the right column, at (700, 130)
//   a2_back_3  (180, 200, 800, 70)  the terrace's floor, at (0, 530)
//   a2_back_4  (180, 270, 800, 40)  the beam over the columns, at (0, 96)
//   a2_back_5  (180, 310, 420, 86)  the title's cartouche, at (190, 8)
//   a2_back_11 (600, 310, 300, 60)  a laurel garland on the floor, at (250, 536)
//   a2_diadem_* (0..4 * 200, 640, 200, 50)  play, wallpapers, myths, trophies, castle
void MainMenu2(cairo_t* cr, int, int) {
    tools::Cell(cr, 0, 0, 1024, 110, [](cairo_t* c) { CloudStrip(c, 1024, 110, 864, 5, 0.55); });
    tools::Cell(cr, 0, 110, 1024, 80, [](cairo_t* c) { CloudStrip(c, 1024, 80, 1024, 7, 0.35); });
    tools::Cell(cr, 0, 200, 90, 420, [](cairo_t* c) { Column(c, 90, 420); });
    tools::Cell(cr, 90, 200, 90, 420, [](cairo_t* c) { Column(c, 90, 420); });
    tools::Cell(cr, 180, 200, 800, 70, [](cairo_t* c) {
        cairo_rectangle(c, 0, 0, 800, 70);
        tools::MarbleFill(c, 0, 70, 0.75);
        cairo_new_path(c);
        Source(c, {0.45, 0.42, 0.38}, 0.6);
        cairo_set_line_width(c, 1);
        for (int x = 0; x <= 800; x += 80) {
            cairo_move_to(c, x, 0);
            cairo_line_to(c, x, 70);
        }
        cairo_move_to(c, 0, 2);
        cairo_line_to(c, 800, 2);
        cairo_stroke(c);
    });
    tools::Cell(cr, 180, 270, 800, 40, [](cairo_t* c) {
        cairo_rectangle(c, 0, 0, 800, 40);
        tools::MarbleFill(c, 0, 40, 0.85);
        cairo_new_path(c);
        Source(c, tools::kGold);
        cairo_set_line_width(c, 2);
        for (double x = 4; x + 24 <= 800; x += 24) {  // a Greek key band
            cairo_move_to(c, x, 32);
            cairo_line_to(c, x, 8);
            cairo_line_to(c, x + 18, 8);
            cairo_line_to(c, x + 18, 26);
            cairo_line_to(c, x + 8, 26);
            cairo_line_to(c, x + 8, 16);
        }
        cairo_stroke(c);
    });
    tools::Cell(cr, 180, 310, 420, 86, [](cairo_t* c) {
        tools::GildedFace(c, 4, 4, 412, 78, 20, 0, 0, 0, 0.5);
        Source(c, {0.30, 0.18, 0.05});
        Text(c, "Oltravia", 210, 43, 46);
    });
    tools::Cell(cr, 600, 310, 300, 60, [](cairo_t* c) {
        Laurel(c, 150, 40, M_PI + 0.15, 140, 8, 0.4, {0.35, 0.45, 0.25});
        Laurel(c, 150, 40, -0.15, 140, 8, -0.4, {0.35, 0.45, 0.25});
    });
    const Rgb gems[5] = {{0.8, 0.1, 0.1}, {0.1, 0.5, 0.8}, {0.5, 0.2, 0.7}, {0.1, 0.7, 0.3}, {0.9, 0.6, 0.1}};
    for (int i = 0; i < 5; ++i)
        tools::Cell(cr, i * 200, 640, 200, 50, [&](cairo_t* c) { Diadem(c, 200, gems[i]); });
}

// ---- the halos ------------------------------------------------------------

// scrconv_halo (512 x 256): halo 0 of the dark fade (0, 0, 256, 256), of the
// light fade (256, 0, 256, 256); scrconv_halo_2 is the second picture again.
void Halos(cairo_t* cr, int, int) {
    tools::Cell(cr, 0, 0, 256, 256, [](cairo_t* c) {
        Radial(c, 128, 128, 126, tools::kGoldBright, 0.0, 0.0);
        cairo_set_line_width(c, 6);
        for (int k = 0; k < 10; ++k) {
            cairo_arc(c, 128, 128, 70 + k * 4, 0, 2 * M_PI);
            Source(c, tools::kGoldBright, 0.5 * (1 - k / 10.0));
            cairo_stroke(c);
        }
        Radial(c, 128, 128, 60, {1, 0.95, 0.8}, 0.6, 0.0);
    });
    tools::Cell(cr, 256, 0, 256, 256, [](cairo_t* c) {
        Radial(c, 128, 128, 126, {1.0, 0.92, 0.70}, 0.9, 0.0);
        for (int i = 0; i < 12; ++i) {  // rays
            const double a = i * M_PI / 6;
            cairo_move_to(c, 128, 128);
            cairo_line_to(c, 128 + 124 * std::cos(a - 0.06), 128 + 124 * std::sin(a - 0.06));
            cairo_line_to(c, 128 + 124 * std::cos(a + 0.06), 128 + 124 * std::sin(a + 0.06));
            cairo_close_path(c);
            Source(c, {1.0, 0.95, 0.8}, 0.35);
            cairo_fill(c);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_menu", {"pictures"}, &game)) return rc;
    Save(game, "pictures/a13_logo_1.png", 800, 600, LogoGame);
    Save(game, "pictures/a13_logo_2.png", 800, 600, LogoEngine);
    Save(game, "pictures/a13_bar.png", 512, 64, LoadingBar);
    Save(game, "pictures/mainmenu_1.png", 1024, 1024, MainMenu1);
    Save(game, "pictures/mainmenu_2.png", 1024, 1024, MainMenu2);
    Save(game, "pictures/scrconv_halo.png", 512, 256, Halos);
    return g_ok ? 0 : 1;
}
