// Draws the desktop wallpapers of the sample data set (textures w_0 .. w_4)
// with Cairo and stores them as JPEG pictures, the form the wallpaper
// conversion reads. w_1 to w_3 are the temple, ship and mountain mosaics'
// pictures (the wallpaper a mosaic awards is its own picture); w_4 is stored
// greyscale (one channel), as a marble relief.
// Also the wallpapers window's pictures, a21_wallpapers.png: the thumbnails
// (120 x 90, one every 128 pixels) in the top row, their locked looks below,
// then the hover frame and the selection frame (128 x 98), a torch (14 x
// 30), three pieces of a broken lock (16 x 16) and an empty cell (120 x 90)
// for the thumbnails' buttons. Places must match the sprites in
// q_engine_data.lua.
// Usage: gen_wallpapers GAME_FOLDER
#include <turbojpeg.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "tools/cairo_support.h"
#include "tools/mosaic_scenes.h"

namespace {

constexpr int kW = 800, kH = 600;

struct JpegDeleter {
    void operator()(void* h) const { tjDestroy(h); }
};
struct JpegBufferDeleter {
    void operator()(unsigned char* b) const { tjFree(b); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

using Painter = std::function<void(cairo_t*)>;

bool g_ok = true;

void Fail(const std::string& what) {
    std::fprintf(stderr, "gen_wallpapers: %s\n", what.c_str());
    g_ok = false;
}

// Paints an 800 x 600 picture and stores it as JPEG; `grey` keeps one channel.
void Save(const std::string& path, bool grey, const Painter& paint) {
    const tools::Surface surface = tools::Painted(kW, kH, CAIRO_FORMAT_RGB24, paint);
    std::unique_ptr<void, JpegDeleter> tj(tjInitCompress());
    if (!tj) return Fail("cannot start the JPEG encoder");
    unsigned char* raw = nullptr;
    unsigned long size = 0;
    // Cairo's RGB24 is a native-endian 32-bit word per pixel: B, G, R, unused in memory here.
    const int rc = tjCompress2(tj.get(), cairo_image_surface_get_data(surface.get()), kW,
                               cairo_image_surface_get_stride(surface.get()), kH, TJPF_BGRX, &raw, &size,
                               grey ? TJSAMP_GRAY : TJSAMP_420, 90, 0);
    std::unique_ptr<unsigned char, JpegBufferDeleter> jpeg(raw);
    if (rc != 0) return Fail(path + ": " + tjGetErrorStr2(tj.get()));
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out || std::fwrite(jpeg.get(), 1, size, out.get()) != size) return Fail("cannot write " + path);
}

using tools::Hexagon;

void Gradient(cairo_t* cr, double y0, double y1, std::initializer_list<std::array<double, 4>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& s : stops) cairo_pattern_add_color_stop_rgb(p, s[0], s[1], s[2], s[3]);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A temple front: steps, n columns, architrave and pediment.
void Temple(cairo_t* cr, double x, double base, double width, int columns, double height) {
    cairo_rectangle(cr, x - 10, base, width + 20, 10);
    cairo_rectangle(cr, x - 5, base - 8, width + 10, 8);
    const double col = width / (columns * 2 - 1);
    for (int i = 0; i < columns; ++i) cairo_rectangle(cr, x + i * 2 * col, base - 8 - height, col, height);
    cairo_rectangle(cr, x - 8, base - 24 - height, width + 16, 16);
    cairo_fill(cr);
    cairo_move_to(cr, x - 10, base - 24 - height);
    cairo_line_to(cr, x + width / 2, base - 24 - height - width * 0.18);
    cairo_line_to(cr, x + width + 10, base - 24 - height);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// w_0: the Aegean at noon, a temple on the cliff and golden board cells in the sky.
void Aegean(cairo_t* cr) {
    Gradient(cr, 0, kH, {{0.0, 0.38, 0.66, 0.94}, {0.55, 0.78, 0.88, 0.98}, {0.56, 0.08, 0.36, 0.66},
                         {1.0, 0.02, 0.14, 0.34}});
    cairo_set_source_rgba(cr, 1.0, 0.98, 0.86, 0.95);
    cairo_arc(cr, 620, 120, 56, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 340);
    cairo_curve_to(cr, 120, 250, 300, 250, 380, 340);
    cairo_line_to(cr, 380, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.46, 0.36, 0.24);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.96, 0.93, 0.85);
    Temple(cr, 80, 290, 210, 6, 80);
    for (int i = 0; i < 7; ++i) {
        Hexagon(cr, 440 + (i % 4) * 70, 220 + (i / 4) * 60 + (i % 2) * 30, 28);
        cairo_set_source_rgba(cr, 0.95, 0.76, 0.22, 0.8);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.50, 0.32, 0.06, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// w_4: a marble relief, stored in grey: a meander border around a hexagon rosette.
void Marble(cairo_t* cr) {
    Gradient(cr, 0, kH, {{0.0, 0.86, 0.85, 0.82}, {0.5, 0.70, 0.69, 0.66}, {1.0, 0.52, 0.51, 0.49}});
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 40; ++i) {  // veins
        cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.25);
        cairo_move_to(cr, i * 23 % kW, 0);
        cairo_curve_to(cr, (i * 71) % kW, 200, (i * 37) % kW, 400, (i * 53) % kW, kH);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_set_line_width(cr, 8);
    for (int x = 40; x < kW - 40; x += 60) {  // meander bands at the top and bottom
        for (double y : {30.0, kH - 70.0}) {
            cairo_move_to(cr, x, y + 40);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + 40, y);
            cairo_line_to(cr, x + 40, y + 28);
            cairo_line_to(cr, x + 16, y + 28);
            cairo_stroke(cr);
        }
    }
    for (int ring = 0; ring < 3; ++ring) {
        for (int i = 0; i < 6 * ring + (ring == 0); ++i) {
            const double a = ring ? 2 * M_PI * i / (6 * ring) : 0;
            Hexagon(cr, 400 + std::cos(a) * ring * 78, 300 + std::sin(a) * ring * 78, 36);
            cairo_set_source_rgb(cr, 0.95 - ring * 0.12, 0.95 - ring * 0.12, 0.95 - ring * 0.12);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
}

// w_1, w_2, w_3: the pictures of the three mosaics that award them, at full size.
void MosaicScene(cairo_t* cr, void (*scene)(cairo_t*)) {
    cairo_save(cr);
    cairo_scale(cr, kW / tools::mosaic_scenes::kW, kH / tools::mosaic_scenes::kH);
    scene(cr);
    cairo_restore(cr);
}
void TempleScene(cairo_t* cr) { MosaicScene(cr, tools::mosaic_scenes::Temple); }
void ShipScene(cairo_t* cr) { MosaicScene(cr, tools::mosaic_scenes::Ship); }
void MountainScene(cairo_t* cr) { MosaicScene(cr, tools::mosaic_scenes::Mountain); }

}  // namespace

// ---------------------------------------------------------------------------
// The wallpapers window's pictures
// ---------------------------------------------------------------------------

constexpr int kThumbW = 120, kThumbH = 90, kThumbStep = 128;

void Thumb(cairo_t* cr, const Painter& paint) {
    cairo_save(cr);
    cairo_scale(cr, static_cast<double>(kThumbW) / kW, static_cast<double>(kThumbH) / kH);
    paint(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 0.5, 0.5, kThumbW - 1, kThumbH - 1);
    cairo_set_source_rgb(cr, 0.40, 0.26, 0.07);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The picture dimmed to a shadow behind a gilded padlock.
void Locked(cairo_t* cr, const Painter& paint) {
    Thumb(cr, paint);
    cairo_rectangle(cr, 0, 0, kThumbW, kThumbH);
    cairo_set_source_rgba(cr, 0.08, 0.06, 0.05, 0.72);
    cairo_fill(cr);
    const double cx = kThumbW / 2.0, cy = kThumbH / 2.0 + 6;
    cairo_arc(cr, cx, cy - 12, 10, M_PI, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.80, 0.61, 0.21);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    tools::RoundedRect(cr, cx - 16, cy - 12, 32, 24, 4);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - 12, 0, cy + 12);
    cairo_pattern_add_color_stop_rgb(gold, 0, 0.99, 0.87, 0.47);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.60, 0.40, 0.10);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    cairo_set_source_rgb(cr, 0.40, 0.26, 0.07);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy - 2, 3, 0, 2 * M_PI);
    cairo_rectangle(cr, cx - 1.5, cy - 2, 3, 8);
    cairo_fill(cr);
}

// A gilded frame around a thumbnail: thin for the hover, broad and bright
// with corner studs for the selection.
void Frame(cairo_t* cr, bool selection) {
    const double w = kThumbW + 8, h = kThumbH + 8;
    tools::RoundedRect(cr, 2, 2, w - 4, h - 4, 5);
    cairo_set_source_rgba(cr, 0.99, 0.84, 0.38, selection ? 1.0 : 0.75);
    cairo_set_line_width(cr, selection ? 4 : 2);
    cairo_stroke(cr);
    if (!selection) return;
    for (const double x : {4.0, w - 4})
        for (const double y : {4.0, h - 4}) {
            cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.80, 0.61, 0.21);
            cairo_fill(cr);
        }
}

