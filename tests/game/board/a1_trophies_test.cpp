// The board's trophy checks: the no-Zeus streak moved on once per won
// level (or broken, or left alone once its trophies are owned), the fixed
// order in which due trophies are awarded one visit at a time, nothing while
// a transition plays, what a resolved chain counts, and the count after a
// hero's one-cell turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_board.h"
#include "game/board/a1_heroes.h"
#include "game/board/a1_removal_hooks.h"
#include "game/board/a1_trophies.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/board_fixture.h"
#include "tests/game/board/hero_view.h"

namespace {

// Runs the trophy code against a small script of thresholds and a fake exit that records each
// leave. The fixture loads the script, hands it to the tuning reader and clears the profile, the
// pending trophy and the recorder. Each test then sets counters and flags in the profile, the
// board and the due globals, lets the check run, and reads back both the award and what happened
// to those counters. The last test uses the hero fixture instead, since it needs a real shot to
// land.
const char* const kThresholds =
    "trophies = { no_reshuffles = { 2, 4, 6 }, no_heroes = { 3, 5, 7 }, elements = { 100, 200 },\n"
    "  emeralds = { 10, 20, 30 }, chain = { 3, 6 }, levelemeralds2 = 5, elements_chain = 8,\n"
    "  turn_emeralds = 2, chain_num = 5, turnlightning = 3 }\n";

// The fade the check starts, and whether one plays.
struct Exit {
    bool playing = false;
    std::vector<int> leaves;
};
Exit g_exit;
// Neither lambda captures anything; both work on the global g_exit, so assigning a new Exit in
// SetUp clears the record without registering the fake again.
const A1_TrophyExit kFakeExit{[] { return g_exit.playing; }, [](int t) { g_exit.leaves.push_back(t); }};

class Trophies : public boardtest::BoardTest {
protected:
    // The tuning reader is given this state's address, so it is a member that lives as long as the
    // test. A test can run a further script in it to change the thresholds.
    KVLE_LuaState data;

