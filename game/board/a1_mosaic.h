// Mosaic levels: a picture cut into pieces that the player swaps back into
// place against the level timer. The board's handlers hand over to these on
// a level whose mode is 1.
#pragma once

void a1m_begin();
void a1m_close();
void a1m_update();
void a1m_draw();
void a1m_input();

// Loads the level, its pictures and HUD, shuffles the pieces and begins the
// level-start sequence.
void a1m_start();
// The draw callback's part; 1.
int a1m_render();
// A finished mosaic level into the profile of the current game mode.
void a1m_progress_store(int level);

// For the level sequences: every piece is in place; both picture slide-ins
// have ended.
bool a1m_all_placed();
bool a1m_slide_in_done();
