// Whether the board's draw shows, dims or hides the field while windows
// and the in-game menu cover it.
#include <gtest/gtest.h>

#include "game/board/a1_render.h"

namespace {

// The rows also fix which state wins when several hold: a close request hides the field even while
// a menu slides in, and a running slide out still shows it dimmed although a close is pending.
TEST(FieldShow, CoverDecidesShownDimmedOrHidden) {
    struct Case {
        const char* what;
        A1_FieldCover cover;
        bool shown, dimmed;
        int alpha;
    };
    // Each row starts from a plain cover and changes only the flags it names. The two slide alphas
    // differ on purpose, so an expected 120 or 60 also tells which slide the result was taken
    // from.
    auto cover = [](auto change) {
        A1_FieldCover c;
        c.slide_in_alpha = 120;
        c.slide_out_alpha = 60;
        change(c);
        return c;
    };
    const Case cases[] = {
        {"nothing over the board", cover([](A1_FieldCover&) {}), true, false, 255},
        {"close request", cover([](A1_FieldCover& c) { c.close_request_on = true; }), false, false, 255},
        {"focus lost", cover([](A1_FieldCover& c) { c.focus_lost = true; }), false, false, 255},
        {"close request over a sliding menu",
         cover([](A1_FieldCover& c) { c.close_request_on = c.menu_on = c.slide_in_started = true; }), false, false,
         255},
        {"menu sliding in", cover([](A1_FieldCover& c) { c.menu_on = c.slide_in_started = true; }), true, true, 120},
        {"menu fully in", cover([](A1_FieldCover& c) { c.menu_on = c.slide_in_started = c.slide_in_finished = true; }),
         false, false, 255},
        {"menu on, slide not yet started", cover([](A1_FieldCover& c) { c.menu_on = true; }), true, false, 255},
        {"menu sliding out", cover([](A1_FieldCover& c) { c.slide_out_running = true; }), true, true, 60},
        {"menu close pending", cover([](A1_FieldCover& c) { c.close_pending = true; }), false, false, 255},
        {"slide out wins over a pending close",
         cover([](A1_FieldCover& c) { c.slide_out_running = c.close_pending = true; }), true, true, 60},
    };
    for (const Case& c : cases) {
        const A1_FieldShow s = a1_field_show(c.cover);
        EXPECT_EQ(s.shown, c.shown) << c.what;
        EXPECT_EQ(s.dimmed, c.dimmed) << c.what;
        // Alpha is compared only for a dimmed field, so the 255 in the other rows is a filler and
        // puts no demand on a1_field_show.
        if (s.dimmed) {
            EXPECT_EQ(s.alpha, c.alpha) << c.what;
        }
    }
}

}  // namespace
