// Stand-in for the level backdrop: the board draws over black.
#include "game/board/a1_backdrop.h"

void a1_backdrop_build() {}
void a1_backdrop_free() {}
void a1_backdrop_update() {}
void a1_backdrop_draw() {}
