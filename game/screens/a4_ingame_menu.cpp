// The in-game menu (see a4_ingame_menu.h): a dialog over the running level
// that pauses it and offers resume, abort, options and help.
#include "game/screens/a4_ingame_menu.h"

#include "engine/gui/gui_button.h"
#include "game/board/a1_state.h"
#include "game/screens/a14_abort.h"
#include "game/screens/a18_help.h"
#include "game/screens/a5_options.h"
#include "game/screens/dialog_window.h"

bool a4_blocked = false;

namespace {

// The board stands in for a parent: it is paused rather than blocked.
dialog_window g_dialog = dialog_window_of(4, "a4_ingame", "a4_text", nullptr, &a4_blocked);
CGuiButton g_resume;
CGuiButton g_abort;
CGuiButton g_options;
CGuiButton g_help;

void CreateButtons(WIN_Num window) {
    g_resume.Create("a4_resume", window, -1000, -1000);
    g_abort.Create("a4_abort", window, -1000, -1000);
    g_options.Create("a4_options", window, -1000, -1000);
    g_help.Create("a4_help", window, -1000, -1000);
}

bool Resume() {
    a4_begin_close();
    return true;
}

// Each of these opens a window over the menu, which blocks it from now on.
bool Abort() {
    a14_open();
    return true;
}

bool Options() {
    a5_open();
    return true;
}

bool Help() {
    a18_open(1);
    return true;
}

const dialog_control kControls[] = {{&g_resume, Resume}, {&g_abort, Abort}, {&g_options, Options}, {&g_help, Help}};
constexpr int kControlCount = 4;

}  // namespace

int a4_open() {
    const int opened = dialog_open(g_dialog, CreateButtons);
    a1_board_paused = true;
    a1_board.menu_close_request = false;
    a1_board.menu_slide_out_running = false;
    return opened;
}

void a4_close() {
    dialog_close(g_dialog);
    a1_board_paused = false;
    a1_board.menu_close_request = true;  // the board slides back in
}

int a4_input() { return dialog_input(g_dialog, a4_begin_close, kControls, kControlCount); }

int a4_update() { return dialog_update(g_dialog, a4_close); }
int a4_draw() { return dialog_draw(g_dialog, kControls, kControlCount); }
void a4_begin_close() { dialog_begin_close(g_dialog); }
