// Tile layers, batches, the basket, the level-complete check and the won
// clean-up (see a1_tiles.h).
#include "game/board/a1_tiles.h"

#include <cstdio>

#include "game/board/a1_chain.h"
#include "game/board/a1_moves.h"
#include "game/board/a1_score.h"
#include "game/board/a1_shards.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

// A slot stays marked from the moment a1_tile_layer_delete launches its tile until
// a1_tile_fly_update sees it land, so one marked slot is enough to keep the whole batch in the
// air.
bool BatchFlying(int batch) {
    for (bool u : a1_board.tile_used[batch])
        if (u) return true;
    return false;
}

// Pays for a whole batch with one table entry chosen by the number of landed tiles, not tile by
// tile. The count is capped first so the SCORE_TILE lookup stays within its table: with a cap of
// 10, 12 tiles score as 10. A missing key returns before any score is added.
void ScoreBatch(int batch) {
    int& landed = a1_board.landed_tiles[batch];
    int cap = 0, v = 0, bx = 0, by = 0;
    if (!a1_need_int({"a1_score", "MAX_SCORES_TILE"}, cap)) return;
    if (landed > cap) landed = cap;
    if (!a1_need_int({"a1_score", "SCORE_TILE", landed}, v) ||
        !a1_need_int({"a1_constants", "score_korzina_xy", 1}, bx) ||
        !a1_need_int({"a1_constants", "score_korzina_xy", 2}, by))
        return;
    a1_score_add(v);
    A1_View& view = a1_view();
    view.AddFlyText("text_score_tile", bx, by, 0, 0, v);
    view.Particle(A1_HOLDER_MAIN, "a1_korzina_add", -1000, -1000);
    // Without this reset a1_tile_fly_update would pay the batch again, since it scores any batch
    // that has landed tiles and none in the air.
    landed = 0;
    a1_board.basket_refresh = true;
    a1_tip_tile_basket();
}

}  // namespace

// area is written only when the result is 1, so callers must test the result before using it.
int a1_screen_area(const char* xs, const char* ys, const char* w_key, const char* h_key, int x, int y, int& area) {
    int n = 0, w = 0, h = 0;
    if (!a1_need_int({"a1_constants", "tile_line_max_areas"}, n) || !a1_need_int({"a1_constants", w_key}, w) ||
        !a1_need_int({"a1_constants", h_key}, h))
        return 0;
    for (int i = 1; i <= n; ++i) {
        int ax = 0, ay = 0;
        if (!a1_need_int({"a1_constants", xs, i}, ax) || !a1_need_int({"a1_constants", ys, i}, ay)) return 0;
        if (x >= ax && x <= ax + w && y >= ay && y <= ay + h) {
            area = i;
            return 1;
        }
    }
    area = n + 1;
    return 1;
}

