// The player list (see a0_players.h). The file is Lua text, one statement a
// line; names are written as escaped Lua strings, so any name reads back as
// it was. Reading stops at the first missing or mistyped key and keeps the
// entries read before it.
#include "game/shell/a0_players.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/main_param.h"
#include "game/shell/a0_save_text.h"

A0_PlayerList a0_player_list;

namespace {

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

}  // namespace

void a0_load_player_list() {
    A0_PlayerList& l = a0_player_list;
    try {
        KVLE_LuaState file;
        file.DoFile((std::string(MAIN_Params.user_dir) + "/profile_list.lua").c_str());
        const int active = file.GetGlobal("active_num").ToInt();
        if (IsEntry(active)) l.active = active;
        const KVLE_LuaValue names = file.GetGlobal("name");
        const KVLE_LuaValue live = file.GetGlobal("is_live");
        const KVLE_LuaValue slots = file.GetGlobal("slot");
        for (int i = 0; i < A0_PLAYERS; ++i) {
            a0_copy_text(l.name[i], names.IndexByInt(i + 1).ToStdString());
            l.is_live[i] = live.IndexByInt(i + 1).ToBool();
            l.slot[i] = slots.IndexByInt(i + 1).ToInt();
        }
    } catch (const KVLE_LuaError&) {
        // The entries read so far stay; the others keep their start values.
    }
    RepairList();
}

void a0_save_player_list() {
    const A0_PlayerList& l = a0_player_list;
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
