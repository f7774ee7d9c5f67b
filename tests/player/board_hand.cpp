// The scripted player's hand on the board (see board_hand.h).
#include "tests/player/board_hand.h"

#include "game/board/a1_board.h"
#include "game/board/a1_flights.h"
#include "game/board/a1_moves.h"
#include "game/board/a1_neighbours.h"
#include "game/board/a1_state.h"
#include "tests/player/scripted_player.h"

namespace player {
namespace {

constexpr int kNeighbourMode = 5;  // every in-field neighbour

// A cell that does not exist is skipped, so whatever its element slot holds cannot block a move.
bool Resting() {
    const A1_Board& b = a1_board;
    for (int i = 0; i < A1_CELLS; ++i)
        if (b.cells[i].exists && b.elements[i].moving) return false;
    return true;
}

bool Neighbours(const A1_MoveMember& a, const A1_MoveMember& b) {
    // The result goes into the board's shared table for this mode, so it has to be read before the
    // next call.
    a1_hex_neighbours(a.col, a.row, 0, kNeighbourMode);
    for (const auto& n : a1_board.neighbours[kNeighbourMode])
        if (n[0] == b.col && n[1] == b.row) return true;
    return false;
}

// The longest chain through the largest group the move search finds.
std::vector<std::pair<int, int>> Plan() {
    // Static keeps the table off the stack, but it is shared by all calls, so Plan must not run
    // twice at once.
    static A1_MoveMember groups[A1_MOVE_GROUPS][A1_GROUP_MEMBERS];
    const int found = a1_moves_list(groups);
    std::vector<std::pair<int, int>> best;
    for (int g = 0; g < found && g < A1_MOVE_GROUPS; ++g) {
        std::vector<A1_MoveMember> members;
        for (const A1_MoveMember& m : groups[g])
            if (m.used) members.push_back(m);
        // A group no larger than the best chain cannot yield a longer one, so the path search is
        // spared.
        if (members.size() <= best.size()) continue;
        const std::vector<int> order = LongestPath(static_cast<int>(members.size()), [&](int i, int j) {
            return Neighbours(members[i], members[j]);
        });
        // A branching group may have no path through all its members, so its chain is compared
        // again. Equal lengths keep the earlier group.
        if (order.size() <= best.size()) continue;
        best.clear();
        for (int i : order) best.emplace_back(members[i].col, members[i].row);
    }
    return best;
}

}  // namespace

// Nothing moves and no turn resolves: a chain may be drawn, as a player
// would while the collected elements are still flying.
bool BoardReadyForAMove() {
    const A1_Board& b = a1_board;
    return !b.intro_running && !b.end_running && !b.board_paused && !b.goal_reached && !b.level_won &&
           b.turn_state == A1_TURN_IDLE && !b.field_wave && !b.won_freeze && !b.hero_shots_flying &&
           !b.no_moves && !b.chain_started && !a1_icarus_targeting && !a1_perseus_targeting && Resting();
}

// The count of turns is kept.
void BoardHand::Drop() {
    hold_ = release_ = releasing_ = false;
    path_.clear();
    next_ = 0;
}

// A chain of 3 cells takes four calls: three hold on a cell each, and the fourth lets go and
// counts the turn. The next plan comes on the fifth at the earliest.
void BoardHand::Steer(bool may_start) {
    hold_ = release_ = false;
    if (releasing_) {
        release_ = true;
        releasing_ = false;
        ++turns_;
        return;
    }
    if (next_ >= path_.size()) {
        path_.clear();
        next_ = 0;
        if (!may_start || !BoardReadyForAMove()) return;
        path_ = Plan();
        if (path_.size() < 3) {
            path_.clear();
            return;
        }
    }
    // Readiness and `may_start` are not checked again once a chain has begun.
    const auto [col, row] = path_[next_++];
    hold_ = true;
    x_ = a1_cell(col, row).x;
    y_ = a1_cell(col, row).y;
    if (next_ >= path_.size()) releasing_ = true;
}

}  // namespace player
