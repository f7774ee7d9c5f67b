// Stand-in for the tip triggers: no tips yet.
#include "game/board/a1_tips.h"

void a1_tip_reset() {}
void a1_tips_check() {}
void a1_tip_emerald_collected() {}
void a1_tip_tile_basket() {}
