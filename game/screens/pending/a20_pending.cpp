// Stand-in for screen 20, Difficulty (see pending_screen.h).
#include "game/screens/a20_difficulty.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a11_message_box.h"

int a20_open() { return pending_dialog_open(20, "Difficulty", &a11_blocked); }
int a20_input() { return pending_dialog_input(20); }
int a20_update() { return 1; }
int a20_draw() { return pending_draw(20); }
void a20_begin_close() { pending_dialog_close(20); }
void a20_close() { pending_dialog_close(20); }
