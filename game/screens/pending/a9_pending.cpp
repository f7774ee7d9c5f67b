// Stand-in for screen 9, Players (see pending_screen.h). It answers as the
// window would: closing it leaves a player (one with the default name is
// made when there is none), refreshes the main menu's player button and, in
// entry mode, goes on with the new-game flow.
#include "engine/core/main.h"
#include "engine/gui/gui_static.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a9_players.h"
#include "game/screens/pending/pending_screen.h"
#include "game/shell/a0_players.h"

bool a9_blocked = false;

namespace {
int g_entry_mode = 0;

void Close() {
    pending_dialog_close(9);
    if (a0_player_list.active < 0) {
        const char* name = GUI_STATIC_GetText("a16_default_name", 0);
        a0_add_player(name && *name ? name : "Player");
    }
    a2_create_buttons();
    a0_save_player_list();
    if (g_entry_mode) a2_new_game(0);
}
}  // namespace

int a9_open(int entry_mode) {
    g_entry_mode = entry_mode;
    return pending_dialog_open(9, "Players", &a2_blocked);
}
int a9_input() {
    pending_dialog_input(9);
    if (!MAIN_ScreenIsOn(9)) Close();
    return 1;
}
int a9_update() { return 1; }
int a9_draw() { return pending_draw(9); }
void a9_select_and_close() { Close(); }
void a9_restore_and_close() { Close(); }
void a9_begin_close() { Close(); }
void a9_close() { Close(); }
