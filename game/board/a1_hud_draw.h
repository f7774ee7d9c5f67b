// The HUD and the hero panel as the board's draw shows them, and the
// stat-menu button's input.
#pragma once

void a1_hud_draw();
void a1_hero_panel_draw();
void a1_stat_menu_input();
