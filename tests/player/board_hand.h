// The scripted player's hand on the board: it stands in for the board's
// input (A1_InputSource) and, each frame it is asked to, draws the longest
// chain the board's own move search offers, one cell a frame, and lets go
// at its end, which starts the turn.
#pragma once

#include <utility>
#include <vector>

#include "game/board/a1_input.h"

namespace player {

class BoardHand : public A1_InputSource {
public:
    // Plans this frame's pointer and button: call once a frame before the
    // game's input while the hand plays. A chain begun goes on to its end;
    // a new one only starts when `may_start`.
    void Steer(bool may_start = true);
    // Forgets a chain half drawn (the board closed or was covered).
    void Drop();
    int Turns() const { return turns_; }

    bool Down(A1_Act act) override { return hold_ && act == A1_ACT_HOLD; }
    bool Up(A1_Act act) override { return release_ && (act == A1_ACT_CLICK || act == A1_ACT_BOARD_CLICK); }
    bool Chord(int) override { return false; }
    int X() override { return x_; }
    int Y() override { return y_; }

private:
    bool hold_ = false, release_ = false;
    int x_ = 0, y_ = 0;
    std::vector<std::pair<int, int>> path_;
    std::size_t next_ = 0;
    bool releasing_ = false;
    int turns_ = 0;
};

// Nothing moves and no turn resolves: a chain may be drawn.
bool BoardReadyForAMove();

}  // namespace player
