// The high-score table on real files: a result goes in below the better
// scores and above the equal ones, the file reads back whatever the names
// hold, a damaged row keeps the rows before it, a long name is cut to its
// row whether the file or the default gives it, and entering a result first
// resets the player's run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/gui/gui_static.h"
#include "game/board/a1_sequences.h"
#include "game/screens/a6_high_scores.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/game/shell/save_folder.h"

namespace {

// Checks the score table in memory, its file and the step that enters a finished run. Inserting
// works on a6_table alone; saving writes each row as a Lua assignment, and loading runs that file
// and fills the rows it does not get with the default name and 0. Entering a result ties this to
// the player's profile, from which it takes the name and score. Table, profile and the campaign
// flag are globals, so the cases set what they depend on before each call.
const char* const kData =
    "screen = {}\n"
    "gui_static_text = { DATA = { a6_result_default_name = { { \"Nobody\" } } } }\n"
    "gui_static_long = { STATIC = {\n"
    "  a1_max_levels = { { 12 } }, a1_max_avatars = { { 4 } }, a1_max_laps = { { 3 } },\n"
    "  a0_profile_initial_lives = { { 5 } },\n"
    "} }\n";

class HighScores : public testsupport::SaveFolderTest {
protected:
    void SetUp() override {
        // The data has to be loaded before the reset, which takes the default name from it.
        StartWith(kData);
        a6_reset_table();
    }
    // Scores of rows 0 .. 9 of table 0, each named by its score.
    static void Fill(const std::vector<int>& scores) {
        // The reset gives rows beyond the list the default name and a score of 0, so an empty list
        // means an untouched table. There is no bound check: a list may hold at most A6_ROWS
        // scores.
        a6_reset_table();
        for (std::size_t r = 0; r < scores.size(); ++r) {
            a6_table[0][r].score = scores[r];
            std::snprintf(a6_table[0][r].name, sizeof a6_table[0][r].name, "p%i", scores[r]);
        }
    }
    static std::vector<int> Scores() {
        std::vector<int> out;
        for (const A6_HighScoreRow& row : a6_table[0]) out.push_back(row.score);
        return out;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const A6_HighScoreRow& row : a6_table[0]) out.push_back(row.name);
        return out;
    }
};

