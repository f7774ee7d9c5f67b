// Reading the player's own files from the user-data folder (options, the
// player list, profiles): each runs in a state for user files (no commands,
// text only, bounded work), numbers are range-checked as they are read, and
// a file that cannot be read is kept as "<name>.broken" before anything is
// written over it.
#pragma once

#include <string>

#include "engine/core/kvle_lua.h"

// The path of a file in the user-data folder.
std::string a0_user_path(const std::string& name);

// The file stopped its reader: keeps it aside as "<path>.broken" with one
// warning naming it and Lua's reason; false, and nothing done, for a file
// that is not there.
bool a0_keep_unreadable(const char* function, const std::string& path, const KVLE_LuaError& e);

// Lua's own words for what went wrong.
std::string a0_lua_reason(const KVLE_LuaError& e);

// The number read for `key` of `file`, truncated toward zero, into *out when
// it lies in lo..hi; otherwise *out stays and one line says so. A value that
// is not a number throws, as every conversion does.
bool a0_take_int(const KVLE_LuaValue& v, int lo, int hi, const char* file, const char* key, int* out);
