// The level summary (screen 7) over the won board level: first the hero
// page, the location's hero as a shadow that fills as its levels are won,
// with the tiles flying into it and the hero revealed when the location's
// share is complete; then the result page, score and time against the
// level's bests, which are read from and rewritten into level_<mode>_<n>.lua.
#include "game/screens/a7_level_summary.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "engine/media/fx.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/board/a1_state.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "game/shell/a0_save_text.h"
#include "game/shell/a0_user_file.h"

// Runs the summary as a small state machine over the paused board. a7_open works out the level's
// place in its location, loads the pictures, updates the bests and precomputes both fill states.
// a7_update then moves g_phase from 0 to 1 when the tiles land and plays the hero's reveal if one
// is due, while a7_input can skip the tiles and turns to the result page. a7_begin_close only
// starts the fade; a7_update calls a7_close once it ends. The value here is set at opening and
// decides whether the result page starts a screen fade.
int a7_myth_to_unlock = 0;

// ---------------------------------------------------------------------------
// Location arithmetic and the level bests
// ---------------------------------------------------------------------------

namespace {

constexpr int kDefaultBestTime = 100000000;  // ms: any real time beats it

// Percent of `part` over `whole`, truncated, kept to 0..100; a share of no
// levels counts as full.
int Percent(int part, int whole) {
    if (whole <= 0) return 100;
    // One level of three gives 33. The upper limit matters for the last level of a location, where
    // the part exceeds the whole: 7 over 6 becomes 100.
    return std::clamp(static_cast<int>(part * 100.0 / whole), 0, 100);
}

std::string BestFileName(int game_mode, int level) {
    char name[64];
    // Levels count from 0 in the code and from 1 in the file names: mode 0, level 0 gives
    // level_0_1.lua.
    std::snprintf(name, sizeof name, "level_%i_%i.lua", game_mode, level + 1);
    return name;
}

}  // namespace

// bounds[i] is the first level past location i, counted over the whole campaign. With bounds 5,
// 12, 20, level 7 lands in location 1 at position 3 of 7; its fill goes from 2/6 to 3/6, so from
// 33 to 50 percent. Without locations the default result is returned.
A7_Location a7_locate(int level, int locations, const int* bounds, int open_levels, const bool* is_myth, int myths) {
    A7_Location r;
    if (locations <= 0) return r;
    const int last = locations - 1;
    int i = 0;
    while (i < last && level >= bounds[i]) ++i;
    // The position counts from 1. The search stops at the last location even for a level beyond
    // its bound, so the position may then exceed the count.
    const int p = i == 0 ? level + 1 : level - bounds[i - 1] + 1;
    const int n = i == 0 ? bounds[0] : bounds[i] - bounds[i - 1];
    const int t = open_levels;
    r.position = p;
    r.count = n;
    r.index = i;
    r.shadow = i;
    r.hero_number = i;
    // The last location serves two heroes: positions 1 to t fill the first, the rest fill the
    // second. With n = 8 and t = 3, position 3 completes the first at 100, and position 4 takes
    // the second from 0 to 20.
    const bool second_share = i == last && p > t;
    if (i == last) r.kind = second_share ? 2 : 1;
    if (second_share) {
        r.shadow = i + 1;
        r.hero_number = i + 1;
        r.index = i + 1;  // the hero after the last location
    }

    if (i != last) {
        // The share is n - 1, not n, so the hero is complete one level before the location ends.
        // The final level then shows 100 both before and after, and a location of one level is
        // full from the start.
        r.fill_before = Percent(p - 1, n - 1);
        r.fill_after = Percent(p, n - 1);
    } else if (second_share) {
        r.fill_before = Percent(p - t - 1, n - t);
        r.fill_after = Percent(p - t, n - t);
    } else {
        r.fill_before = Percent(p - 1, t);
        r.fill_after = Percent(p, t);
    }

    // The myths are counted by the profile: a location past them has none.
    auto myth_of = [&](int location) { return location < myths && !is_myth[location] ? location + 1 : 0; };
    if (i != last) {
        // In a location of 7 levels this is the sixth. The myth is its location's number from 1,
        // or 0 when the profile already has it.
        if (p == n - 1) {
            r.hero_opens = true;
            r.myth = myth_of(i);
        }
    } else {
        // The end of the location opens a hero without a myth, the end of the first share one with
        // a myth. When t equals n both tests hold at the same level, and the myth is still given.
        if (p == n) r.hero_opens = true;
        if (p == t) {
            r.hero_opens = true;
            r.myth = myth_of(i);
        }
    }
    return r;
}

