// Start screen (see a13_start.h).
#include "game/screens/a13_start.h"

#include "engine/core/main.h"
#include "engine/gui/fx_sprite.h"
#include "engine/media/vid.h"

namespace {
VID_SpriteId g_back = -1;
// Shows the effects at work until the screen's own pictures arrive.
CFXSprite g_demo;
}  // namespace

int a13_open() {
    MAIN_ScreenOn(13);
    g_back = VID_LoadSprite("a13_back");
    if (VID_IsLoadFailed() || !g_demo.Load("fx_demo")) {
        MAIN_ExitCode = 0;
        MAIN_QuitFlag = true;
        return 0;
    }
    return 1;
}

int a13_draw() {
    VID_Draw(g_back, 0, 0, 0);
    g_demo.DrawOnPath();
    return 1;
}
