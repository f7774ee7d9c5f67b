// Start screen (see a13_start.h).
#include "game/screens/a13_start.h"

#include "engine/core/main.h"
#include "engine/media/vid.h"

namespace {
VID_SpriteId g_back = -1;
}

int a13_open() {
    MAIN_ScreenOn(13);
    g_back = VID_LoadSprite("a13_back");
    if (VID_IsLoadFailed()) {
        MAIN_ExitCode = 0;
        MAIN_QuitFlag = true;
        return 0;
    }
    return 1;
}

int a13_draw() {
    VID_Draw(g_back, 0, 0, 0);
    return 1;
}