A7_LevelBest a7_read_level_best(int game_mode, int level) {
    A7_LevelBest best;
    try {
        KVLE_LuaState file(KVLE_USER_FILE);
        file.Open();
        file.DoFile(a0_user_path(BestFileName(game_mode, level)).c_str());
        // Values are gathered in a separate object and copied only at the end, so an error halfway
        // leaves no mixture of file values and defaults.
        A7_LevelBest read;
        const KVLE_LuaValue score = file.GetGlobal("score");
        a0_copy_text(read.score_name, score.IndexByInt(1).ToStdString());
        read.score = score.IndexByInt(2).ToInt();
        const KVLE_LuaValue time = file.GetGlobal("time");
        a0_copy_text(read.time_name, time.IndexByInt(1).ToStdString());
        read.time = time.IndexByInt(2).ToInt();
        best = read;
    } catch (const KVLE_LuaError&) {
        // No file, or not all four values: every one takes its default.
    }
    return best;
}

// Score and time are judged separately, and a tie counts as new, so an equal result puts the
// current name on the record. best is updated in place; the return is 1 when the file was written
// and 0 when neither was matched.
int a7_take_level_best(int game_mode, int level, int score, int time, const char* name, A7_LevelBest& best,
                       bool* new_score, bool* new_time) {
    *new_score = score >= best.score;
    *new_time = best.time >= time;
    if (*new_score) {
        best.score = score;
        MAIN_CopyText(best.score_name, sizeof best.score_name, name);
    }
    if (*new_time) {
        best.time = time;
        MAIN_CopyText(best.time_name, sizeof best.time_name, name);
    }
    if (!*new_score && !*new_time) return 0;
    // Names go in as Lua strings, so any name reads back as it is.
    const std::string score_line =
        "score = { " + a0_lua_string(best.score_name) + ", " + std::to_string(best.score) + " };";
    const std::string time_line =
        "time = { " + a0_lua_string(best.time_name) + ", " + std::to_string(best.time) + " };";
    // Both lines go in even when only one best changed, because the reader needs all four values
    // to accept the file.
    INI_SetStr(score_line.c_str());
    INI_SetStr(time_line.c_str());
    INI_SetUserPath();
    INI_SaveFile(BestFileName(game_mode, level).c_str());
    return 1;
}

// ---------------------------------------------------------------------------
// The screen
// ---------------------------------------------------------------------------

