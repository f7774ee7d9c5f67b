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
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

using e2e::Game;
using e2e::Picture;
using e2e::LoadPicture;
using e2e::kBackground;
using e2e::Difference;
using e2e::DifferenceFromBackground;

const char* const kScreenLua =
    "screen.SCREEN\t= {\n\tis_windowed = 1;\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n";

TEST(GameStart, RunsHeadlessAndClosesCleanly) {
    TempDir home;
    Game game(home);
    const std::string shot = home / "frame.png";
    ASSERT_EQ(game.Run(e2e::kPastTheLogos + "snapshot " + shot + "\nclose\n"), 0);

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

    // The snapshot is the game's 800 x 600 frame past the logos, during the loading: the start
    // screen's background picture, and on it the loading line and the bar.
    const Picture frame = LoadPicture(shot), back = LoadPicture(kBackground);
    ASSERT_EQ(frame.w, 800);
    ASSERT_EQ(frame.h, 600);
    ASSERT_EQ(back.w, 800);
    ASSERT_EQ(back.h, 600);
    const Difference d = DifferenceFromBackground(frame, back);
    EXPECT_GT(d.count, 200);
    EXPECT_LT(d.count, 420 * 28 + 300 * 30);
}

TEST(GameStart, TheLogosComeOneAfterTheOther) {
    TempDir home;
    Game game(home);
    // The first logo once the light fade is over; the second after a key, fully in.
    ASSERT_EQ(game.Run("wait 60\nsnapshot " + (home / "a.png") + "\ntap SPACE\nwait 80\nsnapshot " + (home / "b.png") +
                       "\nclose\n"),
              0);
    const Picture a = LoadPicture(home / "a.png"), b = LoadPicture(home / "b.png");
    ASSERT_EQ(a.w, 800);
    ASSERT_EQ(b.w, 800);
    const auto gold = [](const e2e::Rgba& p) { return p.r > 150 && p.g > 100 && p.b < 90; };
    const auto marble = [](const e2e::Rgba& p) { return p.r > 170 && p.g > 165 && p.b > 150; };
    // The emblem's gilded ring right of its centre (400, 250), on the dark night; the
    // engine's marble card over the same place.
    EXPECT_TRUE(gold(e2e::PixelAt(a, 477, 250)));
    EXPECT_LT(e2e::PixelAt(a, 100, 100).r, 40) << "the night around the emblem";
    EXPECT_TRUE(marble(e2e::PixelAt(b, 200, 250))) << "the card";
    EXPECT_FALSE(marble(e2e::PixelAt(a, 200, 250)));
}

TEST(GameStart, TheMenuCursorFollowsTheMouse) {
    TempDir home;
    Game game(home);
    ASSERT_EQ(game.Run("move 300 200\nwait 40\nsnapshot " + (home / "a.png") + "\nmove 520 380\nwait 1\nsnapshot " +
                       (home / "b.png") + "\nclose\n"),
              0);
    const Picture a = LoadPicture(home / "a.png"), b = LoadPicture(home / "b.png");
    ASSERT_EQ(a.w, 800);
    ASSERT_EQ(b.w, 800);
    // A pixel inside the arrow's pale fill, a little below and right of its tip.
    auto arrow_at = [](const Picture& p, int x, int y) {
        const unsigned char* px = &p.px[(static_cast<std::size_t>(y + 12) * p.w + x + 4) * 4];
        return std::abs(px[0] - 247) < 12 && std::abs(px[1] - 235) < 12 && std::abs(px[2] - 191) < 12;
    };
    EXPECT_TRUE(arrow_at(a, 300, 200));
    EXPECT_FALSE(arrow_at(a, 520, 380));
    EXPECT_TRUE(arrow_at(b, 520, 380));
    EXPECT_FALSE(arrow_at(b, 300, 200));
}

