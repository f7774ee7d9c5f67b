// Close request (see a22_close_request.h).
#include "game/screens/a22_close_request.h"

#include "engine/core/main.h"
#include "engine/gui/gui_button.h"
#include "engine/media/snd.h"
#include "game/screens/dialog_window.h"

namespace {

dialog_window g_dialog = dialog_window_of(22, "a22_closerequest", "a22_sure", nullptr);
CGuiButton g_yes;
CGuiButton g_no;

void CreateButtons(WIN_Num window) {
    g_yes.Create("a22_yes", window, -1000, -1000);
    g_no.Create("a22_no", window, -1000, -1000);
}

bool Yes() {
    // The shutdown saves options, players and profile: the exit code is 1.
    MAIN_ExitCode = 1;
    MAIN_QuitFlag = true;
    SND_StopMusic(-1000);
    return true;
}

bool No() {
    a22_begin_close();
    return true;
}

void Close() { dialog_close(g_dialog); }

const dialog_control kControls[] = {{&g_yes, Yes}, {&g_no, No}};

}  // namespace

int a22_open() {
    // Over the start screen or the exit confirmation, closing the window quits without asking.
    if (MAIN_ScreenIsOn(13) || MAIN_ScreenIsOn(10)) {
        MAIN_ExitCode = 1;
        MAIN_QuitFlag = true;
        SND_StopMusic(-1000);
        return 1;
    }
    return dialog_open(g_dialog, CreateButtons);
}

int a22_input() { return dialog_input(g_dialog, a22_begin_close, kControls, 2); }
int a22_update() { return dialog_update(g_dialog, Close); }
int a22_draw() { return dialog_draw(g_dialog, kControls, 2); }
void a22_begin_close() { dialog_begin_close(g_dialog); }
