// The board's tip triggers (see a1_tips.h). Each tip has an armed flag and a
// timer; a tip armed by an event or a scan of the board fires once its timer
// has grown past the tip's delay, and the first tip that fires in a frame
// sends the one request of that frame. Delays and thresholds are read from
// a8_tip_data.DATA whenever they are needed.
#include "game/board/a1_tips.h"

#include "engine/gui/fx_pool.h"
#include "game/board/a1_lightning.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/screens/a8_tip.h"
#include "game/shell/a0_profile.h"

namespace {

constexpr int kTips = A0_TIPS;
constexpr int kNone = -1000;

struct Point {
    int x = kNone, y = kNone;
};

// One level's trigger state; a new level starts from a fresh record.
struct TipState {
    bool armed[kTips] = {};
    int timer[kTips] = {};
    Point target[kTips];  // the spot kept when the tip armed
    int tile_count = 0;   // tiled cells when tips 8/9 armed
    int hero_start_timer = 0;
    bool tip1_shown = false;
    const CFXPool* mosaic_pool = nullptr;
    int mosaic_text = 0;
    bool surveyed[2] = {};  // tips 21, 22
    bool both_goals[2] = {};
};

TipState g_tips;
int (*g_sink)(tip_request) = nullptr;

// ---------------------------------------------------------------------------
// Delays, timers and board scans
// ---------------------------------------------------------------------------

int Data(const char* key) {
    int v = 0;
    // A missing value leaves the delay at 0: the tip shows as soon as it arms.
    a1_read_int({"a8_tip_data", "DATA", key}, v);
    return v;
}

bool Wanted(int tip) { return a0_profile.is_tip[tip]; }

void Arm(int tip) {
    g_tips.armed[tip] = true;
    g_tips.timer[tip] = 0;
}

// The timer rule: grows by the frame time; true once it is past the delay.
bool Due(int& timer, const char* delay_key) {
    timer += a1_frame_ms();
    return Data(delay_key) < timer;
}

void Send(int tip, Point p) {
    tip_request r;
    r.tip = tip;
    r.x = p.x;
    r.y = p.y;
    if (g_sink)
        g_sink(r);
    else
        a8_open(r);  // its answer changes nothing here
}

// Board scans: rows 0 to 9, within a row columns 0 to 13.
template <typename Test>
bool FirstCell(Test test, Point* at = nullptr) {
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            if (c.exists && test(c)) {
                if (at) *at = {c.x, c.y};
                return true;
            }
        }
    return false;
}
template <typename Test>
bool FirstElement(Test test, Point* at = nullptr) {
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Element& e = a1_element(col, row);
            if (e.visible && test(e)) {
                if (at) *at = {e.to_x, e.to_y};
                return true;
            }
        }
    return false;
}
bool OfType(const A1_Element& e, int lo, int hi) { return e.type >= lo && e.type <= hi; }
bool IsDescender(const A1_Element& e) { return e.type == A1_DESCENDER; }
bool HasTiles(const A1_Cell& c) { return c.layers > 0; }

// A tip armed by an event: fires on its delay with no target.
bool PlainTimed(int tip, const char* delay_key) {
    if (!g_tips.armed[tip] || !Due(g_tips.timer[tip], delay_key)) return false;
    g_tips.armed[tip] = false;
    g_tips.timer[tip] = 0;
    Send(tip, {});
    return true;
}

// A tip that arms while something exists on the board and, once due, points
// at the first such thing still there (it waits on while there is none).
template <typename Find>
bool WhileExists(int tip, const char* delay_key, Find find) {
    if (!g_tips.armed[tip]) {
        if (find(nullptr)) Arm(tip);
        return false;
    }
    if (!Due(g_tips.timer[tip], delay_key)) return false;
    Point at;
    if (!find(&at)) return false;
    g_tips.armed[tip] = false;
    Send(tip, at);
    return true;
}

// A tip that keeps the spot it found when it armed.
template <typename Find>
bool KeptSpot(int tip, const char* delay_key, Find find) {
    if (!g_tips.armed[tip]) {
        Point at;
        if (find(&at)) {
            Arm(tip);
            g_tips.target[tip] = at;
        }
        return false;
    }
    if (!Due(g_tips.timer[tip], delay_key)) return false;
    g_tips.armed[tip] = false;
    Send(tip, g_tips.target[tip]);
    return true;
}

// ---------------------------------------------------------------------------
// The tips
// ---------------------------------------------------------------------------

