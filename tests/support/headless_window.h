// For tests that draw: starts the interface's window (headless under the
// test suites' SDL_VIDEODRIVER=offscreen) on a small frame of w x h.
#pragma once

#include "platform/hge/hge.h"

namespace testsupport {

inline bool StartWindow(HGE* hge, int w, int h) {
    hge->System_SetState(HGE_STATE_SCREEN_WIDTH, w);
    hge->System_SetState(HGE_STATE_SCREEN_HEIGHT, h);
    hge->System_SetState(HGE_STATE_WINDOWED, true);
    return hge->System_Initiate();
}

}  // namespace testsupport
