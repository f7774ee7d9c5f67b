// Stand-in for screen 15, Continue or new game? (see pending_screen.h). A
// click continues the game in progress, as the window's continue button
// does; the cancel key only closes it.
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/media/snd.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/pending/pending_screen.h"
#include "game/shell/a0_actions.h"

int a15_open() { return pending_dialog_open(15, "Continue or new game?", &a2_blocked); }
int a15_input() {
    if (ACT_IsUp(a0_act_cancel)) {
        pending_dialog_close(15);
    } else if (pending_clicked()) {
        SND_Play("menu_in", -1000);
        SCRCONV_StartFadingDark(0, 16);
    }
    return 1;
}
int a15_update() { return 1; }
int a15_draw() { return pending_draw(15); }
void a15_close() { pending_dialog_close(15); }
void a15_begin_close() { pending_dialog_close(15); }
