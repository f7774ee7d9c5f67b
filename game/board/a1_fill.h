// The level's first random fill and the bonus phases of the refill
// generator; the fall and refill after each turn are in a1_refill.
#pragma once

// Every existing, element-less, box-less cell outside the start-empty
// mask gets a resting element of a random allowed type.
void a1_field_fill_random();
// Starts the next bonus phase once the current one has run its turns.
void a1_bonus_phase_next();
