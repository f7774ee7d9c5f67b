// The screen flow: every transition id run from the screens it leaves, with
// the light fade it starts, the screens on afterwards, the halo of the
// common opening and the fields the steps set.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "engine/media/vid.h"
#include "game/board/a1_board.h"
#include "game/screens/a13_start.h"
#include "game/screens/a24_myths.h"
#include "game/screens/a25_trophies.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a3_map.h"
#include "game/screens/a7_level_summary.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_screen_step.h"
#include "tests/engine/engine_folder.h"
#include "tests/game/screens/screen_folder.h"
#include "tests/support/headless_window.h"

namespace {

// Calls a0_screen_step directly, one transition id at a time, and checks what it leaves in the
// globals: the screens that are on, the fade held in SCRCONV, the quit flag and the fields of
// single screens. kData is engine data the fixture starts with; it describes two fades and one
// halo for SCRCONV. The window is headless but needed, because screens load pictures as they open.
const char* const kData = R"(
screen = {}
FX = {
  SCRCONV_FADING_DARK = { stopflags = 1, lifetime = 50 },
  SCRCONV_FADING_LIGHT = { stopflags = 1, lifetime = 50 },
  halo = { stopflags = 1, lifetime = 50 },
}
dot = { "", 4, 4, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 }
sprites = { SPRITES = { halo_a = dot, halo_b = dot,
                        a6_medal_gold = dot, a6_medal_silver = dot, a6_medal_bronze = dot } }
scrconv = { DATA = { halo = { { "halo_a", "halo_b", "halo", "halo" } } } }
gui_static_text = { DATA = {} }
gui_static_long = { STATIC = {} }
gui_static_double = { STATIC = {} }
)";

class ScreenStep : public testsupport::EngineFolderTest {
protected:
    void SetUp() override {
        UseFreshParams();
        // The main menu and the map load their pictures when they open.
        testsupport::WriteTinyBmp(game / "tex.bmp");
        a0_player_list.active = 0;  // with none, the menu would open the players window
        StartSettings(kData + std::string(testsupport::kScreenSprites));
        // A failed ASSERT in SetUp makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, 800, 600)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        // The dialogs the steps open (the high scores) find their window keys;
        // the main menu finds its clouds.
        testsupport::WriteFile(game / "q_gamedata.lua",
                               "a0_main_data = { WINDOWS = { a6_high = \"a6_high\" } }\n"
                               "a2_mainmenu = { cloud_1_vel = 40, cloud_2_vel = 70, cloud_offset = 0, cloud_1_y = 0, "
                               "cloud_2_y = 0, cloud_limit_x1 = 0 }\n");
        a0_run_game_data_file();
    }
    void TearDown() override {
        // Screens, quit flag and exit code are globals that outlive the test. The order undoes
        // SetUp: the screens first, then VID, then the window system it was started on, and the
        // folder last.
        for (int id = 0; id < MAIN_SCREEN_IDS; ++id) MAIN_ScreenOff(id);
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 0;
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }
    static std::set<int> ScreensOn() {
        std::set<int> on;
        // Id 0 is left out, so what a step does to it is not compared.
        for (int id = 1; id < MAIN_SCREEN_IDS; ++id)
            if (MAIN_ScreenIsOn(id)) on.insert(id);
        return on;
    }
};