namespace {

constexpr int kScreen = 7;
constexpr int kTimeText = 16;

// -1 stands for no window.
WIN_Num g_window = -1;
bool g_opening = false, g_closing = false;
CFX g_window_fx;

level_result g_result;
A7_LevelBest g_best;
bool g_new_score = false, g_new_time = false;
char g_minutes[kTimeText] = "", g_seconds[kTimeText] = "";
char g_best_minutes[kTimeText] = "", g_best_seconds[kTimeText] = "";
A7_Location g_loc;
int g_locations = 0;
// Indexed by g_phase: entry 0 is the fill before this level, entry 1 the fill after it.
int g_tops[2] = {}, g_heights[2] = {};
// 0 while the tiles fly, 1 once they have landed or been skipped.
int g_phase = 0;
// Stays set once the hero has opened, while g_hero_animation covers just the reveal.
bool g_hero_shown = false;
bool g_hero_animation = false;
bool g_result_page = false;
// Frame time summed since the opening; it stands still during a screen fade, because a7_update
// returns early then.
int g_elapsed = 0;

CFXSprite g_back, g_frame, g_shadow, g_shadow_filled, g_torch_left, g_torch_right, g_hero;
// g_change_1 brings the result page in and g_change_2 takes the hero page out; the other text
// effects belong to the hero page.
CFX g_tiles_fx, g_change_1, g_change_2, g_open_text, g_hide_text, g_continue;
CPSHolder g_particles;
int g_tiles_ps = -1;
int g_torch_ps = -1;
CGuiButton g_ok;

// The layout gives the torch relative to the window, so the window's current corner is added at
// each call and the flame can follow a dragged window.
int TorchX() {
    return WIN_GetStartX(g_window) +
           a0_gamedata.GetGlobal("a0_main_data").IndexByName("hero_torch_xy").IndexByInt(1).ToInt();
}
int TorchY() {
    return WIN_GetStartY(g_window) +
           a0_gamedata.GetGlobal("a0_main_data").IndexByName("hero_torch_xy").IndexByInt(2).ToInt();
}

// 125000 ms gives "2" and "05". Minutes are not wrapped into hours, so an hour and a half reads
// 90.
void TimeTexts(int ms, char (&minutes)[kTimeText], char (&seconds)[kTimeText]) {
    const int s = (ms % 60000) / 1000;
    std::snprintf(minutes, sizeof minutes, "%i", ms / 60000);
    std::snprintf(seconds, sizeof seconds, s < 10 ? "0%i" : "%i", s);
}

// Asks the main loop to quit with exit code 0 and returns 0, so that a caller can pass the failure
// straight on.
int FatalImage() {
    MAIN_ExitCode = 0;
    MAIN_QuitFlag = true;
    return 0;
}

bool LoadAnchored(CFXSprite& s, const char* name) {
    if (!s.Load(name)) return false;
    s.SetWindow(g_window);
    return true;
}

// Needs g_window and g_loc to be set, as the sprites are tied to the window and the shadow's
// number comes from the location. Index 0 loads hero_shadow_1. The first picture that fails stops
// the rest.
bool LoadHeroFrame() {
    char shadow[32], filled[32];
    std::snprintf(shadow, sizeof shadow, "hero_shadow_%i", g_loc.shadow + 1);
    std::snprintf(filled, sizeof filled, "hero_shadow_filled_%i", g_loc.shadow + 1);
    if (!LoadAnchored(g_back, "hero_back") || !LoadAnchored(g_frame, "hero_frame") || !LoadAnchored(g_shadow, shadow) ||
        !LoadAnchored(g_shadow_filled, filled) || !LoadAnchored(g_torch_left, "hero_torch_left") ||
        !LoadAnchored(g_torch_right, "hero_torch_right"))
        return false;
    g_torch_ps = g_particles.Add("hero_torch", TorchX(), TorchY(), false);
    return true;
}

// The shadow shows the part still dark, the lit shadow the part filled.
void ApplyFill(int phase) {
    g_shadow.SetRect(0, 0, g_shadow.GetW(), g_tops[phase]);
    g_shadow_filled.SetRect(0, g_tops[phase], g_shadow_filled.GetW(), g_heights[phase]);
}

void StartFade(int transition) {
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, transition);
}

// Shared by the natural end of the tiles and by skipping them, so both leave the same fill on
// show.
void EndTiles() {
    g_phase = 1;
    ApplyFill(1);
}

// Called by a7_update after EndTiles. A missing hero picture sets the quit flag, which the caller
// checks on return, since nothing is returned here.
void OpenHero() {
    g_particles.Add("a7_tiles_done_2", -1000, -1000, false);
    g_hero_shown = true;
    char name[32];
    std::snprintf(name, sizeof name, "hero_%i", g_loc.index + 1);
    if (!LoadAnchored(g_hero, name)) {
        FatalImage();
        return;
    }
    g_hero_animation = true;
    g_hero.SetFXName("a7_open_hero", false);
    g_shadow.SetFXName("a7_open_hero_hide", false);
    g_shadow_filled.SetFXName("a7_open_hero_hide", false);
    // The dark part shrinks to one pixel and the lit shadow takes its whole image, undoing the cut
    // made by ApplyFill, so that the complete figure fades out.
    g_shadow.SetRect(0, 0, 1, 1);
    g_shadow_filled.SetRect(0, 0, g_shadow_filled.GetW(), g_shadow_filled.GetH());
    g_open_text.StartByName("a7_open_text", -1000, -1000, -1000, -1000);
    g_hide_text.StartByName("a7_hide_text", -1000, -1000, -1000, -1000);
    // This effect also times the reveal: a7_update ends the animation when it finishes.
    g_continue.StartByName("a7_open_text_continue", -1000, -1000, -1000, -1000);
    g_particles.Add("a7_torch_open_hero", TorchX(), TorchY(), false);
    SND_Play("ls_new_hero", -1000);
}

// A static text of the window, with arguments, under an effect or none.
template <typename... A>
void Text(CFX* fx, const char* name, int index, const A&... a) {
    // The effect is set for this one text and reset afterwards, so it does not reach texts printed
    // later.
    if (fx) FNT_SetFX(fx);
    const FNT_Printer printer;
    printer.FNT_PrintStaticWin(g_window, index, name, a...);
    if (fx) FNT_ResetFX();
}

