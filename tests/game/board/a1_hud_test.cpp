// The score's clamps, the level timer (growth, the first click, time given
// back in steps, the warning), the HUD's numbers, the emerald counter's
// texts and bar heights, the reset and the stored outcome.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/board/a1_hud.h"
#include "game/board/a1_score.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/flight_view.h"

namespace {

// Kept at file level because the plain function FrameMs reads it; SetUp puts it back to 16 for
// each test.
int g_frame_ms = 16;
int FrameMs() { return g_frame_ms; }
// Stands in for the named integers: the growth runs back 80 ms for each ms of frame time, and the
// warning begins at 15 seconds left. Other keys give 0.
int Named(const char* key, int) {
    if (std::strcmp(key, "a1_timer_growth_k") == 0) return 80;
    if (std::strcmp(key, "a1_timer_warning") == 0) return 15000;
    return 0;
}

class HudView : public boardtest::FlightView {
public:
    int clock_starts = 0;
    // While true, each step reports that the warning clock has finished, so a test can bring on
    // the repeat without waiting for real time.
    bool clock_runs_out = false;
    int resets = 0;
    void WarningClockStart() override { ++clock_starts; }
    bool WarningClockStep() override { return clock_runs_out; }
    void HudReset() override { ++resets; }
};

class Hud : public boardtest::FlightTest {
protected:
    HudView hv;
    void SetUp() override {
        FlightTest::SetUp();
        // Set after the base SetUp, so this view with its clock and reset counters is the one in
        // use when the test starts.
        a1_view_use(&hv);
        a1_named_int_use(Named);
        g_frame_ms = 16;
        a1_frame_ms_use(FrameMs);
        Data("a1_constants.timer_add_vel = 100; a1_constants.timer_add_kol = 1000");
        a1_board.time_limit_ms = 60000;
    }
    void TearDown() override {
        // The hooks point at functions of this file, so they are taken out before the base clears
        // up.
        a1_named_int_use(nullptr);
        a1_frame_ms_use(nullptr);
        FlightTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) a1_timer_update();
    }
};

TEST_F(Hud, ScoresStayWithinTheirBoundsAndTheMaximum) {
    struct Case {
        int total, level, points, max_score, total_after, level_after;
    };
    // Total and level score are clamped separately: with a maximum of 120, 100 + 50 stops at 120
    // while the level's 20 + 50 stays 70. The last row's sum of 4000000000 does not fit a 32-bit
    // int, so the clamp must hold without the addition wrapping to a negative score.
    const Case cases[] = {
        {9999998, 9999998, 5, 9999999, 9999999, 9999999},
        {40, 10, -50, 9999999, 0, 0},
        {100, 20, 50, 120, 120, 70},
        {2000000000, 0, 2000000000, 9999999, 9999999, 9999999},
    };
    for (const Case& c : cases) {
        Data("a1_score.max_score = " + std::to_string(c.max_score));
        a1_board.total_score = c.total;
        a1_board.level_score = c.level;
        a1_score_add(c.points);
        EXPECT_EQ(a1_board.total_score, c.total_after) << c.total << " + " << c.points;
        EXPECT_EQ(a1_board.level_score, c.level_after) << c.level << " + " << c.points;
    }
}

TEST_F(Hud, TheGrowthRunsBackToZeroAndTheClockWaitsForTheFirstClick) {
    a1_board.elapsed_ms = a1_board.time_limit_ms - 1;
    a1_board.timer_growth = true;
    Frames(1);
    // One frame takes back 80 * 16 = 1280 ms, from 59999 to 58719.
    EXPECT_EQ(a1_board.elapsed_ms, 60000 - 1 - 80 * 16);
    // Another 46 frames are enough to reach 0. The rest show that the clock stops there and does
    // not go negative.
    Frames(100);
    EXPECT_EQ(a1_board.elapsed_ms, 0);
    EXPECT_FALSE(a1_board.timer_growth);
    EXPECT_EQ(hv.Played("time_warning"), 0) << "no warning while the bar fills";

    Frames(10);
    EXPECT_EQ(a1_board.elapsed_ms, 0) << "not before the first click";
    // Play time has counted all 1 + 100 + 10 frames, during the growth and before the first click
    // too, unlike the level clock.
    EXPECT_EQ(a1_board.play_time_ms, 111 * 16);
    a1_board.timer_running = true;
    Frames(10);
    EXPECT_EQ(a1_board.elapsed_ms, 160);
    // One more frame would make 60006, past the limit.
    a1_board.elapsed_ms = 59990;
    Frames(1);
    EXPECT_EQ(a1_board.elapsed_ms, 60000) << "at most the limit";
    a1_board.intro_running = true;
    a1_board.elapsed_ms = 100;
    Frames(1);
    EXPECT_EQ(a1_board.elapsed_ms, 100) << "still during a sequence";
}

