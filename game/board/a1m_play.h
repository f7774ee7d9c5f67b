// The mosaic's frame handlers and their steps: the level's values, the HUD
// start, the pieces' reset, the click on a piece, the swap's end with the
// placement effects, the timer with its warning, and the stat-menu button.
#pragma once

#include "engine/gui/gui_button.h"

extern CGuiButton a1m_stat_menu;

void a1m_load_level();
void a1m_stat_start();
void a1m_reset_pieces();
void a1m_select_piece();
void a1m_swap_update();
void a1m_timer_update();
void a1m_stat_menu_input();
