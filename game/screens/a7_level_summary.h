// The level summary (screen 7).
#pragma once

#include <cstdint>

// What the board hands over when a level is won.
struct level_result {
    std::int32_t level = 0;      // 0-based
    std::int32_t game_mode = 0;  // mode of the stored progress
    std::int32_t score = 0;
    std::int32_t time = 0;  // ms of play
};

extern int a7_myth_to_unlock;  // myth (1-based) the level unlocks, 0 none

// Opens the summary over the board when a level is won; 0 when an image fails.
int a7_open(level_result result);
void a7_begin_close();
void a7_close();
int a7_input();
int a7_update();
int a7_draw();

// Where the won level stands in the campaign: its location, its place there
// and what the hero page shows for it.
struct A7_Location {
    int index = 0;        // location of the level
    int position = 1;     // 1-based place in the location
    int count = 1;        // levels of the location
    int kind = 0;         // 0 an ordinary location, 1 the last up to the open levels, 2 the last beyond
    int shadow = 0;       // picture number - 1 of the hero shadow
    int hero_number = 0;  // index of the hero texts
    int fill_before = 0;  // percent of the hero filled before and after the level
    int fill_after = 0;
    bool hero_opens = false;
    int myth = 0;  // myth (1-based) the level unlocks, 0 none
};
// `bounds` holds the last level (1-based) of each of the `locations`;
// `open_levels` are the levels of the last location open at once; the
// owned myths are `is_myth[0 .. myths-1]`.
A7_Location a7_locate(int level, int locations, const int* bounds, int open_levels, const bool* is_myth, int myths);

// The best score and time of one level, with their holders.
constexpr int A7_NAME_SIZE = 200;
struct A7_LevelBest {
    char score_name[A7_NAME_SIZE] = "";
    int score = 0;
    char time_name[A7_NAME_SIZE] = "";
    int time = 100000000;
};
// The file's values, or the defaults for all four when it cannot be read whole.
A7_LevelBest a7_read_level_best(int game_mode, int level);
// Puts the player's result against the bests (a tie is a new best); when
// either is new, writes the file and answers 1.
int a7_take_level_best(int game_mode, int level, int score, int time, const char* name, A7_LevelBest& best,
                       bool* new_score, bool* new_time);
