// The level's first random fill and the bonus phases of the refill
// generator. The fall and refill after each turn, with the bonus dealing
// by chances and caps, are still to join this module.
#pragma once

// Every existing, element-less, box-less cell outside the start-empty
// mask gets a resting element of a random allowed type.
void a1_field_fill_random();
// Starts the next bonus phase once the current one has run its turns.
void a1_bonus_phase_next();
