// The message box on the sample data: each mode answered by each of its
// buttons and by the cancel action, with the opener's flag it clears and the
// follow-up its close starts; the level bests of mode 4 from the level-best
// file; the new-game question under the difficulty window; a board restart
// that waits for a playing transition.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "game/board/a1_sequences.h"
#include "game/board/a1_state.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a21_wallpapers.h"
#include "game/screens/a3_map.h"
#include "game/screens/a5_options.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/dialog_fixture.h"

namespace {

using testsupport::WriteFile;

const testsupport::Screen kBox{11, a11_input, a11_update, a11_draw};
const testsupport::Screen kDifficulty{20, a20_input, a20_update, a20_draw};

class MessageBox : public testsupport::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        a5_blocked = a21_blocked = a3_blocked = a15_blocked = a1_board_paused = a11_blocked = false;
        a11_skip_start_box = false;
        a1_current_level = 5;
        a0_profile.max_level[0] = 10;
        a0_profile.level[0] = 7;
    }
};

TEST_F(MessageBox, EveryModeAndAnswer) {
    struct Case {
        int mode, argument;
        const char* button;  // nullptr: the cancel action
        bool* flag;          // set while open, cleared by the close
        int fade;            // the dark fade the close starts, -1 none
        int level;           // the profile's level afterwards
        bool skip_start_box;
    } cases[] = {
        {0, 0, "a11_restart_ok", &a5_blocked, -1, 7, false},
        {0, 0, nullptr, &a5_blocked, -1, 7, false},
        {1, 2, "a11_wallpaper_ok", &a21_blocked, -1, 7, false},
        {2, 0, "a11_map_yes", &a21_blocked, -1, 7, false},
        {2, 0, "a11_map_no", &a21_blocked, -1, 7, false},
        {3, 0, "a11_wallpaper_ok", &a21_blocked, -1, 7, false},
        // Replay of a finished board level: the run restarts there.
        {4, 3, "a11_replay", &a3_blocked, -1, 3, false},
        {4, 3, "a11_cancel", &a3_blocked, -1, 7, false},
        {4, 3, nullptr, &a3_blocked, -1, 7, false},
        {5, 0, "a11_map_no", &a15_blocked, -1, 7, false},
        // The mosaic's start: play goes on, skip (or cancel) stores the mosaic
        // as passed, which on a first lap returns to the best level reached
        // (10), and restarts the board there.
        {8, 1, "a11_mosaic_start_play", &a1_board_paused, -1, 7, false},
        {8, 1, "a11_mosaic_start_skip", &a1_board_paused, 25, 10, false},
        {8, 1, nullptr, &a1_board_paused, 25, 10, false},
        {9, 1, "a11_mosaic_win_open", &a1_board_paused, -1, 7, false},
        // The mosaic lost: next goes on as past it; replay (or cancel) restarts the same level without its box.
        {10, 2, "a11_mosaic_lose_next", &a1_board_paused, -1, 10, false},
        {10, 2, "a11_mosaic_lose_replay", &a1_board_paused, 25, 5, true},
        {10, 2, nullptr, &a1_board_paused, 25, 5, true},
    };
    const char* const windows[] = {"a11_info", "a11_info", "a11_info", "a11_info", "a11_info_customlevel",
                                   "a11_info", "", "", "a11_info_mosaic", "a11_info_mosaic", "a11_info_mosaic"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << (c.button ? c.button : "cancel"));
        SCRCONV_Init();
        a0_profile.level[0] = 7;
        a11_skip_start_box = false;
        ASSERT_EQ(a11_open(c.mode, c.argument), 1) << log.Text();
        EXPECT_TRUE(MAIN_ScreenIsOn(11));
        EXPECT_EQ(a11_mode, c.mode);
        EXPECT_TRUE(*c.flag);
        Idle(kBox, 20);
        if (c.button)
            Click(kBox, windows[c.mode], c.button);
        else
            Frame(kBox, 5, 5, false, true);
        Idle(kBox, 20);
        // The wallpaper's yes sets it, and where a desktop takes it the box
        // tells so, in mode 3 (blocking the wallpapers again).
        if (c.mode == 2 && MAIN_ScreenIsOn(11)) {
            EXPECT_EQ(a11_mode, 3);
            continue;
        }
        EXPECT_FALSE(MAIN_ScreenIsOn(11));
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(SCRCONV.playing ? SCRCONV.guid : -1, c.fade);
        EXPECT_EQ(a0_profile.level[0], c.level);
        EXPECT_EQ(a11_skip_start_box, c.skip_start_box);
    }
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

