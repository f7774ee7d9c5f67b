// Plain forms of the removal pass's hand-offs until their own modules take
// them over (see a1_removal_hooks.h).
#include "game/board/a1_removal_hooks.h"

#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

constexpr int kScoreCeiling = 9999999;

void AddClamped(int& score, int points, int max_score) {
    long long s = static_cast<long long>(score) + points;
    if (s > kScoreCeiling) s = kScoreCeiling;
    if (s < 0) s = 0;
    if (s > max_score) s = max_score;
    score = static_cast<int>(s);
}

}  // namespace

void a1_score_add(int points) {
    int max_score = 0;
    if (!a1_need_int({"a1_score", "max_score"}, max_score)) return;
    AddClamped(a1_board.total_score, points, max_score);
    AddClamped(a1_board.level_score, points, max_score);
}

// No flights yet: the element has left the board once the pass took it out.
void a1_element_remove(int col, int row, int, int hero_slot) {
    if (hero_slot >= 0 || !a1_in_field(col, row)) return;
    A1_Cell& c = a1_cell(col, row);
    if (c.lock_level == 0) c.flight_pending = false;
}

// The layer breaks and the cell shows what is left; no tile flies yet.
void a1_tile_layer_delete(int col, int row, int hit_slot, int) {
    A1_Cell& c = a1_cell(col, row);
    if (c.lock_level != 0 || hit_slot < 0 || hit_slot >= A1_HITS || !c.hit_breaks_layer[hit_slot]) return;
    c.layers -= 1;
    if (c.layers < 0) {
        c.layers = 0;
        return;
    }
    a1_view().PlaySound("tile_delete");
    static const char* const kLeft[3] = {"sota", "tile_0_0", "tile_1_0"};
    if (c.layers >= 3) return;
    if (!a1_view().Load(A1_PIC_TILE, a1_index(col, row), kLeft[c.layers]))
        a1_fatal("a1_tile_layer_delete", "picture \"%s\" failed to load", kLeft[c.layers]);
}

void a1_shards_spawn(int, int, int, int, int) {}
void a1_score_box_hit(int) {}

// The lock opens one level; its score and debris come with the box and lock hits.
void a1_score_lock_hit(int col, int row, int) {
    A1_Cell& c = a1_cell(col, row);
    if (c.lock_level <= 0) return;
    c.lock_level -= 1;
    if (c.lock_level == 1 && !a1_view().Load(A1_PIC_LOCK, a1_index(col, row), "zamok_0"))
        a1_fatal("a1_score_lock_hit", "picture \"zamok_0\" failed to load");
    if (c.lock_level < 0) c.lock_level = 0;
}

void a1_trophy_chain_check() {}
void a1_tip_emerald_created() {}
