// What the picture generators share: Cairo objects owned by unique_ptr, a
// picture painted on a fresh surface and stored as PNG, the frames of a
// strip picture painted cell by cell, the rounded rectangle and the hexagon
// the shapes are built on, and the handling of the one argument every
// generator takes, the game folder.
#pragma once

#include <cairo.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

namespace tools {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// A w x h surface that `paint(cr)` has drawn on, flushed.
template <typename Paint>
Surface Painted(int w, int h, cairo_format_t format, Paint&& paint) {
    Surface surface(cairo_image_surface_create(format, w, h));
    {
        Context cr(cairo_create(surface.get()));
        paint(cr.get());
    }
    cairo_surface_flush(surface.get());
    return surface;
}

// Stores the surface as a PNG file; a failure is told on stderr under the tool's name.
inline bool WritePng(cairo_surface_t* surface, const std::string& path, const char* tool) {
    if (cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
    return false;
}

// A w x h ARGB picture painted by `paint(cr, w, h)`, stored at folder/file.
template <typename Paint>
bool SavePng(const char* tool, const std::string& folder, const std::string& file, int w, int h, Paint&& paint) {
    Surface s = Painted(w, h, CAIRO_FORMAT_ARGB32, [&](cairo_t* cr) { paint(cr, w, h); });
    return WritePng(s.get(), folder + "/" + file, tool);
}

// Paints one frame of a strip picture: `paint(cr)` draws at the origin,
// clipped to the w x h cell at (x, y).
template <typename Paint>
void Cell(cairo_t* cr, double x, double y, double w, double h, Paint&& paint) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    paint(cr);
    cairo_restore(cr);
}

// Where frame i stands along a strip of n frames: 0 at the first, 1 at the
// last, and `single` for a strip of one frame.
inline double Along(int i, int n, double single = 1.0) { return n > 1 ? i / (n - 1.0) : single; }

// A rectangle with corners rounded by r, as a closed sub-path.
inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A regular hexagon with a corner to the right, as a closed path.
inline void Hexagon(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 3.0 * i;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

inline bool MakeDir(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

// The game folder of a generator's command line, with the sub-folders it
// writes into made; 0 when ready, else the exit code (2 usage, 1 no folder).
inline int GameFolder(int argc, char** argv, const char* tool, std::initializer_list<const char*> subfolders,
                      std::string* game) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
        return 2;
    }
    *game = argv[1];
    for (const char* sub : subfolders)
        if (!MakeDir(*game + "/" + sub)) {
            std::fprintf(stderr, "%s: cannot make %s/%s\n", tool, game->c_str(), sub);
            return 1;
        }
    return 0;
}

}  // namespace tools
