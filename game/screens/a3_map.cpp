// The map (see a3_map.h).
#include "game/screens/a3_map.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/cal.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_pool.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a14_abort.h"
#include "game/screens/a18_help.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

// Shows the campaign as points on a map, where the player starts the current level or clicks
// another one already reached. Levels are numbered from 0 in one run and cut into locations by
// ascending bounds. The profile's current and furthest level for the game mode decide which points
// and locations are drawn and what can be clicked. a3_open loads and resets the screen; a3_input,
// a3_update and a3_draw then work on the shared sprites, effects and hover state until a3_close.
// The level rules sit in small query functions used by both input and drawing.
bool a3_blocked = false;
// While this is true, a3_start_level can put the help before a board level; a3_open sets it again
// at each open.
bool a3_help_offered = false;

namespace {

// The developer chords of the map: every level opened, one level more.
constexpr int kChordAllLevels = 7, kChordNextLevel = 8;

enum Sprite { kBack, kPoint, kPointActive, kCursor, kPointSelected, kMosaicActive, kMosaicCursor, kPlayAnim, kSprites };
// Indexed by Sprite, so the names must keep the order of the enum.
constexpr const char* kSpriteNames[kSprites] = {"a3_map_back",       "a3_point",         "a3_point_active",
                                                "a3_cursor",         "a3_point_selected", "a3_mosaic_active",
                                                "a3_mosaic_cursor",  "a3_play_anim"};

CFXSprite g_sprites[kSprites];
CFXSprite g_locations[A3_MAX_LOCATIONS];
CGuiButton g_play, g_menu;
CPSHolder g_torches;
CFXPool g_halos;
bool g_hover = false;
// Keeps its last value when the hover ends, so it counts only while g_hover is true.
int g_hover_level = 0;
bool g_play_anim_shown = true;

// Clamped because the result bounds loops over arrays of fixed size, such as g_locations.
int Locations() { return std::clamp(GUI_STATIC_GetLong("a1_max_locations", 0), 0, A3_MAX_LOCATIONS); }
int Levels() { return std::clamp(GUI_STATIC_GetLong("a1_max_levels", 0), 0, A3_MAX_LEVELS); }
// The first level number after the location, so it is exclusive: bounds 5, 10 and 15 give levels 0
// to 4, 5 to 9 and 10 to 14.
int Bound(int location) { return GUI_STATIC_GetLong("a1_max_level_in_location", location); }

// Returns a reference, so the chords write the profile through it; Current only reads.
int& Furthest() { return a0_profile.max_level[a0_options.game_mode]; }
int Current() { return a0_profile.level[a0_options.game_mode]; }

int Fatal() {
    MAIN_ExitCode = 0;
    MAIN_QuitFlag = true;
    return 0;
}

// A location's mosaic level, for every location but the last.
bool IsMosaicPoint(int level) {
    const int i = a3_location_of(level);
    // With bounds 5, 10 and 15, levels 4 and 9 are mosaic points, but 14 is not, since it ends the
    // last location.
    return i < Locations() - 1 && level == a3_last_level(i);
}

void Greet(int i, bool with_sound) {
    const bool last = i == Locations() - 1;
    if (with_sound) SND_Play("map_new_hero", -1000);
    const int x = a3_map_coords.location_x[i], y = a3_map_coords.location_y[i];
    g_halos.AddSprite("scrconv_halo_2", last ? "a3_add_tantal_halo" : "a3_add_hero_halo", 0, x, y, x, y);
    // The effect stays on the location's sprite until a3_load clears it at a later open.
    g_locations[i].SetFXName(last ? "a3_add_tantal" : "a3_add_hero", false);
    g_torches.Add(last ? "a3_map_torch_new_tantal" : "a3_map_torch_new_hero", -1000, -1000, true);
}

bool InCurrentBox(int x, int y) {
    const A3_MapCoords& m = a3_map_coords;
    const int c = Current();
    // The current level indexes the coordinate tables below, so one outside the campaign has no
    // box.
    if (c < 0 || c >= Levels()) return false;
    const int left = m.level_x[c] + m.cursor_check_dx, top = m.level_y[c] + m.cursor_check_dy;
    // The edges themselves are outside: a left of 90 and a width of 40 accept x from 91 to 129.
    return left < x && x < left + m.cursor_check_w && top < y && y < top + m.cursor_check_h;
}

// The area of a3_location_desc of a location; a missing entry covers nothing.
bool InLocationArea(int location, int x, int y) {
    try {
        const KVLE_LuaValue d =
            a0_gamedata.GetGlobal("a3_map_data").IndexByName("a3_location_desc").IndexByInt(location + 1);
        // Field 1 picks the shape: 1 is a circle described by fields 2 to 4, anything else a
        // rectangle described by fields 2 to 5.
        if (d.IndexByInt(1).ToInt() == 1)
            return CAL_IsPointInCircle(x, y, d.IndexByInt(2).ToInt(), d.IndexByInt(3).ToInt(), d.IndexByInt(4).ToInt());
        return CAL_IsPointInRect(x, y, d.IndexByInt(2).ToInt(), d.IndexByInt(3).ToInt(), d.IndexByInt(4).ToInt(),
                                 d.IndexByInt(5).ToInt());
    } catch (const KVLE_LuaError&) {
        return false;
    }
}

int LevelKind(int level) {
    char key[32];
    // The keys count from 1, so level 0 is read from "level_1".
    std::snprintf(key, sizeof key, "level_%i", level + 1);
    try {
        return a0_gamedata.GetGlobal("levels_mode").IndexByName(key).ToInt();
    } catch (const KVLE_LuaError&) {
        return 0;  // a missing entry is a board level
    }
}

void Cancel() {
    // With the furthest level still at 0 the map fades out at once, without opening a14.
    if (Furthest() != 0)
        a14_open();
    else
        SCRCONV_StartFadingDark(0, 7);
}

// The developer chords never open more levels than the campaign has: a
// furthest level past the last would not survive the next start.
void Chords() {
    const int last = std::max(0, Levels() - 1);
    if (a0_chord_fires(kChordAllLevels)) {
        Furthest() = last;
        // Marks the mode as being played, so the menu's play choice opens a15 for it instead of
        // a20.
        a0_profile.is_play[a0_options.game_mode] = true;
        a0_save_profile();
    }
    if (a0_chord_fires(kChordNextLevel)) {
        Furthest() = std::min(Furthest() + 1, last);
        a0_profile.is_play[a0_options.game_mode] = true;
        a0_save_profile();
        // Passing the furthest level twice meets the "furthest is current" condition of
        // a3_greeting, so the greeting appears although the current level has not moved.
        const int i = a3_greeting(Furthest(), Furthest());
        if (i >= 0) Greet(i, false);
    }
}

}  // namespace

