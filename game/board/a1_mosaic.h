// Mosaic levels.
#pragma once

void a1m_begin();
void a1m_close();
void a1m_update();
void a1m_draw();
void a1m_input();
// A finished mosaic level into the profile of the current game mode.
void a1m_progress_store(int level);
