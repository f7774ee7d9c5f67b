// Settings state, path readers and key walkers over Lua 5.1 (see ini.h).
// Every walk through Lua runs under lua_cpcall, so a Lua error becomes the
// failure flag and never unwinds through Lua's C code.
#include "engine/core/ini.h"

#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/lua_user.h"
#include "engine/core/main_param.h"
#include "platform/os/os.h"

lua_State* INI_LuaState = nullptr;

namespace {

bool g_failed = false;
std::string g_last_global_key;
std::string g_last_key;

void CopyBounded(char* buffer, std::size_t size, const char* text, std::size_t len) {
    if (!buffer || size == 0) return;
    if (len > size - 1) len = size - 1;
    if (len) std::memcpy(buffer, text, len);
    buffer[len] = '\0';
}

// What a path read found, copied out of the protected call.
struct PathRead {
    PathRead(const char* f, const char* t, const char* k, int a_, int b_) : file(f), table(t), key(k), a(a_), b(b_) {}
    const char* file;
    const char* table;
    const char* key;
    int a;
    int b;
    int type = LUA_TNONE;
    bool is_number = false;  // a number or a numeric text
    double number = 0;
    bool boolean = false;
    std::string text;
    bool is_text = false;    // a text or a number
};

int ReadPathProtected(lua_State* L) {
    PathRead* r = static_cast<PathRead*>(lua_touserdata(L, 1));
    lua_getglobal(L, r->file);
    lua_getfield(L, -1, r->table);  // indexing a non-table raises, which ends the read
    lua_getfield(L, -1, r->key);
    if (r->b != INI_NO_INDEX) {
        lua_pushinteger(L, r->b + 1);
        lua_gettable(L, -2);
    }
    if (r->a != INI_NO_INDEX) {
        lua_pushinteger(L, r->a + 1);
        lua_gettable(L, -2);
    }
    r->type = lua_type(L, -1);
    r->is_number = lua_isnumber(L, -1) != 0;
    r->number = lua_tonumber(L, -1);
    r->boolean = lua_toboolean(L, -1) != 0;
    r->is_text = lua_isstring(L, -1) != 0;
    if (r->is_text) {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);
        r->text.assign(s, len);
    }
    return 0;
}

bool ReadPath(PathRead* r) {
    g_failed = false;
    if (!INI_LuaState) {
        g_failed = true;
        return false;
    }
    const int top = lua_gettop(INI_LuaState);
    const int rc = lua_cpcall(INI_LuaState, ReadPathProtected, r);
    lua_settop(INI_LuaState, top);  // the error message, if any, goes too
    if (rc != 0) g_failed = true;
    return rc == 0;
}

struct KeyStep {
    KeyStep(const char* f, const char* t, const std::string* l) : file(f), table(t), last(l) {}
    const char* file;   // nullptr for a global table
    const char* table;
    const std::string* last;  // nullptr for the first key
    bool found = false;
    bool is_text_key = false;
    std::string key;
};

int NextKeyProtected(lua_State* L) {
    KeyStep* k = static_cast<KeyStep*>(lua_touserdata(L, 1));
    if (k->file) {
        lua_getglobal(L, k->file);
        lua_getfield(L, -1, k->table);
    } else {
        lua_getglobal(L, k->table);
    }
    if (!lua_istable(L, -1)) return luaL_error(L, "not a table");
    if (k->last)
        lua_pushlstring(L, k->last->data(), k->last->size());
    else
        lua_pushnil(L);
    if (lua_next(L, -2) == 0) return 0;  // end of the table
    k->found = true;
    lua_pop(L, 1);  // the value
    // Only a text key can travel as text: the next step would look a number
    // up by its text, which finds nothing or a text key of the same spelling,
    // and the latter sends the walk round forever.
    if (lua_type(L, -1) == LUA_TSTRING) {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);
        k->key.assign(s, len);
        k->is_text_key = true;
    }
    return 0;
}

void NextKey(char* buffer, std::size_t size, const char* file, const char* table, int cont, std::string* last) {
    g_failed = false;
    if (!INI_LuaState) {
        g_failed = true;
        return;
    }
    KeyStep step{file, table, cont ? last : nullptr};
    const int top = lua_gettop(INI_LuaState);
    const int rc = lua_cpcall(INI_LuaState, NextKeyProtected, &step);
    lua_settop(INI_LuaState, top);
    // A key that is not a text (a number, a boolean, a table) ends the walk too.
    if (rc != 0 || !step.found || !step.is_text_key) {
        g_failed = true;
        return;
    }
    *last = step.key;
    CopyBounded(buffer, size, step.key.data(), step.key.size());
}

bool RunFile(lua_State* L, const std::string& path, std::string* why) {
    const int top = lua_gettop(L);
    const bool ok = luaL_loadfile(L, os::NativePath(path).c_str()) == 0 && lua_pcall(L, 0, 0, 0) == 0;
    if (!ok) {
        const char* msg = lua_tostring(L, -1);
        *why = msg ? msg : "unknown error";
    }
    lua_settop(L, top);
    return ok;
}

