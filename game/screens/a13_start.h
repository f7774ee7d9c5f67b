// The start screen (screen 13): logos, the loading bar, the play picture.
// (So far: its background, drawn while the screen is on.)
#pragma once

int a13_open();
int a13_draw();
