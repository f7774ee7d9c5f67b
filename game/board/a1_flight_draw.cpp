// Drawing flights, flying tiles, shards and the basket (see a1_flight_draw.h).
#include "game/board/a1_flight_draw.h"

#include "game/board/a1_gfx.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tiles.h"

namespace {
// Draws what moves over the board, at positions that the flight, tile and shard updates have set.
// A flight is drawn from its own line or from a path, depending on whether it has a target, and
// its trail is then moved to the same spot. The basket is the exception: its refresh step runs
// here as well.
bool TrailHolderIsTrail(int kind) {
    return kind == A1_DESCENDER || (kind >= A1_EMERALD_FIRST && kind <= A1_EMERALD_LAST);
}
}  // namespace

void a1_element_flight_draw() {
    for (int f = 0; f < A1_FLIGHTS; ++f) {
        const A1_Flight& fl = a1_board.flights[f];
        if (!fl.active) continue;
        A1_MoverGfx& g = a1_flight_gfx[f];
        int x = 0, y = 0;
        if (!fl.targeted) {
            x = static_cast<int>(g.sprite.Line().GetX());
            y = static_cast<int>(g.sprite.Line().GetY());
            g.sprite.DrawAtInt(x, y);
        } else {
            x = static_cast<int>(g.path.GetX());
            y = static_cast<int>(g.path.GetY());
            if (fl.kind >= A1_EMERALD_FIRST && fl.kind <= A1_EMERALD_LAST) {
                // Emeralds take frame, scale and fading from the path; the other targeted kinds
                // below take only the fading.
                g.sprite.DrawFullInt(x, y, g.sprite.Cnt().GetCounter(), g.path.GetHScale(), g.path.GetVScale(), 0,
                                     g.path.GetAlpha(), -1000, -1000, -1000);
            } else {
                g.sprite.SetColor(g.path.GetAlpha(), 255, 255, 255);
                g.sprite.DrawAtInt(x, y);
                // Puts full colour back, or the fading would stay on the sprite.
                g.sprite.SetColor(255, 255, 255, 255);
            }
        }
        // A trail number is valid only in the holder that started it: descender and emerald trails
        // are in a1_trail_particles, those of plain elements in a1_particles.
        if (fl.trail >= 0)
            (TrailHolderIsTrail(fl.kind) ? a1_trail_particles : a1_particles).MoveToInt(fl.trail, x, y, false);
    }
}

void a1_tile_fly_draw() {
    for (int b = 0; b < A1_TILE_BATCHES; ++b)
        for (int s = 0; s < A1_TILES_PER_BATCH; ++s) {
            if (!a1_board.tile_used[b][s]) continue;
            // Batches lie one after another in a flat array.
            A1_MoverGfx& g = a1_tile_fly_gfx[b * A1_TILES_PER_BATCH + s];
            g.sprite.DrawFull(g.path.GetX(), g.path.GetY(), 0, g.path.GetHScale(), g.path.GetVScale(),
                              g.path.GetAngle(), g.path.GetAlpha(), -1000, -1000, -1000);
        }
}

void a1_shards_draw() {
    for (int i = 0; i < A1_SHARDS; ++i) {
        if (!a1_board.shard_used[i]) continue;
        CFXSprite& s = a1_shard_gfx[i];
        s.DrawAtInt(static_cast<int>(s.Line().GetX()), static_cast<int>(s.Line().GetY()));
    }
}

void a1_basket_update() {
    // Comes before the hidden test, so the refresh goes on while the basket is out of sight.
    a1_basket_refresh_step();
    if (a1_board.basket_hidden) return;
    a1_basket_sprite.Draw();
    a1_basket_light.Draw();
}
