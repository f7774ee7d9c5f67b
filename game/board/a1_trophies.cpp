// The board's trophy checks (see a1_trophies.h).
#include "game/board/a1_trophies.h"

#include "engine/gui/scrconv.h"
#include "game/board/a1_board.h"
#include "game/board/a1_removal_hooks.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/shell/a0_profile.h"

bool a1_trophy_reshuffle_due = false;
bool a1_trophy_heroes_due = false;
bool a1_trophy_level_emeralds_due = false;

namespace {

constexpr int kToTrophies = 35;

bool EnginePlaying() { return SCRCONV_IsPlaying(); }
void EngineLeave(int transition) {
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, transition);
}
const A1_TrophyExit kEngineExit{EnginePlaying, EngineLeave};
const A1_TrophyExit* g_exit = &kEngineExit;

bool Owned(int trophy) { return a0_profile.is_trophy[trophy]; }

// The trophy's threshold trophies.<key>[n], or trophies.<key> when n is 0;
// false after the fatal stop of a missing value.
bool Threshold(const char* key, int n, int& out) {
    return n > 0 ? a1_need_int({"trophies", key, n}, out) != 0 : a1_need_int({"trophies", key}, out) != 0;
}

// Leaves for the trophies screen, which marks the trophy owned and shows it.
void Award(int trophy) {
    a1_pending_trophy = trophy;
    a1_view().PlaySound("screen1");
    g_exit->leave(kToTrophies);
}

// A streak over won levels (no Zeus, no hero slot): the first trophy of the
// family still missing takes the level's due flag, moves the streak on (or
// breaks it when the power was used) and compares it with its threshold.
// 1 awarded, 0 not, -1 after a fatal stop.
int StreakFamily(const int (&trophies)[3], const char* key, bool& due, int& uses, int& streak) {
    for (int k = 0; k < 3; ++k) {
        if (Owned(trophies[k]) || !due) continue;
        streak = uses == 0 ? streak + 1 : 0;
        due = false;
        uses = 0;
        int need = 0;
        if (!Threshold(key, k + 1, need)) return -1;
        if (streak >= need) {
            streak = 0;
            Award(trophies[k]);
            return 1;
        }
    }
    return 0;
}

// A total against thresholds key[1], key[2], ... for the trophies in order;
// the total is left as it is. As StreakFamily for the result.
template <int N>
int Totals(const int (&trophies)[N], const char* key, int total, int* reset = nullptr) {
    for (int k = 0; k < N; ++k) {
        if (Owned(trophies[k])) continue;
        int need = 0;
        if (!Threshold(key, k + 1, need)) return -1;
        if (total >= need) {
            if (reset) *reset = 0;
            Award(trophies[k]);
            return 1;
        }
    }
    return 0;
}

// A flag trophy: awarded when its flag is set, the flag cleared.
bool Flag(int trophy, bool& flag) {
    if (Owned(trophy) || !flag) return false;
    flag = false;
    Award(trophy);
    return true;
}

// 1 when a trophy was awarded or the game stopped: the check ends there.
int Run() {
    A1_Board& b = a1_board;
    A0_Profile& p = a0_profile;
    static const int kNoReshuffles[3] = {0, 1, 4};
    static const int kNoHeroes[3] = {14, 12, 15};
    static const int kElements[2] = {10, 18};
    static const int kEmeralds[3] = {3, 5, 7};
    static const int kChains[2] = {13, 17};
    if (StreakFamily(kNoReshuffles, "no_reshuffles", a1_trophy_reshuffle_due, b.zeus_uses, p.stat_no_reshuffles))
        return 1;
    if (StreakFamily(kNoHeroes, "no_heroes", a1_trophy_heroes_due, b.hero_uses, p.stat_no_heroes)) return 1;
    if (Totals(kElements, "elements", p.stat_elements)) return 1;
    if (Totals(kEmeralds, "emeralds", p.stat_emeralds_score)) return 1;
    if (Flag(8, b.trophy_long_chain) || Flag(2, b.trophy_turn_emeralds)) return 1;
    if (!Owned(6) && a1_trophy_level_emeralds_due) {
        a1_trophy_level_emeralds_due = false;
        int need = 0;
        if (!Threshold("levelemeralds2", 0, need)) return 1;
        if (b.level_emeralds >= need) {
            b.level_emeralds = 0;
            Award(6);
            return 1;
        }
    }
    if (Totals(kChains, "chain", b.chain_streak, &b.chain_streak)) return 1;
    return Flag(9, b.trophy_lightning_turn) ? 1 : 0;
}

}  // namespace

void a1_trophies_exit_use(const A1_TrophyExit* exit) { g_exit = exit ? exit : &kEngineExit; }

void a1_trophy_reset() {
    A1_Board& b = a1_board;
    b.zeus_uses = b.hero_uses = 0;
    b.level_emeralds = 0;
    b.chain_streak = 0;
    a1_trophy_reshuffle_due = a1_trophy_heroes_due = a1_trophy_level_emeralds_due = false;
    a1_pending_trophy = -1;  // an award of the last level is not asked for again
    b.trophy_long_chain = b.trophy_turn_emeralds = b.trophy_lightning_turn = false;
}

void a1_trophy_chain_check() {
    A1_Board& b = a1_board;
    const int n = b.chain_length < 0 ? 0 : (b.chain_length > A1_CELLS ? A1_CELLS : b.chain_length);
    a0_profile.stat_elements += n;
    int long_chain = 0, turn_emeralds = 0, chain_num = 0;
    if (!Threshold("elements_chain", 0, long_chain) || !Threshold("turn_emeralds", 0, turn_emeralds) ||
        !Threshold("chain_num", 0, chain_num))
        return;
    if (n >= long_chain) b.trophy_long_chain = true;
    int emeralds = 0;
    for (int i = 0; i < n; ++i) {
        const A1_ChainEntry& c = b.chain[i];
        if (!a1_in_field(c.col, c.row)) continue;
        const int t = a1_element(c.col, c.row).type;
        if (t >= A1_EMERALD_FIRST && t <= A1_EMERALD_LAST) ++emeralds;
    }
    if (emeralds >= turn_emeralds) b.trophy_turn_emeralds = true;
    b.chain_streak = n >= chain_num ? b.chain_streak + 1 : 0;
}

void a1_trophies_check() {
    if (g_exit->playing() || a1_stopped()) return;
    Run();
}
