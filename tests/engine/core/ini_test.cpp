// The engine's settings state on real Lua files: start-up, the path readers,
// the key walkers and the direct table readers.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "tests/engine/settings_folder.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::WriteFile;

// Each odd value here serves a case further down. w is a number written as text, bpp and neg have
// fractions that the integer reader cuts towards zero, and grid has rows of different values so
// that swapped indices show. COUNT and name stand where a path expects a table, and the tables in
// keys mix text keys with booleans, numbers and tables.
const char* const kEngineData = R"(
screen = {
  SCREEN = {
    w = "1024", h = 768, is_windowed = true, off = false, zero = 0,
    bpp = 16.9, neg = -3.7, title = "Oltravia",
    list = { 10, 20, 30 },
    grid = { { 1, 2, 3 }, { 4, 5, 6 } },
  },
  COUNT = 5,
}
cursors = { CURSORS = { arrow = 1, hand = 2, wait = 3 } }
fonts = { small = 8, big = 24, title = 32 }
keys = {
  BOOL = { [true] = 1 },
  NUMBER = { 7, 8 },
  TABLE = { [{}] = 1 },
  MIXED = { a = 1, [false] = 2, b = 3 },
  TWINS = { ["5"] = 1, [5] = 2, x = 3 },
}
name = "plain text"
)";

// The two helpers form a pair around the reads. PushSentinel goes after Init, because it needs a
// Lua state, and leaves one known value on an otherwise empty stack. ExpectStackUntouched then
// requires that value to be the only one, which catches a reader that leaves something behind as
// well as one that pops too much.
class Ini : public testsupport::SettingsFolderTest {
protected:
    // A value below the readers' frames, to see that a read leaves it alone.
    void PushSentinel() {
        // A failed ASSERT returns from this helper and not from the calling test; here that keeps
        // lua_pushstring from being called with a null state.
        ASSERT_NE(INI_LuaState, nullptr);
        lua_pushstring(INI_LuaState, "sentinel");
    }
    void ExpectStackUntouched() {
        ASSERT_EQ(lua_gettop(INI_LuaState), 1);
        ASSERT_TRUE(lua_isstring(INI_LuaState, 1));
        EXPECT_STREQ(lua_tostring(INI_LuaState, 1), "sentinel");
    }
};

// ---- Start-up ----

TEST_F(Ini, InitRunsEngineDataThenTheUsersScreenFile) {
    // The file has to exist before Init, which reads it. Each of its values differs from the
    // engine data: 1280 replaces the text "1024", 32 replaces 16.9, and the number 0 for
    // is_windowed reads as false where the engine data says true.
    WriteFile(user + "/screen.lua",
              "screen.SCREEN\t= {\n\tis_windowed = 0;\n\tbpp         = 32;\n\tw           = 1280;\n"
              "\th           = 720;\n}\n");
    Init(kEngineData);
    EXPECT_FALSE(INI_Failed());
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX), 1280);
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "bpp", INI_NO_INDEX, INI_NO_INDEX), 32);
    EXPECT_FALSE(INI_GetBool("screen", "SCREEN", "is_windowed", INI_NO_INDEX, INI_NO_INDEX));
    // The rest of the engine data is still there.
    EXPECT_EQ(INI_GetInt("cursors", "CURSORS", "hand", INI_NO_INDEX, INI_NO_INDEX), 2);
    EXPECT_EQ(Log(), "");
}

// The bytes of a precompiled chunk, as a full Lua would save one.
std::string Precompiled(const char* source) {
    lua_State* L = luaL_newstate();
    std::string out;
    // This compiles the source without running it and leaves the function on top of the stack,
    // where lua_dump expects it.
    luaL_loadstring(L, source);
    lua_dump(
        L,
        [](lua_State*, const void* p, std::size_t n, void* ud) {
            // Lua may hand over the chunk in several pieces, so each is appended with its length,
            // zero bytes included. Returning 0 tells lua_dump to go on.
            static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
            return 0;
        },
        &out);
    lua_close(L);
    return out;
}

