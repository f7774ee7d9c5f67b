// The tip window on the sample data: the quadrant rule and where the window
// goes beside its arrow; closing by a click outside only once its time has
// passed; the box that switches tips off; a tip kept for good; pictures the
// tip did not load left to their owner; and a tip that cannot open leaving
// the board as it was.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstring>
#include <string>

#include "engine/gui/win.h"
#include "engine/media/vid.h"
#include "game/board/a1_state.h"
#include "game/screens/a8_tip.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/screen_fixture.h"

namespace {

constexpr int kRules = 2;  // no arrow: centred on the screen
constexpr int kTiles = 3;  // points at its tile with an arrow

TEST(TipQuadrant, TheCentreLinesBelongToTheFirstQuadrant) {
    struct Case {
        int x, y, q;
    };
    for (const Case& c : {Case{100, 100, 1}, Case{500, 100, 2}, Case{500, 400, 3}, Case{100, 400, 4}, Case{400, 300, 1},
                          Case{400, 100, 1}, Case{500, 300, 1}, Case{400, 400, 1}, Case{100, 300, 1}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(a8_quadrant(c.x, c.y, 800, 600), c.q);
    }
}

class Tip : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        a0_new_profile();
        a1_board = A1_Board{};
    }
    void TearDown() override {
        if (MAIN_ScreenIsOn(8)) a8_close();
        ScreenTest::TearDown();
    }
    static tip_request Request(int tip, int x = -1000, int y = -1000) {
        tip_request r;
        r.tip = tip;
        r.x = x;
        r.y = y;
        return r;
    }
    // The live window of the tip layout, or nullptr.
    static const WIN_Window* Window() {
        for (const WIN_Window& w : WIN_Windows)
            if (w.used && std::strcmp(w.desc_name, "a8_tip_big") == 0) return &w;
        return nullptr;
    }
    static void Lua(const char* chunk) {
        ASSERT_EQ(luaL_dostring(a0_gamedata.Lua(), chunk), 0) << lua_tostring(a0_gamedata.Lua(), -1);
    }
};

TEST_F(Tip, WithAnArrowTheWindowStandsBesideItOnTheSideAwayFromTheCorner) {
    // The sample's arrow offsets are (-60, 44), (60, 44), (60, -44) and
    // (-60, -44) by quadrant; w and h are the layout's extent.
    const WIN_Desc& d = WIN_Descs[WIN_FindDesc("a8_tip_big")];
    const int w = d.box_w, h = d.box_h;
    struct Case {
        int x, y;
        int wx, wy;
    };
    const Case cases[] = {
        {300, 200, 240, 244},          {600, 200, 600 + 60 - w, 244}, {600, 400, 600 + 60 - w, 400 - 44 - h},
        {300, 400, 240, 400 - 44 - h}, {-1000, 100, 340, 344},  // one coordinate missing: the record's own point, here
                                                                // the centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        ASSERT_EQ(a8_open(Request(kTiles, c.x, c.y)), 1);
        const WIN_Window* win = Window();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->x, c.wx);
        EXPECT_EQ(win->y, c.wy);
        a8_close();
    }
}

TEST_F(Tip, EveryTipOfTheSampleOpensWithItsTexts) {
    for (int tip = 0; tip < A0_TIPS; ++tip) {
        SCOPED_TRACE(tip);
        ASSERT_EQ(a8_open(Request(tip, 300, 200)), 1);
        EXPECT_TRUE(MAIN_ScreenIsOn(8));
        char name[64] = "";
        a0_gamedata.GetGlobal("a8_tip_data")
            .IndexByName("COMMON")
            .IndexByName("names")
            .IndexByInt(tip + 1)
            .ToString(name);
        EXPECT_NO_THROW(a0_gamedata.GetGlobal("a8_tip_data")
                            .IndexByName(name)
                            .IndexByName("texts")
                            .IndexByInt(1)
                            .IndexByInt(5)
                            .ToStdString())
            << name;
        a8_close();
    }
}

