// The save buffer: lines collected in memory and stored in the user-data
// folder, checked on the real files and the real log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::Exists;
using testsupport::MakeDirs;
using testsupport::ReadFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::WriteFile;

// INI_SaveBuffer and INI_SaveLength are globals that outlive a test, so the fixture empties both
// before and after each one. A test collects lines with INI_SetStr, stores them with INI_SaveFile
// and then looks at the files in the user folder, at the buffer and at the log.
class IniSave : public ::testing::Test {
protected:
    void SetUp() override {
        MAIN_ResetParams();
        INI_Close();
        LOG_ResetClock();
        INI_SaveLength = 0;
        INI_SaveBuffer[0] = '\0';
        // The folder has to be made here, because a save into a folder that does not exist fails
        // and does not create it.
        MakeDirs(user);
        UseUserDir(user);
    }
    void TearDown() override {
        INI_Close();
        INI_SaveLength = 0;
        INI_SaveBuffer[0] = '\0';
        MAIN_ResetParams();
    }
    // Both steps are needed: saves go to the folder that INI_SetUserPath last took over, so
    // changing MAIN_Params.user_dir alone leaves them going to the old one.
    void UseUserDir(const std::string& dir) {
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, dir.c_str());
        INI_SetUserPath();
    }
    void ExpectBufferEmpty() {
        EXPECT_EQ(INI_SaveLength, 0);
        EXPECT_EQ(INI_SaveBuffer[0], '\0');
    }
    // Nothing but the files the test expects: no temporary file left behind.
    void ExpectNoTemporaryFiles(const std::string& dir) {
        // The temporary file carries the target's name plus ".tmp" and lies beside it, so looking
        // through this one folder is enough. The iterator throws if dir does not exist.
        for (const auto& e : std::filesystem::directory_iterator(dir))
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
    std::string Log() const { return ReadFile(log); }

    // Members are constructed in this order, and each of the later ones needs a path from an
    // earlier one: tmp gives user and log, and log is handed to capture.
    TempDir tmp;
    std::string user = tmp / "userdata";
    std::string log = tmp / "test.log";
    testsupport::LogCapture capture{log};
};

TEST_F(IniSave, LinesAreStoredWithLineFeeds) {
    const char* lines[] = {"screen.SCREEN\t= {", "\tis_windowed = 1;", "\tbpp         = 32;", "\tw           = 1024;",
                           "\th           = 768;", "}"};
    for (const char* line : lines) INI_SetStr(line);
    EXPECT_EQ(INI_SaveFile("screen.lua"), 0);
    EXPECT_EQ(ReadFile(user + "/screen.lua"),
              "screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 1024;\n"
              "\th           = 768;\n}\n");
    ExpectBufferEmpty();
    ExpectNoTemporaryFiles(user);
    EXPECT_EQ(Log(), "");
}

// INI_SetStr adds a line feed to whatever it is given, so the three calls store "\n", "a\n" and
// "\n".
TEST_F(IniSave, EmptyLinesKeepTheirLineFeed) {
    INI_SetStr("");
    INI_SetStr("a");
    INI_SetStr("");
    INI_SaveFile("blank.txt");
    EXPECT_EQ(ReadFile(user + "/blank.txt"), "\na\n\n");
}

TEST_F(IniSave, SaveReplacesTheOldFile) {
    // The old content is longer than the new, so writing over it without cutting the file would
    // leave a tail behind.
    WriteFile(user + "/options.lua", "a much longer old content\r\nthat must not survive\r\n");
    INI_SetStr("new");
    INI_SaveFile("options.lua");
    EXPECT_EQ(ReadFile(user + "/options.lua"), "new\n");
    ExpectNoTemporaryFiles(user);
}

// The first save empties the buffer, so the second has no bytes to store; it still creates its
// file.
TEST_F(IniSave, SecondSaveInARowWritesAnEmptyFile) {
    INI_SetStr("profile = 1");
    INI_SaveFile("first.lua");
    INI_SaveFile("second.lua");
    EXPECT_EQ(ReadFile(user + "/first.lua"), "profile = 1\n");
    ASSERT_TRUE(Exists(user + "/second.lua"));
    EXPECT_EQ(ReadFile(user + "/second.lua"), "");
}

TEST_F(IniSave, FullBufferDropsTheLineAndKeepsTheRest) {
    // With its line feed this line takes 99999 bytes, the most the buffer accepts. A line goes in
    // whole or not at all, so the refused "x" leaves the length as it was and the earlier text can
    // still be saved.
    const std::string big(99998, 'b');
    INI_SetStr(big.c_str());
    EXPECT_EQ(INI_SaveLength, 99999);
    INI_SetStr("x");
    EXPECT_EQ(INI_SaveLength, 99999);
    EXPECT_EQ(Log(), "{00:00:00:000} [ ERROR :( ] LUA_INI.INI_SetStr: save buffer full. string x discarded\n");
    INI_SaveFile("big.lua");
    EXPECT_EQ(ReadFile(user + "/big.lua"), big + "\n");
}

TEST_F(IniSave, LineThatCannotFitAnEmptyBufferIsDropped) {
    // With the line feed this makes 100000 bytes, one more than the largest content accepted
    // above, so even an empty buffer refuses it.
    const std::string big(99999, 'b');
    INI_SetStr(big.c_str());
    ExpectBufferEmpty();
    EXPECT_NE(Log().find("[ ERROR :( ] LUA_INI.INI_SetStr: save buffer full. string bbb"), std::string::npos);
}

