// The difficulty window (screen 20): the last question before a new game.
// A choice resets the progress of the game mode, stores the difficulty and,
// once the window has closed, starts the new game; cancel changes nothing.
#include "game/screens/a20_difficulty.h"

#include <cstdio>

#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/gui_button.h"
#include "engine/media/snd.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

namespace {

constexpr int kDifficulties = 3;

// The parent flag is cleared by the close itself, by which screen lies under it.
dialog_window g_dialog = dialog_window_of(20, "a20_dif", nullptr, nullptr);
CGuiButton g_cancel;
CGuiButton g_difficulty[kDifficulties];
bool g_cancelled = true;

bool Cancel() {
    a20_begin_close();
    return true;
}

// The progress goes first, so the stored difficulty survives the reset.
bool Choose(int i) {
    g_cancelled = false;
    const int mode = a0_options.game_mode;
    a0_reset_progress(mode);
    if (mode >= 0 && mode < A0_GAME_MODES) a0_profile.dif[mode] = i;
    a20_begin_close();
    return true;
}
bool Easy() { return Choose(0); }
bool Normal() { return Choose(1); }
bool Hard() { return Choose(2); }

void CancelAction() { a20_begin_close(); }

void DrawText() {
    const FNT_Printer printer;
    printer.FNT_PrintStaticWin(g_dialog.window, 0, "a20_dif");
}

const dialog_control kControls[] = {
    {&g_cancel, Cancel}, {&g_difficulty[0], Easy}, {&g_difficulty[1], Normal}, {&g_difficulty[2], Hard}};

}  // namespace

void a20_create_buttons(int window) {
    g_cancel.Create("a20_cancel", window, -1000, -1000);
    for (int i = 0; i < kDifficulties; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "a20_dif_%i", i);
        g_difficulty[i].Create(name, window, -1000, -1000);
    }
}

int a20_open() {
    g_cancelled = true;
    const int opened = dialog_open(g_dialog, a20_create_buttons);
    if (opened == 1) {
        a2_blocked = true;
        a11_blocked = true;
    }
    return opened;
}

int a20_input() { return dialog_input(g_dialog, CancelAction, kControls, 4); }
int a20_update() { return dialog_update(g_dialog, a20_close); }
int a20_draw() { return dialog_draw(g_dialog, kControls, 4, DrawText); }
void a20_begin_close() { dialog_begin_close(g_dialog); }

void a20_close() {
    WIN_Delete(g_dialog.window, false);
    g_dialog.window = -1;
    g_dialog.opening = g_dialog.closing = false;
    // The message box of the new-game question lies under this window while
    // the continue-or-new-game window is open; else the main menu does.
    if (MAIN_ScreenIsOn(15))
        a11_blocked = false;
    else
        a2_blocked = false;
    if (!g_cancelled) a2_new_game(1);
    MAIN_ScreenOff(20);
}
