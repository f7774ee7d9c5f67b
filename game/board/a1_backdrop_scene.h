// The level backdrop's record and the arithmetic of its motion and its
// wrapped parts, apart from loading and drawing (a1_backdrop.cpp).
#pragma once

#include "engine/gui/fx_sprite.h"
#include "engine/media/fx.h"

constexpr int A1_BACKDROP_CLOUDS = 10;
constexpr int A1_BACKDROP_IMAGES = 30;
constexpr int A1_BACKDROP_NAME_SIZE = 200;
constexpr int A1_BACKDROP_SETS = 8;
constexpr float A1_BACKDROP_WRAP_X = 782;  // clouds leave on the left and come back from here
constexpr float A1_BACKDROP_WAVE_X = 136;

struct A1_Backdrop {
    CFXSprite back;
    bool back_on;
    int set;
    int level;

    bool cloud_on[A1_BACKDROP_CLOUDS];
    float cloud_x[A1_BACKDROP_CLOUDS], cloud_y[A1_BACKDROP_CLOUDS];
    float cloud_next_y[A1_BACKDROP_CLOUDS];  // -2000: not drawn yet
    float cloud_y1[A1_BACKDROP_CLOUDS], cloud_y2[A1_BACKDROP_CLOUDS];
    float cloud_w[A1_BACKDROP_CLOUDS], cloud_h[A1_BACKDROP_CLOUDS];
    float cloud_bound[A1_BACKDROP_CLOUDS];
    float cloud_x1[A1_BACKDROP_CLOUDS], cloud_x2[A1_BACKDROP_CLOUDS];
    float cloud_speed[A1_BACKDROP_CLOUDS];
    float cloud_v1[A1_BACKDROP_CLOUDS], cloud_v2[A1_BACKDROP_CLOUDS];
    int cloud_alpha[A1_BACKDROP_CLOUDS];
    int cloud_a1[A1_BACKDROP_CLOUDS], cloud_a2[A1_BACKDROP_CLOUDS];
    CFXSprite cloud_sprite[A1_BACKDROP_CLOUDS];
    char cloud_name[A1_BACKDROP_CLOUDS][A1_BACKDROP_NAME_SIZE];

    bool image_on[A1_BACKDROP_IMAGES];
    bool image_fx_on[A1_BACKDROP_IMAGES];
    CFXSprite image_sprite[A1_BACKDROP_IMAGES];
    float image_x[A1_BACKDROP_IMAGES], image_y[A1_BACKDROP_IMAGES];
    float image_scale[A1_BACKDROP_IMAGES], image_angle[A1_BACKDROP_IMAGES];
    int image_a[A1_BACKDROP_IMAGES], image_r[A1_BACKDROP_IMAGES], image_g[A1_BACKDROP_IMAGES],
        image_b[A1_BACKDROP_IMAGES];
    CFX image_fx[A1_BACKDROP_IMAGES];
    int image_z[A1_BACKDROP_IMAGES];  // 0 below the clouds, 1 above, others not drawn

    bool wave_on;
    CFXSprite wave_sprite;
    float wave_pos;
    float wave_y1, wave_y2;
    float wave_h, wave_w;
    float wave_speed;
};

extern A1_Backdrop a1_backdrop;

// The drift of the clouds and the wave for dt ms (the pictures' effects
// are advanced by the update).
void a1_backdrop_move(int dt);
// The wave's two parts for its draw: the rows [0, v) at wave_pos, and when
// the picture reaches past the band's bottom also the rows [h - u, h) at
// the band's top.
struct A1_WaveParts {
    float v;
    bool wrapped;
    float u;
};
A1_WaveParts a1_backdrop_wave_parts();
// The part of cloud i that has passed its bound on the left, drawn again
// at the right: false when none has.
struct A1_CloudWrap {
    int w, h;
    float x, y;
};
bool a1_backdrop_cloud_wrap(int i, A1_CloudWrap& out);
