// Stand-in for screen 18, Help (see pending_screen.h).
#include "game/screens/a18_help.h"

#include "game/screens/pending/pending_screen.h"

bool a18_blocked = false;
int a18_open(int) { return pending_dialog_open(18, "Help", nullptr); }
int a18_input() { return pending_dialog_input(18); }
int a18_update() { return 1; }
int a18_draw() { return pending_draw(18); }
void a18_begin_close() { pending_dialog_close(18); }
void a18_close() { pending_dialog_close(18); }
