// What the board input reads and does: the acts and the pointer (the
// engine's by default, a script in tests), the developer chords, the hex
// pick of the cell under the pointer, chain drawing with its drag fallback,
// and the release that starts a turn or drops the chain. The order the
// steps run in is in a1_frame.cpp.
#pragma once

enum A1_Act {
    A1_ACT_CANCEL,
    A1_ACT_BOARD_CLICK,
    A1_ACT_CLICK,
    A1_ACT_RCLICK,
    A1_ACT_HOLD,
    A1_ACT_RHOLD,
    A1_ACT_CONTINUE,  // skips a step of the level start or finish
};

// Acts are polled only where the board needs them, so a release the board
// does not look at stays for the screens over it (the in-game menu reads
// the same acts).
class A1_InputSource {
public:
    virtual ~A1_InputSource() = default;
    virtual bool Down(A1_Act act) = 0;
    virtual bool Up(A1_Act act) = 0;
    virtual bool Chord(int n) = 0;  // developer chord n (0-based) fires
    virtual int X() = 0;
    virtual int Y() = 0;
};
A1_InputSource& a1_input();
// nullptr = the engine's acts and cursor.
void a1_input_use(A1_InputSource* source);

// The developer chords in their order; true when one acted.
bool a1_chords_apply();

// The hexagon 60 wide and 52 high around the centre, slanted at the sides.
bool a1_pick_shape(int x, int y, int cx, int cy);
// The first cell, row by row, that holds a resting element, no box, and
// whose shape holds the pointer; false when there is none.
bool a1_pick_cell(int x, int y, int& col, int& row);
// Chain drawing for one frame while a button is held: the picked cell, or
// a matching neighbour of the chain's last cell within 45 pixels.
void a1_chain_draw_input(int x, int y);
// The buttons are released: a chain of three or more starts a turn, a
// shorter one is dropped by the turn cycle.
void a1_chain_release();
