// Stand-in for screen 16, Player name (see pending_screen.h).
#include "game/screens/a16_player_name.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a9_players.h"

// Holds a9_blocked true while the player name title is up; the int arguments of open and
// begin_close are ignored.
int a16_open(int) { return pending_dialog_open(16, "Player name", &a9_blocked); }
int a16_input() { return pending_dialog_input(16); }
int a16_update() { return 1; }
int a16_draw() { return pending_draw(16); }
void a16_begin_close(int) { pending_dialog_close(16); }
