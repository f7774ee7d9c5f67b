// Reading the user's own files (screen size, options, players, profiles):
// they are data, not programs, and may be damaged or hand-edited. Each is run
// in a Lua state of its own that has only the base functions a data file
// needs, takes text only, and is stopped past an instruction budget and a
// memory cap, so no such file can run a command, hang or exhaust the game.
#pragma once

#include <string>

struct lua_State;

constexpr long LUA_USER_INSTRUCTIONS = 10000000;       // far more than any save file needs
constexpr long LUA_USER_MEMORY = 32L * 1024 * 1024;    // bytes a user file's state may hold
constexpr long LUA_USER_FILE_BYTES = 1024L * 1024;     // longest user file read

// A new state for one user file; nullptr when none can be made.
lua_State* LUA_NewUserState();
void LUA_CloseUserState(lua_State* L);

// Runs the file's text in a state made by LUA_NewUserState. 1 when it ran;
// 0 with Lua's reason in *why (a missing file, a precompiled chunk, a syntax
// or run error, the budget or the memory cap spent). The stack is left as it
// was.
int LUA_RunUserFile(lua_State* L, const std::string& path, std::string* why);

// A user file that exists but could not be read is about to be written over:
// keeps a copy beside it as "<path>.broken" (replacing an older copy) and logs
// one warning naming the file and the reason. False, and nothing done, for
// a file that does not exist.
bool LUA_KeepBrokenFile(const char* module, const char* function, const std::string& path,
                        const std::string& reason);
