// The frame clock: clamped frame times and the FPS average.
#include <gtest/gtest.h>

#include "engine/core/main.h"

namespace {

struct StepCase {
    std::uint32_t step;
    std::int32_t delta;
};

TEST(FrameClock, ClampsEachFrame) {
    const StepCase cases[] = {{0, 0}, {30, 30}, {50, 50}, {51, 50}, {120, 50}, {500, 50}, {501, 0}, {600, 0}};
    for (const StepCase& c : cases) {
        MAIN_TimerInitAt(1000);
        MAIN_UpdateTimeAt(1000 + c.step);
        EXPECT_EQ(MAIN_FrameDelta, c.delta) << "step " << c.step;
        EXPECT_EQ(MAIN_GetEngineTime(), c.delta);
    }
}

TEST(FrameClock, WrappedCounterCountsZeroAndResumes) {
    MAIN_TimerInitAt(0xFFFFFFF0u);
    MAIN_UpdateTimeAt(5);  // the counter wrapped
    EXPECT_EQ(MAIN_FrameDelta, 0);
    MAIN_UpdateTimeAt(25);
    EXPECT_EQ(MAIN_FrameDelta, 20);
    EXPECT_EQ(MAIN_GetEngineTime(), 20);
}

TEST(FrameClock, FpsAveragesEachSecondWithThePrevious) {
    MAIN_Params.log_fps = false;
    std::uint32_t now = 0;
    MAIN_TimerInitAt(now);
    // 60 frames of 17 ms pass 1000 ms on the 59th: FPS = (0 + 59) / 2.
    int frames = 0;
    while (MAIN_GetFps() == 0 && frames < 100) {
        now += 17;
        MAIN_UpdateTimeAt(now);
        ++frames;
    }
    EXPECT_EQ(frames, 59);
    EXPECT_EQ(MAIN_GetFps(), 29);
    // The next second of 10 ms frames: 100 frames once past the carried 3 ms.
    int more = 0;
    while (MAIN_GetFps() == 29 && more < 200) {
        now += 10;
        MAIN_UpdateTimeAt(now);
        ++more;
    }
    EXPECT_EQ(more, 100);
    EXPECT_EQ(MAIN_GetFps(), (29 + 100) / 2);
}

TEST(FrameClock, PausesDoNotAdvanceEngineTime) {
    MAIN_TimerInitAt(0);
    MAIN_UpdateTimeAt(16);
    MAIN_UpdateTimeAt(5016);  // five seconds away
    MAIN_UpdateTimeAt(5032);
    EXPECT_EQ(MAIN_GetEngineTime(), 32);
}

}  // namespace
