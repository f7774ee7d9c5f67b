// The mosaic's pictures and effects: the screen's fixed pictures, the big
// and small picture, every piece's closed and open picture cut from the
// picture, the set's cursor and cover, their slide-in, swap and warning
// effects, and the drawing of the pieces and the HUD.
#pragma once

#include "engine/gui/fx_sprite.h"
#include "engine/media/fx.h"
#include "game/board/a1m_rules.h"

enum A1M_Picture {
    A1M_BACK,
    A1M_BACK_ELEMENT_1,
    A1M_BACK_ELEMENT_2,
    A1M_TIMER_BACK,
    A1M_TIMER,
    A1M_TIMER_WARNING,
    A1M_TIMER_COVER,
    A1M_TIMER_POINT,
    A1M_SHADOW_TOP,
    A1M_SHADOW_BIG_TOP,
    A1M_SHADOW_BIG_RIGHT,
    A1M_SHADOW_SMALL_TOP,
    A1M_SHADOW_SMALL_RIGHT,
    A1M_PICTURES
};

struct A1M_Gfx {
    CFXSprite fixed[A1M_PICTURES];
    CFXSprite mosaic, mosaic_small;
    CFXSprite closed[A1M_MAX_SIDE][A1M_MAX_SIDE];
    CFXSprite open[A1M_MAX_SIDE][A1M_MAX_SIDE];
    CFXSprite cursor, cover;
    CFX picture_fx, small_fx;
    CFX fly[2];  // 0 from the selected cell to the target, 1 back
    CFX warning_fx;
    bool loaded = false;
};
extern A1M_Gfx a1m_gfx;

// The tip window's graphics and every mosaic picture; the first picture
// that fails is the fatal stop. 1, or 0 after it.
int a1m_load_graphics();
// 0 when the stat-menu button's pictures could not be freed, else 1.
int a1m_free_graphics();

// The picture's top-left corner: where its slide-in has brought it.
void a1m_picture_corner(int& x, int& y);

void a1m_draw_pieces();
void a1m_draw_hud();
