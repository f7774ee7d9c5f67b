// The drawing side of the heroes, field waves, big texts and pop-ups: the
// shots' pictures and paths, the trail particles, the wave effects on the
// cells' pictures, the show-tiles flashes, the big texts' and pop-ups'
// effects and prints, the hero buttons and the cursor. The engine view
// (a1_gfx.cpp) answers the rules through these.
#pragma once

void a1_hero_shots_draw();

bool a1_gfx_shot_start(int shot, const char* sprite, const char* fx, int x0, int y0, int x1, int y1);
bool a1_gfx_shot_step(int shot);
void a1_gfx_shot_pos(int shot, int& x, int& y);
int a1_gfx_trail_start(const char* name, int x, int y);
void a1_gfx_trail_stop(int handle);
void a1_gfx_cursor(const char* name);
void a1_gfx_hero_reminder_restart(int slot);
void a1_gfx_wave_effect(int cell, const char* fx, int delay_ms, bool box, bool lock);
bool a1_gfx_wave_ended(int cell);
void a1_gfx_wave_stop(int cell);
bool a1_gfx_show_start(int cell, const char* fx, int x, int y, int delay_ms);
bool a1_gfx_show_draw(int cell);
void a1_gfx_bigtext_start(int slot, const char* fx);
bool a1_gfx_bigtext_step(int slot);
void a1_gfx_bigtext_draw(int slot, const char* name, int index, const char* arg);
// Lets a big text held by its effect run on once the hold is reached.
void a1_gfx_bigtext_cut_short(int slot);
bool a1_gfx_popups_load();
void a1_gfx_hero_buttons_create();
void a1_gfx_hero_button(int slot, bool& over, bool& clicked);
void a1_gfx_popup_start(int popup, const char* fx);
bool a1_gfx_popup_step(int popup);
void a1_gfx_popup_draw(int popup, int x, int y, const char* name, int index, int text_x, int text_y);
