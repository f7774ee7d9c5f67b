// Start-up, the frame loop and shutdown, run in-process with stub game
// callbacks on a headless window.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>

#include "engine/core/main.h"
#include "engine/run/main_run.h"
#include "platform/os/os.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Serves two ways: the stubs count their calls here, and the later fields tell them how to behave.
// The shutdown code starts at -1 so that "never called" differs from the real codes 0 and 1.
struct Calls {
    int open = 0, input = 0, update = 0, draw = 0, shutdown = 0, close_request = 0, focus_lost = 0, focus_gained = 0;
    int shutdown_code = -1;
    bool scene_open_at_shutdown = false;
    int open_result = 1;
    // Frames count from 1, so the default 0 means that no draw fails. The same holds for
    // quit_on_update.
    int draw_fails_on = 0;   // frame number whose draw returns 0
    int quit_on_update = 0;  // frame number whose update sets the quit flag
    int allow_close_after = 0;
};
// Global because the callbacks are plain functions with no context argument. SetUp resets it for
// each test.
Calls calls;

int StubOpen() { return ++calls.open, calls.open_result; }
int StubInput() { return ++calls.input, 1; }
// Returns 1 even when it asks to quit, so it is the flag that ends the loop and not the return
// value.
int StubUpdate() {
    ++calls.update;
    if (calls.update == calls.quit_on_update) {
        MAIN_ExitCode = 1;
        MAIN_QuitFlag = true;
    }
    return 1;
}
int StubDraw() {
    ++calls.draw;
    return calls.draw == calls.draw_fails_on ? 0 : 1;
}
int StubShutdown(int code) {
    ++calls.shutdown;
    calls.shutdown_code = code;
    // A scene the loop left open cannot be begun again.
    calls.scene_open_at_shutdown = MAIN_Hge && !MAIN_Hge->Gfx_BeginScene(0);
    // If the trial scene did open, it is closed again, so the probe leaves the engine as it found
    // it. Without an engine there is nothing to probe and the field stays false.
    if (MAIN_Hge && !calls.scene_open_at_shutdown) MAIN_Hge->Gfx_EndScene();
    return 1;
}
// With allow_close_after at 1, the first request gives 1 > 1 and is refused, and the second gives
// 2 > 1 and is accepted. With the default 0 the first is accepted.
bool StubCloseRequest() { return ++calls.close_request > calls.allow_close_after; }
void StubFocusLost() { ++calls.focus_lost; }
void StubFocusGained() { ++calls.focus_gained; }

// The screen mode differs from the 200 x 100 x 24 that SetUp puts in the parameters, so a test can
// tell which source was used.
const char* const kEngineData =
    "version = { DATA = { version = \"9.8.7\" } }\n"
    "screen = { SCREEN = { is_windowed = 1, bpp = 32, w = 320, h = 240 } }\n";

// A test arranges files and stub behaviour, calls Run for one complete start, loop and shutdown,
// and then looks at the counters, the log and the screen file left behind.
class EngineRun : public ::testing::Test {
protected:
    TempDir game;
    TempDir runtime;
    // Uses the path of runtime, so it must be declared after it: members are initialised in order
    // of declaration.
    testsupport::ScopedEnv env{{"XDG_RUNTIME_DIR", runtime.path().c_str()}, {"OLTRAVIA_DRIVE", nullptr}};
    // The lock against a second copy goes by the application name. A unique one keeps tests
    // running side by side from shutting each other out.
    std::string app = testsupport::UniqueAppName("engine-run");

    void SetUp() override {
        calls = Calls();
        MAIN_ResetParams();
        MAIN_ResetCallbacks();
        MAIN_CopyText(MAIN_Params.app_name, sizeof MAIN_Params.app_name, app.c_str());
        // Without the date the log is simply named after the application, which is the name Log()
        // reads.
        MAIN_Params.log_date = false;
        MAIN_Params.screen_w = 200;
        MAIN_Params.screen_h = 100;
        MAIN_Params.screen_bpp = 24;
        MAIN_Params.windowed = true;
        MAIN_Callbacks.open = StubOpen;
        MAIN_Callbacks.input = StubInput;
        MAIN_Callbacks.update = StubUpdate;
        MAIN_Callbacks.draw = StubDraw;
        MAIN_Callbacks.shutdown = StubShutdown;
        MAIN_Callbacks.close_request = StubCloseRequest;
        WriteFile(game / "q_engine_data.lua", kEngineData);
    }

