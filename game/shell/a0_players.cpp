// The player list and profiles (see a0_players.h).
#include "game/shell/a0_players.h"

int a0_init_players() { return 1; }
void a0_save_player_list() {}
void a0_save_profile() {}
