// The real program, driven by a script: F2 writes the frame as a BMP in the
// player's folder, and F9 switches between window and full screen and back
// with the picture intact.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/game_runner.h"
#include "tests/support/bmp_file.h"
#include "tests/support/test_support.h"

namespace {

using e2e::Picture;
using testsupport::BmpFile;
using testsupport::ReadFile;
using testsupport::TempDir;

int RunGame(const TempDir& home, const std::string& script) { return e2e::Game(home).Run(script); }
std::string UserDir(const TempDir& home) { return e2e::Game(home).UserDir(); }
Picture LoadPng(const std::string& file) { return e2e::LoadPicture(file); }
const unsigned char* At(const Picture& p, int x, int y) { return &p.px[(static_cast<std::size_t>(y) * p.w + x) * 4]; }

// Pixels of a frame that differ clearly from the start screen's background picture.
int DifferingFromBackground(const Picture& frame) {
    const Picture back = LoadPng(std::string(OLTRAVIA_GAME_DIR) + "/pictures/a13_back.png");
    if (back.w != frame.w || back.h != frame.h) return -1;
    int n = 0;
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(At(frame, x, y)[c]) - At(back, x, y)[c]) > 24) {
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
    ASSERT_EQ(RunGame(home, e2e::kPastTheLogos + "tap F2\nsnapshot " + (home / "frame.png") + "\nwait 3\nclose\n"), 0);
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
            const unsigned char* p = At(png, x, y);
            differ += c.r != p[0] || c.g != p[1] || c.b != p[2];
        }
    EXPECT_EQ(differ, 0);
    EXPECT_LT(DifferingFromBackground(png), 800 * 600 / 20) << "the frame shows the start screen";
    EXPECT_FALSE(testsupport::Exists(std::string(OLTRAVIA_GAME_DIR) + "/shot000.bmp"));
}

TEST(GameShots, F9SwitchesToFullScreenAndBackWithThePictureIntact) {
    TempDir home;
    ASSERT_EQ(RunGame(home, e2e::kPastTheLogos + "tap F9\nwait 5\nsnapshot " + (home / "full.png") + "\ntap F9\nwait 5\nsnapshot " +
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
    ASSERT_EQ(RunGame(home, e2e::kPastTheLogos + "snapshot " + (home / "again.png") + "\nclose\n"), 0);
    const Picture again = LoadPng(home / "again.png");
    ASSERT_EQ(again.w, 800);
    EXPECT_LT(DifferingFromBackground(again), 800 * 600 / 20);
    EXPECT_EQ(ReadFile(UserDir(home) + "/screen.lua"), ScreenLua(0));
}

}  // namespace
