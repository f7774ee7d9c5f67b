// The tip triggers on fixture boards: the strict delay, one request a frame
// in the chain's order, every condition that holds the timers still, the
// spots the tips point at, the tiles tips keeping the cell found when they
// armed, the two-goal tips, and the mosaic's lateness tip with no limit.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "engine/gui/fx_pool.h"
#include "game/board/a1_heroes.h"
#include "game/board/a1_random.h"
#include "game/board/a1_tips.h"
#include "game/board/a1_tuning.h"
#include "game/screens/a8_tip.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/board_fixture.h"

namespace {

std::vector<tip_request>& Sent() {
    static std::vector<tip_request> sent;
    return sent;
}
int Record(tip_request r) {
    Sent().push_back(r);
    return 1;
}
int g_frame_ms = 16;
int FrameMs() { return g_frame_ms; }

class Tips : public boardtest::BoardTest {
protected:
    KVLE_LuaState data;

    void SetUp() override {
        BoardTest::SetUp();
        a0_new_profile();
        g_frame_ms = 16;
        a1_frame_ms_use(FrameMs);
        Sent().clear();
        a1_tips_use_sink(Record);
        a1_tips_reset();
        Data("");
    }
    void TearDown() override {
        a1_tips_use_sink(nullptr);
        a1_frame_ms_use(nullptr);
        BoardTest::TearDown();
    }
    // Every delay 0 and the given overrides ("rules1_time = 48, ...").
    void Data(const std::string& extra) {
        testsupport::WriteFile(game / "tips.lua",
                               "a8_tip_data = { DATA = { rules1_time = 0, emeraldcreate_time = 0,\n"
                               "  emeraldcollect_time = 0, time_time = 0, heroes_time = 0, heroes_start_time = 0,\n"
                               "  tile_time = 0, tile_num = 5, doubletile_time = 0, stone_time = 0, lock_time = 0,\n"
                               "  box_time = 0, opuscanec_time = 0, bonustime_time = 0, bonusdestroyer_time = 0,\n"
                               "  bonusdestroyer2_time = 0, opuscanec_reminder_timer_time = 100000,\n"
                               "  opuscanec_reminder_time = 0, tile_reminder_timer_time = 100000,\n"
                               "  tile_reminder_time = 0, opuscanec_two_time = 0, tile_two_time = 0,\n"
                               "  mosaic_time_per = 50, icarus_start_level = 99 } }\n"
                               "for k, v in pairs({ " +
                                   extra + " }) do a8_tip_data.DATA[k] = v end\n");
        data.Open();
        data.DoFile("tips.lua");
        a1_tuning_use(&data);
    }
    // Only these tips are still to be shown.
    static void OnlyTips(std::initializer_list<int> tips) {
        for (bool& t : a0_profile.is_tip) t = false;
        for (int t : tips) a0_profile.is_tip[t] = true;
    }
    // Runs n frames of the check; the tips sent, in order.
    std::vector<int> Frames(int n) {
        Sent().clear();
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            a1_tips_check();
            for (const tip_request& r : Sent()) out.push_back(r.tip);
            Sent().clear();
        }
        return out;
    }
};

TEST_F(Tips, ADelayEqualToTheTimeWaitedDoesNotFireOneMillisecondLessDoes) {
    struct Case {
        int delay;
        int frames_to_fire;
    };
    for (const Case& c : {Case{48, 4}, Case{47, 3}, Case{0, 1}}) {
        SCOPED_TRACE(c.delay);
        Data("rules1_time = " + std::to_string(c.delay));
        a1_tips_reset();
        OnlyTips({2});
        a1_tip_go_text();
        EXPECT_TRUE(Frames(c.frames_to_fire - 1).empty());
        EXPECT_EQ(Frames(1), std::vector<int>{2});
        EXPECT_TRUE(Frames(5).empty()) << "the tip disarms when it fires";
    }
}