    void SetUp() override {
        BoardTest::SetUp();
        testsupport::WriteFile(game / "trophies.lua", kThresholds);
        data.Open();
        data.DoFile("trophies.lua");
        a1_tuning_use(&data);
        a0_profile = A0_Profile{};
        a1_pending_trophy = -1;
        g_exit = Exit{};
        a1_trophies_exit_use(&kFakeExit);
        a1_trophy_reset();
    }
    void TearDown() override {
        a1_trophies_exit_use(nullptr);
        BoardTest::TearDown();
    }
    // One frame's check; the trophy it awarded, -1 none.
    static int Check() {
        // Cleared first so that a number left by an earlier award cannot be returned. The award
        // itself is recognised by a new entry in leaves, not by this variable.
        a1_pending_trophy = -1;
        const size_t before = g_exit.leaves.size();
        a1_trophies_check();
        if (g_exit.leaves.size() == before) return -1;
        EXPECT_EQ(g_exit.leaves.back(), 35);
        return a1_pending_trophy;
    }
    // The round trip through the trophies screen, which marks it owned.
    static void Visit(int trophy) { a0_profile.is_trophy[trophy] = true; }
};

TEST_F(Trophies, AWonLevelMovesTheNoZeusStreakOnOnceBreaksItOrLeavesItWhenAllAreOwned) {
    struct Case {
        const char* what;
        int streak, zeus_uses;
        bool owned_0, owned_1, owned_4;
        int streak_after, awarded;
    };
    // The no_reshuffles thresholds are 2, 4 and 6. A streak of 1 steps to 2 and earns trophy 0;
    // with 0 owned, 3 steps to 4 and earns trophy 1; with 0 and 1 owned the same 4 is below 6 and
    // simply stays.
    const Case cases[] = {
        {"no Zeus: one step", 0, 0, false, false, false, 1, -1},
        {"Zeus used: the streak breaks", 1, 2, false, false, false, 0, -1},
        {"the first threshold reached: trophy 0, the streak starts again", 1, 0, false, false, false, 0, 0},
        {"trophy 0 owned: the next threshold counts", 3, 0, true, false, false, 0, 1},
        {"trophies 0 and 1 owned, below the third", 3, 0, true, true, false, 4, -1},
        {"all three owned: Zeus breaks nothing", 5, 1, true, true, true, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a0_profile = A0_Profile{};
        a0_profile.is_trophy[0] = c.owned_0;
        a0_profile.is_trophy[1] = c.owned_1;
        a0_profile.is_trophy[4] = c.owned_4;
        a0_profile.stat_no_reshuffles = c.streak;
        a1_trophy_reset();
        a1_board.zeus_uses = c.zeus_uses;
        a1_trophy_reshuffle_due = true;  // the level was won
        EXPECT_EQ(Check(), c.awarded);
        // The due flag is not set again here. If the check left it set, the first case would step
        // from 1 to 2 in the next frame and earn trophy 0.
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Check(), -1) << "the level counts once";
        EXPECT_EQ(a0_profile.stat_no_reshuffles, c.streak_after);
    }
}

TEST_F(Trophies, DueTrophiesComeOneAVisitInTheirFixedOrderAndNoneWhileAFadePlays) {
    A0_Profile& p = a0_profile;
    A1_Board& b = a1_board;
    // The two streaks sit one below their first thresholds, 2 and 3, so the step for the won level
    // makes them due. The totals are past all of theirs: 250 passes both element thresholds and 40
    // all three for emeralds, which gives five awards from two counters.
    p.stat_no_reshuffles = 1;
    p.stat_no_heroes = 2;
    p.stat_elements = 250;
    p.stat_emeralds_score = 40;
    a1_trophy_reshuffle_due = a1_trophy_heroes_due = a1_trophy_level_emeralds_due = true;
    b.level_emeralds = 5;
    b.trophy_long_chain = b.trophy_turn_emeralds = b.trophy_lightning_turn = true;
    b.chain_streak = 6;

    std::vector<int> awarded;
    // The cap of 20 lies above the twelve awards expected, so a trophy that kept coming back would
    // end in a failed comparison instead of an endless loop.
    for (int visit = 0; visit < 20; ++visit) {
        // Each visit first checks during a fade. That check must also use nothing up, because the
        // same trophy still has to come from the next call.
        g_exit.playing = true;
        EXPECT_EQ(Check(), -1) << "no check while a transition plays";
        g_exit.playing = false;
        const int t = Check();
        if (t < 0) break;
        awarded.push_back(t);
        Visit(t);
    }
    // Trophy 0 takes the level's no-Zeus step and restarts the streak, so 1
    // and 4 are not due; likewise 14 for 12 and 15, and 13 for 17.
    EXPECT_EQ(awarded, (std::vector<int>{0, 14, 10, 18, 3, 5, 7, 8, 2, 6, 13, 9}));
    EXPECT_EQ(p.stat_no_reshuffles, 0);
    EXPECT_EQ(p.stat_no_heroes, 0);
    EXPECT_EQ(p.stat_elements, 250) << "totals stay";
    EXPECT_EQ(p.stat_emeralds_score, 40);
    EXPECT_EQ(b.level_emeralds, 0);
    EXPECT_EQ(b.chain_streak, 0);
    EXPECT_EQ(view.Played("screen1"), 12);
}

TEST_F(Trophies, AFlagOfAnOwnedTrophyStaysSetAndAMissingThresholdStopsTheGame) {
    a0_profile.is_trophy[8] = true;
    a1_board.trophy_long_chain = true;
    EXPECT_EQ(Check(), -1);
    EXPECT_TRUE(a1_board.trophy_long_chain);

    a1_trophy_level_emeralds_due = true;
    // Assigning nil removes the key from the table already loaded in this state. The
    // level-emeralds check is due, so it now needs a threshold that is gone: no award, and the
    // quit flag is set.
    testsupport::WriteFile(game / "less.lua", "trophies.levelemeralds2 = nil\n");
    data.DoFile("less.lua");
    EXPECT_EQ(Check(), -1);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
}

TEST_F(Trophies, AResolvedChainCountsItsElementsItsLengthItsEmeraldsAndTheStreak) {
    BuildField({"r r r r r e e e"});
    struct Case {
        const char* what;
        std::vector<int> cols;
        bool long_chain, turn_emeralds;
        int streak;
    };
    // With chain_num 5, lengths 5, 5 and 8 raise the streak to 3 and length 3 drops it to 0.
    // Columns 5 to 7 hold the emeralds, so the second chain takes two, just reaching
    // turn_emeralds, and the third has the eight cells of elements_chain.
    const Case cases[] = {
        {"five colours: the streak grows", {0, 1, 2, 3, 4}, false, false, 1},
        {"two emeralds among five", {2, 3, 4, 5, 6}, false, true, 2},
        {"eight: a long chain", {0, 1, 2, 3, 4, 5, 6, 7}, true, true, 3},
        {"a short chain breaks the streak", {0, 1, 2}, false, false, 0},
    };
    int elements = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the flags are cleared for each case. The element total and the streak carry over,
        // so the order of the cases matters: the total runs 5, 10, 18, 21.
        a1_board.trophy_long_chain = a1_board.trophy_turn_emeralds = false;
        a1_board.chain_length = static_cast<int>(c.cols.size());
        for (size_t i = 0; i < c.cols.size(); ++i) a1_board.chain[i] = {true, c.cols[i], 0};
        a1_trophy_chain_check();
        elements += static_cast<int>(c.cols.size());
        EXPECT_EQ(a0_profile.stat_elements, elements);
        EXPECT_EQ(a1_board.trophy_long_chain, c.long_chain);
        EXPECT_EQ(a1_board.trophy_turn_emeralds, c.turn_emeralds);
        EXPECT_EQ(a1_board.chain_streak, c.streak);
    }
}

class HeroTurnTrophies : public boardtest::HeroTest {};

TEST_F(HeroTurnTrophies, AOneCellHeroTurnCountsItsOwnCellNotAStaleEntry) {
    // A threshold of one emerald makes a single wrongly counted cell enough to set the flag.
    Data(std::string(boardtest::HeroData()) +
         "trophies.elements_chain = 8; trophies.turn_emeralds = 1; trophies.chain_num = 5\n");
    a0_profile = A0_Profile{};
    BuildField({"e r e"});
    Hero(1, A1_ODYSSEUS);
    // Both old entries point at emeralds while the hero's target, column 1, holds none. If the
    // landing set the length to 1 without rewriting entry 0, the emerald at column 0 would be
    // counted.
    a1_board.chain[0] = {true, 0, 0};  // an emerald of an earlier chain
    a1_board.chain[1] = {true, 2, 0};
    a1_board.turn_state = A1_TURN_IDLE;
    a1_hero_shot_launch(1, 1, 0);
    hv.LandAll();
    a1_hero_flight_update();
    ASSERT_EQ(a1_board.chain_length, 1);
    a1_trophy_chain_check();
    EXPECT_EQ(a0_profile.stat_elements, 1);
    EXPECT_FALSE(a1_board.trophy_turn_emeralds) << "the landing cell holds no emerald";
}

}  // namespace
