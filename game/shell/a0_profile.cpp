// The player profile (see a0_profile.h). The file is Lua text, one statement
// a line, tables on one line, read as a user file; reading stops at the
// first missing or mistyped key and a value out of its range is skipped. A
// player whose file cannot be read keeps the name and starts afresh; the
// file is kept aside as "<name>.broken".
#include "game/shell/a0_profile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/ini.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main_param.h"
#include "engine/gui/gui_static.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_user_file.h"

A0_Profile a0_profile;

namespace {

// Bounds of the values a profile file may hold. A part is built at one of
// the fourteen upgrade steps' levels; the counters leave room for every
// addition a game makes to them.
constexpr int kMaxCastleLevel = 13;
constexpr int kMaxCastleUpgrade = 14;
constexpr int kMaxCounter = 1000000000;

std::string FileName(int slot) { return "profile_" + std::to_string(slot) + ".lua"; }

bool IsMode(int mode) { return mode >= 0 && mode < A0_GAME_MODES; }
int InitialLives() { return GUI_STATIC_GetLong("a0_profile_initial_lives", 0); }

// The start of a new run: score, lives, level and the per-run statistics.
void RestartRun(int mode) {
    a0_profile.score[mode] = 0;
    a0_profile.lives[mode] = InitialLives();
    a0_profile.stat_elements = 0;
    a0_profile.stat_no_reshuffles = 0;
    a0_profile.stat_no_heroes = 0;
}

std::string Line(const char* format, int a, int b) {
    char line[96];
    std::snprintf(line, sizeof line, format, a, b);
    return line;
}

template <typename T>
void PutTable(const char* key, const T* values, int count) {
    std::string line = std::string(key) + " = { ";
    for (int i = 0; i < count; ++i) {
        if (i) line += ',';
        if constexpr (std::is_same_v<T, bool>)
            line += values[i] ? "true" : "false";
        else
            line += std::to_string(values[i]);
    }
    line += " };";
    INI_SetStr(line.c_str());
}

void PutValue(const char* key, int value) { INI_SetStr((std::string(key) + " = " + std::to_string(value) + ";").c_str()); }

void ReadBools(KVLE_LuaState& file, const char* key, bool* out, int count) {
    const KVLE_LuaValue table = file.GetGlobal(key);
    for (int i = 0; i < count; ++i) out[i] = table.IndexByInt(i + 1).ToBool();
}

// Reads the file of one profile slot into the profile; throws KVLE_LuaError.
void ReadProfile(const std::string& name) {
    KVLE_LuaState file(KVLE_USER_FILE);
    file.DoFile(a0_user_path(name).c_str());
    A0_Profile& p = a0_profile;
    const char* const f = name.c_str();

    ReadBools(file, "is_wallpaper", p.is_wallpaper, a0_max_wallpapers());
    ReadBools(file, "is_myth", p.is_myth, A0_MYTHS);
    ReadBools(file, "is_trophy", p.is_trophy, A0_TROPHIES);
    p.is_show_tips = file.GetGlobal("is_show_tips").ToBool();
    p.is_show_help = file.GetGlobal("is_show_help").ToBool();
    a0_take_int(file.GetGlobal("castle_upgrade"), 0, kMaxCastleUpgrade, f, "castle_upgrade", &p.castle_upgrade);
    {
        const KVLE_LuaValue castle = file.GetGlobal("castle");
        for (int i = 0; i < A0_CASTLE_PARTS; ++i)
            a0_take_int(castle.IndexByInt(i + 1), -1, kMaxCastleLevel, f, "castle", &p.castle[i]);
    }
    for (auto [key, field] : {std::pair{"stat_emeralds_score", &p.stat_emeralds_score},
                              {"stat_elements", &p.stat_elements},
                              {"stat_no_reshuffles", &p.stat_no_reshuffles},
                              {"stat_no_heroes", &p.stat_no_heroes}})
        a0_take_int(file.GetGlobal(key), 0, kMaxCounter, f, key, field);
    ReadBools(file, "is_tip", p.is_tip, A0_TIPS);

    const int m = 0;
    auto take = [&](const char* key, int limit, int* field) {
        // Out of range leaves the field as it was; a limit of 0 takes nothing.
        if (limit > 0) a0_take_int(file.GetGlobal(key), 0, limit - 1, f, key, field);
        else file.GetGlobal(key).ToInt();
    };
    p.is_play[m] = file.GetGlobal("is_play_0").ToBool();
    take("avatar_num_0", GUI_STATIC_GetLong("a1_max_avatars", 0), &p.avatar_num[m]);
    take("dif_0", 3, &p.dif[m]);
    take("lap_0", GUI_STATIC_GetLong("a1_max_laps", 0), &p.lap[m]);
    // Winning the last level stores the level count itself until the next lap
    // begins; such a profile reads back at the last level.
    const int levels = GUI_STATIC_GetLong("a1_max_levels", 0);
    auto take_level = [&](const char* key, int* field) {
        int v = 0;
        if (levels > 0) {
            if (a0_take_int(file.GetGlobal(key), 0, levels, f, key, &v)) *field = std::min(v, levels - 1);
        } else {
            file.GetGlobal(key).ToInt();
        }
    };
    take_level("max_level_0", &p.max_level[m]);
    take_level("level_0", &p.level[m]);
    take("score_0", A0_MAX_SCORE, &p.score[m]);
    take("lives_0", A0_MAX_LIVES, &p.lives[m]);
}

}  // namespace