TEST_F(Tips, OneRequestAFrameInChainOrderAndLaterTipsWaitUntilTheirTurn) {
    BuildField({"r1 g b"});
    Data("emeraldcollect_time = 16");
    OnlyTips({2, 3, 5});
    a1_tip_emerald_collected();
    a1_tip_tile_basket();
    a1_tip_go_text();
    // Frame 1: tip 2 is due; tip 3 (at once) and tip 5 are not even reached.
    EXPECT_EQ(Frames(1), std::vector<int>{2});
    a0_profile.is_tip[2] = false;  // the window closed
    EXPECT_EQ(Frames(1), std::vector<int>{3});
    a0_profile.is_tip[3] = false;
    // Tip 5 was not advanced while the others fired: 16 ms now, not past 16.
    EXPECT_TRUE(Frames(1).empty());
    EXPECT_EQ(Frames(1), std::vector<int>{5});
}

TEST_F(Tips, NothingArmsAdvancesOrFiresWhileABlockingConditionHolds) {
    struct Case {
        const char* what;
        void (*block)(A1_Board&);
    };
    const Case cases[] = {
        {"tips switched off", [](A1_Board&) { a0_profile.is_show_tips = false; }},
        {"the level start runs", [](A1_Board& b) { b.intro_running = true; }},
        {"the level finish runs", [](A1_Board& b) { b.end_running = true; }},
        {"the appear wave runs", [](A1_Board& b) { b.field_wave = true; }},
        {"the timer grows back", [](A1_Board& b) { b.timer_growth = true; }},
        {"an element falls", [](A1_Board& b) { b.elements[3].visible = b.elements[3].moving = true; }},
        {"a turn resolves", [](A1_Board& b) { b.turn_state = A1_TURN_RESOLVING; }},
        {"hero shots fly", [](A1_Board& b) { b.hero_shots_flying = true; }},
        {"lightning runs", [](A1_Board& b) { b.bolts_running = true; }},
    };
    Data("rules1_time = 16");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a1_board = A1_Board{};
        a0_new_profile();
        a1_tips_reset();
        OnlyTips({2});
        a1_tip_go_text();
        c.block(a1_board);
        EXPECT_TRUE(Frames(10).empty());
        a1_board = A1_Board{};
        a0_profile.is_show_tips = true;
        EXPECT_TRUE(Frames(1).empty()) << "the timer did not run while blocked";
        EXPECT_EQ(Frames(1), std::vector<int>{2});
    }
    // Switched off, an event arms nothing either.
    a1_tips_reset();
    a0_profile.is_show_tips = false;
    a1_tip_go_text();
    a0_profile.is_show_tips = true;
    EXPECT_TRUE(Frames(5).empty());
}

TEST_F(Tips, EachTipPointsAtTheFirstSpotInRowOrderOrWaitsForOne) {
    // Row 0 is scanned before row 1, whatever the columns.
    BuildField({"r g b r1 s", "d t x k u1 e"});
    a1_element(4, 1).type = A1_LINE_FIRST;  // a line bonus without tile breaking
    a1_element(5, 1).type = A1_EMERALD_FIRST;
    auto cell = [](int col, int row) {
        const A1_Cell& c = a1_cell(col, row);
        return std::pair<int, int>{c.x, c.y};
    };
    struct Case {
        int tip;
        std::pair<int, int> at;
    };
    const Case cases[] = {
        {3, {cell(3, 0).first + 12, cell(3, 0).second}},  // a single tile layer, a little to the right
        {4, cell(5, 1)},
        {11, cell(4, 0)},
        {12, cell(3, 1)},
        {13, cell(2, 1)},
        {14, cell(0, 1)},
        {16, cell(1, 1)},
        {18, cell(4, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        a1_tips_reset();
        OnlyTips({c.tip});
        if (c.tip == 3) a1_tip_tile_basket();
        if (c.tip == 4) a1_tip_emerald_created();
        Sent().clear();
        // The scan tips arm in the first frame and fire in the next.
        for (int i = 0; i < 3 && Sent().empty(); ++i) a1_tips_check();
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].tip, c.tip);
        EXPECT_EQ(Sent()[0].x, c.at.first);
        EXPECT_EQ(Sent()[0].y, c.at.second);
        Sent().clear();
    }
    // No emerald on the board: tip 4 stays armed and fires when one comes.
    a1_tips_reset();
    OnlyTips({4});
    a1_element(5, 1).visible = false;
    a1_tip_emerald_created();
    EXPECT_TRUE(Frames(5).empty());
    a1_element(5, 1).visible = true;
    EXPECT_EQ(Frames(1), std::vector<int>{4});
}

