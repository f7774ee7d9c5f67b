// The game's input acts, shared by every screen, and the sound-loading step
// of the loading ladder.
#pragma once

#include "engine/input/act.h"

extern ACT_Act a0_act_screenshot;
extern ACT_Act a0_act_windowed;
extern ACT_Act a0_act_cancel;
extern ACT_Act a0_act_click;
extern ACT_Act a0_act_rclick;
extern ACT_Act a0_act_hold;
extern ACT_Act a0_act_rhold;
extern ACT_Act a0_act_continue;
extern ACT_Act a0_act_board_click;

// Developer key chords: Shift, a letter and an arrow down in the same frame.
constexpr int A0_CHORDS = 9;
struct A0_Chord {
    ACT_Act shift;
    ACT_Act letter;
    ACT_Act arrow;
};
extern A0_Chord a0_act_chord[A0_CHORDS];

void a0_create_actions();
// True in the frame in which all three acts of chord n (0-based) are down.
bool a0_chord_fires(int n);
void a0_load_sounds();
