// The message box (screen 11): a short message with one or two buttons,
// acting on the answer by the mode it was opened in.
#pragma once

// Mode 4: a level's kind and its bests, read from its level-best file.
struct A11_LevelBest {
    int mosaic_level;           // 0 board level, 1 mosaic level
    char best_score_name[200];  // holder of the best score
    char best_time_name[200];   // holder of the best time
    int best_score;
    int best_time;              // ms; 100000000 when there is none
    char minutes[16];           // the best time split for display
    char seconds[16];
};
extern A11_LevelBest a11_level_best;

extern int a11_mode;             // mode of the open box
extern bool a11_blocked;         // set by the difficulty window over it
extern bool a11_skip_start_box;  // a lost mosaic level is replayed: skip its start box once

// 1, or 0 when a hero picture fails to load (a fatal stop).
int a11_open(int mode, int argument);
int a11_input();
int a11_update();
int a11_draw();
void a11_begin_close();
void a11_close();
// Reads a11_level_best for the level (0-based); a file that cannot be read
// shows no bests.
void a11_read_level_best(int level);
// Binds the buttons of the current mode in the window.
void a11_create_buttons(int window);
