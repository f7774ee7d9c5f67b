// Input, update and draw dispatch over the screens that are on. (Stubs until
// the dispatch work lands: every frame goes on, the start screen is drawn.)
#pragma once

int a0_input();
int a0_update();
int a0_draw();
