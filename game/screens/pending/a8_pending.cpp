// Stand-in for screen 8, Tip (see pending_screen.h).
#include "game/screens/a8_tip.h"

#include "game/screens/pending/pending_screen.h"

// Shows the tip title without blocking a parent; the request passed in is ignored, and a8_quadrant
// answers 1 whatever its arguments.
int a8_open(tip_request) { return pending_dialog_open(8, "Tip", nullptr); }
int a8_input() { return pending_dialog_input(8); }
int a8_update() { return 1; }
int a8_draw() { return pending_draw(8); }
void a8_begin_close() { pending_dialog_close(8); }
void a8_close() { pending_dialog_close(8); }
int a8_quadrant(int, int, int, int) { return 1; }
