// Stand-in for mosaic levels: the board stays empty.
#include "game/board/a1_mosaic.h"

void a1m_begin() {}
void a1m_close() {}
void a1m_update() {}
void a1m_draw() {}
void a1m_input() {}
void a1m_progress_store(int) {}
