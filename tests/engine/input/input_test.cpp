// Keyboard and mouse input fed through the platform's real event queue: key
// codes to engine indices, buttons, wheel notches, holding the pointer in the
// window, and the system arrow's two flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/main.h"
#include "engine/input/input.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

// Needs no window: Send and Pointer feed the platform layer directly, INPUT_Update takes it in,
// and the helpers below read the state table or the pointer back. The screen size is set because
// the clamping works from it.
class Input : public ::testing::Test {
protected:
    static constexpr int kW = 64, kH = 48;
    TempDir dir;
    ScopedEnv env{{"OLTRAVIA_DRIVE", nullptr}};  // the pointer is the one set by Input_SetMousePos
    testsupport::LogCapture log{dir / "test.log"};

    // Screen size and window mode are set before INPUT_Init. That call also clears the key states,
    // which matters because the table is global and one test fills it by hand.
    void SetUp() override {
        MAIN_ResetParams();
        MAIN_ScreenW = kW;
        MAIN_ScreenH = kH;
        MAIN_Windowed = true;
        ASSERT_EQ(INPUT_Init(), 1);
    }
    void TearDown() override {
        MAIN_ResetParams();
        MAIN_ScreenW = MAIN_ScreenH = 0;
        MAIN_Windowed = false;
    }

    // This just queues the event. The state table does not show it before the next INPUT_Update,
    // so several calls in a row belong to the same frame.
    static void Send(int type, int key, int wheel = 0) {
        HgeInputEvent e;
        e.type = type;
        e.key = key;
        e.wheel = wheel;
        MAIN_Hge->Input_InjectEvent(e);
    }
    // The keyboard indices that read as down.
    static std::vector<int> KeysDown() {
        // Returns all indices in ascending order, so comparing with a one-element vector also
        // proves that nothing else is down.
        std::vector<int> down;
        for (int i = 0; i < INPUT_STATES; ++i)
            if (INPUT_KeyState[INPUT_KEYBOARD][i] != 0) down.push_back(i);
        return down;
    }
    // The row holds the wheel's up and down states next to the buttons, so an empty result also
    // means that no notch is being reported.
    static std::vector<int> MouseDown() {
        std::vector<int> down;
        for (int i = 0; i < INPUT_STATES; ++i)
            if (INPUT_KeyState[INPUT_MOUSE][i] != 0) down.push_back(i);
        return down;
    }
    // Rows 0 and 2 belong to neither the keyboard (1) nor the mouse (3), and no event may write to
    // them.
    static bool OtherRowsClear() {
        for (int row : {0, 2})
            for (int i = 0; i < INPUT_STATES; ++i)
                if (INPUT_KeyState[row][i] != 0) return false;
        return true;
    }
    static void Pointer(float x, float y) { MAIN_Hge->Input_SetMousePos(x, y); }
    // The platform's pointer, which can differ from the engine's mouse position.
    static std::pair<float, float> PointerNow() {
        float x = 0, y = 0;
        MAIN_Hge->Input_GetCursorPos(&x, &y);
        return {x, y};
    }
};

