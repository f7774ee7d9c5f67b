// Stand-in for screen 21, Wallpapers (see pending_screen.h).
#include "game/screens/a21_wallpapers.h"

#include "game/screens/pending/pending_screen.h"
#include "game/screens/a2_main_menu.h"

// Shows the wallpapers title over the main menu, with a2_blocked set until it closes; the open
// argument is ignored and a21_apply_wallpaper just answers 1.
bool a21_blocked = false;
int a21_open(int) { return pending_dialog_open(21, "Wallpapers", &a2_blocked); }
int a21_input() { return pending_dialog_input(21); }
int a21_update() { return 1; }
int a21_draw() { return pending_draw(21); }
int a21_apply_wallpaper() { return 1; }
void a21_begin_close() { pending_dialog_close(21); }
void a21_close() { pending_dialog_close(21); }
