// Stand-in for mosaic levels: the board stays empty.
#include "game/board/a1_mosaic.h"

void a1m_begin() {}
void a1m_close() {}
void a1m_update() {}
void a1m_draw() {}
void a1m_input() {}
int a1m_picture() { return 0; }
bool a1m_complete() { return false; }
bool a1m_pieces_settled() { return true; }
void a1m_progress_store(int) {}
void a1m_show_go() {}
