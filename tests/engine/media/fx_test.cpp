// Effects on real definitions: the run's life (stop flags, lifetime,
// restarts), start parameters, getters, the frame animation and its guards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/fx_sprite.h"
#include "engine/media/fx.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::WriteFile;

// Runs CFX effects against a small Lua settings table and checks what Update answers and the
// getters show. The fixture loads this table as the settings, each test starts an entry by name,
// and the log collects what goes wrong on the way. Two clocks drive an effect: the seconds passed
// to Update move its lifetime, pause and motion, while the frame animation takes whole
// milliseconds from the global MAIN_FrameDelta. Lifetimes, delays and curve x values in the table
// are in milliseconds, so a lifetime of 250 is crossed by the third Update(0.1).
const char* const kData = R"(
screen = {}
FX = {
  no_fx = { stopflags = 1, lifetime = 5 },   -- never read: no_fx is the empty effect
  ends_at_once = { stopflags = 1, lifetime = 0 },
  quarter = { stopflags = 1, lifetime = 250 },
  three_runs = { stopflags = 1, lifetime = 200, restarts = 2 },
  endless = { stopflags = 1, lifetime = 200, restarts = -1 },
  open_ended = {},
  placed = { pos = { 10, 20, 30, 40 } },
  line = { stopflags = 2, pos = { 10, 20, 30, 40 }, motion = { type = 1 },
           velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
  only_h = { hscale = { type = 1, param = 0, data = { 0, 2, 2 } } },
  loud = { color_r = { type = 1, param = 0, data = { 0, 300, 300 } },
           color_g = { type = 1, param = 0, data = { 0, -0.5, -0.5 } } },
  modules = { additional_modules = { { name = "glow", func = { type = 1, param = 0, data = { 0, 7, 7 } } },
                                     { name = "glow", func = { type = 1, param = 0, data = { 0, 9, 9 } } },
                                     "not a table" } },
  wrap = { counter = { 0, 0, 0, 3, 0, -10000, 0, 1, 0, 100 } },
  pingpong = { counter = { 1, 0, 0, 3, 0, -10000, 0, 1, 0, 100 } },
  backward = { counter = { 0, 1, 0, 3, 3, -10000, 0, 1, 0, 100 } },
  runon = { counter = { 2, 0, 0, 3, 0, -10000, 0, 1, 0, 100 } },
  steps = { counter = { 0, 0, 0, 9, 0, -10000, 0, 2, 0, 100 } },
  stopping = { counter = { 0, 0, 0, 3, 0, 3, 2, 1, 0, 100 } },
  slow_two = { counter = { 0, 0, 0, 5, 0, -10000, 0, 1, 0, 100, 2, 400, 1000, 50 } },
  half_back = { counter = { 1, 1, 0, 3, 3, -10000, 0, 1, 0, 100, 1000, 50 } },
  zero_delay = { counter = { 0, 0, 0, 3, 0, -10000, 0, 1, 0, 0 } },
  odd_group = { counter = { 0, 0, 0, 3, 0, -10000, 0, 1, 0, 100, 150, 7, 1, 300 } },
}
)";

class Fx : public testsupport::EngineFolderTest {
protected:
    void SetUp() override {
        UseFreshParams();
        StartSettings(kData);
        // The frame time is a global, so it is zeroed before and after each test; otherwise a
        // value left by one test would advance the frames in the next.
        MAIN_FrameDelta = 0;
    }
    void TearDown() override {
        EngineFolderTest::TearDown();
        MAIN_FrameDelta = 0;
    }
    // The frames shown after each of `updates` updates of `ms` each.
    static std::vector<int> Frames(CFX& fx, int ms, int updates) {
        // Update gets 0 seconds, so the effect's own clock stands still and only the frame
        // animation advances, by ms an update. The global keeps ms after the return, and the
        // effect keeps its unspent milliseconds, so a second call on it goes on from there.
        std::vector<int> out;
        MAIN_FrameDelta = ms;
        for (int i = 0; i < updates; ++i) {
            fx.Update(0);
            out.push_back(fx.GetFrame());
        }
        return out;
    }
};

