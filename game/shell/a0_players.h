// The player list and the active player profile. (Stubs until the saves work lands.)
#pragma once

int a0_init_players();
void a0_save_player_list();
void a0_save_profile();
