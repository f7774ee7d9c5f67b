// Program entry and the game's start-up, shutdown and close-request callbacks.
#include "game/shell/a0_main.h"

#include <cstring>

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/input/cur.h"
#include "engine/media/snd.h"
#include "engine/run/main_run.h"
#include "game/screens/a13_start.h"
#include "game/screens/a22_close_request.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_dispatch.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "game/shell/a0_screen_step.h"

// Connects the game to the engine, from start-up to the last save. WinMain fills the callback
// table and hands control to MAIN_Run. A0_Open then loads the data file, options, players and map
// data in that order and opens the start screen, or sets the quit flag if the game data fails.
// Options, player list and profile are written by a0_shutdown after a normal end and by
// a0_close_request when it lets the window close.
unsigned char a0_screen_loaded[A0_SCREEN_LOADED_FLAGS];

namespace {

const char* const kNotice = "a puzzle journey through the myths of ancient Greece";

// Fills both focus entries of the callback table, so gaining or losing focus changes nothing in
// the game.
void FocusNothing() {}

// Each of these helpers sets one field of MAIN_Param, so the helper chosen must match the kind of
// value the parameter holds.
void SetText(int id, const char* text) {
    MAIN_Param p;
    MAIN_CopyText(p.text, sizeof p.text, text);
    MAIN_SetParam(id, p);
}
void SetFlag(int id, bool flag) {
    MAIN_Param p;
    p.flag = flag;
    MAIN_SetParam(id, p);
}
void SetValue(int id, int value) {
    MAIN_Param p;
    p.value = value;
    MAIN_SetParam(id, p);
}

// Exit code 0 keeps a0_shutdown from saving after a start that did not finish.
int FailOpen() {
    MAIN_ExitCode = 0;
    MAIN_QuitFlag = true;
    return 0;
}

// A broken data file says what broke.
int FailOpen(const KVLE_LuaError& e) {
    if (e.Detail().empty())
        LOG_Message(LOG_ERROR, "A0", "A0_Open", "%s", e.Message().c_str());
    else
        LOG_Message(LOG_ERROR, "A0", "A0_Open", "%s (%s)", e.Message().c_str(), e.Detail().c_str());
    return FailOpen();
}

}  // namespace

void a0_configure_engine() {
    MAIN_Callbacks.open = A0_Open;
    MAIN_Callbacks.shutdown = a0_shutdown;
    MAIN_Callbacks.close_request = a0_close_request;
    MAIN_Callbacks.input = a0_input;
    MAIN_Callbacks.update = a0_update;
    MAIN_Callbacks.draw = a0_draw;
    MAIN_Callbacks.focus_lost = FocusNothing;
    MAIN_Callbacks.focus_gained = FocusNothing;
    MAIN_Callbacks.transition = a0_screen_step;

    SetText(PARAM_APP_NAME, "Oltravia");
    SetText(PARAM_TITLE, "Oltravia");
    SetText(PARAM_NOTICE, kNotice);
    SetFlag(PARAM_WINDOWED, false);
    SetFlag(PARAM_RELEASE, true);
    SetFlag(PARAM_LOG_FPS, false);
    SetValue(PARAM_DOUBLE_PRESS_MS, 300);
    SetValue(PARAM_FADE_OUT_MS, 1500);
    SetValue(PARAM_FADE_IN_MS, 1500);
    SetFlag(PARAM_MUSIC_RESTART, true);
    SetFlag(PARAM_SOUND, true);
    // a0_set_option_defaults compares the engine's system_cursor parameter with 1 to choose the
    // default cursor.
    SetValue(PARAM_SYSTEM_CURSOR, 1);
    SetFlag(PARAM_LOG_DATE, false);
    SetValue(PARAM_ICON, 101);
    SetFlag(PARAM_USE_PACK, false);
    SetText(PARAM_PACK_FILE, "data.bee");
    SetValue(PARAM_DIM_ALPHA, 128);
    SetValue(PARAM_DIM_RED, 0);
    SetValue(PARAM_DIM_GREEN, 0);
    SetValue(PARAM_DIM_BLUE, 0);
    SetValue(PARAM_WIN_APPEAR_SPEED, 4);
    SetValue(PARAM_WIN_VANISH_SPEED, 4);
}

int WinMain(void* instance, void* prev_instance, char* command_line, int show_command) {
    a0_configure_engine();
    MAIN_Run(instance, prev_instance, command_line, show_command);
    // The result is 1 however the game ended; MAIN_ExitCode is not passed on here.
    return 1;
}

int A0_Open() {
    std::memset(a0_screen_loaded, 0, sizeof a0_screen_loaded);
    a0_options.loading_progress = 0;

    try {
        a0_run_game_data_file();
    } catch (const KVLE_LuaError& e) {
        return FailOpen(e);
    }

    // Defaults come first because a0_load_options stops at the first bad key, and whatever it did
    // not reach keeps the value set here.
    a0_set_option_defaults();
    a0_load_options();
    // The result is not tested, so a profile that fails to load does not stop the start.
    a0_init_players();
    try {
        if (a0_load_game_data() != 1) return FailOpen();
    } catch (const KVLE_LuaError& e) {
        return FailOpen(e);
    }

    CUR_SetMouseParam(a0_options.mouse_sensitivity);
    CUR_SetNum("cursor_menu");
    // The acts must exist before a0_input polls them; until this call their handles are -1.
    a0_create_actions();
    SND_SetVolumeAll(0, a0_options.sound_volume);
    SND_SetVolumeAll(1, a0_options.music_volume);
    a13_open();

    LOG_Message(LOG_INFO, "A0", "A0_Open", "done");
    return 1;
}

int a0_shutdown(int exit_code) {
    // Fail and FailOpen both set exit code 0, so a run that broke leaves the saved files as they
    // were.
    if (exit_code == 1) {
        a0_save_options();
        a0_save_player_list();
        a0_save_profile();
    }
    return 1;
}

// The first request opens the dialog and returns false. A second one, made while screen 22 is on,
// skips the dialog, saves and returns true.
bool a0_close_request() {
    if (!MAIN_ScreenIsOn(22)) {
        // The engine calls this outside the screens' dispatch: a script error
        // opening the dialog must not leave here, and a dialog that cannot
        // open lets the window close at once, saving as a second request would.
        try {
            // A result other than 1 falls through to the saves below, just as a caught script
            // error does.
            if (a22_open() == 1) return false;
        } catch (const KVLE_LuaError& e) {
            LOG_Message(LOG_ERROR, "A0", "a0_close_request", "the close request cannot ask: %s",
                        e.Message().c_str());
        }
    }
    a0_save_options();
    a0_save_player_list();
    a0_save_profile();
    return true;
}

// Climbs one rung a call: 0, 5, 10 and so on to 100, then 110, where further calls change nothing.
// From 0 to 110 takes 21 calls.
int a0_loading_step() {
    // A reference, so each step is written straight to a0_options, where the progress is kept
    // between calls.
    int& p = a0_options.loading_progress;
    if (p == 0) {
        p = 5;
    } else if (p >= 5 && p <= 95 && p % 5 == 0) {
        // The sounds load on the call that finds 50, before it moves to 55, so they load once in a
        // climb.
        if (p == 50) a0_load_sounds();
        p += 5;
        MAIN_Sleep(1);
    } else if (p == 100) {
        MAIN_ResetTimer();  // the loading time must not enter the next frame
        p = 110;
        MAIN_Sleep(1);
    }
    return 1;
}
