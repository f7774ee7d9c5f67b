// The sound table of the sample data set against the sounds the build
// synthesised: every row is well formed and names a file of the game folder
// that really holds sound, and the sounds the game plays by name are there.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

// The -1 defaults lie outside the ranges RowsAreWellFormed accepts, so a number left unset cannot
// pass for a real one.
struct Row {
    std::string name;
    std::string file;
    int sound_class = -1;
    bool loop = false;
    int volume = -1;
};

// ReadSounds returns early from many places; the deleter closes the Lua state on each of them.
struct LuaCloser {
    void operator()(lua_State* L) const { lua_close(L); }
};
struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

// lua_type is used because lua_isnumber would also accept a numeric string. So 50 passes, while
// 50.5 and "50" do not.
bool IsInteger(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER && lua_tonumber(L, index) == std::floor(lua_tonumber(L, index));
}

// Runs the engine data file and collects sounds.SOUNDS; fails on the first
// row the engine's reader would refuse, and when sounds_lang.SOUNDS is missing.
::testing::AssertionResult ReadSounds(std::vector<Row>* rows) {
    std::unique_ptr<lua_State, LuaCloser> state(luaL_newstate());
    lua_State* L = state.get();
    luaL_openlibs(L);
    const std::string path = testsupport::SourceDataDir() + "/q_engine_data.lua";
    // On an error Lua leaves the message on top of the stack. It is copied into the result before
    // the state closes.
    if (luaL_dofile(L, path.c_str()) != 0) return ::testing::AssertionFailure() << lua_tostring(L, -1);

    lua_getglobal(L, "sounds_lang");
    if (!lua_istable(L, -1)) return ::testing::AssertionFailure() << "no sounds_lang table";
    lua_getfield(L, -1, "SOUNDS");
    if (!lua_istable(L, -1)) return ::testing::AssertionFailure() << "no sounds_lang.SOUNDS table";
    lua_pop(L, 2);

    lua_getglobal(L, "sounds");
    if (!lua_istable(L, -1)) return ::testing::AssertionFailure() << "no sounds table";
    lua_getfield(L, -1, "SOUNDS");
    if (!lua_istable(L, -1)) return ::testing::AssertionFailure() << "no sounds.SOUNDS table";
    // A nil key starts the walk. Each lua_next then leaves the key at -2 and the row at -1.
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        // Checked before lua_tostring, which would turn a number key into a string in place and
        // upset lua_next.
        if (lua_type(L, -2) != LUA_TSTRING) return ::testing::AssertionFailure() << "a key that is not a name";
        Row row;
        row.name = lua_tostring(L, -2);
        if (!lua_istable(L, -1)) return ::testing::AssertionFailure() << row.name << ": not a row";
        // After four pushes the fields 1 to 4 sit at -4 to -1, with the row at -5 and the key at
        // -6. A missing field arrives as nil and fails its type check below.
        for (int i = 1; i <= 4; ++i) lua_rawgeti(L, -i, i);  // the value moves down one slot per push
        if (lua_type(L, -4) != LUA_TSTRING) return ::testing::AssertionFailure() << row.name << ": [1] is not a path";
        if (!IsInteger(L, -3)) return ::testing::AssertionFailure() << row.name << ": [2] is not a class";
        if (!lua_isboolean(L, -2)) return ::testing::AssertionFailure() << row.name << ": [3] is not a loop flag";
        if (!IsInteger(L, -1)) return ::testing::AssertionFailure() << row.name << ": [4] is not a volume";
        row.file = lua_tostring(L, -4);
        row.sound_class = static_cast<int>(lua_tonumber(L, -3));
        row.loop = lua_toboolean(L, -2) != 0;
        row.volume = static_cast<int>(lua_tonumber(L, -1));
        rows->push_back(row);
        lua_pop(L, 5);  // the four fields and the row; the key stays for lua_next
    }
    return ::testing::AssertionSuccess();
}

// Takes a copy so it can turn backslashes into slashes: "snd\a.wav" becomes "snd/a.wav" below the
// game folder.
std::string GamePath(std::string file) {
    std::replace(file.begin(), file.end(), '\\', '/');
    return std::string(OLTRAVIA_GAME_DIR) + "/" + file;
}

TEST(SoundTable, RowsAreWellFormed) {
    std::vector<Row> rows;
    ASSERT_TRUE(ReadSounds(&rows));
    EXPECT_LE(rows.size(), 300u);
    for (const Row& r : rows) {
        EXPECT_GE(r.sound_class, 0) << r.name;
        EXPECT_LE(r.sound_class, 2) << r.name;
        EXPECT_GE(r.volume, 0) << r.name;
        EXPECT_LE(r.volume, 100) << r.name;
        // Only classes 1 and 2 must loop; an effect may do either.
        if (r.sound_class != 0) {
            EXPECT_TRUE(r.loop) << r.name << ": music loops";
        }
    }
}

TEST(SoundTable, HoldsTheSoundsTheGamePlaysByName) {
    std::vector<Row> rows;
    ASSERT_TRUE(ReadSounds(&rows));
    std::set<std::string> effects, music;
    // Both music classes go into one set, so a listed name that sits in the wrong kind of class is
    // reported as missing.
    for (const Row& r : rows) (r.sound_class == 0 ? effects : music).insert(r.name);
    for (const char* name : {"menu_in", "menu_move_normal", "screen1", "screen2"})
        EXPECT_EQ(effects.count(name), 1u) << name;
    for (const char* name : {"music_1", "music_2", "music_endlevel", "music_mosaic"})
        EXPECT_EQ(music.count(name), 1u) << name;
}

TEST(SoundFiles, EveryRowNamesAFileThatHoldsSound) {
    std::vector<Row> rows;
    ASSERT_TRUE(ReadSounds(&rows));
    for (const Row& r : rows) {
        const std::string path = GamePath(r.file);
        ASSERT_TRUE(testsupport::Exists(path)) << r.name << ": " << path;
        if (r.sound_class == 2) {
            // A module: the four-channel ProTracker signature after the 31 sample headers.
            const std::string bytes = testsupport::ReadFile(path);
            // Makes the substr below valid. The offset is 20 bytes of title, 31 headers of 30, 2
            // single bytes and 128 of order table: 20 + 930 + 2 + 128 = 1080.
            ASSERT_GT(bytes.size(), 1084u) << r.name;
            EXPECT_EQ(bytes.substr(1080, 4), "M.K.") << r.name;
            continue;
        }
        SF_INFO info{};
        std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
        // With no handle after a failed open, the null argument asks libsndfile for the error of
        // that last open.
        ASSERT_TRUE(file) << r.name << ": " << sf_strerror(nullptr);
        EXPECT_EQ(info.samplerate, 44100) << r.name;
        // Samples are interleaved, but sf_readf_float counts frames: 1000 stereo frames fill 2000
        // floats and the call answers 1000.
        std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
        ASSERT_EQ(sf_readf_float(file.get(), samples.data(), info.frames), info.frames) << r.name;
        float peak = 0.0f;
        for (float v : samples) peak = std::max(peak, std::fabs(v));
        // Integer formats are read as floats within -1 to 1, so the peak must pass 5 % of full
        // scale.
        EXPECT_GT(peak, 0.05f) << r.name << " is silent";
    }
}

}  // namespace
