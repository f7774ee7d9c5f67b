// The engine's settings state: one Lua state running the engine data file
// and the user's screen.lua, path readers that raise a failure flag instead
// of throwing, key walkers, direct table readers, and the save buffer.
#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

extern lua_State* INI_LuaState;

constexpr int INI_SAVE_BUFFER_SIZE = 100000;
constexpr int INI_NO_INDEX = -1000;  // an index of a path that is not applied
constexpr int INI_KEY_SIZE = 256;

void INI_Init();
void INI_Close();
bool INI_Failed();

// Path readers: _G[file][table][key], then [b+1] unless b is -1000, then [a+1] unless a is -1000.
void INI_GetStr(char* buffer, std::size_t size, const char* file, const char* table, const char* key, int a, int b);
template <std::size_t N>
void INI_GetStr(char (&buffer)[N], const char* file, const char* table, const char* key, int a, int b) {
    INI_GetStr(buffer, N, file, table, key, a, b);
}
std::int32_t INI_GetInt(const char* file, const char* table, const char* key, int a, int b);
double INI_GetFloat(const char* file, const char* table, const char* key, int a, int b);
bool INI_GetBool(const char* file, const char* table, const char* key, int a, int b);

// Key walkers: the first key (continue 0) or the one after the key returned
// last; at the end the failure flag is set and the buffer left as it was.
void INI_NextGlobalKey(char* buffer, std::size_t size, const char* table, int cont);
void INI_NextKey(char* buffer, std::size_t size, const char* file, const char* table, int cont);
template <std::size_t N>
void INI_NextGlobalKey(char (&buffer)[N], const char* table, int cont) {
    INI_NextGlobalKey(buffer, N, table, cont);
}
template <std::size_t N>
void INI_NextKey(char (&buffer)[N], const char* file, const char* table, int cont) {
    INI_NextKey(buffer, N, file, table, cont);
}

// Direct readers of the table on the top of a state's stack; each pops what it pushed.
std::int32_t LUA_GetIntAt(lua_State* L, int n);
double LUA_GetFloatAt(lua_State* L, int n);
bool LUA_GetBoolAt(lua_State* L, int n);
std::int32_t LUA_GetIntField(lua_State* L, const char* key);
double LUA_GetFloatField(lua_State* L, const char* key);
void LUA_GetStringField(char* buffer, std::size_t size, lua_State* L, const char* key);
void LUA_CopyString(char* buffer, std::size_t size, lua_State* L, int index);

// Number to int32 as the engine reads it: truncated toward zero, clamped to the range.
std::int32_t LUA_NumberToInt(double v);

// The save buffer.
extern char INI_SaveBuffer[INI_SAVE_BUFFER_SIZE];
extern int INI_SaveLength;
void INI_SetStr(const char* line);
void INI_SetUserPath();
int INI_SaveFile(const char* name);
// Stores a memory block as the file at path, replacing it only once the new
// content is wholly written; bytes written, or -1 (the old file is kept).
int INI_WriteFile(const char* path, const void* data, int length);