    int Run() {
        // The engine looks for its data relative to the working directory. That directory changes
        // only for the run and is restored on return.
        testsupport::ScopedCwd cwd(game.path());
        return MAIN_Run(nullptr, nullptr, nullptr, 0);
    }
    std::string ScreenLua() const { return ReadFile(game / "userdata/screen.lua"); }
    std::string Log() const { return ReadFile(game / (app + ".log")); }
};

TEST_F(EngineRun, DrawReturningZeroEndsTheLoopInsideTheScene) {
    calls.draw_fails_on = 3;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(calls.open, 1);
    // Three calls of each kind show that a frame runs input, update and draw once each, and that
    // no further step follows the failed draw.
    EXPECT_EQ(calls.input, 3);
    EXPECT_EQ(calls.update, 3);
    EXPECT_EQ(calls.draw, 3);
    EXPECT_EQ(calls.shutdown, 1);
    EXPECT_EQ(calls.shutdown_code, 0);  // a failed frame saves nothing
    EXPECT_EQ(MAIN_ProcessStatus(), 1);  // and is no success
    EXPECT_TRUE(calls.scene_open_at_shutdown);
    EXPECT_EQ(MAIN_Hge, nullptr);
    // The comparison is exact to the byte, tabs and spaces included. The values come from the
    // engine data, since there was no user file.
    EXPECT_EQ(ScreenLua(),
              "screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 320;\n"
              "\th           = 240;\n}\n");
}

TEST_F(EngineRun, QuitFlagEndsTheLoopAfterTheStepThatSetIt) {
    calls.quit_on_update = 2;
    Run();
    EXPECT_EQ(calls.update, 2);
    // The flag is seen between update and draw, so the second frame is never drawn.
    EXPECT_EQ(calls.draw, 1);
    EXPECT_EQ(calls.shutdown_code, 1);
    // The two codes run opposite ways: an exit code of 1 means a normal end, and the process then
    // reports 0.
    EXPECT_EQ(MAIN_ProcessStatus(), 0);
}

TEST_F(EngineRun, FailedOpenRunsNoFrameAndSavesNothing) {
    calls.open_result = 0;
    testsupport::MakeDirs(game / "userdata");
    WriteFile(game / "userdata/options.lua.tmp", "half a save of an interrupted run");
    Run();
    // Leftover temporary files are removed during the start, even when the game's own open then
    // fails.
    EXPECT_FALSE(testsupport::Exists(game / "userdata/options.lua.tmp"));
    EXPECT_EQ(MAIN_ProcessStatus(), 1);
    EXPECT_EQ(calls.open, 1);
    EXPECT_EQ(calls.input, 0);
    EXPECT_EQ(calls.shutdown, 1);
    EXPECT_EQ(calls.shutdown_code, 0);
    // The screen file is written even so. It is the shutdown code of 0 that tells the game to save
    // nothing.
    EXPECT_NE(ScreenLua().find("w           = 320;"), std::string::npos);
    const std::string log = Log();
    EXPECT_NE(log.find("q_engine_lib v.9.8.7\npowered by q_engine v.2.29 build 45.2007.08.16\n"), std::string::npos);
    EXPECT_NE(log.find("[ :) ] Q_MAIN.Q_Open: userdata directory is \"" + game.path() + "/userdata\""),
              std::string::npos);
}

TEST_F(EngineRun, MissingEngineDataLeavesTheUsersScreenFileAlone) {
    std::remove((game / "q_engine_data.lua").c_str());
    testsupport::MakeDirs(game / "userdata");
    const std::string mine = "screen.SCREEN = { is_windowed = 0, bpp = 32, w = 1024, h = 768 }\n";
    WriteFile(game / "userdata/screen.lua", mine);
    Run();
    EXPECT_EQ(calls.open, 0);
    EXPECT_EQ(calls.shutdown_code, 0);
    // The engine writes this table over several lines, so even a rewrite with equal values would
    // show up against the one-line original.
    EXPECT_EQ(ScreenLua(), mine);
    EXPECT_NE(Log().find("[ ERROR :( ] LUA_INI.INI_Init: can't dofile q_engine_data.lua"), std::string::npos);
}

