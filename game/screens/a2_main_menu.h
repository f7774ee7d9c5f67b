// The main menu (screen 2).
#pragma once

extern bool a2_blocked;  // set by a dialog over the main menu

// code: 13 when coming from the start screen, -1 otherwise.
int a2_open(int code);
void a2_close();
int a2_input();
int a2_update();
int a2_draw();
// (Re)creates the ten buttons and the player button's caption.
void a2_create_buttons();
// The new-game flow: step 0 is the play choice, step 1 starts the game.
void a2_new_game(int step);
