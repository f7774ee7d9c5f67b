// The game-data loader on real data files: the sample set, small fixtures,
// and broken ones that must stop the start-up saying what broke.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/gui_static.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::WriteFile;

// Each value sits in a list inside a list, the shape in which the engine's static table keeps its
// entries. The counts are given apart from the game data, so a test can make the two disagree.
std::string Statics(int locations, int levels) {
    return "gui_static_long = { STATIC = { a1_max_locations = { { " + std::to_string(locations) +
           " } }, a1_max_levels = { { " + std::to_string(levels) + " } } } }\n";
}

// Two locations and three levels; `tweak` is appended and may replace any of it.
std::string GameDataFile(const std::string& tweak = "") {
    // The tweak comes after the finished tables, so a line such as a3_map_data.A3_CURSOR_DX = nil
    // changes one entry and leaves the rest valid. The fractions 3.7 and -2.9 are there for the
    // rounding checks, and the level texts mix strings with a bare number.
    return "a3_map_data = {\n"
           "  A3_LOCATION_X = { 3.7, 40 }, A3_LOCATION_Y = { -2.9, 50 },\n"
           "  A3_LEVEL_X = { 1, 2, 3 }, A3_LEVEL_Y = { 4, 5, 6 }, A3_LEVEL_W = { 7, 8, 9 }, A3_LEVEL_H = { 10, 11, 12 },\n"
           "  A3_CURSOR_DX = 1, A3_CURSOR_DY = -30, A3_CURSOR_CHECK_DX = -20, A3_CURSOR_CHECK_DY = -21,\n"
           "  A3_CURSOR_CHECK_W = 40, A3_CURSOR_CHECK_H = 41,\n"
           "}\n"
           "texts = { level = { A1_STR_LEVEL_NUM = { { \"one\" }, { 12 }, { \"III\" } } } }\n" +
           tweak;
}

// Each test runs through the same chain: Load writes the two Lua files and starts the engine's
// tables from the first, then the game's own loader runs the second and copies it into fixed
// arrays. Quit flag, exit code and screens are reset beforehand because A0_Open reports its
// outcome through them.
class GameData : public testsupport::EngineFolderTest {
protected:
    void SetUp() override {
        UseFreshParams("userdata");
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        MAIN_ScreenInit();
    }

    // The files must exist before INI_Init, and the static table is set up only after the engine
    // data has loaded. A failed ASSERT leaves just this helper, not the test that called it.
    void Load(const std::string& engine_data, const std::string& game_data) {
        WriteFile(game / "q_engine_data.lua", "screen = {}\n" + engine_data);
        WriteFile(game / "q_gamedata.lua", game_data);
        INI_Init();
        ASSERT_FALSE(INI_Failed());
        ASSERT_EQ(GUI_STATIC_Init(), 1);
    }
};

TEST_F(GameData, CopiesMapCoordinatesAndLevelTexts) {
    Load(Statics(2, 3), GameDataFile());
    // Running the file only fills the Lua state; a0_load_game_data then copies from it, so the
    // order of the two calls matters.
    a0_run_game_data_file();
    ASSERT_EQ(a0_load_game_data(), 1);
    const A3_MapCoords& m = a3_map_coords;
    // 3.7 becomes 3 and -2.9 becomes -2, where rounding down would give -3.
    EXPECT_EQ(m.location_x[0], 3);  // truncated toward zero
    EXPECT_EQ(m.location_y[0], -2);
    EXPECT_EQ(m.location_y[1], 50);
    // Lua lists count from 1 and the arrays from 0, so the third entry lands at index 2.
    EXPECT_EQ(m.level_x[2], 3);
    EXPECT_EQ(m.level_h[0], 10);
    EXPECT_EQ(m.cursor_dy, -30);
    EXPECT_EQ(m.cursor_check_dy, -21);
    EXPECT_EQ(m.cursor_check_h, 41);
    EXPECT_STREQ(a0_level_num_text[0], "one");
    EXPECT_STREQ(a0_level_num_text[1], "12");  // a number is stored as its text
    EXPECT_STREQ(a0_level_num_text[2], "III");
    EXPECT_NE(log.Text().find("A0.a0_load_game_data: game data loaded: 2 locations, 3 levels"), std::string::npos);
}

