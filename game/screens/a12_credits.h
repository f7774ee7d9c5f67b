// The credits (screen 12) over the help window.
#pragma once

constexpr int A12_MAX_LINES = 100;
extern int a12_line_count;  // credit lines of the open window

int a12_open();
int a12_input();
int a12_update();
int a12_draw();
void a12_begin_close();
// The credit lines of the static texts: the entries of a12_string from the
// first on whose x value is 1, at most A12_MAX_LINES.
int a12_count_lines();
void a12_restart_lines();
