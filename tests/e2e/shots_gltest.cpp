// The real program, driven by a script: F2 writes the frame as a BMP in the
// player's folder, and F9 switches between window and full screen and back
// with the picture intact.
#include <gtest/gtest.h>
#include <signal.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bmp_file.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::BmpFile;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Runs the game of the build in its folder with its own home and a drive
// script; the exit status, or -1 when it did not end in time.
int RunGame(const TempDir& home, const std::string& script) {
    const std::string drive = home / "drive.txt";
    WriteFile(drive, script);
    std::vector<std::string> env = {
        "HOME=" + home.path(),
        "XDG_RUNTIME_DIR=" + home.path(),
        "XDG_CONFIG_HOME=" + home.path() + "/.config",
        "XDG_DATA_HOME=" + home.path() + "/.local/share",
        "OLTRAVIA_DRIVE=" + drive,
        "SDL_VIDEODRIVER=offscreen",
        "SDL_AUDIODRIVER=dummy",
        "LP_NUM_THREADS=2",
    };
    for (const char* keep : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LD_LIBRARY_PATH"})
        if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(OLTRAVIA_GAME_DIR) != 0) ::_exit(97);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string prog = OLTRAVIA_GAME_DIR "/oltravia";
        char* argv[] = {prog.data(), nullptr};
        ::execve(prog.c_str(), argv, envp.data());
        ::_exit(98);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

std::string UserDir(const TempDir& home) { return home / "Documents/My Games/Quellmoor/Oltravia"; }

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;  // RGBA, top row first
    const unsigned char* At(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
};
Picture LoadPng(const std::string& file) {
    Picture p;
    int n = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &p.w, &p.h, &n, 4), stbi_image_free);
    if (data) p.px.assign(data.get(), data.get() + static_cast<std::size_t>(p.w) * p.h * 4);
    return p;
}

// Pixels of a frame that differ clearly from the start screen's background picture.
int DifferingFromBackground(const Picture& frame) {
    const Picture back = LoadPng(std::string(OLTRAVIA_GAME_DIR) + "/pictures/a13_back.png");
    if (back.w != frame.w || back.h != frame.h) return -1;
    int n = 0;
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(frame.At(x, y)[c]) - back.At(x, y)[c]) > 24) {
                    ++n;
                    break;
                }
    return n;
}

std::string ScreenLua(int windowed) {
    return "screen.SCREEN\t= {\n\tis_windowed = " + std::to_string(windowed) +
           ";\n\tbpp         = 32;\n\tw           = 800;\n\th           = 600;\n}\n";
}

TEST(GameShots, F2WritesTheFrameAsABmpInThePlayersFolder) {
    TempDir home;
    // The drive's snapshot and the key's release fall between the same two frames.
    ASSERT_EQ(RunGame(home, "wait 10\ntap F2\nsnapshot " + (home / "frame.png") + "\nwait 3\nclose\n"), 0);
    const Picture png = LoadPng(home / "frame.png");
    const BmpFile bmp{ReadFile(UserDir(home) + "/Oltravia.bmp")};
    ASSERT_EQ(png.w, 800);
    ASSERT_TRUE(bmp.Plausible()) << bmp.bytes.size();
    ASSERT_EQ(bmp.Width(), 800);
    ASSERT_EQ(bmp.Height(), 600);
    EXPECT_EQ(bmp.U16(28), 24);
    int differ = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const BmpFile::Rgb c = bmp.At(x, y);
            const unsigned char* p = png.At(x, y);
            differ += c.r != p[0] || c.g != p[1] || c.b != p[2];
        }
    EXPECT_EQ(differ, 0);
    EXPECT_LT(DifferingFromBackground(png), 800 * 600 / 20) << "the frame shows the start screen";
    EXPECT_FALSE(testsupport::Exists(std::string(OLTRAVIA_GAME_DIR) + "/shot000.bmp"));
}

TEST(GameShots, F9SwitchesToFullScreenAndBackWithThePictureIntact) {
    TempDir home;
    ASSERT_EQ(RunGame(home, "wait 10\ntap F9\nwait 5\nsnapshot " + (home / "full.png") + "\ntap F9\nwait 5\nsnapshot " +
                                (home / "window.png") + "\nclose\n"),
              0);
    for (const char* shot : {"full.png", "window.png"}) {
        SCOPED_TRACE(shot);
        const Picture frame = LoadPng(home / shot);
        ASSERT_EQ(frame.w, 800);
        const int differing = DifferingFromBackground(frame);
        EXPECT_GT(differing, 200) << "the sprites are drawn";
        EXPECT_LT(differing, 800 * 600 / 20) << "over the background";
    }
    EXPECT_EQ(ReadFile(UserDir(home) + "/screen.lua"), ScreenLua(1));

    // Once only: the game ends in full screen, remembers it, and starts so again.
    ASSERT_EQ(RunGame(home, "wait 5\ntap F9\nwait 3\nclose\n"), 0);
    EXPECT_EQ(ReadFile(UserDir(home) + "/screen.lua"), ScreenLua(0));
    ASSERT_EQ(RunGame(home, "wait 10\nsnapshot " + (home / "again.png") + "\nclose\n"), 0);
    const Picture again = LoadPng(home / "again.png");
    ASSERT_EQ(again.w, 800);
    EXPECT_LT(DifferingFromBackground(again), 800 * 600 / 20);
    EXPECT_EQ(ReadFile(UserDir(home) + "/screen.lua"), ScreenLua(0));
}

}  // namespace