void a1_tile_layer_delete(int col, int row, int hit_slot, int batch) {
    if (!a1_in_field(col, row) || hit_slot < 0 || hit_slot >= A1_HITS) return;
    A1_Cell& c = a1_cell(col, row);
    if (c.lock_level != 0 || !c.hit_breaks_layer[hit_slot]) return;
    A1_View& view = a1_view();
    c.layers -= 1;
    // A hit on a cell with no layers left takes the count to -1; it is put back to 0 and no sound,
    // picture or tile follows.
    if (c.layers < 0) {
        c.layers = 0;
        return;
    }
    view.PlaySound("tile_delete");
    // Both tables are indexed by the layers that remain. Going from 2 layers to 1, the cell now
    // shows tile_0_0 while the tile that flies off is tile_1_0.
    static const char* const cell_pictures[] = {"sota", "tile_0_0", "tile_1_0"};
    static const char* const tile_pictures[] = {"tile_0_0", "tile_1_0", "tile_2_0"};
    if (c.layers >= 3) return;
    const int index = a1_index(col, row);
    if (!view.Load(A1_PIC_TILE, index, cell_pictures[c.layers])) {
        a1_fatal("a1_tile_layer_delete", "picture \"%s\" failed to load", cell_pictures[c.layers]);
        return;
    }
    if (batch < 0 || batch >= A1_TILE_BATCHES) return;
    int s = 0;
    while (s < A1_TILES_PER_BATCH && a1_board.tile_used[batch][s]) ++s;
    if (s == A1_TILES_PER_BATCH) return;  // the layer still counts for the goal
    int area = 0, bx = 0, by = 0;
    if (!a1_screen_area("tile_line_x", "tile_line_y", "tile_line_w", "tile_line_h", c.x, c.y, area) ||
        !a1_need_int({"a1_constants", "score_korzina_xy", 1}, bx) ||
        !a1_need_int({"a1_constants", "score_korzina_xy", 2}, by))
        return;
    // The slot is taken only after every lookup has succeeded; taken earlier, a failed lookup
    // would leave it marked with no flight to free it.
    a1_board.tile_used[batch][s] = true;
    // Batch and slot flattened into one mover number. a1_tile_fly_update steps the flight by the
    // same formula, so the two must change together.
    const int record = batch * A1_TILES_PER_BATCH + s;
    char fx[24];
    std::snprintf(fx, sizeof fx, "tile_fly_%i", area);
    view.PathStart(A1_MOVER_TILE, record, fx, c.x, c.y, bx, by);
    a1_board.tiles_flying = true;
    if (!view.Load(A1_PIC_TILE_FLY, record, tile_pictures[c.layers]))
        a1_fatal("a1_tile_layer_delete", "picture \"%s\" failed to load", tile_pictures[c.layers]);
}

bool a1_tiles_flying() { return a1_board.tiles_flying; }

void a1_tile_fly_update() {
    A1_View& view = a1_view();
    bool any = false;
    for (int b = 0; b < A1_TILE_BATCHES && !a1_stopped(); ++b) {
        for (int s = 0; s < A1_TILES_PER_BATCH; ++s) {
            if (!a1_board.tile_used[b][s]) continue;
            if (!view.PathStep(A1_MOVER_TILE, b * A1_TILES_PER_BATCH + s)) continue;
            view.Particle(A1_HOLDER_MAIN, "a1_tile_score", -1000, -1000);
            ++a1_board.landed_tiles[b];
            a1_board.tile_used[b][s] = false;
            view.PlaySound("tile_add");
        }
        // Tested after all the batch's slots have been stepped, so tiles landing in the same frame
        // are counted before the batch scores.
        if (BatchFlying(b))
            any = true;
        else if (a1_board.landed_tiles[b] > 0)
            ScoreBatch(b);
    }
    // a1_level_complete_check does not look at flying tiles itself; calling it from here makes the
    // last batch score before the finish can begin.
    if (!any) {
        a1_board.tiles_flying = false;
        a1_level_complete_check();
    }
}

void a1_tile_batch_pick() {
    for (int b = 0; b < A1_TILE_BATCHES; ++b)
        if (!BatchFlying(b)) {
            a1_board.tile_batch = b;
            // Only a batch with nothing in the air starts from zero. The fallback below leaves
            // batch 0's count alone, because its landed tiles are still waiting to be scored.
            a1_board.landed_tiles[b] = 0;
            return;
        }
    // Every batch flies: this turn's tiles score together with batch 0's.
    a1_board.tile_batch = 0;
}

void a1_flights_clear() {
    A1_Board& b = a1_board;
    for (auto& batch : b.tile_used)
        for (bool& u : batch) u = false;
    for (A1_Flight& f : b.flights) f = A1_Flight{};
    // Tiles that landed in an unfinished batch are dropped with the rest and never score.
    for (int& n : b.landed_tiles) n = 0;
    b.tiles_flying = false;
    b.flights_active = false;
}

