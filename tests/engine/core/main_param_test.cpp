// Engine parameters set by id, and the default game callbacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/main_callbacks.h"
#include "engine/core/main_param.h"

namespace {

// Sets parameters in the global block MAIN_Params through MAIN_SetParam and reads the fields back,
// then checks the callbacks in MAIN_Callbacks. Both are global state, so the Params fixture resets
// the block around each test, and the callback tests call MAIN_ResetCallbacks themselves. Record
// builds the argument, a test passes it with an id, and the checks look at the block directly.
// Snapshot copies the block as raw bytes, which lets a test show that no field moved without
// naming them.
std::vector<unsigned char> Snapshot() {
    std::vector<unsigned char> bytes(sizeof MAIN_Params);
    std::memcpy(bytes.data(), &MAIN_Params, sizeof MAIN_Params);
    return bytes;
}

class Params : public ::testing::Test {
protected:
    void SetUp() override { MAIN_ResetParams(); }
    // Resets again afterwards so that values set by a test do not leak into other tests of the
    // same program.
    void TearDown() override { MAIN_ResetParams(); }

    // One record reused for every call, as the game does: every field holds
    // something, so a parameter that reads the wrong field shows it.
    MAIN_Param Record(std::int32_t value, bool flag, const char* text) {
        MAIN_Param p;
        p.value = value;
        p.flag = flag;
        MAIN_CopyText(p.text, sizeof p.text, text);
        return p;
    }
};

TEST_F(Params, DefaultsAfterReset) {
    MAIN_Param p = Record(1, false, "x");
    // SetUp has already reset the block, so some parameters are changed first; otherwise a reset
    // that misses them could go unnoticed.
    for (int id : {0, 4, 5, 8, 9, 11, 18, 22, 24, 29}) MAIN_SetParam(id, p);
    MAIN_ResetParams();
    const MAIN_ParamValues& v = MAIN_Params;
    EXPECT_STREQ(v.app_name, "q_engine_lib");
    EXPECT_STREQ(v.title, "q_engine_lib");
    EXPECT_STREQ(v.version, "0.0.0 build 0.0000.00.00");
    EXPECT_STREQ(v.user_dir, "userdata");
    EXPECT_STREQ(v.pack_file, "data.bee");
    EXPECT_EQ(v.screen_w, 800);
    EXPECT_EQ(v.screen_h, 600);
    EXPECT_EQ(v.screen_bpp, 16);
    EXPECT_TRUE(v.windowed);
    EXPECT_EQ(v.fps, 60);
    EXPECT_FALSE(v.release);
    EXPECT_TRUE(v.log_fps);
    EXPECT_EQ(v.double_press_ms, 400);
    EXPECT_EQ(v.fade_out_ms, 3000);
    EXPECT_EQ(v.fade_in_ms, 5000);
    EXPECT_EQ(v.music_restart, 0);
    EXPECT_TRUE(v.sound);
    EXPECT_EQ(v.system_cursor, 1);
    EXPECT_TRUE(v.log_date);
    EXPECT_EQ(v.icon, -1);
    EXPECT_FALSE(v.use_pack);
    EXPECT_EQ(v.dim_alpha, 128);
    EXPECT_EQ(v.dim_red, 0);
    EXPECT_EQ(v.win_appear_speed, 4);
    EXPECT_EQ(v.win_vanish_speed, 4);
}

// Each id is set twice from a record whose three fields all change; only the
// field the id reads may reach the parameter.
TEST_F(Params, EachIdReadsItsOwnField) {
    enum Field { kText, kInt, kBool };
    struct Case {
        int id;
        Field field;
        // Untyped so that one table can hold all three kinds. The row's field decides the cast
        // back, so it must match the real type of the target.
        const void* target;
    };
    // A reference, not a copy: the addresses in the table point into the live block and see each
    // later MAIN_SetParam.
    const MAIN_ParamValues& v = MAIN_Params;
    const Case cases[] = {
        {PARAM_APP_NAME, kText, v.app_name},
        {PARAM_TITLE, kText, v.title},
        {PARAM_VERSION, kText, v.version},
        {PARAM_NOTICE, kText, v.notice},
        {PARAM_USER_DIR, kText, v.user_dir},
        {PARAM_PACK_FILE, kText, v.pack_file},
        {PARAM_SCREEN_W, kInt, &v.screen_w},
        {PARAM_SCREEN_H, kInt, &v.screen_h},
        {PARAM_SCREEN_BPP, kInt, &v.screen_bpp},
        {PARAM_FPS, kInt, &v.fps},
        {PARAM_DOUBLE_PRESS_MS, kInt, &v.double_press_ms},
        {PARAM_FADE_OUT_MS, kInt, &v.fade_out_ms},
        {PARAM_FADE_IN_MS, kInt, &v.fade_in_ms},
        {PARAM_SYSTEM_CURSOR, kInt, &v.system_cursor},
        {PARAM_DIM_ALPHA, kInt, &v.dim_alpha},
        {PARAM_DIM_RED, kInt, &v.dim_red},
        {PARAM_DIM_GREEN, kInt, &v.dim_green},
        {PARAM_DIM_BLUE, kInt, &v.dim_blue},
        {PARAM_WIN_APPEAR_SPEED, kInt, &v.win_appear_speed},
        {PARAM_WIN_VANISH_SPEED, kInt, &v.win_vanish_speed},
        {PARAM_WINDOWED, kBool, &v.windowed},
        {PARAM_RELEASE, kBool, &v.release},
        {PARAM_LOG_FPS, kBool, &v.log_fps},
        {PARAM_SOUND, kBool, &v.sound},
        {PARAM_LOG_DATE, kBool, &v.log_date},
        {PARAM_USE_PACK, kBool, &v.use_pack},
    };
    const MAIN_Param first = Record(11, true, "first");
    const MAIN_Param second = Record(22, false, "second");
    for (const Case& c : cases) {
        // All rows share the same checks, so the trace is what tells which id failed.
        SCOPED_TRACE(c.id);
        MAIN_Param p = first;
        MAIN_SetParam(c.id, p);
        // The id's own field stays; the other two change.
        if (c.field == kText) p = Record(22, false, "first");
        if (c.field == kInt) p = Record(11, false, "second");
        // A flag id that wrongly read the number would pass here, since 11 and 22 both count as
        // true. The last call, with 22 and false, catches it.
        if (c.field == kBool) p = Record(22, true, "second");
        MAIN_SetParam(c.id, p);
        switch (c.field) {
            case kText: EXPECT_STREQ(static_cast<const char*>(c.target), "first"); break;
            case kInt: EXPECT_EQ(*static_cast<const std::int32_t*>(c.target), 11); break;
            case kBool: EXPECT_TRUE(*static_cast<const bool*>(c.target)); break;
        }
        // And the field itself is what is read.
        MAIN_SetParam(c.id, second);
        switch (c.field) {
            case kText: EXPECT_STREQ(static_cast<const char*>(c.target), "second"); break;
            case kInt: EXPECT_EQ(*static_cast<const std::int32_t*>(c.target), 22); break;
            case kBool: EXPECT_FALSE(*static_cast<const bool*>(c.target)); break;
        }
    }
}

TEST_F(Params, IdsThatAreNoParameterChangeNothing) {
    const std::vector<unsigned char> before = Snapshot();
    const MAIN_Param p = Record(12345, true, "changed");
    // Includes a negative and a large id, which must not be used as an index or write anywhere in
    // the block.
    for (int id : {12, 13, 14, 25, 26, 27, 28, 35, -1, 1000}) {
        SCOPED_TRACE(id);
        MAIN_SetParam(id, p);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(Params, IconKeepsTheLow16Bits) {
    struct Case {
        std::int32_t value;
        std::int16_t icon;
    };
    // 0x12345 loses its leading 1 and leaves 0x2345. As a signed 16-bit number 0xFFFF is 65535 -
    // 65536 = -1, and 0x8000 is 32768 - 65536 = -32768. The low half of -2 is 0xFFFE, which is -2
    // again.
    const Case cases[] = {{101, 101}, {0x12345, 0x2345}, {0xFFFF, -1}, {0x8000, -32768}, {-2, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        MAIN_SetParam(PARAM_ICON, Record(c.value, true, "icon"));
        EXPECT_EQ(MAIN_Params.icon, c.icon);
    }
}

TEST_F(Params, MusicRestartStoredAsZeroOrOne) {
    // The flag decides and not the number: 7 gives 1 with true and 0 with false.
    MAIN_SetParam(PARAM_MUSIC_RESTART, Record(7, true, "x"));
    EXPECT_EQ(MAIN_Params.music_restart, 1);
    MAIN_SetParam(PARAM_MUSIC_RESTART, Record(7, false, "x"));
    EXPECT_EQ(MAIN_Params.music_restart, 0);
}

// A record whose text fills all 255 bytes without a NUL: the parameter keeps
// 254 characters and reads nothing beyond the record.
TEST_F(Params, UnterminatedTextIsCutAt254) {
    // Known non-zero bytes follow the record, so a copy that runs past it picks up 'z' and fails
    // the comparison.
    struct Guarded {
        MAIN_Param p;
        char after[64];
    } g;
    std::memset(g.p.text, 'a', sizeof g.p.text);
    std::memset(g.after, 'z', sizeof g.after);
    for (int id : {PARAM_APP_NAME, PARAM_USER_DIR, PARAM_PACK_FILE}) MAIN_SetParam(id, g.p);
    const std::string expected(254, 'a');
    // Comparing with a std::string reads up to the NUL, so this checks the length and the
    // terminator as well as the letters.
    EXPECT_EQ(MAIN_Params.app_name, expected);
    EXPECT_EQ(MAIN_Params.user_dir, expected);
    EXPECT_EQ(MAIN_Params.pack_file, expected);
}

TEST(Callbacks, DefaultsLetEverythingGoOn) {
    MAIN_ResetCallbacks();
    const MAIN_CallbackTable& c = MAIN_Callbacks;
    // The slots are called below without a null check, so an empty one has to end the test here.
    ASSERT_TRUE(c.open && c.shutdown && c.close_request && c.input && c.update && c.draw);
    ASSERT_TRUE(c.focus_lost && c.focus_gained && c.transition);
    EXPECT_EQ(c.open(), 1);
    EXPECT_EQ(c.shutdown(0), 1);
    EXPECT_EQ(c.shutdown(1), 1);
    EXPECT_TRUE(c.close_request());
    EXPECT_EQ(c.input(), 1);
    EXPECT_EQ(c.update(), 1);
    EXPECT_EQ(c.draw(), 1);
    // No result is checked for these three; the calls only have to return.
    c.focus_lost();
    c.focus_gained();
    c.transition(3);
}

namespace game {
int open_calls = 0;
// The comma expression counts the call but returns 0, where the default returns 1, so the result
// tells which function ran.
int Open() { return ++open_calls, 0; }
void FocusLost() {}
}  // namespace game

TEST(Callbacks, ResetPutsOverwrittenSlotsBack) {
    // The counter is global and would keep its old value if the test were repeated in one run.
    game::open_calls = 0;
    MAIN_ResetCallbacks();
    // A copy, because it must still hold the default pointers once the slots are overwritten.
    const MAIN_CallbackTable defaults = MAIN_Callbacks;
    MAIN_Callbacks.open = game::Open;
    MAIN_Callbacks.focus_lost = game::FocusLost;
    // Slots the game leaves keep their defaults.
    EXPECT_EQ(MAIN_Callbacks.draw, defaults.draw);
    EXPECT_EQ(MAIN_Callbacks.focus_gained, defaults.focus_gained);
    EXPECT_EQ(MAIN_Callbacks.open(), 0);
    // Also leaves the table without pointers to this test's functions.
    MAIN_ResetCallbacks();
    EXPECT_EQ(MAIN_Callbacks.open, defaults.open);
    EXPECT_EQ(MAIN_Callbacks.focus_lost, defaults.focus_lost);
    EXPECT_EQ(MAIN_Callbacks.open(), 1);
    // Still 1: the call after the reset did not reach game::Open.
    EXPECT_EQ(game::open_calls, 1);
}

}  // namespace
