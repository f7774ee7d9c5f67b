// The main menu: the clouds' catch-up and wrap, the cloud table refused at
// the open when it would break the menu, the new-game flow's choices, and
// the escape key that only reaches an unblocked menu.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a2_main_menu.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a15_continue.h"
#include "tests/game/screens/screen_fixture.h"
#include "tests/game/screens/screen_folder.h"

namespace {

// Tests the main menu at three depths: the cloud arithmetic as a plain function call, the open on
// small Lua tables given as text, and the new-game and escape paths on the sample data. The
// outcome is read from the game's globals, such as which screens are on, the running fade and the
// quit flag. Player and profile are globals too, so table cases that touch them start the screens
// again first.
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

// Each pixel moved costs vel milliseconds, and time keeps what is not yet spent. In the long frame
// 400 ms at 40 pay for nine moves and leave 40, because a remainder equal to the speed does not
// buy a tenth.
TEST(MainMenuClouds, MoveOnlyForMoreThanTheirSpeedAndCatchUpAndWrap) {
    const struct {
        const char* what;
        A2_CloudLayer before;
        int delta, vel;
        // Wrapping takes off width and adds wrap_to: 8 plus four moves is 12, and 12 - 10 + 3
        // gives 5. In the last case 109 moves over a width of 4 wrap 27 times and end on 1.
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
        // The nil line comes first, so that data without the table leaves the menu with none
        // instead of one defined earlier.
        StartScreens(kEngineData, "a2_mainmenu = nil\n" + game_data);
        a0_player_list = A0_PlayerList{};
        a0_player_list.active = 0;
        a0_player_list.is_live[0] = true;
        a0_options.game_mode = 0;
        a0_profile.is_play[0] = false;
    }
};

// A refused open returns 0, raises the quit flag, keeps the exit code at 0 and logs the table's
// name. The first case leaves out only cloud_2_vel, so a single absent key is enough.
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

// On the sample data, through the game's own dispatch.
class MainMenuFlow : public screentest::ScreenTest {
protected:
    // A fresh start for the next case of a table.
    void Fresh() {
        // TearDown goes first, to take down what the last SetUp built. The framework's own
        // TearDown after the test then pairs with the last SetUp made here.
        TearDown();
        SetUp();
    }
    void Player(bool is_play) {
        if (a0_player_list.active < 0) {
            ASSERT_GE(a0_add_player("Tester"), 0);
        }
        a0_options.game_mode = 0;
        a0_profile.is_play[0] = is_play;
    }
};

TEST_F(MainMenuFlow, TheNewGameFlowChoosesByPlayerAndGame) {
    const struct {
        const char* what;
        bool player, is_play;
        int screen_on;
    } cases[] = {
        {"no player: the players window to enter one", false, false, 9},
        {"a game in progress: continue or new game", true, true, 15},
        {"neither: the difficulty", true, false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.player) Player(c.is_play);
        a2_new_game(0);
        // All three ids are checked in each case, so a second window opened beside the right one
        // fails the test as well.
        for (int id : {9, 15, 20}) EXPECT_EQ(MAIN_ScreenIsOn(id), id == c.screen_on) << "screen " << id;
        EXPECT_FALSE(SCRCONV_IsPlaying());
    }
}

TEST_F(MainMenuFlow, StartingTheGameFadesToTheFirstComicOrStraightToTheMap) {
    for (bool comic : {true, false}) {
        SCOPED_TRACE(comic ? "a comic before the first level" : "none");
        Fresh();
        Player(false);
        if (!comic) {
            ASSERT_EQ(luaL_dostring(a0_gamedata.Lua(), "comics.level_0 = nil"), 0);
        }
        ASSERT_EQ(a2_open(-1), 1) << log.Text();
        // The unknown step is tried before step 1, while no fade runs, so a fade it started could
        // not be mistaken for the real one.
        a2_new_game(2);  // no such step
        EXPECT_FALSE(SCRCONV_IsPlaying());
        a2_new_game(1);
        EXPECT_TRUE(SCRCONV_IsFadingDark());
        EXPECT_EQ(SCRCONV.guid, comic ? 18 : 6);
    }
}

TEST_F(MainMenuFlow, StartingFromTheContinueChoiceClosesItAndTheMessageBox) {
    Player(true);
    ASSERT_EQ(a2_open(-1), 1) << log.Text();
    ASSERT_EQ(a15_open(), 1);
    ASSERT_EQ(a11_open(5, 0), 1);
    // No frame runs between this call and the checks, so the step itself has to take both windows
    // down.
    a2_new_game(1);
    EXPECT_FALSE(MAIN_ScreenIsOn(15));
    EXPECT_FALSE(MAIN_ScreenIsOn(11));
    EXPECT_TRUE(SCRCONV_IsFadingDark());
}

TEST_F(MainMenuFlow, EscapeAsksToQuitOnlyWhenNothingIsOverTheMenu) {
    Player(false);
    ASSERT_EQ(a2_open(-1), 1) << log.Text();
    ASSERT_TRUE(Frames(kSettle));  // the menu's light fade
    a2_blocked = true;             // as a window over it sets it
    ASSERT_TRUE(Escape(3));
    EXPECT_FALSE(MAIN_ScreenIsOn(10)) << "blocked";
    a2_blocked = false;
    // The same key with only the flag changed shows that the flag, and not a lost key press, kept
    // screen 10 away before.
    ASSERT_TRUE(Escape(3));
    EXPECT_TRUE(MAIN_ScreenIsOn(10));
}

}  // namespace
