// The plain form of the tip check the removal pass calls, until its own
// module takes it over (see a1_removal_hooks.h).
#include "game/board/a1_removal_hooks.h"

void a1_tip_emerald_created() {}
