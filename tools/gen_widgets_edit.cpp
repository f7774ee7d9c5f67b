// Draws the edit box and check box pictures of the sample data set with
// Cairo into the game folder. Usage: gen_widgets_edit GAME_FOLDER
// - edit_name.png, edit_row.png: an edit box's hover strip in one row
//   (frame 0 the idle look, the last frame fully hovered): a recessed
//   marble field in a gold rim, for a centred and for a left-aligned text;
// - edit_caret.png: the caret's two frames, lit and dark, side by side;
// - check_box.png: a check box of two states, one strip a row: the off
//   state's hover strip and press strip, then the on state's.
// Frame sizes and counts must match the sprites in q_engine_data.lua and
// the types in gui.EDITS and gui.CHECKS.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/cairo_support.h"
#include "tools/greek_style.h"

namespace {

using tools::Along;
using tools::kBronze;
using tools::kGold;
using tools::kGoldBright;
using tools::Mix;
using tools::Rgb;
using tools::RoundedRect;
using tools::Shade;
using tools::Source;

// The marble of the fields, lighter than the buttons'.
const Rgb kMarbleLight{0.97, 0.95, 0.90}, kMarbleShade{0.84, 0.81, 0.75};

// The hovered fields' glow.
constexpr double kGlow = 0.22;

// A marble face sunk into its frame: lighter below, a shadow along the top
// edge, deeper while pressed.
void SunkenFace(cairo_t* cr, double x, double y, double w, double h, double r, double lift, double press) {
    RoundedRect(cr, x, y, w, h, r);
    const Rgb top = Shade(kMarbleShade, lift), bottom = Shade(kMarbleLight, lift);
    tools::Gradient(cr, y, h, {{0, top}, {0.35, bottom}, {1, bottom}});
    const tools::Pattern shadow(cairo_pattern_create_linear(0, y, 0, y + h));
    cairo_pattern_add_color_stop_rgba(shadow.get(), 0, 0, 0, 0, 0.22 + 0.25 * press);
    cairo_pattern_add_color_stop_rgba(shadow.get(), 0.3, 0, 0, 0, 0.04 + 0.08 * press);
    cairo_pattern_add_color_stop_rgba(shadow.get(), 1, 0, 0, 0, 0.06 * press);
    cairo_set_source(cr, shadow.get());
    cairo_fill(cr);
}

// A small gold stud, as the panels' corners carry them.
void Stud(cairo_t* cr, double cx, double cy, double r, double light) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    const tools::Pattern p(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, 0.5, cx, cy, r));
    const Rgb in = Mix(kGoldBright, {1, 0.95, 0.75}, light), out = Shade(kGold, 0.8);
    cairo_pattern_add_color_stop_rgb(p.get(), 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, out.r, out.g, out.b);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    Source(cr, kBronze, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// An edit field: a sunken marble face in a gold rim, with a stud at each
// end when its text is centred; hovering lights the rim and its glow.
void EditField(cairo_t* cr, double w, double h, double hover, bool studs) {
    const double m = 3, r = 5;
    tools::RoundedHalo(cr, m, m, w - 2 * m, h - 2 * m, r, hover, 3, kGlow);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    Source(cr, Mix(kGold, kGoldBright, hover));
    cairo_fill(cr);
    SunkenFace(cr, m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 6, r - 2, 1.0 + 0.03 * hover, 0);
    RoundedRect(cr, m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 6, r - 2);
    Source(cr, kBronze, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    RoundedRect(cr, m + 0.5, m + 0.5, w - 2 * m - 1, h - 2 * m - 1, r);
    Source(cr, kBronze, 0.9);
    cairo_stroke(cr);
    if (!studs) return;
    const double sr = std::min(3.5, h * 0.1);
    Stud(cr, m + 9, h / 2, sr, hover);
    Stud(cr, w - m - 9, h / 2, sr, hover);
}

// The caret: a bronze bar with a gold edge, or nothing in its dark frame.
void Caret(cairo_t* cr, double w, double h, bool lit) {
    if (!lit) return;
    cairo_rectangle(cr, 0, 0, w, h);
    Source(cr, kBronze);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 1, h);
    Source(cr, kGold);
    cairo_fill(cr);
}

// A tick drawn as a brush stroke: dark bronze under a gold line.
void Tick(cairo_t* cr, double s, double shift) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto path = [&] {
        cairo_move_to(cr, s * 0.28, s * 0.52 + shift);
        cairo_line_to(cr, s * 0.45, s * 0.70 + shift);
        cairo_line_to(cr, s * 0.76, s * 0.28 + shift);
    };
    path();
    Source(cr, kBronze);
    cairo_set_line_width(cr, s * 0.16);
    cairo_stroke(cr);
    path();
    Source(cr, kGoldBright);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
}

