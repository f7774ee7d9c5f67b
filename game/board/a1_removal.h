// The removal pass of a resolving turn: due hits taken in row-major, slot
// order, scoring, and the turn's end.
#pragma once

// Runs every frame in turn state 0; leaves the state at 0 while any hit is
// pending and moves it on by one when the turn is over.
void a1_remove_matched();
// A chain release starts a turn: the pass's per-turn flags are armed
// (last applied hit time 0, the once-per-hit-time sound flags and the
// turn-start flag set, the combo check on, no creation cell).
void a1_removal_arm();
