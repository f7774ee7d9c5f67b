// Gravity and the refill on fixture fields: columns with a hole, a box and
// a lock; the dealing of new elements by chances, caps and weights from a
// scripted random source; the allowed-type list; bonus phase lengths and
// their wrap to the first phase.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_refill.h"
#include "tests/game/board/board_fixture.h"

namespace {

using boardtest::RandomScript;

class Refill : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        a1_board.allowed_count = 3;
        a1_board.allowed[0] = 0;
        a1_board.allowed[1] = 1;
        a1_board.allowed[2] = 2;
        for (int& c : a1_board.refill.cap) c = 10;
    }
    int Type(int col, int row) const { return a1_cell(col, row).has_element ? a1_element(col, row).type : -1; }
    // The cells that got a drop-in, in order.
    std::vector<std::pair<int, int>> DropIns() const {
        std::vector<std::pair<int, int>> cells;
        for (const auto& m : view.moves)
            if (m.effect == "Padenie_el_tile_fast") cells.emplace_back(m.cell / A1_ROWS, m.cell % A1_ROWS);
        return cells;
    }
    const boardtest::RecordingView::Move* MoveOf(int col, int row) const {
        for (const auto& m : view.moves)
            if (m.cell == a1_index(col, row)) return &m;
        return nullptr;
    }
};

TEST_F(Refill, ColumnsFallPastEmptyCellsButNotThroughAHoleABoxOrALock) {
    BuildField({"r g b y g",  //
                "_ . x r r",  //
                "_ _ _ _ _"});
    a1_cell(4, 1).lock_level = 1;
    // The element in (3, 1) is still falling: its next move starts where it is.
    a1_element(3, 1).moving = true;
    view.take_over_x = 500;
    view.take_over_y = 77;
    RandomScript() = {0, 1, 2, 0};  // the four colours dealt, all chances 0

    a1_board_fall_refill();

    // Column 0: r falls two cells; column 3: r and y fall one each.
    EXPECT_EQ(Type(0, 2), 0);
    EXPECT_EQ(Type(3, 2), 0);
    EXPECT_EQ(Type(3, 1), 3);
    const auto* fall = MoveOf(0, 2);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->effect, "Padenie_el_tile");
    EXPECT_EQ(fall->x0, a1_cell(0, 0).x);
    EXPECT_EQ(fall->y0, a1_cell(0, 0).y);
    EXPECT_EQ(fall->y1, a1_cell(0, 2).y);
    EXPECT_TRUE(a1_element(0, 2).moving);
    EXPECT_TRUE(a1_element(0, 2).visible);
    EXPECT_EQ(view.Last(A1_PIC_ELEMENT, a1_index(0, 2)), "elementi_0_0");
    const auto* taken_over = MoveOf(3, 2);
    ASSERT_NE(taken_over, nullptr);
    EXPECT_EQ(taken_over->x0, 500);
    EXPECT_EQ(taken_over->y0, 77);

    // Below the hole, the box and the lock: the hole's cell is refilled,
    // the box and the lock keep theirs empty and not pending a flight.
    EXPECT_EQ(Type(2, 2), -1);
    EXPECT_FALSE(a1_cell(2, 2).flight_pending);
    EXPECT_EQ(Type(4, 2), -1);
    EXPECT_FALSE(a1_cell(4, 2).flight_pending);
    EXPECT_EQ(Type(4, 1), 0) << "a locked element stays";
    EXPECT_EQ(Type(2, 0), 2);

    // Bottom row first, columns right to left.
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {0, 1}, {3, 0}, {0, 0}};
    EXPECT_EQ(DropIns(), expected);
    EXPECT_EQ(Type(1, 2), 0);
    EXPECT_EQ(Type(0, 1), 1);
    EXPECT_EQ(Type(3, 0), 2);
    EXPECT_EQ(Type(0, 0), 0);
    const auto* drop = MoveOf(1, 2);
    EXPECT_EQ(drop->x0, a1_cell(1, 2).x);
    EXPECT_EQ(drop->y0, -40);
    EXPECT_EQ(drop->y1, a1_cell(1, 2).y);
    EXPECT_EQ(drop->delay, 0);
    for (const A1_QueueEntry& e : a1_board.refill_queue) EXPECT_FALSE(e.used);
}