int a1_basket_refresh_step() {
    A1_Board& b = a1_board;
    if (!b.basket_refresh) return -1;
    int remaining = 0;
    for (int i = 0; i < A1_CELLS; ++i) {
        const A1_Cell& c = b.cells[i];
        if (!c.exists) continue;
        // Each layer and each visible descender weighs one unit. With a goal_total of 40 and 13
        // left, 13 * 100 / 40 truncates to 32, giving 68 percent.
        remaining += c.layers > 0 ? c.layers : 0;
        if (b.elements[i].visible && b.elements[i].type == A1_DESCENDER) ++remaining;
    }
    // A level with no goal at all is complete from the start.
    const int percent = b.goal_total > 0 ? 100 - remaining * 100 / b.goal_total : 100;
    const int previous = b.basket_percent;
    int band = -1;
    // A band is entered only when the last stored percentage lies below its lower edge, so a jump
    // from 10 to 50 goes straight to band 2. Band 0 needs the stored value -1.
    if (percent < 20) {
        if (previous == -1) band = 0;
    } else if (percent < 40) {
        if (previous < 20) band = 1;
    } else if (percent < 60) {
        if (previous < 40) band = 2;
    } else if (percent < 80) {
        if (previous < 60) band = 3;
    } else if (percent <= 100) {
        if (previous < 80) band = 4;
    }
    if (band >= 0) {
        A1_View& view = a1_view();
        char name[24];
        std::snprintf(name, sizeof name, "korzina_%i", band);
        if (!view.Load(A1_PIC_BASKET, 0, name)) {
            a1_fatal("a1_basket_update", "picture \"%s\" failed to load", name);
            return -1;
        }
        std::snprintf(name, sizeof name, "korzina_light_%i", band);
        if (!view.Load(A1_PIC_BASKET, 1, name)) {
            a1_fatal("a1_basket_update", "picture \"%s\" failed to load", name);
            return -1;
        }
        if (band > 0) view.ParticleStop(A1_HOLDER_MAIN, b.basket_particle);
        std::snprintf(name, sizeof name, "a1_korzina_%i", band);
        b.basket_particle = view.Particle(A1_HOLDER_MAIN, name, -1000, -1000);
    }
    // Reached only when both pictures loaded; after a failed load the old percentage and the
    // refresh request both stay.
    b.basket_percent = percent;
    b.basket_refresh = false;
    return band;
}

// Works in two stages: first the goal, with no layers or descenders left, then stillness, with no
// flights or moving elements. The finish begins only when both hold.
void a1_level_complete_check() {
    A1_Board& b = a1_board;
    if (!b.goal_check_on) return;
    for (int i = 0; i < A1_CELLS; ++i) {
        const A1_Cell& c = b.cells[i];
        if (!c.exists) continue;
        if (c.layers > 0 || (c.has_element && b.elements[i].type == A1_DESCENDER)) return;
    }
    // Recorded even if something still moves; the finish then waits for a later call that finds
    // the board still.
    b.goal_reached = true;
    if (b.flights_active) return;
    for (int i = 0; i < A1_CELLS; ++i)
        if (b.elements[i].visible && b.elements[i].moving) return;
    a1_level_end_begin(0);
    b.level_won = true;
}

void a1_level_won_cleanup() {
    a1_shards_cleanup();
    A1_Board& b = a1_board;
    // The conditions stay true after the clean-up, so the block below runs again on later calls;
    // its field resets give the same result each time.
    if (!b.level_won || !b.goal_check_on || a1_shards_any()) return;
    b.shown_score = b.total_score;
    b.won_freeze = true;
    a1_hint_dismiss();
    a1_chain_arrows_clear();
    b.chain_started = false;
    b.marked_count = 0;
    for (int i = 0; i < A1_CELLS; ++i) {
        A1_Cell& c = b.cells[i];
        if (!c.exists) continue;
        c.hint = c.marked = c.line_marked = c.power_mark = false;
        c.box_hits_pending = c.lock_hits_pending = 0;
        for (bool& h : c.hit_breaks_layer) h = false;
        c.removal_done = true;
        A1_Element& e = b.elements[i];
        e.fired = false;
        for (int& t : e.hit_time) t = -1;
        for (bool& a : e.hit_applied) a = false;
    }
    for (A1_ChainEntry& e : b.chain) {
        // Used entries are taken to be packed from the front, so the first unused one ends the
        // chain.
        if (!e.used) break;
        e.used = false;
    }
    b.chain_length = 0;
}
