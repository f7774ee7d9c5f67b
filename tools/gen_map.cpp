// Draws the map of the sample world into the game folder: four locations,
// each a land of its own around a quarter of the map, the 24 level points
// on the road that winds through them, two braziers and the altar between
// the lands.
// Usage: gen_map GAME_FOLDER
//   pictures/map_back.png  the whole map as a locked world (800 x 600)
//   pictures/map.png       the lands lit once open, the points, the cursors
//                          and the play sign (1024 x 1024)
// The places below are those of a3_map_data in the game data: location i
// centred on kCentre[i], six levels each on the road of LevelPoint.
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

constexpr int kLocations = 4, kPerLocation = 6;
constexpr double kCentre[kLocations][2] = {{200, 145}, {600, 145}, {600, 400}, {200, 400}};
constexpr double kLandW = 380, kLandH = 250;  // a location's picture, centred on its centre

// Level step s of location k: left to right in the top row, right to left
// in the bottom row, so the road snakes from land to land.
void LevelPoint(int k, int s, double* x, double* y) {
    const double cx = kCentre[k][0], cy = kCentre[k][1];
    *x = k < 2 ? cx - 150 + s * 60 : cx + 150 - s * 60;
    *y = cy + 20 + (s % 2 == 0 ? 28 : -28);
}

const Rgb kLit[kLocations] = {{0.45, 0.62, 0.30}, {0.35, 0.62, 0.62}, {0.74, 0.56, 0.28}, {0.55, 0.25, 0.22}};

void Save(const std::string& folder, const std::string& file, int w, int h,
          const std::function<void(cairo_t*, int, int)>& paint) {
    g_ok = tools::SavePng("gen_map", folder, file, w, h, paint) && g_ok;
}

void Radial(cairo_t* cr, double cx, double cy, double r, Rgb c, double a0, double a1 = 0) {
    tools::Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, c.r, c.g, c.b, a1);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// The coast of location k around (cx, cy), as a closed path.
