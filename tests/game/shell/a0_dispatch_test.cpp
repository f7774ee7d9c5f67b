// The screen dispatch over recording screens: which handlers run in which
// order, the close-request window's hold on input and update, the two
// global keys on release, and a handler that fails or raises a script error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/input/act.h"
#include "engine/input/input.h"
#include "engine/media/vid_shot.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_dispatch.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace {

// The recording handlers and the tests meet in these globals. A handler takes no argument, so it
// appends its id to g_calls, looks up its own entry in g_throws and g_result, and the test reads
// the list afterwards. SetUp puts all five back to a neutral state, so no test sees the calls or
// failures of the one before.
std::vector<int> g_calls;           // screen ids in call order
int g_result[MAIN_SCREEN_IDS];      // what each screen's handlers answer
bool g_throws[MAIN_SCREEN_IDS];     // ... or whether they raise a script error
std::vector<const char*> g_snapshots;
std::vector<bool> g_modes;

// The id is a template argument because a handler is called without one. It is recorded before the
// error is raised, so a screen that throws still appears in g_calls.
template <int Id>
int Record() {
    g_calls.push_back(Id);
    if (g_throws[Id]) {
        // A fresh state has no global of this name, so a nil is indexed where a table is wanted.
        // The log test below looks for exactly that message.
        KVLE_LuaState state;
        state.GetGlobal("missing_table").IndexByName("key");  // raises the index error
    }
    return g_result[Id];
}

// The fold fills input, update and draw of each id with the same recorder. SetUp passes 0 to 29,
// which includes ids that are no screens, so a dispatch that ran one of those by mistake would
// show it in g_calls.
template <int... Ids>
A0_ScreenTable Recorders(std::integer_sequence<int, Ids...>) {
    A0_ScreenTable t{};
    ((t[Ids] = {Record<Ids>, Record<Ids>, Record<Ids>}), ...);
    return t;
}

// The three orders differ in a few places only. Input runs 10 before 13, while update and draw run
// 13 first; draw also moves 20 behind 11. Screen 22 is missing from input and update because it
// takes those alone when it is on, and it comes last in draw so that it lies over the rest.
const std::vector<int> kInput = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 12, 20, 21, 23, 24, 25, 26, 27, 11};
const std::vector<int> kUpdate = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 10, 14, 15, 16, 17, 18, 12, 20, 21, 23, 24, 25, 26, 27, 11};
const std::vector<int> kDraw = {1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15,
                                16, 17, 18, 12, 21, 23, 24, 25, 26, 27, 11, 20, 22};

class Dispatch : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Declared after dir because its path is built from it. Members are destroyed in reverse
    // order, so the log goes before its folder does.
    testsupport::LogCapture log{dir / "test.log"};
    // Copied when the fixture is constructed, before SetUp replaces the table, so TearDown can
    // hand the real screens back to later tests.
    A0_ScreenTable saved = a0_screens;

    void SetUp() override {
        MAIN_ResetParams();
        MAIN_ScreenInit();
        MAIN_QuitFlag = false;
        // Starts at 1 so that the 0 set by a failing handler can be told from the initial value.
        MAIN_ExitCode = 1;
        MAIN_Windowed = false;
        ACT_Init();
        std::memset(INPUT_KeyState, 0, sizeof INPUT_KeyState);
        a0_create_actions();
        a0_screens = Recorders(std::make_integer_sequence<int, 30>{});
        a0_take_snapshot = [](const char* name) { g_snapshots.push_back(name); };
        a0_set_windowed = [](bool windowed) { g_modes.push_back(windowed); };
        g_calls.clear();
        g_snapshots.clear();
        g_modes.clear();
        for (int& r : g_result) r = 1;
        for (bool& t : g_throws) t = false;
    }
    void TearDown() override {
        a0_screens = saved;
        a0_take_snapshot = VID_Snapshot;
        a0_set_windowed = VID_SetWindowed;
    }

    static void AllOn() {
        for (int id = 0; id < MAIN_SCREEN_IDS; ++id) MAIN_ScreenOn(id);
    }
    // Only for callbacks that should succeed, since it expects the answer 1. Tests of a failure
    // call the callback themselves and clear g_calls first.
    static std::vector<int> Calls(int (*callback)()) {
        g_calls.clear();
        EXPECT_EQ(callback(), 1);
        return g_calls;
    }
};

TEST_F(Dispatch, EveryScreenThatIsOnRunsInTheOrderOfItsCallback) {
    AllOn();  // ids 0, 19, 28 and 29 are no screens and never run
    EXPECT_EQ(MAIN_ScreenIsOn(22), true);
    MAIN_ScreenOff(22);
    std::vector<int> draw = kDraw;
    // Screen 22 was just switched off, and it is the last entry of kDraw.
    draw.pop_back();
    EXPECT_EQ(Calls(a0_input), kInput);
    EXPECT_EQ(Calls(a0_update), kUpdate);
    EXPECT_EQ(Calls(a0_draw), draw);
    // Each flag on its own.
    MAIN_ScreenInit();
    // The second index picks the callback: 1 lets screen 5 update and 2 lets screen 7 draw.
    // Neither gives the screen input, so the input list stays empty.
    MAIN_ScreenFlags[5][1] = true;
    MAIN_ScreenFlags[7][2] = true;
    EXPECT_EQ(Calls(a0_input), std::vector<int>{});
    EXPECT_EQ(Calls(a0_update), std::vector<int>{5});
    EXPECT_EQ(Calls(a0_draw), std::vector<int>{7});
    EXPECT_FALSE(MAIN_QuitFlag);
}

