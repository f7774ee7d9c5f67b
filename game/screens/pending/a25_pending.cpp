// Stand-in for screen 25, the trophies (see pending_screen.h).
#include "game/screens/a25_trophies.h"

#include "game/screens/pending/pending_screen.h"

int a25_return_mode = 0;

int a25_open(int) { return pending_open(25, "Trophies", true); }
void a25_close() { pending_close(25); }
int a25_input() { return 1; }
int a25_update() { return 1; }
int a25_draw() { return pending_draw(25); }
