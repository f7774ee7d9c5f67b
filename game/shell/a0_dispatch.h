// Input, update and draw dispatch over the screens that are on. (Until the
// dispatch work lands: the start screen is updated and drawn, then the cursor.)
#pragma once

int a0_input();
int a0_update();
int a0_draw();
