// The name dialog (screen 16): adding (mode 0) or renaming (mode 1) a player.
#pragma once

int a16_open(int mode);
int a16_input();
int a16_update();
int a16_draw();
// cancelled 0 takes the typed name (when it is valid), 1 drops it.
void a16_begin_close(int cancelled);
// Places the two buttons and the name box in the window.
void a16_create_controls();
