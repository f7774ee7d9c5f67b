// The player profile on real files: a new profile, the round trip of every
// field, the range checks of the campaign block, the campaign end, the
// resets of a new lap or a replay, and a broken file that leaves its player
// with a fresh profile and is kept aside.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/game/shell/save_folder.h"

namespace {

// Writes and reads the active player's profile file through the one global a0_profile. Most tests
// add a player, which makes it active, resets a0_profile and writes its file; then they change
// fields or the file's text, load, and compare. Memory is disturbed before a load, so that a right
// value can only have come from the file. The engine's named values give the limits, such as
// twelve levels and five lives.
class Profile : public testsupport::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The base SetUp has to come first, as it loads the engine values a new profile is built
        // from. With an empty folder no player is active after this call.
        a0_init_players();
    }
};

// Every field away from its new-profile value.
void FillNonDefault() {
    // The values must stay inside the reader's ranges, or the round trip would lose them: 9999999
    // and 99 are the highest score and lives it takes, level 11 is the last of twelve, and the
    // castle parts get 3 to 12 out of -1 to 13.
    A0_Profile& p = a0_profile;
    p.is_play[0] = true;
    p.dif[0] = 2;
    p.lap[0] = 2;
    p.avatar_num[0] = 3;
    p.max_level[0] = 11;
    p.level[0] = 9;
    p.score[0] = 9999999;
    p.lives[0] = 99;
    p.stat_emeralds_score = 123;
    p.stat_no_reshuffles = 4;
    p.stat_no_heroes = 5;
    p.stat_elements = 100000;
    for (int i = 0; i < A0_CASTLE_PARTS; ++i) p.castle[i] = i + 4 - 1;  // -1 (not built) .. 13
    p.castle_upgrade = 7;
    p.is_wallpaper[0] = false;
    p.is_wallpaper[1] = true;
    p.is_wallpaper[2] = false;
    // Each list gets a period of its own, so values shifted by one entry or swapped between lists
    // show up.
    for (int i = 0; i < A0_MYTHS; ++i) p.is_myth[i] = i % 2 == 0;
    for (int i = 0; i < A0_TROPHIES; ++i) p.is_trophy[i] = i % 3 == 1;
    p.is_show_tips = false;
    p.is_show_help = false;
    for (int i = 0; i < A0_TIPS; ++i) p.is_tip[i] = i % 5 == 2;
}

void ExpectSame(const A0_Profile& a, const A0_Profile& b) {
    // Field by field, so that a failure names the field. A new profile field needs a line here and
    // one in FillNonDefault to be covered.
    EXPECT_EQ(a.is_play[0], b.is_play[0]);
    EXPECT_EQ(a.dif[0], b.dif[0]);
    EXPECT_EQ(a.lap[0], b.lap[0]);
    EXPECT_EQ(a.avatar_num[0], b.avatar_num[0]);
    EXPECT_EQ(a.max_level[0], b.max_level[0]);
    EXPECT_EQ(a.level[0], b.level[0]);
    EXPECT_EQ(a.score[0], b.score[0]);
    EXPECT_EQ(a.lives[0], b.lives[0]);
    EXPECT_EQ(a.stat_emeralds_score, b.stat_emeralds_score);
    EXPECT_EQ(a.stat_no_reshuffles, b.stat_no_reshuffles);
    EXPECT_EQ(a.stat_no_heroes, b.stat_no_heroes);
    EXPECT_EQ(a.stat_elements, b.stat_elements);
    for (int i = 0; i < A0_CASTLE_PARTS; ++i) EXPECT_EQ(a.castle[i], b.castle[i]) << "castle " << i;
    EXPECT_EQ(a.castle_upgrade, b.castle_upgrade);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.is_wallpaper[i], b.is_wallpaper[i]) << "wallpaper " << i;
    for (int i = 0; i < A0_MYTHS; ++i) EXPECT_EQ(a.is_myth[i], b.is_myth[i]) << "myth " << i;
    for (int i = 0; i < A0_TROPHIES; ++i) EXPECT_EQ(a.is_trophy[i], b.is_trophy[i]) << "trophy " << i;
    EXPECT_EQ(a.is_show_tips, b.is_show_tips);
    EXPECT_EQ(a.is_show_help, b.is_show_help);
    for (int i = 0; i < A0_TIPS; ++i) EXPECT_EQ(a.is_tip[i], b.is_tip[i]) << "tip " << i;
}

