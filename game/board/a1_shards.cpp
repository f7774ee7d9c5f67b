// Debris bursts (see a1_shards.h).
#include "game/board/a1_shards.h"

#include <cstdio>

#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

// Turns a hit on a lock, box or stone into a burst: kind and strength pick a set of constant
// names, and those constants give the numbers of shards, paths and pictures. Each shard claims a
// free index in a1_board.shard_used, and the view keeps its picture and motion under the same
// index. The cleanup hands an index back once the view reports that motion done, so the pool
// refills only when it runs.
struct Burst {
    const char* count;
    const char* paths;
    const char* pictures;
    const char* picture;  // printf pattern
    const char* sound;
};

// The names of a burst, or false for a kind and strength that burst nothing.
bool BurstOf(int kind, int strength, Burst& b) {
    if (kind == A1_SHARDS_LOCK && (strength == 1 || strength == 2)) {
        b = {"max_oskolkov_zamka", "max_lines_oskolkov_zamka", "max_sprites_oskolkov_zamka", "Oskol_Zamok_%i",
             "lock_delete"};
        return true;
    }
    // Strength 0 takes the first picture set and box_delete_1; strengths 1 and 2 have their own
    // pictures but share box_delete_2.
    if (kind == A1_SHARDS_BOX && strength >= 0 && strength <= 2) {
        static const char* const pictures[] = {"Oskol_Yaschik_1_%i", "Oskol_Yaschik_2_%i", "Oskol_Yaschik_3_%i"};
        b = {"max_oskolkov_yaschika", "max_lines_oskolkov_yaschika", "max_sprites_oskolkov_yaschika",
             pictures[strength], strength == 0 ? "box_delete_1" : "box_delete_2"};
        return true;
    }
    if (kind == A1_SHARDS_STONE) {
        b = {"max_oskolkov_kamen", "max_lines_oskolkov_kamen", "max_sprites_oskolkov_kamen", "oskol_kamen_%i_%i",
             "stone_delete"};
        return true;
    }
    return false;
}

int FirstFree() {
    for (int i = 0; i < A1_SHARDS; ++i)
        if (!a1_board.shard_used[i]) return i;
    return -1;
}

}  // namespace

void a1_shards_spawn(int x, int y, int kind, int strength, int variant) {
    Burst b;
    if (!BurstOf(kind, strength, b)) return;
    A1_View& view = a1_view();
    int count = 0;
    for (int i = 0;; ++i) {
        // The count is read again for every shard.
        if (!a1_need_int({"a1_constants", b.count}, count)) return;
        if (i >= count) break;
        const int s = FirstFree();
        // With the pool full the shard is dropped, yet i still advances, so the loop ends and the
        // sound plays.
        if (s < 0) continue;
        int paths = 0, pictures = 0;
        if (!a1_need_int({"a1_constants", b.paths}, paths) || !a1_need_int({"a1_constants", b.pictures}, pictures))
            return;
        char path[48], picture[48];
        std::snprintf(path, sizeof path, "Razlet_Oskolkov_Lock_%i", a1_random(1, paths + 1));
        // Stones cycle through their pictures instead of picking at random: variant 2 with 3
        // pictures gives 2_0, 2_1, 2_2, then 2_0 again.
        if (kind == A1_SHARDS_STONE)
            // A picture count below 1 would divide by zero: one picture then.
            std::snprintf(picture, sizeof picture, b.picture, variant, i % (pictures < 1 ? 1 : pictures));
        else
            std::snprintf(picture, sizeof picture, b.picture, a1_random(1, pictures + 1));
        a1_board.shard_used[s] = true;
        if (!view.Load(A1_PIC_SHARD, s, picture)) {
            a1_fatal("a1_shards_spawn", "picture \"%s\" failed to load", picture);
            return;
        }
        view.OwnMotion(A1_MOVER_SHARD, s, path, x, y);
    }
    view.PlaySound(b.sound);
}

// The used flag is tested first, so the view is asked only about indexes in use.
void a1_shards_cleanup() {
    for (int i = 0; i < A1_SHARDS; ++i)
        if (a1_board.shard_used[i] && a1_view().OwnMotionDone(A1_MOVER_SHARD, i)) a1_board.shard_used[i] = false;
}

bool a1_shards_any() {
    for (bool u : a1_board.shard_used)
        if (u) return true;
    return false;
}
