// The move search with its hint, the reshuffle of a field without moves,
// and the field shuffle of the Zeus power.
#pragma once

// Counts the moves (groups of three or more that a chain could take);
// reshuffle 1 from the settle step reshuffles a field without any. Answers
// the hint index.
int a1_moves_find(int reshuffle);
// Per frame while a hint is shown.
void a1_hint_highlight_update();
// Once per Zeus shuffle request.
void a1_field_shuffle();
// The shown hint is dismissed (a chain touches it or a turn starts): its
// group is cleared with its cells' hint marks, and the hint clock restarts.
void a1_hint_dismiss();