bool Tip3() {
    if (!g_tips.armed[3]) return false;
    Point at;
    if (!FirstCell([](const A1_Cell& c) { return c.layers == 1; }, &at)) return false;
    g_tips.armed[3] = false;
    Send(3, {at.x + 12, at.y});
    return true;
}

bool Tip4() {
    if (!g_tips.armed[4] || !Due(g_tips.timer[4], "emeraldcreate_time")) return false;
    Point at;
    if (!FirstElement([](const A1_Element& e) { return OfType(e, A1_EMERALD_FIRST, A1_EMERALD_LAST); }, &at))
        return false;
    g_tips.armed[4] = false;
    g_tips.timer[4] = 0;
    Send(4, at);
    return true;
}

bool Tip6() {
    if (a1_board.current_level != 1 || !Due(g_tips.timer[6], "time_time")) return false;
    g_tips.timer[6] = 0;
    Send(6, {});
    return true;
}

// Tips 30-36: the level on which each hero is introduced.
bool HeroStart(int tip) {
    static const char* const kKeys[] = {"icarus_start_level",  "odysseus_start_level", "achilles_start_level",
                                        "jason_start_level",   "perseus_start_level",  "theseus_start_level",
                                        "heracles_start_level"};
    if (Data(kKeys[tip - 30]) != a1_board.current_level + 1) return false;
    if (!Due(g_tips.hero_start_timer, "heroes_start_time")) return false;
    // The timer is shared: it starts again, so a tip shown for good is not
    // asked for again in the very next frame.
    g_tips.hero_start_timer = 0;
    Send(tip, {});
    return true;
}

bool Tips8And9() {
    if (!Wanted(8) && !Wanted(9)) return false;
    if (!g_tips.armed[8]) {
        int n = 0;
        Point first;
        for (int row = 0; row < A1_ROWS; ++row)
            for (int col = 0; col < A1_COLS; ++col) {
                const A1_Cell& c = a1_cell(col, row);
                if (!c.exists || c.layers <= 0) continue;
                if (n++ == 0) first = {c.x, c.y};
            }
        if (n >= 1 && n <= Data("tile_num")) {
            Arm(8);
            g_tips.tile_count = n;
            g_tips.target[8] = first;
        }
        return false;
    }
    if (!Due(g_tips.timer[8], "tile_time")) return false;
    g_tips.armed[8] = false;
    // One tip in two words: a single tile, or a few.
    a0_profile.is_tip[8] = false;
    a0_profile.is_tip[9] = false;
    Send(g_tips.tile_count == 1 ? 9 : 8, g_tips.target[8]);
    return true;
}

template <typename Find>
bool AfterElapsed(int tip, const char* elapsed_key, const char* delay_key, Find find) {
    if (!g_tips.armed[tip] && a1_board.elapsed_ms <= Data(elapsed_key)) return false;
    return KeptSpot(tip, delay_key, find);
}

// Tips 21 and 22: a level that starts with both descenders and tiles; one
// goal is done, the tip points at what is left of the other.
bool OneGoalLeft(int tip) {
    const int k = tip - 21;
    if (!g_tips.surveyed[k]) {
        g_tips.surveyed[k] = true;
        g_tips.both_goals[k] = FirstElement(IsDescender) && FirstCell(HasTiles);
    }
    if (!g_tips.both_goals[k]) return false;
    if (!g_tips.armed[tip]) {
        const bool done = tip == 21 ? !FirstCell(HasTiles) : !FirstElement(IsDescender);
        if (done) Arm(tip);
        return false;
    }
    if (!Due(g_tips.timer[tip], tip == 21 ? "opuscanec_two_time" : "tile_two_time")) return false;
    Point at;
    const bool found = tip == 21 ? FirstElement(IsDescender, &at) : FirstCell(HasTiles, &at);
    if (!found) return false;
    g_tips.armed[tip] = false;
    Send(tip, at);
    return true;
}

