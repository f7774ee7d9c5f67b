// The input actions of the game and its sound loading. (Stubs until input and sound land.)
#pragma once

void a0_create_actions();
void a0_load_sounds();
