// The game's start-up and shutdown callbacks and the loading ladder.
#include <gtest/gtest.h>

#include "engine/core/main.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"

namespace {

TEST(LoadingLadder, ClimbsInStepsOfFiveToTheEnd) {
    struct Case {
        int before, after;
    } cases[] = {{0, 5}, {5, 10}, {45, 50}, {50, 55}, {95, 100}, {100, 110}, {110, 110}, {7, 7}, {-5, -5}, {120, 120}};
    for (const Case& c : cases) {
        a0_options.loading_progress = c.before;
        EXPECT_EQ(a0_loading_step(), 1);
        EXPECT_EQ(a0_options.loading_progress, c.after) << "from " << c.before;
    }
    // From the start, 21 steps reach the end.
    a0_options.loading_progress = 0;
    int steps = 0;
    while (a0_options.loading_progress != 110 && steps < 100) steps += a0_loading_step();
    EXPECT_EQ(steps, 21);
}

class GameCallbacks : public ::testing::Test {
protected:
    void SetUp() override {
        MAIN_ResetParams();
        MAIN_ScreenInit();
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
    }
};

TEST_F(GameCallbacks, EntryConfiguresTheEngine) {
    MAIN_ResetCallbacks();
    a0_configure_engine();
    EXPECT_STREQ(MAIN_Params.app_name, "Oltravia");
    EXPECT_STREQ(MAIN_Params.title, "Oltravia");
    EXPECT_FALSE(MAIN_Params.windowed);
    EXPECT_TRUE(MAIN_Params.release);
    EXPECT_FALSE(MAIN_Params.log_fps);
    EXPECT_FALSE(MAIN_Params.log_date);
    EXPECT_EQ(MAIN_Params.double_press_ms, 300);
    EXPECT_EQ(MAIN_Params.fade_in_ms, 1500);
    EXPECT_EQ(MAIN_Params.music_restart, 1);
    EXPECT_EQ(MAIN_Params.icon, 101);
    EXPECT_EQ(MAIN_Params.fps, 60);  // left at the engine's default
    EXPECT_EQ(MAIN_Callbacks.open, &A0_Open);
    EXPECT_EQ(MAIN_Callbacks.shutdown, &a0_shutdown);
    EXPECT_EQ(MAIN_Callbacks.close_request, &a0_close_request);
}

TEST_F(GameCallbacks, ClosingOverTheStartScreenQuitsAndSaves) {
    MAIN_ScreenOn(13);
    MAIN_ExitCode = 0;
    EXPECT_FALSE(a0_close_request());  // the frame loop ends through the quit flag
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 1);
}

TEST_F(GameCallbacks, CloseRequestAsksFirstAndClosesOnTheSecond) {
    EXPECT_FALSE(a0_close_request());
    EXPECT_TRUE(MAIN_ScreenIsOn(22));
    EXPECT_FALSE(MAIN_QuitFlag);
    EXPECT_TRUE(a0_close_request());
}

}  // namespace