TEST_F(EngineRun, BrokenNamedValuesStopTheStart) {
    WriteFile(game / "q_engine_data.lua",
              std::string(kEngineData) + "gui_static_text = { DATA = { a = { { 1, 2, \"not an alignment\" } } } }\n");
    Run();
    // The bad value stops the start before the game's open callback, not at the moment the text
    // would first be used.
    EXPECT_EQ(calls.open, 0);
    EXPECT_EQ(calls.shutdown_code, 0);
}

TEST_F(EngineRun, SecondCopyEndsAtOnce) {
    // Stands for a copy already running, by holding the lock under the same application name.
    os::InstanceLock running;
    ASSERT_TRUE(running.Acquire(app));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(calls.open, 0);
    EXPECT_EQ(calls.shutdown, 0);
    // The second copy must stop before it opens the log, which would be the running copy's file.
    EXPECT_FALSE(testsupport::Exists(game / (app + ".log")));
}

TEST_F(EngineRun, DatedLogFileName) {
    MAIN_Params.log_date = true;
    calls.open_result = 0;
    Run();
    const std::regex dated(app + "_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.log");
    int found = 0;
    for (auto& e : std::filesystem::directory_iterator(game.path()))
        found += std::regex_match(e.path().filename().string(), dated);
    // Exactly one file matches, so the run keeps to the one dated name it chose at the start.
    EXPECT_EQ(found, 1);
}

struct ScreenCase {
    const char* name;
    const char* engine_screen;  // the engine data file's screen table
    const char* user_screen;    // userdata/screen.lua, or nullptr
    int w, h, bpp;
    bool windowed;
};

// A source counts only if its width, height and depth are all usable, otherwise all four values
// come from the next one. With zero width, for example, the depth becomes 24 from the parameters
// and not 32 from the file. Only the window flag may be absent, and that reads as full screen.
TEST_F(EngineRun, ScreenSettingsFallBackToTheParametersAsAWhole) {
    const ScreenCase cases[] = {
        {"no settings anywhere", "screen = {}", nullptr, 200, 100, 24, true},
        {"engine data only", "screen = { SCREEN = { is_windowed = 1, bpp = 32, w = 320, h = 240 } }", nullptr, 320,
         240, 32, true},
        {"user file wins", "screen = { SCREEN = { is_windowed = 1, bpp = 32, w = 320, h = 240 } }",
         "screen.SCREEN = { is_windowed = true, bpp = 16, w = 300, h = 200 }", 300, 200, 16, true},
        {"zero width", "screen = {}", "screen.SCREEN = { is_windowed = 1, bpp = 32, w = 0, h = 200 }", 200, 100, 24,
         true},
        {"no window flag reads as full screen", "screen = {}", "screen.SCREEN = { bpp = 32, w = 300, h = 200 }", 300,
         200, 32, false},
        {"no depth", "screen = {}", "screen.SCREEN = { is_windowed = 1, w = 300, h = 200 }", 200, 100, 24, true},
        {"broken user file", "screen = { SCREEN = { is_windowed = 1, bpp = 32, w = 320, h = 240 } }",
         "screen.SCREEN = { w = ", 320, 240, 32, true},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::MakeDirs(game / "userdata");
        // The previous case's run has written its own screen.lua, which would otherwise be read as
        // this case's user file.
        std::remove((game / "userdata/screen.lua").c_str());
        if (c.user_screen) WriteFile(game / "userdata/screen.lua", c.user_screen);
        WriteFile(game / "q_engine_data.lua", c.engine_screen);
        calls = Calls();
        // Refusing to open ends the run before any frame, and the screen mode has been chosen by
        // then.
        calls.open_result = 0;
        Run();
        EXPECT_EQ(MAIN_ScreenW, c.w);
        EXPECT_EQ(MAIN_ScreenH, c.h);
        EXPECT_EQ(MAIN_ScreenBpp, c.bpp);
        EXPECT_EQ(MAIN_Windowed, c.windowed);
        // What was used is what the next start reads.
        char expected[200];
        std::snprintf(expected, sizeof expected,
                      "screen.SCREEN\t= {\n\tis_windowed = %i;\n\tbpp         = %i;\n\tw           = %i;\n"
                      "\th           = %i;\n}\n",
                      c.windowed ? 1 : 0, c.bpp, c.w, c.h);
        EXPECT_EQ(ScreenLua(), expected);
    }
}