TEST_F(Input, KeyCodesLandOnTheirFirstIndex) {
    struct Case {
        const char* key;
        int vk;
        // The engine's own index, which is what bindings use. It follows the layout of the
        // engine's table and not the order of the key codes: the digit 0 is index 10, after the
        // digits 1 to 9.
        int index;
    } cases[] = {
        {"Esc", 0x1B, 0},           {"digit 1", 0x31, 1},         {"digit 0", 0x30, 10},
        {"Q", 0x51, 15},            {"A", 0x41, 29},              {"M", 0x4D, 49},
        {"Space", 0x20, 56},        {"F1", 0x70, 58},             {"F10", 0x79, 67},
        {"F11", 0x7A, 84},          {"numpad 7", 0x67, 70},       {"numpad 0", 0x60, 81},
        {"numpad divide", 0x6F, 115}, {"Pause", 0x13, 118},       {"Delete", 0x2E, 128},
        // Codes that stand twice in the table: left and right keys share one code.
        {"Shift", 0x10, 41},        {"Ctrl", 0x11, 28},           {"Alt", 0x12, 55},
        {"Enter", 0x0D, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Send(HGE_EVENT_KEY_DOWN, c.vk);
        INPUT_Update();
        // Exactly one index, so a code that stands twice in the table must not set its second
        // place as well.
        EXPECT_EQ(KeysDown(), std::vector<int>{c.index});
        EXPECT_TRUE(MouseDown().empty());
        EXPECT_TRUE(OtherRowsClear());
        // The release also leaves the next case with a clean keyboard.
        Send(HGE_EVENT_KEY_UP, c.vk);
        INPUT_Update();
        EXPECT_TRUE(KeysDown().empty());
    }
    // The second Shift index (53) never reads as down, whichever Shift is pressed.
    Send(HGE_EVENT_KEY_DOWN, 0x10);
    // Two presses of the same code, as holding both Shift keys would give. They must still set a
    // single index.
    Send(HGE_EVENT_KEY_DOWN, 0x10);
    INPUT_Update();
    EXPECT_EQ(KeysDown(), std::vector<int>{41});
}

// Checked in two ways: by pressing such keys, and then by writing the states directly, which also
// covers indices that no key code leads to.
TEST_F(Input, LocksF12AndSpareIndicesNeverReadAsDown) {
    struct Case {
        const char* key;
        int vk;
    } cases[] = {
        {"F12", 0x7B},   {"Caps Lock", 0x14}, {"Num Lock", 0x90},     {"Scroll Lock", 0x91},
        {"left Windows", 0x5B}, {"right Windows", 0x5C}, {"Applications", 0x5D}, {"a code with no key", 0x07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // No release is sent between the cases. It makes no difference, as none of these keys may
        // ever read as down.
        Send(HGE_EVENT_KEY_DOWN, c.vk);
        INPUT_Update();
        EXPECT_TRUE(KeysDown().empty());
    }

    // A state set by other means is cleared at the next update as well.
    for (int i = 0; i < INPUT_KEYS; ++i) INPUT_KeyState[INPUT_KEYBOARD][i] = 1;
    // No event is waiting here, so whatever changes is the update's own clearing.
    INPUT_Update();
    std::vector<int> cleared;
    // Both ends are included, so range(57, 57) adds the single index 57.
    auto range = [&](int a, int b) {
        for (int i = a; i <= b; ++i) cleared.push_back(i);
    };
    range(57, 57), range(68, 69), range(83, 83), range(86, 104), range(107, 114), range(116, 116), range(129, 143);
    for (int i = 0; i < INPUT_KEYS; ++i) {
        const bool never_down = std::find(cleared.begin(), cleared.end(), i) != cleared.end();
        // Checks both directions: the listed indices are back at 0, and all the others keep their
        // 1. An update without events does not release a key that is down.
        EXPECT_EQ(INPUT_KeyState[INPUT_KEYBOARD][i], never_down ? 0 : 1) << "index " << i;
    }
}

TEST_F(Input, ButtonsSetTheirMouseStates) {
    struct Case {
        const char* button;
        int hge;
        // The place in the mouse row, which is not the platform's button number.
        int state;
    } cases[] = {{"left", HGE_BUTTON_LEFT, 4}, {"right", HGE_BUTTON_RIGHT, 5}, {"middle", HGE_BUTTON_MIDDLE, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Send(HGE_EVENT_BUTTON_DOWN, c.hge);
        INPUT_Update();
        EXPECT_EQ(MouseDown(), std::vector<int>{c.state});
        EXPECT_TRUE(KeysDown().empty());
        EXPECT_TRUE(OtherRowsClear());
        Send(HGE_EVENT_BUTTON_UP, c.hge);
        INPUT_Update();
        EXPECT_TRUE(MouseDown().empty());
    }
    Send(HGE_EVENT_BUTTON_DOWN, 3);  // no such button
    INPUT_Update();
    EXPECT_TRUE(MouseDown().empty());
    // The unknown button must not spill over into the keyboard row either.
    EXPECT_TRUE(KeysDown().empty());
}

// Notches go into a counter, and each update reports one and takes it off. The counter is capped
// at 15: after {15} one is reported and 14 remain, 5 more make 19 and are cut to 15, so 16 frames
// report in total. A turn the other way throws away what is left, so 4 up and then 1 down in the
// next frame give "ud".
TEST_F(Input, EachWheelNotchReportsForOneFrame) {
    // Per frame the wheel events sent before the update; the result has one
    // letter a frame: u wheel up, d wheel down, . neither.
    struct Case {
        const char* name;
        // The outer list is the frames and the inner one the wheel events of that frame, positive
        // for up. An empty inner list is a frame without events.
        std::vector<std::vector<int>> frames;
        std::string reported;
    } cases[] = {
        {"five up in one frame", {{5}}, "uuuuu.."},
        {"twenty up report in fifteen frames", {{20}}, std::string(15, 'u') + ".."},
        {"the events of a frame add up", {{2, 3}}, "uuuuu."},
        {"the cap holds for a frame's sum", {{10, 10}}, std::string(15, 'u') + "."},
        {"new notches top up to the cap", {{15}, {5}}, std::string(16, 'u') + "."},
        {"down drops the unreported up notches", {{4}, {-1}}, "ud.."},
        {"up drops the unreported down notches", {{-5}, {}, {2}}, "dduu."},
        {"down within the same frame wins", {{3, -2}}, "dd."},
        {"a zero step changes nothing", {{-3}, {0}}, "ddd."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops notches left over from the last case.
        ASSERT_EQ(INPUT_Init(), 1);
        std::string got;
        // Runs for as many frames as there are letters, usually more than have events. The dots at
        // the end show that the counter really runs out.
        for (std::size_t f = 0; f < c.reported.size(); ++f) {
            if (f < c.frames.size())
                for (int notches : c.frames[f]) Send(HGE_EVENT_WHEEL, 0, notches);
            INPUT_Update();
            const bool up = INPUT_KeyState[INPUT_MOUSE][INPUT_WHEEL_UP] == 1;
            const bool down = INPUT_KeyState[INPUT_MOUSE][INPUT_WHEEL_DOWN] == 1;
            // '!' stands for both directions at once. No expected string contains it, so such a
            // frame fails the case.
            got += up && down ? '!' : up ? 'u' : down ? 'd' : '.';
        }
        EXPECT_EQ(got, c.reported);
    }
}

// The pointer is held when the game runs in a window, the arrow is not shown and the mouse is not
// free. In the other windowed cases a pointer outside is ignored, and in full screen the position
// is clamped but the pointer is left alone.
TEST_F(Input, WindowHoldsThePointerOnlyForTheGameCursorWhenNotFree) {
    struct Case {
        const char* name;
        bool windowed;
        int system_cursor;  // the player's option: 1 the system arrow, 0 the game's cursor
        bool mouse_free;
        float px, py;        // where the pointer is
        // Held, the position runs from 1 to 63 and from 1 to 47, since a pointer at 0 already
        // counts as outside: (-20, 100) becomes (1, 47). Full screen clamps from 0, so the same
        // pointer gives (0, 47).
        int mx, my;          // the mouse position read
        // Differs from px and py just where the window holds the pointer and moves it back.
        float wx, wy;        // where the pointer is afterwards
    } cases[] = {
        {"inside", true, 0, false, 30, 20, 30, 20, 30, 20},
        {"left and below", true, 0, false, -20, 100, 1, 47, 1, 47},
        {"right and above", true, 0, false, 200, -3, 63, 1, 63, 1},
        {"on the top-left corner", true, 0, false, 0, 0, 1, 1, 1, 1},
        {"just past the frame", true, 0, false, 64, 48, 63, 47, 63, 47},
        {"inside next to the edge", true, 0, false, 1, 47, 1, 47, 1, 47},
        {"free: outside keeps the position", true, 0, true, -20, 100, 10, 10, -20, 100},
        {"free: the edge counts as outside", true, 0, true, 0, 5, 10, 10, 0, 5},
        {"free: inside is read", true, 0, true, 12, 34, 12, 34, 12, 34},
        {"arrow shown: outside keeps the position", true, 1, false, -20, 100, 10, 10, -20, 100},
        {"full screen clamps", false, 0, false, -20, 100, 0, 47, -20, 100},
        {"full screen reads the corner", false, 0, false, 0, 0, 0, 0, 0, 0},
        {"full screen, free with the arrow", false, 1, true, 200, -3, 63, 0, 200, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes before INPUT_Init, which reads the option.
        MAIN_Params.system_cursor = c.system_cursor;
        ASSERT_EQ(INPUT_Init(), 1);
        MAIN_Windowed = c.windowed;
        // Has to follow INPUT_Init, which sets the mouse free again.
        INPUT_SetMouseFree(c.mouse_free);
        // The position that the cases expecting 10, 10 must keep when the pointer is ignored.
        INPUT_SetMousePos(10, 10);
        Pointer(c.px, c.py);
        INPUT_Update();
        EXPECT_EQ(INPUT_GetMouseX(), c.mx);
        EXPECT_EQ(INPUT_GetMouseY(), c.my);
        const auto [wx, wy] = PointerNow();
        EXPECT_FLOAT_EQ(wx, c.wx);
        EXPECT_FLOAT_EQ(wy, c.wy);
    }
}

// The arrow shows when the player's option and the current cursor's permission are both on. Each
// call changes its own flag and remembers it, so a flag switched on while the other is off takes
// effect once the other follows.
TEST_F(Input, SystemArrowShowsOnlyWhileBothFlagsAreSet) {
    struct Step {
        char op;  // S: INPUT_ShowSystemCursor, A: INPUT_AllowSystemCursor
        bool value;
        bool hidden;  // the platform's hide-mouse state afterwards
        bool arrow;   // INPUT_IsSystemCursor afterwards
    };
    struct Case {
        const char* name;
        // Only 1 turns the option on: with 2 the arrow stays hidden even when the cursor allows
        // it.
        int system_cursor;
        bool hidden, arrow;  // after INPUT_Init
        std::vector<Step> steps;
    } cases[] = {
        {"option on",
         1,
         false,
         true,
         {{'A', false, true, false},
          {'S', true, true, false},  // the cursor forbids it: no change
          {'A', true, false, true},
          {'S', false, true, false},
          {'A', true, true, false},  // the player's option is off: no change
          {'S', true, false, true}}},
        {"option off", 0, true, false, {{'A', true, true, false}, {'S', true, false, true}, {'A', false, true, false}}},
        {"any other option value hides it", 2, true, false, {{'A', true, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MAIN_Params.system_cursor = c.system_cursor;
        // Starts from the opposite of what is expected, so the state checked below must have been
        // set by INPUT_Init and not left over.
        MAIN_Hge->System_SetState(HGE_STATE_HIDE_MOUSE, !c.hidden);
        ASSERT_EQ(INPUT_Init(), 1);
        EXPECT_EQ(MAIN_Hge->System_GetState(HGE_STATE_HIDE_MOUSE), c.hidden);
        EXPECT_EQ(INPUT_IsSystemCursor(), c.arrow);
        int n = 0;
        for (const Step& s : c.steps) {
            // The step number tells apart steps that are otherwise alike in a failure message.
            SCOPED_TRACE("step " + std::to_string(++n));
            if (s.op == 'S')
                INPUT_ShowSystemCursor(s.value);
            else
                INPUT_AllowSystemCursor(s.value);
            // The platform's state and the engine's answer are checked separately, as one could
            // change without the other.
            EXPECT_EQ(MAIN_Hge->System_GetState(HGE_STATE_HIDE_MOUSE), s.hidden);
            EXPECT_EQ(INPUT_IsSystemCursor(), s.arrow);
        }
    }
}

TEST_F(Input, InitStartsCleanAndSettersClamp) {
    INPUT_SetMouseSpeed(-3);
    // A negative speed becomes 0 instead of turning the movement round.
    EXPECT_EQ(INPUT_GetMouseSpeed(), 0.0f);
    INPUT_SetMouseSpeed(0.5f);
    EXPECT_EQ(INPUT_GetMouseSpeed(), 0.5f);

    INPUT_SetMousePos(-5, 1000);
    EXPECT_EQ(INPUT_GetMouseX(), 0);
    // 1000 is cut to 47, the last row of a screen 48 high. Below, x = 70 is cut to 63 in the same
    // way.
    EXPECT_EQ(INPUT_GetMouseY(), kH - 1);
    INPUT_SetMousePos(70, -1);
    EXPECT_EQ(INPUT_GetMouseX(), kW - 1);
    EXPECT_EQ(INPUT_GetMouseY(), 0);

    // Keys, buttons and wheel notches pending, the mouse held: INPUT_Init forgets all of it.
    MAIN_Params.system_cursor = 0;
    ASSERT_EQ(INPUT_Init(), 1);
    INPUT_SetMouseFree(false);
    INPUT_SetMouseSpeed(5);
    Send(HGE_EVENT_KEY_DOWN, 0x41);
    Send(HGE_EVENT_BUTTON_DOWN, HGE_BUTTON_RIGHT);
    // One of the four notches is reported by the update below and three stay pending, which gives
    // the next INPUT_Init something to forget.
    Send(HGE_EVENT_WHEEL, 0, -4);
    Pointer(20, 20);
    INPUT_Update();
    // Makes sure there is a state to clear. Without it the empty results after INPUT_Init would
    // prove nothing.
    ASSERT_FALSE(KeysDown().empty());
    ASSERT_FALSE(MouseDown().empty());

    ASSERT_EQ(INPUT_Init(), 1);
    EXPECT_TRUE(KeysDown().empty());
    EXPECT_TRUE(MouseDown().empty());
    // The starting speed, in place of the 5 set above.
    EXPECT_EQ(INPUT_GetMouseSpeed(), 2.0f);
    EXPECT_EQ(INPUT_GetMouseX(), 0);
    EXPECT_EQ(INPUT_GetMouseY(), 0);
    // Outside the window on purpose: a mouse still held would read 1 after the update and have its
    // pointer moved, while a free one keeps the 0 from INPUT_Init.
    Pointer(-20, -20);
    // A notch still pending would be reported by this update, so the state being empty straight
    // after INPUT_Init is not enough.
    INPUT_Update();
    EXPECT_TRUE(MouseDown().empty()) << "the wheel counter was cleared";
    EXPECT_EQ(INPUT_GetMouseX(), 0) << "the mouse is free again: not held inside";
    EXPECT_EQ(PointerNow().first, -20);
}

}  // namespace