// One column of empty cells, dealt from the top of the script.
class Dealing : public Refill {
protected:
    void Column(int cells) {
        std::vector<std::string> rows(cells, "_");
        BuildField(rows);
    }
    std::vector<int> Dealt(int cells) const {
        std::vector<int> types;
        for (int row = 0; row < cells; ++row) types.push_back(Type(0, row));
        return types;
    }
};

TEST_F(Dealing, AReachedCapIsNeverDealtAndThenColoursFollow) {
    BuildField({"_ u", "_", "_", "_", "_"});
    A1_Refill& r = a1_board.refill;
    r.chance[0] = 1000;  // line bonuses: one on the field already, cap 1
    r.chance[4] = 1000;  // stones: cap 2
    r.cap[0] = 1;
    r.cap[4] = 2;
    // Roll, pick, stone variant; twice. Then colours for the rest.
    RandomScript() = {0, 0, 3, 0, 0, 1, 1, 2, 1};
    a1_board_fall_refill();
    std::multiset<int> dealt;
    for (int row = 0; row < 5; ++row) dealt.insert(Type(0, row));
    EXPECT_EQ(dealt.count(A1_STONE), 2u);
    for (int t : dealt) EXPECT_FALSE(t >= A1_LINE_SB_FIRST && t <= A1_LINE_SB_LAST) << t;
    EXPECT_EQ(dealt.count(0) + dealt.count(1) + dealt.count(2), 3u);
}

TEST_F(Dealing, ChancesSummingToAThousandLeaveNoColour) {
    Column(4);
    a1_board.refill.chance[3] = 500;  // points
    a1_board.refill.chance[4] = 500;  // stones
    // Per cell: roll, pick, and a variant for a stone.
    RandomScript() = {999, 0, 1, 0, 0, 500, 0, 2, 499, 0};
    a1_board_fall_refill();
    std::multiset<int> dealt;
    for (int t : Dealt(4)) dealt.insert(t);
    EXPECT_EQ(dealt.count(A1_STONE), 2u);
    EXPECT_EQ(dealt.count(A1_POINTS_BONUS), 2u);
}

TEST_F(Dealing, AllChancesZeroDealsOnlyColoursInQueueOrder) {
    Column(3);
    RandomScript() = {2, 1, 0};
    a1_board_fall_refill();
    EXPECT_EQ(Dealt(3), (std::vector<int>{0, 1, 2}));  // bottom row first
}