TEST_F(GameData, LongLevelTextIsCut) {
    const std::string long_text(250, 'x');
    Load(Statics(2, 3), GameDataFile("texts.level.A1_STR_LEVEL_NUM[3] = { \"" + long_text + "\" }\n"));
    a0_run_game_data_file();
    ASSERT_EQ(a0_load_game_data(), 1);
    // One byte of the array is kept for the terminating zero, so at most A0_LEVEL_TEXT_SIZE - 1 of
    // the 250 characters remain.
    EXPECT_EQ(std::string(a0_level_num_text[2]), long_text.substr(0, A0_LEVEL_TEXT_SIZE - 1));
}

TEST_F(GameData, BrokenEntriesThrow) {
    const char* tweaks[] = {
        "a3_map_data.A3_LEVEL_X = { 1, 2 }\n",            // fewer entries than levels
        "a3_map_data.A3_CURSOR_DX = nil\n",               // a single value missing
        "a3_map_data.A3_LEVEL_Y = 5\n",                   // not a list
        "texts.level.A1_STR_LEVEL_NUM[2] = { {} }\n",     // not a text
        "texts = nil\n",
    };
    for (const char* tweak : tweaks) {
        SCOPED_TRACE(tweak);
        Load(Statics(2, 3), GameDataFile(tweak));
        a0_run_game_data_file();
        EXPECT_THROW(a0_load_game_data(), KVLE_LuaError);
        // Each round calls INI_Init again through Load, so the previous data is closed first.
        INI_Close();
    }
}

TEST_F(GameData, CampaignLargerThanTheArraysIsRefused) {
    // The map reads the location before the last: one location is too few.
    for (auto [locations, levels] : {std::pair{21, 3}, std::pair{2, 97}, std::pair{1, 3}, std::pair{0, 3}}) {
        // The game data keeps its two locations and three levels; only the declared counts change.
        // With 21 locations a copy would run past the short lists and throw, so the plain answer 0
        // shows that the counts are checked before anything is copied.
        Load(Statics(locations, levels), GameDataFile());
        a0_run_game_data_file();
        EXPECT_EQ(a0_load_game_data(), 0);
        INI_Close();
    }
    EXPECT_NE(log.Text().find("[ ERROR :( ] A0.a0_load_game_data: 2 locations and 97 levels do not fit"),
              std::string::npos);
    EXPECT_NE(log.Text().find("A0.a0_load_game_data: 1 locations: the campaign needs at least 2"), std::string::npos);
}