TEST(GameStart, TheMusicReachesTheOutput) {
    TempDir home;
    Game game(home);
    const std::string pcm = home / "out.raw";
    game.SetEnv("SDL_AUDIODRIVER=disk");
    game.SetEnv("SDL_DISKAUDIOFILE=" + pcm);
    ASSERT_EQ(game.Run(e2e::kPastTheLogos + "wait 40\nclose\n"), 0);
    const std::string log = game.Log();
    EXPECT_NE(log.find("Q_SND.SND_Init: 62 sounds has been found"), std::string::npos) << log;
    EXPECT_NE(log.find("Q_SND.SND_LoadAll: all sounds successfully loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("Q_SND.SND_Load: music [music_1] has been loaded"), std::string::npos) << log;
    const std::string data = ReadFile(pcm);
    ASSERT_GT(data.size(), 4096u);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const int v = static_cast<std::int16_t>(static_cast<unsigned char>(data[i]) | (static_cast<unsigned char>(data[i + 1]) << 8));
        peak = std::max(peak, std::abs(v));
    }
    EXPECT_GT(peak, 100) << "the written sound is silent";
}

std::string ScreenFile(int windowed, int bpp, int w, int h) {
    return "screen.SCREEN\t= {\n\tis_windowed = " + std::to_string(windowed) + ";\n\tbpp         = " +
           std::to_string(bpp) + ";\n\tw           = " + std::to_string(w) + ";\n\th           = " +
           std::to_string(h) + ";\n}\n";
}

TEST(GameStart, KeepsTheScreenModeOfTheLastRunWhenTheGameCanUseIt) {
    // The game's own parameters: 800x600 at 16 bits, full screen.
    const std::string params = ScreenFile(0, 16, 800, 600);
    const struct {
        std::string mine;
        std::string used;
        bool refused;
    } cases[] = {
        {ScreenFile(1, 16, 1024, 768), ScreenFile(1, 16, 1024, 768), false},
        {ScreenFile(1, 32, 800, 600), ScreenFile(1, 32, 800, 600), false},
        {ScreenFile(1, 32, 100000, 600), params, true},  // no window is that large
        {ScreenFile(1, 32, 800, 8193), params, true},
        {ScreenFile(1, 32, 1, 1), params, true},  // the interface off the frame
        {ScreenFile(1, 32, 10, 10), params, true},
        {ScreenFile(1, 32, 799, 600), params, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mine);
        TempDir home;
        Game game(home);
        testsupport::MakeDirs(game.UserDir());
        WriteFile(game.UserDir() + "/screen.lua", c.mine);
        ASSERT_EQ(game.Run("wait 3\nclose\n"), 0);
        EXPECT_EQ(ReadFile(game.UserDir() + "/screen.lua"), c.used);
        const std::string log = game.Log();
        EXPECT_EQ(log.find("Q_MAIN.Q_Open: screen size ") != std::string::npos, c.refused) << log;
        EXPECT_NE(log.find("A0_Open: done"), std::string::npos) << log;
    }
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

TEST(GameStart, BrokenDataStopsTheStartSaysWhyAndFailsTheProcess) {
    const struct {
        const char* file;
        const char* line;  // in the log
    } cases[] = {
        {"q_gamedata.lua", "[ ERROR :( ] A0.A0_Open: error dofile: q_gamedata.lua (q_gamedata.lua:"},
        {"q_engine_data.lua", "[ ERROR :( ] LUA_INI.INI_Init: can't dofile q_engine_data.lua (q_engine_data.lua:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir home, folder;
        // The game folder's assets, and the two data files, one of them broken.
        for (const char* dir : {"pictures", "sounds", "particles", "icons", "fonts"})
            std::filesystem::create_directory_symlink(std::string(OLTRAVIA_GAME_DIR) + "/" + dir, folder / dir);
        for (const char* data : {"q_engine_data.lua", "q_gamedata.lua"})
            WriteFile(folder / data, ReadFile(std::string(OLTRAVIA_GAME_DIR) + "/" + data) +
                                         (std::string(data) == c.file ? "\nbroken = {\n" : ""));
        Game game(home, folder.path());
        EXPECT_EQ(game.Run("wait 100\nclose\n"), 1) << "a failed start is no success";
        const std::string log = game.Log();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(log.find("A0_Open: done"), std::string::npos);
        // Nothing of the player's is written; only the log, and the screen mode once it was read.
        std::vector<std::string> files;
        for (auto& e : std::filesystem::directory_iterator(game.UserDir())) files.push_back(e.path().filename());
        std::sort(files.begin(), files.end());
        if (std::string(c.file) == "q_gamedata.lua")
            EXPECT_EQ(files, (std::vector<std::string>{"Oltravia.log", "screen.lua"}));
        else
            EXPECT_EQ(files, (std::vector<std::string>{"Oltravia.log"}));
    }
}

TEST(GameStart, UnreadableDriveLineStopsTheProgram) {
    TempDir home;
    Game game(home);
    EXPECT_EQ(game.Run("wait 1\nclick here\n"), 2);
}

}  // namespace
