// Input actions driven frame by frame through the real event queue and
// INPUT_Update: presses with auto-repeat, releases, double presses, the
// release needed after a reset, and the guards of the act table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/main.h"
#include "engine/input/act.h"
#include "engine/input/input.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

// What the player presses: a key by virtual-key code, or a mouse button.
struct Press {
    // Picks which pair of events Run sends, button or key, and so how `code` is read.
    bool mouse;
    // A mouse button number when `mouse` is set, otherwise a virtual-key code and not an engine
    // index: 0x41 here is bound as index 29.
    int code;
};
constexpr Press kKeyA{false, 0x41};
constexpr Press kLeftButton{true, HGE_BUTTON_LEFT};

// The engine index that key code 0x41 turns into. Bindings take the index while injected events
// take the code, so this has to stay in step with kKeyA.
constexpr int kIndexA = 29;
// A marker for the case table. FrameScripts tests for it and then skips ACT_SetFirstRepeatTime, so
// the value itself is not passed to the engine.
constexpr int kNoFirstRepeat = -2;  // keep the first-repeat delay ACT_Create gave

using Query = bool (*)(ACT_Act);

// The engine keeps its state in globals, so the fixture sets what the tests depend on before each
// one and puts it back afterwards. `dir` is declared before `log` because the log file lies inside
// it: members are built in this order and destroyed in reverse.
class Act : public ::testing::Test {
protected:
    TempDir dir;
    ScopedEnv env{{"OLTRAVIA_DRIVE", nullptr}};
    testsupport::LogCapture log{dir / "test.log"};

    // The parameters are reset first and the 300 ms double-press window set after that. ACT_Init
    // leaves the act table empty, so the first act a test creates gets id 0.
    void SetUp() override {
        MAIN_ResetParams();
        MAIN_Param window;
        window.value = 300;
        MAIN_SetParam(PARAM_DOUBLE_PRESS_MS, window);
        MAIN_ScreenW = 64;
        MAIN_ScreenH = 48;
        MAIN_FrameDelta = 0;
        ASSERT_EQ(INPUT_Init(), 1);
        ACT_Init();
    }
    // Acts, parameters, frame time and screen size would otherwise outlive the test and reach the
    // next one in the same process.
    void TearDown() override {
        ACT_Init();
        MAIN_ResetParams();
        MAIN_FrameDelta = 0;
        MAIN_ScreenW = MAIN_ScreenH = 0;
    }

    // One frame a character: '#' held, '.' released, 'R' held with
    // ACT_ResetAll (regaining the focus) before the poll. Each frame lasts
    // delta ms and the act is polled once; the answers come back as 1 and 0.
    static std::string Run(ACT_Act act, Query query, Press press, const std::string& script, int delta) {
        std::string answers;
        for (char c : script) {
            // The reset comes before this frame's event, so the key-down of an 'R' frame arrives
            // after it. The act must still treat the key as held from before.
            if (c == 'R') ACT_ResetAll();
            // 'R' counts as held too, since '.' alone means released.
            const bool down = c != '.';
            HgeInputEvent e;
            // An event goes out every frame, even when the state has not changed. A held key is
            // therefore a run of key-down events, and the act must not take each one for a new
            // press.
            e.type = press.mouse ? (down ? HGE_EVENT_BUTTON_DOWN : HGE_EVENT_BUTTON_UP)
                                 : (down ? HGE_EVENT_KEY_DOWN : HGE_EVENT_KEY_UP);
            e.key = press.code;
            MAIN_Hge->Input_InjectEvent(e);
            INPUT_Update();
            // Set after the update, so the first update of a Run still sees the old value, while
            // the query on the next line already sees delta.
            MAIN_FrameDelta = delta;
            answers += query(act) ? '1' : '0';
        }
        return answers;
    }
    // The log lines written while `action` ran.
    template <typename F>
    std::string Logged(F action) {
        // Remembers the length of the log and returns what was added beyond it, which works as
        // long as the log only grows while `action` runs.
        const std::size_t before = log.Text().size();
        action();
        return log.Text().substr(before);
    }
};

