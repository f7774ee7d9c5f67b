// Drawing the bolts, and the hero lightning flash: the stretched lightning
// picture a hero power shows from its slot to its target.
#pragma once

void a1_molniya_draw();
void a1_hero_lightning_spawn(int x1, int y1, int x2, int y2);
// Advances and draws the flashes.
void a1_hero_lightning_update();
