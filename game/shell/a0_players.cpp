// The player list (see a0_players.h). The file is Lua text, one statement a
// line, read as a user file; names are written as escaped Lua strings, so any
// name reads back as it was. Reading stops at the first missing or mistyped
// key and keeps the entries read before it. A list that could not be read is
// kept aside and is not written over until the players change: a quit must
// not turn it into an empty list.
#include "game/shell/a0_players.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main_param.h"
#include "game/shell/a0_save_text.h"
#include "game/shell/a0_user_file.h"

A0_PlayerList a0_player_list;

namespace {

const char* const kListFile = "profile_list.lua";

// Whether the list file stopped its reader, and the list as it was then.
bool g_list_unreadable = false;
A0_PlayerList g_list_as_read;
bool g_told_unchanged = false;

bool SameList(const A0_PlayerList& a, const A0_PlayerList& b) {
    if (a.active != b.active) return false;
    for (int i = 0; i < A0_PLAYERS; ++i)
        if (a.is_live[i] != b.is_live[i] || a.slot[i] != b.slot[i] || std::strcmp(a.name[i], b.name[i]) != 0)
            return false;
    return true;
}

bool IsEntry(int i) { return i >= 0 && i < A0_PLAYERS; }

void MoveEntry(int to, int from) {
    A0_PlayerList& l = a0_player_list;
    l.is_live[to] = l.is_live[from];
    std::memcpy(l.name[to], l.name[from], A0_NAME_SIZE);
    l.slot[to] = l.slot[from];
}

// A hand-edited or partly read list may leave gaps between live entries, or
// the active index on an entry without a player: live entries move to the
// front in their order, and the active index follows its player or, on an
// entry without one, goes to the first live player (-1 when there is none).
void RepairList() {
    A0_PlayerList& l = a0_player_list;
    A0_PlayerList fixed;
    fixed.active = -1;
    int n = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < A0_PLAYERS; ++i) {
            if (l.is_live[i] != (pass == 0)) continue;
            fixed.is_live[n] = l.is_live[i];
            std::memcpy(fixed.name[n], l.name[i], A0_NAME_SIZE);
            fixed.slot[n] = l.slot[i];
            if (i == l.active && l.is_live[i]) fixed.active = n;
            ++n;
        }
    if (IsEntry(l.active) && fixed.active < 0 && fixed.is_live[0]) fixed.active = 0;
    l = fixed;
}

// Two live players never share a profile file: a later one with the file
// number of an earlier one gets the smallest number no live player uses.
void UniqueSlots() {
    A0_PlayerList& l = a0_player_list;
    bool taken[A0_PLAYERS] = {};
    bool clash[A0_PLAYERS] = {};
    for (int i = 0; i < A0_PLAYERS; ++i) {
        if (!l.is_live[i]) continue;
        if (!IsEntry(l.slot[i]) || taken[l.slot[i]])
            clash[i] = true;
        else
            taken[l.slot[i]] = true;
    }
    for (int i = 0; i < A0_PLAYERS; ++i) {
        if (!clash[i]) continue;
        int file = 0;
        while (taken[file]) ++file;  // at most ten live players, so one is free
        LOG_Message(LOG_WARNING, "A0", "a0_load_player_list",
                    "%s: player %i has the profile file %i of an earlier player and gets file %i", kListFile, i + 1,
                    l.slot[i], file);
        taken[file] = true;
        l.slot[i] = file;
    }
}

}  // namespace

void a0_load_player_list() {
    A0_PlayerList& l = a0_player_list;
    const std::string path = a0_user_path(kListFile);
    g_list_unreadable = false;
    g_told_unchanged = false;
    try {
        KVLE_LuaState file(KVLE_USER_FILE);
        file.DoFile(path.c_str());
        a0_take_int(file.GetGlobal("active_num"), -1, A0_PLAYERS - 1, kListFile, "active_num", &l.active);
        const KVLE_LuaValue names = file.GetGlobal("name");
        const KVLE_LuaValue live = file.GetGlobal("is_live");
        const KVLE_LuaValue slots = file.GetGlobal("slot");
        for (int i = 0; i < A0_PLAYERS; ++i) {
            a0_copy_text(l.name[i], names.IndexByInt(i + 1).ToStdString());
            l.is_live[i] = live.IndexByInt(i + 1).ToBool();
            a0_take_int(slots.IndexByInt(i + 1), 0, A0_PLAYERS - 1, kListFile, "slot", &l.slot[i]);
        }
    } catch (const KVLE_LuaError& e) {
        // The entries read so far stay; the others keep their start values.
        g_list_unreadable = a0_keep_unreadable("a0_load_player_list", path, e);
    }
    RepairList();
    UniqueSlots();
    g_list_as_read = l;
}

