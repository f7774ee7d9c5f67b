// The level backdrop's motion: clouds drifting left and wrapping round to
// the right with their passed part drawn there, and the wave band's two
// parts.
#include <gtest/gtest.h>

#include "game/board/a1_backdrop.h"
#include "game/board/a1_backdrop_scene.h"
#include "tests/game/board/board_fixture.h"

namespace {

class Backdrop : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        a1_backdrop_free();
    }
    void TearDown() override {
        a1_backdrop_free();
        BoardTest::TearDown();
    }
    // Cloud 0: 100 x 40, bound -150, rewrapped between -200 and -180 with a
    // top edge between 50 and 90.
    static void Cloud(float x, float speed) {
        A1_Backdrop& d = a1_backdrop;
        d.cloud_on[0] = true;
        d.cloud_x[0] = x;
        d.cloud_y[0] = 10;
        d.cloud_next_y[0] = -2000;
        d.cloud_w[0] = 100;
        d.cloud_h[0] = 40;
        d.cloud_bound[0] = -150;
        d.cloud_x1[0] = -200, d.cloud_x2[0] = -180;
        d.cloud_y1[0] = 50, d.cloud_y2[0] = 90;
        d.cloud_speed[0] = speed;
    }
};

TEST_F(Backdrop, ACloudDriftsLeftWrapsAroundAndShowsItsPassedPartOnTheRight) {
    Cloud(300, 50);
    a1_backdrop_move(20);
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_x[0], 299) << "50 px/s for 20 ms";
    A1_CloudWrap w;
    EXPECT_FALSE(a1_backdrop_cloud_wrap(0, w)) << "nothing has passed the bound";

    Cloud(-140, 1000);
    boardtest::RandomScript() = {30, 5};  // next top edge 80; then the new bound -195
    a1_backdrop_move(15);                  // to -155: past the bound by 5
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_x[0], -155);
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_next_y[0], 80);
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_y[0], 10) << "the cloud keeps its own top edge until it has gone";
    ASSERT_TRUE(a1_backdrop_cloud_wrap(0, w));
    EXPECT_EQ(w.w, 6);
    EXPECT_EQ(w.h, 40);
    EXPECT_FLOAT_EQ(w.x, 777);
    EXPECT_FLOAT_EQ(w.y, 80) << "the passed part comes in at the next top edge";

    a1_backdrop_move(105);  // to -260: the whole cloud is past -150
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_x[0], 672);
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_bound[0], -195);
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_y[0], 80);
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_next_y[0], -2000);
    EXPECT_FALSE(a1_backdrop_cloud_wrap(0, w));

    a1_backdrop.cloud_on[0] = false;
    a1_backdrop_move(1000);
    EXPECT_FLOAT_EQ(a1_backdrop.cloud_x[0], 672) << "a cloud that is off stays";
}

TEST_F(Backdrop, TheWaveScrollsDownItsBandAndWrapsItsLowerPartToTheTop) {
    A1_Backdrop& d = a1_backdrop;
    d.wave_on = true;
    d.wave_y1 = 400, d.wave_y2 = 450;
    d.wave_h = 30, d.wave_w = 616;
    d.wave_pos = 430;
    struct Case {
        float pos, v;
        bool wrapped;
        float u;
    };
    const Case cases[] = {
        {430, 21, true, 11},  // top 21 rows at 430, last 11 at 400
        {400, 30, false, 0},  // the whole picture inside the band
        {420, 30, false, 0},  // its bottom row on the band's edge
        {449, 2, true, 30},   // the band's last rows; the rest wraps, at most the picture
    };
    for (const Case& c : cases) {
        d.wave_pos = c.pos;
        const A1_WaveParts p = a1_backdrop_wave_parts();
        EXPECT_FLOAT_EQ(p.v, c.v) << c.pos;
        EXPECT_EQ(p.wrapped, c.wrapped) << c.pos;
        if (c.wrapped) {
            EXPECT_FLOAT_EQ(p.u, c.u) << c.pos;
        }
    }
    d.wave_speed = 100;
    d.wave_pos = 430;
    a1_backdrop_move(100);
    EXPECT_FLOAT_EQ(d.wave_pos, 440);
    a1_backdrop_move(100);
    EXPECT_FLOAT_EQ(d.wave_pos, 400) << "at the band's bottom it starts again at the top";
}

}  // namespace