void Coast(cairo_t* cr, int k, double cx, double cy, double grow = 0) {
    const double rx = kLandW / 2 - 14 + grow, ry = kLandH / 2 - 14 + grow;
    for (int i = 0; i <= 120; ++i) {
        const double a = 2 * M_PI * i / 120;
        const double f = 1 + 0.06 * std::sin(3 * a + k * 1.7) + 0.04 * std::sin(7 * a + k) - 0.03 * std::cos(5 * a);
        const double x = cx + rx * f * std::cos(a), y = cy + ry * f * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// What stands on each land: olive groves, islets, peaks, the dark gate.
void Features(cairo_t* cr, int k, double cx, double cy, double lit) {
    const Rgb ink = tools::Shade(kLit[k], 0.55 + 0.2 * lit);
    Source(cr, ink, 0.35 + 0.4 * lit);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 5; ++i) {
        const double x = cx - 120 + i * 60, y = cy - 50 + (i % 2) * 14;
        switch (k) {
            case 0:  // olive trees
                cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
                cairo_fill(cr);
                break;
            case 1:  // waves of the windy straits
                cairo_move_to(cr, x - 12, y);
                cairo_curve_to(cr, x - 6, y - 6, x + 6, y + 6, x + 12, y);
                cairo_stroke(cr);
                break;
            case 2:  // peaks
                cairo_move_to(cr, x - 16, y + 10);
                cairo_line_to(cr, x, y - 14);
                cairo_line_to(cr, x + 16, y + 10);
                cairo_stroke(cr);
                break;
            default:  // cracks of the underworld
                cairo_move_to(cr, x - 10, y - 8);
                cairo_line_to(cr, x - 2, y);
                cairo_line_to(cr, x - 6, y + 6);
                cairo_line_to(cr, x + 8, y + 10);
                cairo_stroke(cr);
                break;
        }
    }
}

void Land(cairo_t* cr, int k, double cx, double cy, bool lit) {
    Coast(cr, k, cx, cy, 6);
    Source(cr, lit ? tools::Shade(kLit[k], 1.25) : Rgb{0.80, 0.74, 0.60}, lit ? 0.55 : 0.5);
    cairo_fill(cr);
    Coast(cr, k, cx, cy);
    const Rgb c = lit ? kLit[k] : Rgb{0.70, 0.63, 0.50};
    tools::Gradient(cr, cy - kLandH / 2, kLandH, {{0, tools::Shade(c, 1.15)}, {1, tools::Shade(c, 0.85)}});
    Source(cr, lit ? tools::kGold : Rgb{0.45, 0.38, 0.28});
    cairo_set_line_width(cr, lit ? 3 : 2);
    cairo_stroke(cr);
    Features(cr, k, cx, cy, lit ? 1 : 0);
}

// The road through every level, and the points as faint rings.
void Road(cairo_t* cr) {
    cairo_set_line_width(cr, 3);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    Source(cr, {0.42, 0.30, 0.18}, 0.8);
    for (int k = 0; k < kLocations; ++k)
        for (int s = 0; s < kPerLocation; ++s) {
            double x, y;
            LevelPoint(k, s, &x, &y);
            if (k == 0 && s == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int k = 0; k < kLocations; ++k)
        for (int s = 0; s < kPerLocation; ++s) {
            double x, y;
            LevelPoint(k, s, &x, &y);
            const bool mosaic = s == kPerLocation - 1 && k < kLocations - 1;
            cairo_arc(cr, x, y, mosaic ? 15 : 10, 0, 2 * M_PI);
            Source(cr, {0.93, 0.88, 0.76});
            cairo_fill_preserve(cr);
            Source(cr, {0.42, 0.30, 0.18});
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
}

// A bronze brazier whose fire the torches light, on a foot at (x, y).
void Brazier(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x - 18, y - 10);
    cairo_line_to(cr, x + 18, y - 10);
    cairo_line_to(cr, x + 10, y + 4);
    cairo_line_to(cr, x - 10, y + 4);
    cairo_close_path(cr);
    tools::GoldFill(cr, y - 10, 14, 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 3, y + 4, 6, 16);
    cairo_rectangle(cr, x - 10, y + 20, 20, 4);
    Source(cr, tools::kBronze);
    cairo_fill(cr);
}

// The altar between the lands, where a newly reached hero is greeted: a
// stepped stone block with a bronze band, a flame burning on its top slab.
// (x, base) is the middle of its lowest step's foot.
void Altar(cairo_t* cr, double x, double base) {
    const double parts[][4] = {{-26, -8, 52, 8}, {-20, -14, 40, 6}, {-15, -32, 30, 18}, {-19, -38, 38, 6}};
    for (const auto& p : parts) {
        cairo_rectangle(cr, x + p[0], base + p[1], p[2], p[3]);
        tools::MarbleFill(cr, base + p[1], p[3]);
        Source(cr, tools::kBronze);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x - 15, base - 26, 30, 4);
    Source(cr, tools::kBronze);
    cairo_fill(cr);
    const double top = base - 38;
    cairo_move_to(cr, x, top - 22);
    cairo_curve_to(cr, x + 10, top - 12, x + 11, top - 3, x + 7, top);
    cairo_line_to(cr, x - 7, top);
    cairo_curve_to(cr, x - 11, top - 3, x - 8, top - 12, x, top - 22);
    cairo_pattern_t* flame = cairo_pattern_create_radial(x, top - 4, 1, x, top - 8, 16);
    cairo_pattern_add_color_stop_rgb(flame, 0, 1.0, 0.95, 0.70);
    cairo_pattern_add_color_stop_rgb(flame, 0.5, 0.98, 0.60, 0.15);
    cairo_pattern_add_color_stop_rgb(flame, 1, 0.80, 0.22, 0.05);
    cairo_set_source(cr, flame);
    cairo_fill(cr);
    cairo_pattern_destroy(flame);
}

void MapBack(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    tools::Gradient(cr, 0, h, {{0, {0.62, 0.70, 0.70}}, {1, {0.45, 0.55, 0.60}}});
    cairo_new_path(cr);
    for (int i = 0; i < 40; ++i) {  // the sea's ripples
        const double x = std::fmod(i * 211.0, 800.0), y = std::fmod(i * 97.0, 560.0);
        cairo_move_to(cr, x - 10, y);
        cairo_curve_to(cr, x - 4, y - 4, x + 4, y + 4, x + 10, y);
        Source(cr, {0.85, 0.90, 0.90}, 0.35);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int k = 0; k < kLocations; ++k) Land(cr, k, kCentre[k][0], kCentre[k][1], false);
    Road(cr);
    Altar(cr, 400, 286);
    Brazier(cr, 40, 42);
    Brazier(cr, 760, 42);
    // The bottom band the two buttons stand on.
    cairo_rectangle(cr, 0, 540, w, 60);
    tools::MarbleFill(cr, 540, 60, 0.8);
    cairo_new_path(cr);
    Source(cr, tools::kGold);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, 541);
    cairo_line_to(cr, w, 541);
    cairo_stroke(cr);
    // A frame round the map.
    cairo_rectangle(cr, 2, 2, w - 4, 536);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// map (1024 x 1024):
//   a3_loc_active_0..3  (0 or 380, 0 or 250, 380, 250)  the lit lands, centred
//   a3_point          (0, 512, 32, 32)     a level not reached
//   a3_point_active   (32, 512, 32, 32)    a level reached
//   a3_point_selected (64, 512, 48, 48)    the glow of a hovered level (added)
//   a3_mosaic_active  (112, 512, 48, 48)   a completed mosaic
//   a3_cursor         (160, 512, 40, 48)   the current level's marker
//   a3_mosaic_cursor  (200, 512, 48, 56)   the marker on a mosaic level
//   a3_play_anim      (256, 512, 96, 96)   the glow that calls to the play button (added)
void Map(cairo_t* cr, int, int) {
    for (int k = 0; k < kLocations; ++k) {
        const double x = (k % 2) * kLandW, y = (k / 2) * kLandH;
        tools::Cell(cr, x, y, kLandW, kLandH, [k](cairo_t* c) {
            Land(c, k, kLandW / 2, kLandH / 2, true);
            // The road's points on the lit land, so they stay visible.
            double px, py;
            for (int s = 0; s < kPerLocation; ++s) {
                LevelPoint(k, s, &px, &py);
                const double lx = px - kCentre[k][0] + kLandW / 2, ly = py - kCentre[k][1] + kLandH / 2;
                const bool mosaic = s == kPerLocation - 1 && k < kLocations - 1;
                cairo_arc(c, lx, ly, mosaic ? 15 : 10, 0, 2 * M_PI);
                Source(c, {0.95, 0.92, 0.82});
                cairo_fill_preserve(c);
                Source(c, {0.30, 0.22, 0.12});
                cairo_set_line_width(c, 2);
                cairo_stroke(c);
            }
        });
    }
    tools::Cell(cr, 0, 512, 32, 32, [](cairo_t* c) {
        cairo_arc(c, 16, 16, 10, 0, 2 * M_PI);
        Source(c, {0.6, 0.55, 0.45});
        cairo_fill(c);
    });
    tools::Cell(cr, 32, 512, 32, 32, [](cairo_t* c) {
        cairo_arc(c, 16, 16, 11, 0, 2 * M_PI);
        tools::GoldFill(c, 5, 22, 1.05);
        Source(c, tools::kBronze);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
    });
    tools::Cell(cr, 64, 512, 48, 48, [](cairo_t* c) { Radial(c, 24, 24, 24, {1.0, 0.95, 0.7}, 1.0, 0.0); });
    tools::Cell(cr, 112, 512, 48, 48, [](cairo_t* c) {
        // A small mosaic: a square of four coloured tiles in gold.
        const Rgb tiles[4] = {{0.8, 0.2, 0.2}, {0.2, 0.4, 0.8}, {0.2, 0.7, 0.3}, {0.9, 0.7, 0.2}};
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(c, 10 + (i % 2) * 14, 10 + (i / 2) * 14, 13, 13);
            Source(c, tiles[i]);
            cairo_fill(c);
        }
        cairo_rectangle(c, 9, 9, 29, 29);
        Source(c, tools::kGold);
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
    });
    // The markers: a gilded arrow pointing down at the level.
    auto marker = [](cairo_t* c, double w, double h, Rgb gem) {
        cairo_move_to(c, 4, 4);
        cairo_line_to(c, w - 4, 4);
        cairo_line_to(c, w / 2, h - 4);
        cairo_close_path(c);
        tools::GoldFill(c, 4, h - 8, 1.1);
        Source(c, tools::kBronze);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        cairo_arc(c, w / 2, h * 0.3, w * 0.14, 0, 2 * M_PI);
        Source(c, gem);
        cairo_fill(c);
    };
    tools::Cell(cr, 160, 512, 40, 48, [&](cairo_t* c) { marker(c, 40, 48, {0.8, 0.15, 0.15}); });
    tools::Cell(cr, 200, 512, 48, 56, [&](cairo_t* c) { marker(c, 48, 56, {0.15, 0.45, 0.85}); });
    tools::Cell(cr, 256, 512, 96, 96, [](cairo_t* c) {
        Radial(c, 48, 48, 48, {1.0, 0.85, 0.45}, 0.8, 0.0);
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_map", {"pictures"}, &game)) return rc;
    Save(game, "pictures/map_back.png", 800, 600, MapBack);
    Save(game, "pictures/map.png", 1024, 1024, Map);
    return g_ok ? 0 : 1;
}
