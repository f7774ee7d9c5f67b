// Stand-in for screen 15, Continue or new game? (see pending_screen.h).
#include "game/screens/a15_continue.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a2_main_menu.h"

bool a15_blocked = false;

int a15_open() { return pending_dialog_open(15, "Continue or new game?", &a2_blocked); }
int a15_input() { return pending_dialog_input(15); }
int a15_update() { return 1; }
int a15_draw() { return pending_draw(15); }
void a15_close() { pending_dialog_close(15); }
void a15_begin_close() { pending_dialog_close(15); }
