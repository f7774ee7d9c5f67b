// The screens the transition steps open and close that are not built yet.
// Each stands in with its real open, close and frame handlers: it turns its
// screen on and off, and draws its name (full screens over a plain
// backdrop), so the game's flow between screens can be followed. Each
// screen's own module takes its functions over from here.
//
// Until the main menu and the map are built, a click on the main menu starts
// the active player's current level (making a player when there is none)
// through the game's own transitions: on to the map, and from there, once
// it is lit, on to the board. A click on the map does the same. The in-game
// menu pauses the board and gives it back on the back key or a click.
#include <cstdio>
#include <cstring>

#include "engine/core/main.h"
#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/board/a1_state.h"
#include "game/screens/a14_abort.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a24_myths.h"
#include "game/screens/a25_trophies.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/a6_high_scores.h"
#include "game/screens/a7_level_summary.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

bool a3_help_offered = false;
int a7_myth_to_unlock = 0;
int a24_return_mode = 0;
int a25_return_mode = 0;
int a26_return_mode = 0;

namespace {

struct Pending {
    const char* title;
    bool full;  // a full screen; otherwise a dialog over what is under it
    bool has_back;
    VID_SpriteId back;
};
Pending g_screens[MAIN_SCREEN_IDS] = {};
bool g_play_on_map = false;  // the main menu asked for the level

int Open(int id, const char* title, bool full) {
    Pending& p = g_screens[id];
    p.title = title;
    p.full = full;
    if (full && !p.has_back) {
        const int dusk[16] = {255, 24, 30, 58, 255, 24, 30, 58, 255, 10, 12, 26, 255, 10, 12, 26};
        p.back = VID_CreateSprite(MAIN_ScreenW, MAIN_ScreenH, dusk);
        p.has_back = p.back >= 0;
    }
    MAIN_ScreenOn(id);
    return 1;
}

void Close(int id) {
    Pending& p = g_screens[id];
    if (p.has_back) VID_DeleteSprite(p.back);
    p.has_back = false;
    MAIN_ScreenOff(id);
}

int Draw(int id) {
    const Pending& p = g_screens[id];
    if (p.has_back) VID_Draw(p.back, 0, 0, 0);
    const float y = p.full ? static_cast<float>(MAIN_ScreenH) / 2 : static_cast<float>(MAIN_ScreenH) / 2 + 60;
    FNT_PrintText(static_cast<float>(MAIN_ScreenW) / 2, y, "font_big", FNT_ALIGN_CENTER, p.title ? p.title : "");
    return 1;
}

int Go() { return 1; }

// The way a full screen leaves, behind a dark fade with the transition id.
void Leave(int transition) {
    SND_Play("menu_in", -1000);
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, transition);
}

bool Clicked() { return !SCRCONV_IsPlaying() && ACT_IsUp(a0_act_click); }

void Hint(const char* text) {
    FNT_PrintText(static_cast<float>(MAIN_ScreenW) / 2, static_cast<float>(MAIN_ScreenH) / 2 + 60, "font_medium_white",
                  FNT_ALIGN_CENTER, text);
}

}  // namespace

int a2_open(int) { return Open(2, "Main menu", true); }
void a2_close() { Close(2); }
int a2_input() {
    if (!Clicked()) return 1;
    if (a0_player_list.active < 0) {
        const char* name = GUI_STATIC_GetText("a16_default_name", 0);
        a0_add_player(name && *name ? name : "Player");
    }
    g_play_on_map = true;
    Leave(6);
    return 1;
}
int a2_update() { return Go(); }
int a2_draw() {
    Draw(2);
    Hint("Click to play");
    return 1;
}

int a3_open() {
    a3_help_offered = true;
    return Open(3, "The map", true);
}
void a3_close() { Close(3); }
int a3_input() {
    if (Clicked()) Leave(9);
    return 1;
}
int a3_update() {
    if (g_play_on_map && !SCRCONV_IsPlaying()) {
        g_play_on_map = false;
        Leave(9);
    }
    return 1;
}
int a3_draw() {
    Draw(3);
    char text[64];
    std::snprintf(text, sizeof text, "Click to play level %i", a0_profile.level[a0_options.game_mode] + 1);
    Hint(text);
    return 1;
}

// The in-game menu pauses the level under it; the back key or a click
// resumes it.
int a4_open() {
    a1_board_paused = true;
    a1_board.menu_close_request = false;
    a1_board.menu_slide_out_running = false;
    return Open(4, "In-game menu", false);
}
void a4_close() {
    a1_board_paused = false;
    a1_board.menu_close_request = true;
    Close(4);
}
int a4_input() {
    if (ACT_IsUp(a0_act_cancel) || ACT_IsUp(a0_act_click)) a4_close();
    return 1;
}
int a4_update() { return Go(); }
int a4_draw() {
    Draw(4);
    FNT_PrintText(static_cast<float>(MAIN_ScreenW) / 2, static_cast<float>(MAIN_ScreenH) / 2 + 100, "font_medium_white",
                  FNT_ALIGN_CENTER, "Esc or a click to go on");
    return 1;
}

int a6_open() { return Open(6, "High scores", false); }
void a6_put_result() {}
void a6_close() { Close(6); }
int a6_input() { return Go(); }
int a6_update() { return Go(); }
int a6_draw() { return Draw(6); }

void a7_close() { Close(7); }
int a7_input() { return Go(); }
int a7_update() { return Go(); }
int a7_draw() { return Draw(7); }

int a14_open() { return Open(14, "Abort the game?", false); }
void a14_close() { Close(14); }
int a14_input() { return Go(); }
int a14_update() { return Go(); }
int a14_draw() { return Draw(14); }

int a15_open() { return Open(15, "Continue or new game?", false); }
void a15_close() { Close(15); }
int a15_input() { return Go(); }
int a15_update() { return Go(); }
int a15_draw() { return Draw(15); }

int a23_open(int) { return Open(23, "Comics", true); }
void a23_close() { Close(23); }
int a23_input() { return Go(); }
int a23_update() { return Go(); }
int a23_draw() { return Draw(23); }

int a24_open(int) { return Open(24, "Myths", true); }
void a24_close() { Close(24); }
int a24_input() { return Go(); }
int a24_update() { return Go(); }
int a24_draw() { return Draw(24); }

int a25_open(int) { return Open(25, "Trophies", true); }
void a25_close() { Close(25); }
int a25_input() { return Go(); }
int a25_update() { return Go(); }
int a25_draw() { return Draw(25); }

int a26_open(int) { return Open(26, "The castle", true); }
void a26_close() { Close(26); }
int a26_input() { return Go(); }
int a26_update() { return Go(); }
int a26_draw() { return Draw(26); }