void HeroNameLine(CFX* fx) {
    // In the second share of the last location a7_locate gives an index one past that location,
    // which equals the location count; that hero's name is shown before he opens.
    if (g_loc.index == g_locations)
        Text(fx, "a7_hero_name_open", g_locations);
    else
        Text(fx, "a7_hero_name_locked", 0);
}

void DrawShadow() {
    g_shadow.Draw();
    // The lit part is a piece cut from the image, so it is drawn lower by its own top: with a top
    // of 150 it starts 150 pixels under the shadow's upper edge. An empty fill draws nothing.
    if (g_heights[g_phase] > 0)
        g_shadow_filled.DrawAt(static_cast<float>(g_shadow.GetDrawX()),
                               static_cast<float>(g_shadow.GetDrawY() + g_tops[g_phase]));
}

void DrawHeroPage() {
    g_back.Draw();
    if (g_hero_animation) {
        // Both shadows fade out whole, each at its own place, as the hero comes.
        g_shadow.Draw();
        g_shadow_filled.Draw();
        g_hero.Draw();
        g_frame.Draw();
        // The old lines leave under one effect while the new ones arrive under another, so both
        // sets are printed during the reveal.
        HeroNameLine(&g_hide_text);
        Text(&g_hide_text, "a7_hero_locked", g_loc.kind);
        Text(&g_open_text, "a7_hero_name_open", g_loc.index);
        Text(&g_open_text, "a7_hero_open", g_loc.hero_number);
        Text(&g_continue, "a7_hero_continue", 0);
        return;
    }
    if (g_hero_shown)
        g_hero.Draw();
    else
        DrawShadow();
    g_frame.Draw();
    if (g_hero_shown) {
        Text(nullptr, "a7_hero_name_open", g_loc.index);
        Text(nullptr, "a7_hero_open", g_loc.hero_number);
    } else {
        HeroNameLine(nullptr);
        Text(nullptr, "a7_hero_locked", g_loc.kind);
    }
    if (g_phase == 1) Text(&g_continue, "a7_hero_continue", 0);
}

void DrawResultPage() {
    FNT_SetFX(&g_change_1);
    g_ok.Draw();
    FNT_ResetFX();
    // Keeps the level within the table of level names that it indexes next.
    const int level = std::clamp(static_cast<int>(g_result.level), 0, A3_MAX_LEVELS - 1);
    Text(&g_change_1, "a7_level_num", 0, a0_level_num_text[level]);
    Text(&g_change_1, "a7_score_title", 0);
    Text(&g_change_1, "a7_score", 0, static_cast<int>(g_result.score));
    // After a new best g_best already holds this very result, so a text without figures takes the
    // place of the old record.
    if (g_new_score)
        Text(&g_change_1, "a7_best_score_2", 0);
    else
        Text(&g_change_1, "a7_best_score", 0, g_best.score, g_best.score_name);
    Text(&g_change_1, "a7_time_title", 0);
    Text(&g_change_1, "a7_time", 0, g_minutes, g_seconds);
    if (g_new_time)
        Text(&g_change_1, "a7_best_time_2", 0);
    else
        Text(&g_change_1, "a7_best_time", 0, g_best_minutes, g_best_seconds, g_best.time_name);
}

const char* PlayerName() {
    const A0_PlayerList& l = a0_player_list;
    return l.active >= 0 && l.active < A0_PLAYERS ? l.name[l.active] : "";
}

}  // namespace

