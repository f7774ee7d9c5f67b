// The game's shared acts, polled as the screens poll them, on key states set
// frame by frame.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/main.h"
#include "engine/input/act.h"
#include "engine/input/input.h"
#include "game/shell/a0_actions.h"

namespace {

class GameActs : public ::testing::Test {
protected:
    void SetUp() override {
        MAIN_ResetParams();
        MAIN_Params.double_press_ms = 300;
        ACT_Init();
        std::memset(INPUT_KeyState, 0, sizeof INPUT_KeyState);
        MAIN_FrameDelta = 16;
        a0_create_actions();
    }
    static void Key(int index, bool down) { INPUT_KeyState[INPUT_KEYBOARD][index] = down ? 1 : 0; }
    static void Mouse(int code, bool down) { INPUT_KeyState[INPUT_MOUSE][code] = down ? 1 : 0; }
};

TEST_F(GameActs, HoldingEscapeCancelsOnceOnRelease) {
    ACT_IsUp(a0_act_cancel);  // a first poll with nothing held: the act is ready
    int ups = 0;
    Key(0, true);
    for (int frame = 0; frame < 120; ++frame) ups += ACT_IsUp(a0_act_cancel);  // two seconds held
    EXPECT_EQ(ups, 0);
    Key(0, false);
    ups += ACT_IsUp(a0_act_cancel);
    ups += ACT_IsUp(a0_act_cancel);
    EXPECT_EQ(ups, 1);
}

TEST_F(GameActs, AnyKeyOrEitherButtonContinues) {
    const struct {
        bool keyboard;
        int code;
    } inputs[] = {{true, 29}, {true, 56}, {true, 122}, {false, INPUT_MOUSE_LEFT}, {false, INPUT_MOUSE_RIGHT}};
    for (const auto& in : inputs) {
        ACT_IsUp(a0_act_continue);
        in.keyboard ? Key(in.code, true) : Mouse(in.code, true);
        EXPECT_FALSE(ACT_IsUp(a0_act_continue));
        in.keyboard ? Key(in.code, false) : Mouse(in.code, false);
        EXPECT_TRUE(ACT_IsUp(a0_act_continue)) << in.code;
    }
}

TEST_F(GameActs, ChordsFireWithEitherShiftAndOnlyAllTogether) {
    for (int i = 0; i < A0_CHORDS; ++i) a0_chord_fires(i);  // ready
    // Right Shift reports as index 41, so the chord's Shift act sees it either way.
    Key(41, true);
    Key(43, true);  // Z
    EXPECT_FALSE(a0_chord_fires(0));
    Key(123, true);  // Right
    EXPECT_TRUE(a0_chord_fires(0));
    EXPECT_FALSE(a0_chord_fires(1));  // L is not down
    Key(123, false);
    EXPECT_FALSE(a0_chord_fires(0));
    Key(41, false);
    Key(43, false);
    a0_chord_fires(0);
    Key(53, true);  // the second Shift index is bound too
    Key(43, true);
    Key(123, true);
    EXPECT_TRUE(a0_chord_fires(0));
}

TEST_F(GameActs, HoldDownsEveryFrameAndClickOnceOnRelease) {
    ACT_IsDown(a0_act_hold);
    ACT_IsUp(a0_act_click);
    Mouse(INPUT_MOUSE_LEFT, true);
    int downs = 0, clicks = 0;
    for (int frame = 0; frame < 10; ++frame) {
        downs += ACT_IsDown(a0_act_hold);
        clicks += ACT_IsUp(a0_act_click);
    }
    Mouse(INPUT_MOUSE_LEFT, false);
    clicks += ACT_IsUp(a0_act_click);
    EXPECT_EQ(downs, 10);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
