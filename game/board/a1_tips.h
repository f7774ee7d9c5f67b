// The board's tip triggers.
#pragma once

void a1_tip_reset();
void a1_tips_check();
// What flights and tiles hand on: two tips.
void a1_tip_emerald_collected();
void a1_tip_tile_basket();
