// The start screen (screen 13), the first screen of the game: up to ten
// maker logos one after another, then a background with the loading bar
// while the shell runs its loading steps one a frame, then the play picture;
// a key, a click or the timeout leads on to the main menu.
#pragma once

constexpr int A13_MAX_LOGOS = 10;

extern bool a13_logos_running;  // the logo sequence is shown
extern bool a13_loading;        // the loading steps run, one a frame
extern bool a13_play_ready;     // loading is done, the play picture is shown
extern bool a13_logos_done;     // the last logo has ended
extern int a13_logo_index;      // the logo shown, 0-based
extern int a13_logo_count;      // logos loaded, 0 to 10

int a13_open();
void a13_close();
int a13_input();
int a13_update();
int a13_draw();
int a13_load_images();
void a13_unload_images();

// The visible width of the bar's fill of width w at a loading progress of
// p percent (p outside 0..100 shows an empty or a full bar).
int a13_bar_width(int w, int progress);