TEST_F(Ini, AScreenFileThatCannotBeReadChangesNothingAndIsKeptAside) {
    // The os and io cases try to create this file, so its absence shows that their commands had no
    // effect outside Lua.
    const std::string marker = home / "ran";
    // The cases cover text that does not compile, errors while running, library functions the file
    // may not reach, bytecode, an endless loop and a string doubled 40 times, which would need
    // 2^40 bytes. Two of them set w = 1 before they fail, so the 1024 expected below shows that a
    // failing file's earlier changes are dropped too.
    const struct {
        std::string text;
        const char* reason;  // in the warning
    } cases[] = {
        {"screen.SCREEN = { w = ", "screen.lua:1: unexpected symbol near '<eof>'"},
        {"screen.SCREEN = { w = 1 }\nerror('late')\n", "screen.lua:2: late"},
        {"os.execute('touch " + marker + "')\n", "attempt to index global 'os'"},
        {"io.open('" + marker + "', 'w'):write('x')\n", "attempt to index global 'io'"},
        {"dofile('" + marker + "')\n", "attempt to call global 'dofile'"},
        {"loadstring('x = 1')()\n", "attempt to call global 'loadstring'"},
        {"require('os')\n", "attempt to call global 'require'"},
        {Precompiled("screen.SCREEN = { w = 2000, h = 2000, bpp = 32 }"), "a precompiled chunk, not text"},
        {"while true do end\n", "the file runs too long"},
        {"local s = 'x'\nfor i = 1, 40 do s = s .. s end\n", "not enough memory"},
        {"local p = newproxy(true)\ngetmetatable(p).__gc = function() while true do end end\n",
         "attempt to call global 'newproxy'"},
        {"screen.SCREEN = { w = 1 }\nstring.rep('x', 1e9)\n", "attempt to index global 'string'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        // The checks below count the lines and look at the start of the log, so each case needs a
        // log of its own.
        capture.Restart();
        WriteFile(user + "/screen.lua", c.text);
        Init(kEngineData);
        // The flag speaks for the engine data; a user file that is set aside does not count as a
        // failed start.
        EXPECT_FALSE(INI_Failed());
        // The engine data's values stand, and the rest of it is there.
        EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX), 1024);
        EXPECT_EQ(INI_GetInt("cursors", "CURSORS", "wait", INI_NO_INDEX, INI_NO_INDEX), 3);
        // The kept file must match byte for byte, which matters most for the precompiled chunk, as
        // it is not text.
        EXPECT_EQ(testsupport::ReadFile(user + "/screen.lua.broken"), c.text);
        const std::string log = Log();
        // The time stamp and the space after it take 15 characters, so finding the message at 15
        // means it opens the first line, whatever time the stamp shows.
        EXPECT_EQ(log.find("[ WARNING :| ] LUA_INI.INI_Init: " + user + "/screen.lua can't be read, kept as .broken: "),
                  15u)
            << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_FALSE(testsupport::Exists(marker));
    }
    // No file: nothing said, nothing kept.
    std::remove((user + "/screen.lua").c_str());
    // The last case left its .broken file behind; it must go, or the final check would find the
    // old one.
    std::remove((user + "/screen.lua.broken").c_str());
    capture.Restart();
    Init(kEngineData);
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX), 1024);
    EXPECT_EQ(Log(), "");
    EXPECT_FALSE(testsupport::Exists(user + "/screen.lua.broken"));
}

TEST_F(Ini, AScreenFileSeesItsTableButNotTheEngineData) {
    // The values in SCREEN are replaced as a whole, not merged with the old ones. The first case
    // edits the given table and so keeps is_windowed = true. The third assigns a new table: its w
    // is a table and is not taken over, so it reads as 0 and not as the earlier 1024, and the
    // missing is_windowed reads as false.
    const struct {
        const char* text;
        int w;
        bool windowed;
    } cases[] = {
        // Changing the table it is given keeps the values it leaves alone.
        {"screen.SCREEN.w = 1600\n", 1600, true},
        // A metatable on its globals that loops is never asked.
        {"setmetatable(_G, { __index = function() while true do end end })\n"
         "screen.SCREEN = { w = 1280, h = 720, bpp = 32, is_windowed = 0 }\n",
         1280, false},
        // Only plain values come across; the rest of the engine data is out of reach.
        {"screen.SCREEN = { w = { 1 }, h = 720, bpp = 32 }\ncursors = nil\n", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(user + "/screen.lua", c.text);
        Init(kEngineData);
        EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX), c.w);
        EXPECT_EQ(INI_GetBool("screen", "SCREEN", "is_windowed", INI_NO_INDEX, INI_NO_INDEX), c.windowed);
        // The third case sets cursors to nil in its own globals, which must not reach the engine
        // data.
        EXPECT_EQ(INI_GetInt("cursors", "CURSORS", "wait", INI_NO_INDEX, INI_NO_INDEX), 3);
    }
    // None of the three files may cause a warning, so one look after the loop covers them all.
    EXPECT_EQ(Log(), "");
}

