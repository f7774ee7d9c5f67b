// Game data (see a0_gamedata.h).
#include "game/shell/a0_gamedata.h"

int a0_run_game_data_file() { return 1; }
int a0_load_game_data() { return 1; }
