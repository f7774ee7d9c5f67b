// The board's game-data reader on a small real script: paths of names and
// indexes, missing and mistyped values, and the fatal stop naming the key.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/kvle_lua.h"
#include "tests/game/board/board_fixture.h"

namespace {

// Loads a short script into its own Lua state and reads it through the path functions, which take
// names and indexes mixed. A plain read returns 1 and fills the variable, or returns 0 and leaves
// it as it was; a needed read that fails also sets the quit flag and logs the whole path.
class Tuning : public boardtest::BoardTest {
protected:
    KVLE_LuaState data;
    void SetUp() override {
        BoardTest::SetUp();
        testsupport::WriteFile(game / "t.lua",
                               "a1_constants = { time_mig_el = 1500, opuscanec_arrow_dxy = { 0, 30 }, name = 'x' }\n"
                               "levels_bonus = { LEVEL_2 = { destroyer = { { 1, 2 }, { 3, 4.75 } } } }\n");
        data.Open();
        data.DoFile("t.lua");
        a1_tuning_use(&data);
    }
};

TEST_F(Tuning, ReadsByPathAndLeavesTheValueWhenMissing) {
    int v = -7;
    float f = 0;
    EXPECT_EQ(a1_read_int({"a1_constants", "time_mig_el"}, v), 1);
    EXPECT_EQ(v, 1500);
    EXPECT_EQ(a1_read_int({"a1_constants", "opuscanec_arrow_dxy", 2}, v), 1);
    EXPECT_EQ(v, 30);
    // Indexes count from 1 as in Lua, so 2, 2 picks 4.75 from the second pair.
    EXPECT_EQ(a1_read_float({"levels_bonus", a1_level_key("LEVEL", 2).text, "destroyer", 2, 2}, f), 1);
    EXPECT_FLOAT_EQ(f, 4.75f);
    v = -7;
    // Four ways to fail: a misspelt last name, an absent table, an index into a number, and a
    // string where an integer is wanted.
    for (A1_Path missing : {A1_Path{"a1_constants", "time_mig_eI"}, A1_Path{"nothing_here", 1},
                            A1_Path{"a1_constants", "time_mig_el", 1}, A1_Path{"a1_constants", "name"}})
        EXPECT_EQ(a1_read_int(missing, v), 0);
    EXPECT_EQ(v, -7);
    EXPECT_FALSE(MAIN_QuitFlag) << "a plain read never stops the game";
}

TEST_F(Tuning, ANeededKeyThatIsMissingStopsTheGameNamingIt) {
    int v = 0;
    // destroyer has only two rows, so the path breaks at index 3.
    EXPECT_EQ(a1_need_int({"levels_bonus", "LEVEL_2", "destroyer", 3, 1}, v), 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("game data key missing or of the wrong type: levels_bonus.LEVEL_2.destroyer[3][1]"),
              std::string::npos)
        << log.Text();
}

}  // namespace
