// Screen transitions: the full-screen dark and light fades between screens.
// A fade's overlay follows the alpha of its effect over a colour tile; when
// the effect has ended, the game's transition-step callback gets the fade's
// id one frame later. A caption and a halo (a pair of effect sprites) may be
// drawn during a fade. One fade plays at a time.
#pragma once

#include "engine/gui/fx_sprite.h"
#include "engine/media/fx.h"
#include "engine/media/vid.h"

constexpr int SCRCONV_MAX_TILES = 10;
constexpr int SCRCONV_MAX_HALOS = 10;
constexpr int SCRCONV_NAME_SIZE = 200;
constexpr int SCRCONV_TEXT_SIZE = 1000;

struct SCRCONV_Tile {
    bool loaded;
    VID_SpriteId sprite;
    int a, r, g, b;
};

struct SCRCONV_Halo {
    bool loaded;
    CFXSprite a;
    CFXSprite b;
    char fx_a[SCRCONV_NAME_SIZE];
    char fx_b[SCRCONV_NAME_SIZE];
};

struct SCRCONV_State {
    bool playing;
    int tile;
    int mode;  // 0 dark, 1 light
    int guid;
    CFX fade;
    bool end_seen;
    bool just_finished;
    SCRCONV_Tile tiles[SCRCONV_MAX_TILES];
    bool caption_on;
    int caption_x, caption_y;
    char caption_font[SCRCONV_NAME_SIZE];
    char caption_text[SCRCONV_TEXT_SIZE];
    int current_halo;
    SCRCONV_Halo halos[SCRCONV_MAX_HALOS];
};

extern SCRCONV_State SCRCONV;

int SCRCONV_Init();
void SCRCONV_StartFadingDark(int tile, int guid);
void SCRCONV_StartFadingLight(int tile, int guid);
void SCRCONV_Update();
void SCRCONV_Render();
bool SCRCONV_IsFadingDark();
bool SCRCONV_IsPlaying();
void SCRCONV_SetText(int x, int y, const char* font, const char* text);
void SCRCONV_StartHalo(int index);
