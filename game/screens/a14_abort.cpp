// The abort-game confirmation (see a14_abort.h): yes leaves the running game
// for the main menu through a dark fade, whose transition step closes this
// window; no or the cancel act closes it.
#include "game/screens/a14_abort.h"

#include "engine/core/main.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/dialog_window.h"

namespace {

// Opened over the map or the in-game menu: both parents' flags are set and cleared.
dialog_window g_dialog = dialog_window_of(14, "a14_return", "a14_text", &a3_blocked);
CGuiButton g_yes;
CGuiButton g_no;

void CreateButtons(WIN_Num window) {
    g_yes.Create("a14_yes", window, -1000, -1000);
    g_no.Create("a14_no", window, -1000, -1000);
}

bool Yes() {
    // The window stays as it is until the fade has covered the screen.
    SCRCONV_StartFadingDark(0, MAIN_ScreenIsOn(3) ? 15 : 14);
    return true;
}

bool No() {
    a14_begin_close();
    return true;
}

const dialog_control kControls[] = {{&g_yes, Yes}, {&g_no, No}};
constexpr int kControlCount = 2;

}  // namespace

int a14_open() {
    const int opened = dialog_open(g_dialog, CreateButtons);
    a4_blocked = true;
    return opened;
}

void a14_close() {
    dialog_close(g_dialog);
    a4_blocked = false;
}

int a14_input() { return dialog_input(g_dialog, a14_begin_close, kControls, kControlCount); }
int a14_update() { return dialog_update(g_dialog, a14_close); }
int a14_draw() { return dialog_draw(g_dialog, kControls, kControlCount); }
void a14_begin_close() { dialog_begin_close(g_dialog); }
