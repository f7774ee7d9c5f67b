// Stand-in for screen 24, the myths (see pending_screen.h).
#include "game/screens/a24_myths.h"

#include "game/screens/pending/pending_screen.h"

int a24_return_mode = 0;

int a24_open(int) { return pending_open(24, "Myths", true); }
void a24_close() { pending_close(24); }
int a24_input() { return 1; }
int a24_update() { return 1; }
int a24_draw() { return pending_draw(24); }