// Takes the first bound above the level, which needs the bounds in ascending order: with 5 and 10,
// level 4 is in location 0 and level 5 in location 1. A level past the last bound falls back to
// location 0.
int a3_location_of(int level) {
    const int n = Locations();
    for (int i = 0; i < n; ++i)
        if (level < Bound(i)) return i;
    return 0;
}

int a3_last_level(int location) { return Bound(location) - 1; }

// The furthest level at which a location counts as open. An ordinary one opens on its own last
// level; the last one opens a set number of levels past the end of the location before it. With
// bounds 5, 10 and 15 and a1_tantal_open_levels 3, the thresholds are 4, 9 and 13. The last
// location needs a predecessor for this, hence n >= 2.
int a3_opening_threshold(int location) {
    const int n = Locations();
    if (location == n - 1 && n >= 2) return Bound(n - 2) + GUI_STATIC_GetLong("a1_tantal_open_levels", 0);
    return Bound(location) - 1;
}

// Gives the location to greet, or -1. The match must be exact, so with a threshold of 9 it answers
// when furthest and current are both 9, but no longer at 10, nor when an earlier level is current.
int a3_greeting(int furthest, int current) {
    if (furthest != current || Locations() < 2) return -1;
    const int i = a3_location_of(furthest);
    return furthest == a3_opening_threshold(i) ? i : -1;
}