TEST_F(Fx, RunsEndAsTheirStopFlagsLifetimeAndRestartsSay) {
    struct Case {
        const char* name;
        std::vector<bool> results;  // Update(0.1) answers in order
    } cases[] = {
        {"ends_at_once", {false, false, false}},
        {"quarter", {false, false, true, false, false}},
        {"three_runs", {false, false, false, false, false, true, false}},
        {"endless", {false, false, false, false, false, false, false, false}},
        {"open_ended", {false, false, false, false}},
        {"no_fx", {false, false, false}},
    };
    for (const Case& c : cases) {
        CFX fx;
        EXPECT_TRUE(fx.Update(0.1f)) << "a new effect is stopped";
        fx.StartByName(c.name, -1000, -1000, -1000, -1000);
        std::vector<bool> got;
        for (std::size_t i = 0; i < c.results.size(); ++i) got.push_back(fx.Update(0.1f));
        EXPECT_EQ(got, c.results) << c.name;
    }
    CFX endless;
    endless.StartByName("endless", -1000, -1000, -1000, -1000);
    for (int i = 0; i < 5; ++i) endless.Update(0.1f);
    EXPECT_LT(endless.Time(), 0.2f);  // back to the start each time it reaches the lifetime
    // An explicit Stop ends even an effect with endless restarts, and it holds until Restart.
    endless.Stop();
    EXPECT_TRUE(endless.Update(0.1f));
    endless.Restart();
    EXPECT_FALSE(endless.Update(0.1f));
    EXPECT_EQ(log.Text().find("no_fx"), std::string::npos);  // the empty effect is no error
}

TEST_F(Fx, UnknownNamesAreLoggedAndLeaveTheEffectAlone) {
    CFX fx;
    fx.StartByName("nowhere", 5, 6, 7, 8);
    EXPECT_NE(log.Text().find("[ ERROR :( ] CFX.Start: fx not found: nowhere"), std::string::npos);
    EXPECT_TRUE(fx.IsStopped());
    // The caller's position is taken over even though the name was not found.
    EXPECT_FLOAT_EQ(fx.GetX(), 5);
}

// The first two numbers of pos stand in for a start given as -1000; coordinates the caller does
// give win over pos.
TEST_F(Fx, StartParametersComeFromPosWhereTheCallerGivesMinus1000) {
    CFX placed;
    placed.StartByName("placed", -1000, -1000, 300, 200);
    EXPECT_FLOAT_EQ(placed.GetX(), 10);
    EXPECT_FLOAT_EQ(placed.GetY(), 20);

    CFX line;
    line.StartByName("line", -1000, -1000, 310, 20);  // from (10, 20), 300 to the right
    ASSERT_NE(line.Motion(), nullptr);
    EXPECT_FLOAT_EQ(line.GetX(), 10);
    EXPECT_FALSE(line.Update(1.0f));
    EXPECT_NEAR(line.GetX(), 110, 0.01);
    EXPECT_FALSE(line.Update(1.0f));
    // At 100 a second the line is at 210 after two updates; another 1.5 s would carry it to 360,
    // but it is held at its end, 310. With stopflags 2 that arrival ends the effect, in the same
    // update.
    EXPECT_TRUE(line.Update(1.5f));  // the motion stopped at the end
    EXPECT_NEAR(line.GetX(), 310, 0.01);
    EXPECT_NEAR(line.GetY(), 20, 0.01);

    CFX copy = line;  // a copy has its own motion
    copy.Restart();
    EXPECT_NEAR(copy.GetX(), 10, 0.01);
    EXPECT_NEAR(line.GetX(), 310, 0.01);
}

