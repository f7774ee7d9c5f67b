// The player's files (see a0_user_file.h).
#include "game/shell/a0_user_file.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/lua_user.h"
#include "engine/core/main_param.h"

// Gives the readers of player files their shared pieces: the path, a range-checked number, and the
// handling of a KVLE_LuaError, whose detail is preferred over its general message when the file is
// kept aside.
std::string a0_user_path(const std::string& name) { return std::string(MAIN_Params.user_dir) + "/" + name; }

std::string a0_lua_reason(const KVLE_LuaError& e) { return e.Detail().empty() ? e.Message() : e.Detail(); }

bool a0_keep_unreadable(const char* function, const std::string& path, const KVLE_LuaError& e) {
    return LUA_KeepBrokenFile("A0", function, path, a0_lua_reason(e));
}

bool a0_take_int(const KVLE_LuaValue& v, int lo, int hi, const char* file, const char* key, int* out) {
    const double n = v.ToNumber("int");
    const double whole = std::trunc(n);  // NaN stays NaN and fails both tests
    // Tested after truncation: with 0..13, both 13.9 and -0.5 are taken, as 13 and 0, while 14 is
    // refused.
    if (whole >= lo && whole <= hi) {
        *out = static_cast<int>(whole);
        return true;
    }
    LOG_Message(LOG_WARNING, "A0", "a0_take_int", "%s: %s = %.15g is out of range %i..%i, not taken", file, key, n, lo,
                hi);
    return false;
}
