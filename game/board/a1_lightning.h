// Line bonuses and their lightning: firing the chain's bonuses, the six
// line walks and the ring that schedule hits on the lightning clock, and
// the bolts that show each hit (limited ones end at their cell, free ones
// fly off the screen). Nothing is removed here: the removal pass applies
// the hits when the clock reaches them.
#pragma once

// The six hex directions, in the order the bonus patterns name them.
enum A1_LineDir { A1_DIR_U, A1_DIR_U_R, A1_DIR_D_R, A1_DIR_D, A1_DIR_D_L, A1_DIR_U_L };

// Fires every marked bonus that has not fired yet; bonuses its lines mark
// fire in the same call.
void a1_bonus_lines_fire();

// One line from the bonus cell (col, row), hits `step` ms apart.
void a1_lightning_line(A1_LineDir dir, int col, int row, int step);
void a1_lightning_line_u(int col, int row, int step);
void a1_lightning_line_u_r(int col, int row, int step);
void a1_lightning_line_d_r(int col, int row, int step);
void a1_lightning_line_d(int col, int row, int step);
void a1_lightning_line_d_l(int col, int row, int step);
void a1_lightning_line_u_l(int col, int row, int step);
// The ring of the six neighbours without a box, all hit at one time.
void a1_lightning_ring(int col, int row, int step);

// One hit on (col, row) from the bonus at (src_col, src_row).
void a1_cell_hit_schedule(int run_delay, int step, int src_col, int src_row, int col, int row);

// The cell one step away in the direction; false at the field edge.
bool a1_line_step(A1_LineDir dir, int& col, int& row);

// A bolt from (x1, y1) toward (x2, y2), shown from start_time on the
// lightning clock; a free one flies on past its target off the screen.
void a1_molniya_spawn(int x1, int y1, int x2, int y2, int start_time, bool limited);
// Its picture by direction; nullptr when the two points share their y.
const char* a1_bolt_picture(int x1, int y1, int x2, int y2);
// Once a frame while any bolt exists.
void a1_molniya_update();
bool a1_lightning_running();
