// Every board level of the sample campaign builds from the real data set:
// no fatal stop and no warning, the goal total its file states, and every
// picture and effect the build asks for is in the engine data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_level.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/board_fixture.h"

namespace {

using testsupport::ReadFile;

const int kBoardLevels[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24};

// The "Goal total: N" a level file states in its opening comment, -1 when none.
int StatedGoal(const std::string& file) {
    const std::size_t at = file.find("Goal total: ");
    return at == std::string::npos ? -1 : std::atoi(file.c_str() + at + 12);
}

class SampleLevels : public boardtest::BoardTest {};

TEST_F(SampleLevels, EveryBoardLevelBuildsWithTheGoalItsFileStates) {
    testsupport::ScopedCwd in_data(testsupport::SourceDataDir());
    KVLE_LuaState data;
    data.Open();
    data.DoFile("q_gamedata.lua");
    a1_tuning_use(&data);
    std::set<std::string> sprites, effects = {"opuscanec_arrow"};
    for (const char* name : a1_board_picture_names) sprites.insert(name);

    for (int n : kBoardLevels) {
        SCOPED_TRACE("level " + std::to_string(n));
        a0_reset_profile(0, false);
        a0_profile.level[0] = n - 1;
        view.loads.clear();
        a1_level_start();
        ASSERT_FALSE(MAIN_QuitFlag) << log.Text();
        EXPECT_EQ(a1_board.level_mode, 0);
        char path[64];
        a1_level_file_name(n - 1, path, sizeof path);
        EXPECT_EQ(a1_board.goal_total, StatedGoal(ReadFile(path)));
        EXPECT_GT(a1_board.goal_total, 0);
        for (const boardtest::Loaded& l : view.loads) {
            sprites.insert(l.name);
            if (l.kind == A1_PIC_LIGHT || l.kind == A1_PIC_STONE_LIGHT) effects.insert(l.name);
        }
    }
    EXPECT_EQ(log.Text().find("WARNING"), std::string::npos) << log.Text();

    // The engine data holds every name the levels asked for.
    std::string check;
    for (const std::string& s : sprites) check += "assert(sprites.SPRITES['" + s + "'], 'sprite " + s + "')\n";
    for (const std::string& f : effects) check += "assert(FX['" + f + "'], 'effect " + f + "')\n";
    testsupport::WriteFile(game / "check.lua", check);
    KVLE_LuaState engine_data;
    engine_data.Open();
    try {
        engine_data.DoFile("q_engine_data.lua");
        engine_data.DoFile((game / "check.lua").c_str());
    } catch (const KVLE_LuaError& e) {
        ADD_FAILURE() << e.Message() << ": " << e.Detail();
    }
}

}  // namespace