int a7_open(level_result result) {
    MAIN_ScreenOn(kScreen);
    a0_screen_loaded[kScreen] = 1;
    ACT_IsUp(a0_act_continue);  // a release left from the level's end does not count

    char layout[WIN_NAME_SIZE] = "";
    try {
        a0_gamedata.GetGlobal("a0_main_data").IndexByName("WINDOWS").IndexByName("a7_levelsummary").ToString(layout);
    } catch (const KVLE_LuaError&) {
    }
    g_window = WIN_Add(layout, -1000, -1000, true);
    if (g_window < 0) return FatalImage();  // no window to show the summary in
    g_result = result;
    g_elapsed = 0;
    g_result_page = false;
    g_hero_shown = g_hero_animation = false;

    g_tiles_fx.StartByName("a7_tiles", -1000, -1000, -1000, -1000);
    // The particles start where the tile effect stands; a7_update then moves them along with it at
    // every step.
    g_tiles_ps =
        g_particles.Add("a7_tiles", static_cast<int>(g_tiles_fx.GetX()), static_cast<int>(g_tiles_fx.GetY()), false);
    a1_board.basket_hidden = true;
    a1_board.basket_refresh = true;

    g_locations = GUI_STATIC_GetLong("a1_max_locations", 0);
    int bounds[A3_MAX_LOCATIONS] = {};
    // The clamp protects the fixed array of bounds. g_locations keeps the unclamped count for
    // HeroNameLine.
    const int locations = std::clamp(g_locations, 0, A3_MAX_LOCATIONS);
    for (int i = 0; i < locations; ++i) bounds[i] = GUI_STATIC_GetLong("a1_max_level_in_location", i);
    g_loc = a7_locate(result.level, locations, bounds, GUI_STATIC_GetLong("a1_tantal_open_levels", 0),
                      a0_profile.is_myth, A0_MYTHS);

    // Reading the torch's position can raise a Lua error, which is treated like a missing picture.
    try {
        if (!LoadHeroFrame()) return FatalImage();
    } catch (const KVLE_LuaError&) {
        return FatalImage();
    }

    g_opening = true;
    g_closing = false;
    g_window_fx.StartByName("window_open", -1000, -1000, -1000, -1000);
    CUR_SetNum("cursor_menu");
    g_ok.Create("a7_ok", g_window, -1000, -1000);

    // The old bests must be read before this result is compared with them. The call below changes
    // g_best, so the best time texts made further down already include this result.
    g_best = a7_read_level_best(result.game_mode, result.level);
    a7_take_level_best(result.game_mode, result.level, result.score, result.time, PlayerName(), g_best, &g_new_score,
                       &g_new_time);
    TimeTexts(result.time, g_minutes, g_seconds);
    TimeTexts(g_best.time, g_best_minutes, g_best_seconds);

    a1_board_paused = true;

    // The height is known only after LoadHeroFrame has loaded the lit shadow.
    const int h = g_shadow_filled.GetH();
    const int fills[2] = {g_loc.fill_before, g_loc.fill_after};
    for (int k = 0; k < 2; ++k) {
        // With a height of 200 and a fill of 25 the lit part is 50 high and starts at 150, so the
        // figure fills from the bottom up.
        g_tops[k] = h - static_cast<int>(h * fills[k] * 0.01);
        g_heights[k] = h - g_tops[k];
    }
    g_phase = 0;
    ApplyFill(0);
    a7_myth_to_unlock = g_loc.myth;

    // These effects are globals and outlive the window, so the state left by an earlier summary is
    // cleared.
    g_change_1.Stop();
    g_change_2.Stop();
    g_continue = CFX();
    SND_Play("ls_fire", -1000);
    MAIN_ResetTimer();
    return 1;
}

int a7_input() {
    // Nothing is accepted during a screen fade or the window's own fade, so a closing window
    // cannot be closed again from here.
    if (SCRCONV_IsPlaying() || g_opening || g_closing) return 1;
    if (WIN_IsMovableDown(g_window)) CUR_SetNum("cursor_menu_hand");
    if (WIN_IsMovableUp(g_window)) CUR_SetNum("cursor_menu");
    if (WIN_IsMovableWork(g_window)) return 1;

    if (g_result_page) {
        g_ok.Update();
        if (ACT_IsUp(a0_act_cancel) || g_ok.IsClicked()) {
            SND_Play("menu_in", -1000);
            a7_begin_close();
            return 1;
        }
        if (g_ok.IsMouseEnter()) {
            SND_Play("menu_move_normal", -1000);
            CUR_SetNum("cursor_menu_active");
            WIN_ForbidMovable(g_window);
        }
        if (g_ok.IsMouseLeave()) CUR_SetNum("cursor_menu");
        return 1;
    }
    // The continue act counts only once g_elapsed has passed 500.
    if (g_elapsed <= 500 || !ACT_IsUp(a0_act_continue)) return 1;
    // After the tiles the act opens the result page, and before that it skips them. While a hero
    // is due or being revealed it does nothing, so the reveal cannot be missed.
    if (g_phase == 1 && !g_hero_animation) {
        SND_Play("ls_result", -1000);
        g_result_page = true;
        g_change_1.StartByName("a7_change_1", -1000, -1000, -1000, -1000);
        g_change_2.StartByName("a7_change_2", -1000, -1000, -1000, -1000);
        // The result page is already switched on behind this fade, and input and updates wait
        // until the fade is over.
        if (a7_myth_to_unlock > 0) StartFade(28);
    } else if (g_phase == 0 && !g_loc.hero_opens) {
        // The tiles are skipped.
        g_particles.Stop(g_tiles_ps, true);
        g_tiles_ps = -1;
        g_continue.StartByName("no_fx", -1000, -1000, -1000, -1000);
        EndTiles();
    }
    return 1;
}