TEST_F(Ini, EngineDataThatCannotRunFails) {
    // A null file stands for a start without q_engine_data.lua. The other two fail at different
    // points: one does not compile, the other raises an error while it runs.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {nullptr, "cannot open q_engine_data.lua"},
        {"screen = { SCREEN = { w = 800 ", "q_engine_data.lua:1: '}' expected near '<eof>'"},
        {"screen = {}\nerror('boom')\n", "q_engine_data.lua:2: boom"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file ? file : "(missing)");
        // Nothing from an earlier case may remain, or the missing-file case would find something
        // to open.
        std::remove((game / "q_engine_data.lua").c_str());
        // The message is expected at position 0, so the log is set up again before each start and
        // the text of the previous case cannot come first.
        MAIN_Hge->System_SetState(HGE_STATE_LOG_FILE, capture.path().c_str());
        Init(file);
        EXPECT_TRUE(INI_Failed());
        EXPECT_EQ(Log().find(std::string("{00:00:00:000} [ ERROR :( ] LUA_INI.INI_Init: can't dofile q_engine_data.lua (") +
                             reason),
                  0u)
            << Log();
        // Readers on what is left fail without harm.
        EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX), 0);
        // Each read sets the flag anew, so this is the failure of the read just above and not a
        // leftover from Init.
        EXPECT_TRUE(INI_Failed());
    }
    // A later good start clears the flag.
    Init(kEngineData);
    EXPECT_FALSE(INI_Failed());
}

TEST_F(Ini, ReadersWithoutAStateFail) {
    // The readers treat the caller's buffer differently on failure: INI_GetStr empties it, while
    // INI_NextKey leaves the text as it was, so a loop can still use the last name it got.
    char buf[32] = "old";
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "h", INI_NO_INDEX, INI_NO_INDEX), 0);
    EXPECT_TRUE(INI_Failed());
    INI_GetStr(buf, "screen", "SCREEN", "title", INI_NO_INDEX, INI_NO_INDEX);
    EXPECT_TRUE(INI_Failed());
    EXPECT_STREQ(buf, "");
    std::strcpy(buf, "old");
    INI_NextKey(buf, "cursors", "CURSORS", 0);
    EXPECT_TRUE(INI_Failed());
    EXPECT_STREQ(buf, "old");
}

// ---- Path readers ----

