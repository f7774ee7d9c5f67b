// The start screen (screen 13): logos, the loading bar, the play picture.
// (So far: its background, the light fade in, the loading steps, and the way
// on to the main menu by a key, a click or the timeout; a sprite and particle
// systems show the effects at work until the screen's own pictures arrive.)
#pragma once

extern bool a13_logos_running;  // the logo sequence is shown
extern bool a13_loading;        // the loading steps run, one a frame

int a13_open();
void a13_close();
int a13_input();
int a13_update();
int a13_draw();