std::string Repeat(const char* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(v);
    return s;
}

TEST_F(Profile, ANewPlayerStartsFreshAndItsFileHoldsOneStatementALine) {
    // Leftovers of another player, which adding Anna must clear.
    a0_profile.lives[0] = 1;
    a0_profile.is_myth[3] = true;
    ASSERT_EQ(a0_add_player("Anna"), 0);
    // The wallpapers and the five lives come from the engine's named values. Single flags are
    // written as 1 or 0, flags in a list as true or false.
    EXPECT_EQ(Saved("profile_0.lua"),
              "is_wallpaper = { true,false,true };\n"
              "is_myth = { " + Repeat("false", 9) + " };\n"
              "is_trophy = { " + Repeat("false", 20) + " };\n"
              "is_show_tips = 1;\n"
              "is_show_help = 1;\n"
              "castle_upgrade = 0;\n"
              "castle = { " + Repeat("-1", 10) + " };\n"
              "stat_emeralds_score = 0;\n"
              "stat_elements = 0;\n"
              "stat_no_reshuffles = 0;\n"
              "stat_no_heroes = 0;\n"
              "is_tip = { " + Repeat("true", 37) + " };\n"
              "is_play_0 = 0;\n"
              "dif_0 = 1;\n"
              "lap_0 = 0;\n"
              "avatar_num_0 = 0;\n"
              "max_level_0 = 0;\n"
              "level_0 = 0;\n"
              "score_0 = 0;\n"
              "lives_0 = 5;\n");
}

TEST_F(Profile, EveryFieldReadsBackAsSaved) {
    a0_add_player("Anna");
    FillNonDefault();
    const A0_Profile saved = a0_profile;
    a0_save_profile();
    // Puts other values into the fields, so a load that does nothing would fail the comparison.
    a0_reset_profile(0, true);
    ASSERT_EQ(a0_load_profile(), 1);
    ExpectSame(a0_profile, saved);
}

