// Mosaic levels.
#pragma once

void a1m_begin();
void a1m_close();
void a1m_update();
void a1m_draw();
void a1m_input();

// What the level start and finish ask of a mosaic level: the level's
// picture number, every piece placed, the two piece effects at rest, the
// GO text (which arms its tip), and the outcome stored in the profile.
int a1m_picture();
bool a1m_complete();
bool a1m_pieces_settled();
void a1m_show_go();
// A finished mosaic level into the profile of the current game mode.
void a1m_progress_store(int level);
