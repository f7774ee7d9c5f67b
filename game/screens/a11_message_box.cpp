// The message box (screen 11): one dialog window with a short message and
// one or two buttons, opened in a mode that tells its texts, its buttons,
// the screen it blocks and what its close does with the answer. Mode 4 shows
// a level's bests from the level-best file; the mosaic modes 8 to 10 show the
// hero's picture between two torches.
#include "game/screens/a11_message_box.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/media/ps_holder.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1_sequences.h"
#include "game/board/a1_state.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a21_wallpapers.h"
#include "game/screens/a3_map.h"
#include "game/screens/a5_options.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"
#include "game/shell/a0_user_file.h"

// Runs one message box at a time: the mode, the argument, the answer and the dialog_window are all
// kept in shared variables. a11_open points that dialog_window at the mode's window, text and
// opener flag before opening it, and small switch functions then pick buttons and texts from
// a11_mode. A button or the cancel act stores g_answer and begins the closing. The closing ends in
// a11_close, which frees the pictures and calls Finish to act on mode and answer. Those two must
// therefore stay unchanged from the press until Finish has run.
A11_LevelBest a11_level_best = {0, "", "", 0, 100000000, "", ""};
int a11_mode = 0;
bool a11_blocked = false;
bool a11_skip_start_box = false;

