// Close request (see a22_close_request.h).
#include "game/screens/a22_close_request.h"

#include "engine/core/act.h"
#include "engine/core/main.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "game/shell/a0_actions.h"

int a22_open() {
    // Over the start screen or the exit confirmation, closing the window quits without asking.
    if (MAIN_ScreenIsOn(13) || MAIN_ScreenIsOn(10)) {
        MAIN_ExitCode = 1;
        MAIN_QuitFlag = true;
        SND_StopMusic(-1000);
        return 1;
    }
    MAIN_ScreenOn(22);
    return 1;
}

int a22_input() {
    if (ACT_IsUp(a0_act_cancel)) MAIN_ScreenOff(22);
    return 1;
}

int a22_update() { return 1; }

int a22_draw() {
    const float x = static_cast<float>(MAIN_ScreenW) / 2, y = static_cast<float>(MAIN_ScreenH) / 2;
    FNT_PrintText(x, y - 140, "font_big", FNT_ALIGN_CENTER, "Quit Oltravia?");
    FNT_PrintText(x, y - 96, "font_medium_white", FNT_ALIGN_CENTER, "Close the window again to quit, Esc to stay");
    return 1;
}
