// The dialog skeleton (see dialog_window.h).
#include "game/screens/dialog_window.h"

#include <cstdio>

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/gui_static.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"

namespace {

// One control's frame: 1 when its click closed or left the dialog.
template <typename Control>
int HandleControl(dialog_window& d, Control& c, bool (*clicked)()) {
    c.Update();
    if (c.IsClicked()) {
        SND_Play("menu_in", -1000);
        if (clicked && clicked()) return 1;
        // An action that answers false but has begun closing the dialog still ends the input here,
        // so later controls get no click this frame.
        return d.closing ? 1 : 0;
    }
    if (c.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (c.IsMouseLeave()) CUR_SetNum("cursor_menu");
    // A press on a control never drags the window.
    if (c.IsHover()) WIN_ForbidMovable(d.window);
    return 0;
}

}  // namespace

int dialog_open(dialog_window& d, void (*create_controls)(WIN_Num window)) {
    MAIN_ScreenOn(d.screen);
    a0_screen_loaded[d.screen] = 1;
    char layout[WIN_NAME_SIZE];
    try {
        a0_gamedata.GetGlobal("a0_main_data").IndexByName("WINDOWS").IndexByName(d.window_key).ToString(layout);
    } catch (const KVLE_LuaError& e) {
        // A data fault: nothing sensible can be shown, so the game ends without saving.
        LOG_Message(LOG_ERROR, "A0", "dialog_open", "no window \"%s\" in a0_main_data.WINDOWS (%s)",
                    d.window_key ? d.window_key : "", e.Message().c_str());
        // The screen was turned on before the lookup, so it is turned off again; the parent's flag
        // is set only after success and stays as it was.
        MAIN_ScreenOff(d.screen);
        MAIN_ExitCode = 0;
        MAIN_QuitFlag = true;
        return 0;
    }
    d.window = WIN_Add(layout, -1000, -1000, true);
    d.opening = true;
    d.effect.StartByName("window_open", -1000, -1000, -1000, -1000);
    d.closing = false;
    if (d.blocked) *d.blocked = false;
    CUR_SetNum("cursor_menu");
    // Runs after WIN_Add because the controls need the new window's number.
    if (create_controls) create_controls(d.window);
    if (d.parent_blocked) *d.parent_blocked = true;
    MAIN_ResetTimer();  // the time spent opening stays out of the next frame
    return 1;
}

bool dialog_ready(const dialog_window& d) { return !d.opening && !d.closing && !(d.blocked && *d.blocked); }

int dialog_input(dialog_window& d, void (*cancel)(), const dialog_control* controls, int count) {
    // While another dialog blocks this one, the window must not be dragged, and neither cancel nor
    // the controls are handled.
    if (d.blocked && *d.blocked) {
        WIN_ForbidMovable(d.window);
        return 1;
    }
    if (d.opening || d.closing) return 1;
    if (ACT_IsUp(a0_act_cancel) && cancel) cancel();
    // A cancel that closed the dialog leaves the controls alone this frame.
    if (d.closing) return 1;
    if (WIN_IsMovableDown(d.window)) CUR_SetNum("cursor_menu_hand");
    if (WIN_IsMovableUp(d.window)) CUR_SetNum("cursor_menu");
    // A window being dragged takes the whole frame, so controls passing under the cursor do not
    // react.
    if (WIN_IsMovableWork(d.window)) return 1;
    for (int i = 0; i < count; ++i) {
        // The check box wins when both pointers are set; without one, button is dereferenced and
        // must not be null.
        const int handled = controls[i].check ? HandleControl(d, *controls[i].check, controls[i].clicked)
                                              : HandleControl(d, *controls[i].button, controls[i].clicked);
        if (handled) return 1;
    }
    return 1;
}

int dialog_update(dialog_window& d, void (*close)()) {
    if (d.opening || d.closing) {
        d.effect.Update(-1);
        if (d.effect.IsFinished()) {
            d.opening = false;
            // A finished opening falls through to the normal window update. A finished closing
            // returns right after the callback, because dialog_close deletes the window and sets
            // its number to -1, leaving nothing to update.
            if (d.closing) {
                d.closing = false;
                if (close) close();
                return 1;
            }
        }
    }
    WIN_Update(d.window);
    return 1;
}

int dialog_draw(dialog_window& d, const dialog_control* controls, int count, void (*extra)(), void (*after)()) {
    // Read once, so the colour reset at the end matches the tint set here even if a callback
    // changes the flags.
    const bool fading = d.opening || d.closing;
    if (fading) VID_SetGlobalColor(d.effect.GetAlpha(), 255, 255, 255);
    WIN_Draw(d.window, 1);
    if (extra) extra();
    if (d.text_key) {
        char count_key[GUI_STATIC_NAME_SIZE];
        // A text_key of "help" gives the count key "help_num"; a count of 3 then prints texts 0, 1
        // and 2.
        std::snprintf(count_key, sizeof count_key, "%s_num", d.text_key);
        const int texts = GUI_STATIC_GetLong(count_key, 0);
        const FNT_Printer printer;
        for (int i = 0; i < texts; ++i) printer.FNT_PrintStaticWin(d.window, i, d.text_key);
    }
    for (int i = 0; i < count; ++i) {
        if (controls[i].check)
            controls[i].check->Draw();
        else
            controls[i].button->Draw();
    }
    if (after) after();
    if (fading) VID_ResetGlobalColor();
    return 1;
}

// Only starts the closing: the window stays until dialog_update sees the effect end and calls the
// dialog's own close. It may interrupt an opening, whose flag is dropped, while a repeated call
// returns early and does not restart the effect.
void dialog_begin_close(dialog_window& d) {
    if (d.closing) return;
    d.closing = true;
    d.opening = false;
    d.effect.StartByName("window_close", -1000, -1000, -1000, -1000);
    WIN_Vanish(d.window);
}

void dialog_close(dialog_window& d) {
    WIN_Delete(d.window, false);
    d.window = -1;
    // Both flags are cleared here too, so a close made without the effect leaves nothing for
    // dialog_update to finish.
    d.opening = false;
    d.closing = false;
    if (d.parent_blocked) *d.parent_blocked = false;
    MAIN_ScreenOff(d.screen);
}