TEST_F(Act, FrameScripts) {
    struct Case {
        const char* name;
        // Milliseconds between repeats, compared strictly. With 500 and frames of 100 ms, a press
        // in frame 1 answers again in frame 7, after 600 ms, because frame 6 stands at exactly
        // 500. With frames of 101 ms, five are enough (505). 0 answers in every held frame, and a
        // negative value once per press.
        int repeat;
        // Replaces the first gap of a press and leaves later ones to `repeat`. With 200 and 500 at
        // 100 ms a frame, a press in frame 1 answers again in frame 4 (300 ms) and then in frame
        // 10 (600 ms more).
        int first_repeat;
        std::vector<std::pair<int, int>> bindings;  // device, key
        Press press;
        Query query;
        // For double presses the time runs from the frame of the release. At 50 ms in ".#......#"
        // the release is frame 2 and the second press frame 8, so 6 x 50 = 300 ms, which still
        // counts. One frame more makes 350, and that press opens a new pair.
        int delta;
        const char* script;
        // One answer for each character of `script`, so both strings must have the same length.
        const char* answers;
    } cases[] = {
        // Held keys and auto-repeat.
        {"repeat 500: press, then only past 500 ms", 500, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDown, 100,
         ".#############", "01000001000001"},
        {"repeat 500: each further 500 ms", 500, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDown, 101,
         ".###########", "010000100001"},
        {"a first-repeat delay sets the first gap of every press", 500, 200, {{1, kIndexA}}, kKeyA, ACT_IsDown, 100,
         ".##########.####", "0100100000101001"},
        {"repeat 0: every held frame, the first too, however short", 0, kNoFirstRepeat, {{1, kIndexA}}, kKeyA,
         ACT_IsDown, 0,
         ".###.##", "0111011"},
        {"repeat -5 is -1: one per press", -5, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDown, 1000, ".####.#",
         "0100001"},
        {"a key held before the first poll waits for its release", 0, kNoFirstRepeat, {{1, kIndexA}}, kKeyA,
         ACT_IsDown, 100, "###.#", "00001"},
        {"a held key is ignored after ResetAll until pressed again", 0, kNoFirstRepeat, {{1, kIndexA}}, kKeyA,
         ACT_IsDown, 100, ".##R#.#", "0110001"},
        {"a device reads its own row only", -1, kNoFirstRepeat, {{3, INPUT_MOUSE_LEFT}}, Press{false, 0x34},
         ACT_IsDown, 100, ".#.#", "0000"},
        {"no event reaches device 2, and any key is a keyboard binding only", -1, kNoFirstRepeat,
         {{2, kIndexA}, {3, INPUT_ANY_KEY}}, kKeyA, ACT_IsDown, 100, ".#.#", "0000"},
        {"any key presses the any-key binding", -1, kNoFirstRepeat, {{1, INPUT_ANY_KEY}}, Press{false, 0x20},
         ACT_IsDown, 100, ".##.#", "01001"},

        // Releases.
        {"a release answers once", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsUp, 100, ".##..#.", "0001001"},
        {"a key held before the first poll gives no release", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsUp,
         100, "##.#.", "00001"},
        {"a key held across ResetAll gives no release", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsUp, 100,
         ".#R#.#.", "0000001"},
        {"mouse and any key: releasing A", -1, kNoFirstRepeat, {{3, INPUT_MOUSE_LEFT}, {1, INPUT_ANY_KEY}}, kKeyA,
         ACT_IsUp, 100, ".#..#.", "001001"},
        {"mouse and any key: releasing the button", -1, kNoFirstRepeat, {{3, INPUT_MOUSE_LEFT}, {1, INPUT_ANY_KEY}},
         kLeftButton, ACT_IsUp, 100, ".#.", "001"},
        {"any key held across ResetAll gives no release", -1, kNoFirstRepeat, {{1, INPUT_ANY_KEY}}, kKeyA, ACT_IsUp,
         100, ".#R.#.", "000001"},
        {"any key held before the first poll gives no release", -1, kNoFirstRepeat, {{1, INPUT_ANY_KEY}}, kKeyA,
         ACT_IsUp, 100, "#.#.", "0001"},

        // Double presses in a 300 ms window counted from the first release.
        {"second press 250 ms after the release", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDoublePress, 50,
         ".#.....#", "00000001"},
        {"second press right at 300 ms", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDoublePress, 50,
         ".#......#", "000000001"},
        {"second press at 350 ms starts a new pair", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDoublePress, 50,
         ".#.......#.#", "000000000001"},
        {"a long first press counts from its release", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDoublePress,
         50, ".######.#", "000000001"},
        {"holding the second press answers once", -1, kNoFirstRepeat, {{1, kIndexA}}, kKeyA, ACT_IsDoublePress, 50,
         ".#.####", "0001000"},
        {"double click of a mouse binding", -1, kNoFirstRepeat, {{3, INPUT_MOUSE_LEFT}}, kLeftButton,
         ACT_IsDoublePress, 100, ".#.#", "0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table, so the bindings of the last case are gone and the act below gets id 0
        // again.
        ACT_Init();
        // Many scripts end with the key still held. Without this the next case would begin with
        // that key down.
        ASSERT_EQ(INPUT_Init(), 1);
        // Run leaves the last case's delta behind, and the first update of the new case would see
        // it.
        MAIN_FrameDelta = 0;
        const ACT_Act act = ACT_Create(c.repeat);
        ASSERT_EQ(act, 0);
        for (const auto& [device, key] : c.bindings) ACT_Add(act, device, key);
        if (c.first_repeat != kNoFirstRepeat) ACT_SetFirstRepeatTime(act, c.first_repeat);
        EXPECT_EQ(Run(act, c.query, c.press, c.script, c.delta), c.answers);
    }
    // Checked once for all cases: no creation, binding or query above may have logged an error.
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

// Three kinds of bad id go through every operation: one below the table, one just past its end,
// and one inside it whose act has been deleted.
TEST_F(Act, BadIdsAreLoggedAndAnsweredNeutrally) {
    const ACT_Act first = ACT_Create(-1);
    const ACT_Act kept = ACT_Create(0);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(kept, 1);
    ACT_Add(kept, INPUT_KEYBOARD, kIndexA);
    // Frees slot 0 while slot 1 stays in use, so `first` is in range but no longer names an act.
    ACT_Delete(first);

    struct Op {
        // The function name expected in the log line, which is not always that of the function
        // called.
        const char* logged_as;
        bool (*call)(ACT_Act);  // true when the answer is not the neutral one
    } ops[] = {
        {"ACT_IsDown", [](ACT_Act a) { return ACT_IsDown(a); }},
        {"ACT_IsUp", [](ACT_Act a) { return ACT_IsUp(a); }},
        {"ACT_IsDown", [](ACT_Act a) { return ACT_IsDoublePress(a); }},  // reported under the down query
        {"ACT_Add", [](ACT_Act a) { return ACT_Add(a, INPUT_KEYBOARD, kIndexA) != 0; }},
        {"ACT_Delete", [](ACT_Act a) { return ACT_Delete(a), false; }},
        {"ACT_SetFirstRepeatTime", [](ACT_Act a) { return ACT_SetFirstRepeatTime(a, 10), false; }},
        {"ACT_ResetFull", [](ACT_Act a) { return ACT_ResetFull(a), false; }},
    };
    for (ACT_Act id : {-1, ACT_MAX, first}) {
        for (const Op& op : ops) {
            SCOPED_TRACE(std::string(op.logged_as) + " of " + std::to_string(id));
            // Starts as the wrong answer, so the neutral one has to come from the call.
            bool answer = true;
            const std::string logged = Logged([&] { answer = op.call(id); });
            EXPECT_FALSE(answer);
            EXPECT_NE(logged.find(std::string("[ ERROR :( ] Q_ACT.") + op.logged_as + ": wrong act [" +
                                  std::to_string(id) + "]"),
                      std::string::npos)
                << logged;
        }
    }
    // None of it touched the act in use, and the freed slot is taken again first.
    EXPECT_EQ(Run(kept, ACT_IsDown, kKeyA, ".##", 100), "011");
    EXPECT_EQ(ACT_Create(-1), first);
}

TEST_F(Act, TheTableHoldsAThousandActs) {
    // Ids are handed out upwards from 0 without gaps. ASSERT stops at the first mismatch instead
    // of reporting every later one too.
    for (int i = 0; i < ACT_MAX; ++i) ASSERT_EQ(ACT_Create(-1), i);
    // Starts as a valid id, so the -1 expected below must come from ACT_Create.
    ACT_Act overflow = 0;
    const std::string logged = Logged([&] { overflow = ACT_Create(-1); });
    EXPECT_EQ(overflow, -1);
    EXPECT_NE(logged.find("[ ERROR :( ] Q_ACT.ACT_Create: array is overfilled"), std::string::npos) << logged;
    // The failure value can be passed on by a caller that did not check it: the query answers
    // false and logs it.
    EXPECT_NE(Logged([&] { EXPECT_FALSE(ACT_IsDown(overflow)); }).find("wrong act [-1]"), std::string::npos);

    // In a full table this is the one free slot, so the next act must land in it.
    ACT_Delete(500);
    EXPECT_EQ(ACT_Create(-1), 500);
    ACT_Init();
    EXPECT_EQ(ACT_Create(-1), 0);
}

TEST_F(Act, ANinthBindingIsRefused) {
    const ACT_Act act = ACT_Create(-1);
    // A S D F G H J K: engine indices 29..36.
    for (int i = 0; i < ACT_MAX_BINDINGS; ++i) EXPECT_EQ(ACT_Add(act, INPUT_KEYBOARD, 29 + i), i + 1);
    int count = 0;
    const std::string logged = Logged([&] { count = ACT_Add(act, INPUT_KEYBOARD, INPUT_ANY_KEY); });
    // A refused binding leaves the count where it was, so the return value alone does not tell
    // refusal from adding the eighth. The log line does.
    EXPECT_EQ(count, ACT_MAX_BINDINGS);
    EXPECT_NE(logged.find("[ ERROR :( ] Q_ACT.ACT_Add: act [0] has 8 bindings already: binding 1:-100 refused"),
              std::string::npos)
        << logged;

    const Press m{false, 0x4D};  // bound to nothing: the refused any-key binding must not catch it
    EXPECT_EQ(Run(act, ACT_IsDown, m, ".#.", 100), "000");
    // Running several scripts on one act works here because each ends with '.', leaving the key up
    // for the next.
    EXPECT_EQ(Run(act, ACT_IsUp, m, ".#.", 100), "000");
    // K is engine index 36, which is 29 + 7, the last one the loop added.
    const Press k{false, 0x4B};  // the eighth binding
    EXPECT_EQ(Run(act, ACT_IsDown, k, ".#.", 100), "010");
}

}  // namespace