// The new row goes where the first score not above it stands. In the full table 50 passes 90, 80,
// 70 and 60 and takes row 4; both older 50s move down and the 10 drops off the end. A 10 replaces
// the last row, while a 9 finds no place and gives -1.
TEST_F(HighScores, AResultGoesBelowBetterScoresAndAboveEqualOnes) {
    const std::vector<int> full = {90, 80, 70, 60, 50, 50, 40, 30, 20, 10};
    struct Case {
        const char* what;
        std::vector<int> before;
        int score;
        int row;
        std::vector<int> after;
    } cases[] = {
        {"an empty table takes even 0 into row 0", {}, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a tie goes above the older score", full, 50, 4, {90, 80, 70, 60, 50, 50, 50, 40, 30, 20}},
        {"a new best", full, 100, 0, {100, 90, 80, 70, 60, 50, 50, 40, 30, 20}},
        {"equal to the last row", full, 10, 9, {90, 80, 70, 60, 50, 50, 40, 30, 20, 10}},
        {"below all ten changes nothing", full, 9, -1, full},
    };
    for (const Case& c : cases) {
        Fill(c.before);
        const std::vector<std::string> names_before = Names();
        EXPECT_EQ(a6_insert_score(0, "new", c.score), c.row) << c.what;
        EXPECT_EQ(Scores(), c.after) << c.what;
        if (c.row >= 0) {
            EXPECT_STREQ(a6_table[0][c.row].name, "new") << c.what;
            // The row pushed down must keep its name together with its score. A result in the last
            // row has no row below it to look at.
            if (c.row + 1 < A6_ROWS) {
                EXPECT_EQ(a6_table[0][c.row + 1].name, names_before[c.row]) << c.what;
            }
        } else {
            EXPECT_EQ(Names(), names_before) << c.what;
        }
    }
    EXPECT_EQ(a6_insert_score(1, "other mode", 5), -1) << "only mode 0 exists";
}

TEST_F(HighScores, TheFileHasTenRowsAndAnyNameReadsBackExactly) {
    // Several names would end the string or add statements of their own if they were written into
    // the Lua file unescaped. There must be a name for every one of the A6_ROWS rows, since the
    // loop below indexes by row.
    const std::vector<std::string> names = {
        "Anna \"the\" Great", "back\\slash\\", "line\nbreak\r\n", "100% %s%n", "\xCE\xA9\xCE\xBB \xC3\xB1 \xE6\x97\xA5",
        "]] --[[", "\", 1 }; os = nil; x = { \"", "'", "", "Plain"};
    a6_reset_table();
    for (int r = 0; r < A6_ROWS; ++r) {
        // The name is passed as an argument and not as the format, because one of them contains
        // percent signs.
        std::snprintf(a6_table[0][r].name, sizeof a6_table[0][r].name, "%s", names[r].c_str());
        a6_table[0][r].score = 1000 - r * 100;
    }
    a6_save_high_scores();
    const std::string file = Saved("high_scores.lua");
    EXPECT_EQ(file.substr(0, file.find('\n') + 1), "res_0_0 = { \"Anna \\\"the\\\" Great\", 1000 };\n");
    EXPECT_NE(file.find("\nres_0_9 = { \"Plain\", 100 };\n"), std::string::npos) << file;

    // Emptying the table first makes sure that the names and scores compared below come from the
    // file.
    a6_reset_table();
    a6_load_high_scores();
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Scores(), (std::vector<int>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
}

// A bad value costs its own row and those after it, even a good row 3 behind a bad row 2. A file
// cut short does not compile, so not even its two complete lines count. In the last case the
// command fails before the good rows are assigned, which also leaves none.
TEST_F(HighScores, ReadingStopsAtTheFirstBadRowAndKeepsTheRowsBeforeIt) {
    const std::string good = "res_0_0 = { \"A\", 30 };\nres_0_1 = { \"B\", 20 };\n";
    struct Case {
        const char* what;
        std::string file;
        int rows_read;
        bool broken;  // a copy is kept aside before the next closing writes over it
    } cases[] = {
        {"no file", "", 0, false},
        {"a missing row", good + "res_0_3 = { \"D\", 5 };\n", 2, true},
        {"a score that is no number", good + "res_0_2 = { \"C\", \"lots\" };\n", 2, true},
        {"a name that is a table", good + "res_0_2 = { {}, 3 };\n", 2, true},
        {"a score out of range", good + "res_0_2 = { \"C\", -4 };\nres_0_3 = { \"D\", 2 };\n", 2, false},
        {"a file cut short", good + "res_0_2 = { \"C\", 1", 0, true},
        {"a file that runs a command", "os.exit(3)\n" + good, 0, true},
    };
    for (const Case& c : cases) {
        // A copy left by the case before would otherwise be taken for one made by this case.
        std::filesystem::remove(User("high_scores.lua.broken"));
        if (c.file.empty())
            std::filesystem::remove(User("high_scores.lua"));
        else
            Put("high_scores.lua", c.file);
        // Rows the load fails to set would still show 99 and not the default.
        Fill({99, 99, 99, 99, 99, 99, 99, 99, 99, 99});
        a6_load_high_scores();
        for (int r = 0; r < A6_ROWS; ++r) {
            const bool read = r < c.rows_read;
            EXPECT_STREQ(a6_table[0][r].name, read ? (r == 0 ? "A" : "B") : "Nobody") << c.what << ", row " << r;
            EXPECT_EQ(a6_table[0][r].score, read ? 30 - 10 * r : 0) << c.what << ", row " << r;
        }
        EXPECT_EQ(testsupport::Exists(User("high_scores.lua.broken")), c.broken) << c.what;
    }
}

TEST_F(HighScores, ALongNameFromAHandEditedFileOrTheDefaultIsCutToTheRow) {
    Put("high_scores.lua", "res_0_0 = { \"" + std::string(300, 'n') + "\", 7 };\n");
    a6_load_high_scores();
    // One byte of the row is kept for the terminating zero. The score of 7 still arrives, so an
    // overlong name is cut and does not count as a bad row.
    EXPECT_EQ(std::string(a6_table[0][0].name), std::string(A0_NAME_SIZE - 1, 'n'));
    EXPECT_EQ(a6_table[0][0].score, 7);
    EXPECT_EQ(std::string(a6_table[0][1].name), "Nobody");

    // The longest default name a static text holds fills the rows the file leaves.
    INI_Close();
    std::string data = kData;
    data.replace(data.find("Nobody"), 6, std::string(GUI_STATIC_TEXT_SIZE - 1, 'd'));
    StartWith(data);
    a6_load_high_scores();
    EXPECT_EQ(std::string(a6_table[0][1].name), std::string(A0_NAME_SIZE - 1, 'd'));
    EXPECT_EQ(std::string(a6_table[0][9].name), std::string(A0_NAME_SIZE - 1, 'd'));
}

// With three laps in the data, laps run from 0 to 2: a finished campaign takes lap 0 to 1, but lap
// 2 stays 2.
TEST_F(HighScores, EnteringAResultResetsTheRunFirst) {
    a0_init_players();
    ASSERT_EQ(a0_add_player("Zoe"), 0);
    A0_Profile& p = a0_profile;
    struct Case {
        const char* what;
        bool campaign_finished;  // the board's flag when the game ended
        int lap_before, lap_after, level_after;
    } cases[] = {
        {"a game over continues at the furthest level", false, 0, 0, 9},
        {"a finished campaign starts the next lap", true, 0, 1, 0},
        {"past the last lap the lap stays one the profile can store", true, 2, 2, 0},
    };
    for (const Case& c : cases) {
        a0_options.game_mode = 0;
        p.lap[0] = c.lap_before;
        p.max_level[0] = 9;
        // The current level differs from the furthest, so the 9 expected after a game over can
        // only come from max_level.
        p.level[0] = 7;
        p.score[0] = 4321;
        a1_campaign_finished = c.campaign_finished;
        Fill({5000, 4000, 3000});
        a6_put_result();
        EXPECT_EQ(p.lap[0], c.lap_after) << c.what;
        EXPECT_EQ(p.level[0], c.level_after) << c.what;
        EXPECT_EQ(p.score[0], 0) << c.what;
        // 4321 belongs between 5000 and 4000, in row 1. Had the run been reset before its score
        // was read, a 0 would have gone in further down and 4000 would stand here.
        EXPECT_EQ(a6_table[0][1].score, 4321) << c.what << ": the score taken before the reset";
        EXPECT_STREQ(a6_table[0][1].name, "Zoe") << c.what;
    }
    // The flag is a global that outlives this test, so it is put back for those that follow.
    a1_campaign_finished = false;
}

}  // namespace