namespace {

constexpr int kNoBestTime = 100000000;  // shown when the level has no best time: 1666:40
constexpr int kHeroSprites = 5;
// These index g_hero, so their order must match the names array in LoadHero; the drawing order is
// set separately in DrawMode.
enum { kBack, kFrame, kPicture, kTorchLeft, kTorchRight };

dialog_window g_dialog = dialog_window_of(11, "a11_info", nullptr, nullptr, &a11_blocked);
// Its meaning depends on the mode: the 0-based level in mode 4, the entry of the text to print in
// mode 1, and in modes 8 to 10 the number in the hero picture's name, counted from 1 for the
// hero's name text.
int g_argument = 0;
// Set back to false at each opening, so a close that begins without passing through Answer counts
// as a no.
bool g_answer = false;
CGuiButton g_single;
CGuiButton g_first;
CGuiButton g_second;

// Modes 8 to 10: the hero's picture and the torches.
bool g_wallpaper_new = false;
CFXSprite g_hero[kHeroSprites];
bool g_hero_loaded = false;
CPSHolder g_torch;
int g_torch_slot = -1;
int g_torch_dx = 0, g_torch_dy = 0;

// A close whose dark fade must wait for a playing transition to end.
bool g_close_waits = false;

bool Mosaic(int mode) { return mode >= 8 && mode <= 10; }
// Mode 9 also shows one button, but it is left out here on purpose: its button is g_first, which
// answers true, while g_single answers false.
bool SingleButton(int mode) { return mode == 0 || mode == 1 || mode == 3; }

// Returning nullptr is how a11_open recognises a mode that does not exist, so a new mode needs an
// entry here first.
const char* WindowKey(int mode) {
    switch (mode) {
        case 0: case 1: case 2: case 3: case 5: return "a11_info";
        case 4: return "a11_info_customlevel";
        case 8: case 9: case 10: return "a11_info_mosaic";
        default: return nullptr;
    }
}

bool* OpenerFlag(int mode) {
    switch (mode) {
        case 0: return &a5_blocked;
        case 1: case 2: case 3: return &a21_blocked;
        case 4: return &a3_blocked;
        case 5: return &a15_blocked;
        case 8: case 9: case 10: return &a1_board_paused;
        default: return nullptr;
    }
}

// Both names are cleared first, so a mode with one button leaves second null, and
// a11_create_buttons then skips it.
void ButtonNames(int mode, const char*& first, const char*& second) {
    first = second = nullptr;
    switch (mode) {
        case 0: first = "a11_restart_ok"; break;
        case 1: case 3: first = "a11_wallpaper_ok"; break;
        case 2: case 5: first = "a11_map_yes", second = "a11_map_no"; break;
        case 4: first = "a11_replay", second = "a11_cancel"; break;
        case 8: first = "a11_mosaic_start_play", second = "a11_mosaic_start_skip"; break;
        case 9: first = g_wallpaper_new ? "a11_mosaic_win_open" : "a11_mosaic_win_ok"; break;
        case 10: first = "a11_mosaic_lose_next", second = "a11_mosaic_lose_replay"; break;
        default: break;
    }
}

// The flag is set only after all five sprites have loaded, so this does nothing for a box without
// a hero or after a failed load.
void FreeHero() {
    if (!g_hero_loaded) return;
    for (CFXSprite& s : g_hero) s.Free();
    g_hero_loaded = false;
}

// A hero picture that cannot be loaded is a fault of the game's data.
int LoadHero(int picture) {
    char name[32];
    std::snprintf(name, sizeof name, "hero_%i", picture);
    const char* const names[kHeroSprites] = {"hero_back", "hero_frame", name, "hero_torch_left", "hero_torch_right"};
    for (int i = 0; i < kHeroSprites; ++i) {
        if (g_hero[i].Load(names[i]) != 1) {
            LOG_Message(LOG_ERROR, "A11", "a11_open", "sprite \"%s\" has not been loaded", names[i]);
            // Only the sprites before the failed one are loaded. They are freed here because
            // g_hero_loaded is still false and FreeHero would pass them over.
            for (int j = 0; j < i; ++j) g_hero[j].Free();
            MAIN_ExitCode = 0;
            MAIN_QuitFlag = true;
            return 0;
        }
        g_hero[i].SetWindow(g_dialog.window);
    }
    g_hero_loaded = true;
    // Start from zero so that a missing or broken hero_torch_xy is only logged: the torches then
    // stand at the window's own corner and the box still opens.
    g_torch_dx = g_torch_dy = 0;
    try {
        const KVLE_LuaValue xy = a0_gamedata.GetGlobal("a0_main_data").IndexByName("hero_torch_xy");
        g_torch_dx = xy.IndexByInt(1).ToInt();
        g_torch_dy = xy.IndexByInt(2).ToInt();
    } catch (const KVLE_LuaError& e) {
        LOG_Message(LOG_ERROR, "A11", "a11_open", "a0_main_data.hero_torch_xy: %s", e.Message().c_str());
    }
    g_torch.Clear();
    g_torch_slot = g_torch.Add("hero_torch", -1000, -1000, true);
    g_torch.MoveToInt(g_torch_slot, WIN_GetStartX(g_dialog.window) + g_torch_dx,
                      WIN_GetStartY(g_dialog.window) + g_torch_dy, false);
    return 1;
}

// --- answers ---------------------------------------------------------------

void Answer(bool answer) {
    // The answer has to be in place before the closing begins, since RestartsBoard and Finish read
    // it only at the end of that closing.
    g_answer = answer;
    a11_begin_close();
}

bool Single() {
    Answer(false);
    return true;
}

bool First() {
    switch (a11_mode) {
        case 4: {
            // mosaic_level was filled by a11_read_level_best when the box opened, and it picks the
            // call that starts a board level or a mosaic one. The false answer afterwards merely
            // closes the box, because Finish has no case for mode 4.
            const int mode = a0_options.game_mode;
            if (a11_level_best.mosaic_level == 0)
                a0_start_at_level(mode, g_argument);
            else
                a0_set_level(mode, g_argument);
            Answer(false);
            return true;
        }
        case 5:
            // The box waits under the difficulty window, which blocks it.
            a20_open();
            return true;
        default:
            Answer(true);
            return true;
    }
}

bool Second() {
    Answer(false);
    return true;
}

// Cancelling equals the second button: in mode 8 it skips the mosaic level and in mode 10 it
// replays the level, so neither is a way out without effect.
void Cancel() { Answer(false); }

const dialog_control kSingle[] = {{&g_single, Single}};
const dialog_control kTwo[] = {{&g_first, First}, {&g_second, Second}};

const dialog_control* Controls(int& count) {
    if (SingleButton(a11_mode)) {
        count = 1;
        return kSingle;
    }
    // Mode 9 creates no second button, so a count of 1 keeps g_second, possibly still bound from
    // an earlier box, out of input and drawing.
    count = a11_mode == 9 ? 1 : 2;
    return kTwo;
}

// --- drawing ---------------------------------------------------------------

void DrawMode() {
    const FNT_Printer p;
    const WIN_Num w = g_dialog.window;
    if (Mosaic(a11_mode)) {
        // The frame is drawn after the picture so that it covers the picture's edges; this is why
        // the list does not follow the enum's order.
        for (int i : {kBack, kPicture, kFrame, kTorchLeft, kTorchRight}) g_hero[i].Draw();
    }
    switch (a11_mode) {
        case 1: p.FNT_PrintStaticWin(w, g_argument, "a11_wallpaper_unavailable"); break;
        case 2: p.FNT_PrintStaticWin(w, 0, "a11_wallpaper_confirm"); break;
        case 4:
            if (a11_level_best.mosaic_level != 0) {
                p.FNT_PrintStaticWin(w, 0, "a11_map_customlevel_mosaic");
                break;
            }
            // Guards the index into a0_level_num_text; a level outside the table loses its number
            // line, and the other lines are still printed.
            if (g_argument >= 0 && g_argument < A3_MAX_LEVELS)
                p.FNT_PrintStaticWin(w, 0, "a11_map_customlevel", a0_level_num_text[g_argument]);
            p.FNT_PrintStaticWin(w, 1, "a11_map_customlevel");
            p.FNT_PrintStaticWin(w, 2, "a11_map_customlevel");
            p.FNT_PrintStaticWin(w, 3, "a11_map_customlevel", a11_level_best.best_score);
            p.FNT_PrintStaticWin(w, 4, "a11_map_customlevel", a11_level_best.minutes, a11_level_best.seconds);
            p.FNT_PrintStaticWin(w, 5, "a11_map_customlevel", a11_level_best.best_score_name);
            p.FNT_PrintStaticWin(w, 6, "a11_map_customlevel", a11_level_best.best_time_name);
            break;
        case 8:
            p.FNT_PrintStaticWin(w, 0, "a11_mosaic_start");
            // Hero names are entries counted from 0 while the argument counts from 1, so hero 3
            // prints entry 2.
            p.FNT_PrintStaticWin(w, g_argument - 1, "a11_hero_name");
            break;
        case 9:
            p.FNT_PrintStaticWin(w, 0, g_wallpaper_new ? "a11_mosaic_win_wallpaper" : "a11_mosaic_win_empty");
            p.FNT_PrintStaticWin(w, g_argument - 1, "a11_hero_name");
            break;
        case 10:
            p.FNT_PrintStaticWin(w, 0, "a11_mosaic_lose");
            p.FNT_PrintStaticWin(w, g_argument - 1, "a11_hero_name");
            break;
        default: break;
    }
}

// The torches follow the window, which can be dragged.
void DrawTorches() {
    if (!Mosaic(a11_mode)) return;
    g_torch.MoveToInt(g_torch_slot, WIN_GetStartX(g_dialog.window) + g_torch_dx,
                      WIN_GetStartY(g_dialog.window) + g_torch_dy, false);
    g_torch.Render();
}

const char* TextKey(int mode) {
    switch (mode) {
        case 0: return "a11_restart";
        case 3: return "a11_wallpaper_set";
        case 5: return "a11_continue_newgame";
        default: return nullptr;  // single texts and formats are printed by DrawMode
    }
}

// The modes whose close restarts the board: they need a dark fade, which
// the transition module refuses while another transition plays.
bool RestartsBoard() { return (a11_mode == 8 || a11_mode == 10) && !g_answer; }

// Runs last in a11_close, when the window is gone and the opener's flag is cleared. Modes without
// a case need nothing beyond that.
void Finish() {
    switch (a11_mode) {
        case 2:
            if (g_answer) a21_apply_wallpaper();  // opens the box again in mode 3
            break;
        case 8:
            if (!g_answer) {
                a1m_progress_store(a1_current_level + 1);
                a0_save_profile();
                a1_campaign_finished = false;
                SCRCONV_StartFadingDark(0, 25);
            }
            break;
        case 10:
            if (g_answer) {
                a1m_progress_store(a1_current_level + 1);
                a0_save_profile();
            } else {
                const int mode = a0_options.game_mode;
                // Puts the profile back on the level just lost, so that the replay starts there;
                // the test keeps the game mode inside the level array.
                if (mode >= 0 && mode < A0_GAME_MODES) a0_profile.level[mode] = a1_current_level;
                a11_skip_start_box = true;
                SCRCONV_StartFadingDark(0, 25);
            }
            break;
        default: break;
    }
}

}  // namespace

