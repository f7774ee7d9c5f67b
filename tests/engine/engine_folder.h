// For engine tests that start from a game folder: a fresh temporary folder as
// the current directory, the engine log read back from it, default
// parameters with the user-data folder inside it, and the settings state
// started from an engine data file written there.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace testsupport {

class EngineFolderTest : public ::testing::Test {
protected:
    TempDir game;
    ScopedCwd cwd{game.path()};
    LogCapture log{game / "test.log"};

    // Default parameters; the user's files go to `user_dir` under the game folder ("" = the folder itself).
    void UseFreshParams(const std::string& user_dir = "") {
        MAIN_ResetParams();
        const std::string dir = user_dir.empty() ? game.path() : game / user_dir;
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, dir.c_str());
    }
    // Writes q_engine_data.lua and starts the settings state from it.
    void StartSettings(const std::string& engine_data) {
        WriteFile(game / "q_engine_data.lua", engine_data);
        INI_Init();
        ASSERT_FALSE(INI_Failed()) << log.Text();
    }
    void TearDown() override { INI_Close(); }
};

}  // namespace testsupport