TEST_F(Tip, AClickOutsideClosesItOnlyAfterItsTimeAndTheTipIsNotShownAgain) {
    ASSERT_EQ(a8_open(Request(kRules)), 1);
    EXPECT_TRUE(a1_board_paused);
    EXPECT_EQ(a1_board.turn_state, A1_TURN_FALL);
    ASSERT_TRUE(Frames(20));  // 320 ms, the opening effect over; close_by_click_time is 600
    ASSERT_TRUE(Click(20, 20, screentest::ScreenTest::kSettle));
    EXPECT_TRUE(MAIN_ScreenIsOn(8)) << "too early";
    ASSERT_TRUE(Click(20, 20, screentest::ScreenTest::kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(8));
    EXPECT_FALSE(a1_board_paused);
    EXPECT_FALSE(a0_profile.is_tip[kRules]);
    EXPECT_TRUE(a0_profile.is_tip[kTiles]);
}

TEST_F(Tip, TheBoxSwitchesTipsOffAtOnceAndAShownForGoodTipKeepsItsEntry) {
    Lua("a8_tip_data.tip_rules.is_show_always = true");
    ASSERT_EQ(a8_open(Request(kRules)), 1);
    ASSERT_TRUE(Frames(screentest::ScreenTest::kSettle));
    const WIN_Window* w = Window();
    ASSERT_NE(w, nullptr);
    // The box's top-left corner is (24, 188) in the window.
    ASSERT_TRUE(Click(w->x + 36, w->y + 200));
    EXPECT_FALSE(a0_profile.is_show_tips);
    EXPECT_TRUE(MAIN_ScreenIsOn(8)) << "the tip itself stays until it is closed";
    ASSERT_TRUE(Escape(screentest::ScreenTest::kSettle));
    EXPECT_FALSE(MAIN_ScreenIsOn(8));
    EXPECT_TRUE(a0_profile.is_tip[kRules]) << "kept for good";

    // Tips off: the next request is dropped and the board goes on.
    a1_board.turn_state = A1_TURN_IDLE;
    EXPECT_EQ(a8_open(Request(kTiles, 300, 200)), 1);
    EXPECT_FALSE(MAIN_ScreenIsOn(8));
    EXPECT_FALSE(a1_board_paused);
    EXPECT_EQ(a1_board.turn_state, A1_TURN_IDLE);
}

TEST_F(Tip, APictureTheTipDidNotLoadOutlivesItsCloseAndItsOwnAreFreed) {
    auto loaded = [](const char* name) {
        for (const VID_Sprite& s : VID_Sprites)
            if (s.used && std::strcmp(s.name, name) == 0) return true;
        return false;
    };
    ASSERT_GE(VID_LoadSprite("kamen_0"), 0);       // the board's stone
    ASSERT_EQ(a8_open(Request(11, 300, 200)), 1);  // the stone tip shows that picture
    ASSERT_TRUE(Frames(screentest::ScreenTest::kSettle));
    ASSERT_TRUE(Escape(screentest::ScreenTest::kSettle));
    EXPECT_TRUE(loaded("kamen_0")) << "still the board's";

    ASSERT_FALSE(loaded("izumrud_0"));
    ASSERT_EQ(a8_open(Request(4, 300, 200)), 1);  // the emerald tip loads its own
    EXPECT_TRUE(loaded("izumrud_0"));
    ASSERT_TRUE(Frames(screentest::ScreenTest::kSettle));
    ASSERT_TRUE(Escape(screentest::ScreenTest::kSettle));
    EXPECT_FALSE(loaded("izumrud_0"));
}

TEST_F(Tip, ATipThatCannotOpenLeavesTheBoardAsItWas) {
    struct Case {
        const char* what;
        const char* data;
    };
    const Case cases[] = {
        {"a common key is missing", "a8_tip_data.COMMON.arrow_angle = nil"},
        {"a picture fails", "a8_tip_data.tip_rules.images = { { 'no_such_sprite', 0, 0 } }"},
        {"no record of that name", "a8_tip_data.COMMON.names[3] = 'no_such_tip'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a0_gamedata.Open();
        a0_run_game_data_file();
        Lua(c.data);
        a1_board.turn_state = A1_TURN_IDLE;
        EXPECT_EQ(a8_open(Request(kRules)), 0);
        EXPECT_FALSE(MAIN_ScreenIsOn(8));
        EXPECT_FALSE(a1_board_paused);
        EXPECT_EQ(a1_board.turn_state, A1_TURN_IDLE) << "the turn is left alone";
        EXPECT_EQ(Window(), nullptr);
    }
    EXPECT_EQ(a8_open(Request(-1)), 0);
    EXPECT_EQ(a8_open(Request(A0_TIPS)), 0);
}

TEST_F(Tip, ATextIsPrintedAsItStandsPercentSignsAndAll) {
    Lua("a8_tip_data.tip_rules.texts = { { '', -1, -1, 0, 'Half %s %d %n of it: 50%' } }");
    const std::size_t before = log.Text().size();
    ASSERT_EQ(a8_open(Request(kRules)), 1);
    EXPECT_TRUE(Frames(screentest::ScreenTest::kSettle));
    // The checked formatter reads no argument for them and says so.
    EXPECT_NE(
        log.Text().find("\"Half %s %d %n of it: 50%\": \"%s\" does not fit its argument, printed as it stands", before),
        std::string::npos)
        << log.Text().substr(before);
}

}  // namespace
