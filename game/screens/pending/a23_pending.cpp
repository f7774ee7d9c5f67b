// Stand-in for screen 23, the comics (see pending_screen.h).
#include "game/screens/a23_comics.h"

#include "game/screens/pending/pending_screen.h"

// Shows the comics as a full screen that ignores input and stays until a23_close; a23_find_comics
// answers -1 for every argument.
int a23_find_comics(int) { return -1; }
int a23_open(int) { return pending_open(23, "Comics", true); }
void a23_close() { pending_close(23); }
void a23_finish() {}
int a23_input() { return 1; }
int a23_update() { return 1; }
int a23_draw() { return pending_draw(23); }
