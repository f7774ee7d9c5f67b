// The high scores (screen 6): the ten best results of each game mode, with
// medals for the first three places, kept in high_scores.lua in the
// user-data folder; a finished game's score is entered with the player's
// name, which can be edited in place.
#pragma once

#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

constexpr int A6_ROWS = 10;

struct A6_HighScoreRow {
    char name[A0_NAME_SIZE];
    int score;
};

// Row 0 is the best; only the table of mode 0 is read and written.
extern A6_HighScoreRow a6_table[A0_GAME_MODES][A6_ROWS];

int a6_open();
// Enters the finished game's result into the table.
void a6_put_result();
void a6_close();
int a6_input();
int a6_update();
int a6_draw();
void a6_begin_close();

void a6_load_high_scores();
void a6_save_high_scores();
void a6_reset_table();
int a6_load_medals();
void a6_create_controls();
// Puts a score into the table of a mode below the better ones and above
// the equal ones (row 9 drops out); the row, or -1 when it is below all ten.
int a6_insert_score(int mode, const char* name, int score);
