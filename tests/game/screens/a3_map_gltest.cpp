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
#include "tests/game/screens/screen_fixture.h"

namespace {

// The sample campaign: four locations of six levels, the mosaics on levels
// 6, 12 and 18 (counted from 1), the last location open after three levels.
class Map : public screentest::ScreenTest {
protected:
    void SetUp() override {
        screentest::ScreenTest::SetUp();
        if (a0_player_list.active < 0) {
            ASSERT_GE(a0_add_player("Tester"), 0);
        }
        a0_options.game_mode = 0;
    }
    void Fresh() {
        TearDown();
        SetUp();
    }
    static void Progress(int furthest, int current) {
        a0_profile.max_level[0] = furthest;
        a0_profile.level[0] = current;
    }
    // The three keys of a chord down in one frame, then up again.
    bool Chord(int letter) {
        for (int vk : {0x10, letter, 0x27}) Key(vk, true);
        if (!Frames()) return false;
        for (int vk : {0x10, letter, 0x27}) Key(vk, false);
        return Frames();
    }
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
        Fresh();
        Progress(furthest, furthest);
        ASSERT_EQ(a3_open(), 1) << log.Text();
        ASSERT_TRUE(Frames(2));  // the back key's act sees it up first
        ASSERT_TRUE(Escape(1));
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
        Fresh();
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
    Progress(22, 22);
    ASSERT_EQ(a3_open(), 1) << log.Text();
    ASSERT_TRUE(Frames(2));
    // Shift + S + Right, twice: one level more, then no more.
    ASSERT_TRUE(Chord('S'));
    ASSERT_TRUE(Chord('S'));
    EXPECT_EQ(a0_profile.max_level[0], 23);
    EXPECT_TRUE(a0_profile.is_play[0]);
    // Shift + A + Right: every level, which is the last one.
    Progress(2, 2);
    ASSERT_TRUE(Chord('A'));
    EXPECT_EQ(a0_profile.max_level[0], 23);
}

}  // namespace