void Torch(cairo_t* cr) {
    cairo_rectangle(cr, 5, 12, 4, 18);
    cairo_set_source_rgb(cr, 0.40, 0.26, 0.07);
    cairo_fill(cr);
    cairo_pattern_t* flame = cairo_pattern_create_radial(7, 9, 1, 7, 8, 8);
    cairo_pattern_add_color_stop_rgba(flame, 0, 1.0, 0.95, 0.70, 1.0);
    cairo_pattern_add_color_stop_rgba(flame, 0.6, 0.98, 0.55, 0.15, 0.9);
    cairo_pattern_add_color_stop_rgba(flame, 1, 0.80, 0.20, 0.05, 0.0);
    cairo_move_to(cr, 7, 0);
    cairo_curve_to(cr, 13, 6, 12, 13, 7, 14);
    cairo_curve_to(cr, 2, 13, 1, 6, 7, 0);
    cairo_set_source(cr, flame);
    cairo_fill(cr);
    cairo_pattern_destroy(flame);
}

// A shard of the lock: gold, bronze or a splinter of marble.
void Piece(cairo_t* cr, int kind) {
    const double rgb[3][3] = {{0.99, 0.84, 0.38}, {0.70, 0.42, 0.20}, {0.94, 0.92, 0.87}};
    cairo_move_to(cr, 2, 3);
    cairo_line_to(cr, 14, 1 + kind * 2);
    cairo_line_to(cr, 9 - kind, 15);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, rgb[kind][0], rgb[kind][1], rgb[kind][2]);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.40, 0.26, 0.07);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void SaveWindowPictures(const std::string& path, const Painter* painters, int count) {
    const tools::Surface surface = tools::Painted(640, 300, CAIRO_FORMAT_ARGB32, [&](cairo_t* cr) {
        for (int i = 0; i < count; ++i) {
            tools::Cell(cr, i * kThumbStep, 0, kThumbW, kThumbH, [&](cairo_t* c) { Thumb(c, painters[i]); });
            tools::Cell(cr, i * kThumbStep, 96, kThumbW, kThumbH, [&](cairo_t* c) { Locked(c, painters[i]); });
        }
        tools::Cell(cr, 0, 192, kThumbW + 8, kThumbH + 8, [](cairo_t* c) { Frame(c, false); });
        tools::Cell(cr, 128, 192, kThumbW + 8, kThumbH + 8, [](cairo_t* c) { Frame(c, true); });
        tools::Cell(cr, 256, 192, 14, 30, Torch);
        for (int k = 0; k < 3; ++k) tools::Cell(cr, 280 + 20 * k, 192, 16, 16, [k](cairo_t* c) { Piece(c, k); });
    });
    if (!tools::WritePng(surface.get(), path, "gen_wallpapers")) g_ok = false;
}

int main(int argc, char** argv) {
    std::string game;
    if (const int rc = tools::GameFolder(argc, argv, "gen_wallpapers", {"pictures"}, &game)) return rc;
    const std::string pictures = game + "/pictures";
    Save(pictures + "/w_0.jpg", false, Aegean);
    Save(pictures + "/w_1.jpg", false, TempleScene);
    Save(pictures + "/w_2.jpg", false, ShipScene);
    Save(pictures + "/w_3.jpg", false, MountainScene);
    Save(pictures + "/w_4.jpg", true, Marble);
    const Painter painters[] = {Aegean, TempleScene, ShipScene, MountainScene, Marble};
    SaveWindowPictures(pictures + "/a21_wallpapers.png", painters, 5);
    return g_ok ? 0 : 1;
}
