// For tests of the engine's settings state: a game folder the engine data
// file is written into, a user-data folder of its own, the engine log read
// back, and the parameters and the state reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace testsupport {

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        MAIN_ResetParams();
        INI_Close();
        LOG_ResetClock();
        MakeDirs(user);
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user.c_str());
    }
    void TearDown() override {
        INI_Close();
        MAIN_ResetParams();
    }

    // Runs the start-up in the game folder, on the given engine data (nullptr: the file as it is).
    void Init(const char* engine_data) {
        if (engine_data) WriteFile(game / "q_engine_data.lua", engine_data);
        ScopedCwd in_game(game.path());
        INI_Init();
    }
    std::string Log() const { return capture.Text(); }

    TempDir game;
    TempDir home;
    std::string user = home / "userdata";
    LogCapture capture{home / "test.log"};
};

}  // namespace testsupport
