// The players window (screen 9): choose, add, rename and delete players.
#pragma once

extern bool a9_blocked;  // set by the name and delete dialogs over it

// entry_mode 0 from the main menu, 1 from the new-game flow.
int a9_open(int entry_mode);
void a9_select_and_close();
void a9_restore_and_close();
int a9_input();
int a9_update();
int a9_draw();
void a9_begin_close();
void a9_close();

// The first of `rows` rows whose highlight (w x h, centred on the row's
// point: row i at (x, y + i * dy)) holds the pointer strictly inside; -1 none.
int a9_row_at(int px, int py, int x, int y, int dy, int w, int h, int rows);
