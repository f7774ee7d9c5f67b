// The level summary's reckoning: where a won level stands in its location
// (the hero's fill before and after it, when the hero is revealed and which
// myth it unlocks), and the level-best file: defaults for a missing or
// incomplete file, ties that take the best over, a file left alone when
// nothing is beaten, and names of any make-up that read back as written.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "game/screens/a7_level_summary.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

TEST(SummaryLocation, FillHeroAndMythByTheLevelsPlaceInItsLocation) {
    const int bounds[] = {6, 12, 18, 24};
    bool myths[9] = {};
    myths[1] = true;  // the second location's myth is owned already
    struct Case {
        int level;
        int index, position, count, kind, shadow, hero, before, after;
        bool opens;
        int myth;
    };
    // Three levels of the last location open at once, its second share after them.
    const Case cases[] = {
        {0, 0, 1, 6, 0, 0, 0, 0, 20, false, 0},
        {4, 0, 5, 6, 0, 0, 0, 80, 100, true, 1},   // the location's last board level
        {10, 1, 5, 6, 0, 1, 1, 80, 100, true, 0},  // its myth is owned
        {12, 2, 1, 6, 0, 2, 2, 0, 20, false, 0},
        {18, 3, 1, 6, 1, 3, 3, 0, 33, false, 0},
        {20, 3, 3, 6, 1, 3, 3, 66, 100, true, 4},  // the first share is done
        {21, 4, 4, 6, 2, 4, 4, 0, 33, false, 0},   // the hero after the last location
        {23, 4, 6, 6, 2, 4, 4, 66, 100, true, 0},
        {40, 4, 23, 6, 2, 4, 4, 100, 100, false, 0},  // past the campaign: the last location, kept in bounds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const A7_Location r = a7_locate(c.level, 4, bounds, 3, myths, 9);
        EXPECT_EQ(r.index, c.index);
        EXPECT_EQ(r.position, c.position);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.shadow, c.shadow);
        EXPECT_EQ(r.hero_number, c.hero);
        EXPECT_EQ(r.fill_before, c.before);
        EXPECT_EQ(r.fill_after, c.after);
        EXPECT_EQ(r.hero_opens, c.opens);
        EXPECT_EQ(r.myth, c.myth);
    }
}

TEST(SummaryLocation, MoreLocationsThanMythsAndOneLevelLocationsStayInBounds) {
    // Eleven locations of two levels: the tenth's hero opens, but the
    // profile holds nine myths, so it unlocks none.
    int bounds[11];
    for (int i = 0; i < 11; ++i) bounds[i] = 2 * (i + 1);
    bool myths[9] = {};
    const A7_Location tenth = a7_locate(18, 11, bounds, 2, myths, 9);
    EXPECT_EQ(tenth.index, 9);
    EXPECT_TRUE(tenth.hero_opens);
    EXPECT_EQ(tenth.myth, 0);
    EXPECT_EQ(a7_locate(16, 11, bounds, 2, myths, 9).myth, 9);

    // A location of a single level (n - 1 = 0) and no open levels (T = 0).
    const int single[] = {1, 5};
    const A7_Location one = a7_locate(0, 2, single, 0, myths, 9);
    EXPECT_EQ(one.fill_before, 100);
    EXPECT_EQ(one.fill_after, 100);
    const A7_Location last = a7_locate(2, 2, single, 0, myths, 9);
    EXPECT_EQ(last.kind, 2);
    EXPECT_EQ(last.fill_after, 50);
}

class LevelBest : public testsupport::EngineFolderTest {
protected:
    std::string file;
    void SetUp() override {
        UseFreshParams("userdata");
        testsupport::MakeDirs(game / "userdata");
        file = game / "userdata/level_0_3.lua";
    }
    A7_LevelBest Take(int score, int time, const char* name, bool* wrote = nullptr) {
        A7_LevelBest best = a7_read_level_best(0, 2);
        bool s = false, t = false;
        const int w = a7_take_level_best(0, 2, score, time, name, best, &s, &t);
        if (wrote) *wrote = w == 1;
        return best;
    }
};

TEST_F(LevelBest, NoFileGivesTheDefaultsAndAnyResultIsWrittenAsTheBest) {
    const A7_LevelBest d = a7_read_level_best(0, 2);
    EXPECT_STREQ(d.score_name, "");
    EXPECT_EQ(d.score, 0);
    EXPECT_STREQ(d.time_name, "");
    EXPECT_EQ(d.time, 100000000);
    bool wrote = false;
    Take(1200, 95000, "Anna", &wrote);
    EXPECT_TRUE(wrote);
    EXPECT_EQ(ReadFile(file), "score = { \"Anna\", 1200 };\ntime = { \"Anna\", 95000 };\n");
}

TEST_F(LevelBest, TiesTakeTheBestOverAndAWorseResultLeavesTheFileAsItWas) {
    WriteFile(file, "score = {'Anna', 500}\ntime={ 'Bob', 60000 }\n");
    bool wrote = false;
    const A7_LevelBest b = Take(500, 70000, "Cleo", &wrote);
    EXPECT_TRUE(wrote);
    EXPECT_STREQ(b.score_name, "Cleo");
    EXPECT_STREQ(b.time_name, "Bob");
    EXPECT_EQ(ReadFile(file), "score = { \"Cleo\", 500 };\ntime = { \"Bob\", 60000 };\n");
    EXPECT_STREQ(Take(400, 60000, "Dion").time_name, "Dion") << "an equal time is a new best";

    const std::string before = ReadFile(file);
    Take(100, 90000, "Eve", &wrote);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(LevelBest, AnIncompleteOrDamagedFileResetsAllFourValues) {
    for (const char* text : {"score = { \"Anna\", 500 };\n", "score = { \"Anna\", 500 };\ntime = { \"Bob\" };\n",
                             "score = { \"Anna\", 500 };\ntime = { \"Bob\", 6 ", "time = 5\n"}) {
        SCOPED_TRACE(text);
        WriteFile(file, text);
        const A7_LevelBest b = a7_read_level_best(0, 2);
        EXPECT_STREQ(b.score_name, "");
        EXPECT_EQ(b.score, 0);
        EXPECT_EQ(b.time, 100000000);
    }
}

TEST_F(LevelBest, AnyNameReadsBackAsWrittenAndALongOneIsCutToItsField) {
    const std::string hostile = "O\"Neil \\ ]] \n%s%n end";
    Take(10, 10, hostile.c_str());
    const A7_LevelBest b = a7_read_level_best(0, 2);
    EXPECT_EQ(std::string(b.score_name), hostile);
    EXPECT_EQ(std::string(b.time_name), hostile);

    WriteFile(file, "score = { \"" + std::string(300, 'x') + "\", 5 };\ntime = { \"Bob\", 6 };\n");
    const A7_LevelBest cut = a7_read_level_best(0, 2);
    EXPECT_EQ(std::string(cut.score_name), std::string(199, 'x'));
    EXPECT_EQ(cut.score, 5);
    EXPECT_STREQ(cut.time_name, "Bob");
}

}  // namespace
