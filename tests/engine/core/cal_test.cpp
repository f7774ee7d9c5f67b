// Random numbers, the 100 ms random tick and plane geometry.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/cal.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::TempDir;

// The first n values rand gives after srand(seed).
std::vector<int> RandSequence(unsigned seed, int n) {
    // Seeding restarts the sequence and the loop then moves it on by n draws, so a test must call
    // srand with the same seed again before it compares later draws with this list.
    std::srand(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(std::rand());
    return out;
}

// MAIN_FrameDelta and the tick state are globals, so they are put back both before and after each
// test; otherwise time gathered by one test could bring on a tick early in the next. Tests that
// compare exact draws seed the generator themselves after SetUp.
class Cal : public ::testing::Test {
protected:
    void SetUp() override {
        LOG_ResetClock();
        MAIN_FrameDelta = 0;
        CAL_InitRandom();
    }
    void TearDown() override {
        MAIN_FrameDelta = 0;
        CAL_InitRandom();
    }

    // The order of these two members matters: capture builds its path from tmp, so tmp must be
    // constructed first and destroyed last.
    TempDir tmp;
    testsupport::LogCapture capture{tmp / "test.log"};
};

// ---- Random numbers ----

TEST_F(Cal, RandomWithAnEmptyRangeAnswersTheFirstArgumentWithoutDrawing) {
    const std::vector<int> ref = RandSequence(1234, 1);
    std::srand(1234);
    EXPECT_EQ(CAL_Random(5, 5), 5);
    EXPECT_EQ(CAL_Random(7, 3), 7);
    EXPECT_EQ(CAL_Random(-1, -4), -1);
    // This matches the first value of seed 1234 only if none of the three calls above took a draw.
    EXPECT_EQ(std::rand(), ref[0]);
}

TEST_F(Cal, RandomStaysInTheHalfOpenRangeAndReachesEveryValue) {
    std::srand(99);
    std::set<int> seen;
    // With seven possible values, 5000 draws leave practically no chance of missing one, and the
    // fixed seed makes the run repeatable on a given C library.
    for (int i = 0; i < 5000; ++i) {
        const int v = CAL_Random(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(Cal, RandomOverASpanWiderThanIntStaysInRange) {
    std::srand(7);
    // The span is 4000000000, more than INT_MAX (2147483647), so b - a cannot be worked out in
    // int. The check for a positive value shows that the upper part of the range is reached and
    // not just the part near a.
    const int a = -2000000000, b = 2000000000;
    bool positive = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = CAL_Random(a, b);
        ASSERT_GE(v, a);
        ASSERT_LT(v, b);
        positive = positive || v > 0;
    }
    EXPECT_TRUE(positive);
}

TEST_F(Cal, RandomBoolIsTrueForEvenDraws) {
    const std::vector<int> ref = RandSequence(555, 64);
    std::srand(555);
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        // Comparing call i with draw i also fixes the cost at one draw for each call: an extra
        // draw would shift all the later comparisons.
        EXPECT_EQ(CAL_RandomBool(), ref[i] % 2 == 0);
    }
}

// ---- The random tick ----

TEST_F(Cal, ChanceIsTrueExactlyInTickFramesAtSixtyFps) {
    // 16 ms frames: the accumulator passes 100 ms at these frames (1-based).
    const std::set<int> ticks = {7, 13, 19, 25, 32, 38, 44, 50, 57, 63, 69, 75, 82, 88, 94, 100};
    // The 16 ticks use up ref[0] to ref[15], so the closing check reads ref[16]; 20 values are
    // enough for that.
    const std::vector<int> ref = RandSequence(42, 20);
    std::srand(42);
    MAIN_FrameDelta = 16;
    // The time beyond 100 ms is carried over. Frame 7 reaches 112 and leaves 12, so six more
    // frames give 108 and a tick at frame 13; starting again from 0 would put it at frame 14.
    // Frame 25 lands on exactly 100, which already counts as a tick, and leaves 0, so the next one
    // takes seven frames.
    for (int frame = 1; frame <= 100; ++frame) {
        SCOPED_TRACE(frame);
        CAL_UpdateTick();
        const bool tick = ticks.count(frame) > 0;
        EXPECT_EQ(CAL_IsTick(), tick);
        // Any draw modulo 1 is 0, so with these arguments the answer depends on the tick alone.
        EXPECT_EQ(CAL_RandomChance(1, 0), tick);
    }
    // One draw per tick frame and none in the others.
    EXPECT_EQ(std::rand(), ref[ticks.size()]);
}

TEST_F(Cal, ChanceAtTenFpsTicksEveryFrame) {
    // A delta equal to the threshold leaves no remainder, so each update is a tick by itself.
    MAIN_FrameDelta = 100;
    for (int frame = 1; frame <= 20; ++frame) {
        SCOPED_TRACE(frame);
        CAL_UpdateTick();
        EXPECT_TRUE(CAL_RandomChance(1, 0));
    }
}

TEST_F(Cal, ChanceOffTickDrawsNothing) {
    const std::vector<int> ref = RandSequence(31, 1);
    std::srand(31);
    // One millisecond short of a tick.
    MAIN_FrameDelta = 99;
    CAL_UpdateTick();
    ASSERT_FALSE(CAL_IsTick());
    EXPECT_FALSE(CAL_RandomChance(1, 0));
    EXPECT_FALSE(CAL_RandomChance(5, 3));
    // Inside a tick these arguments answer true, so the false here shows that the tick decides
    // before the divisor is looked at.
    EXPECT_FALSE(CAL_RandomChance(0, 0));
    EXPECT_EQ(std::rand(), ref[0]);
}

TEST_F(Cal, ChanceInATickComparesTheDrawModuloN) {
    const std::vector<int> ref = RandSequence(77, 3);
    std::srand(77);
    MAIN_FrameDelta = 100;
    CAL_UpdateTick();
    ASSERT_TRUE(CAL_IsTick());
    EXPECT_TRUE(CAL_RandomChance(7, ref[0] % 7));
    // The value asked for is one off the real remainder, wrapping at 7: a draw with remainder 6 is
    // compared with (6 + 1) % 7 = 0, so the answer must be false.
    EXPECT_FALSE(CAL_RandomChance(7, (ref[1] + 1) % 7));
    // Without a divisor the draw counts as 0 and nothing is drawn.
    EXPECT_TRUE(CAL_RandomChance(0, 0));
    // A negative divisor is handled like 0: the draw counts as 0, which is not the 1 asked for.
    EXPECT_FALSE(CAL_RandomChance(-3, 1));
    // Of the four calls, the two with divisor 7 took a draw each, so the next value is ref[2].
    EXPECT_EQ(std::rand(), ref[2]);
}

TEST_F(Cal, InitRandomClearsTheTick) {
    MAIN_FrameDelta = 150;
    CAL_UpdateTick();
    ASSERT_TRUE(CAL_IsTick());
    // The 150 ms update left 50 ms over. If this call cleared just the tick and kept that
    // remainder, the 50 ms added below would make 100 and the last check would fail.
    CAL_InitRandom();
    EXPECT_FALSE(CAL_IsTick());
    // The accumulator went back to 0 too: 50 ms more is not a tick.
    MAIN_FrameDelta = 50;
    CAL_UpdateTick();
    EXPECT_FALSE(CAL_IsTick());
}

// ---- Geometry ----

TEST_F(Cal, PointInRectIncludesTheEdges) {
    // Both far edges belong to the rectangle, so a width of 10 from 0 covers the eleven values 0
    // to 10, and a rectangle of size 0 by 0 still holds its own corner.
    const struct {
        int x, y, left, top, w, h;
        bool in;
    } cases[] = {
        {10, 10, 0, 0, 10, 10, true}, {0, 0, 0, 0, 10, 10, true},   {5, 5, 0, 0, 10, 10, true},
        {11, 10, 0, 0, 10, 10, false}, {10, 11, 0, 0, 10, 10, false}, {-1, 5, 0, 0, 10, 10, false},
        {5, -1, 0, 0, 10, 10, false},  {3, 4, 3, 4, 0, 0, true},      {-5, -5, -10, -10, 5, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " in " << c.left << "," << c.top << " " << c.w
                                          << "x" << c.h);
        EXPECT_EQ(CAL_IsPointInRect(c.x, c.y, c.left, c.top, c.w, c.h), c.in);
    }
}

TEST_F(Cal, PointInCircleExcludesTheCircleLine) {
    // A point is inside when dx*dx + dy*dy is less than r*r: (6, 8) gives 100 against 100 and is
    // out, (6, 7) gives 85 and is in. By the same rule a radius of 0 holds nothing, not even the
    // centre.
    const struct {
        int x, y, cx, cy, r;
        bool in;
    } cases[] = {
        {10, 0, 0, 0, 10, false}, {9, 0, 0, 0, 10, true},   {6, 8, 0, 0, 10, false},  {6, 7, 0, 0, 10, true},
        {0, 0, 0, 0, 0, false},   {105, 96, 100, 100, 7, true}, {1998, 0, 0, 0, 1999, true},
        {-1999, 0, 0, 0, 1999, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " around " << c.cx << "," << c.cy << " r=" << c.r);
        EXPECT_EQ(CAL_IsPointInCircle(c.x, c.y, c.cx, c.cy, c.r), c.in);
    }
    // Radii and offsets up to 1999 are accepted without a warning; the next test starts at 2000.
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(Cal, PointInCircleOutsideTheGuardWarnsAndAnswersFalse) {
    // The cases take a radius that is too large, a negative one, and points 2000 away along either
    // axis. In the last case the x difference is 4294967294, which does not fit an int, so the
    // guard must not depend on an int subtraction.
    const struct {
        int x, y, cx, cy, r;
    } cases[] = {
        {10, 0, 0, 0, 2000},   {0, 0, 0, 0, -1},          {2000, 0, 0, 0, 10},
        {0, -2000, 0, 0, 10},  {2147483647, 0, -2147483647, 0, 10},
    };
    std::string expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " around " << c.cx << "," << c.cy << " r=" << c.r);
        EXPECT_FALSE(CAL_IsPointInCircle(c.x, c.y, c.cx, c.cy, c.r));
        // The time stamp can be written out in full because SetUp resets the log clock. The text
        // grows by one line for each case, so the comparison after the loop checks the number and
        // order of the warnings too.
        expected += "{00:00:00:000} [ WARNING :| ] Q_CAL.CAL_IsPointInCircle: invalid parameter: x=" +
                    std::to_string(c.x) + ", y=" + std::to_string(c.y) + ", x1=" + std::to_string(c.cx) +
                    ", y1=" + std::to_string(c.cy) + ", r=" + std::to_string(c.r) + "\n";
    }
    EXPECT_EQ(capture.Text(), expected);
}

TEST_F(Cal, GetAngleAtTheMarkedPoints) {
    // Angles start at 0 along positive x and grow towards positive y, so (0, 5) is 90 and (0, -5)
    // is 270. Two equal points have no direction and answer 180. Only the difference counts: (7,
    // -2) to (7, 40) is 90 as well.
    const struct {
        int x1, y1, x2, y2;
        double angle;
    } cases[] = {
        {0, 0, 10, 10, 45},  {0, 0, -10, 10, 135}, {0, 0, -10, -10, 225}, {0, 0, 10, -10, 315},
        {0, 0, 0, -5, 270},  {3, 3, 3, 3, 180},    {0, 0, 5, 0, 0},        {0, 0, -5, 0, 180},
        {0, 0, 0, 5, 90},    {7, -2, 7, 40, 90},   {7, -2, -30, -2, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        EXPECT_DOUBLE_EQ(CAL_GetAngle(c.x1, c.y1, c.x2, c.y2), c.angle);
    }
    // On the axes the answers are exact.
    EXPECT_EQ(CAL_GetAngle(0, 0, 0, -5), 270.0);
    EXPECT_EQ(CAL_GetAngle(0, 0, 0, 5), 90.0);
    EXPECT_EQ(CAL_GetAngle(0, 0, 5, 0), 0.0);
    EXPECT_EQ(CAL_GetAngle(0, 0, -5, 0), 180.0);
}

TEST_F(Cal, GetAngleMatchesAtan2OverAGrid) {
    const int origins[][2] = {{0, 0}, {100, -50}};
    for (const auto& o : origins) {
        for (int dx = -9; dx <= 9; ++dx)
            for (int dy = -9; dy <= 9; ++dy) {
                // atan2(0, 0) gives 0 while CAL_GetAngle answers 180 for equal points, so the
                // reference does not apply here.
                if (dx == 0 && dy == 0) continue;
                SCOPED_TRACE(::testing::Message() << "dx=" << dx << " dy=" << dy);
                double expected = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / M_PI;
                // atan2 covers -180 to 180 degrees, and CAL_GetAngle answers from 0 up to but not
                // including 360: dx = 0, dy = -1 gives -90, which becomes 270.
                if (expected < 0) expected += 360.0;
                const double a = CAL_GetAngle(o[0], o[1], o[0] + dx, o[1] + dy);
                EXPECT_GE(a, 0.0);
                EXPECT_LT(a, 360.0);
                EXPECT_NEAR(a, expected, 1e-9);
            }
    }
    // Far points and steep slopes.
    EXPECT_NEAR(CAL_GetAngle(0, 0, 1000000, -1), 360.0 - std::atan2(1.0, 1e6) * 180.0 / M_PI, 1e-9);
    // Both far points lie about 0.00006 degrees off an axis. That is well above the tolerance of
    // 1e-9, so an answer snapped to the axis would fail.
    EXPECT_NEAR(CAL_GetAngle(0, 0, -1, 1000000), 90.0 + std::atan2(1.0, 1e6) * 180.0 / M_PI, 1e-9);
}

TEST_F(Cal, RoundTakesHalvesDown) {
    // An exact half goes to the lower integer on both sides of zero: 2.5 gives 2, -2.5 gives -3
    // and -0.5 gives -1. std::round would give 3, -3 and -1.
    const struct {
        double v;
        int r;
    } cases[] = {
        {2.5, 2}, {-2.5, -3}, {2.51, 3}, {-2.4, -2}, {-2.6, -3}, {0.0, 0}, {2.0, 2}, {0.49, 0}, {-0.5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CAL_Round(c.v), c.r);
    }
}

// INT_MAX - INT_MIN is 4294967295, beyond int, so the last case needs the coordinates widened
// before they are subtracted.
TEST_F(Cal, GetDistance) {
    EXPECT_DOUBLE_EQ(CAL_GetDistance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(CAL_GetDistance(-3, -4, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(CAL_GetDistance(7, 7, 7, 7), 0.0);
    // Far apart points do not overflow int arithmetic.
    EXPECT_DOUBLE_EQ(CAL_GetDistance(INT_MIN, 0, INT_MAX, 0), 4294967295.0);
}

TEST_F(Cal, IsEqualWithinATenThousandth) {
    // The tolerance is absolute and works in both directions: 0.00005 apart is equal whichever
    // value comes first, 0.0002 is not. The pair -0.5 and 0.5 makes sure that the sign is not
    // lost.
    const struct {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0f, 1.0f, true},   {1.0f, 1.00005f, true}, {1.00005f, 1.0f, true},
        {1.0f, 1.0002f, false}, {-0.5f, 0.5f, false}, {0.0f, -0.00009f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(CAL_IsEqual(c.a, c.b), c.equal);
    }
}

}  // namespace