// The values of a SCREEN table (on the top of `from`) that the engine reads,
// copied as plain values into a new table on the top of `to`.
void CopyScreenTable(lua_State* from, lua_State* to) {
    lua_newtable(to);
    for (const char* key : {"is_windowed", "bpp", "w", "h"}) {
        lua_pushstring(from, key);
        lua_rawget(from, -2);
        switch (lua_type(from, -1)) {
            case LUA_TNUMBER: lua_pushnumber(to, lua_tonumber(from, -1)); break;
            case LUA_TBOOLEAN: lua_pushboolean(to, lua_toboolean(from, -1)); break;
            case LUA_TSTRING: {
                std::size_t len = 0;
                const char* v = lua_tolstring(from, -1, &len);
                lua_pushlstring(to, v, len);
                break;
            }
            default: lua_pop(from, 1); continue;
        }
        lua_pop(from, 1);
        lua_pushstring(to, key);
        lua_insert(to, -2);
        lua_rawset(to, -3);
    }
}

// The user's screen.lua is a user file: it runs in a state of its own, on a
// copy of the screen table, and only its SCREEN table's plain values are
// taken over into the settings state as screen.SCREEN. A file that cannot
// be run is kept aside (it is written over at shutdown) and changes nothing.
void ReadUserScreen(lua_State* settings) {
    lua_pushstring(settings, "screen");
    lua_rawget(settings, LUA_GLOBALSINDEX);
    const bool has_screen = lua_istable(settings, -1);
    lua_pop(settings, 1);
    if (!has_screen) return;  // nowhere for the file's values to go, as before

    const std::string path = std::string(MAIN_Params.user_dir) + "/screen.lua";
    if (!os::FileExists(path)) return;
    const int top = lua_gettop(settings);
    lua_State* user = LUA_NewUserState();
    if (!user) return;
    // The file sees the engine data's screen table as its own copy.
    lua_newtable(user);
    lua_pushstring(settings, "screen");
    lua_rawget(settings, LUA_GLOBALSINDEX);
    lua_pushstring(settings, "SCREEN");
    lua_rawget(settings, -2);
    if (lua_istable(settings, -1)) {
        lua_pushstring(user, "SCREEN");
        CopyScreenTable(settings, user);
        lua_rawset(user, -3);
    }
    lua_pop(settings, 2);
    lua_setfield(user, LUA_GLOBALSINDEX, "screen");
    lua_pushstring(user, "screen");
    lua_rawget(user, LUA_GLOBALSINDEX);
    lua_pushstring(user, "SCREEN");
    lua_rawget(user, -2);
    // The copy the file starts from, if any, held so that it stays itself.
    const void* given = lua_topointer(user, -1);
    lua_setfield(user, LUA_REGISTRYINDEX, "oltravia.screen_given");
    lua_settop(user, 0);

    std::string why;
    if (!LUA_RunUserFile(user, path, &why)) {
        LUA_KeepBrokenFile("LUA_INI", "INI_Init", path, why);
    } else {
        lua_pushstring(user, "screen");
        lua_rawget(user, LUA_GLOBALSINDEX);
        if (lua_istable(user, -1)) {
            lua_pushstring(user, "SCREEN");
            lua_rawget(user, -2);
            if (lua_istable(user, -1)) {
                lua_pushstring(settings, "screen");
                lua_rawget(settings, LUA_GLOBALSINDEX);
                lua_pushstring(settings, "SCREEN");
                lua_rawget(settings, -2);
                if (lua_topointer(user, -1) == given && lua_istable(settings, -1)) {
                    // The file changed the table it was given: so do its four values.
                    CopyScreenTable(user, settings);
                    for (const char* key : {"is_windowed", "bpp", "w", "h"}) {
                        lua_pushstring(settings, key);
                        lua_pushstring(settings, key);
                        lua_rawget(settings, -3);
                        lua_rawset(settings, -4);
                    }
                } else {
                    // A table of its own replaces the engine data's.
                    lua_pop(settings, 1);
                    lua_pushstring(settings, "SCREEN");
                    CopyScreenTable(user, settings);
                    lua_rawset(settings, -3);
                }
                lua_settop(settings, top);
            }
        }
    }
    LUA_CloseUserState(user);
}

}  // namespace

std::int32_t LUA_NumberToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(v);
}

bool INI_Failed() { return g_failed; }

