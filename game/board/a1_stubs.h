// The board steps that come with later parts of the board: the backdrop,
// the basket, big texts and hero pop-ups, the level
// start and finish sequences, the field waves, tips and trophies, the
// flights, shards and chain arrows, and the mosaic kind. Each is
// called where the level set-up and the draw order need it and does the
// least that keeps the board playable and visible; its own module replaces
// it here.
#pragma once

// Level set-up.
void a1_backdrop_build();
void a1_backdrop_free();
void a1_bigtext_reset();
void a1_level_finish_reset();
void a1_level_intro_reset();
void a1_level_intro_begin(int kind);
void a1_tip_reset();
void a1_trophy_reset();
void a1_herotext_reset();
void a1_pools_clear();
void a1_show_tiles_clear();

// The appear wave: arms the field wave, which the wave step ends.
void a1_field_appear();
void a1_field_wave_step();

// Draw layers.
void a1_backdrop_draw();
void a1_show_tiles_draw();
void a1_chain_arrows_draw();
void a1_hero_shots_draw();
void a1_bigtext_draw();
void a1_herotext_draw();

// What flights, tiles and hits hand on: a charged hero slot, the win
// sequence, two tips, and the chain's and hint's part of the won clean-up.
void a1_hero_set_available(int slot);
void a1_level_end_begin(int kind);
void a1_tip_emerald_collected();
void a1_tip_tile_basket();
void a1_won_turn_reset();

// Mosaic levels.
void a1m_begin();
void a1m_close();
void a1m_update();
void a1m_draw();