TEST_F(Fx, GettersAndTheirDefaults) {
    CFX none;
    none.StartByName("open_ended", 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(none.GetVelocity(), 0);
    EXPECT_FLOAT_EQ(none.GetAngle(), 0);
    EXPECT_FLOAT_EQ(none.GetHScale(), 1);
    EXPECT_FLOAT_EQ(none.GetVScale(), 1);
    EXPECT_EQ(none.GetAlpha(), 255);
    EXPECT_EQ(none.GetBlue(), 255);
    EXPECT_EQ(none.GetCounter(), 0);
    EXPECT_FLOAT_EQ(none.GetModuleValue("glow"), 0);

    CFX h;
    h.StartByName("only_h", 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(h.GetVScale(), 2);  // vscale follows hscale

    CFX loud;
    loud.StartByName("loud", 0, 0, 0, 0);
    EXPECT_EQ(loud.GetRed(), 300);  // no clamping here
    // The curve gives -0.5, which becomes 0 as a whole number, not -1.
    EXPECT_EQ(loud.GetGreen(), 0);

    CFX m;
    m.StartByName("modules", 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(m.GetModuleValue("glow"), 7);  // the first of a name stays
}

TEST_F(Fx, SetDelayHoldsTheClockAtTheStartOfEachRun) {
    CFX fx;
    fx.StartByName("line", 0, 0, 1000, 0);
    fx.SetDelay(500, 0);
    EXPECT_TRUE(fx.IsPaused());
    // Four steps make 0.4 s, still inside the 0.5 s pause, so the motion has not left its start.
    for (int i = 0; i < 4; ++i) fx.Update(0.1f);
    EXPECT_FLOAT_EQ(fx.GetX(), 0);
    fx.Update(0.1f);  // the pause clock reaches 0.5 s
    fx.Update(0.1f);
    EXPECT_GT(fx.GetX(), 0);
    EXPECT_FALSE(fx.IsPaused());
    fx.SetDelay(500, 0);  // already past the step: nothing changes
    const float x = fx.GetX();
    fx.Update(0.1f);
    EXPECT_GT(fx.GetX(), x);
}

// The rows of kData differ in few values, which shows what each does. With first value 0 the frame
// after 3 is 0, with 1 it is 2, and with 2 it is 4. Each update is 1 ms longer than the delay, so
// it advances one frame, and the carried excess stays too small to add another. In slow_two the
// pair 2, 400 holds frame 2 for 400 ms: 2 ms carried in plus four updates of 101 make 406, hence 3
// on the sixth update.
TEST_F(Fx, FrameSequences) {
    struct Case {
        const char* name;
        int ms;
        std::vector<int> frames;
    } cases[] = {
        {"wrap", 101, {1, 2, 3, 0, 1}},
        {"pingpong", 101, {1, 2, 3, 2, 1, 0, 1}},
        {"backward", 101, {2, 1, 0, 3, 2}},
        {"runon", 101, {1, 2, 3, 4, 5}},
        {"steps", 101, {2, 4, 6, 8, 0}},
        {"stopping", 101, {1, 2, 3, 0, 1, 2, 3, 3, 3}},
        {"slow_two", 101, {1, 2, 2, 2, 2, 3}},
        {"half_back", 51, {2, 1, 0, 1, 1, 2, 2}},  // 50 ms backward; forward again at 100 ms
        {"___SCNT_80_12_", 81, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}},
    };
    for (const Case& c : cases) {
        CFX fx;
        fx.StartByName(c.name, 0, 0, 0, 0);
        EXPECT_EQ(Frames(fx, c.ms, static_cast<int>(c.frames.size())), c.frames) << c.name;
    }
    CFX stopping;
    stopping.StartByName("stopping", 0, 0, 0, 0);
    // Seven updates bring frame 3 up for the second time, which is where this counter stops for
    // good.
    Frames(stopping, 101, 7);
    EXPECT_TRUE(stopping.IsFramesFinished());
    EXPECT_TRUE(stopping.IsFinished());
}

TEST_F(Fx, OneLongFrameAdvancesSeveralAndCarriesTheRest) {
    CFX fx;
    fx.SetFrames(10, 20);
    // 50 ms holds two delays of 20, and the remaining 10 is kept for the next update.
    EXPECT_EQ(Frames(fx, 50, 1), std::vector<int>{2});
    EXPECT_EQ(Frames(fx, 11, 1), std::vector<int>{3});  // 10 carried + 11 > 20
}

TEST_F(Fx, FrameCountersCannotHang) {
    for (const char* name : {"zero_delay", "___SCNT_0_4_"}) {
        CFX fx;
        fx.StartByName(name, 0, 0, 0, 0);
        MAIN_FrameDelta = 50;
        fx.Update(0);  // a delay below 1 ms counts as 1: the update ends
        EXPECT_GE(fx.GetFrame(), 0) << name;
    }
    CFX odd;
    odd.StartByName("odd_group", 0, 0, 0, 0);
    EXPECT_NE(log.Text().find("CFX.LoadFrames: frame 150 of \"odd_group\" is outside 0..99: skipped"),
              std::string::npos);
    // The skipped pair 150, 7 must not throw off the pairs after it. Three updates add up to 303
    // ms, but the first 100 went on frame 0, so frame 1 has had only 203 of its 300.
    EXPECT_EQ(Frames(odd, 101, 3), (std::vector<int>{1, 1, 1}));  // frame 1 still got its 300 ms
    CFX many;
    many.SetFrames(150, 10);
    EXPECT_NE(log.Text().find("150 frames asked for, 100 used"), std::string::npos);
    many.SetFrame(99);
    EXPECT_EQ(many.GetFrame(), 99);
    // Only 0..99 can be shown, so asking for 120 must leave the frame at 99.
    many.SetFrame(120);
    EXPECT_EQ(many.GetFrame(), 99);
}

TEST_F(Fx, EveryEffectOfTheSampleDataRunsCleanly) {
    // The settings are closed before the file is replaced and opened again after, so the names
    // below come from the sample data and not from kData.
    INI_Close();
    WriteFile(game / "q_engine_data.lua", testsupport::ReadFile(testsupport::SourceDataDir() + "/q_engine_data.lua"));
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    char name[INI_KEY_SIZE];
    int effects = 0;
    // Passing 0 asks for the first key of FX and 1 for the one after name; INI_Failed turning true
    // marks the end of the table.
    for (INI_NextGlobalKey(name, "FX", 0); !INI_Failed(); INI_NextGlobalKey(name, "FX", 1)) {
        SCOPED_TRACE(name);
        ++effects;
        CFX fx;
        fx.StartByName(name, -1000, -1000, -1000, -1000);
        MAIN_FrameDelta = 16;
        bool ended = false;
        // The bound of 600 frames, about 9.6 s, is needed because an effect without an end would
        // never answer true.
        for (int frame = 0; frame < 600 && !ended; ++frame) {
            ended = fx.Update(0.016f);
            // Colours stay in range and what moves stays near the screen.
            EXPECT_GE(fx.GetAlpha(), 0);
            EXPECT_LE(fx.GetAlpha(), 255);
            if (fx.Motion()) {
                EXPECT_GT(fx.GetX(), -400);
                EXPECT_LT(fx.GetX(), 1200);
            }
        }
    }
    // Without a minimum count, an empty FX table would skip the loop and pass.
    EXPECT_GE(effects, 9);
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

// Width and half height both fall back to 10, so the half is not derived from a full height. The
// empty log shows that none of these calls counts as an error.
TEST_F(Fx, SpriteWithoutASpriteDoesNothing) {
    CFXSprite s;
    EXPECT_EQ(s.GetW(), 10);
    EXPECT_EQ(s.GetHalfH(), 10);
    EXPECT_EQ(s.GetDrawX(), 0);
    s.Draw();
    s.SetColor(1, 2, 3, 4);
    s.SetFXName("wrap", true);
    EXPECT_EQ(s.Free(), 1);
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