TEST_F(Dealing, WeightsChooseTheBonusAndASumOfZeroDealsTheLast) {
    struct Case {
        const char* name;
        int kind;
        int weights[12];
        int w;  // the weight roll
        int type;
    };
    const Case cases[] = {
        {"even weights", 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, 23},
        {"one weight", 1, {0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 36},
        {"weights summing to 0", 0, {}, 0, 31},
        {"weights summing to 0, plain bonuses", 1, {}, 0, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a1_board = A1_Board{};
        a1_board.allowed_count = 1;
        for (int& cap : a1_board.refill.cap) cap = 10;
        Column(1);
        a1_board.refill.chance[c.kind] = 1000;
        int* weights = c.kind == 0 ? a1_board.refill.weight1 : a1_board.refill.weight2;
        for (int i = 0; i < 12; ++i) weights[i] = c.weights[i];
        RandomScript() = {0, c.w, 0};
        a1_board_fall_refill();
        EXPECT_EQ(Type(0, 0), c.type);
    }
}

TEST_F(Dealing, AnEmptyAllowedListNeverDealsAStaleEntry) {
    Column(2);
    a1_board.allowed_count = 0;
    a1_board.allowed[0] = A1_STONE;  // left over, not part of the list
    a1_board.allowed[1] = A1_DESCENDER;
    RandomScript() = {1, 1};
    a1_board_fall_refill();
    EXPECT_EQ(Dealt(2), (std::vector<int>{0, 0}));
    EXPECT_EQ(a1_random_allowed_type(), 0);
    a1_board.allowed_count = 2;
    a1_board.allowed[0] = 4;
    a1_board.allowed[1] = 5;
    a1_board.allowed[2] = A1_STONE;
    RandomScript() = {2};
    EXPECT_EQ(a1_random_allowed_type(), 4);
}

TEST_F(Dealing, ADropInAfterAReshuffleWaitsAndAStoneGetsANewVariant) {
    KVLE_LuaState data;
    testsupport::WriteFile(game / "t.lua", "a1_constants = { no_moves_pause_new_el = 500 }\n");
    data.Open();
    data.DoFile("t.lua");
    a1_tuning_use(&data);
    Column(1);
    RandomScript() = {4};
    a1_element_drop_new(0, 0, A1_STONE, 1);
    ASSERT_EQ(view.moves.size(), 1u);
    EXPECT_EQ(view.moves[0].delay, 500);
    EXPECT_EQ(a1_element(0, 0).variant, 4);
    EXPECT_EQ(view.Last(A1_PIC_ELEMENT, a1_index(0, 0)), "kamen_4");
    EXPECT_TRUE(a1_cell(0, 0).has_element);
}

TEST_F(Dealing, APictureThatFailsStopsTheRefill) {
    Column(3);
    view.refuse = "elementi_0_1";
    RandomScript() = {0, 1, 2};
    a1_board_fall_refill();
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_EQ(Type(0, 0), -1) << "nothing is dealt after the failure";
}

// Bonus phases from a small levels_bonus table.
class Phases : public boardtest::BoardTest {
protected:
    KVLE_LuaState data;
    void SetUp() override {
        BoardTest::SetUp();
        testsupport::WriteFile(game / "t.lua",
                               "levels_bonus = { LEVEL_1 = { scenarios = 2, turns = { 3, 5, 2, 2 },\n"
                               "  ver = { { 10, 11 }, { 20, 21 }, { 30, 31 }, { 40, 41 }, { 50, 51 } } } }\n");
        data.Open();
        data.DoFile("t.lua");
        a1_tuning_use(&data);
        a1_board.refill.phase_count = 2;
        a1_board.refill.phase = 0;
        a1_board.refill.phase_length = a1_board.refill.turns_in_phase = 2;
    }
    // Ends turns until the phase changes: the turns the phase lasted.
    int Run() {
        A1_Refill& r = a1_board.refill;
        const int phase = r.phase;
        for (int turns = 1; turns < 20; ++turns) {
            ++r.turns_in_phase;
            a1_bonus_phase_next();
            if (r.phase != phase) return turns;
        }
        return -1;
    }
};

TEST_F(Phases, LengthsComeFromTheBoundsAndTheLastPhaseWrapsToTheFirst) {
    A1_Refill& r = a1_board.refill;
    RandomScript() = {0};
    a1_bonus_phase_next();
    EXPECT_EQ(r.phase, 1);
    EXPECT_EQ(r.phase_length, 3) << "bounds 3 and 5: 3 or 4 turns";
    EXPECT_EQ((std::vector<int>(r.chance, r.chance + 5)), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(r.phase, 2);
    EXPECT_EQ(r.phase_length, 2) << "equal bounds: the lower one";
    EXPECT_EQ(r.chance[4], 51);
    RandomScript() = {1};
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(r.phase, 1);
    EXPECT_EQ(r.phase_length, 4);
    EXPECT_EQ(r.chance[0], 10);
    EXPECT_FALSE(MAIN_QuitFlag);
}

TEST_F(Phases, AMissingPhaseEntryStopsTheGame) {
    a1_board.refill.phase_count = 3;
    a1_board.refill.phase = 2;
    a1_bonus_phase_next();
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("levels_bonus.LEVEL_1.turns[5]"), std::string::npos) << log.Text();
}

}  // namespace
