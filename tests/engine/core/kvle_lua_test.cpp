// Script access classes on real Lua files: conversions, raw table access,
// handle lifetimes on the stack, files that fail to load or run, and user
// files read as data only.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "engine/core/lua_user.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// Each KvleLua test starts from a fresh state that has run this script, fetches globals as
// handles, and checks both what a handle converts to and the stack height left behind. A live
// handle stands for one Lua stack slot, so the height is how a leaked value or an early pop shows.
// Failures arrive as exceptions derived from KVLE_LuaError, whose message is compared whole. The
// user file test makes a separate state for each case instead, because those states run under
// other rules.
const char* const kData = R"(
n_pos = 2.9
n_neg = -2.9
half = 0.5
s_num = "7"
s_abc = "abc"
s_long = "abcdef"
zero = 0
three = 3
yes = true
no = false
nan = 0/0
huge = 1e20
neg_huge = -1e20
tbl = { 10, 20, 30, name = "x", nested = { deep = 5 } }
meta = setmetatable({ real = 1 }, { __index = function(t, k) return 99 end })
seq = {}
for i = 1, 50 do seq[i] = i * 11 end
)";

// Members are built in declaration order, so tmp has to stand before data, which is made from it.
// They are destroyed in reverse, so the state goes before the directory. Handles are locals of a
// test body and therefore end before the state they point into.
class KvleLua : public ::testing::Test {
protected:
    // The script must leave nothing on the stack, because the tests count slots from zero. A fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        WriteFile(data, kData);
        state.DoFile(data.c_str());
        ASSERT_EQ(state.StackHeight(), 0);
    }

    // Asks Lua for the type in the handle's slot, so the answer does not rest on the conversions
    // under test. The handle must not be released yet, as its slot may then hold another value.
    int TypeOf(const KVLE_LuaValue& v) const { return lua_type(state.Lua(), v.Index()); }

    // Runs the call and answers the message of the KVLE_LuaError it threw ("" if none).
    static std::string ErrorOf(const std::function<void()>& call) {
        // Exceptions outside the KVLE_LuaError family pass through and fail the test.
        try {
            call();
        } catch (const KVLE_LuaError& e) {
            return e.Message();
        }
        return "";
    }

    TempDir tmp;
    std::string data = tmp / "data.lua";
    KVLE_LuaState state;
};

// ---- Conversions ----

