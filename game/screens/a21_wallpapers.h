// The wallpapers (screen 21).
#pragma once

extern bool a21_blocked;  // set by a message box over the wallpapers
extern int a21_selected;  // the selected wallpaper, -1 none

// new_index: a wallpaper to unlock, or -1000 from the main menu.
int a21_open(int new_index);
// Sets the selected wallpaper as the desktop's; the message box calls it.
int a21_apply_wallpaper();
int a21_input();
int a21_update();
int a21_draw();
void a21_begin_close();
void a21_close();

void a21_create_controls();
// The thumbnails, locks, marks and pieces; 1, or 0 when one fails.
int a21_load_images();
void a21_unload_images();
// The full-size preview of the selected wallpaper.
void a21_preview_open();