TEST_F(Dispatch, TheCloseRequestAloneTakesInputAndUpdatesButIsDrawnOverTheRest) {
    AllOn();
    EXPECT_EQ(Calls(a0_input), std::vector<int>{22});
    EXPECT_EQ(Calls(a0_update), std::vector<int>{22});
    EXPECT_EQ(Calls(a0_draw), kDraw);
    // The board under the window is drawn but does not run on.
    MAIN_ScreenInit();
    MAIN_ScreenOn(1);
    MAIN_ScreenOn(22);
    EXPECT_EQ(Calls(a0_update), std::vector<int>{22});
    EXPECT_EQ(Calls(a0_draw), (std::vector<int>{1, 22}));
    // A failing close request ends the game too.
    g_result[22] = 0;
    EXPECT_EQ(a0_input(), 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
}

TEST_F(Dispatch, TheFirstFailingHandlerEndsTheGameWithoutSaving) {
    for (auto [callback, failing, ran] :
         {std::tuple<int (*)(), int, std::vector<int>>{a0_input, 15, {10, 13, 14, 15}}, {a0_update, 14, {13, 10, 14}},
          {a0_draw, 10, {13, 10}}}) {
        MAIN_ScreenInit();
        // Screens 16 and 11 come after every failing screen in all three orders, so their absence
        // from the list shows that the dispatch stopped. In update, for example, 13 and 10 run, 14
        // fails, and 15, 16 and 11 are not reached.
        for (int id : {10, 13, 14, 15, 16, 11}) MAIN_ScreenOn(id);
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        for (int& r : g_result) r = 1;
        g_result[failing] = 2;  // anything but 1 fails
        g_calls.clear();
        EXPECT_EQ(callback(), 0);
        EXPECT_EQ(g_calls, ran) << "screen " << failing;
        EXPECT_TRUE(MAIN_QuitFlag);
        EXPECT_EQ(MAIN_ExitCode, 0);
    }
}

TEST_F(Dispatch, AScriptErrorInAHandlerIsLoggedAndEndsTheGame) {
    MAIN_ScreenOn(2);
    MAIN_ScreenOn(3);
    g_throws[2] = true;
    g_calls.clear();
    EXPECT_EQ(a0_update(), 0);
    // Screen 3 is on as well but comes after 2, so the error must have ended the round before it.
    EXPECT_EQ(g_calls, std::vector<int>{2});
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("[ ERROR :( ] A0.a0_update: screen 2: index error wanted type: table , find type: nil"),
              std::string::npos)
        << log.Text();
}

TEST_F(Dispatch, TheScreenshotAndWindowKeysActOnRelease) {
    MAIN_ScreenOn(13);
    // An act has to be polled once with its key up before a press and release count.
    a0_input();  // the acts are ready
    INPUT_KeyState[INPUT_KEYBOARD][59] = 1;  // F2
    INPUT_KeyState[INPUT_KEYBOARD][66] = 1;  // F9
    a0_input();
    a0_input();
    EXPECT_TRUE(g_snapshots.empty());
    EXPECT_TRUE(g_modes.empty());
    INPUT_KeyState[INPUT_KEYBOARD][59] = 0;
    a0_input();
    // The snapshot is asked for with a null name. F9 is still held here, so only one of the two
    // keys has acted.
    EXPECT_EQ(g_snapshots, std::vector<const char*>{nullptr});
    EXPECT_TRUE(g_modes.empty());
    INPUT_KeyState[INPUT_KEYBOARD][66] = 0;
    MAIN_Windowed = true;
    a0_input();
    // The second poll after the release must not switch the mode again.
    a0_input();
    EXPECT_EQ(g_modes, std::vector<bool>{false});  // the opposite of the mode in use
    EXPECT_EQ(g_snapshots.size(), 1u);
    // With the close request on, the keys still work.
    MAIN_ScreenOn(22);
    // A new press has to be seen by one poll and its release by the next, which takes the count
    // from 1 to 2.
    INPUT_KeyState[INPUT_KEYBOARD][59] = 1;
    a0_input();
    INPUT_KeyState[INPUT_KEYBOARD][59] = 0;
    a0_input();
    EXPECT_EQ(g_snapshots.size(), 2u);
}

TEST_F(Dispatch, WithNoScreenOnNothingRunsAndTheGameGoesOn) {
    EXPECT_EQ(Calls(a0_input), std::vector<int>{});
    EXPECT_EQ(Calls(a0_update), std::vector<int>{});
    EXPECT_EQ(Calls(a0_draw), std::vector<int>{});
    EXPECT_FALSE(MAIN_QuitFlag);
}

}  // namespace