TEST_F(Ini, PathReaders) {
    enum Reader { kInt, kFloat, kBool, kStr };
    // The result is kept as text so that one table can serve all four readers. The flag is
    // expected separately, because 0, false and an empty text are also valid values: off reads as
    // false without failing.
    struct Case {
        Reader reader;
        const char* file;
        const char* table;
        const char* key;
        int a;
        int b;
        const char* result;
        bool failed;
    };
    // An index equal to N is skipped, so list with a = N and b = 1 reads a single level and gives
    // the second entry, 20.
    const int N = INI_NO_INDEX;
    // Indices count from 0 while Lua tables count from 1: grid with a = 2 and b = 0 reads
    // grid[1][3], which is 3, and a = 0 with b = 1 reads grid[2][1], which is 4. A missing last
    // value fails for numbers and texts but reads as plain false for booleans; those fail only
    // when a step before the last is not a table.
    const Case cases[] = {
        // Numbers, and numeric text counted as a number.
        {kInt, "screen", "SCREEN", "w", N, N, "1024", false},
        {kInt, "screen", "SCREEN", "h", N, N, "768", false},
        {kInt, "screen", "SCREEN", "bpp", N, N, "16", false},
        {kInt, "screen", "SCREEN", "neg", N, N, "-3", false},
        {kFloat, "screen", "SCREEN", "bpp", N, N, "16.9", false},
        {kFloat, "screen", "SCREEN", "w", N, N, "1024", false},
        // Type mismatches and missing values.
        {kInt, "screen", "SCREEN", "is_windowed", N, N, "0", true},
        {kInt, "screen", "SCREEN", "title", N, N, "0", true},
        {kInt, "screen", "SCREEN", "list", N, N, "0", true},
        {kInt, "screen", "SCREEN", "missing", N, N, "0", true},
        {kFloat, "screen", "SCREEN", "off", N, N, "0", true},
        // Booleans: a boolean itself, else the integer conversion; only a
        // path that cannot be followed fails.
        {kBool, "screen", "SCREEN", "is_windowed", N, N, "true", false},
        {kBool, "screen", "SCREEN", "off", N, N, "false", false},
        {kBool, "screen", "SCREEN", "zero", N, N, "false", false},
        {kBool, "screen", "SCREEN", "h", N, N, "true", false},
        {kBool, "screen", "SCREEN", "w", N, N, "true", false},
        {kBool, "screen", "SCREEN", "missing", N, N, "false", false},
        {kBool, "screen", "SCREEN", "list", 7, N, "false", false},
        {kBool, "screen", "MISSING", "w", N, N, "false", true},
        {kBool, "nofile", "SCREEN", "w", N, N, "false", true},
        // Indices: b first, then a, both 0-based.
        {kInt, "screen", "SCREEN", "list", 0, N, "10", false},
        {kInt, "screen", "SCREEN", "list", 2, N, "30", false},
        {kInt, "screen", "SCREEN", "list", N, 1, "20", false},
        {kInt, "screen", "SCREEN", "grid", 2, 0, "3", false},
        {kInt, "screen", "SCREEN", "grid", 0, 1, "4", false},
        {kInt, "screen", "SCREEN", "grid", 0, 5, "0", true},
        {kInt, "screen", "SCREEN", "list", 3, N, "0", true},
        // Texts, and a number given as its text.
        {kStr, "screen", "SCREEN", "title", N, N, "Oltravia", false},
        {kStr, "screen", "SCREEN", "h", N, N, "768", false},
        {kStr, "screen", "SCREEN", "bpp", N, N, "16.9", false},
        {kStr, "screen", "SCREEN", "is_windowed", N, N, "", true},
        {kStr, "screen", "SCREEN", "missing", N, N, "", true},
        // Paths that cannot be followed: a missing table, a number or a
        // text where a table should be.
        {kInt, "screen", "MISSING", "w", N, N, "0", true},
        {kInt, "nofile", "SCREEN", "w", N, N, "0", true},
        {kInt, "screen", "COUNT", "w", N, N, "0", true},
        {kInt, "screen", "SCREEN", "h", 0, N, "0", true},
        {kInt, "screen", "SCREEN", "title", 0, 0, "0", true},
        {kStr, "screen", "SCREEN", "title", 0, 0, "", true},
        {kBool, "screen", "SCREEN", "title", 0, 0, "false", true},
        {kStr, "name", "SCREEN", "w", N, N, "", true},
        {kBool, "name", "SCREEN", "w", N, N, "false", true},
    };
    Init(kEngineData);
    ASSERT_FALSE(INI_Failed());
    PushSentinel();
    // All rows share one Lua state, and the stack is checked after each read, so a reader that
    // leaves a value behind on one of its failure paths is caught at the row that did it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + "." + c.table + "." + c.key + " a=" + std::to_string(c.a) +
                     " b=" + std::to_string(c.b) + " reader " + std::to_string(c.reader));
        std::string got;
        switch (c.reader) {
            case kInt: got = std::to_string(INI_GetInt(c.file, c.table, c.key, c.a, c.b)); break;
            case kFloat: {
                std::ostringstream s;
                // A stream prints six significant digits and drops trailing zeros, which gives
                // "16.9" and "1024"; std::to_string would give "16.900000" and "1024.000000".
                s << INI_GetFloat(c.file, c.table, c.key, c.a, c.b);
                got = s.str();
                break;
            }
            case kBool: got = INI_GetBool(c.file, c.table, c.key, c.a, c.b) ? "true" : "false"; break;
            case kStr: {
                char buf[64];
                // The filling makes a reader that writes nothing visible: got would be a run of
                // q's instead of the empty text that a failure must leave.
                std::memset(buf, 'q', sizeof buf - 1);
                buf[sizeof buf - 1] = '\0';
                INI_GetStr(buf, c.file, c.table, c.key, c.a, c.b);
                got = buf;
                break;
            }
        }
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(INI_Failed(), c.failed);
        ExpectStackUntouched();
    }
}