// Widths and heights are half extents around the point: x = 100 with w = 10 accepts 91 to 109. The
// current level is skipped because a3_input tests its own box first, and levels not yet reached
// cannot be hovered. Where boxes overlap, the lowest level wins.
int a3_hover_level(int x, int y, int furthest, int current) {
    const A3_MapCoords& m = a3_map_coords;
    const int n = Levels();
    for (int j = 0; j < n; ++j) {
        if (j == current || j > furthest) continue;
        if (m.level_x[j] - m.level_w[j] < x && x < m.level_x[j] + m.level_w[j] && m.level_y[j] - m.level_h[j] < y &&
            y < m.level_y[j] + m.level_h[j])
            return j;
    }
    return -1;
}

int a3_load() {
    const int n = Locations();
    if (!a0_screen_loaded[3]) {
        for (int i = 0; i < kSprites; ++i)
            if (!g_sprites[i].Load(kSpriteNames[i])) return Fatal();
        for (int i = 0; i < n; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "a3_loc_active_%i", i);
            if (!g_locations[i].Load(name)) return Fatal();
        }
        a0_screen_loaded[3] = 1;
        return 1;
    }
    // The sprites outlive a3_close but these textures do not, so a later open loads them again.
    if (VID_LoadTexture("map") < 0 || VID_LoadTexture("map_back") < 0) return Fatal();
    for (Sprite s : {kCursor, kPointSelected, kMosaicCursor, kPlayAnim}) g_sprites[s].RestartFX();
    // Removes the greeting effect that Greet may have left on a location at an earlier visit.
    for (int i = 0; i < n; ++i) g_locations[i].SetFX("", false, -1000, -1000, -1000, -1000);
    return 1;
}

int a3_open() {
    MAIN_ScreenOn(3);
    // Music is loaded when first played; one never loaded cannot be playing.
    SND_Load("music_mosaic");
    // Music already playing is left alone, so coming back to the map does not start it again.
    if (!SND_IsPlay("music_mosaic")) SND_PlayMusic("music_mosaic", -1000, -1000);
    CUR_SetVisible(true);
    CUR_SetNum("cursor_menu");
    if (!a3_load()) return 0;
    a3_blocked = false;
    g_play.Create("a3_play", -1000, -1000, -1000);
    g_menu.Create("a3_menu", -1000, -1000, -1000);
    a3_help_offered = true;
    g_hover = false;
    g_hover_level = 0;
    g_torches.Add("a3_torch_left", -1000, -1000, true);
    g_torches.Add("a3_torch_right", -1000, -1000, true);
    // Must come after a3_load, which would clear the effect that Greet puts on the location.
    const int i = a3_greeting(Furthest(), Current());
    if (i >= 0) Greet(i, true);
    g_play_anim_shown = true;
    MAIN_ResetTimer();
    return 1;
}

void a3_close() {
    VID_DeleteTexture("map");
    VID_DeleteTexture("map_back");
    // a3_open adds its torches anew, so any kept here would be doubled at the next visit.
    g_torches.Clear();
    g_halos.Clear();
    MAIN_ScreenOff(3);
}

void a3_start_level() {
    const int kind = LevelKind(Current());
    // Opens the help in place of the level, and only for a board level; the fade is not started on
    // this path.
    if (a0_profile.is_show_help && a3_help_offered && kind == 0) {
        a18_open(0);
        return;
    }
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, 9);
}

