// Stand-in for screen 14, Abort the game? (see pending_screen.h).
#include "game/screens/a14_abort.h"

#include "game/screens/pending/pending_screen.h"

// Shows the abort question as a title that blocks no parent; input and both close functions lead
// to the same immediate close.
int a14_open() { return pending_dialog_open(14, "Abort the game?", nullptr); }
int a14_input() { return pending_dialog_input(14); }
int a14_update() { return 1; }
int a14_draw() { return pending_draw(14); }
void a14_close() { pending_dialog_close(14); }
void a14_begin_close() { pending_dialog_close(14); }
