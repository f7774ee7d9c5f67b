// Options on real files in a user-data folder: the first start, the round
// trip of every sensitivity step, and files the reader must survive.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/main.h"
#include "engine/input/input.h"
#include "game/shell/a0_options.h"
#include "tests/game/shell/save_folder.h"

namespace {

// Each test starts from the defaults with the system cursor allowed and chosen. The parameter is
// set before a0_set_option_defaults because the default cursor is derived from it: 1 gives the
// system cursor and 2 the game's own.
class Options : public testsupport::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        MAIN_Params.system_cursor = 1;
        INPUT_AllowSystemCursor(true);
        a0_set_option_defaults();
    }
};

TEST_F(Options, FirstStartKeepsTheDefaultsAndSavesThem) {
    a0_load_options();  // no file
    EXPECT_EQ(a0_options.sound_volume, 50);
    EXPECT_EQ(a0_options.music_volume, 50);
    EXPECT_EQ(a0_options.mouse_sensitivity, 2.0f);
    EXPECT_EQ(a0_options.game_mode, 0);
    EXPECT_TRUE(a0_options.is_cursor_system);
    a0_save_options();
    // The file holds the number of the sensitivity step, not the value: 2.0 is step 6.
    EXPECT_EQ(Saved("options.lua"),
              "mouse_sen = 6;\nsound_volume = 50;\nmusic_volume = 50;\ngame_mode = 0;\nis_cursor_system = true;\n");
}

TEST_F(Options, TheSecondCursorSettingMakesTheGameCursorTheDefault) {
    MAIN_Params.system_cursor = 2;
    a0_set_option_defaults();
    EXPECT_FALSE(a0_options.is_cursor_system);
    EXPECT_FALSE(INPUT_IsSystemCursor());
}

TEST_F(Options, EveryStepAndValueReadsBackAsSaved) {
    for (int step = 1; step <= A0_MOUSE_STEPS; ++step) {
        // Steps count from 1 in the file and from 0 in the array.
        a0_options.mouse_sensitivity = a0_mouse_steps[step - 1];
        // Takes both ends of the volume range through the file: 0 in the first round and 100 in
        // the others.
        a0_options.sound_volume = step == 1 ? 0 : 100;
        a0_options.music_volume = 7 * step;
        a0_options.is_cursor_system = step % 2 == 0;
        a0_save_options();
        const A0_Options saved = a0_options;
        a0_set_option_defaults();
        // Set to the opposite of the saved choice, so the check below passes only if the file was
        // really read.
        a0_options.is_cursor_system = !saved.is_cursor_system;
        a0_load_options();
        EXPECT_EQ(a0_options.mouse_sensitivity, saved.mouse_sensitivity) << "step " << step;
        EXPECT_EQ(a0_options.sound_volume, saved.sound_volume);
        EXPECT_EQ(a0_options.music_volume, saved.music_volume);
        EXPECT_EQ(a0_options.is_cursor_system, saved.is_cursor_system);
        EXPECT_EQ(INPUT_IsSystemCursor(), saved.is_cursor_system) << "the choice is applied at once";
        EXPECT_NE(Saved("options.lua").find("mouse_sen = " + std::to_string(step) + ";\n"), std::string::npos);
    }
    // It is not rounded to a neighbour: steps 2 and 3 are 0.8 and 1.1, yet step 1 is saved.
    a0_options.mouse_sensitivity = 1.0f;  // not one of the steps
    a0_save_options();
    // The first 14 characters include the semicolon, which tells step 1 from step 10.
    EXPECT_EQ(Saved("options.lua").compare(0, 14, "mouse_sen = 1;"), 0);
}

// Keys are read in the order in which they are saved. A missing or mistyped key ends the reading,
// and what was read before it stays: in "mistyped volume" step 10 gives 3.2, but the music volume
// of 30 is no longer reached. A number out of range only leaves its own default and the reading
// goes on, so the cursor is still taken after a volume of 150.
TEST_F(Options, ReadingStopsAtTheFirstBadKeyAndValuesOutOfRangeAreSkipped) {
    struct Case {
        const char* name;
        const char* file;
        // The range has to be checked before a number is narrowed to int. Cut to 32 bits, 2^32 + 1
        // would be the valid step 1 and -2^40 the valid volume 0, but the last case expects 2.0
        // and 50. NaN must be turned away as well, though it compares false with every limit.
        float sensitivity;
        int sound, music;
        bool cursor;
    } cases[] = {
        {"all taken", "mouse_sen = 1; sound_volume = 0; music_volume = 100; game_mode = 0; is_cursor_system = false;",
         0.6f, 0, 100, false},
        {"volume 150", "mouse_sen = 3; sound_volume = 150; music_volume = -1; game_mode = 0; is_cursor_system = false;",
         1.1f, 50, 50, false},
        {"step 11", "mouse_sen = 11; sound_volume = 20; music_volume = 30; game_mode = 1; is_cursor_system = false;",
         2.0f, 20, 30, false},
        {"no first key", "sound_volume = 20; music_volume = 30; game_mode = 0; is_cursor_system = false;", 2.0f, 50,
         50, true},
        {"mistyped volume", "mouse_sen = 10; sound_volume = 'loud'; music_volume = 30;", 3.2f, 50, 50, true},
        {"cursor as text", "mouse_sen = 2; sound_volume = 1; music_volume = 2; game_mode = 0; is_cursor_system = 'x';",
         0.8f, 1, 2, true},
        {"not Lua", "mouse_sen = = 4;", 2.0f, 50, 50, true},
        {"not a number", "mouse_sen = 0/0; sound_volume = 0/0; music_volume = -(0/0); game_mode = 0/0; "
         "is_cursor_system = false;", 2.0f, 50, 50, false},
        {"past the int range", "mouse_sen = 2^32 + 1; sound_volume = 2^31 + 20; music_volume = -2^40; game_mode = 0; "
         "is_cursor_system = false;", 2.0f, 50, 50, false},
    };
    for (const Case& c : cases) {
        a0_set_option_defaults();
        Put("options.lua", c.file);
        // Removed before each load, so a copy kept by an earlier case cannot pass for this one's.
        std::remove(User("options.lua.broken").c_str());
        a0_load_options();
        // A file that stopped its reader is kept aside before the quit writes the defaults over it.
        const bool stopped = std::string(c.name) == "no first key" || std::string(c.name) == "mistyped volume" ||
                             std::string(c.name) == "cursor as text" || std::string(c.name) == "not Lua";
        EXPECT_EQ(testsupport::Exists(User("options.lua.broken")), stopped) << c.name;
        EXPECT_EQ(a0_options.mouse_sensitivity, c.sensitivity) << c.name;
        EXPECT_EQ(a0_options.sound_volume, c.sound) << c.name;
        EXPECT_EQ(a0_options.music_volume, c.music) << c.name;
        // Holds for the file with game_mode = 1 too: that value is not taken over.
        EXPECT_EQ(a0_options.game_mode, 0) << c.name;
        EXPECT_EQ(a0_options.is_cursor_system, c.cursor) << c.name;
    }
}

}  // namespace