TEST_F(KvleLua, ToIntTruncatesTowardZeroAndClampsToTheIntRange) {
    // 2.9 and -2.9 tell truncation from its neighbours: rounding would give 3 and -3, flooring 2
    // and -3. 1e20 lies outside the 32-bit range, where a plain C++ cast is undefined, so the
    // nearest limit is expected. NaN has no nearest limit and gives 0.
    const struct {
        const char* global;
        std::int32_t expected;
    } cases[] = {
        {"n_pos", 2},
        {"n_neg", -2},
        {"s_num", 7},
        {"zero", 0},
        {"nan", 0},
        {"huge", std::numeric_limits<std::int32_t>::max()},
        {"neg_huge", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        // The temporary handle ends with the statement, so each round starts from an empty stack.
        EXPECT_EQ(state.GetGlobal(c.global).ToInt(), c.expected);
    }
}

// This is not Lua's own truth rule, under which every number is true. 0.5 is the telling case: it
// is not zero, but its integer part is, so it reads as false. The text "7" is taken as a number
// first and gives true.
TEST_F(KvleLua, ToBoolTakesBooleansAndTheIntegerPartOfNumbers) {
    const struct {
        const char* global;
        bool expected;
    } cases[] = {
        {"zero", false}, {"three", true}, {"half", false}, {"s_num", true}, {"yes", true}, {"no", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        EXPECT_EQ(state.GetGlobal(c.global).ToBool(), c.expected);
    }
}

// 2.9 has no exact binary form and is narrowed to float on the way, so the comparison allows a few
// units in the last place.
TEST_F(KvleLua, ToFloatReadsNumbersAndNumericText) {
    EXPECT_FLOAT_EQ(state.GetGlobal("n_pos").ToFloat(), 2.9f);
    EXPECT_FLOAT_EQ(state.GetGlobal("n_neg").ToFloat(), -2.9f);
    EXPECT_FLOAT_EQ(state.GetGlobal("s_num").ToFloat(), 7.0f);
}

TEST_F(KvleLua, ConversionOfAWrongTypeThrowsWithBothTypeNames) {
    const struct {
        const char* global;
        // Each row brings its own call, because the wanted type in the message depends on the
        // method used, while the found type comes from the value.
        std::function<void(const KVLE_LuaValue&)> convert;
        const char* message;
    } cases[] = {
        {"absent", [](const KVLE_LuaValue& v) { v.ToInt(); },
         "convertion error wanted type: int , find type: nil"},
        {"s_abc", [](const KVLE_LuaValue& v) { v.ToInt(); },
         "convertion error wanted type: int , find type: string"},
        {"yes", [](const KVLE_LuaValue& v) { v.ToInt(); },
         "convertion error wanted type: int , find type: boolean"},
        {"absent", [](const KVLE_LuaValue& v) { v.ToFloat(); },
         "convertion error wanted type: float , find type: nil"},
        {"tbl", [](const KVLE_LuaValue& v) { v.ToFloat(); },
         "convertion error wanted type: float , find type: table"},
        {"s_abc", [](const KVLE_LuaValue& v) { v.ToBool(); },
         "convertion error wanted type: bool , find type: string"},
        {"absent", [](const KVLE_LuaValue& v) { v.ToBool(); },
         "convertion error wanted type: bool , find type: nil"},
        {"yes", [](const KVLE_LuaValue& v) { char b[8]; v.ToString(b); },
         "convertion error wanted type: string , find type: boolean"},
        {"absent", [](const KVLE_LuaValue& v) { char b[8]; v.ToString(b); },
         "convertion error wanted type: string , find type: nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // One handle serves both calls below. A throw must neither release it nor alter its value,
        // or the second call would report something else.
        KVLE_LuaValue v = state.GetGlobal(c.global);
        EXPECT_THROW(c.convert(v), KVLE_LuaConvertError);
        EXPECT_EQ(ErrorOf([&] { c.convert(v); }), c.message);
        // A failed conversion leaves the stack as the handle describes it.
        EXPECT_EQ(state.StackHeight(), 1);
    }
    EXPECT_EQ(state.StackHeight(), 0);
}

// Lua's lua_tolstring turns a number into a string inside its own slot, which would change what
// later reads see. The type, the integer value and the height are therefore checked after the text
// was taken.
TEST_F(KvleLua, ToStringOfANumberGivesItsTextAndLeavesItANumber) {
    KVLE_LuaValue v = state.GetGlobal("n_pos");
    char buffer[32];
    v.ToString(buffer);
    EXPECT_STREQ(buffer, "2.9");
    EXPECT_EQ(TypeOf(v), LUA_TNUMBER);
    EXPECT_EQ(v.ToInt(), 2);
    EXPECT_EQ(state.StackHeight(), 1);
}

TEST_F(KvleLua, ToStringCutsToTheBuffer) {
    KVLE_LuaValue v = state.GetGlobal("s_long");
    // The x filling makes a missing terminator visible: of four chars, three go to letters and the
    // last must become the zero.
    char small[4] = {'x', 'x', 'x', 'x'};
    v.ToString(small);
    EXPECT_STREQ(small, "abc");
    // Six letters and the terminator fill this buffer exactly, so nothing may be cut.
    char exact[7];
    v.ToString(exact);
    EXPECT_STREQ(exact, "abcdef");
    EXPECT_EQ(v.ToStdString(), "abcdef");
}

// ---- Table access ----

TEST_F(KvleLua, IndexingReadsTablesByNameAndByLuaIndex) {
    KVLE_LuaValue t = state.GetGlobal("tbl");
    EXPECT_EQ(t.IndexByInt(1).ToInt(), 10);
    EXPECT_EQ(t.IndexByInt(3).ToInt(), 30);
    // Two temporaries are live at once here, the nested table and the 5 above it. C++ destroys
    // them newest first at the end of the statement, and the height check below proves that both
    // slots were given back.
    EXPECT_EQ(t.IndexByName("nested").IndexByName("deep").ToInt(), 5);
    char name[8];
    t.IndexByName("name").ToString(name);
    EXPECT_STREQ(name, "x");
    EXPECT_EQ(state.StackHeight(), 1);
}

TEST_F(KvleLua, MissingEntryIsNilNotAnError) {
    KVLE_LuaValue t = state.GetGlobal("tbl");
    // Lua arrays start at 1, so 0 and 4 are the nearest misses on either side of the three items.
    EXPECT_EQ(TypeOf(t.IndexByInt(0)), LUA_TNIL);
    EXPECT_EQ(TypeOf(t.IndexByInt(4)), LUA_TNIL);
    KVLE_LuaValue missing = t.IndexByName("absent");
    EXPECT_EQ(TypeOf(missing), LUA_TNIL);
    // The lookup itself succeeds; the error comes only when the nil is converted.
    EXPECT_EQ(ErrorOf([&] { missing.ToInt(); }), "convertion error wanted type: int , find type: nil");
    EXPECT_EQ(TypeOf(state.GetGlobal("absent")), LUA_TNIL);
}

// The string row matters because Lua strings have an index metamethod, so a script could index one
// without an error. Here only a real table will do, for both kinds of key, and the refused call
// leaves the height at 1.
TEST_F(KvleLua, IndexingANonTableThrows) {
    const struct {
        const char* global;
        const char* message;
    } cases[] = {
        {"three", "index error wanted type: table , find type: number"},
        {"absent", "index error wanted type: table , find type: nil"},
        {"s_abc", "index error wanted type: table , find type: string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        KVLE_LuaValue v = state.GetGlobal(c.global);
        EXPECT_THROW(v.IndexByInt(1), KVLE_LuaIndexError);
        EXPECT_EQ(ErrorOf([&] { v.IndexByInt(1); }), c.message);
        EXPECT_EQ(ErrorOf([&] { v.IndexByName("name"); }), c.message);
        EXPECT_EQ(state.StackHeight(), 1);
    }
}

// The __index function of this table answers 99 for a missing key, so a nil proves that the lookup
// went past it.
TEST_F(KvleLua, IndexingIsRawAndIgnoresIndexMetamethods) {
    KVLE_LuaValue m = state.GetGlobal("meta");
    EXPECT_EQ(m.IndexByName("real").ToInt(), 1);
    EXPECT_EQ(TypeOf(m.IndexByName("other")), LUA_TNIL);
    EXPECT_EQ(TypeOf(m.IndexByInt(1)), LUA_TNIL);
}

// ---- Handles and the stack ----

TEST_F(KvleLua, OlderHandleReleasedFirstKeepsTheStackUntilTheNewerGoes) {
    KVLE_LuaValue older = state.GetGlobal("tbl");
    KVLE_LuaValue newer = state.GetGlobal("three");
    ASSERT_EQ(state.StackHeight(), 2);
    EXPECT_LT(older.Index(), newer.Index());
    // This handle has slot 1 with slot 2 still in use above it, and a Lua stack shrinks only from
    // the top. The height therefore stays 2 until the newer handle goes, and then drops to 0 in
    // one step.
    older.Release();
    EXPECT_EQ(state.StackHeight(), 2);
    EXPECT_EQ(newer.ToInt(), 3);
    newer.Release();
    EXPECT_EQ(state.StackHeight(), 0);
}

TEST_F(KvleLua, ReleasedHandleDoesNotReleaseAgainOnDestruction) {
    KVLE_LuaValue base = state.GetGlobal("tbl");
    // The optional lets the test choose the moment of destruction, which comes at reset() below.
    std::optional<KVLE_LuaValue> gone{state.GetGlobal("zero")};
    gone->Release();
    // A second release must do nothing. Popping again would take the slot of base and leave a
    // height of 0.
    gone->Release();
    ASSERT_EQ(state.StackHeight(), 1);
    // The freed slot is taken again; the old handle's destructor must leave it alone.
    KVLE_LuaValue reuse = state.GetGlobal("three");
    ASSERT_EQ(reuse.Index(), 2);
    gone.reset();
    EXPECT_EQ(state.StackHeight(), 2);
    EXPECT_EQ(reuse.ToInt(), 3);
    reuse.Release();
    EXPECT_EQ(state.StackHeight(), 1);
    EXPECT_EQ(base.IndexByInt(2).ToInt(), 20);
}

// A move hands the slot over, so exactly one handle answers for it and the emptied one may still
// be released or destroyed.
TEST_F(KvleLua, MovedFromHandleReleasesNothing) {
    KVLE_LuaValue outer = state.GetGlobal("tbl");
    {
        KVLE_LuaValue a = state.GetGlobal("three");
        KVLE_LuaValue b = std::move(a);
        // Slot 2 now belongs to b; releasing it through a would drop the 3 that is read below.
        a.Release();
        EXPECT_EQ(state.StackHeight(), 2);
        EXPECT_EQ(b.ToInt(), 3);
        // Move assignment lets go of the value the target held before.
        KVLE_LuaValue c = state.GetGlobal("zero");
        b = std::move(c);
        // After the assignment b holds slot 3. Its former slot 2 is free but lies underneath, so
        // the height cannot fall yet.
        EXPECT_EQ(state.StackHeight(), 3);
        EXPECT_EQ(b.ToInt(), 0);
    }
    EXPECT_EQ(state.StackHeight(), 1);
    EXPECT_EQ(outer.IndexByInt(1).ToInt(), 10);
}

// More handles than the first 20 slot counters, and more values than Lua's
// first stack allocation holds.
TEST_F(KvleLua, FiftyLiveHandlesReadBackAndReleaseCleanly) {
    constexpr int kCount = 50;
    KVLE_LuaValue seq = state.GetGlobal("seq");
    // Nothing is reserved, so the vector relocates live handles as it grows, and each must keep
    // its slot through that.
    std::vector<KVLE_LuaValue> items;
    for (int i = 1; i <= kCount; ++i) items.push_back(seq.IndexByInt(i));
    ASSERT_EQ(state.StackHeight(), kCount + 1);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        // The table itself has slot 1, so items[0] sits in slot 2 and reads 11, while items[49]
        // sits in slot 51 and reads 550.
        EXPECT_EQ(items[i].Index(), i + 2);
        EXPECT_EQ(items[i].ToInt(), (i + 1) * 11);
    }
    // Oldest first: nothing can pop until the topmost goes.
    for (int i = 0; i < kCount - 1; ++i) items[i].Release();
    EXPECT_EQ(state.StackHeight(), kCount + 1);
    EXPECT_EQ(items.back().ToInt(), kCount * 11);
    // The topmost release also clears the 49 freed slots beneath it, taking the height from 51 to
    // 1.
    items.back().Release();
    EXPECT_EQ(state.StackHeight(), 1);
    // These destructors run on handles already released and must not touch the slot of seq.
    items.clear();
    EXPECT_EQ(state.StackHeight(), 1);
    // The slots are reusable afterwards.
    EXPECT_EQ(seq.IndexByInt(kCount).ToInt(), kCount * 11);
    seq.Release();
    EXPECT_EQ(state.StackHeight(), 0);
}

// ---- Files ----

TEST_F(KvleLua, FailedDoFileThrowsWithThePathAndLeavesTheStateUsable) {
    const std::string syntax = tmp / "syntax.lua";
    const std::string runtime = tmp / "runtime.lua";
    WriteFile(syntax, "x = = 1\n");
    WriteFile(runtime, "partial = 12\nerror('boom')\n");
    // Three ways to fail: a file that is not there, one that does not compile, and one that stops
    // midway after setting a global.
    const std::string paths[] = {tmp / "absent.lua", syntax, runtime};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A handle held across the failing call shows that the cleanup removes Lua's message and
        // not a slot of the caller.
        KVLE_LuaValue held = state.GetGlobal("three");
        ASSERT_EQ(state.StackHeight(), 1);
        std::string message, detail;
        try {
            state.DoFile(path.c_str());
            ADD_FAILURE() << "no throw";
        } catch (const KVLE_LuaDoFileError& e) {
            message = e.Message();
            detail = e.Detail();
        }
        EXPECT_EQ(message, "error dofile: " + path);
        EXPECT_FALSE(detail.empty());
        // Lua's message is not left on the stack between the handles.
        EXPECT_EQ(state.StackHeight(), 1);
        KVLE_LuaValue next = state.GetGlobal("zero");
        EXPECT_EQ(next.Index(), held.Index() + 1);
        held.Release();
        next.Release();
        EXPECT_EQ(state.StackHeight(), 0);
        // Globals of the earlier file are still there.
        EXPECT_EQ(state.GetGlobal("tbl").IndexByInt(2).ToInt(), 20);
    }
    // A failed run is not rolled back: what the file assigned before its error stays.
    EXPECT_EQ(state.GetGlobal("partial").ToInt(), 12);

    const std::string good = tmp / "good.lua";
    WriteFile(good, "later = three + 1\n");
    // The state that failed three times still runs a file, and the sum 3 + 1 reads a global set by
    // the first script.
    state.DoFile(good.c_str());
    EXPECT_EQ(state.GetGlobal("later").ToInt(), 4);
    EXPECT_EQ(state.StackHeight(), 0);
}

TEST_F(KvleLua, DoFileErrorDetailIsLuasOwnMessage) {
    const std::string runtime = tmp / "runtime.lua";
    WriteFile(runtime, "error('boom')\n");
    try {
        state.DoFile(runtime.c_str());
        FAIL() << "no throw";
    } catch (const KVLE_LuaError& e) {
        // Lua puts the file and line in front of the text given to error(), so the test searches
        // for the word instead of comparing the whole.
        EXPECT_NE(e.Detail().find("boom"), std::string::npos) << e.Detail();
    }
}

// ---- User files ----

TEST(KvleLuaUserFile, ReadsDataAndNothingElse) {
    TempDir tmp;
    const std::string file = tmp / "save.lua";
    const std::string marker = tmp / "ran";
    // Library rows expect Lua's own error for using a missing global. The counting loop and the
    // growing table use only the language itself, so limits on running time and memory have to
    // stop them. The last row wraps LUA_USER_FILE_BYTES letters in 7 more characters and so passes
    // the size limit.
    const struct {
        std::string text;
        const char* detail;  // in Lua's reason; nullptr: the file reads
    } cases[] = {
        {"a = { 1, 2, \"x\" }\nb = -(2^31)\nc = #a + select('#', unpack(a))\n", nullptr},
        {"os.remove('" + marker + "')\n", "attempt to index global 'os'"},
        {"io.write('x')\n", "attempt to index global 'io'"},
        {"package.loadlib('libc.so.6', 'system')\n", "attempt to index global 'package'"},
        {"debug.sethook()\n", "attempt to index global 'debug'"},
        {"load(function() return nil end)\n", "attempt to call global 'load'"},
        {"loadfile('" + marker + "')\n", "attempt to call global 'loadfile'"},
        {"local t = 0\nfor i = 1, 1e12 do t = t + i end\n", "the file runs too long"},
        // Catching the budget's error does not buy more.
        {"while true do pcall(function() while true do end end) end\n", "attempt to call global 'pcall'"},
        {"coroutine.wrap(function() while true do end end)()\n", "attempt to index global 'coroutine'"},
        {"local t = {}\nfor i = 1, 1e8 do t[i] = {} end\n", "not enough memory"},
        {"\x1bLua\x51 not text\n", "a precompiled chunk, not text"},
        {"x = '" + std::string(LUA_USER_FILE_BYTES, 'x') + "'\n", "longer than"},
    };
    for (const auto& c : cases) {
        // The trace is cut to 60 characters because the last row's text is longer than a whole
        // permitted file.
        SCOPED_TRACE(c.text.substr(0, 60));
        WriteFile(file, c.text);
        // A new state for each row keeps globals and used-up limits from reaching the next one.
        KVLE_LuaState state(KVLE_USER_FILE);
        // This stays if nothing is thrown, so a row that should fail but reads shows up as
        // "(read)".
        std::string detail = "(read)";
        try {
            state.DoFile(file.c_str());
        } catch (const KVLE_LuaDoFileError& e) {
            EXPECT_EQ(e.Message(), "error dofile: " + file);
            detail = e.Detail();
        }
        // Only the first row has no expected reason. There #a is 3 and unpack passes 3 values to
        // select, so c is 6.
        if (c.detail)
            EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
        else
            EXPECT_EQ(state.GetGlobal("c").ToInt(), 6);
        EXPECT_EQ(state.StackHeight(), 0);
    }
    // The game's own data files keep every library.
    WriteFile(file, "s = string.rep('ab', 3) .. os.date('%Y'):sub(1, 0)\n");
    KVLE_LuaState data;
    data.DoFile(file.c_str());
    // sub(1, 0) cuts the year to an empty text, so os.date is really called but the result does
    // not depend on the day.
    EXPECT_EQ(data.GetGlobal("s").ToStdString(), "ababab");
}

TEST(KvleLuaErrors, CreationErrorText) {
    const KVLE_LuaCreationError e;
    // Reads through the base type, as a handler for KVLE_LuaError would. There is no Lua message
    // behind this error, so the detail is empty.
    const KVLE_LuaError& base = e;
    EXPECT_EQ(base.Message(), "cannot create new lua_State");
    EXPECT_EQ(base.Detail(), "");
}

}  // namespace
