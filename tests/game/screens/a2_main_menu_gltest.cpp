// The main menu: the clouds' catch-up and wrap, the cloud table refused at
// the open when it would break the menu, the new-game flow's choices, and
// the escape key that only reaches an unblocked menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a2_main_menu.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/screen_folder.h"

namespace {

const char* const kEngineData = R"(
screen = {}
FX = {
  no_fx = {},
  SCRCONV_FADING_DARK = { stopflags = 1, lifetime = 32 },
  SCRCONV_FADING_LIGHT = { stopflags = 1, lifetime = 32 },
}
dot = { "", 4, 4, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 }
sprites = { SPRITES = {} }
gui_static_text = { DATA = {} }
gui_static_long = { STATIC = {} }
gui_static_double = { STATIC = {} }
)";

const char* const kClouds =
    "a2_mainmenu = { cloud_1_vel = 40, cloud_2_vel = 70, cloud_offset = 1, cloud_1_y = 0, cloud_2_y = 0, "
    "cloud_limit_x1 = 0 }\ncomics = {}\n";

TEST(MainMenuClouds, MoveOnlyForMoreThanTheirSpeedAndCatchUpAndWrap) {
    const struct {
        const char* what;
        A2_CloudLayer before;
        int delta, vel;
        float width, wrap_to;
        A2_CloudLayer after;
    } cases[] = {
        {"equal to the speed: no move", {0, 0}, 40, 40, 100, 0, {0, 40}},
        {"one ms more: one pixel", {0, 40}, 1, 40, 100, 0, {1, 1}},
        {"a long frame catches up", {0, 0}, 400, 40, 100, 0, {9, 40}},
        {"wraps to its start", {8, 0}, 200, 40, 10, 3, {5, 40}},
        {"wraps as often as needed", {0, 0}, 1100, 10, 4, 0, {1, 10}},
    };
    for (const auto& c : cases) {
        A2_CloudLayer layer = c.before;
        a2_cloud_step(layer, c.delta, c.vel, c.width, c.wrap_to);
        EXPECT_EQ(layer.position, c.after.position) << c.what;
        EXPECT_EQ(layer.time, c.after.time) << c.what;
    }
}

class MainMenu : public testsupport::ScreenFolderTest {
protected:
    void Start(const std::string& game_data = kClouds) {
        StartScreens(kEngineData, "a2_mainmenu = nil\n" + game_data);
        a0_player_list = A0_PlayerList{};
        a0_player_list.active = 0;
        a0_player_list.is_live[0] = true;
        a0_options.game_mode = 0;
        a0_profile.is_play[0] = false;
    }
};

TEST_F(MainMenu, ACloudTableThatWouldBreakTheMenuEndsTheGameAtTheOpen) {
    const struct {
        const char* what;
        const char* data;
        const char* logged;
    } cases[] = {
        {"a key missing", "a2_mainmenu = { cloud_1_vel = 40, cloud_offset = 1, cloud_1_y = 0, cloud_2_y = 0, "
                          "cloud_limit_x1 = 0 }\n",
         "A2.a2_open: a2_mainmenu:"},
        {"no table", "", "A2.a2_open: a2_mainmenu:"},
        {"a speed of 0", "a2_mainmenu = { cloud_1_vel = 0, cloud_2_vel = 70, cloud_offset = 1, cloud_1_y = 0, "
                         "cloud_2_y = 0, cloud_limit_x1 = 0 }\n",
         "A2.a2_open: a2_mainmenu: cloud speeds must be at least 1 (0, 70)"},
    };
    for (const auto& c : cases) {
        Start(c.data);
        EXPECT_EQ(a2_open(-1), 0) << c.what;
        EXPECT_TRUE(MAIN_QuitFlag) << c.what;
        EXPECT_EQ(MAIN_ExitCode, 0) << c.what;
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.what << "\n" << log.Text();
        StopScreens();
    }
}

TEST_F(MainMenu, TheNewGameFlowChoosesByPlayerAndGame) {
    const struct {
        const char* what;
        int active;
        bool is_play;
        int screen_on;
    } cases[] = {
        {"no player: the players window to enter one", -1, false, 9},
        {"a game in progress: continue or new game", 0, true, 15},
        {"neither: the difficulty", 0, false, 20},
    };
    for (const auto& c : cases) {
        Start();
        ASSERT_EQ(a2_open(-1), 1) << log.Text();
        for (int id : {9, 15, 20}) MAIN_ScreenOff(id);
        a2_blocked = false;
        a0_player_list.active = c.active;
        a0_profile.is_play[0] = c.is_play;
        a2_new_game(0);
        for (int id : {9, 15, 20}) EXPECT_EQ(MAIN_ScreenIsOn(id), id == c.screen_on) << c.what << ", screen " << id;
        EXPECT_FALSE(SCRCONV_IsPlaying()) << c.what;
        StopScreens();
    }
}

TEST_F(MainMenu, StartingTheGameClosesTheChoiceAndFadesToTheMap) {
    Start();
    ASSERT_EQ(a2_open(-1), 1) << log.Text();
    a2_new_game(2);  // no such step
    EXPECT_FALSE(SCRCONV_IsPlaying());
    MAIN_ScreenOn(15);
    MAIN_ScreenOn(11);
    a2_new_game(1);
    EXPECT_FALSE(MAIN_ScreenIsOn(15));
    EXPECT_FALSE(MAIN_ScreenIsOn(11));
    EXPECT_TRUE(SCRCONV_IsFadingDark());
    EXPECT_EQ(SCRCONV.guid, 6) << "no comic for the start of the story";
}

TEST_F(MainMenu, EscapeAsksToQuitOnlyWhenNothingIsOverTheMenu) {
    for (bool blocked : {true, false}) {
        Start();
        ASSERT_EQ(a2_open(-1), 1) << log.Text();
        a2_blocked = blocked;
        a2_input();  // the act sees the key up first
        Key(0, true);
        a2_input();
        Key(0, false);
        a2_input();
        EXPECT_EQ(MAIN_ScreenIsOn(10), !blocked) << (blocked ? "blocked" : "free");
        StopScreens();
    }
}

}  // namespace
