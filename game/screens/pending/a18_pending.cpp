// Stand-in for screen 18, Help (see pending_screen.h). Closing the short
// help of the map starts the level, as the window does.
#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "engine/media/snd.h"
#include "game/screens/a18_help.h"
#include "game/screens/a3_map.h"
#include "game/screens/pending/pending_screen.h"

bool a18_blocked = false;

namespace {
int g_mode = 1;
}

int a18_open(int mode) {
    g_mode = mode;
    return pending_dialog_open(18, "Help", mode == 0 ? &a3_blocked : nullptr);
}
int a18_input() {
    pending_dialog_input(18);
    if (!MAIN_ScreenIsOn(18) && g_mode == 0) {
        SND_Play("screen1", -1000);
        SCRCONV_StartHalo(0);
        SCRCONV_StartFadingDark(0, 9);
    }
    return 1;
}
int a18_update() { return 1; }
int a18_draw() { return pending_draw(18); }
void a18_begin_close() { pending_dialog_close(18); }
void a18_close() { pending_dialog_close(18); }
