// Game acts and sounds (see a0_actions.h).
#include "game/shell/a0_actions.h"

void a0_create_actions() {}
void a0_load_sounds() {}