TEST_F(Profile, ValuesOutOfRangeLeaveTheFieldAsItWas) {
    a0_add_player("Anna");
    a0_save_profile();
    const std::string good = Saved("profile_0.lua");
    // The profile holds 777 in the field, the file says `value`; `expect` is the result.
    A0_Profile& p = a0_profile;
    // The nine entries that follow the tested one, since the castle list holds ten.
    const std::string rest = ",0,0,0,0,0,0,0,0,0 }";
    // 777 is none of the values in the rows, which tells a field left alone from one cut to the
    // limit: a score of 10000000 must leave 777, not 9999999. 0/0 is NaN, for which both "too
    // small" and "too large" are false, so a check made of those two alone would let it pass.
    struct Row {
        const char* key;
        std::string value;
        int expect;
        int* field;
    } rows[] = {
        {"score_0", "10000000", 777, &p.score[0]},  {"score_0", "9999999", 9999999, &p.score[0]},
        {"score_0", "-1", 777, &p.score[0]},        {"score_0", "0/0", 777, &p.score[0]},
        {"lives_0", "100", 777, &p.lives[0]},       {"lives_0", "99", 99, &p.lives[0]},
        {"dif_0", "3", 777, &p.dif[0]},             {"dif_0", "2", 2, &p.dif[0]},
        {"lap_0", "3", 777, &p.lap[0]},             {"lap_0", "2", 2, &p.lap[0]},
        {"avatar_num_0", "4", 777, &p.avatar_num[0]}, {"avatar_num_0", "-1", 777, &p.avatar_num[0]},
        {"max_level_0", "13", 777, &p.max_level[0]}, {"level_0", "-1", 777, &p.level[0]},
        {"level_0", "11", 11, &p.level[0]},
        // The values before the campaign block, which the board and the castle add to and index by.
        {"castle_upgrade", "15", 777, &p.castle_upgrade}, {"castle_upgrade", "-1", 777, &p.castle_upgrade},
        {"castle_upgrade", "14", 14, &p.castle_upgrade},  {"castle", "{ 14" + rest, 777, &p.castle[0]},
        {"castle", "{ -2" + rest, 777, &p.castle[0]},     {"castle", "{ 13" + rest, 13, &p.castle[0]},
        {"stat_elements", "2147483647", 777, &p.stat_elements},
        {"stat_elements", "1000000000", 1000000000, &p.stat_elements},
        {"stat_no_heroes", "-5", 777, &p.stat_no_heroes},
        {"stat_emeralds_score", "1e300", 777, &p.stat_emeralds_score},
        {"stat_no_reshuffles", "0/0", 777, &p.stat_no_reshuffles},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + " = " + r.value);
        std::string text = good;
        const std::string key = std::string(r.key) + " = ";
        // The newline in front pins the key to the start of a line: level_0 also occurs inside
        // max_level_0, which comes earlier in the file. A row must name a key the file has, since
        // a failed search wraps to position 0 and the first line would be replaced.
        const std::size_t at = text.find("\n" + key) + 1;
        text.replace(at, text.find('\n', at) - at, key + r.value + ";");
        Put("profile_0.lua", text);
        int* field = r.field;
        *field = 777;
        EXPECT_EQ(a0_load_profile(), 1);
        EXPECT_EQ(*field, r.expect);
        EXPECT_EQ(a0_player_list.active, 0);
        EXPECT_FALSE(testsupport::Exists(User("profile_0.lua.broken"))) << "a value out of range is no broken file";
    }
}

TEST_F(Profile, AWonCampaignStaysReadableUntilTheNextLap) {
    a0_add_player("Anna");
    a0_profile.max_level[0] = 12;  // the last of 12 levels won: both hold the level count
    // 12 is one past the last level index. The reader takes it and brings it down to 11, while a
    // max_level of 13 is not taken, as the test before shows.
    a0_profile.level[0] = 12;
    a0_profile.score[0] = 5000;
    a0_save_profile();
    a0_reset_profile(0, true);
    ASSERT_EQ(a0_load_profile(), 1);
    EXPECT_EQ(a0_profile.max_level[0], 11) << "every level stays reached";
    EXPECT_EQ(a0_profile.level[0], 11);
    EXPECT_EQ(a0_profile.score[0], 5000);
}

TEST_F(Profile, RunsRestartAsTheScreensAsk) {
    a0_add_player("Anna");
    FillNonDefault();
    a0_start_at_level(0, 50);
    EXPECT_EQ(a0_profile.level[0], 11);  // no further than the furthest level
    EXPECT_EQ(a0_profile.score[0], 0);
    EXPECT_EQ(a0_profile.lives[0], 5);
    EXPECT_EQ(a0_profile.stat_elements, 0);
    EXPECT_EQ(a0_profile.stat_emeralds_score, 123) << "the castle's emeralds stay";
    a0_set_level(0, 3);
    EXPECT_EQ(a0_profile.level[0], 3);
    a0_continue_at_max_level(0);
    EXPECT_EQ(a0_profile.level[0], 11);

    // A lap just won: max_level 12 is the level count, and lap 1 is not yet the last of laps 0 to
    // 2.
    a0_profile.lap[0] = 1;
    a0_profile.max_level[0] = 12;
    a0_next_lap(0);
    EXPECT_EQ(a0_profile.lap[0], 2);
    EXPECT_EQ(a0_profile.level[0], 0);
    EXPECT_EQ(a0_profile.max_level[0], 11);
    // At the last lap the profile stays at the last lap it can store.
    a0_profile.max_level[0] = 12;
    a0_next_lap_over_max(0);
    EXPECT_EQ(a0_profile.lap[0], 2);
    EXPECT_EQ(a0_profile.max_level[0], 11);

    // The checks below use fields whose filled value differs from a new profile's: castle part 4
    // was 7 and is cleared, while is_show_tips stays false where a new profile has it on.
    a0_reset_progress(0);
    EXPECT_EQ(a0_profile.dif[0], 1);
    EXPECT_EQ(a0_profile.castle[4], -1);
    EXPECT_TRUE(a0_profile.is_tip[0]);
    EXPECT_TRUE(a0_profile.is_myth[0]) << "a new game keeps myths, trophies and wallpapers";
    EXPECT_TRUE(a0_profile.is_wallpaper[1]);
    EXPECT_FALSE(a0_profile.is_show_tips);
}

