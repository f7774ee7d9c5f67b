// Stand-in for screen 7, the level summary (see pending_screen.h).
#include "game/screens/a7_level_summary.h"

#include "game/screens/pending/pending_screen.h"

int a7_myth_to_unlock = 0;

int a7_open(int) { return pending_open(7, "Level summary", false); }
void a7_begin_close() { a7_close(); }
void a7_close() { pending_close(7); }
int a7_input() { return 1; }
int a7_update() { return 1; }
int a7_draw() { return pending_draw(7); }
