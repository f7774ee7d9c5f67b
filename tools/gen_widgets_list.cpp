// Draws the list selector and slider strips of the sample data set with
// Cairo into the game folder. Usage: gen_widgets_list GAME_FOLDER
// pictures/list_marble.png: five rows of 36 pixels: the left arrow's hover
// strip (4 frames of 36 x 36), its press strip (3 frames), the right arrow's
// two strips, then the 176 x 36 marble cartouche the item is printed on.
// pictures/slider_bronze.png: the 224 x 24 bar empty and filled side by
// side, and below them the knob's hover strip (4 frames of 24 x 32).
// Sizes and frame counts must match the sprites of q_engine_data.lua.
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Shade(Rgb c, double k) {
    return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0), std::clamp(c.b * k, 0.0, 1.0)};
}
void Source(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// The palette of the dialog buttons: veined marble, gilding, bronze rims.
const Rgb kMarbleTop{0.94, 0.92, 0.87}, kMarbleBottom{0.77, 0.74, 0.68};
const Rgb kGold{0.80, 0.61, 0.21}, kGoldBright{0.99, 0.84, 0.38}, kBronze{0.40, 0.26, 0.07};
const Rgb kGoldTop{0.99, 0.87, 0.47}, kGoldMid{0.86, 0.64, 0.21}, kGoldBottom{0.60, 0.40, 0.10};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills the current path with a top-to-bottom gradient through the stops,
// keeping the path for a stroke.
void Gradient(cairo_t* cr, double y, double h, std::initializer_list<std::pair<double, Rgb>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// A soft golden glow around a shape, `shape(k)` building it k pixels larger.
void Glow(cairo_t* cr, double strength, int reach, const std::function<void(double)>& shape) {
    if (strength <= 0) return;
    for (int k = reach; k >= 1; --k) {
        shape(static_cast<double>(k));
        Source(cr, kGoldBright, 0.24 * strength * (1.0 - (k - 1.0) / reach));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
}

// The press sinks the face in: a shadow from its top edge.
void Sink(cairo_t* cr, double y, double h, double press) {
    if (press <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45 * press);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0, 0, 0, 0.10 * press);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.18 * press);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// One square spiral of Greek key in a box of s x s at (x, y); `mirror` turns it inward from the right.
void KeyUnit(cairo_t* cr, double x, double y, double s, bool mirror, Rgb c, double a) {
    cairo_save(cr);
    cairo_translate(cr, mirror ? x + s : x, y);
    if (mirror) cairo_scale(cr, -1, 1);
    cairo_set_line_width(cr, std::max(1.0, s * 0.14));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Source(cr, c, a);
    cairo_move_to(cr, 0, s);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, s * 0.85, 0);
    cairo_line_to(cr, s * 0.85, s * 0.8);
    cairo_line_to(cr, s * 0.3, s * 0.8);
    cairo_line_to(cr, s * 0.3, s * 0.35);
    cairo_line_to(cr, s * 0.58, s * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A gilded square medallion with a bronze arrowhead: dir -1 points left, 1 right.
void Arrow(cairo_t* cr, double w, double h, double dir, double hover, double press) {
    const double m = 4, bw = w - 2 * m, bh = h - 2 * m, r = 6;
    Glow(cr, hover, 4, [&](double k) { RoundedRect(cr, m - k + 1, m - k + 1, bw + 2 * k - 2, bh + 2 * k - 2, r + k); });
    RoundedRect(cr, m, m, bw, bh, r);
    const double lift = 1.0 + 0.08 * hover - 0.15 * press;
    Gradient(cr, m, bh, {{0, Shade(kGoldTop, lift)}, {0.5, Shade(kGoldMid, lift)}, {1, Shade(kGoldBottom, lift)}});
    Sink(cr, m, bh, press);
    Source(cr, kBronze);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    RoundedRect(cr, m + 3, m + 3, bw - 6, bh - 6, 3);
    Source(cr, kBronze, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The arrowhead moves a pixel the way it points as it lights up, and sinks when pressed.
    const double cx = w / 2 + dir * (hover - press), cy = h / 2 + press, s = bh * 0.28;
    cairo_move_to(cr, cx - dir * s, cy - s * 1.15);
    cairo_line_to(cr, cx + dir * s, cy);
    cairo_line_to(cr, cx - dir * s, cy + s * 1.15);
    cairo_line_to(cr, cx - dir * s * 0.45, cy);
    cairo_close_path(cr);
    Source(cr, Shade(kBronze, 1 + 0.5 * hover));
    cairo_fill_preserve(cr);
    Source(cr, kGoldBright, 0.5 + 0.4 * hover);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The cartouche behind the item: marble in a gold rim with key spirals at both ends.
void Cartouche(cairo_t* cr, double w, double h) {
    const double m = 3, bw = w - 2 * m, bh = h - 2 * m;
    RoundedRect(cr, m, m, bw, bh, 5);
    Gradient(cr, m, bh, {{0, kMarbleTop}, {1, kMarbleBottom}});
    Source(cr, kGold);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    RoundedRect(cr, m + 4, m + 4, bw - 8, bh - 8, 3);
    Source(cr, kGold, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double s = bh - 16;
    KeyUnit(cr, m + 8, m + 8, s, false, Shade(kGold, 0.85), 0.85);
    KeyUnit(cr, w - m - 8 - s, m + 8, s, true, Shade(kGold, 0.85), 0.85);
}

// The slider's groove runs under the knob's middle, x 12 .. 212; filled, it glows gold.
void Bar(cairo_t* cr, double w, double h, bool filled) {
    RoundedRect(cr, 1, 2, w - 2, h - 4, (h - 4) / 2);
    Gradient(cr, 2, h - 4, {{0, kMarbleTop}, {1, kMarbleBottom}});
    Source(cr, kBronze, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double gy = h / 2 - 4, gh = 8;
    RoundedRect(cr, 8, gy, w - 16, gh, gh / 2);
    if (filled)
        Gradient(cr, gy, gh, {{0, kGoldTop}, {0.5, kGoldMid}, {1, kGoldBottom}});
    else
        Gradient(cr, gy, gh, {{0, Shade(kMarbleBottom, 0.55)}, {1, Shade(kMarbleBottom, 0.8)}});
    Source(cr, kBronze, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (filled) {
        RoundedRect(cr, 10, gy + 1, w - 20, gh * 0.35, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.35);
        cairo_fill(cr);
    }
}

// The knob: a small gilded stele with a key spiral, glowing as it is hovered.
void Knob(cairo_t* cr, double w, double h, double hover) {
    const double m = 3, bw = w - 2 * m, bh = h - 2 * m;
    Glow(cr, hover, 3, [&](double k) { RoundedRect(cr, m - k + 1, m - k + 1, bw + 2 * k - 2, bh + 2 * k - 2, 3 + k); });
    RoundedRect(cr, m, m, bw, bh, 3);
    const double lift = 1.0 + 0.1 * hover;
    Gradient(cr, m, bh, {{0, Shade(kGoldTop, lift)}, {0.5, Shade(kGoldMid, lift)}, {1, Shade(kGoldBottom, lift)}});
    Source(cr, kBronze);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2, m + 4);
    cairo_line_to(cr, w / 2, h - m - 4);
    Source(cr, Mix(kBronze, kGoldBright, 0.2 * hover), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    KeyUnit(cr, w / 2 - 4, m + 3, 8, false, Shade(kBronze, 1 + 0.6 * hover), 0.8);
}

// Paints one frame clipped to its cell.
void Cell(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& paint) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    paint(cr);
    cairo_restore(cr);
}

double Along(int i, int n) { return n > 1 ? i / (n - 1.0) : 1.0; }

bool Save(const Surface& surface, const std::string& path) {
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "gen_widgets_list: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

constexpr int kArrow = 36, kArrowHover = 4, kArrowPress = 3, kBackW = 176;
constexpr int kBarW = 224, kBarH = 24, kKnobW = 24, kKnobH = 32, kKnobFrames = 4;

bool DrawList(const std::string& game) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBackW, kArrow * 5));
    {
        Context cr(cairo_create(surface.get()));
        for (int side = 0; side < 2; ++side) {
            const double dir = side == 0 ? -1 : 1;
            const double row = side * 2 * kArrow;
            for (int i = 0; i < kArrowHover; ++i)
                Cell(cr.get(), i * kArrow, row, kArrow, kArrow,
                     [&](cairo_t* c) { Arrow(c, kArrow, kArrow, dir, Along(i, kArrowHover), 0); });
            for (int i = 0; i < kArrowPress; ++i)
                Cell(cr.get(), i * kArrow, row + kArrow, kArrow, kArrow,
                     [&](cairo_t* c) { Arrow(c, kArrow, kArrow, dir, 1, Along(i, kArrowPress)); });
        }
        Cell(cr.get(), 0, 4 * kArrow, kBackW, kArrow, [](cairo_t* c) { Cartouche(c, kBackW, kArrow); });
    }
    return Save(surface, game + "/pictures/list_marble.png");
}

bool DrawSlider(const std::string& game) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBarW * 2, kBarH + kKnobH));
    {
        Context cr(cairo_create(surface.get()));
        Cell(cr.get(), 0, 0, kBarW, kBarH, [](cairo_t* c) { Bar(c, kBarW, kBarH, false); });
        Cell(cr.get(), kBarW, 0, kBarW, kBarH, [](cairo_t* c) { Bar(c, kBarW, kBarH, true); });
        for (int i = 0; i < kKnobFrames; ++i)
            Cell(cr.get(), i * kKnobW, kBarH, kKnobW, kKnobH,
                 [&](cairo_t* c) { Knob(c, kKnobW, kKnobH, Along(i, kKnobFrames)); });
    }
    return Save(surface, game + "/pictures/slider_bronze.png");
}

bool MakeDir(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    if (!MakeDir(game + "/pictures")) {
        std::fprintf(stderr, "gen_widgets_list: cannot make the picture folder in %s\n", game.c_str());
        return 1;
    }
    const bool list = DrawList(game);
    const bool slider = DrawSlider(game);
    return list && slider ? 0 : 1;
}
