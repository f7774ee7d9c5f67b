// The big texts (see a1_bigtext.h).
#include "game/board/a1_bigtext.h"

#include <cstdio>

#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_view.h"
#include "game/shell/a0_gamedata.h"

namespace {

// Runs the board's captions from their start to their end. Adding one fills a slot in
// a1_board.bigtexts, and the slot's index is also the number under which the view plays its
// effect. The update asks the view whether an effect has ended and then frees the slot, or starts
// the next of the three time-bonus stages in it. A kind without an effect name is neither started
// nor drawn.
const char* EffectOf(int kind) {
    switch (kind) {
        case A1_BT_LEVEL_TITLE: return "a1_freetext_startlevel";
        case A1_BT_LEVEL_COMPLETE: return "a1_freetext_levelcomplete";
        case A1_BT_LIFE_LOST: return "a1_freetext_loselife";
        case A1_BT_GAME_OVER: return "a1_freetext_gameover";
        case A1_BT_TIME_BONUS_1: return "a1_freetext_timebonus_1";
        case A1_BT_TIME_BONUS_2: return "a1_freetext_timebonus_2";
        case A1_BT_TIME_BONUS_3: return "a1_freetext_timebonus_3";
        case A1_BT_MOSAIC_COMPLETE: return "a1_freetext_mosaic_levelcomplete";
        case A1_BT_MOSAIC_LOST: return "a1_freetext_mosaic_loselife";
        default: return nullptr;
    }
}

// The time bonus in four digits, as the caption shows it.
void TimeBonusText(int v, char* out, std::size_t size) {
    // 7 becomes 0007 and 45 becomes 0045; from 1000 on the number is printed as it is.
    if (v < 10)
        std::snprintf(out, size, "000%i", v);
    else if (v < 100)
        std::snprintf(out, size, "00%i", v);
    else if (v < 1000)
        std::snprintf(out, size, "0%i", v);
    else
        std::snprintf(out, size, "%i", v);
}

}  // namespace

// Captions dropped here do not move the level finish on; that happens only in the update.
void a1_bigtext_clear_all() {
    for (A1_BigText& t : a1_board.bigtexts) t = A1_BigText{};
}

int a1_bigtext_add(const char* text, int x, int y, int kind, int value) {
    int i = 0;
    while (i < A1_BIGTEXTS - 1 && a1_board.bigtexts[i].used) ++i;
    A1_BigText& t = a1_board.bigtexts[i];
    t.x = x;
    t.y = y;
    t.value = value;
    // A null text is stored as an empty one, and a text too long for the slot is cut.
    std::snprintf(t.text, sizeof t.text, "%s", text ? text : "");
    const char* fx = EffectOf(kind);
    if (fx) a1_view().BigTextStart(i, fx);
    a1_view().PlaySound("big_text_appear");
    t.kind = kind;
    t.used = true;
    return i;
}

// When several captions share the kind, the one in the lowest slot is found; -1 means none.
int a1_bigtext_find(int kind) {
    for (int i = 0; i < A1_BIGTEXTS; ++i)
        if (a1_board.bigtexts[i].used && a1_board.bigtexts[i].kind == kind) return i;
    return -1;
}

bool a1_bigtext_exists(int kind) { return a1_bigtext_find(kind) >= 0; }

void a1_bigtext_update() {
    for (int i = 0; i < A1_BIGTEXTS; ++i) {
        A1_BigText& t = a1_board.bigtexts[i];
        if (!t.used || !a1_view().BigTextStep(i)) continue;
        if (t.kind == A1_BT_TIME_BONUS_1 || t.kind == A1_BT_TIME_BONUS_2) {
            // Relies on the three time-bonus kinds having consecutive values. The slot stays in
            // use, but a search for the earlier kind no longer finds it.
            t.kind += 1;
            a1_view().BigTextStart(i, EffectOf(t.kind));
            continue;
        }
        // Noted before the slot is cleared, which wipes the kind. The slot is free by the time the
        // level finish moves on, so that step can reuse it.
        const bool advances = t.kind == A1_BT_TIME_BONUS_3;
        t = A1_BigText{};
        if (advances) a1_level_end_next_step();
    }
}

void a1_bigtext_draw() {
    const A1_Board& b = a1_board;
    for (int i = 0; i < A1_BIGTEXTS; ++i) {
        const A1_BigText& t = b.bigtexts[i];
        if (!t.used) continue;
        char arg[32];
        switch (t.kind) {
            case A1_BT_LEVEL_TITLE: {
                // A level number out of range shows the first level's text.
                const int level = b.current_level >= 0 && b.current_level < A3_MAX_LEVELS ? b.current_level : 0;
                a1_view().BigTextDraw(i, "a1_freetext_startlevel", 1, a0_level_num_text[level]);
                break;
            }
            case A1_BT_TIME_BONUS_1:
            case A1_BT_TIME_BONUS_2:
            case A1_BT_TIME_BONUS_3:
                // Read from the board at each draw, so the digits follow timebonus_shown while the
                // caption is up.
                TimeBonusText(b.timebonus_shown, arg, sizeof arg);
                a1_view().BigTextDraw(i, "a1_freetext_timebonus", 0, arg);
                break;
            default: {
                const char* name = EffectOf(t.kind);
                if (name) a1_view().BigTextDraw(i, name, 0, nullptr);
            }
        }
    }
}
