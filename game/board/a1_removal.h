// The removal pass of a resolving turn: due hits taken in row-major, slot
// order, scoring, and the turn's end.
#pragma once

// Runs every frame in turn state 0; leaves the state at 0 while any hit is
// pending and moves it on by one when the turn is over.
void a1_remove_matched();

// What a released chain of three or more arms for the pass: the turn start,
// the sound flags, the combo comparison, the turn total and the creation cell.
void a1_removal_arm_chain();
// What a hero's one-cell chain arms: the turn start, the turn total and the
// creation cell only.
void a1_removal_arm_hero();
