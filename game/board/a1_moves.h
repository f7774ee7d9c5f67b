// The move search with its hint, the reshuffle of a field without moves,
// and the field shuffle of the Zeus power.
#pragma once

#include "game/board/a1_state.h"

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

// The moves the search would find now, copied out (at most A1_MOVE_GROUPS
// groups of A1_GROUP_MEMBERS, unused members cleared), the board's own
// groups, hint and marks left as they were; the number found. For players
// driven by a program.
int a1_moves_list(A1_MoveMember (*out)[A1_GROUP_MEMBERS]);
