// The three hero slots and their powers: which slots can be used this
// frame, the button clicks, the targets each power picks, the shots that
// fly to them and what each does when it lands, and the announcement of a
// charged slot. Shots are drawn by a1_hero_draw.cpp.
#pragma once

// Hero ids.
enum A1_HeroId {
    A1_ZEUS = 0,
    A1_ICARUS = 1,
    A1_ODYSSEUS = 2,
    A1_ACHILLES = 3,
    A1_JASON = 4,
    A1_PERSEUS = 5,
    A1_THESEUS = 6,
    A1_HERACLES = 7,
};

// The pop-up state of every slot (0 usable, 1 not now, 2 inactive) from
// the board as it stands.
void a1_heroes_usability();
// Usability, then each slot's button once this frame; a click on a usable
// slot uses its power.
void a1_heroes_input();
// A released left click while Icarus or Perseus aims picks the target; a
// released right click cancels aiming.
void a1_hero_targeting_input(bool click_released, bool rclick_released);
// What a click on the usable slot's button does.
void a1_hero_power_use(int slot);

// The cells a random power may pick, in scan order (duplicates kept);
// their count. out holds A1_CELLS pairs at least.
int a1_hero_targets(int hero, int (*out)[2]);
// One shot from the slot at the cell: 1, or 0 when every shot record is in
// use or after a fatal stop.
int a1_hero_shot_launch(int slot, int col, int row);
// Perseus from the clicked cell: shots at the cells of its colour in
// breadth-first order, at most the slot's shot count; the shots fired.
int a1_perseus_fire(int slot, int col, int row);

// Per frame while shots fly: lands the shots whose path has ended.
void a1_hero_flight_update();
// The slot has just been charged.
void a1_hero_set_available(int slot);
// Any shot still flying.
bool a1_hero_shots_active();