// --- handlers --------------------------------------------------------------

// The level's bests from its level-best file; any fault of the file shows
// no bests at all.
void a11_read_level_best(int level) {
    A11_LevelBest& b = a11_level_best;
    const int n = level + 1;
    b.mosaic_level = 0;
    try {
        char key[32];
        std::snprintf(key, sizeof key, "level_%i", n);
        b.mosaic_level = a0_gamedata.GetGlobal("levels_mode").IndexByName(key).ToInt();
    } catch (const KVLE_LuaError&) {
        b.mosaic_level = 0;
    }
    // Empty values go in before any reading, so a mosaic level, which has no level-best file read
    // for it, does not show the bests of the level viewed before.
    b.best_score_name[0] = b.best_time_name[0] = '\0';
    b.best_score = 0;
    b.best_time = kNoBestTime;
    if (b.mosaic_level == 0) {
        char name[64];
        std::snprintf(name, sizeof name, "level_%i_%i.lua", a0_options.game_mode, n);
        try {
            KVLE_LuaState file(KVLE_USER_FILE);
            file.DoFile(a0_user_path(name).c_str());
            const KVLE_LuaValue score = file.GetGlobal("score");
            score.IndexByInt(1).ToString(b.best_score_name);  // cut to the field
            b.best_score = score.IndexByInt(2).ToInt();
            const KVLE_LuaValue time = file.GetGlobal("time");
            time.IndexByInt(1).ToString(b.best_time_name);
            b.best_time = time.IndexByInt(2).ToInt();
        } catch (const KVLE_LuaError&) {
            // The fault may come after the score has been read, so all four fields are reset
            // together and a half-read file cannot show a score without its time.
            b.best_score_name[0] = b.best_time_name[0] = '\0';
            b.best_score = 0;
            b.best_time = kNoBestTime;
        }
    }
    // Minutes are not wrapped into hours. A time of 65000 ms gives "1" and "05"; the value for no
    // best time gives 1666 minutes and a rest of 40000 ms, so "1666" and "40".
    std::snprintf(b.minutes, sizeof b.minutes, "%i", b.best_time / 60000);
    const int seconds = (b.best_time % 60000) / 1000;
    std::snprintf(b.seconds, sizeof b.seconds, seconds < 10 ? "0%i" : "%i", seconds);
}


