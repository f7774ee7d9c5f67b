// The main menu (screen 2), the hub of the game: a painted background of
// layered effect sprites, two endlessly scrolling cloud layers, five diadems
// and ten buttons leading to the players, the game, the options, the high
// scores, the help, the exit, the wallpapers, the myths, the trophies and
// the castle.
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
// Loads the menu's sprites once and its two textures at every open.
int a2_load();

// One cloud layer: its scroll offset into its sprite and the frame time not
// yet turned into movement.
struct A2_CloudLayer {
    float position;
    int time;
};
// Adds `delta` ms to the layer and moves it one pixel for every `vel` ms
// (strictly more) it holds; reaching `width` it starts again at `wrap_to`.
void a2_cloud_step(A2_CloudLayer& layer, int delta, int vel, float width, float wrap_to);
