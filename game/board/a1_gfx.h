// The board's drawing side: the pictures and effects of every cell and
// element, the hero slot pictures, the stone lights, the fixed board
// pictures, the two particle holders and the two effect pools, and the
// engine's answer to what the rules ask of the view (a1_view.h).
#pragma once

#include "engine/gui/fx_pool.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/media/ps_holder.h"
#include "game/board/a1_types.h"
#include "game/board/a1_view.h"

struct A1_CellGfx {
    CFXSprite tile;
    CFXSprite box;
    CFXSprite lock;
};

struct A1_ElementGfx {
    CFX move_fx;
    CFXSprite sprite;
    CFXSprite light_sprite;
    CFX light_fx;
};

// The fixed board pictures, in their load order.
enum A1_BoardPicture {
    A1_BP_SELECTED,
    A1_BP_SELECTED_2,
    A1_BP_UP,
    A1_BP_LEFT,
    A1_BP_DOWN,
    A1_BP_RIGHT,
    A1_BP_TIMER,
    A1_BP_TIMER_WARNING,
    A1_BP_TIMER_COVER,
    A1_BP_TIMER_POINT,
    A1_BP_TIMER_TIMELESS_COVER,
    A1_BP_SHADOW_UP,
    A1_BP_CASTLE_EMERALD,
    A1_BP_ARROW,
    A1_BOARD_PICTURES
};

extern const char* const a1_board_picture_names[A1_BOARD_PICTURES];

extern A1_CellGfx a1_cell_gfx[A1_CELLS];
extern A1_ElementGfx a1_element_gfx[A1_CELLS];
extern CFXSprite a1_hero_gfx[A1_HERO_SLOTS][A1_HERO_PICTURES];
extern CFXSprite a1_stone_light[A1_STONE_VARIANTS];
extern CFXSprite a1_board_pictures[A1_BOARD_PICTURES];
extern CFX a1_arrow_fx;
// The chain arrows' pictures, by arrow record.
extern CFXSprite a1_chain_arrow_gfx[A1_CELLS];
// The in-game menu's slide effects (read by the draw's dim decision).
extern CFX a1_menu_in_fx;
extern CFX a1_menu_out_fx;

// Flights, flying tiles, shards and the basket, indexed as their records.
struct A1_MoverGfx {
    CFXSprite sprite;
    CFX path;
};
extern A1_MoverGfx a1_flight_gfx[A1_FLIGHTS];
extern A1_MoverGfx a1_tile_fly_gfx[A1_FLYING_TILES];
extern CFXSprite a1_shard_gfx[A1_SHARDS];
extern CFXSprite a1_basket_sprite;
extern CFXSprite a1_basket_light;

// Bolts, indexed as their records; the hero flashes.
extern A1_MoverGfx a1_bolt_gfx[A1_BOLTS];
struct A1_HeroFlash {
    bool used = false;
    CFXSprite sprite;
    CFX fx;
    float x = 0, y = 0;  // start point
    float angle = 0;     // degrees
    float hscale = 1;
};
extern A1_HeroFlash a1_hero_flash[A1_HERO_FLASHES];

// The HUD: the stat-menu and hero buttons, the warning sound's clock, the
// emerald counter's effect, and the pool ids of the timer's bubbles.
extern CGuiButton a1_stat_menu;
extern CGuiButton a1_stat_geroy[A1_HERO_SLOTS];
extern CFX a1_warning_clock;
extern CFX a1_emerald_fx;
extern int a1_timer_bubbles[A1_TIMER_BUBBLES];

extern CPSHolder a1_particles;
extern CPSHolder a1_trail_particles;
extern CFXPool a1_fly_pool;
extern CFXPool a1_hud_pool;

// The tip window's graphics, then every fixed picture in order; the first
// that fails is the fatal stop. 1, or 0 after it. Mosaic levels load none.
int a1_load_board_images();

// The engine's view (the default of a1_view()).
A1_View& a1_engine_view();
