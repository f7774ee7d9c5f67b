// Draws the comics' pages: comic 1 before the campaign (the temple's light
// lost in a storm, a hero setting out) and comic 2 at its end (the temple
// rebuilt and relit), 800 x 600 each, as pictures/a23_comics_<comic>_<page>.png.
#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>

#include "tools/story_art.h"

namespace {

using namespace tools;

// Renders a fixed table of pages to PNG files. Each row pairs a caption with a painter for its
// scene, built from the shared story-art shapes and the small shape helpers here. The main loop
// walks the table in order and, on a fresh picture, runs the scene first, then lays scroll,
// caption and border over it. Cairo paints in call order, so later shapes cover earlier ones both
// in a scene and on the finished page.
constexpr int kW = 800, kH = 600;

struct Page {
    int comic, page;
    const char* caption;
    std::function<void(cairo_t*)> scene;
};

// One closed zigzag outline whose (x, y) is a top corner; the tip lies at (x - 35, y + 200), so a
// bolt at (560, 150) ends at (525, 350).
void Lightning(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 30, y + 90);
    cairo_line_to(cr, x - 5, y + 90);
    cairo_line_to(cr, x - 35, y + 200);
    cairo_line_to(cr, x + 25, y + 70);
    cairo_line_to(cr, x, y + 70);
    cairo_line_to(cr, x + 20, y);
    cairo_close_path(cr);
    Source(cr, {1, 0.97, 0.7});
    cairo_fill(cr);
}

void Clouds(cairo_t* cr, double y, Rgb c, double alpha) {
    // Centres run from x = 40 to 800 in steps of 95, and radii alternate between 70 and 95, so
    // neighbours overlap. Each circle is filled on its own, so with alpha below 1 the overlaps
    // come out denser.
    for (int i = 0; i < 9; ++i) {
        cairo_arc(cr, 40 + i * 95, y + (i % 3) * 18, 70 + (i % 2) * 25, 0, 2 * M_PI);
        Source(cr, c, alpha);
        cairo_fill(cr);
    }
}

// Stones scattered over the ground, glowing faintly.
void Stones(cairo_t* cr, double glow) {
    for (int i = 0; i < 7; ++i) {
        const double x = 90 + i * 105, y = 470 + (i % 3) * 25;
        Hexagon(cr, x, y, 12);
        // Keep glow within 0 to 1: at 0.2 red is 0.63 and alpha 0.68, at 1 they reach 0.95 and 1.
        Source(cr, {0.55 + glow * 0.4, 0.75, 0.95}, 0.6 + glow * 0.4);
        cairo_fill(cr);
    }
}

void Wreath(cairo_t* cr, double x, double y, double r) {
    for (int side : {-1, 1})
        for (int i = 0; i < 9; ++i) {
            // Y points down, so M_PI / 2 is the bottom of the ring. Each branch climbs from 0.35
            // to 2.59 radians away from it, short of M_PI, which leaves the wreath open at the
            // top.
            const double a = M_PI / 2 + side * (0.35 + i * 0.28);
            cairo_save(cr);
            cairo_translate(cr, x + r * std::cos(a), y + r * std::sin(a));
            cairo_rotate(cr, a + side * 0.6);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 18, 0, 2 * M_PI);
            // Restoring drops the squashed, rotated matrix but keeps the path, so the leaf stays
            // an ellipse when filled below.
            cairo_restore(cr);
            Source(cr, i % 2 ? kGold : kGoldBright);
            cairo_fill(cr);
        }
}

