// For tests of the turn cycle and the board input: the board fixture with
// a small game-data state, a fixed frame time, and a scripted input source
// that records which acts the board looked at.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_chain.h"
#include "game/board/a1_input.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_turn.h"
#include "tests/game/board/board_fixture.h"
#include "tests/game/board/flight_data.h"

namespace boardtest {

inline int& FrameMs() {
    static int ms = 16;
    return ms;
}
inline int FixedFrameMs() { return FrameMs(); }

// Acts held down or released this frame, chords that fire, and the pointer.
class ScriptedInput : public A1_InputSource {
public:
    std::set<A1_Act> down, up;
    std::set<int> chords;
    int x = 0, y = 0;
    std::set<A1_Act> polled;
    int chord_polls = 0;

    bool Down(A1_Act act) override {
        polled.insert(act);
        return down.count(act) > 0;
    }
    bool Up(A1_Act act) override {
        polled.insert(act);
        return up.count(act) > 0;
    }
    bool Chord(int n) override {
        ++chord_polls;
        return chords.count(n) > 0;
    }
    int X() override { return x; }
    int Y() override { return y; }
};

class TurnTest : public BoardTest {
protected:
    KVLE_LuaState data;
    ScriptedInput input;

    void SetUp() override {
        BoardTest::SetUp();
        testsupport::WriteFile(
            game / "gamedata.lua",
            std::string("a1_constants = { time_do_podskazki = 6000, time_mig_el = 1500,\n"
                        "  opuscanec_light_dxy = { 0, 0 }, opuscanec_arrow_dxy = { 0, 30 },\n"
                        "  no_moves_pause_new_el = 500, time_do_ugasanie_tile = 10 }\n"
                        "levels_fieldappear = { level_1 = { { 1, 0, 0 }, { 1, 0, 0 } } }\n"
                        "a1_score = { max_score = 9999999, SCORE_ZA_EL = { 10, 20, 30, 45 }, MAX_SCORES_ZA_EL = 4 }\n"
                        "trophies = { turnlightning = 5 }\n"
                        "levels_bonus = { LEVEL_1 = { scenarios = 1, turns = { 50, 50 },\n"
                        "  ver = { { 0 }, { 0 }, { 0 }, { 0 }, { 0 } } } }\n") +
                FlightKeys());
        data.Open();
        data.DoFile("gamedata.lua");
        a1_tuning_use(&data);
        FrameMs() = 16;
        a1_frame_ms_use(FixedFrameMs);
        a1_input_use(&input);
    }
    void TearDown() override {
        a1_input_use(nullptr);
        a1_frame_ms_use(nullptr);
        a1_moves_search_use(nullptr);
        BoardTest::TearDown();
    }

    // A fresh board and view, for the next case of a table.
    void Fresh() {
        a1_board = A1_Board{};
        view.loads.clear();
        view.sounds.clear();
        view.glints.clear();
    }
    // Selects each cell in turn.
    void Select(std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& c : cells) a1_chain_cell_select(c.first, c.second);
    }
    // The chain's cells in order.
    std::vector<std::pair<int, int>> ChainCells() const {
        std::vector<std::pair<int, int>> out;
        for (int k = 0; k < a1_board.chain_length; ++k) out.emplace_back(a1_board.chain[k].col, a1_board.chain[k].row);
        return out;
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : view.sounds) n += s == sound ? 1 : 0;
        return n;
    }
};

}  // namespace boardtest
