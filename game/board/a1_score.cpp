// Score changes with their clamps (see a1_score.h).
#include "game/board/a1_score.h"

#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"

namespace {
int Clamped(int value, int points, int max_score) {
    // Summed in 64 bits, so a large addition cannot overflow before the clamps.
    long long v = static_cast<long long>(value) + points;
    if (v >= 10000000) v = 9999999;
    if (v < 0) v = 0;
    // Comes last, so the tuned maximum wins: 4900 + 200 with a maximum of 5000 gives 5000.
    if (v > max_score) v = max_score;
    return static_cast<int>(v);
}
}  // namespace

void a1_score_add(int points) {
    int max_score = 0;
    if (!a1_need_int({"a1_score", "max_score"}, max_score)) return;
    a1_board.total_score = Clamped(a1_board.total_score, points, max_score);
    a1_board.level_score = Clamped(a1_board.level_score, points, max_score);
}