int a7_update() {
    if (SCRCONV_IsPlaying()) return 1;
    if (g_opening || g_closing) {
        g_window_fx.Update(-1);
        if (g_window_fx.IsFinished()) {
            g_opening = false;
            if (g_closing) {
                g_closing = false;
                // The window and its sprites are gone after this call, so the step ends at once.
                a7_close();
                return 1;
            }
        }
    }
    WIN_Update(g_window);
    g_particles.Update();
    g_elapsed += MAIN_FrameDelta;

    // The tiles, the reveal and the prompt no longer advance here; the two change effects carry
    // the switch between the pages.
    if (g_result_page) {
        g_change_1.Update(-1);
        g_change_2.Update(-1);
        return 1;
    }
    if (g_phase == 0) {
        g_tiles_fx.Update(-1);
        g_particles.MoveTo(g_tiles_ps, g_tiles_fx.GetX(), g_tiles_fx.GetY(), false);
        if (g_tiles_fx.IsFinished()) {
            g_particles.StopPS(g_tiles_ps, false);
            g_tiles_ps = -1;
            EndTiles();
            if (g_loc.hero_opens) {
                OpenHero();
                // OpenHero failed to load the picture and asked to quit.
                if (MAIN_QuitFlag) return 0;
            } else {
                g_particles.Add("a7_tiles_done", -1000, -1000, false);
                g_continue.StartByName("a7_open_text_continue_fast", -1000, -1000, -1000, -1000);
                SND_Play("ls_fire_add", -1000);
            }
        }
        return 1;
    }
    if (g_hero_animation) {
        g_open_text.Update(-1);
        g_hide_text.Update(-1);
        g_continue.Update(-1);
        if (g_continue.IsFinished()) {
            g_hero_animation = false;
            // The seventh hero brings a trophy of his own.
            if (g_loc.index == 6 && !a0_profile.is_trophy[16]) StartFade(38);
        }
        return 1;
    }
    g_continue.Update(-1);
    return 1;
}

int a7_draw() {
    const bool fading = g_opening || g_closing;
    // While the window fades, its alpha is set as the global colour for what is drawn next.
    if (fading) VID_SetGlobalColor(g_window_fx.GetAlpha(), 255, 255, 255);
    WIN_Draw(g_window, 1);
    if (g_result_page) {
        DrawResultPage();
        // The hero page fades out after the switch.
        if (!g_change_2.IsFinished()) {
            VID_SetGlobalColor(g_change_2.GetAlpha(), 255, 255, 255);
            DrawHeroPage();
            VID_ResetGlobalColor();
        }
    } else {
        DrawHeroPage();
    }
    // The fading hero page above resets the global colour, so the window's alpha is set again for
    // the torches and particles.
    if (fading) VID_SetGlobalColor(g_window_fx.GetAlpha(), 255, 255, 255);
    g_torch_left.Draw();
    g_torch_right.Draw();
    // Repositioned at every draw, because the window may have been dragged since the last one.
    g_particles.MoveToInt(g_torch_ps, TorchX(), TorchY(), false);
    g_particles.Render();
    if (fading) VID_ResetGlobalColor();
    return 1;
}

void a7_begin_close() {
    // The window lives on until a7_update sees the effect finish and calls a7_close.
    g_closing = true;
    g_window_fx.StartByName("window_close", -1000, -1000, -1000, -1000);
    WIN_Vanish(g_window);
}

void a7_close() {
    WIN_Delete(g_window, false);
    g_window = -1;
    // Each sprite is freed and then replaced by a fresh one, so the cut-outs and effects set
    // during this summary do not carry over to the next.
    for (CFXSprite* s : {&g_back, &g_frame, &g_shadow, &g_shadow_filled, &g_torch_left, &g_torch_right, &g_hero}) {
        s->Free();
        *s = CFXSprite();
    }
    g_particles.Clear();
    g_tiles_ps = g_torch_ps = -1;
    // Releases the pause set in a7_open.
    a1_board_paused = false;
    MAIN_ScreenOff(kScreen);
}