TEST_F(ScreenStep, EveryTransitionId) {
    // The row with id 13, for example, begins with screen 1 on, must end with 2 and 6 on, and
    // expects light fade 5 without the halo. Id 12 has a test of its own because it ends the game.
    struct Case {
        int id;
        int light;  // light fade started, -1 none
        bool common;
        std::set<int> before, after;
    } cases[] = {
        {2, 3, false, {13}, {13}},
        {3, -1, false, {13}, {13}},
        {4, 5, true, {13}, {2}},
        {6, 8, true, {2}, {3}},
        {7, 5, false, {3}, {2}},
        {9, 10, true, {3}, {1}},
        {11, 8, true, {1}, {3}},
        {13, 5, false, {1}, {2, 6}},
        {14, 5, false, {1, 4, 14}, {2}},
        {15, 5, false, {3, 14}, {2}},
        {16, 8, false, {2, 15}, {3}},
        {18, 19, true, {2}, {23}},
        {20, 19, false, {1}, {23}},
        {21, 8, false, {23}, {3}},
        {22, 8, false, {23}, {3}},
        {23, 26, true, {23}, {24}},
        {24, 5, true, {23}, {2, 6}},
        {25, 10, false, {1}, {1}},
        {27, 26, true, {2}, {24}},
        {28, 26, true, {1, 7}, {24}},
        {29, 5, true, {24}, {2}},
        {30, 10, true, {24}, {1, 7}},
        {32, 5, true, {24}, {2, 6}},
        {34, 33, true, {2}, {25}},
        {35, 33, true, {1}, {25}},
        {36, 5, true, {25}, {2}},
        {37, 10, true, {25}, {1}},
        {38, 33, true, {1, 7}, {25}},
        {39, 10, true, {25}, {1, 7}},
        {40, 33, true, {26}, {25}},
        {41, 42, true, {25}, {26}},
        {43, 42, true, {2}, {26}},
        {44, 42, true, {1}, {26}},
        {45, 5, true, {26}, {2}},
        {46, 10, true, {26}, {1}},
        // Light ids other than 3, and ids that name nothing, change nothing.
        {1, -1, false, {2}, {2}},
        {5, -1, false, {2}, {2}},
        {8, -1, false, {3}, {3}},
        {10, -1, false, {1}, {1}},
        {19, -1, false, {23}, {23}},
        {26, -1, false, {24}, {24}},
        {33, -1, false, {25}, {25}},
        {42, -1, false, {26}, {26}},
        {0, -1, false, {2}, {2}},
        {17, -1, false, {2}, {2}},
        {31, -1, false, {24}, {24}},
        {47, -1, false, {2}, {2}},
    };
    for (const Case& c : cases) {
        for (int id = 0; id < MAIN_SCREEN_IDS; ++id) MAIN_ScreenOff(id);
        for (int id : c.before) MAIN_ScreenOn(id);
        // Starts each case with no fade playing and no halo; a light fade left by the row before
        // would make the rows with -1 fail.
        ASSERT_EQ(SCRCONV_Init(), 1);
        // Some of the steps raise this flag, and it would still be up in the next row.
        MAIN_QuitFlag = false;
        a0_screen_step(c.id);
        EXPECT_EQ(ScreensOn(), c.after) << "transition " << c.id;
        if (c.light < 0) {
            EXPECT_FALSE(SCRCONV_IsPlaying()) << "transition " << c.id;
        } else {
            EXPECT_TRUE(SCRCONV_IsPlaying() && SCRCONV.mode == 1 && SCRCONV.guid == c.light && SCRCONV.tile == 0)
                << "transition " << c.id << " starts light fade " << c.light;
        }
        // 0 is the one halo in kData, -1 means none was chosen.
        EXPECT_EQ(SCRCONV.current_halo, c.common ? 0 : -1) << "transition " << c.id;
        // Opening the board starts a level, and opening the myths, the
        // trophies or the castle loads their pictures, which stops the game
        // here: this folder holds neither.
        const std::set<int> stop = {9, 25, 23, 27, 28, 34, 35, 38, 40, 43, 44};
        if (stop.count(c.id) == 0) {
            EXPECT_FALSE(MAIN_QuitFlag) << "transition " << c.id;
        }
    }
}

TEST_F(ScreenStep, FieldsTheStepsSet) {
    ASSERT_EQ(SCRCONV_Init(), 1);
    // Both flags start opposite to what the steps should make of them.
    a13_logos_running = true;
    a13_loading = false;
    a0_screen_step(2);
    EXPECT_FALSE(a13_logos_running);
    a0_screen_step(3);
    EXPECT_TRUE(a13_loading);

    // The map from a level end, and from later comics, offers no short help.
    for (int id : {11, 22}) {
        // Ends the light fade of the step before by hand, since the test runs no frames that would
        // let it finish.
        SCRCONV.playing = false;
        a0_screen_step(id);
        EXPECT_FALSE(a3_help_offered) << id;
    }
    SCRCONV.playing = false;
    a0_screen_step(6);
    EXPECT_TRUE(a3_help_offered);

    // The value tells the way back. Ids 34, 35, 38 and 40 open the trophies from screen 2, from 1,
    // from 1 with 7, and from 26, and store 0 to 3; ids 36, 37, 39 and 41 lead back to those same
    // screens.
    struct Mode {
        int id;
        int* field;
        int value;
    } modes[] = {{27, &a24_return_mode, 0}, {28, &a24_return_mode, 1}, {34, &a25_return_mode, 0},
                 {35, &a25_return_mode, 1}, {38, &a25_return_mode, 2}, {40, &a25_return_mode, 3},
                 {43, &a26_return_mode, 0}, {44, &a26_return_mode, 1}};
    // -7 is a value no row expects, so a field that was not set shows, also where 0 is expected.
    for (const Mode& m : modes) {
        *m.field = -7;
        SCRCONV.playing = false;
        a0_screen_step(m.id);
        EXPECT_EQ(*m.field, m.value) << m.id;
    }

    // Both are switched on first; going from the board to the trophies has to end them.
    a1_icarus_targeting = true;
    a1_perseus_targeting = true;
    SCRCONV.playing = false;
    a0_screen_step(35);
    EXPECT_FALSE(a1_icarus_targeting);
    EXPECT_FALSE(a1_perseus_targeting);
}

TEST_F(ScreenStep, TheQuitTransitionEndsTheGameOnTheDarkScreen) {
    ASSERT_EQ(SCRCONV_Init(), 1);
    // Two screens are on, so the last check would catch a step that closes either of them.
    MAIN_ScreenOn(10);
    MAIN_ScreenOn(2);
    a0_screen_step(12);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 1);
    EXPECT_FALSE(SCRCONV_IsPlaying()) << "no light fade";
    EXPECT_EQ(ScreensOn(), (std::set<int>{2, 10}));
}

}  // namespace