int a0_max_wallpapers() {
    return std::clamp(GUI_STATIC_GetLong("a21_max_wallpapers", 0), 0, A0_MAX_WALLPAPERS);
}

void a0_reset_profile(int mode, bool full) {
    if (!IsMode(mode)) return;
    A0_Profile& p = a0_profile;
    p.is_play[mode] = false;
    p.dif[mode] = 1;
    p.lap[mode] = p.avatar_num[mode] = p.max_level[mode] = p.level[mode] = p.score[mode] = 0;
    p.lives[mode] = InitialLives();

    std::fill(std::begin(p.is_tip), std::end(p.is_tip), true);
    std::fill(std::begin(p.castle), std::end(p.castle), -1);
    p.stat_emeralds_score = p.stat_elements = p.stat_no_reshuffles = p.stat_no_heroes = 0;
    p.castle_upgrade = 0;
    if (!full) return;

    const int wallpapers = a0_max_wallpapers();
    for (int i = 0; i < wallpapers; ++i) p.is_wallpaper[i] = GUI_STATIC_GetLong("a21_wallpaper_open", i) > 0;
    std::fill(std::begin(p.is_myth), std::end(p.is_myth), false);
    std::fill(std::begin(p.is_trophy), std::end(p.is_trophy), false);
    p.is_show_tips = true;
    p.is_show_help = true;
}

void a0_new_profile() { a0_reset_profile(0, true); }
void a0_reset_progress(int mode) { a0_reset_profile(mode, false); }

void a0_continue_at_max_level(int mode) {
    if (!IsMode(mode)) return;
    a0_profile.level[mode] = a0_profile.max_level[mode];
    RestartRun(mode);
}

void a0_next_lap(int mode) {
    if (!IsMode(mode)) return;
    RestartRun(mode);
    a0_profile.level[mode] = 0;
    a0_profile.max_level[mode] -= 1;
    a0_profile.lap[mode] += 1;
}

void a0_next_lap_over_max(int mode) {
    if (!IsMode(mode)) return;
    a0_next_lap(mode);
    // At the limit the lap stays the last one the profile can store.
    const int laps = GUI_STATIC_GetLong("a1_max_laps", 0);
    if (a0_profile.lap[mode] > laps - 1) a0_profile.lap[mode] = std::max(laps - 1, 0);
}

void a0_start_at_level(int mode, int n) {
    if (!IsMode(mode)) return;
    a0_profile.level[mode] = std::min(a0_profile.max_level[mode], n);
    RestartRun(mode);
}

void a0_set_level(int mode, int n) {
    if (!IsMode(mode)) return;
    a0_profile.level[mode] = std::min(a0_profile.max_level[mode], n);
}

void a0_save_profile() {
    const int active = a0_player_list.active;
    if (active < 0 || active >= A0_PLAYERS) return;
    const A0_Profile& p = a0_profile;

    PutTable("is_wallpaper", p.is_wallpaper, a0_max_wallpapers());
    PutTable("is_myth", p.is_myth, A0_MYTHS);
    PutTable("is_trophy", p.is_trophy, A0_TROPHIES);
    PutValue("is_show_tips", p.is_show_tips ? 1 : 0);
    PutValue("is_show_help", p.is_show_help ? 1 : 0);
    PutValue("castle_upgrade", p.castle_upgrade);
    PutTable("castle", p.castle, A0_CASTLE_PARTS);
    PutValue("stat_emeralds_score", p.stat_emeralds_score);
    PutValue("stat_elements", p.stat_elements);
    PutValue("stat_no_reshuffles", p.stat_no_reshuffles);
    PutValue("stat_no_heroes", p.stat_no_heroes);
    PutTable("is_tip", p.is_tip, A0_TIPS);
    const int m = 0;
    INI_SetStr(Line("is_play_%i = %i;", m, p.is_play[m] ? 1 : 0).c_str());
    INI_SetStr(Line("dif_%i = %i;", m, p.dif[m]).c_str());
    INI_SetStr(Line("lap_%i = %i;", m, p.lap[m]).c_str());
    INI_SetStr(Line("avatar_num_%i = %i;", m, p.avatar_num[m]).c_str());
    INI_SetStr(Line("max_level_%i = %i;", m, p.max_level[m]).c_str());
    INI_SetStr(Line("level_%i = %i;", m, p.level[m]).c_str());
    INI_SetStr(Line("score_%i = %i;", m, p.score[m]).c_str());
    INI_SetStr(Line("lives_%i = %i;", m, p.lives[m]).c_str());
    INI_SaveFile(FileName(a0_player_list.slot[active]).c_str());
}

int a0_load_profile() {
    const int active = a0_player_list.active;
    if (active < 0 || active >= A0_PLAYERS) return 1;
    const std::string name = FileName(a0_player_list.slot[active]);
    try {
        ReadProfile(name);
        return 1;
    } catch (const KVLE_LuaError& e) {
        // The player stays, with a fresh profile in place of what was read
        // of the file; the file is kept aside before the next save replaces it.
        if (!a0_keep_unreadable("a0_load_profile", a0_user_path(name), e))
            LOG_Message(LOG_WARNING, "A0", "a0_load_profile", "%s: %s; the player starts afresh", name.c_str(),
                        a0_lua_reason(e).c_str());
        a0_reset_profile(0, true);
        return 0;
    }
}
