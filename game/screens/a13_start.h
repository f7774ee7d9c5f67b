// The start screen (screen 13): logos, the loading bar, the play picture.
// (So far: its background, the loading steps with the music, and a sprite
// showing the effects at work.)
#pragma once

int a13_open();
int a13_update();
int a13_draw();