int a3_input() {
    // Also ignores input while a screen transition plays, so a second click cannot start another
    // fade.
    if (a3_blocked || SCRCONV_IsPlaying()) return 1;
    Chords();
    if (ACT_IsUp(a0_act_cancel)) {
        Cancel();
        return 1;
    }
    const int x = CUR_GetX(), y = CUR_GetY();
    const bool click = ACT_IsUp(a0_act_click);
    if (click && InCurrentBox(x, y)) {
        a3_start_level();
        return 1;
    }
    const bool was_hover = g_hover;
    const int j = a3_hover_level(x, y, Furthest(), Current());
    g_hover = j >= 0;
    if (g_hover) {
        g_hover_level = j;
        // Restarts only when the hover begins; moving straight from one point to another lets the
        // effect run on.
        if (!was_hover) g_sprites[kPointSelected].RestartFX();
    }
    if (click) {
        if (g_hover) {
            a11_open(4, g_hover_level);
            return 1;
        }
        // Tried after the points, so a click on another reached level opens its message box even
        // inside the current location's area.
        if (InLocationArea(a3_location_of(Current()), x, y)) {
            a3_start_level();
            return 1;
        }
    }
    g_play.Update();
    if (g_play.IsClicked()) {
        SND_Play("menu_in", -1000);
        a3_start_level();
        return 1;
    }
    if (g_play.IsMouseEnter()) {
        // The play animation is hidden while the mouse is on the button and starts afresh when it
        // leaves.
        g_play_anim_shown = false;
        SND_Play("menu_move_big", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (g_play.IsMouseLeave()) {
        g_play_anim_shown = true;
        g_sprites[kPlayAnim].RestartFX();
        CUR_SetNum("cursor_menu");
    }
    g_menu.Update();
    if (g_menu.IsClicked()) {
        SND_Play("menu_in", -1000);
        Cancel();
        return 1;
    }
    if (g_menu.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (g_menu.IsMouseLeave()) CUR_SetNum("cursor_menu");
    return 1;
}

int a3_update() {
    g_torches.Update();
    g_halos.Update();
    return 1;
}

int a3_draw() {
    const A3_MapCoords& m = a3_map_coords;
    const int locations = Locations(), levels = Levels(), furthest = Furthest(), current = Current();
    g_sprites[kBack].Draw();
    for (int i = 0; i < locations; ++i)
        if (furthest >= a3_opening_threshold(i))
            g_locations[i].DrawAt(static_cast<float>(m.location_x[i]), static_cast<float>(m.location_y[i]));
    for (int j = 0; j < levels && j <= furthest; ++j) {
        const float x = static_cast<float>(m.level_x[j]), y = static_cast<float>(m.level_y[j]);
        if (IsMosaicPoint(j)) {
            // The flag of location i is stored at i + 1, so the first location uses wallpaper 1.
            // Without the flag, a reached mosaic point is left undrawn.
            const int wallpaper = a3_location_of(j) + 1;
            if (wallpaper < A0_MAX_WALLPAPERS && a0_profile.is_wallpaper[wallpaper])
                g_sprites[kMosaicActive].DrawAt(x, y);
        } else {
            g_sprites[kPointActive].DrawAt(x, y);
        }
    }
    if (g_hover && g_hover_level >= 0 && g_hover_level < levels)
        g_sprites[kPointSelected].DrawAt(static_cast<float>(m.level_x[g_hover_level]),
                                         static_cast<float>(m.level_y[g_hover_level]));
    // Every location's name is printed; only its style tells an open location from a locked one.
    for (int i = 0; i < locations; ++i)
        FNT_Printer().FNT_PrintStaticN(i, furthest >= a3_opening_threshold(i) ? "a3_location_name"
                                                                              : "a3_location_name_locked");
    if (current >= 0 && current < levels)
        g_sprites[IsMosaicPoint(current) ? kMosaicCursor : kCursor].DrawAt(
            static_cast<float>(m.level_x[current] + m.cursor_dx), static_cast<float>(m.level_y[current] + m.cursor_dy));
    g_play.Draw();
    g_menu.Draw();
    if (g_play_anim_shown) g_sprites[kPlayAnim].Draw();
    // Halos and torches come last, so they lie over the points, names and buttons.
    g_halos.Draw();
    g_torches.Render();
    return 1;
}
