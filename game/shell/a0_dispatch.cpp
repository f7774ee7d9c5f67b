// Screen dispatch (see a0_dispatch.h). A script error inside a handler is a
// failed handler: it is logged with its text and ends the game without
// saving, instead of leaving the frame callback.
#include "game/shell/a0_dispatch.h"

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/vid_shot.h"
#include "game/board/a1_board.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a13_start.h"
#include "game/screens/a14_abort.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_player_delete.h"
#include "game/screens/a18_help.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a21_wallpapers.h"
#include "game/screens/a22_close_request.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a24_myths.h"
#include "game/screens/a25_trophies.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a6_high_scores.h"
#include "game/screens/a7_level_summary.h"
#include "game/screens/a8_tip.h"
#include "game/screens/a9_players.h"
#include "game/shell/a0_actions.h"

// Runs the screens' input, update and draw handlers through one table indexed by screen id. The
// three callbacks hand an order list to RunAll, which calls Run for each id; Run checks the flag,
// looks up the handler and turns a thrown KVLE_LuaError into a failure. The first failure ends the
// pass, and Fail asks the engine to quit. While screen 22 has its input or update flag on, it
// alone gets that callback, but drawing still goes through its whole list. Ids not assigned here,
// such as 19, keep null handlers.
A0_ScreenTable a0_game_screens() {
    A0_ScreenTable t{};
    t[1] = {a1_board_input, a1_board_update, a1_board_render};
    t[2] = {a2_input, a2_update, a2_draw};
    t[3] = {a3_input, a3_update, a3_draw};
    t[4] = {a4_input, a4_update, a4_draw};
    t[5] = {a5_input, a5_update, a5_draw};
    t[6] = {a6_input, a6_update, a6_draw};
    t[7] = {a7_input, a7_update, a7_draw};
    t[8] = {a8_input, a8_update, a8_draw};
    t[9] = {a9_input, a9_update, a9_draw};
    t[10] = {a10_input, a10_update, a10_draw};
    t[11] = {a11_input, a11_update, a11_draw};
    t[12] = {a12_input, a12_update, a12_draw};
    t[13] = {a13_input, a13_update, a13_draw};
    t[14] = {a14_input, a14_update, a14_draw};
    t[15] = {a15_input, a15_update, a15_draw};
    t[16] = {a16_input, a16_update, a16_draw};
    t[17] = {a17_input, a17_update, a17_draw};
    t[18] = {a18_input, a18_update, a18_draw};
    t[20] = {a20_input, a20_update, a20_draw};
    t[21] = {a21_input, a21_update, a21_draw};
    t[22] = {a22_input, a22_update, a22_draw};
    t[23] = {a23_input, a23_update, a23_draw};
    t[24] = {a24_input, a24_update, a24_draw};
    t[25] = {a25_input, a25_update, a25_draw};
    t[26] = {a26_input, a26_update, a26_draw};
    t[27] = {a27_input, a27_update, a27_draw};
    return t;
}

// Run reads this table on each call, so a changed entry takes effect the next time that screen is
// dispatched.
A0_ScreenTable a0_screens = a0_game_screens();
// a0_input calls through this pointer and the next one without a null test, so both must point at
// a function.
void (*a0_take_snapshot)(const char* name) = VID_Snapshot;
void (*a0_set_windowed)(bool windowed) = VID_SetWindowed;

namespace {

// This id stands only in kDrawOrder, because a0_input and a0_update deal with it before they reach
// their lists.
constexpr int kCloseRequest = 22;
// Back to front for the draw: the message box, the difficulty window and the
// close request lie over everything else.
constexpr int kInputOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 12, 20, 21, 23, 24, 25, 26, 27, 11};
// Holds the same ids as kInputOrder, but 13 runs before 10 here. A screen added to the table is
// not called until its id is also in these lists.
constexpr int kUpdateOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 10, 14, 15, 16, 17, 18, 12, 20, 21, 23, 24, 25, 26, 27, 11};
constexpr int kDrawOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15,
                              16, 17, 18, 12, 21, 23, 24, 25, 26, 27, 11, 20, 22};

enum Callback { kInput, kUpdate, kDraw };

// Whatever is neither kInput nor kUpdate counts as draw, here and in FlagOf, so a new Callback
// value needs a branch in both.
A0_Handler HandlerOf(int id, Callback which) {
    const A0_ScreenHandlers& s = a0_screens[id];
    return which == kInput ? s.input : which == kUpdate ? s.update : s.draw;
}

bool FlagOf(int id, Callback which) {
    return which == kInput ? MAIN_ScreenIsInputOn(id) : which == kUpdate ? MAIN_ScreenIsUpdateOn(id) : MAIN_ScreenIsDrawOn(id);
}

// Exit code 0 matters because a0_shutdown saves only for 1. The 0 returned lets callers pass the
// failure straight on.
int Fail() {
    MAIN_QuitFlag = true;
    MAIN_ExitCode = 0;
    return 0;
}

// 1 when the screen is off, has no such handler or its handler went on.
int Run(int id, Callback which, const char* who) {
    // The flag is asked when the screen's turn comes, after the handlers before it have run, not
    // once at the start of the pass.
    if (!FlagOf(id, which)) return 1;
    const A0_Handler handler = HandlerOf(id, which);
    if (!handler) return 1;
    try {
        // Every result other than 1 becomes 0, so a handler returning 2 ends the game just like
        // one returning 0.
        return handler() == 1 ? 1 : 0;
    } catch (const KVLE_LuaError& e) {
        if (e.Detail().empty())
            LOG_Message(LOG_ERROR, "A0", who, "screen %i: %s", id, e.Message().c_str());
        else
            LOG_Message(LOG_ERROR, "A0", who, "screen %i: %s (%s)", id, e.Message().c_str(), e.Detail().c_str());
        return 0;
    }
}

// N is deduced from the array, so the lists may differ in length: 25 ids for input and update, 26
// for draw.
template <std::size_t N>
int RunAll(const int (&order)[N], Callback which, const char* who) {
    for (const int id : order)
        if (Run(id, which, who) != 1) return Fail();
    return 1;
}

}  // namespace

int a0_input() {
    // Both global keys are polled before the fade test and the close request, so they work during
    // either.
    if (ACT_IsUp(a0_act_screenshot)) a0_take_snapshot(nullptr);
    if (ACT_IsUp(a0_act_windowed)) a0_set_windowed(!MAIN_Windowed);
    // Returning 1 here skips input for all screens, the close request included, without counting
    // as a failure. a0_update has no such test, so screens go on updating through the fade.
    if (SCRCONV_IsFadingDark()) return 1;
    if (MAIN_ScreenIsInputOn(kCloseRequest)) return Run(kCloseRequest, kInput, "a0_input") == 1 ? 1 : Fail();
    return RunAll(kInputOrder, kInput, "a0_input");
}

int a0_update() {
    if (MAIN_ScreenIsUpdateOn(kCloseRequest)) return Run(kCloseRequest, kUpdate, "a0_update") == 1 ? 1 : Fail();
    return RunAll(kUpdateOrder, kUpdate, "a0_update");
}

int a0_draw() {
    // RunAll has already set the quit flag on failure, so only the cursor is left out.
    if (RunAll(kDrawOrder, kDraw, "a0_draw") != 1) return 0;
    CUR_Render();  // the cursor is drawn over everything
    return 1;
}
