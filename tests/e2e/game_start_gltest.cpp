// The real program on the bundled data set, headless, driven by a script:
// it starts, writes its log and settings in the user's folder, and ends
// cleanly when its window is closed.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// One run of the game with its own home, runtime folder and drive script.
class Game {
public:
    // The game runs in `folder` (the game folder of the build by default).
    explicit Game(const TempDir& home, std::string folder = OLTRAVIA_GAME_DIR)
        : home_(home.path()), folder_(std::move(folder)) {}

    pid_t Start(const std::string& script) {
        const std::string drive = home_ + "/drive-" + std::to_string(++runs_) + ".txt";
        WriteFile(drive, script);
        std::vector<std::string> env = {
            "HOME=" + home_,
            "XDG_RUNTIME_DIR=" + home_,
            "XDG_CONFIG_HOME=" + home_ + "/.config",
            "XDG_DATA_HOME=" + home_ + "/.local/share",
            "OLTRAVIA_DRIVE=" + drive,
            "SDL_VIDEODRIVER=offscreen",
            "SDL_AUDIODRIVER=dummy",
            "LP_NUM_THREADS=2",
        };
        for (const char* keep : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LD_LIBRARY_PATH"})
            if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(folder_.c_str()) != 0) ::_exit(97);
            std::vector<char*> envp;
            for (auto& e : env) envp.push_back(e.data());
            envp.push_back(nullptr);
            std::string prog = OLTRAVIA_GAME_DIR "/oltravia";
            char* argv[] = {prog.data(), nullptr};
            ::execve(prog.c_str(), argv, envp.data());
            ::_exit(98);
        }
        return pid;
    }

    // Exit status, or -1 when it did not end by itself in time.
    static int Wait(pid_t pid, int seconds = 60) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }

    int Run(const std::string& script) { return Wait(Start(script)); }

    std::string UserDir() const { return home_ + "/Documents/My Games/Quellmoor/Oltravia"; }
    std::string Log() const { return ReadFile(UserDir() + "/Oltravia.log"); }

private:
    std::string home_;
    std::string folder_;
    int runs_ = 0;
};

const char* const kScreenLua =
    "screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n";

TEST(GameStart, RunsHeadlessAndClosesCleanly) {
    TempDir home;
    Game game(home);
    const std::string shot = home / "frame.png";
    ASSERT_EQ(game.Run("wait 10\nsnapshot " + shot + "\nclose\n"), 0);

    const std::string log = game.Log();
    const std::string banner =
        "\n--------------------------------------------------\n"
        "Oltravia v.";
    EXPECT_EQ(log.compare(0, banner.size(), banner), 0) << log;
    EXPECT_NE(log.find("\npowered by q_engine v.2.29 build 45.2007.08.16\n"), std::string::npos);
    EXPECT_NE(log.find("--------------------------------------------------\n\n\n"
                       "{00:00:00:000} [ :) ] Q_MAIN.Q_Open: userdata directory is \"" +
                       game.UserDir() + "\"\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[ :) ] A0.A0_Open: done\n"), std::string::npos);
    EXPECT_EQ(ReadFile(game.UserDir() + "/screen.lua"), kScreenLua);

    // The snapshot is the game's 800 x 600 frame: the start screen's background picture.
    int w = 0, h = 0, n = 0, pw = 0, ph = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> frame(stbi_load(shot.c_str(), &w, &h, &n, 4), stbi_image_free);
    const std::string picture_file = std::string(OLTRAVIA_GAME_DIR) + "/pictures/a13_back.png";
    std::unique_ptr<stbi_uc, void (*)(void*)> picture(stbi_load(picture_file.c_str(), &pw, &ph, &n, 4), stbi_image_free);
    ASSERT_TRUE(frame && picture);
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    ASSERT_EQ(pw, 800);
    ASSERT_EQ(ph, 600);
    long worst = 0;
    for (int i = 0; i < w * h * 4; i += 4)
        for (int c = 0; c < 3; ++c) worst = std::max<long>(worst, std::labs(long(frame.get()[i + c]) - picture.get()[i + c]));
    EXPECT_LE(worst, 3);
}

TEST(GameStart, KeepsTheScreenModeOfTheLastRun) {
    TempDir home;
    Game game(home);
    testsupport::MakeDirs(game.UserDir());
    const std::string mine =
        "screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 16;\n\tw           = 640;\n\th           = 480;\n}\n";
    WriteFile(game.UserDir() + "/screen.lua", mine);
    ASSERT_EQ(game.Run("wait 3\nclose\n"), 0);
    EXPECT_EQ(ReadFile(game.UserDir() + "/screen.lua"), mine);
}

TEST(GameStart, SecondCopyEndsAtOnceAndTheFirstRunsOn) {
    TempDir home;
    Game game(home);
    const pid_t first = game.Start("fixed_ms 16\n");  // runs until told otherwise
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (game.Log().find("A0_Open: done") == std::string::npos && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string log_before = game.Log();
    ASSERT_NE(log_before.find("A0_Open: done"), std::string::npos);

    EXPECT_EQ(game.Run("wait 5\nclose\n"), 0);
    EXPECT_EQ(game.Log().compare(0, log_before.size(), log_before), 0);  // the log was not started anew

    int status = 0;
    EXPECT_EQ(::waitpid(first, &status, WNOHANG), 0);  // still running
    ::kill(first, SIGTERM);  // as a desktop asks a program to quit: a close request
    EXPECT_EQ(Game::Wait(first), 0);
    EXPECT_EQ(ReadFile(game.UserDir() + "/screen.lua"), kScreenLua);
}

TEST(GameStart, BrokenGameDataStopsTheStartAndSaysWhy) {
    TempDir home, folder;
    WriteFile(folder / "q_engine_data.lua", ReadFile(OLTRAVIA_GAME_DIR "/q_engine_data.lua"));
    WriteFile(folder / "q_gamedata.lua", ReadFile(OLTRAVIA_GAME_DIR "/q_gamedata.lua") + "\nbroken = {\n");
    Game game(home, folder.path());
    EXPECT_EQ(game.Run("wait 100\nclose\n"), 0);
    const std::string log = game.Log();
    EXPECT_NE(log.find("[ ERROR :( ] A0.A0_Open: error dofile: q_gamedata.lua (q_gamedata.lua:"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("A0_Open: done"), std::string::npos);
    // Nothing of the player's is written; only the log and the screen mode are there.
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(game.UserDir())) files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Oltravia.log", "screen.lua"}));
}

TEST(GameStart, UnreadableDriveLineStopsTheProgram) {
    TempDir home;
    Game game(home);
    EXPECT_EQ(game.Run("wait 1\nclick here\n"), 2);
}

}  // namespace
