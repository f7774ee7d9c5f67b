// The tip window (screen 8) over the board.
#pragma once

#include <cstdint>

// A tip the board asks for, and the screen point its arrow points at;
// -1000 in x or y: the tip's own point.
struct tip_request {
    std::int32_t tip = 0;
    std::int32_t x = -1000;
    std::int32_t y = -1000;
};

// Opens the tip the board's triggers asked for; 1 when it opened or tips are
// off, 0 when its data is missing or an image failed.
int a8_open(tip_request request);
int a8_input();
int a8_update();
int a8_draw();
void a8_begin_close();
void a8_close();

// The quadrant of a point against the screen centre: 2 upper right, 3 lower
// right, 4 lower left, 1 otherwise (the centre lines included).
int a8_quadrant(int x, int y, int screen_w, int screen_h);
