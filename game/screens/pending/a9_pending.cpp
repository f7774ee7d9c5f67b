// Stand-in for screen 9, Players (see pending_screen.h).
#include "game/screens/a9_players.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a2_main_menu.h"

bool a9_blocked = false;
int a9_open(int) { return pending_dialog_open(9, "Players", &a2_blocked); }
int a9_input() { return pending_dialog_input(9); }
int a9_update() { return 1; }
int a9_draw() { return pending_draw(9); }
void a9_select_and_close() { pending_dialog_close(9); }
void a9_restore_and_close() { pending_dialog_close(9); }
void a9_begin_close() { pending_dialog_close(9); }
void a9_close() { pending_dialog_close(9); }
