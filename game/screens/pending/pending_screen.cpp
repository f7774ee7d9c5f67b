// Stand-ins for the screens not built yet (see pending_screen.h).
#include "game/screens/pending/pending_screen.h"

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"

namespace {

// Keeps one record per screen id: opening fills it and turns the screen on, drawing reads it, and
// closing frees the backdrop and turns the screen off. The dialog functions wrap the same open and
// close and add the parent's flag. Ids index g_screens directly, so they must lie between 0 and
// MAIN_SCREEN_IDS - 1.
struct Pending {
    const char* title;
    bool full;  // a full screen; otherwise a dialog over what is under it
    bool has_back;
    VID_SpriteId back;
    bool* parent_blocked;
};
Pending g_screens[MAIN_SCREEN_IDS] = {};

}  // namespace

int pending_open(int id, const char* title, bool full) {
    Pending& p = g_screens[id];
    p.title = title;
    p.full = full;
    // Opening again without a close reuses the backdrop already held, so its sprite id is not
    // overwritten and lost.
    if (full && !p.has_back) {
        const int dusk[16] = {255, 24, 30, 58, 255, 24, 30, 58, 255, 10, 12, 26, 255, 10, 12, 26};
        p.back = VID_CreateSprite(MAIN_ScreenW, MAIN_ScreenH, dusk);
        // A negative id counts as no backdrop: drawing then shows the title alone and closing
        // deletes no sprite.
        p.has_back = p.back >= 0;
    }
    MAIN_ScreenOn(id);
    return 1;
}

void pending_close(int id) {
    Pending& p = g_screens[id];
    if (p.has_back) VID_DeleteSprite(p.back);
    p.has_back = false;
    MAIN_ScreenOff(id);
}

int pending_draw(int id) {
    const Pending& p = g_screens[id];
    if (p.has_back) VID_Draw(p.back, 0, 0, 0);
    const float y = p.full ? static_cast<float>(MAIN_ScreenH) / 2 : static_cast<float>(MAIN_ScreenH) / 2 + 60;
    FNT_PrintText(static_cast<float>(MAIN_ScreenW) / 2, y, "font_big", FNT_ALIGN_CENTER, p.title ? p.title : "");
    return 1;
}

void pending_leave(int transition) {
    SND_Play("menu_in", -1000);
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, transition);
}

bool pending_clicked() { return !SCRCONV_IsPlaying() && ACT_IsUp(a0_act_click); }

void pending_hint(const char* text) {
    FNT_PrintText(static_cast<float>(MAIN_ScreenW) / 2, static_cast<float>(MAIN_ScreenH) / 2 + 60, "font_medium_white",
                  FNT_ALIGN_CENTER, text);
}

int pending_dialog_open(int id, const char* title, bool* parent_blocked) {
    g_screens[id].parent_blocked = parent_blocked;
    if (parent_blocked) *parent_blocked = true;
    return pending_open(id, title, false);
}

int pending_dialog_input(int id) {
    if (ACT_IsUp(a0_act_cancel) || pending_clicked()) pending_dialog_close(id);
    return 1;
}

void pending_dialog_close(int id) {
    Pending& p = g_screens[id];
    if (p.parent_blocked) *p.parent_blocked = false;
    // Forgetting the pointer makes a second close leave the parent alone, even if another dialog
    // has set its flag since.
    p.parent_blocked = nullptr;
    pending_close(id);
}
