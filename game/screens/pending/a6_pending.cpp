// Stand-in for screen 6, High scores (see pending_screen.h).
#include "game/screens/a6_high_scores.h"

#include "game/screens/pending/pending_screen.h"

// Shows the high scores title without blocking a parent; a6_input ignores clicks, so it stays
// until a close function is called.
int a6_open() { return pending_dialog_open(6, "High scores", nullptr); }
int a6_input() { return 1; }
int a6_update() { return 1; }
int a6_draw() { return pending_draw(6); }
void a6_put_result() {}
void a6_close() { pending_dialog_close(6); }
void a6_begin_close() { pending_dialog_close(6); }
