// Plain forms of the trophy and tip checks the removal pass calls, until
// their own modules take them over (see a1_removal_hooks.h).
#include "game/board/a1_removal_hooks.h"

void a1_trophy_chain_check() {}
