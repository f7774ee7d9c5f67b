// Deleting the active player (see a17_player_delete.h).
#include "game/screens/a17_player_delete.h"

#include "engine/gui/gui_button.h"
#include "game/screens/a9_players.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

namespace {

dialog_window g_dialog = dialog_window_of(17, "a17_player_delete", "a17_text", &a9_blocked);
CGuiButton g_yes, g_no;

void CreateButtons(WIN_Num window) {
    g_yes.Create("a17_yes", window, -1000, -1000);
    g_no.Create("a17_no", window, -1000, -1000);
}

bool Yes() {
    if (g_dialog.closing) return true;  // Esc in the same frame said no
    a0_delete_player(a0_player_list.active);
    // The profile in memory was the deleted player's; the player now active
    // must not have it saved into their file.
    a0_load_profile();
    a17_begin_close();
    return true;
}
bool No() {
    a17_begin_close();
    return true;
}

void Close() { dialog_close(g_dialog); }

const dialog_control kControls[] = {{&g_yes, Yes}, {&g_no, No}};

}  // namespace

int a17_open() { return dialog_open(g_dialog, CreateButtons); }
int a17_input() { return dialog_input(g_dialog, a17_begin_close, kControls, 2); }
int a17_update() { return dialog_update(g_dialog, Close); }
int a17_draw() { return dialog_draw(g_dialog, kControls, 2); }
void a17_begin_close() {
    if (!g_dialog.closing) dialog_begin_close(g_dialog);
}
