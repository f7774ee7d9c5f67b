// Stand-in for screen 17, Delete the player? (see pending_screen.h).
#include "game/screens/a17_player_delete.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a9_players.h"

// Holds a9_blocked true while the delete question is up; a click and the cancel action alike close
// it and clear the flag.
int a17_open() { return pending_dialog_open(17, "Delete the player?", &a9_blocked); }
int a17_input() { return pending_dialog_input(17); }
int a17_update() { return 1; }
int a17_draw() { return pending_draw(17); }
void a17_begin_close() { pending_dialog_close(17); }