TEST_F(Hud, PendingTimeComesBackInStepsNeverMoreThanDueNorBelowZero) {
    struct Case {
        const char* name;
        int vel, kol, pending, elapsed, dt, frames;
        int pending_after, elapsed_after;
    };
    // A step comes when the clock is above vel, not equal to it, and the rest is carried on. With
    // frames of 50 ms and vel 100 the clock reads 50, 100, 150: the first step falls in frame 3,
    // the next in frames 5 and 7. So 4 frames give one step and 7 give three.
    const Case cases[] = {
        {"three steps of a second, one each 100 ms", 100, 1000, 3000, 10000, 50, 7, 0, 7000},
        {"a step once the clock exceeds its time", 100, 1000, 3000, 10000, 50, 4, 2000, 9000},
        {"never below 0", 100, 1000, 3000, 1500, 50, 7, 0, 0},
        {"a last part step gives only what is left", 100, 1000, 1500, 10000, 50, 10, 0, 8500},
        {"steps quicker than the frame", 10, 1000, 2500, 10000, 50, 3, 0, 7500},
        {"a step time of 0 counts as 1 ms and ends", 0, 1000, 2500, 10000, 50, 1, 0, 7500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a1_board.pending_time_ms = c.pending;
        a1_board.elapsed_ms = c.elapsed;
        // The clock keeps its rest between calls, so a leftover from the case before would shift
        // the first step.
        a1_board.time_add_clock = 0;
        for (int i = 0; i < c.frames; ++i) {
            a1_time_add_step(c.dt, c.vel, c.kol);
            EXPECT_GE(a1_board.pending_time_ms, 0);
            // Checked after every frame and not just at the end, so a step that gives too much and
            // is corrected later still fails.
            EXPECT_LE(c.elapsed - a1_board.elapsed_ms, c.pending) << "more than was due";
        }
        EXPECT_EQ(a1_board.pending_time_ms, c.pending_after);
        EXPECT_EQ(a1_board.elapsed_ms, c.elapsed_after);
    }
}

TEST_F(Hud, TheWarningSwitchesTheBarAndRepeatsItsSoundUntilTimeIsOut) {
    a1_board.timer_running = true;
    a1_board.elapsed_ms = 40000;
    Frames(1);
    EXPECT_EQ(a1_board.timer_switch_frame, 0);
    // The frame adds its 16 ms before the comparison, which leaves 14984 ms, inside the 15000 of
    // the warning.
    a1_board.elapsed_ms = 45000;  // 15 s left
    Frames(1);
    EXPECT_EQ(a1_board.timer_switch_frame, 1);
    EXPECT_TRUE(a1_board.timer_warning);
    EXPECT_EQ(hv.clock_starts, 1);
    EXPECT_EQ(hv.Played("time_warning"), 0) << "the first sound comes when the clock has run once";
    Frames(5);
    EXPECT_EQ(hv.clock_starts, 1);
    hv.clock_runs_out = true;
    // Each finished run plays the sound and starts the clock again: two frames give two sounds and
    // raise the starts from 1 to 3.
    Frames(2);
    EXPECT_EQ(hv.Played("time_warning"), 2);
    EXPECT_EQ(hv.clock_starts, 3);
    a1_board.elapsed_ms = a1_board.time_limit_ms;
    Frames(2);
    EXPECT_EQ(hv.Played("time_warning"), 2) << "silent at time out";

    // The warning is not final. With enough time given back it switches off, and the bar returns
    // to its first frame.
    a1_board.elapsed_ms = 1000;  // time flew in
    Frames(1);
    EXPECT_EQ(a1_board.timer_switch_frame, 0);
    EXPECT_FALSE(a1_board.timer_warning);
}

TEST(EmeraldCounter, ShowsTheCountUntilTheLastStepAndTheCompleteCastleAlone) {
    const struct {
        const char* what;
        int score, stage, next;
        bool complete, counter, reached;
    } cases[] = {
        {"short of the next step", 40, 0, 50, false, true, false},
        {"the next step paid for", 50, 0, 50, false, true, true},
        {"every emerald, steps still to build", 1500, 13, 1500, false, true, true},
        {"every emerald, several steps behind", 1500, 5, 400, false, true, true},
        {"the castle complete", 1500, 14, 0, true, false, false},
        {"the castle complete, score short", 900, 14, 0, true, false, false},
    };
    for (const auto& c : cases) {
        // The stage alone decides whether the castle is complete: 900 of 1500 emeralds at stage 14
        // still count as complete. Until then the counter shows, and reached means that the score
        // covers the next step's price, as 1500 does for 400.
        const A1_EmeraldTexts t = a1_emerald_texts(c.score, c.stage, 1500, c.next);
        EXPECT_EQ(t.complete, c.complete) << c.what;
        EXPECT_EQ(t.counter, c.counter) << c.what;
        EXPECT_EQ(t.reached, c.reached) << c.what;
    }
}

TEST_F(Hud, NumbersAreZeroPaddedAndLevelsCountWithinTheirLocation) {
    const struct {
        int value, digits;
        const char* text;
    } pads[] = {{0, 7, "0000000"},       {5, 7, "0000005"}, {1234, 7, "0001234"}, {999999, 7, "0999999"},
                {9999999, 7, "9999999"}, {45, 5, "00045"},  {100, 5, "00100"},    {1500, 5, "01500"}};
    for (const auto& p : pads) {
        char out[16];
        a1_padded(p.value, p.digits, out, sizeof out);
        EXPECT_STREQ(out, p.text);
    }
    // Each bound is the first index of the next location, so index 12 is level 12 - 10 + 1 = 3 of
    // location 1. An index past the last bound belongs to no listed location and comes out as
    // location 0 with its plain number, 25 as level 26.
    const int bounds[] = {10, 20};
    const struct {
        int index, location, level;
    } levels[] = {{0, 0, 1}, {9, 0, 10}, {10, 1, 1}, {12, 1, 3}, {19, 1, 10}, {25, 0, 26}};
    for (const auto& l : levels) {
        // Started at -1, which no expected result uses, so an output left unwritten fails the
        // check.
        int location = -1, level = -1;
        a1_location_level(l.index, bounds, 2, location, level);
        EXPECT_EQ(location, l.location) << l.index;
        EXPECT_EQ(level, l.level) << l.index;
    }
}

TEST_F(Hud, BarHeightsFollowTimeAndFillAndSurviveAZeroLimitOrNeed) {
    EXPECT_EQ(a1_timer_bar_height(60000, 0, 340), 340);
    // The bar shows the time left: 30000 of 60000 is half of 340, hence 170. A negative elapsed
    // time would give more than the full height and is cut to 340.
    EXPECT_EQ(a1_timer_bar_height(60000, 30000, 340), 170);
    EXPECT_EQ(a1_timer_bar_height(60000, 60000, 340), 0);
    EXPECT_EQ(a1_timer_bar_height(0, 0, 340), 0);
    EXPECT_EQ(a1_timer_bar_height(60000, -60000, 340), 340) << "at most the picture's height";

    // Here the bar grows with the fill: 10 of 20 gives half of 72. Overfilling gives 0 where the
    // timer's bar stops at its full height, so the two functions cannot replace each other.
    EXPECT_EQ(a1_fill_bar_height(10, 20, 72), 36);
    EXPECT_EQ(a1_fill_bar_height(0, 20, 72), 0);
    EXPECT_EQ(a1_fill_bar_height(20, 20, 72), 72);
    EXPECT_EQ(a1_fill_bar_height(30, 20, 72), 0) << "above 100 percent no bar";
    EXPECT_EQ(a1_fill_bar_height(5, 0, 72), 0);
}

TEST_F(Hud, TheResetStartsALevelsClocksAndTheOutcomeGoesIntoTheProfile) {
    A1_Board& b = a1_board;
    b.elapsed_ms = 5;
    b.timer_running = b.timer_growth = b.timer_warning = b.emerald_fx_shown = true;
    // Any value but 0 would do; it makes a counter the reset forgets show up in the sum below.
    b.level_score = b.play_time_ms = b.pending_time_ms = b.time_add_clock = 9;
    b.timer_switch_frame = 1;
    a1_hud_reset();
    EXPECT_EQ(b.elapsed_ms + b.level_score + b.play_time_ms + b.pending_time_ms + b.time_add_clock, 0);
    EXPECT_FALSE(b.timer_running || b.timer_growth || b.timer_warning || b.emerald_fx_shown);
    EXPECT_EQ(b.timer_switch_frame, 0);
    EXPECT_EQ(hv.resets, 1);

    // The profile keeps a separate entry for each game mode, so the outcome must land in the
    // current mode's.
    const int m = a0_options.game_mode;
    a0_profile.max_level[m] = 7;
    b.lives = 4;
    b.total_score = 1234;
    // The level is stored even when it is lower than before, but the maximum only rises: 5 leaves
    // it at 7, and 9 lifts it to 9.
    a1_progress_store(5);
    EXPECT_EQ(a0_profile.level[m], 5);
    EXPECT_EQ(a0_profile.max_level[m], 7);
    EXPECT_EQ(a0_profile.lives[m], 4);
    EXPECT_EQ(a0_profile.score[m], 1234);
    a1_progress_store(9);
    EXPECT_EQ(a0_profile.max_level[m], 9);
}

}  // namespace