TEST_F(IniSave, FailedSaveKeepsTheOldFileAndEmptiesTheBuffer) {
    const std::string target = user + "/options.lua";
    // The length is given because the text holds a zero byte after 25 characters: 23 for the
    // options, 2 for the line end. Without the 30 the string would stop there, and the test could
    // not see whether the bytes behind it survive.
    const std::string old("options = { sound = 1 }\r\n\0tail", 30);
    WriteFile(target, old);
    MakeDirs(target + ".tmp");  // the temporary file cannot be made
    INI_SetStr("options = { sound = 0 }");
    // The result is 0 here just as after a successful save, so the failure shows in the warning
    // and not in the return value.
    EXPECT_EQ(INI_SaveFile("options.lua"), 0);
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(Log(), "{00:00:00:000} [ WARNING :| ] LUA_INI.INI_SaveFile: saving file '" + target + "' failed\n");
    ExpectBufferEmpty();

    // The dropped lines are not carried into the next save.
    std::filesystem::remove(target + ".tmp");
    INI_SetStr("next");
    INI_SaveFile("options.lua");
    EXPECT_EQ(ReadFile(target), "next\n");
}

TEST_F(IniSave, FailedSaveLeavesNoTemporaryFile) {
    // A folder where the file should go: the new content is written but cannot take its place.
    MakeDirs(user + "/profile.lua");
    INI_SetStr("profile = 2");
    INI_SaveFile("profile.lua");
    EXPECT_TRUE(std::filesystem::is_directory(user + "/profile.lua"));
    // The replacement is the step that fails, after the temporary file was written, so the failing
    // save has to remove that file itself.
    ExpectNoTemporaryFiles(user);
    EXPECT_NE(Log().find("saving file '" + user + "/profile.lua' failed"), std::string::npos);
    ExpectBufferEmpty();
}

TEST_F(IniSave, SaveIntoAMissingFolderFails) {
    const std::string missing = tmp / "gone";
    UseUserDir(missing);
    INI_SetStr("x");
    INI_SaveFile("screen.lua");
    EXPECT_FALSE(Exists(missing));
    EXPECT_EQ(Log(), "{00:00:00:000} [ WARNING :| ] LUA_INI.INI_SaveFile: saving file '" + missing +
                         "/screen.lua' failed\n");
    ExpectBufferEmpty();
    // The missing folder cannot be listed, so its parent is searched instead.
    ExpectNoTemporaryFiles(tmp.path());
}

TEST_F(IniSave, UserPathIsTakenWhenSet) {
    const std::string other = tmp / "other";
    MakeDirs(other);
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, other.c_str());
    INI_SetStr("1");
    INI_SaveFile("a.lua");  // still the folder set before
    EXPECT_EQ(ReadFile(user + "/a.lua"), "1\n");
    INI_SetUserPath();
    INI_SetStr("2");
    INI_SaveFile("a.lua");
    EXPECT_EQ(ReadFile(other + "/a.lua"), "2\n");
    EXPECT_EQ(ReadFile(user + "/a.lua"), "1\n");
}

// Start-up sets the save folder too, and a saved screen.lua is read at the next start.
TEST_F(IniSave, ScreenFileRoundTrip) {
    TempDir game;
    // The width of 800 differs from the 1024 saved later, so the second start can find 1024 only
    // in the saved file.
    WriteFile(game / "q_engine_data.lua", "screen = { SCREEN = { w = 800, h = 600 } }\n");
    UseUserDir(tmp / "elsewhere");
    // INI_SetUserPath is left out on purpose: the save folder is still "elsewhere", and the file
    // can turn up in user only if INI_Init takes the new setting over.
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user.c_str());
    // INI_Init is given no path and finds q_engine_data.lua in the working directory. The guard is
    // declared after game, so it ends before that folder object does.
    ScopedCwd in_game(game.path());
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX), 800);
    for (const char* line : {"screen.SCREEN\t= {", "\tis_windowed = 1;", "\tbpp         = 32;",
                             "\tw           = 1024;", "\th           = 768;", "}"})
        INI_SetStr(line);
    INI_SaveFile("screen.lua");
    ASSERT_TRUE(Exists(user + "/screen.lua"));

    // The same Lua state is not relied on here: a second start runs the engine data again and then
    // the screen.lua just saved.
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX), 1024);
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "h", INI_NO_INDEX, INI_NO_INDEX), 768);
    EXPECT_TRUE(INI_GetBool("screen", "SCREEN", "is_windowed", INI_NO_INDEX, INI_NO_INDEX));
}

TEST_F(IniSave, WriteFileReportsTheBytesWritten) {
    // The length decides how much is written, so the zero byte and the "b" after it count as well.
    EXPECT_EQ(INI_WriteFile((user + "/block.bin").c_str(), "a\0b", 3), 3);
    EXPECT_EQ(ReadFile(user + "/block.bin"), std::string("a\0b", 3));
    // Writing nothing is a success that returns 0 and still makes the file; a failure is told
    // apart by -1.
    EXPECT_EQ(INI_WriteFile((user + "/empty.bin").c_str(), "", 0), 0);
    EXPECT_TRUE(Exists(user + "/empty.bin"));
    EXPECT_EQ(INI_WriteFile((tmp / "gone/block.bin").c_str(), "abc", 3), -1);
    ExpectNoTemporaryFiles(user);
}

}  // namespace
