// The exit confirmation (screen 10): asked from the main menu; yes quits
// through the dark fade of the quit transition with the music fading out,
// no or the cancel action closes the dialog.
#include "game/screens/a10_exit.h"

#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "engine/media/snd.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/dialog_window.h"

namespace {

dialog_window g_dialog = dialog_window_of(10, "a10_exit", "a10_sure", &a2_blocked);
CGuiButton g_yes;
CGuiButton g_no;

void CreateButtons(WIN_Num window) {
    g_yes.Create("a10_yes", window, -1000, -1000);
    g_no.Create("a10_no", window, -1000, -1000);
}

bool Yes() {
    // Transition 12 ends the program with exit code 1; the dialog stays as it is
    // under the fade. A second yes is refused by the transition module.
    SCRCONV_StartFadingDark(0, 12);
    SND_StopMusic(1000);
    return true;
}

bool No() {
    a10_begin_close();
    return true;
}

void Close() { dialog_close(g_dialog); }

const dialog_control kControls[] = {{&g_yes, Yes}, {&g_no, No}};

}  // namespace

int a10_open() { return dialog_open(g_dialog, CreateButtons); }
int a10_input() { return dialog_input(g_dialog, a10_begin_close, kControls, 2); }
int a10_update() { return dialog_update(g_dialog, Close); }
int a10_draw() { return dialog_draw(g_dialog, kControls, 2); }
void a10_begin_close() { dialog_begin_close(g_dialog); }
