// The board's trophy checks: the per-level counters and flags the trophies
// need, the count of each resolved chain (a1_trophy_chain_check, in
// a1_removal_hooks.h), and the check each frame that leaves for the
// trophies screen when one is due. At most one trophy is awarded a frame;
// the next is found once the board is back.
#pragma once

// The level start: every flag cleared, the level's counters 0.
void a1_trophy_reset();
// The first step of a won level: the streaks and the level's emerald count
// are to be judged by the next checks.
void a1_trophies_level_won();
// Every frame while the board runs (the board skips it while paused).
void a1_trophies_check();

// The way the check sees and starts the fade to the trophies screen: the
// engine's transitions unless a test puts its own in place (nullptr
// restores them).
struct A1_TrophyExit {
    bool (*playing)();
    void (*leave)(int transition);
};
void a1_trophies_exit_use(const A1_TrophyExit* exit);
