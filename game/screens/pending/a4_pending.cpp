// Stand-in for screen 4, the in-game menu (see pending_screen.h): it pauses
// the level under it; the back key or a click resumes it.
#include "engine/core/main.h"
#include "engine/input/act.h"
#include "engine/media/fnt.h"
#include "game/board/a1_state.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/pending/pending_screen.h"
#include "game/shell/a0_actions.h"

bool a4_blocked = false;

int a4_open() {
    a4_blocked = false;
    a1_board_paused = true;
    a1_board.menu_close_request = false;
    a1_board.menu_slide_out_running = false;
    return pending_open(4, "In-game menu", false);
}
void a4_close() {
    a1_board_paused = false;
    a1_board.menu_close_request = true;
    pending_close(4);
}
void a4_begin_close() { a4_close(); }
int a4_input() {
    if (!a4_blocked && (ACT_IsUp(a0_act_cancel) || ACT_IsUp(a0_act_click))) a4_close();
    return 1;
}
int a4_update() { return 1; }
int a4_draw() {
    pending_draw(4);
    FNT_PrintText(static_cast<float>(MAIN_ScreenW) / 2, static_cast<float>(MAIN_ScreenH) / 2 + 100, "font_medium_white",
                  FNT_ALIGN_CENTER, "Esc or a click to go on");
    return 1;
}
