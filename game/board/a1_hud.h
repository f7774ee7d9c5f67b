// The board's status values: the level timer with its growth at the level
// start, the stepwise time additions and the warning, the HUD's reset, the
// level's outcome stored in the profile, and the numbers the HUD shows
// (zero-padded score and emerald counts, location and level, bar heights).
#pragma once

#include <cstddef>

// Once a frame from the board update.
void a1_timer_update();
// Gives pending time back in steps: while time is pending and the clock
// exceeds vel (counted as at least 1 ms), min(kol, pending) comes off both
// the pending and the elapsed time, neither going below 0.
void a1_time_add_step(int dt, int vel, int kol);
// From the level start.
void a1_hud_reset();
// From the level finish on a win: the level and the HUD's lives and score
// into the profile of the current game mode.
void a1_progress_store(int level);
// The start or finish sequence runs (the clocks of play stand still).
bool a1_sequence_running();

// What the emerald counter shows for the player's emerald score and castle
// stage (14 steps), with the scores the whole castle and the next step
// need: the complete castle's caption or the count towards the next step,
// never both in the one place, and whether the count glows as reached.
struct A1_EmeraldTexts {
    bool complete = false, counter = false, reached = false;
};
A1_EmeraldTexts a1_emerald_texts(int score, int stage, int complete_score, int next_score);

// The number zero-padded to `digits` (7 for the score, 5 for emeralds).
void a1_padded(int value, int digits, char* out, std::size_t size);
// The location of a level index and the level within it, from the last
// level (counted from 1) of each of `count` locations.
void a1_location_level(int level_index, const int* bounds, int count, int& location, int& level);
// Height of the timer's water for the time left, at most h; 0 for a time
// limit of 0 or less.
int a1_timer_bar_height(int limit, int elapsed, int h);
// Height of a hero's fill bar: none above 100 percent, none for a need of 0.
int a1_fill_bar_height(int fill, int needed, int fill_h);
