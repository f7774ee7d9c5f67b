// The board's one reader of the game data: values addressed by a path of
// names and 1-based indexes ({"levels_startxy", "level_3", 1}). Tests point
// it at their own script state. A value the board cannot do without is
// read with a1_need_*: when it is missing or mistyped the game stops
// without saving (exit code 0, quit flag) with a log line naming the key,
// and no script error leaves the reader.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

class KVLE_LuaState;

struct A1_Key {
    A1_Key(const char* n) : name(n) {}  // NOLINT: paths read as lists of names and numbers
    A1_Key(int i) : index(i) {}         // NOLINT
    const char* name = nullptr;
    int index = 0;
};
using A1_Path = std::initializer_list<A1_Key>;

// nullptr = the game-data state.
void a1_tuning_use(KVLE_LuaState* state);
KVLE_LuaState& a1_tuning_state();

// 1 and the value, or 0 with `out` unchanged.
int a1_read_int(A1_Path path, int& out);
int a1_read_float(A1_Path path, float& out);
int a1_read_text(A1_Path path, char* out, std::size_t size);
// The same from another state (a level file's).
int a1_read_int_in(KVLE_LuaState& state, A1_Path path, int& out);

// As above; on failure also the fatal stop.
int a1_need_int(A1_Path path, int& out);
int a1_need_float(A1_Path path, float& out);

// "levels_bonus.LEVEL_3.destroyer[1][4]"
std::string a1_key_text(A1_Path path);

// "level_<n>" and "LEVEL_<n>" keys.
struct A1_LevelKey {
    char text[24];
};
A1_LevelKey a1_level_key(const char* prefix, int n);

// A named integer of the engine data (key_index); tests may put their own
// table in its place (nullptr restores the engine's).
int a1_named_int(const char* key, int index);
void a1_named_int_use(int (*source)(const char* key, int index));

// The board's fatal stop: a log line, exit code 0 (nothing is saved) and
// the quit flag. Later board steps check a1_stopped() and go no further.
void a1_fatal(const char* function, const char* format, ...);
bool a1_stopped();
