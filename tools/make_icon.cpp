// Draws the window icon of the game folder: a golden hexagon cell, as on the
// board, on an Aegean-blue tile. Usage: make_icon OUTPUT.png [SIZE]
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
// Drops the context's reference; in main the context is declared after the surface, so it is
// released first.
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Only builds a closed path, leaving fill and stroke to the caller. Corners fall every 60 degrees
// from angle 0, so the cell points left and right with flat top and bottom: for size 64 the outer
// one starts at (55.04, 32).
void Hexagon(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 3.0 * i;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SIZE]\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is not a number, which the range check below then rejects.
    const int size = argc > 2 ? std::atoi(argv[2]) : 64;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "make_icon: size must be 16..1024\n");
        return 2;
    }
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    const double s = size;

    // The tile: a rounded square with a light-to-deep blue fall.
    const double r = s * 0.18;
    cairo_new_sub_path(cr.get());
    // Cairo joins each arc to the end of the previous one with a straight line, so the four
    // corners, taken clockwise from top right, also yield the sides.
    cairo_arc(cr.get(), s - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr.get(), s - r, s - r, r, 0, M_PI / 2);
    cairo_arc(cr.get(), r, s - r, r, M_PI / 2, M_PI);
    cairo_arc(cr.get(), r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr.get());
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.16, 0.45, 0.78);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.04, 0.14, 0.38);
    cairo_set_source(cr.get(), sea);
    cairo_fill(cr.get());
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(sea);

    // The cell: a gold hexagon with a white gem in it.
    Hexagon(cr.get(), s / 2, s / 2, s * 0.36);
    cairo_set_source_rgb(cr.get(), 0.93, 0.74, 0.22);
    // Keeps the path so that the stroke can outline the same hexagon; a plain fill would clear it.
    cairo_fill_preserve(cr.get());
    // The stroke straddles the edge: at size 64 it is 2.56 wide, 1.28 of it outside the hexagon.
    cairo_set_line_width(cr.get(), s * 0.04);
    cairo_set_source_rgb(cr.get(), 0.55, 0.38, 0.08);
    cairo_stroke(cr.get());
    Hexagon(cr.get(), s / 2, s / 2, s * 0.16);
    cairo_set_source_rgb(cr.get(), 0.98, 0.97, 0.92);
    cairo_fill(cr.get());

    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), argv[1]) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
