// The hero pop-ups: a help text shown when the pointer has rested on a
// hero button for a while (0-2, one per slot), and another when a hero that
// cannot act now is clicked (3-5). The buttons themselves are made here,
// once a level.
#pragma once

// Level start: the hero buttons and the pop-ups' backs.
void a1_herotext_init();
// All pop-ups closed.
void a1_herotext_reset();
// Per frame on board levels, after the heroes' input has read the buttons.
void a1_herotext_update();
void a1_herotext_draw();
