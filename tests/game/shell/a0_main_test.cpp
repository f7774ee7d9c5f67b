// The game's start-up and shutdown callbacks and the loading ladder.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

#include "engine/core/main.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "tests/game/shell/save_folder.h"

namespace {

// Multiples of five from 0 to 95 climb by 5, and 100 jumps to 110, where the ladder stays. A value
// that is not on a rung, such as 7, -5 or 120, is left as it is.
TEST(LoadingLadder, ClimbsInStepsOfFiveToTheEnd) {
    struct Case {
        int before, after;
    } cases[] = {{0, 5}, {5, 10}, {45, 50}, {50, 55}, {95, 100}, {100, 110}, {110, 110}, {7, 7}, {-5, -5}, {120, 120}};
    for (const Case& c : cases) {
        a0_options.loading_progress = c.before;
        EXPECT_EQ(a0_loading_step(), 1);
        EXPECT_EQ(a0_options.loading_progress, c.after) << "from " << c.before;
    }
    // From the start, 21 steps reach the end.
    a0_options.loading_progress = 0;
    // Each call answers 1, so adding the answers counts the calls: twenty steps of 5 reach 100 and
    // one more reaches 110. The limit of 100 ends the loop if the ladder ever gets stuck.
    int steps = 0;
    while (a0_options.loading_progress != 110 && steps < 100) steps += a0_loading_step();
    EXPECT_EQ(steps, 21);
}

// Counts the files stored in a folder, by name: a save renames its finished
// file into place once.
class StoreCounter {
public:
    // Non-blocking, so that reading an empty queue returns at once instead of waiting for a file
    // that may never come.
    explicit StoreCounter(const std::string& dir) : fd_(inotify_init1(IN_NONBLOCK)) {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(inotify_add_watch(fd_, dir.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    }
    ~StoreCounter() { ::close(fd_); }
    // Files stored since the last call.
    std::map<std::string, int> Stored() {
        std::map<std::string, int> out;
        // Aligned for the event type because the records are read in place through a cast.
        alignas(inotify_event) char buf[8192];
        // Reads until the queue is empty, when read answers -1. That also drops these events from
        // the next call's result.
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                // Only a rename into the folder counts, so closing a temporary file after writing
                // does not add to the map.
                if ((e->mask & IN_MOVED_TO) && e->len) ++out[e->name];
                // Records vary in length: the name follows the fixed part and takes e->len bytes,
                // padding included.
                p += sizeof(inotify_event) + e->len;
            }
        return out;
    }

private:
    int fd_;
};

// The players and options are set to a fresh state after the base class has made the save folder.
// The exit code starts at 1, so a start that fails has to change it to 0, the value on which
// a0_shutdown saves nothing.
class GameCallbacks : public testsupport::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        MAIN_ScreenInit();
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        a0_set_option_defaults();
        a0_init_players();
    }
};

TEST_F(GameCallbacks, EntryConfiguresTheEngine) {
    // Cleared first, so the pointers checked below can only come from a0_configure_engine.
    MAIN_ResetCallbacks();
    a0_configure_engine();
    EXPECT_STREQ(MAIN_Params.app_name, "Oltravia");
    EXPECT_STREQ(MAIN_Params.title, "Oltravia");
    EXPECT_FALSE(MAIN_Params.windowed);
    EXPECT_TRUE(MAIN_Params.release);
    EXPECT_FALSE(MAIN_Params.log_fps);
    EXPECT_FALSE(MAIN_Params.log_date);
    EXPECT_EQ(MAIN_Params.double_press_ms, 300);
    EXPECT_EQ(MAIN_Params.fade_in_ms, 1500);
    EXPECT_EQ(MAIN_Params.music_restart, 1);
    EXPECT_EQ(MAIN_Params.icon, 101);
    EXPECT_EQ(MAIN_Params.fps, 60);  // left at the engine's default
    EXPECT_EQ(MAIN_Callbacks.open, &A0_Open);
    EXPECT_EQ(MAIN_Callbacks.shutdown, &a0_shutdown);
    EXPECT_EQ(MAIN_Callbacks.close_request, &a0_close_request);
}

