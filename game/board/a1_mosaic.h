// Mosaic levels.
#pragma once

void a1m_begin();
void a1m_close();
void a1m_update();
void a1m_draw();
void a1m_input();
