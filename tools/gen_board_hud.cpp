// Draws the board's status pictures into the game folder: the frame round
// the field, the level timer (a glass tube of water with its bubbles), the
// castle emerald, the menu button, and the hero panel's medallions, fills,
// name plates and glows.
// Usage: gen_board_hud GAME_FOLDER
// Two textures: pictures/board_hud.png (frame, timer, menu button) and
// pictures/board_heroes.png (hero panel); where each picture lies is
// written beside it below and in the SPRITES rows of the engine data.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/board_shapes.h"
#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Meander;
using tools::Rgb;
using tools::Source;

bool g_ok = true;

void Text(cairo_t* cr, const char* text, double cx, double cy, double size) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, text);
}

// A picture at (x, y) of its texture, w x h, painted from its own origin.
void At(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& paint) {
    tools::Cell(cr, x, y, w, h, paint);
}

// ---- the frame round the field -----------------------------------------

// A marble panel with gilded edges, w x h.
void MarblePanel(cairo_t* cr, double w, double h, double lift) {
    cairo_rectangle(cr, 0, 0, w, h);
    tools::Gradient(cr, 0, h,
                    {{0, tools::Shade({0.86, 0.83, 0.76}, lift)}, {1, tools::Shade({0.64, 0.60, 0.53}, lift)}});
    cairo_new_path(cr);
}

// The top bar: a marble frieze with a gold rim and a meander under it.
void Up(cairo_t* cr) {
    MarblePanel(cr, 800, 44, 0.75);
    cairo_rectangle(cr, 0, 38, 800, 6);
    tools::GoldFill(cr, 38, 6);
    cairo_new_path(cr);
    Meander(cr, 128, 748, 8, 14, {0.45, 0.36, 0.22});
    // Recessed plates behind the texts, wide enough for them in the medium
    // font: level (centre 189), lives (322), emeralds (508, the icon at 405
    // left of it), score (700).
    for (auto [x, w] : {std::pair{124.0, 130.0}, {264.0, 116.0}, {426.0, 164.0}, {630.0, 140.0}}) {
        tools::RoundedRect(cr, x, 6, w, 28, 6);
        Source(cr, {0.12, 0.10, 0.09}, 0.85);
        cairo_fill_preserve(cr);
        Source(cr, tools::kGold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}
void Down(cairo_t* cr) {
    MarblePanel(cr, 800, 28, 0.7);
    cairo_rectangle(cr, 0, 0, 800, 4);
    tools::GoldFill(cr, 0, 4);
    cairo_new_path(cr);
    Meander(cr, 128, 748, 9, 12, {0.45, 0.36, 0.22});
}
// The side panels, 528 high: the left one holds the hero medallions.
void Left(cairo_t* cr) {
    MarblePanel(cr, 120, 528, 0.7);
    cairo_rectangle(cr, 114, 0, 6, 528);
    tools::GoldFill(cr, 0, 528);
    cairo_new_path(cr);
    // Fluting, as on a column.
    Source(cr, {0.35, 0.30, 0.24}, 0.35);
    cairo_set_line_width(cr, 2);
    for (double x = 12; x < 110; x += 16) {
        cairo_move_to(cr, x, 8);
        cairo_line_to(cr, x, 520);
    }
    cairo_stroke(cr);
}
void Right(cairo_t* cr) {
    MarblePanel(cr, 48, 528, 0.7);
    cairo_rectangle(cr, 0, 0, 6, 528);
    tools::GoldFill(cr, 0, 528);
    cairo_new_path(cr);
}
// The shadow the top bar casts on the field.
void ShadowUp(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 14);
    tools::Pattern p(cairo_pattern_create_linear(0, 0, 0, 14));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 0);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
}

// ---- the timer: a glass tube of 20 x 340 water -------------------------

