// The board's trophy checks: the per-level counters and flags the trophies
// need, the count of each resolved chain (a1_trophy_chain_check, in
// a1_removal_hooks.h), and the check each frame that leaves for the
// trophies screen when one is due. At most one trophy is awarded a frame;
// the next is found once the board is back.
#pragma once

// The level start: every flag cleared, the level's counters 0.
void a1_trophy_reset();
// Every frame while the board runs (the board skips it while paused).
void a1_trophies_check();

// Set by the level finish on a win; the trophy checks award what is due.
extern bool a1_trophy_reshuffle_due;
extern bool a1_trophy_heroes_due;
extern bool a1_trophy_level_emeralds_due;

// The way the check sees and starts the fade to the trophies screen: the
// engine's transitions unless a test puts its own in place (nullptr
// restores them).
struct A1_TrophyExit {
    bool (*playing)();
    void (*leave)(int transition);
};
void a1_trophies_exit_use(const A1_TrophyExit* exit);
