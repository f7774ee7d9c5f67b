// The comics (screen 23).
#pragma once

// The comic of a campaign point, or -1; sets page 0 and the page count.
int a23_find_comics(int point);
int a23_open(int point);
void a23_close();
int a23_input();
int a23_update();
int a23_draw();
// Leaves the comics for where the point leads, once no other fade plays.
void a23_finish();
// Shows the current page, fading it in over the one shown; 0 when its picture fails (a fatal stop).
int a23_show_page();