TEST_F(Ini, EachReadClearsTheFailureFlag) {
    Init(kEngineData);
    // This read raises the flag on purpose. The flag tells about the latest read only, so a caller
    // has to ask INI_Failed before it reads again.
    INI_GetInt("screen", "MISSING", "w", INI_NO_INDEX, INI_NO_INDEX);
    ASSERT_TRUE(INI_Failed());
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "h", INI_NO_INDEX, INI_NO_INDEX), 768);
    EXPECT_FALSE(INI_Failed());
}

TEST_F(Ini, TextLongerThanTheBufferIsCut) {
    Init(kEngineData);
    // No size is passed, so the limit comes from the array type, which a plain char pointer would
    // not carry. Four bytes hold three letters and the closing zero.
    char buf[4];
    INI_GetStr(buf, "screen", "SCREEN", "title", INI_NO_INDEX, INI_NO_INDEX);
    EXPECT_STREQ(buf, "Olt");
}

// ---- Key walkers ----

TEST_F(Ini, NextKeyWalksTextKeysThenFails) {
    Init(kEngineData);
    PushSentinel();
    std::vector<std::string> names;
    char name[64] = "";
    // Step 0 starts the walk, and each later step goes on from the key handed out before. The end
    // shows as a failure, and the limit of 10 keeps a walk that circles from hanging the test.
    for (int i = 0; i < 10; ++i) {
        INI_NextKey(name, "cursors", "CURSORS", i);
        ExpectStackUntouched();
        // The flag must be tested before name is used: a failing step leaves the previous key in
        // the buffer, which would then be counted twice.
        if (INI_Failed()) break;
        names.push_back(name);
        // A loader reads each entry by its name between the steps.
        EXPECT_GT(INI_GetInt("cursors", "CURSORS", name, INI_NO_INDEX, INI_NO_INDEX), 0);
    }
    EXPECT_TRUE(INI_Failed());
    // Lua does not fix the order in which a table is walked, so the names are compared as a set.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"arrow", "hand", "wait"}));
    // Together with the set above, a count of three shows that no key was handed out twice. It has
    // to stop the test on failure, because back() and front() below need an entry.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(name, names.back());  // left as it was by the failing step

    // Index 0 begins again even after a walk that ran to its end. The table has not changed, so
    // the first key is the same as before.
    INI_NextKey(name, "cursors", "CURSORS", 0);
    EXPECT_FALSE(INI_Failed());
    EXPECT_EQ(name, names.front());
    ExpectStackUntouched();
}

