// The map on a campaign of four locations of six levels: which arrival is
// greeted, which point a hover picks, the two ways of escape, the short
// help or the fade before a level, and the developer chords that never open
// more levels than there are.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a3_map.h"
#include "game/shell/a0_gamedata.h"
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
gui_static_long = { STATIC = {
  a1_max_locations = { { 4 } }, a1_max_levels = { { 24 } }, a1_max_level_in_location = { { 6, 12, 18, 24 } },
  a1_tantal_open_levels = { { 3 } },
} }
gui_static_double = { STATIC = {} }
)";

// Levels 6, 12 and 18 are mosaics.
const char* const kGameData = R"(
levels_mode = { level_6 = 1, level_12 = 1, level_18 = 1 }
a3_map_data = { a3_location_desc = { { 0, 0, 0, 10, 10 }, { 0, 0, 0, 10, 10 }, { 0, 0, 0, 10, 10 }, { 0, 0, 0, 10, 10 } } }
)";

class Map : public testsupport::ScreenFolderTest {
protected:
    void SetUp() override {
        StartScreens(kEngineData, kGameData);
        a0_player_list = A0_PlayerList{};
        a0_options.game_mode = 0;
        a0_profile = A0_Profile{};
        a3_map_coords = A3_MapCoords{};
    }
    static void Progress(int furthest, int current) {
        a0_profile.max_level[0] = furthest;
        a0_profile.level[0] = current;
    }
    // Runs the map's input for a frame with the keys given held.
    void Input() { a3_input(); }
};

TEST_F(Map, TheGreetingComesOnArrivalAtALocationsLastLevel) {
    const struct {
        const char* what;
        int furthest, current, greeted;
    } cases[] = {
        {"the first location's mosaic", 5, 5, 0},
        {"the second's", 11, 11, 1},
        {"the third's", 17, 17, 2},
        {"the last location, its opening level", 21, 21, 3},
        {"a replay of an earlier level", 5, 3, -1},
        {"a level inside a location", 4, 4, -1},
        {"the last location's first level", 18, 18, -1},
        {"the campaign's last level", 23, 23, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(a3_greeting(c.furthest, c.current), c.greeted) << c.what;
}

TEST_F(Map, AHoverPicksAnEarlierReachedPointButNeverTheCurrentOne) {
    A3_MapCoords& m = a3_map_coords;
    // Two overlapping boxes of half size 16: level 0 round (100, 100), level 1 round (110, 100).
    m.level_x[0] = 100, m.level_y[0] = 100, m.level_x[1] = 110, m.level_y[1] = 100;
    for (int j = 0; j < 2; ++j) m.level_w[j] = m.level_h[j] = 16;
    const struct {
        const char* what;
        int x, y, furthest, current, hovered;
    } cases[] = {
        {"the first box that is not the current level", 100, 100, 1, 0, 1},
        {"the current level is passed over", 100, 100, 1, 1, 0},
        {"a level past the furthest is not reached", 100, 100, 0, 0, -1},
        {"bounds are strict", 116, 100, 0, 1, -1},
        {"outside every box", 300, 300, 1, 0, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(a3_hover_level(c.x, c.y, c.furthest, c.current), c.hovered) << c.what;
}

TEST_F(Map, EscapeGoesHomeFromAFreshGameAndAsksFirstLater) {
    for (int furthest : {0, 3}) {
        SCOPED_TRACE(furthest);
        SetUp();
        Progress(furthest, furthest);
        ASSERT_EQ(a3_open(), 1) << log.Text();
        Input();
        Key(0, true);
        Input();
        Key(0, false);
        Input();
        EXPECT_EQ(SCRCONV_IsFadingDark() && SCRCONV.guid == 7, furthest == 0);
        EXPECT_EQ(MAIN_ScreenIsOn(14), furthest != 0);
    }
}

TEST_F(Map, ABoardLevelWithTheHelpOnOffersTheShortHelpFirst) {
    const struct {
        const char* what;
        int level;
        bool show_help, offered;
        bool help;
    } cases[] = {
        {"a board level, help on and offered", 2, true, true, true},
        {"a mosaic level", 5, true, true, false},
        {"the help switched off", 2, false, true, false},
        {"the help not offered (back from a level)", 2, true, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        Progress(c.level, c.level);
        ASSERT_EQ(a3_open(), 1) << log.Text();
        a0_profile.is_show_help = c.show_help;
        a3_help_offered = c.offered;
        a3_start_level();
        EXPECT_EQ(MAIN_ScreenIsOn(18), c.help) << c.what;
        EXPECT_EQ(SCRCONV_IsFadingDark() && SCRCONV.guid == 9, !c.help) << c.what;
    }
}

TEST_F(Map, TheChordsOpenLevelsUpToTheLastOne) {
    a0_player_list.active = 0;
    a0_player_list.is_live[0] = true;
    Progress(22, 22);
    ASSERT_EQ(a3_open(), 1) << log.Text();
    // Shift + S + Right, pressed twice: one level more, then no more.
    for (int press = 0; press < 2; ++press) {
        Input();
        Key(41, true), Key(30, true), Key(123, true);
        Input();
        ClearInput();
    }
    EXPECT_EQ(a0_profile.max_level[0], 23);
    EXPECT_TRUE(a0_profile.is_play[0]);
    // Shift + A + Right: every level, which is the last one.
    Progress(2, 2);
    Input();
    Key(41, true), Key(29, true), Key(123, true);
    Input();
    EXPECT_EQ(a0_profile.max_level[0], 23);
}

}  // namespace