TEST_F(MessageBox, TheNewGameQuestionWaitsUnderTheDifficultyWindow) {
    MAIN_ScreenOn(15);  // the continue-or-new-game window asked
    ASSERT_EQ(a11_open(5, 0), 1);
    Idle(kBox, 20);
    Click(kBox, "a11_info", "a11_map_yes");
    ASSERT_TRUE(MAIN_ScreenIsOn(20));
    EXPECT_TRUE(MAIN_ScreenIsOn(11)) << "the box stays";
    EXPECT_TRUE(a11_blocked);
    // Esc reaches only the difficulty window; the box is usable again after it.
    for (int i = 0; i < 20; ++i) {
        Frame(kDifficulty, 5, 5, false);
        Handlers(kBox);
    }
    Frame(kDifficulty, 5, 5, false, true);
    for (int i = 0; i < 20; ++i) {
        Frame(kDifficulty, 5, 5, false);
        Handlers(kBox);
    }
    EXPECT_FALSE(MAIN_ScreenIsOn(20));
    EXPECT_TRUE(MAIN_ScreenIsOn(11));
    EXPECT_FALSE(a11_blocked);
    EXPECT_TRUE(a15_blocked);
    Frame(kBox, 5, 5, false, true);
    Idle(kBox, 20);
    EXPECT_FALSE(MAIN_ScreenIsOn(11));
    EXPECT_FALSE(a15_blocked);
}

// A skip answered while a light fade still plays: the box waits, the board
// stays paused, and the restart starts once the fade has ended.
TEST_F(MessageBox, ABoardRestartWaitsForAPlayingTransition) {
    ASSERT_EQ(a11_open(8, 1), 1);
    Idle(kBox, 20);
    SCRCONV_StartFadingLight(0, 10);
    ASSERT_TRUE(SCRCONV.playing);
    Frame(kBox, 5, 5, false, true);
    Idle(kBox, 20);
    EXPECT_TRUE(a1_board_paused) << "the level does not play on";
    EXPECT_EQ(SCRCONV.guid, 10);
    for (int i = 0; i < 200 && SCRCONV.playing && SCRCONV.guid == 10; ++i) {
        MAIN_Hge->Timer_SetDelta(0.016f);
        SCRCONV_Update();
        Idle(kBox, 1);
    }
    Idle(kBox, 1);
    EXPECT_TRUE(SCRCONV.playing);
    EXPECT_EQ(SCRCONV.guid, 25);
    EXPECT_FALSE(MAIN_ScreenIsOn(11));
    EXPECT_FALSE(a1_board_paused);
}

TEST_F(MessageBox, LevelBestsFromTheLevelBestFile) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        const char *score_name, *time_name;
        int score, time;
        const char *minutes, *seconds;
    } cases[] = {
        {"none", nullptr, "", "", 0, 100000000, "1666", "40"},
        {"both", "score = { \"Anna\", 1200 };\ntime = { \"Bob\", 65000 };\n", "Anna", "Bob", 1200, 65000, "1", "05"},
        {"even seconds", "score = { \"A\", 1 };\ntime = { \"B\", 754000 };\n", "A", "B", 1, 754000, "12", "34"},
        {"no time: nothing at all", "score = { \"Anna\", 1200 };\n", "", "", 0, 100000000, "1666", "40"},
        {"a score that is text", "score = { \"Anna\", \"lots\" };\ntime = { \"Bob\", 1 };\n", "", "", 0, 100000000,
         "1666", "40"},
        {"not Lua", "score = {{{", "", "", 0, 100000000, "1666", "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = user / "level_0_2.lua";
        std::remove(path.c_str());
        if (c.file) WriteFile(path, c.file);
        a11_read_level_best(1);
        EXPECT_EQ(a11_level_best.mosaic_level, 0);
        EXPECT_STREQ(a11_level_best.best_score_name, c.score_name);
        EXPECT_STREQ(a11_level_best.best_time_name, c.time_name);
        EXPECT_EQ(a11_level_best.best_score, c.score);
        EXPECT_EQ(a11_level_best.best_time, c.time);
        EXPECT_STREQ(a11_level_best.minutes, c.minutes);
        EXPECT_STREQ(a11_level_best.seconds, c.seconds);
    }
    // A holder's name longer than its field is cut, not written past it.
    WriteFile(user / "level_0_2.lua", "score = { \"" + std::string(500, 'x') + "\", 3 };\ntime = { \"B\", 1 };\n");
    a11_read_level_best(1);
    EXPECT_EQ(std::string(a11_level_best.best_score_name), std::string(199, 'x'));
    EXPECT_EQ(a11_level_best.best_score, 3);
    // A mosaic level has no bests to read.
    a11_read_level_best(5);
    EXPECT_EQ(a11_level_best.mosaic_level, 1);
}

}  // namespace