void a11_create_buttons(int window) {
    const char* first = nullptr;
    const char* second = nullptr;
    // Reads a11_mode, and for mode 9 g_wallpaper_new, so both must be set before dialog_open is
    // given this function.
    ButtonNames(a11_mode, first, second);
    if (SingleButton(a11_mode)) {
        g_single.Create(first, window, -1000, -1000);
        return;
    }
    if (first) g_first.Create(first, window, -1000, -1000);
    if (second) g_second.Create(second, window, -1000, -1000);
}


int a11_open(int mode, int argument) {
    // Tested before any state changes, so a wrong mode leaves a box that is already open as it
    // was. It returns 1 like a success, because 0 stands for a failed opening.
    if (!WindowKey(mode)) {
        LOG_Message(LOG_ERROR, "A11", "a11_open", "no message box of mode %i", mode);
        return 1;
    }
    a11_mode = mode;
    g_argument = argument;
    g_answer = false;
    g_close_waits = false;
    // An index past the profile's wallpapers names no wallpaper to open.
    g_wallpaper_new = mode == 9 && argument >= 0 && argument < a0_max_wallpapers() && !a0_profile.is_wallpaper[argument];
    // The keys and the flag must be replaced before dialog_open, as the dialog_window still holds
    // those of the last mode shown.
    g_dialog.window_key = WindowKey(mode);
    g_dialog.text_key = TextKey(mode);
    g_dialog.parent_blocked = OpenerFlag(mode);
    if (dialog_open(g_dialog, a11_create_buttons) != 1) return 0;
    if (mode == 4) a11_read_level_best(argument);
    // Comes after dialog_open because the sprites are tied to the window and the torches are
    // placed from its position.
    if (Mosaic(mode) && LoadHero(argument) != 1) return 0;
    MAIN_ResetTimer();
    return 1;
}

int a11_input() {
    if (g_close_waits) return 1;
    int count = 0;
    const dialog_control* controls = Controls(count);
    return dialog_input(g_dialog, Cancel, controls, count);
}

int a11_update() {
    // The dialog is no longer updated while a close waits; each frame only asks whether the
    // transition has ended, then calls a11_close again, which now goes through.
    if (g_close_waits) {
        if (!SCRCONV_IsPlaying()) a11_close();
        return 1;
    }
    dialog_update(g_dialog, a11_close);
    // The screen is tested after dialog_update, since that call is handed a11_close, which clears
    // the torch and turns the screen off.
    if (MAIN_ScreenIsOn(11) && Mosaic(a11_mode)) g_torch.Update();
    return 1;
}

int a11_draw() {
    if (g_close_waits) return 1;  // the window has vanished already
    int count = 0;
    const dialog_control* controls = Controls(count);
    return dialog_draw(g_dialog, controls, count, DrawMode, DrawTorches);
}

void a11_begin_close() { dialog_begin_close(g_dialog); }

void a11_close() {
    // A restart of the board waits, with the board still paused, until its
    // fade can start: a refused fade would leave the level playing with its
    // progress already stored.
    if (RestartsBoard() && SCRCONV_IsPlaying()) {
        g_close_waits = true;
        return;
    }
    g_close_waits = false;
    dialog_close(g_dialog);  // deletes the window, clears the opener's flag, screen off
    g_torch.Clear();
    g_torch_slot = -1;
    if (Mosaic(a11_mode)) FreeHero();
    // Must stay last: in mode 2 it can open this same box again, and the clean-up above would then
    // hit the new box's dialog and mode.
    Finish();
}