TEST_F(GameCallbacks, ClosingOverTheStartScreenQuitsAndSaves) {
    MAIN_ScreenOn(13);
    // Set to 0 so that the change to 1 is visible. Shutdown saves only with 1, and this is how
    // closing here still keeps the player's files.
    MAIN_ExitCode = 0;
    EXPECT_FALSE(a0_close_request());  // the frame loop ends through the quit flag
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 1);
}

TEST_F(GameCallbacks, CloseRequestAsksFirstAndSavesAndClosesOnTheSecond) {
    a0_gamedata.Open();
    // The dialog takes its window layout from the game data, so without this file the request
    // could not ask.
    a0_gamedata.DoFile((testsupport::SourceDataDir() + "/q_gamedata.lua").c_str());
    a0_add_player("Anna");
    // Created after the player is added, so only files stored from here on are counted.
    StoreCounter counter(User(""));
    EXPECT_FALSE(a0_close_request());
    EXPECT_TRUE(MAIN_ScreenIsOn(22));
    EXPECT_FALSE(MAIN_QuitFlag);
    EXPECT_TRUE(counter.Stored().empty());
    // The dialog is already on screen 22, so this second request is taken as the answer: it saves
    // and lets the window close.
    EXPECT_TRUE(a0_close_request());
    EXPECT_EQ(counter.Stored(), (std::map<std::string, int>{{"options.lua", 1}, {"profile_0.lua", 1}, {"profile_list.lua", 1}}));
}

TEST_F(GameCallbacks, ACloseRequestThatCannotAskClosesAndSaves) {
    a0_gamedata.Open();  // no game data: the dialog's window layout is missing
    a0_add_player("Anna");
    StoreCounter counter(User(""));
    EXPECT_TRUE(a0_close_request());
    EXPECT_EQ(counter.Stored(), (std::map<std::string, int>{{"options.lua", 1}, {"profile_0.lua", 1}, {"profile_list.lua", 1}}));
}

TEST_F(GameCallbacks, AQuitSavesEachFileOnceAndAFailureNothing) {
    a0_add_player("Anna");
    a0_add_player("Bob");
    StoreCounter counter(User(""));
    EXPECT_EQ(a0_shutdown(0), 1);
    EXPECT_TRUE(counter.Stored().empty());
    EXPECT_EQ(a0_shutdown(1), 1);
    // Bob was added last and is the active player, so only profile_1.lua is written beside the two
    // shared files; Anna's profile is left alone. Comparing the whole map also proves that no file
    // was stored twice.
    EXPECT_EQ(counter.Stored(), (std::map<std::string, int>{{"options.lua", 1}, {"profile_1.lua", 1}, {"profile_list.lua", 1}}));
}

TEST_F(GameCallbacks, AFailedStartLeavesThePlayersFilesAsTheyWere) {
    // Shorter than what a save writes, so a rewrite with the defaults would change the text.
    Put("options.lua", "mouse_sen = 2;\n");
    Put("profile_list.lua", "active_num = 0;\n");
    StoreCounter counter(User(""));
    EXPECT_EQ(A0_Open(), 0);  // the game folder has no game data
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    // Passes on the 0 left by the failed start, as the engine's own shutdown would be told of it.
    a0_shutdown(MAIN_ExitCode);
    EXPECT_TRUE(counter.Stored().empty());
    EXPECT_EQ(Saved("options.lua"), "mouse_sen = 2;\n");
    EXPECT_EQ(Saved("profile_list.lua"), "active_num = 0;\n");
}

TEST_F(GameCallbacks, AFailedSaveKeepsThePreviousFile) {
    a0_add_player("Anna");
    for (const char* name : {"options.lua", "profile_list.lua", "profile_0.lua"}) {
        Put(name, "-- before\n");
        // A folder now has the temporary file's name, so opening that name for writing fails
        // before the rename can replace the old file.
        testsupport::MakeDirs(User(std::string(name) + ".tmp"));  // the new file cannot be written
    }
    a0_shutdown(1);
    for (const char* name : {"options.lua", "profile_list.lua", "profile_0.lua"}) {
        EXPECT_EQ(Saved(name), "-- before\n") << name;
        EXPECT_NE(log.Text().find("saving file '" + User(name) + "' failed"), std::string::npos) << name;
    }
}

}  // namespace
