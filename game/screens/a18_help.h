// The help window (screen 18): the short help before a level (mode 0) and
// the full help (mode 1).
#pragma once

extern bool a18_blocked;  // set by the credits over it
extern int a18_demo_steps[2];  // the step each demo shows: 0 to 7 and 0 to 8

int a18_open(int mode);
int a18_input();
int a18_update();
int a18_draw();
void a18_begin_close();
void a18_close();
void a18_create_controls(int window);
int a18_load_images();
void a18_start_step(int demo);
void a18_advance_steps(int demo);
void a18_draw_demo(int demo);