TEST_F(Profile, APlayerWhoseFileCannotBeReadStaysWithAFreshProfile) {
    a0_add_player("Anna");  // file 0
    a0_add_player("Bob");   // file 1
    FillNonDefault();
    const A0_Profile bob = a0_profile;
    a0_save_profile();
    // a0_init_players reads the list file and then the active player's profile, so the change has
    // to be saved to make Anna's file the one it opens.
    a0_player_list.active = 0;
    a0_save_player_list();
    // Anna's file lacks its last key: everything else was read before it fails.
    std::string anna = Saved("profile_0.lua");
    anna = anna.substr(0, anna.find("lives_0"));
    Put("profile_0.lua", anna);

    // 0 reports the unreadable profile, but the list and the active player are kept.
    EXPECT_EQ(a0_init_players(), 0);
    ASSERT_EQ(a0_player_list.active, 0);
    EXPECT_STREQ(a0_player_list.name[0], "Anna");
    EXPECT_STREQ(a0_player_list.name[1], "Bob");
    // a0_profile held Bob's 9999999 before the call, so 0 shows that it was replaced by a fresh
    // one.
    EXPECT_EQ(a0_profile.score[0], 0) << "nothing of the broken file is kept in memory";
    EXPECT_EQ(a0_profile.dif[0], 1);
    EXPECT_FALSE(a0_profile.is_myth[2]);
    EXPECT_EQ(Saved("profile_0.lua.broken"), anna);
    EXPECT_NE(log.Text().find("[ WARNING :| ] A0.a0_load_profile: " + User("profile_0.lua") +
                              " can't be read, kept as .broken: convertion error wanted type: int , find type: nil"),
              std::string::npos)
        << log.Text();
    a0_save_profile();
    EXPECT_EQ(a0_load_profile(), 1) << "the fresh profile replaced the broken file";
    EXPECT_EQ(Saved("profile_0.lua.broken"), anna);

    // The other player's file was never touched.
    a0_player_list.active = 1;
    ASSERT_EQ(a0_load_profile(), 1);
    ExpectSame(a0_profile, bob);

    // A file that is not there: the player stays too, and there is nothing to keep.
    std::remove(User("profile_1.lua").c_str());
    // The same 0 as for a broken file, yet without a copy, since nothing was there.
    EXPECT_EQ(a0_load_profile(), 0);
    EXPECT_EQ(a0_player_list.active, 1);
    EXPECT_EQ(a0_profile.score[0], 0);
    EXPECT_FALSE(testsupport::Exists(User("profile_1.lua.broken")));
}

TEST_F(Profile, NoActivePlayerReadsNothingAndWritesNothing) {
    // With no active player there is nothing to load, and that counts as success.
    EXPECT_EQ(a0_load_profile(), 1);
    a0_save_profile();
    EXPECT_FALSE(testsupport::Exists(User("profile_0.lua")));
}

}  // namespace