const Page kPages[] = {
    {1, 0, "Long ago the temple of Oltravia kept the light of the gods burning over the sea.",
     [](cairo_t* cr) {
         Sky(cr, kW, kH, kDay, kDawn);
         Disc(cr, 640, 170, 40, {1, 0.93, 0.6}, 0.25);
         Sea(cr, kW, kH, 420, kSea);
         Hill(cr, 330, 300, 250, 440, kHill);
         Temple(cr, 330, 330, 220, 6, {0.95, 0.93, 0.88}, false);
         Flame(cr, 330, 150, 14);
         Ship(cr, 620, 470, 90);
     }},
    {1, 1, "One night a storm came. The sacred stones were scattered over the land, and the flame went out.",
     [](cairo_t* cr) {
         Sky(cr, kW, kH, kNight, kDusk);
         Clouds(cr, 120, {0.15, 0.15, 0.22}, 0.85);
         Lightning(cr, 560, 150);
         Sea(cr, kW, kH, 420, Shade(kSea, 0.6));
         // Hill and temple repeat the numbers of page 0, so the place is recognisable; move them
         // together.
         Hill(cr, 330, 300, 250, 440, Shade(kHill, 0.5));
         Temple(cr, 330, 330, 220, 6, {0.55, 0.55, 0.6}, true);
         Stones(cr, 0.2);
     }},
    {1, 2, "Now a hero sets sail to gather the stones, wake the old heroes and bring the light home.",
     [](cairo_t* cr) {
         Sky(cr, kW, kH, kDusk, kDawn);
         Disc(cr, 400, 400, 70, {1, 0.75, 0.4}, 0.3);
         Sea(cr, kW, kH, 400, kSea);
         Ship(cr, 400, 470, 200);
     }},
    {2, 0, "Stone by stone the temple rose again from its ruins.",
     [](cairo_t* cr) {
         Sky(cr, kW, kH, kDay, {0.85, 0.90, 0.95});
         Sea(cr, kW, kH, 420, kSea);
         Hill(cr, 400, 340, 240, 440, kHill);
         Temple(cr, 400, 330, 260, 7, {0.95, 0.93, 0.88}, false);
         Stones(cr, 1);
     }},
    {2, 1, "The flame was kindled once more, and its light reached every shore.",
     [](cairo_t* cr) {
         Sky(cr, kW, kH, kNight, kDusk);
         Stars(cr, kW, 380, 140, 0.9);
         Disc(cr, 400, 225, 45, {1, 0.8, 0.35}, 0.45);
         Sea(cr, kW, kH, 420, Shade(kSea, 0.8));
         Hill(cr, 400, 340, 330, 440, Shade(kHill, 0.7));
         Temple(cr, 400, 400, 200, 6, {0.98, 0.90, 0.75}, false);
         Flame(cr, 400, 236, 18);
     }},
    {2, 2, "The heroes of old salute you. Your name will be told among the myths.",
     [](cairo_t* cr) {
         Sky(cr, kW, kH, kNight, {0.25, 0.2, 0.4});
         Stars(cr, kW, kH, 220, 1);
         Wreath(cr, 400, 320, 120);
         Flame(cr, 400, 345, 26);
     }},
};

}  // namespace

int main(int argc, char** argv) {
    const char* const tool = "gen_comics";
    std::string game;
    // A nonzero result ends the run as the exit code, before anything is drawn.
    if (const int rc = GameFolder(argc, argv, tool, {"pictures"}, &game)) return rc;
    for (const Page& p : kPages) {
        // Comic 1, page 0 gives pictures/a23_comics_1_0.png, so each pair of numbers in the table
        // must be unique.
        const std::string file =
            "pictures/a23_comics_" + std::to_string(p.comic) + "_" + std::to_string(p.page) + ".png";
        const bool ok = SavePng(tool, game, file, kW, kH, [&](cairo_t* cr, int w, int h) {
            p.scene(cr);
            Scroll(cr, 70, 30, w - 140, 82);
            Caption(cr, p.caption, w / 2.0, 62, w - 200, 20, kInk);
            MeanderFrame(cr, w, h, 14);
        });
        // The first failed page ends the run; pages saved before it are left in place.
        if (!ok) return 1;
    }
    return 0;
}