void a0_save_player_list() {
    const A0_PlayerList& l = a0_player_list;
    if (g_list_unreadable) {
        if (SameList(l, g_list_as_read)) {
            if (!g_told_unchanged)
                LOG_Message(LOG_INFO, "A0", "a0_save_player_list", "%s could not be read and no player changed: "
                            "it stays as it is", kListFile);
            g_told_unchanged = true;
            return;
        }
        g_list_unreadable = false;  // the players changed: from now on the list is the game's own again
    }
    char line[64];
    std::snprintf(line, sizeof line, "active_num = %i;", l.active);
    INI_SetStr(line);

    std::string live = "is_live = { ", names = "name = { ", slots = "slot = { ";
    for (int i = 0; i < A0_PLAYERS; ++i) {
        const char* comma = i ? "," : "";
        live += comma + std::to_string(l.is_live[i] ? 1 : 0);
        names += comma + a0_lua_string(l.name[i]);
        slots += comma + std::to_string(l.slot[i]);
    }
    INI_SetStr((live + " };").c_str());
    INI_SetStr((names + " };").c_str());
    INI_SetStr((slots + " };").c_str());
    INI_SaveFile("profile_list.lua");
}

int a0_init_players() {
    A0_PlayerList& l = a0_player_list;
    l.active = -1;
    for (int i = 0; i < A0_PLAYERS; ++i) {
        l.is_live[i] = false;
        l.name[i][0] = '\0';
        l.slot[i] = i;
    }
    a0_load_player_list();
    a0_reset_profile(0, true);
    return a0_load_profile();
}

void a0_delete_player(int i) {
    if (!IsEntry(i)) return;
    A0_PlayerList& l = a0_player_list;
    for (int k = i; k < A0_PLAYERS - 1; ++k) MoveEntry(k, k + 1);
    if (l.is_live[A0_PLAYERS - 1]) {
        l.is_live[A0_PLAYERS - 1] = false;
        l.name[A0_PLAYERS - 1][0] = '\0';
    }
    if (l.active == i) {
        l.active = -1;
        for (int k = 0; k < A0_PLAYERS && l.active < 0; ++k)
            if (l.is_live[k]) l.active = k;
    } else if (l.active > i) {
        --l.active;
    }
}

bool a0_is_player_name_free(int i, const char* name) {
    if (!name) return false;
    char field[A0_NAME_SIZE];
    a0_copy_text(field, name);
    if (std::strspn(field, " ") == std::strlen(field)) return false;  // empty or blanks only
    const A0_PlayerList& l = a0_player_list;
    for (int k = 0; k < A0_PLAYERS; ++k)
        if (k != i && l.is_live[k] && std::strcmp(l.name[k], field) == 0) return false;
    return true;
}

int a0_add_player(const char* name) {
    A0_PlayerList& l = a0_player_list;
    int entry = -1;
    for (int i = 0; i < A0_PLAYERS && entry < 0; ++i)
        if (!l.is_live[i]) entry = i;
    if (entry < 0) return -1;

    // Nine live players at most leave one of the ten numbers free.
    auto used = [&l](int file) {
        for (int k = 0; k < A0_PLAYERS; ++k)
            if (l.is_live[k] && l.slot[k] == file) return true;
        return false;
    };
    int file = 0;
    while (used(file)) ++file;
    a0_copy_text(l.name[entry], name ? name : "");
    l.is_live[entry] = true;
    l.slot[entry] = file;
    l.active = entry;
    a0_new_profile();
    a0_save_profile();
    return entry;
}

void a0_rename_player(int i, const char* name) {
    if (!IsEntry(i)) return;
    a0_copy_text(a0_player_list.name[i], name ? name : "");
}