TEST_F(Tips, TheTilesTipKeepsTheCellItArmedWithAndNamesASingleTile) {
    struct Case {
        std::vector<std::string> rows;
        int tip;
    };
    const Case cases[] = {{{"r g1 b"}, 9}, {{"r g1 b2", "y1 r"}, 8}};
    Data("tile_time = 32");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        a1_board = A1_Board{};
        BuildField(c.rows);
        a1_tips_reset();
        OnlyTips({8, 9});
        Frames(1);
        const int x = a1_cell(1, 0).x, y = a1_cell(1, 0).y;
        a1_cell(1, 0).layers = 0;  // cleared in the meantime
        Sent().clear();
        for (int i = 0; i < 3; ++i) a1_tips_check();
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].tip, c.tip);
        EXPECT_EQ(Sent()[0].x, x);
        EXPECT_EQ(Sent()[0].y, y);
        EXPECT_FALSE(a0_profile.is_tip[8]);
        EXPECT_FALSE(a0_profile.is_tip[9]);
    }
    // More tiled cells than tile_num: the tip never arms.
    a1_board = A1_Board{};
    BuildField({"r1 g1 b1 y1 p1 o1"});
    a1_tips_reset();
    OnlyTips({8, 9});
    EXPECT_TRUE(Frames(10).empty());
}

TEST_F(Tips, TheTwoGoalTipsNeedBothGoalsWhenTheLevelBegins) {
    // Only tiles at the start: clearing them never shows tip 22's "descenders left".
    BuildField({"r1 g b"});
    OnlyTips({21, 22});
    Frames(1);
    a1_cell(0, 0).layers = 0;
    EXPECT_TRUE(Frames(5).empty());

    // Both goals: the tiles are done first, tip 21 points at the descender.
    a1_board = A1_Board{};
    BuildField({"r1 g d"});
    a1_tips_reset();
    EXPECT_TRUE(Frames(3).empty());
    a1_cell(0, 0).layers = 0;
    Sent().clear();
    Frames(1);  // arms
    a1_tips_check();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].tip, 21);
    EXPECT_EQ(Sent()[0].x, a1_cell(2, 0).x);
}

TEST_F(Tips, HeroTipsArmFromTheirSlotAndTheLevelThatIntroducesAHero) {
    OnlyTips({7, 22 + A1_ODYSSEUS, 30});
    a1_board.heroes[1].hero = A1_ODYSSEUS;  // hero 2
    a1_hero_set_available(0);
    EXPECT_EQ(Frames(1), std::vector<int>{7});
    a1_hero_set_available(1);
    EXPECT_EQ(Frames(1), std::vector<int>{22 + A1_ODYSSEUS});
    // Icarus is introduced on level 3 (index 2), and only there.
    Data("icarus_start_level = 3, heroes_start_time = 16");
    a1_board.current_level = 1;
    EXPECT_TRUE(Frames(5).empty());
    a1_board.current_level = 2;
    EXPECT_EQ(Frames(2), std::vector<int>{30});
}

TEST_F(Tips, TheMosaicTipsWaitForTheGoTextAndForHalfTheTimeButNeverForNoLimit) {
    a1_board.level_mode = 1;
    OnlyTips({0, 1});
    static CFXPool pool;
    const int text = 7;
    a1_tip_mosaic_go(&pool, text);
    EXPECT_EQ(Frames(1), std::vector<int>{0}) << "the text is not in the pool";

    // A level without a time limit: no division, no tip.
    a1_board.time_limit_ms = 0;
    a1_board.elapsed_ms = 5000;
    EXPECT_TRUE(Frames(3).empty());
    a1_board.time_limit_ms = 10000;
    EXPECT_TRUE(Frames(3).empty()) << "exactly half is not past half";
    a1_board.elapsed_ms = 5100;
    EXPECT_EQ(Frames(3), std::vector<int>{1}) << "once a level";
}

}  // namespace