TEST_F(GameData, OpenFailsOnBrokenDataAndSaysWhy) {
    struct Case {
        // Null stands for a missing file, as opposed to an empty one.
        const char* game_data;
        const char* logged;
    } cases[] = {
        {"a3_map_data = {", "[ ERROR :( ] A0.A0_Open: error dofile: q_gamedata.lua (q_gamedata.lua:1: "},
        {"error('the data broke')", "A0.A0_Open: error dofile: q_gamedata.lua (q_gamedata.lua:1: the data broke)"},
        {nullptr, "A0.A0_Open: error dofile: q_gamedata.lua (cannot open q_gamedata.lua"},
        {"a3_map_data = {}", "A0.A0_Open: index error wanted type: table , find type: nil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Load(Statics(2, 3), c.game_data ? c.game_data : "");
        // Load always writes the file, so the missing-file case deletes it again afterwards.
        if (!c.game_data) std::remove((game / "q_gamedata.lua").c_str());
        // Unlike a0_load_game_data, which lets the script error out, A0_Open catches it, logs it
        // and answers 0.
        EXPECT_EQ(A0_Open(), 0);
        EXPECT_TRUE(MAIN_QuitFlag);
        EXPECT_EQ(MAIN_ExitCode, 0);
        EXPECT_FALSE(MAIN_ScreenIsOn(13));
        // The log is not cleared between cases, so an expected text must be one that no earlier
        // case has already written.
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        INI_Close();
        // Put back so that the next case has to raise the quit and the failing exit code itself.
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
    }
}

TEST_F(GameData, SampleDataSetLoads) {
    const std::string data = testsupport::SourceDataDir();
    WriteFile(game / "q_engine_data.lua", ReadFile(data + "/q_engine_data.lua"));
    WriteFile(game / "q_gamedata.lua", ReadFile(data + "/q_gamedata.lua"));
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    ASSERT_EQ(GUI_STATIC_Init(), 1);
    ASSERT_EQ(A0_Open(), 1) << log.Text();
    const int locations = GUI_STATIC_GetLong("a1_max_locations", 0);
    const int levels = GUI_STATIC_GetLong("a1_max_levels", 0);
    EXPECT_EQ(locations, 4);
    EXPECT_EQ(levels, 24);
    // Every location ends at its last level; all but the last end in a mosaic level.
    EXPECT_EQ(GUI_STATIC_GetLong("a1_max_level_in_location", locations - 1), levels);
    for (int i = 0; i < locations; ++i) {
        const int last = GUI_STATIC_GetLong("a1_max_level_in_location", i);
        const std::string key = "level_" + std::to_string(last);
        // Stays 0 when the level has no entry in levels_mode: the lookup gives nil, and turning
        // nil into an int throws the convert error caught below.
        int mode = 0;
        try {
            mode = a0_gamedata.GetGlobal("levels_mode").IndexByName(key.c_str()).ToInt();
        } catch (const KVLE_LuaConvertError&) {
            // not a mosaic level
        }
        // With four locations, the last levels of locations 0, 1 and 2 must have mode 1, and level
        // 24, which ends location 3, must have none.
        EXPECT_EQ(mode, i < locations - 1 ? 1 : 0) << key;
    }
    for (int n = 0; n < levels; ++n) EXPECT_STREQ(a0_level_num_text[n], std::to_string(n + 1).c_str());
    EXPECT_TRUE(MAIN_ScreenIsOn(13));
}

TEST_F(GameData, OpenShowsTheStartScreenAndTakesTheCursorOption) {
    const std::string data = testsupport::SourceDataDir();
    WriteFile(game / "q_engine_data.lua", ReadFile(data + "/q_engine_data.lua"));
    WriteFile(game / "q_gamedata.lua", ReadFile(data + "/q_gamedata.lua"));
    INI_Init();
    ASSERT_EQ(GUI_STATIC_Init(), 1);
    // Only the setting 1 selects the system cursor; both 0 and 2 leave the game's own.
    for (int system_cursor : {0, 1, 2}) {
        SCOPED_TRACE(system_cursor);
        MAIN_Params.system_cursor = system_cursor;
        MAIN_ScreenInit();
        // Stale values on purpose: the start must clear the loaded mark and the progress, or a
        // second start would skip or shorten the loading screen.
        a0_screen_loaded[13] = 1;
        a0_options.loading_progress = 77;
        EXPECT_EQ(A0_Open(), 1);
        EXPECT_EQ(a0_options.is_cursor_system, system_cursor == 1);
        EXPECT_EQ(a0_options.loading_progress, 0);
        EXPECT_EQ(a0_screen_loaded[13], 0);
        EXPECT_TRUE(MAIN_ScreenIsOn(13));
        // This test stores no options file, so these are the defaults.
        EXPECT_EQ(a0_options.sound_volume, 50);
        EXPECT_FLOAT_EQ(a0_options.mouse_sensitivity, 2.0f);
    }
}

}  // namespace
