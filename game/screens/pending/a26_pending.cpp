// Stand-in for screen 26, the castle (see pending_screen.h).
#include "game/screens/a26_castle.h"

#include "game/screens/pending/pending_screen.h"

// Shows the castle as a full screen with backdrop and title; input does nothing, so it stays until
// a26_close.
int a26_return_mode = 0;

int a26_open(int) { return pending_open(26, "The castle", true); }
void a26_build_part(int) {}
void a26_close() { pending_close(26); }
int a26_input() { return 1; }
int a26_update() { return 1; }
int a26_draw() { return pending_draw(26); }
