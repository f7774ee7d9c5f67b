// Stand-in for screen 20, Difficulty (see pending_screen.h). A click takes
// the middle difficulty and starts the new game, as a choice in the window
// would; the cancel key only closes it.
#include "engine/input/act.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/pending/pending_screen.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

int a20_open() { return pending_dialog_open(20, "Difficulty", &a11_blocked); }
int a20_input() {
    if (ACT_IsUp(a0_act_cancel)) {
        pending_dialog_close(20);
    } else if (pending_clicked()) {
        pending_dialog_close(20);
        a0_reset_progress(a0_options.game_mode);
        a0_profile.dif[a0_options.game_mode] = 1;
        a2_new_game(1);
    }
    return 1;
}
int a20_update() { return 1; }
int a20_draw() { return pending_draw(20); }
void a20_begin_close() { pending_dialog_close(20); }
void a20_close() { pending_dialog_close(20); }
