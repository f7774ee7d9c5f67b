// Stand-in for screen 5, Options (see pending_screen.h).
#include "game/screens/a5_options.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a2_main_menu.h"

// Shows the options title over the main menu, keeping a2_blocked true until a click, the cancel
// action or a5_begin_close ends it.
bool a5_blocked = false;
int a5_open() { return pending_dialog_open(5, "Options", &a2_blocked); }
int a5_input() { return pending_dialog_input(5); }
int a5_update() { return 1; }
int a5_draw() { return pending_draw(5); }
void a5_begin_close() { pending_dialog_close(5); }