// One step of the board levels' chain: true when the tip fired.
bool Try(int tip) {
    switch (tip) {
        case 2: return PlainTimed(2, "rules1_time");
        case 3: return Tip3();
        case 4: return Tip4();
        case 5: return PlainTimed(5, "emeraldcollect_time");
        case 6: return Tip6();
        case 7: return PlainTimed(7, "heroes_time");
        case 10:
            return KeptSpot(10, "doubletile_time",
                            [](Point* at) { return FirstCell([](const A1_Cell& c) { return c.layers == 2; }, at); });
        case 11:
            return WhileExists(11, "stone_time", [](Point* at) {
                return FirstElement([](const A1_Element& e) { return e.variant >= 0; }, at);
            });
        case 12:
            return WhileExists(12, "lock_time", [](Point* at) {
                return FirstCell([](const A1_Cell& c) { return c.lock_level > 0; }, at);
            });
        case 13:
            return WhileExists(13, "box_time", [](Point* at) {
                return FirstCell([](const A1_Cell& c) { return c.box_level >= 0; }, at);
            });
        case 14: return WhileExists(14, "opuscanec_time", [](Point* at) { return FirstElement(IsDescender, at); });
        case 16:
            return WhileExists(16, "bonustime_time", [](Point* at) {
                return FirstElement([](const A1_Element& e) { return e.type == A1_TIME_BONUS; }, at);
            });
        case 17:
            return WhileExists(17, "bonusdestroyer_time", [](Point* at) {
                return FirstElement([](const A1_Element& e) { return OfType(e, A1_LINE_SB_FIRST, A1_LINE_SB_LAST); },
                                    at);
            });
        case 18:
            return KeptSpot(18, "bonusdestroyer2_time", [](Point* at) {
                return FirstElement([](const A1_Element& e) { return OfType(e, A1_LINE_FIRST, A1_LINE_LAST); }, at);
            });
        case 19:
            return AfterElapsed(19, "opuscanec_reminder_timer_time", "opuscanec_reminder_time",
                                [](Point* at) { return FirstElement(IsDescender, at); });
        case 20:
            return AfterElapsed(20, "tile_reminder_timer_time", "tile_reminder_time",
                                [](Point* at) { return FirstCell(HasTiles, at); });
        case 21:
        case 22: return OneGoalLeft(tip);
        default: break;
    }
    if (tip >= 23 && tip <= 29) return PlainTimed(tip, "heroes_time");
    if (tip >= 30 && tip <= 36) return HeroStart(tip);
    return false;
}

constexpr int kBoardOrder[] = {2,  3,  4,  5, 6,  7,  23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                               34, 35, 36, 8, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22};

void MosaicCheck() {
    if (Wanted(0) && g_tips.armed[0] && !(g_tips.mosaic_pool && g_tips.mosaic_pool->Exists(g_tips.mosaic_text))) {
        g_tips.armed[0] = false;
        g_tips.mosaic_text = 0;
        Send(0, {});
        return;
    }
    const A1_Board& b = a1_board;
    // A level without a time limit never runs late.
    if (Wanted(1) && !g_tips.tip1_shown && b.time_limit_ms > 0 &&
        b.elapsed_ms * 100LL / b.time_limit_ms > Data("mosaic_time_per")) {
        g_tips.tip1_shown = true;
        Send(1, {});
    }
}

bool AnyElementMoving() {
    for (const A1_Element& e : a1_board.elements)
        if (e.visible && e.moving) return true;
    return false;
}

// Events arm nothing while tips are off.
bool TipsOn() { return a0_profile.is_show_tips; }

}  // namespace

// ---------------------------------------------------------------------------
// Checks and arming events
// ---------------------------------------------------------------------------

void a1_tips_reset() { g_tips = TipState{}; }
void a1_tip_reset() { a1_tips_reset(); }

void a1_tips_check() {
    const A1_Board& b = a1_board;
    if (!TipsOn() || b.intro_running || b.end_running || b.field_wave || b.timer_growth || AnyElementMoving()) return;
    if (b.level_mode == 1) {
        MosaicCheck();
        return;
    }
    // A tip opening now would cut short a resolving turn, its hero shots or
    // its lightning (the window resets the turn state).
    if (b.turn_state == A1_TURN_RESOLVING || b.hero_shots_flying || a1_lightning_running()) return;
    for (int tip : kBoardOrder) {
        if (tip != 8 && !Wanted(tip)) continue;
        if (tip == 8 ? Tips8And9() : Try(tip)) return;
    }
}

void a1_tip_go_text() {
    if (TipsOn()) Arm(2);
}
void a1_tip_tile_basket() {
    if (TipsOn()) Arm(3);
}
void a1_tip_emerald_created() {
    if (TipsOn()) Arm(4);
}
void a1_tip_emerald_collected() {
    if (TipsOn()) Arm(5);
}
void a1_tip_hero_available(int slot, int hero) {
    if (!TipsOn()) return;
    if (slot == 0)
        Arm(7);
    else if (hero >= 1 && hero <= 7)
        Arm(22 + hero);
}
void a1_tip_mosaic_go(const CFXPool* pool, int text_id) {
    if (!TipsOn()) return;
    Arm(0);
    g_tips.mosaic_pool = pool;
    g_tips.mosaic_text = text_id;
}

void a1_tips_use_sink(int (*sink)(tip_request request)) { g_sink = sink; }
