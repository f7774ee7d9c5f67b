// The board's turn cycle and the per-frame steps of the board update that
// belong to it: the field-clear test, falling elements, the show-tiles
// timing, the settle step with its move search, the turn states, the
// shown-score counter and the hint clock. The order they run in is in
// a1_frame.cpp.
#pragma once

// Field-clear flag, while it is 0: no existing cell with tile layers and
// no descender left.
void a1_field_clear_update();
// The time-pending flag.
void a1_time_pending_update();
// Advances every falling element (a fall, then its landing bounce); a
// descender that stops in row 9 or over a hole leaves the field and the
// refill runs at once. Plays the fall sound once. Counts the existing cells
// and those with tile layers. True when an element moved this frame.
bool a1_element_moves_update(int& existing, int& with_layers);
// The show-tiles wave, every so often, while none runs.
void a1_show_tiles_timing(int existing, int with_layers);
// Once everything has stopped: the refill and the move search, repeated
// until the field holds a move (at most A1_SETTLE_SEARCHES times: a field
// that can never hold one ends the level).
void a1_settle_update(bool moved);
constexpr int A1_SETTLE_SEARCHES = 100;
// States 0, 1 and 2 of the turn: the removal pass, the refill, the clean-up.
void a1_turn_update();
// The shown score runs toward the total score.
void a1_shown_score_update();
// The hint clock, and the hint search once the player has waited long enough.
void a1_hint_clock_update();

// The move search the settle step repeats (nullptr: the board's own).
void a1_moves_search_use(int (*search)(int reshuffle));
