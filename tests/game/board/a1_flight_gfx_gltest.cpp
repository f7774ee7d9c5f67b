// The engine's side of the flights on real effects: a flight's path, run
// by the board's frame time, ends at the point it was sent to; a flight
// picture takes its sprite; a scatter's own motion starts where it is
// told, and stopping it ends it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"

namespace {

// Settings in the engine's own form: fly is a path effect and burst an effect with its own motion.
// The positions written here are replaced by those the tests pass in.
const char* const kEngineData = R"(
screen = {}
FX = {
  fly = { stopflags = 2, pos = { 0, 0, 100, 0 }, motion = { type = 1 },
          velocity = { type = 1, param = 0, data = { 0, 400, 400 } } },
  burst = { stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 },
            motion = { type = 2, data = { type = 1, param = 0, data = { 0, 0, 0 } } },
            velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
}
local dot = { '', 4, 4, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
  -1000, -1000, -1000 }
sprites = { SPRITES = { time_polet = dot } }
)";

// Stands in for the real clock so that each step lasts 16 ms on any machine.
int Frame16() { return 16; }

class FlightGfx : public testsupport::EngineFolderTest {
protected:
    void SetUp() override {
        UseFreshParams();
        StartSettings(kEngineData);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, 64, 64)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        a1_board = A1_Board{};
        a1_frame_ms_use(Frame16);
    }
    void TearDown() override {
        // The frame time source is global. Passing null takes Frame16 out again, so that tests run
        // later do not inherit it.
        a1_frame_ms_use(nullptr);
        // The flight pictures are globals too and are emptied before the sprite module they came
        // from is destroyed.
        for (A1_MoverGfx& g : a1_flight_gfx) g = A1_MoverGfx();
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }
};

TEST_F(FlightGfx, APathRunsOnTheFrameTimeToItsEndPoint) {
    A1_View& view = a1_engine_view();
    ASSERT_TRUE(view.Load(A1_PIC_FLIGHT, 5, "time_polet"));
    EXPECT_GE(a1_flight_gfx[5].sprite.Sprite(), 0);
    // Records count from 0, so A1_FLIGHTS is the first index past the end; it has to be refused.
    EXPECT_FALSE(view.Load(A1_PIC_FLIGHT, A1_FLIGHTS, "time_polet")) << "no such record";
    view.PathStart(A1_MOVER_FLIGHT, 5, "fly", 10, 20, 110, 20);
    // 100 pixels at 400 a second: 16 frames of 16 ms.
    int frames = 0;
    while (!view.PathStep(A1_MOVER_FLIGHT, 5) && frames < 100) ++frames;
    // 100 / 400 s is 250 ms, or 15.6 steps, so the 16th step arrives. The counter leaves out the
    // arriving step and would show 15; the bounds leave a little room. A path that never arrives
    // stops at 100 and fails the upper bound.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 17);
    int x = 0, y = 0;
    view.PathPos(A1_MOVER_FLIGHT, 5, x, y);
    // The end point is met exactly: 16 full steps of 6.4 pixels would make 102.4, so the last step
    // must not overshoot.
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 20);
}

TEST_F(FlightGfx, APathHeldBackWaitsItsDelay) {
    A1_View& view = a1_engine_view();
    view.PathStart(A1_MOVER_TILE, 0, "fly", 0, 0, 100, 0);
    view.PathDelay(A1_MOVER_TILE, 0, 320);
    // Ten steps of 16 ms make 160 ms, half of the 320 ms delay.
    for (int i = 0; i < 10; ++i) view.PathStep(A1_MOVER_TILE, 0);
    // Starting from -1 keeps an output that was never written from passing as the expected 0.
    int x = -1, y = -1;
    view.PathPos(A1_MOVER_TILE, 0, x, y);
    EXPECT_EQ(x, 0) << "still waiting after 160 ms";
}

TEST_F(FlightGfx, AScatterStartsWhereItIsToldAndEndsWhenStopped) {
    A1_View& view = a1_engine_view();
    ASSERT_TRUE(view.Load(A1_PIC_FLIGHT, 0, "time_polet"));
    // The effect's own data says 0, 0, so reading back 30, 40 shows that the given start wins. No
    // step is run before the position is read.
    view.OwnMotion(A1_MOVER_FLIGHT, 0, "burst", 30, 40);
    int x = 0, y = 0;
    view.OwnMotionPos(A1_MOVER_FLIGHT, 0, x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    // Checked before the stop, so that the result after it is owed to the stop and not to a motion
    // that had already ended.
    EXPECT_FALSE(view.OwnMotionDone(A1_MOVER_FLIGHT, 0));
    view.OwnMotionStop(A1_MOVER_FLIGHT, 0);
    EXPECT_TRUE(view.OwnMotionDone(A1_MOVER_FLIGHT, 0));
}

}  // namespace
