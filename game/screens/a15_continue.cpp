// Continue or new game (see a15_continue.h): offered by the main menu's play
// when the active player has a game in progress. Continue leaves through a
// dark fade whose transition step closes this window; new game asks in the
// message box, which goes on to the difficulty window.
#include "game/screens/a15_continue.h"

#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/dialog_window.h"

bool a15_blocked = false;

namespace {

dialog_window g_dialog = dialog_window_of(15, "a15_continue", "a15_text", &a2_blocked, &a15_blocked);
CGuiButton g_new;
CGuiButton g_continue;

// The message box mode that confirms a new game.
constexpr int kConfirmNewGame = 5;

void CreateButtons(WIN_Num window) {
    g_new.Create("a15_new", window, -1000, -1000);
    g_continue.Create("a15_continue", window, -1000, -1000);
}

bool NewGame() {
    a11_open(kConfirmNewGame, 0);  // blocks this dialog until it is answered
    return true;
}

bool Continue() {
    SCRCONV_StartFadingDark(0, 16);
    return true;
}

const dialog_control kControls[] = {{&g_new, NewGame}, {&g_continue, Continue}};
constexpr int kControlCount = 2;

}  // namespace

int a15_open() { return dialog_open(g_dialog, CreateButtons); }

void a15_close() { dialog_close(g_dialog); }

int a15_input() { return dialog_input(g_dialog, a15_begin_close, kControls, kControlCount); }

int a15_update() { return dialog_update(g_dialog, a15_close); }
int a15_draw() { return dialog_draw(g_dialog, kControls, kControlCount); }
void a15_begin_close() { dialog_begin_close(g_dialog); }