void Water(cairo_t* cr, Rgb c) {
    cairo_rectangle(cr, 0, 0, 20, 340);
    tools::Pattern p(cairo_pattern_create_linear(0, 0, 20, 0));
    cairo_pattern_add_color_stop_rgb(p.get(), 0, c.r * 0.55, c.g * 0.55, c.b * 0.55);
    cairo_pattern_add_color_stop_rgb(p.get(), 0.35, std::min(1.0, c.r * 1.25), std::min(1.0, c.g * 1.25),
                                     std::min(1.0, c.b * 1.25));
    cairo_pattern_add_color_stop_rgb(p.get(), 1, c.r * 0.5, c.g * 0.5, c.b * 0.5);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    // Ripples down the column.
    Source(cr, {1, 1, 1}, 0.18);
    for (double y = 10; y < 340; y += 22) {
        cairo_rectangle(cr, 3, y, 14, 2);
    }
    cairo_fill(cr);
}
// The tube over the water: gold caps, a glass rim and its shine; the
// inside (x 8..28, y 16..356 of the 36 x 372 picture) stays clear.
void TubeCaps(cairo_t* cr) {
    for (double y : {0.0, 356.0}) {
        tools::RoundedRect(cr, 0, y, 36, 16, 5);
        tools::GoldFill(cr, y, 16);
        Source(cr, tools::kBronze);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}
void TimerCover(cairo_t* cr) {
    tools::RoundedRect(cr, 6, 14, 24, 344, 6);
    Source(cr, {0.85, 0.92, 1.0}, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 11, 20, 3, 332);
    Source(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    TubeCaps(cr);
}
// Untimed levels close the tube with a marble plate and an infinity sign.
void TimelessCover(cairo_t* cr) {
    tools::RoundedRect(cr, 4, 12, 28, 348, 6);
    tools::MarbleFill(cr, 12, 348, 0.9);
    Source(cr, tools::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TubeCaps(cr);
    cairo_save(cr);
    cairo_translate(cr, 18, 186);
    Source(cr, {0.35, 0.25, 0.1});
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -10, 12, -10, 12, 0);
    cairo_curve_to(cr, 12, 10, 6, 10, 0, 0);
    cairo_curve_to(cr, -6, -10, -12, -10, -12, 0);
    cairo_curve_to(cr, -12, 10, -6, 10, 0, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}
// The water's surface: a bright line across the tube, 28 x 10.
void TimerPoint(cairo_t* cr) {
    tools::LightSpot(cr, 14, 5, 14, {0.8, 0.95, 1.0}, 0.6);
    cairo_rectangle(cr, 4, 4, 20, 2);
    Source(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
}
void Bubble(cairo_t* cr, double r) {
    cairo_arc(cr, 8, 8, r, 0, 2 * M_PI);
    Source(cr, {0.8, 0.95, 1.0}, 0.35);
    cairo_fill_preserve(cr);
    Source(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, 8 - r * 0.35, 8 - r * 0.35, r * 0.3, 0, 2 * M_PI);
    Source(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

// The emerald counter's icon, 40 x 40: an emerald over a small tower.
void CastleEmerald(cairo_t* cr) {
    cairo_rectangle(cr, 10, 18, 20, 20);
    tools::MarbleFill(cr, 18, 20, 0.9);
    for (double x : {10.0, 17.0, 24.0}) cairo_rectangle(cr, x, 14, 6, 5);
    tools::MarbleFill(cr, 14, 24, 0.9);
    Source(cr, {0.3, 0.25, 0.2});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI / 8 + i * M_PI / 4;
        cairo_line_to(cr, 20 + 9 * std::cos(a), 13 + 11 * std::sin(a));
    }
    cairo_close_path(cr);
    tools::Gradient(cr, 2, 22, {{0, {0.6, 1.0, 0.7}}, {0.5, {0.1, 0.78, 0.38}}, {1, {0.02, 0.35, 0.15}}});
    Source(cr, {0.02, 0.22, 0.1});
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// The menu button: a small gilded tablet of 96 x 32, its hover strip
// brightening over 4 frames and its press strip sinking over 3.
void MenuFace(cairo_t* cr, double hover, double press) {
    tools::GildedFace(cr, 5, 4, 86, 24, 6, hover, press, 0.45, 0.4);
}

// ---- the hero panel ----------------------------------------------------

// A medallion of 96 x 100: a gold ring round a dark field at (48, 44), r 40.
constexpr double kMx = 48, kMy = 44, kMr = 40;

// The hero's emblem in the medallion, in `c`.
void Emblem(cairo_t* cr, int id, Rgb c) {
    Source(cr, c);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    const double x = kMx, y = kMy - 4;
    switch (id) {
        case 0:  // Zeus: a thunderbolt
            cairo_move_to(cr, x + 6, y - 20);
            cairo_line_to(cr, x - 9, y + 2);
            cairo_line_to(cr, x - 1, y + 2);
            cairo_line_to(cr, x - 6, y + 20);
            cairo_line_to(cr, x + 10, y - 4);
            cairo_line_to(cr, x + 2, y - 4);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 1:  // Icarus: a pair of wings
            for (int side : {-1, 1}) {
                for (int f = 0; f < 4; ++f) {
                    cairo_move_to(cr, x + side * 3, y + 2);
                    cairo_curve_to(cr, x + side * (8 + f * 3), y - 16 + f * 2, x + side * (16 + f * 2), y - 14 + f * 5,
                                   x + side * (20 - f), y - 4 + f * 6);
                }
            }
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case 2:  // Odysseus: a ship under sail
            cairo_move_to(cr, x - 18, y + 8);
            cairo_line_to(cr, x + 18, y + 8);
            cairo_line_to(cr, x + 12, y + 16);
            cairo_line_to(cr, x - 12, y + 16);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, x, y + 8);
            cairo_line_to(cr, x, y - 20);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_move_to(cr, x - 12, y - 16);
            cairo_line_to(cr, x + 12, y - 16);
            cairo_line_to(cr, x + 10, y + 4);
            cairo_line_to(cr, x - 10, y + 4);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 3:  // Achilles: a crested helmet
            cairo_arc(cr, x, y + 2, 14, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 14, y + 18);
            cairo_line_to(cr, x + 5, y + 18);
            cairo_line_to(cr, x + 5, y + 4);
            cairo_line_to(cr, x - 5, y + 4);
            cairo_line_to(cr, x - 5, y + 18);
            cairo_line_to(cr, x - 14, y + 18);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, x - 16, y - 14);
            cairo_curve_to(cr, x - 6, y - 26, x + 8, y - 24, x + 18, y - 10);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        case 4:  // Jason: the golden fleece, curls in rows
            for (int row = 0; row < 3; ++row)
                for (int k = 0; k < 4 - (row == 1 ? 0 : 1); ++k) {
                    const double cx = x - 12 + k * 8 + (row == 1 ? 0 : 4), cy = y - 10 + row * 10;
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
                }
            cairo_fill(cr);
            break;
        case 5:  // Perseus: a round shield with an eye
            cairo_arc(cr, x, y, 17, 0, 2 * M_PI);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            cairo_move_to(cr, x - 10, y);
            cairo_curve_to(cr, x - 4, y - 8, x + 4, y - 8, x + 10, y);
            cairo_curve_to(cr, x + 4, y + 8, x - 4, y + 8, x - 10, y);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 6: {  // Theseus: the labyrinth
            const double s = 4;
            cairo_move_to(cr, x, y);
            double px = x, py = y;
            for (int k = 1; k <= 8; ++k) {
                const double len = s * k;
                switch (k % 4) {
                    case 1:
                        px += len;
                        break;
                    case 2:
                        py += len;
                        break;
                    case 3:
                        px -= len;
                        break;
                    default:
                        py -= len;
                        break;
                }
                cairo_line_to(cr, px, py);
            }
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            break;
        }
        default:  // Heracles: the club
            cairo_move_to(cr, x - 12, y + 18);
            cairo_line_to(cr, x - 8, y + 20);
            cairo_line_to(cr, x + 14, y - 12);
            cairo_curve_to(cr, x + 18, y - 20, x + 8, y - 24, x + 4, y - 16);
            cairo_close_path(cr);
            cairo_fill(cr);
            for (auto [kx, ky] : {std::pair{4.0, -8.0}, {9.0, -15.0}, {-1.0, 0.0}}) {
                cairo_arc(cr, x + kx + 4, y + ky, 1.8, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            break;
    }
}

// The colour each hero collects, as a1_constants.geroy_elements gives it
// in the sample data: the medallion shows it at the bottom.
const int kHeroColour[8] = {0, 1, 2, 3, 4, 5, 6, 0};

void MedallionRing(cairo_t* cr, double lift) {
    cairo_arc(cr, kMx, kMy, kMr, 0, 2 * M_PI);
    cairo_arc_negative(cr, kMx, kMy, kMr - 6, 2 * M_PI, 0);
    tools::GoldFill(cr, kMy - kMr, 2 * kMr, lift);
    cairo_new_path(cr);
    cairo_arc(cr, kMx, kMy, kMr, 0, 2 * M_PI);
    Source(cr, tools::kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}
// The colour's emblem in a small disc under the medallion.
void ColourBadge(cairo_t* cr, int id) {
    cairo_arc(cr, kMx, 88, 11, 0, 2 * M_PI);
    Source(cr, {0.12, 0.10, 0.09});
    cairo_fill_preserve(cr);
    Source(cr, tools::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    tools::GlossyShape(cr, kHeroColour[id], kMx, 88, 8);
}

// Charging: a dark field with the emblem in dim gold.
void Slot(cairo_t* cr, int id) {
    cairo_arc(cr, kMx, kMy, kMr - 5, 0, 2 * M_PI);
    tools::Gradient(cr, kMy - kMr, 2 * kMr, {{0, {0.20, 0.18, 0.22}}, {1, {0.07, 0.06, 0.08}}});
    cairo_new_path(cr);
    Emblem(cr, id, {0.55, 0.45, 0.25});
    MedallionRing(cr, 0.85);
    ColourBadge(cr, id);
}
// The fill: the field in the hero's colour, clipped by the panel to the
// height reached; it spans y 8..80 (geroy_fill_y 8, geroy_fill_h 72).
void Fill(cairo_t* cr, int id) {
    const Rgb c = tools::kElementColour[kHeroColour[id]];
    cairo_arc(cr, kMx, kMy, kMr - 5, 0, 2 * M_PI);
    tools::Gradient(cr, kMy - kMr, 2 * kMr, {{0, tools::Shade(c, 0.95)}, {1, tools::Shade(c, 0.45)}});
    cairo_new_path(cr);
    Emblem(cr, id, tools::Shade({0.55, 0.45, 0.25}, 0.8));
    MedallionRing(cr, 0.85);
    ColourBadge(cr, id);
}
// Charged: the field lit in the hero's colour, the emblem in bright gold.
void Active(cairo_t* cr, int id) {
    const Rgb c = tools::kElementColour[kHeroColour[id]];
    cairo_arc(cr, kMx, kMy, kMr - 5, 0, 2 * M_PI);
    tools::Pattern p(cairo_pattern_create_radial(kMx, kMy - 8, 4, kMx, kMy, kMr));
    const Rgb hi = tools::Mix(c, {1, 1, 1}, 0.5);
    cairo_pattern_add_color_stop_rgb(p.get(), 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, c.r * 0.7, c.g * 0.7, c.b * 0.7);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    Emblem(cr, id, {0.25, 0.15, 0.02});
    cairo_save(cr);
    cairo_translate(cr, -1, -1);
    Emblem(cr, id, tools::kGoldBright);
    cairo_restore(cr);
    MedallionRing(cr, 1.15);
    ColourBadge(cr, id);
}
// Round a charged medallion: a glow behind it (128 x 128, centred on the
// slot), a bright rim over it and a reminder ring that pulses (96 x 100).
void ActiveBack(cairo_t* cr) { tools::LightSpot(cr, 64, 64, 64, {1.0, 0.85, 0.4}, 0.8); }
void ActiveRim(cairo_t* cr) {
    cairo_arc(cr, kMx, kMy, kMr + 2, 0, 2 * M_PI);
    Source(cr, {1.0, 0.95, 0.7}, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}
void Reminder(cairo_t* cr) {
    cairo_arc(cr, kMx, kMy, kMr + 4, 0, 2 * M_PI);
    Source(cr, tools::kGoldBright, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, kMx + (kMr + 1) * std::cos(a), kMy + (kMr + 1) * std::sin(a));
        cairo_line_to(cr, kMx + (kMr + 7) * std::cos(a), kMy + (kMr + 7) * std::sin(a));
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
// A burst of golden light (64 x 64): a slot just charged, a life won.
void Burst(cairo_t* cr) {
    tools::LightSpot(cr, 32, 32, 32, {1.0, 0.85, 0.45}, 0.9);
    Source(cr, {1, 1, 0.9}, 0.9);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, r = (i % 2) ? 18 : 30;
        cairo_move_to(cr, 32 + 4 * std::cos(a + 1.2), 32 + 4 * std::sin(a + 1.2));
        cairo_line_to(cr, 32 + r * std::cos(a), 32 + r * std::sin(a));
        cairo_line_to(cr, 32 + 4 * std::cos(a - 1.2), 32 + 4 * std::sin(a - 1.2));
    }
    cairo_fill(cr);
}
// The hero's name on a marble plate, 100 x 22.
void NamePlate(cairo_t* cr, const char* name) {
    tools::RoundedRect(cr, 1, 1, 98, 20, 5);
    tools::MarbleFill(cr, 1, 20);
    Source(cr, tools::kGold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Source(cr, {0.22, 0.14, 0.05});
    Text(cr, name, 50, 11.5, 13);
}
// The hero pop-up's back: a dark parchment of 256 x 96 with a gold rim.
void HeroTextBack(cairo_t* cr) {
    tools::RoundedRect(cr, 2, 2, 252, 92, 10);
    Source(cr, {0.10, 0.08, 0.07}, 0.88);
    cairo_fill_preserve(cr);
    Source(cr, tools::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
// The hero button over a medallion: frame 0 shows nothing, the hover strip
// lights a golden ring and the press strip darkens the medallion.
void HeroButton(cairo_t* cr, double hover, double press) {
    if (hover > 0) {
        cairo_arc(cr, kMx, kMy, kMr + 1, 0, 2 * M_PI);
        Source(cr, tools::kGoldBright, 0.8 * hover);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, kMx, kMy, kMr + 4, 0, 2 * M_PI);
        Source(cr, tools::kGoldBright, 0.35 * hover);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    if (press > 0) {
        cairo_arc(cr, kMx, kMy, kMr - 5, 0, 2 * M_PI);
        Source(cr, {0, 0, 0}, 0.35 * press);
        cairo_fill(cr);
    }
}

const char* const kHeroNames[8] = {"Zeus", "Icarus", "Odysseus", "Achilles", "Jason", "Perseus", "Theseus", "Heracles"};

void Hud(cairo_t* cr) {
    At(cr, 0, 0, 800, 44, Up);
    At(cr, 0, 44, 800, 28, Down);
    At(cr, 0, 72, 800, 14, ShadowUp);
    At(cr, 0, 88, 120, 528, Left);
    At(cr, 120, 88, 48, 528, Right);
    At(cr, 168, 88, 20, 340, [](cairo_t* c) { Water(c, {0.25, 0.62, 0.95}); });
    At(cr, 188, 88, 20, 340, [](cairo_t* c) { Water(c, {0.95, 0.30, 0.18}); });
    At(cr, 208, 88, 36, 372, TimerCover);
    At(cr, 244, 88, 36, 372, TimelessCover);
    At(cr, 280, 88, 28, 10, TimerPoint);
    for (int i = 0; i < 5; ++i) At(cr, 280 + 16 * i, 100, 16, 16, [i](cairo_t* c) { Bubble(c, 2.5 + i * 1.2); });
    At(cr, 280, 120, 40, 40, CastleEmerald);
    // The menu button strips at y 620 (hover, 4 frames) and 652 (press, 3).
    for (int f = 0; f < 4; ++f) At(cr, 96 * f, 620, 96, 32, [f](cairo_t* c) { MenuFace(c, f / 3.0, 0); });
    for (int f = 0; f < 3; ++f) At(cr, 96 * f, 652, 96, 32, [f](cairo_t* c) { MenuFace(c, 1, (f + 1) / 3.0); });
}

void Heroes(cairo_t* cr) {
    for (int id = 0; id < 8; ++id) {
        At(cr, 96 * id, 0, 96, 100, [id](cairo_t* c) { Slot(c, id); });
        At(cr, 96 * id, 100, 96, 100, [id](cairo_t* c) { Fill(c, id); });
        At(cr, 96 * id, 200, 96, 100, [id](cairo_t* c) { Active(c, id); });
        At(cr, 100 * id, 300, 100, 22, [id](cairo_t* c) { NamePlate(c, kHeroNames[id]); });
    }
    At(cr, 0, 330, 96, 100, ActiveRim);
    At(cr, 96, 330, 128, 128, ActiveBack);
    At(cr, 224, 330, 96, 100, Reminder);
    At(cr, 320, 330, 64, 64, Burst);
    At(cr, 384, 330, 256, 96, HeroTextBack);
    // The hero button strips at y 460 (hover, 4 frames) and 560 (press, 3).
    for (int f = 0; f < 4; ++f) At(cr, 96 * f, 460, 96, 100, [f](cairo_t* c) { HeroButton(c, f / 3.0, 0); });
    for (int f = 0; f < 3; ++f) At(cr, 96 * f, 560, 96, 100, [f](cairo_t* c) { HeroButton(c, 1, (f + 1) / 3.0); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_board_hud", {"pictures"}, &game)) return rc;
    g_ok = tools::SavePng("gen_board_hud", game, "pictures/board_hud.png", 1024, 1024,
                          [](cairo_t* cr, int, int) { Hud(cr); }) &&
           g_ok;
    g_ok = tools::SavePng("gen_board_hud", game, "pictures/board_heroes.png", 1024, 1024,
                          [](cairo_t* cr, int, int) { Heroes(cr); }) &&
           g_ok;
    return g_ok ? 0 : 1;
}
