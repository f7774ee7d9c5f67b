// Close request (see a22_close_request.h). The dialog itself comes with the dialog work; the quick quit is here.
#include "game/screens/a22_close_request.h"

#include "engine/core/main.h"
#include "engine/media/snd.h"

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
