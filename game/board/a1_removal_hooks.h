// What the removal pass hands on to the board's score, flights, tile
// layers, shards, box and lock hits, trophies and tips. Until those modules
// come, a1_removal_hooks.cpp holds plain forms: the score is added with its
// clamps, a removed element leaves at once without a flight, a tile layer
// breaks without a flying tile, a lock opens without score or debris, and
// the rest does nothing.
#pragma once

// Adds to the total and the level score: at most 9999999 and a1_score's
// max_score, never below 0.
void a1_score_add(int points);
// Starts the flight of the element that has just left the cell.
void a1_element_remove(int col, int row, int fall_out, int hero_slot);
// One hit on the cell's tile layers (only when the cell is unlocked and the
// hit breaks layers).
void a1_tile_layer_delete(int col, int row, int hit_slot, int batch);
// Debris of a lock (kind 1), box (2) or stone (5) at a pixel point.
void a1_shards_spawn(int x, int y, int kind, int strength, int variant);
// The boxes beside the chain take their hit at the turn's first hit.
void a1_score_box_hit(int hit_slot);
// One applied hit on the cell's lock.
void a1_score_lock_hit(int col, int row, int hit_time);
// Counts a resolved chain toward the chain trophies.
void a1_trophy_chain_check();
// An emerald was created: its tip may show.
void a1_tip_emerald_created();