// A square marble tile in a gold frame, ticked when on; hover lights the
// frame, a press sinks the face.
void CheckTile(cairo_t* cr, double s, bool on, double hover, double press) {
    const double m = 4, r = 4, inner = s - 2 * m;
    tools::RoundedHalo(cr, m, m, inner, inner, r, hover, 3, kGlow);
    RoundedRect(cr, m, m, inner, inner, r);
    Source(cr, Mix(kGold, kGoldBright, hover));
    cairo_fill(cr);
    SunkenFace(cr, m + 3, m + 3, inner - 6, inner - 6, r - 1, 1.0 + 0.03 * hover - 0.08 * press, press);
    RoundedRect(cr, m + 0.5, m + 0.5, inner - 1, inner - 1, r);
    Source(cr, kBronze, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (on) Tick(cr, s, press);
}

// Paints frame (column, row) of a strip picture at the origin.
using Painter = std::function<void(cairo_t*, int column, int row)>;

bool g_ok = true;

// A picture of rows x columns frames of frame_w x frame_h, stored at game/file.
void Save(const std::string& game, const char* file, int frame_w, int frame_h, int columns, int rows,
          const Painter& paint) {
    g_ok = tools::SavePng("gen_widgets_edit", game, file, frame_w * columns, frame_h * rows,
                          [&](cairo_t* cr, int, int) {
                              for (int row = 0; row < rows; ++row)
                                  for (int column = 0; column < columns; ++column)
                                      tools::Cell(cr, column * frame_w, row * frame_h, frame_w, frame_h,
                                                  [&](cairo_t* c) { paint(c, column, row); });
                          }) &&
           g_ok;
}

// Frame sizes and counts of the SPRITES rows.
constexpr int kEditFrames = 4;
constexpr int kNameW = 300, kNameH = 40;
constexpr int kRowW = 240, kRowH = 30;
constexpr int kCaretW = 3, kCaretH = 22;
constexpr int kCheck = 32, kCheckHover = 4, kCheckPress = 3;

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_widgets_edit", {"pictures"}, &game)) return rc;
    Save(game, "pictures/edit_name.png", kNameW, kNameH, kEditFrames, 1,
         [](cairo_t* cr, int i, int) { EditField(cr, kNameW, kNameH, Along(i, kEditFrames), true); });
    Save(game, "pictures/edit_row.png", kRowW, kRowH, kEditFrames, 1,
         [](cairo_t* cr, int i, int) { EditField(cr, kRowW, kRowH, Along(i, kEditFrames), false); });
    Save(game, "pictures/edit_caret.png", kCaretW, kCaretH, 2, 1,
         [](cairo_t* cr, int i, int) { Caret(cr, kCaretW, kCaretH, i == 0); });
    // Rows: off hover strip, off press strip, on hover strip, on press strip.
    Save(game, "pictures/check_box.png", kCheck, kCheck, kCheckHover, 4, [](cairo_t* cr, int i, int row) {
        const bool on = row >= 2, press_row = row % 2 == 1;
        if (press_row && i >= kCheckPress) return;
        if (press_row)
            CheckTile(cr, kCheck, on, 1, Along(i, kCheckPress));
        else
            CheckTile(cr, kCheck, on, Along(i, kCheckHover), 0);
    });
    return g_ok ? 0 : 1;
}