TEST_F(Ini, NextGlobalKeyWalksAGlobalTable) {
    Init(kEngineData);
    PushSentinel();
    std::set<std::string> names;
    char name[64] = "";
    int steps = 0;
    // The counter is declared outside the loop because its end value is checked: steps 0, 1 and 2
    // give a name, and step 3 fails.
    for (; steps < 10; ++steps) {
        INI_NextGlobalKey(name, "fonts", steps);
        ExpectStackUntouched();
        if (INI_Failed()) break;
        names.insert(name);
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(names, (std::set<std::string>{"small", "big", "title"}));

    // A name that does not exist and a name that holds something other than a table fail alike at
    // the first step.
    INI_NextGlobalKey(name, "nofonts", 0);
    EXPECT_TRUE(INI_Failed());
    INI_NextGlobalKey(name, "name", 0);  // a text, not a table
    EXPECT_TRUE(INI_Failed());
    ExpectStackUntouched();
}

// The two walkers keep their own last key, so a global walk may run inside a table walk.
TEST_F(Ini, WalkersDoNotShareTheirPlace) {
    Init(kEngineData);
    char key[64], global[64];
    std::set<std::string> keys, globals;
    // The walks take turns at each index. With a shared place, step 1 in CURSORS would have to go
    // on from a key of fonts, which CURSORS does not hold.
    for (int i = 0; i < 3; ++i) {
        INI_NextKey(key, "cursors", "CURSORS", i);
        ASSERT_FALSE(INI_Failed());
        INI_NextGlobalKey(global, "fonts", i);
        ASSERT_FALSE(INI_Failed());
        keys.insert(key);
        globals.insert(global);
    }
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(globals.size(), 3u);
    // Each walk must also reach its own end after three keys.
    INI_NextKey(key, "cursors", "CURSORS", 3);
    EXPECT_TRUE(INI_Failed());
    INI_NextGlobalKey(global, "fonts", 3);
    EXPECT_TRUE(INI_Failed());
}

TEST_F(Ini, WalkOverKeysThatAreNotTextEndsWithFailure) {
    struct Case {
        const char* table;
        int most_names;  // names handed out before the walk fails
    };
    // Only text keys travel as text. TWINS holds 5 and "5": going on from
    // the number's text would find the text key and could circle for ever.
    const Case cases[] = {{"BOOL", 0}, {"TABLE", 0}, {"NUMBER", 0}, {"MIXED", 2}, {"TWINS", 2}, {"MISSING", 0}};
    Init(kEngineData);
    PushSentinel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The text is set again for each table so that a walk failing at its very first step can
        // be seen to write nothing.
        char name[64] = "before";
        int names = 0;
        // A walk that circled would run to 10 without failing and so miss both checks below,
        // instead of hanging.
        for (; names < 10; ++names) {
            INI_NextKey(name, "keys", c.table, names);
            ExpectStackUntouched();
            if (INI_Failed()) break;
            EXPECT_STRNE(name, "");
        }
        EXPECT_TRUE(INI_Failed());
        // This is an upper limit because the order of the keys is open: in MIXED the false key may
        // come first, between a and b, or last, so the walk may hand out 0, 1 or 2 names before it
        // fails.
        EXPECT_LE(names, c.most_names);
        if (names == 0) {
            EXPECT_STREQ(name, "before");
        }
    }
}

// ---- Direct readers ----

class IniLuaTable : public ::testing::Test {
protected:
    // These tests use a Lua state of their own and not INI_LuaState. The stack starts with "below"
    // at 1 and the returned table at 2, and the readers work on the table at the top.
    void SetUp() override {
        L = luaL_newstate();
        ASSERT_NE(L, nullptr);
        lua_pushstring(L, "below");
        ASSERT_EQ(luaL_dostring(L, "return { 10, 2.5, true, 0, '7', 'x', false, "
                                   "w = 800, f = 1.25, name = 'abc', num = 42, on = true, off = false, "
                                   "one = 1, neg = -2.9 }"),
                  0);
        ASSERT_EQ(lua_gettop(L), 2);
    }
    void TearDown() override { lua_close(L); }
    // A reader has to pop whatever it fetched: the height must be back at 2 with the table still
    // on top, ready for the next read.
    void ExpectTableOnTop() {
        ASSERT_EQ(lua_gettop(L), 2);
        EXPECT_TRUE(lua_istable(L, -1));
    }
    lua_State* L = nullptr;
};

