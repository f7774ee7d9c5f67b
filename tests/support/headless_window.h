// For tests that draw: starts the interface's window (headless under the
// test suites' SDL_VIDEODRIVER=offscreen) on a small frame of w x h.
#pragma once

#include <gtest/gtest.h>

#include "platform/hge/hge.h"

namespace testsupport {

inline bool StartWindow(HGE* hge, int w, int h) {
    hge->System_SetState(HGE_STATE_SCREEN_WIDTH, w);
    hge->System_SetState(HGE_STATE_SCREEN_HEIGHT, h);
    hge->System_SetState(HGE_STATE_WINDOWED, true);
    return hge->System_Initiate();
}

// One w x h window for a whole suite: every test draws whole scenes into it.
template <int W, int H>
class SuiteWindowTest : public ::testing::Test {
protected:
    static inline HGE* hge = nullptr;
    static inline bool started = false;

    static void SetUpTestSuite() {
        hge = hgeCreate(HGE_INTERFACE_VERSION);
        started = StartWindow(hge, W, H);
    }
    static void TearDownTestSuite() {
        hge->Release();
        hge = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(started) << hge->System_GetErrorMessage(); }
};

}  // namespace testsupport
