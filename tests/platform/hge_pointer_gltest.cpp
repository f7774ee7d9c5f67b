// The pointer on a headless window: with no desktop to ask, the position the
// game set is the position it reads.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/hge/hge.h"
#include "tests/support/test_support.h"
#include "tests/support/headless_window.h"

namespace {

TEST(HeadlessPointer, ReadsWhereItWasPut) {
    testsupport::ScopedEnv env{{"OLTRAVIA_DRIVE", nullptr}};
    HGE* hge = hgeCreate(HGE_INTERFACE_VERSION);
    ASSERT_NE(hge, nullptr);
    ASSERT_TRUE(testsupport::StartWindow(hge, 64, 48)) << hge->System_GetErrorMessage();
    hge->Input_SetMousePos(10, 20);
    float x = -1, y = -1;
    hge->Input_GetCursorPos(&x, &y);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 20);
    hge->Input_SetMousePos(-7, 90);  // outside the frame: the cursor position keeps it
    hge->Input_GetCursorPos(&x, &y);
    EXPECT_FLOAT_EQ(x, -7);
    hge->Input_GetMousePos(&x, &y);  // the mouse position stays inside
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 47);
    hge->System_Shutdown();
    hge->Release();
}

}  // namespace
