// Where the user's files go: the folder choice with fake user folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/main.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::Exists;
using testsupport::MakeDirs;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

// Checks which folder MAIN_ChooseUserDir returns as its candidates become unusable. Each test lays
// out fake documents, data and game folders in a temporary folder, blocks some with a file of the
// same name, and compares the path from Choose. Choose points the XDG variables at the fakes just
// for its own call.
class UserDir : public ::testing::Test {
protected:
    // A file where a folder should be blocks it even for root, who may write anywhere.
    void Block(const std::string& path) { WriteFile(path, "not a folder"); }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in order of declaration.
    TempDir tmp;
    std::string docs = tmp / "docs";
    std::string data = tmp / "data";
    std::string cwd = tmp / "game";
    ScopedEnv env{{"HOME", nullptr}, {"XDG_CONFIG_HOME", nullptr}};

    // Only the game folder is made; the documents and data folders do not exist at the start.
    void SetUp() override { MakeDirs(cwd); }
    std::string Choose() {
        ScopedEnv folders{{"XDG_DOCUMENTS_DIR", docs.c_str()}, {"XDG_DATA_HOME", data.c_str()}};
        return MAIN_ChooseUserDir(true, cwd, "Oltravia");
    }
};

TEST_F(UserDir, DocumentsFolderFirst) {
    EXPECT_EQ(Choose(), docs + "/My Games/Quellmoor/Oltravia");
    EXPECT_TRUE(std::filesystem::is_directory(docs + "/My Games/Quellmoor/Oltravia"));
    // The second start finds it by its probe.
    EXPECT_EQ(Choose(), docs + "/My Games/Quellmoor/Oltravia");
}

TEST_F(UserDir, ApplicationDataWhenDocumentsCannotBeWritten) {
    MakeDirs(docs);
    Block(docs + "/My Games");
    EXPECT_EQ(Choose(), data + "/Quellmoor/Oltravia");
}

TEST_F(UserDir, ApplicationDataWhenThereIsNoDocumentsFolder) {
    Block(docs);
    EXPECT_EQ(Choose(), data + "/Quellmoor/Oltravia");
}

TEST_F(UserDir, LocalFolderWhenNothingCanBeWritten) {
    Block(docs);
    Block(data);
    EXPECT_EQ(Choose(), cwd + "/userdata");
    EXPECT_TRUE(std::filesystem::is_directory(cwd + "/userdata"));
}

TEST_F(UserDir, LocalFolderWhenTheGameFolderCannotBeMade) {
    MakeDirs(docs + "/My Games/Quellmoor");
    // Here the data folder is free, yet it is not used: a failure at this last level goes straight
    // to the local folder.
    Block(docs + "/My Games/Quellmoor/Oltravia");
    EXPECT_EQ(Choose(), cwd + "/userdata");
}

TEST_F(UserDir, OutsideReleaseModeTheLocalFolderIsCreated) {
    // Called directly because Choose passes true, which tries the documents folder first.
    EXPECT_EQ(MAIN_ChooseUserDir(false, cwd, "Oltravia"), cwd + "/userdata");
    EXPECT_TRUE(std::filesystem::is_directory(cwd + "/userdata"));
}

TEST_F(UserDir, ProbesLeaveTheUsersFilesAlone) {
    const std::string games = docs + "/My Games";
    const std::string folder = games + "/Quellmoor/Oltravia";
    MakeDirs(folder);
    // The same name at both levels with different text, so an overwrite at either one shows.
    WriteFile(games + "/1.dat", "mine");
    WriteFile(folder + "/1.dat", "also mine");
    EXPECT_EQ(Choose(), folder);
    EXPECT_EQ(ReadFile(games + "/1.dat"), "mine");
    EXPECT_EQ(ReadFile(folder + "/1.dat"), "also mine");
    // Nothing else is left behind.
    int entries = 0;
    // Adds 1 for each name other than 1.dat, so one leftover probe file makes the count 1.
    for (auto& e : std::filesystem::directory_iterator(folder)) entries += e.path().filename() != "1.dat";
    EXPECT_EQ(entries, 0);
}

}  // namespace
