// The game-data script state and the data shared by several screens. (Stubs until the script access work lands.)
#pragma once

// Runs q_gamedata.lua into the game-data state; 1 on success.
int a0_run_game_data_file();
int a0_load_game_data();
