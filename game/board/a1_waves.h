// The field waves: the appear and fade waves that run over the field cell
// by cell from the level's start cells, the wave step that waits for them
// and shows GO after the appear wave, and the show-tiles wave that flashes
// the cells still carrying tile layers.
#pragma once

// The appear and fade waves number the field breadth first from the
// level's start cells over every in-field neighbour: a cell's wave is its
// distance, its effect is delayed by wave x the level's delay. Cells the
// waves cannot reach take the last wave and its delay.
void a1_field_appear();
void a1_field_fade();
// While the field wave or the won freeze holds (until the wave-done latch).
void a1_field_wave_step();

void a1_show_tiles_start(int percent, int cells_with_layers);
// The show cells drawn this call.
int a1_show_tiles_draw();
void a1_show_tiles_clear();
bool a1_show_tiles_running();
