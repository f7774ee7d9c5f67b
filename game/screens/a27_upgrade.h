// The castle upgrade window (screen 27) over the castle.
#pragma once

// The two choices of the step on offer (part and level, both from 1) and
// the one chosen (0 or 1).
extern int a27_option_part[2];
extern int a27_option_level[2];
extern int a27_chosen;

int a27_open();
int a27_input();
int a27_update();
int a27_draw();
void a27_begin_close();
