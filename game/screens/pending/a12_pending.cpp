// Stand-in for screen 12, Credits (see pending_screen.h).
#include "game/screens/a12_credits.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a18_help.h"

// Holds a18_blocked true while the credits title is up; a click, the cancel action or
// a12_begin_close clears it at once.
int a12_open() { return pending_dialog_open(12, "Credits", &a18_blocked); }
int a12_input() { return pending_dialog_input(12); }
int a12_update() { return 1; }
int a12_draw() { return pending_draw(12); }
void a12_begin_close() { pending_dialog_close(12); }
