// Stand-in for screen 10, Quit the game? (see pending_screen.h).
#include "game/screens/a10_exit.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a2_main_menu.h"

int a10_open() { return pending_dialog_open(10, "Quit the game?", &a2_blocked); }
int a10_input() { return pending_dialog_input(10); }
int a10_update() { return 1; }
int a10_draw() { return pending_draw(10); }
void a10_begin_close() { pending_dialog_close(10); }
