// The skeleton every dialog shares: one engine window over the screen that
// opened it, an opening and a closing effect whose alpha tints the whole
// dialog, buttons with their sounds and cursors, the numbered static texts,
// the parent's blocked flag and the dialog's own. Each dialog module keeps
// one of these as its statics and adds its own controls and actions.
#pragma once

#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/win.h"
#include "engine/media/fx.h"

struct dialog_window {
    int screen = 0;                    // screen id
    const char* window_key = nullptr;  // key of a0_main_data.WINDOWS
    const char* text_key = nullptr;    // static texts key_0, key_1, ... counted by key_num
    bool* parent_blocked = nullptr;    // the parent's flag, or nullptr
    // The dialog's own flag (a5_blocked, a11_blocked, ...), set by a dialog
    // opened over this one; nullptr for a dialog nothing opens over.
    bool* blocked = nullptr;
    WIN_Num window = -1;
    bool opening = false;
    bool closing = false;
    CFX effect;
};

inline dialog_window dialog_window_of(int screen, const char* window_key, const char* text_key, bool* parent_blocked,
                                      bool* blocked = nullptr) {
    dialog_window d;
    d.screen = screen;
    d.window_key = window_key;
    d.text_key = text_key;
    d.parent_blocked = parent_blocked;
    d.blocked = blocked;
    return d;
}

// A control in the dialog's input order and what its click does; an action
// that closes or leaves the dialog answers true, and the input ends there.
// A check box stands in the list with `check` set and no button.
struct dialog_control {
    CGuiButton* button;
    bool (*clicked)();
    CGuiCheck* check = nullptr;
};

// Opens the window and starts the opening effect; `create_controls` places
// the dialog's controls in the window. 1; 0 when the window key is missing
// (logged, and the game ends without saving).
int dialog_open(dialog_window& d, void (*create_controls)(WIN_Num window));
// `cancel` runs when the cancel action is released over the open dialog.
int dialog_input(dialog_window& d, void (*cancel)(), const dialog_control* controls, int count);
// `close` is the dialog's own close, called once the closing effect has ended.
int dialog_update(dialog_window& d, void (*close)());
// Draws the window, then `extra` when given (the dialog's own pictures and
// texts), the numbered texts, the controls and last `after` when given, all
// under the same fade.
int dialog_draw(dialog_window& d, const dialog_control* controls, int count, void (*extra)() = nullptr,
                void (*after)() = nullptr);
// Starts the closing effect; nothing once the dialog is already closing.
void dialog_begin_close(dialog_window& d);
// Deletes the window, clears the parent's flag and turns the screen off.
void dialog_close(dialog_window& d);
// The dialog is open and takes input: not opening, closing or blocked.
bool dialog_ready(const dialog_window& d);
