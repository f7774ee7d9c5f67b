// The board's game-data reader (see a1_tuning.h).
#include "game/board/a1_tuning.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/gui_static.h"
#include "game/shell/a0_gamedata.h"

namespace {

// Looks up game data by walking a path of names and indexes through a Lua state, one table at a
// time, and turns a script error into a 0 result. The plain reads stop there; the a1_need reads go
// on through Missing to a1_fatal, which sets the engine's quit flag and then returns to its
// caller. g_state and g_named redirect the two data sources, and null means the engine's own.
KVLE_LuaState* g_state = nullptr;
int (*g_named)(const char*, int) = nullptr;

template <typename Read>
int Walk(KVLE_LuaState& s, A1_Path path, Read read) {
    if (path.size() == 0 || !path.begin()->name) return 0;
    try {
        KVLE_LuaValue v = s.GetGlobal(path.begin()->name);
        for (auto it = path.begin() + 1; it != path.end(); ++it)
            v = it->name ? v.IndexByName(it->name) : v.IndexByInt(it->index);
        // The conversion sits inside the try too, so one that throws ends in 0 like a missing key,
        // before the int and float readers assign `out`.
        read(v);
        return 1;
    } catch (const KVLE_LuaError&) {
        return 0;
    }
}

int Missing(A1_Path path) {
    a1_fatal("a1_tuning", "game data key missing or of the wrong type: %s", a1_key_text(path).c_str());
    return 0;
}

}  // namespace

void a1_tuning_use(KVLE_LuaState* state) { g_state = state; }
KVLE_LuaState& a1_tuning_state() { return g_state ? *g_state : a0_gamedata; }

int a1_read_int_in(KVLE_LuaState& state, A1_Path path, int& out) {
    return Walk(state, path, [&](const KVLE_LuaValue& v) { out = v.ToInt(); });
}
int a1_read_int(A1_Path path, int& out) {
    return Walk(a1_tuning_state(), path, [&](const KVLE_LuaValue& v) { out = v.ToInt(); });
}
int a1_read_float(A1_Path path, float& out) {
    return Walk(a1_tuning_state(), path, [&](const KVLE_LuaValue& v) { out = v.ToFloat(); });
}
int a1_read_text(A1_Path path, char* out, std::size_t size) {
    return Walk(a1_tuning_state(), path, [&](const KVLE_LuaValue& v) { v.ToString(out, size); });
}

int a1_need_int(A1_Path path, int& out) { return a1_read_int(path, out) ? 1 : Missing(path); }
int a1_need_float(A1_Path path, float& out) { return a1_read_float(path, out) ? 1 : Missing(path); }

std::string a1_key_text(A1_Path path) {
    std::string s;
    for (const A1_Key& k : path) {
        if (k.name) {
            if (!s.empty()) s += '.';
            s += k.name;
        } else {
            s += '[' + std::to_string(k.index) + ']';
        }
    }
    return s;
}

// Returned by value because A1_Key keeps just a pointer: the caller's copy must outlive every path
// that uses its text.
A1_LevelKey a1_level_key(const char* prefix, int n) {
    A1_LevelKey k;
    std::snprintf(k.text, sizeof k.text, "%s_%i", prefix, n);
    return k;
}

void a1_fatal(const char* function, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text goes through "%s", so a percent sign in it is not read as a format again.
    LOG_Message(LOG_ERROR, "A1", function, "%s", text);
    MAIN_ExitCode = 0;
    MAIN_QuitFlag = true;
}

// Tests the engine's two globals, so a quit requested elsewhere with exit code 0 also counts as
// stopped.
bool a1_stopped() { return MAIN_QuitFlag && MAIN_ExitCode == 0; }

int a1_named_int(const char* key, int index) { return g_named ? g_named(key, index) : GUI_STATIC_GetLong(key, index); }
void a1_named_int_use(int (*source)(const char* key, int index)) { g_named = source; }