// Positions are passed as Lua counts them, from 1, unlike the 0-based indices of the path readers.
// Position 5 holds the text '7' and reads as 7; 'x' at 6 and the absent 99 both read as 0.
TEST_F(IniLuaTable, IndexedReaders) {
    EXPECT_EQ(LUA_GetIntAt(L, 1), 10);
    EXPECT_EQ(LUA_GetIntAt(L, 5), 7);
    EXPECT_EQ(LUA_GetIntAt(L, 6), 0);
    EXPECT_EQ(LUA_GetIntAt(L, 99), 0);
    EXPECT_DOUBLE_EQ(LUA_GetFloatAt(L, 2), 2.5);
    EXPECT_DOUBLE_EQ(LUA_GetFloatAt(L, 3), 0);
    EXPECT_DOUBLE_EQ(LUA_GetFloatAt(L, 99), 0);
    EXPECT_TRUE(LUA_GetBoolAt(L, 3));
    // The entry here is the number 0, which reads as false although Lua itself treats 0 as true;
    // the 10 at position 1 reads as true.
    EXPECT_FALSE(LUA_GetBoolAt(L, 4));
    EXPECT_TRUE(LUA_GetBoolAt(L, 1));
    EXPECT_FALSE(LUA_GetBoolAt(L, 7));
    EXPECT_FALSE(LUA_GetBoolAt(L, 99));
    ExpectTableOnTop();
}

TEST_F(IniLuaTable, FieldReaders) {
    EXPECT_EQ(LUA_GetIntField(L, "w"), 800);
    // The fraction is cut towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(LUA_GetIntField(L, "neg"), -2);
    EXPECT_EQ(LUA_GetIntField(L, "name"), 0);
    EXPECT_EQ(LUA_GetIntField(L, "missing"), 0);
    EXPECT_DOUBLE_EQ(LUA_GetFloatField(L, "f"), 1.25);
    EXPECT_DOUBLE_EQ(LUA_GetFloatField(L, "missing"), 0);
    char buf[16];
    // The old text makes sure the reader really writes; it is put back below before the boolean,
    // which must give an empty text.
    std::strcpy(buf, "junk");
    LUA_GetStringField(buf, sizeof buf, L, "name");
    EXPECT_STREQ(buf, "abc");
    LUA_GetStringField(buf, sizeof buf, L, "num");
    EXPECT_STREQ(buf, "42");
    LUA_GetStringField(buf, sizeof buf, L, "missing");
    EXPECT_STREQ(buf, "");
    std::strcpy(buf, "junk");
    LUA_GetStringField(buf, sizeof buf, L, "on");
    EXPECT_STREQ(buf, "");
    // The size counts the closing zero, so 3 leaves room for two letters of "abc".
    LUA_GetStringField(buf, 3, L, "name");
    EXPECT_STREQ(buf, "ab");
    ExpectTableOnTop();
}

TEST_F(IniLuaTable, CopyStringLeavesANumberANumber) {
    // lua_tolstring turns a number on the stack into a string in place, which would upset a table
    // walk if the number were its key. The type check below shows that LUA_CopyString leaves the
    // value alone.
    lua_pushinteger(L, 42);
    char buf[16];
    LUA_CopyString(buf, sizeof buf, L, -1);
    EXPECT_STREQ(buf, "42");
    EXPECT_EQ(lua_type(L, -1), LUA_TNUMBER);
    LUA_CopyString(buf, sizeof buf, L, 1);
    EXPECT_STREQ(buf, "below");
    lua_pushboolean(L, 1);
    std::strcpy(buf, "junk");
    LUA_CopyString(buf, sizeof buf, L, -1);
    EXPECT_STREQ(buf, "");
    // The two values from SetUp, the integer and the boolean make four: LUA_CopyString pops
    // nothing, so its caller has to.
    EXPECT_EQ(lua_gettop(L), 4);
}

TEST_F(IniLuaTable, ReadersOnSomethingElseThanATable) {
    // The number now lies above the table, and indexing a number raises a Lua error, which outside
    // a protected call ends the program. The readers must therefore check the type first and
    // answer 0, false or an empty text.
    lua_pushinteger(L, 5);
    char buf[16] = "junk";
    EXPECT_EQ(LUA_GetIntAt(L, 1), 0);
    EXPECT_EQ(LUA_GetIntField(L, "w"), 0);
    EXPECT_FALSE(LUA_GetBoolAt(L, 3));
    LUA_GetStringField(buf, sizeof buf, L, "name");
    EXPECT_STREQ(buf, "");
    // The two values from SetUp and the 5 are still there, so the early answers leave the stack
    // level too.
    EXPECT_EQ(lua_gettop(L), 3);
}

}  // namespace
