// The castle (screen 26).
#pragma once

extern int a26_return_mode;  // where closing leads: 0 main menu, 1 board
// Set while the upgrade window is open over the castle; the window clears it
// when it builds the chosen part.
extern bool a26_input_locked;

int a26_open(int offer_upgrade);
// Swaps a part's picture (part 0-based) after an upgrade.
void a26_build_part(int part);
void a26_close();
int a26_input();
int a26_update();
int a26_draw();
// Cloud k (0-based) drifts over the castle.
bool a26_cloud_active(int k);
