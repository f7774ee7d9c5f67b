// The hero pop-ups (see a1_herotext.h).
#include "game/board/a1_herotext.h"

#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

void Close(int i) { a1_board.popups[i] = A1_Popup{}; }

// The record counts as used only once both coordinates are read, so a missing table entry leaves
// the pop-up closed. Slot 1 reads row 2 of the place table, column 1 for x and column 2 for y.
void Open(int i, int slot, int state, const char* place, const char* fx) {
    A1_Popup& p = a1_board.popups[i];
    p = A1_Popup{};
    if (!a1_need_int({"a1_constants", place, slot + 1, 1}, p.x) ||
        !a1_need_int({"a1_constants", place, slot + 1, 2}, p.y))
        return;
    p.used = true;
    p.text = a1_board.heroes[slot].hero;
    if (p.text < 0) p.text = 0;
    p.state = state;
    a1_view().PopupStart(i, fx);
}

}  // namespace

void a1_herotext_init() {
    a1_view().HeroButtonsCreate();
    if (!a1_view().PopupsLoad()) a1_fatal("a1_herotext_init", "picture \"a1_herotext_back\" failed to load");
}

void a1_herotext_reset() {
    for (int i = 0; i < A1_POPUPS; ++i) Close(i);
}

// A hover pop-up counts its wait in state 0, stays in state 1 and finishes in state 2; a click
// pop-up starts at 1. In states 1 and 2 PopupStep decides when the record is freed.
void a1_herotext_update() {
    A1_Board& b = a1_board;
    for (int s = 0; s < A1_HERO_SLOTS; ++s) {
        if (b.hero_popup[s] == 2) continue;
        A1_Popup& hover = b.popups[s];
        if (b.hero_over[s]) {
            if (!hover.used && !b.popups[s + 3].used) Open(s, s, 0, "herotext_xy", "a1_herotext_start");
        } else if (hover.used && hover.state == 0) {
            // Leaving during the wait drops the pop-up at once; after the wait the finish effect
            // plays out first.
            Close(s);
        } else if (hover.used && hover.state == 1) {
            hover.state = 2;
            a1_view().PopupStart(s, "a1_herotext_finish");
        }
        // The click text replaces the hover text. Another click restarts it, since Open builds a
        // fresh record.
        if (b.hero_clicked[s] && b.hero_popup[s] == 1) {
            Close(s);
            Open(s + 3, s, 1, "herotext_click_xy", "a1_herotext_click");
        }
        if (b.hero_popup[s] == 0) Close(s + 3);
    }
    // The events were this frame's; a frame without the heroes' input has none.
    for (int s = 0; s < A1_HERO_SLOTS; ++s) b.hero_over[s] = b.hero_clicked[s] = false;
    int wait = 0;
    for (int i = 0; i < A1_POPUPS; ++i) {
        A1_Popup& p = b.popups[i];
        if (!p.used) continue;
        if (p.state == 0) {
            if (wait == 0 && !a1_need_int({"a1_constants", "herotext_time"}, wait)) return;
            p.timer += a1_frame_ms();
            // The comparison is strict: with a wait of 500 and frames of 16 ms the state changes
            // at 512, in the 32nd frame.
            if (p.timer > wait) p.state = 1;
        } else if (a1_view().PopupStep(i)) {
            Close(i);
        }
    }
}

void a1_herotext_draw() {
    int dx = 0, dy = 0;
    a1_read_int({"a1_constants", "herotext_text_dxy", 1}, dx);
    a1_read_int({"a1_constants", "herotext_text_dxy", 2}, dy);
    for (int i = 0; i < A1_POPUPS; ++i) {
        const A1_Popup& p = a1_board.popups[i];
        if (p.used)
            a1_view().PopupDraw(i, p.x, p.y, i < 3 ? "a1_herotext" : "a1_herotext_click", p.text, p.x + dx, p.y + dy);
    }
}