void INI_Init() {
    g_failed = false;
    INI_SetUserPath();
    INI_Close();
    INI_LuaState = luaL_newstate();
    if (!INI_LuaState) {
        LOG_Message(LOG_ERROR, "LUA_INI", "INI_Init", "can't create lua state");
        g_failed = true;
        return;
    }
    luaL_openlibs(INI_LuaState);
    std::string why;
    if (!RunFile(INI_LuaState, "q_engine_data.lua", &why)) {
        g_failed = true;
        LOG_Message(LOG_ERROR, "LUA_INI", "INI_Init", "can't dofile %s (%s)", "q_engine_data.lua", why.c_str());
        return;
    }
    // The user's screen settings are optional.
    ReadUserScreen(INI_LuaState);
}

void INI_Close() {
    if (INI_LuaState) lua_close(INI_LuaState);
    INI_LuaState = nullptr;
    g_last_global_key.clear();
    g_last_key.clear();
}

void INI_GetStr(char* buffer, std::size_t size, const char* file, const char* table, const char* key, int a, int b) {
    PathRead r{file, table, key, a, b};
    if (ReadPath(&r) && r.is_text) {
        CopyBounded(buffer, size, r.text.data(), r.text.size());
        return;
    }
    g_failed = true;
    CopyBounded(buffer, size, "", 0);
}

std::int32_t INI_GetInt(const char* file, const char* table, const char* key, int a, int b) {
    PathRead r{file, table, key, a, b};
    if (ReadPath(&r) && r.is_number) return LUA_NumberToInt(r.number);
    g_failed = true;
    return 0;
}

double INI_GetFloat(const char* file, const char* table, const char* key, int a, int b) {
    PathRead r{file, table, key, a, b};
    if (ReadPath(&r) && r.is_number) return r.number;
    g_failed = true;
    return 0;
}

bool INI_GetBool(const char* file, const char* table, const char* key, int a, int b) {
    PathRead r{file, table, key, a, b};
    if (!ReadPath(&r)) return false;
    if (r.type == LUA_TBOOLEAN) return r.boolean;
    return r.is_number && LUA_NumberToInt(r.number) != 0;
}

void INI_NextGlobalKey(char* buffer, std::size_t size, const char* table, int cont) {
    NextKey(buffer, size, nullptr, table, cont, &g_last_global_key);
}

void INI_NextKey(char* buffer, std::size_t size, const char* file, const char* table, int cont) {
    NextKey(buffer, size, file, table, cont, &g_last_key);
}

// The direct readers below index the table on the stack top without
// metamethods, so nothing in them can raise a Lua error.
namespace {
bool TopIsTable(lua_State* L) { return L && lua_istable(L, -1); }
}  // namespace

std::int32_t LUA_GetIntAt(lua_State* L, int n) {
    if (!TopIsTable(L)) return 0;
    lua_rawgeti(L, -1, n);
    const std::int32_t v = lua_isnumber(L, -1) ? LUA_NumberToInt(lua_tonumber(L, -1)) : 0;
    lua_pop(L, 1);
    return v;
}

double LUA_GetFloatAt(lua_State* L, int n) {
    if (!TopIsTable(L)) return 0;
    lua_rawgeti(L, -1, n);
    const double v = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0;
    lua_pop(L, 1);
    return v;
}

namespace {
bool BoolOnTop(lua_State* L) {
    if (lua_isboolean(L, -1)) return lua_toboolean(L, -1) != 0;
    return lua_isnumber(L, -1) && LUA_NumberToInt(lua_tonumber(L, -1)) != 0;
}
}  // namespace

bool LUA_GetBoolAt(lua_State* L, int n) {
    if (!TopIsTable(L)) return false;
    lua_rawgeti(L, -1, n);
    const bool v = BoolOnTop(L);
    lua_pop(L, 1);
    return v;
}

std::int32_t LUA_GetIntField(lua_State* L, const char* key) {
    if (!TopIsTable(L)) return 0;
    lua_pushstring(L, key);
    lua_rawget(L, -2);
    const std::int32_t v = lua_isnumber(L, -1) ? LUA_NumberToInt(lua_tonumber(L, -1)) : 0;
    lua_pop(L, 1);
    return v;
}

double LUA_GetFloatField(lua_State* L, const char* key) {
    if (!TopIsTable(L)) return 0;
    lua_pushstring(L, key);
    lua_rawget(L, -2);
    const double v = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0;
    lua_pop(L, 1);
    return v;
}

void LUA_GetStringField(char* buffer, std::size_t size, lua_State* L, const char* key) {
    CopyBounded(buffer, size, "", 0);
    if (!TopIsTable(L)) return;
    lua_pushstring(L, key);
    lua_rawget(L, -2);
    LUA_CopyString(buffer, size, L, -1);
    lua_pop(L, 1);
}

void LUA_CopyString(char* buffer, std::size_t size, lua_State* L, int index) {
    if (!L || !lua_isstring(L, index)) {
        CopyBounded(buffer, size, "", 0);
        return;
    }
    // Convert a copy, so a number on the stack stays a number.
    lua_pushvalue(L, index);
    std::size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    CopyBounded(buffer, size, s, len);
    lua_pop(L, 1);
}