TEST_F(EngineRun, AWindowThatCannotBeMadeIsTriedOnceInTheParametersModeAndSaysWhy) {
    testsupport::MakeDirs(game / "userdata");
    WriteFile(game / "userdata/screen.lua", "screen.SCREEN = { is_windowed = 0, bpp = 32, w = 1024, h = 768 }\n");
    // An unknown driver name makes SDL's video start fail whatever the mode, so both the user's
    // mode and the fallback are tried and fail.
    testsupport::ScopedEnv no_video{{"SDL_VIDEODRIVER", "no-such-driver"}};
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(calls.open, 0);
    EXPECT_EQ(MAIN_ProcessStatus(), 1);
    const std::string log = Log();
    EXPECT_NE(log.find("[ ERROR :( ] Q_MAIN.Q_Open: 1024x768: can't start the video system: "), std::string::npos)
        << log;
    EXPECT_NE(log.find("; trying 200x100\n"), std::string::npos) << log;
    // The second failure is logged without a size, which sets it apart from the first. After it
    // the engine gives up.
    EXPECT_NE(log.find("[ ERROR :( ] Q_MAIN.Q_Open: can't start the video system: "), std::string::npos) << log;
    EXPECT_EQ(MAIN_ScreenW, 200);
    EXPECT_EQ(MAIN_ScreenH, 100);
}

TEST_F(EngineRun, FocusAndCloseReachTheGame) {
    const std::string script = game / "drive.txt";
    // Each wait lets that many frames pass, and the other lines inject one event each. The second
    // close is needed because the stub refuses the first.
    WriteFile(script, "wait 2\nfocus lost\nwait 1\nfocus gained\nclose\nwait 2\nclose\n");
    testsupport::ScopedEnv drive{{"OLTRAVIA_DRIVE", script.c_str()}};
    MAIN_Callbacks.focus_lost = StubFocusLost;
    MAIN_Callbacks.focus_gained = StubFocusGained;
    calls.allow_close_after = 1;  // the first close is refused, as a game asking the player would
    Run();
    EXPECT_EQ(calls.focus_lost, 1);
    EXPECT_EQ(calls.focus_gained, 1);
    EXPECT_EQ(calls.close_request, 2);
    EXPECT_EQ(calls.draw, 6);  // 2 + 1, one after the refused close, then 2
    EXPECT_EQ(calls.shutdown_code, 1);  // closing the window is a normal end
    EXPECT_FALSE(calls.scene_open_at_shutdown);
    // Gaining the focus again must also clear the engine's own flag, not just call the game.
    EXPECT_FALSE(MAIN_FocusLostFlag);
}

TEST_F(EngineRun, DefaultFocusAndTransitionSlotsDoNothing) {
    const std::string script = game / "drive.txt";
    WriteFile(script, "focus lost\nfocus gained\nclose\n");
    testsupport::ScopedEnv drive{{"OLTRAVIA_DRIVE", script.c_str()}};
    // Throws away the stubs that SetUp installed, so the loop runs on the engine's defaults. Only
    // shutdown is put back, to show that the run came to its end.
    MAIN_ResetCallbacks();
    MAIN_Callbacks.shutdown = StubShutdown;
    Run();
    // Called directly, as nothing in this run triggers it. The default slot must hold a function
    // that can be called.
    MAIN_Callbacks.transition(3);
    EXPECT_EQ(calls.shutdown, 1);
}

}  // namespace
