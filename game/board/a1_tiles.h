// Tile layers and the basket: a broken layer swaps the cell's picture and
// sends a tile flying into the turn's batch; a batch scores as a whole when
// its last tile lands; the basket shows the share of the goal in five bands
// that only move up. Also the level-complete check and the won clean-up.
#pragma once

// The screen area of a point, which picks a flight's bend: of the
// tile_line_max_areas rectangles (left edges xs[i], tops ys[i], one width
// and height, edges included) the first holding it, 1-based, or the count
// + 1 when none does. 0 after a missing key (the fatal stop).
int a1_screen_area(const char* xs, const char* ys, const char* w_key, const char* h_key, int x, int y, int& area);

// Breaks one layer of (col, row) for hit slot hit_slot, its tile flying in batch.
void a1_tile_layer_delete(int col, int row, int hit_slot, int batch);
bool a1_tiles_flying();
// Once a frame while tiles fly.
void a1_tile_fly_update();
// The batch this turn's tiles fly in.
void a1_tile_batch_pick();
// Frees every flying tile and every element flight.
void a1_flights_clear();
// Recomputes the basket's percentage when asked to; the band entered
// (0-4), or -1 when none was.
int a1_basket_refresh_step();
void a1_level_complete_check();
// Every frame: frees finished shards, and once the level is won and the
// last shard gone, clears the field's turn state.
void a1_level_won_cleanup();
