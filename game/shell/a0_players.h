// The player list: up to ten players with their names and profile file
// numbers, and the active one; read from and written to profile_list.lua in
// the user-data folder. Live entries stand at the front.
#pragma once

#include "game/shell/a0_profile.h"

constexpr int A0_PLAYERS = 10;
constexpr int A0_NAME_SIZE = 200;

struct A0_PlayerList {
    int active = -1;  // index of the current player, -1 = none
    bool is_live[A0_PLAYERS] = {};
    char name[A0_PLAYERS][A0_NAME_SIZE] = {};
    int slot[A0_PLAYERS] = {};  // the player's progress is profile_<slot>.lua
};

extern A0_PlayerList a0_player_list;

void a0_load_player_list();
void a0_save_player_list();
// Start-up: an empty list, the list file, then the active player's profile;
// the profile reader's result.
int a0_init_players();
void a0_delete_player(int i);

// A name may be given to entry i: not empty, not blanks only, and no other
// live player has exactly this name.
bool a0_is_player_name_free(int i, const char* name);
// Adds a player in the first free entry with the smallest profile file number
// no live player uses, makes it active and writes its new profile; the entry,
// or -1 when all ten are taken.
int a0_add_player(const char* name);
void a0_rename_player(int i, const char* name);
