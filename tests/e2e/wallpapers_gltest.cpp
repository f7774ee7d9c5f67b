// The real program's wallpapers on a machine without a desktop to hand a
// picture to: the owned wallpaper set from the main menu's wallpapers
// window leaves its bitmap on disk, and the window says it was not taken
// instead of telling it was set.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_runner.h"

namespace {

using e2e::Game;
using e2e::ReadFile;
using e2e::TempDir;

// The pointer rests on a control until its hover has run, then clicks it,
// and the dialogs' effects run out.
std::string Click(const std::string& at) { return "move " + at + "\nwait 12\nclick " + at + "\nwait 18\n"; }

// A long script runs slower on a loaded machine: it is given time enough.
int RunLong(Game& game, const std::string& script) { return Game::Wait(game.Start(script), 240); }

// The close request's Yes.
const std::string kQuit = "close\nwait 30\n" + Click("304 378") + "wait 30\n";

// Gold pixels of the wallpapers window's title band (its big title is gilded).
int GoldInTitle(const e2e::Picture& p) {
    int n = 0;
    for (int y = 125; y < 165; ++y)
        for (int x = 260; x < 540; ++x) {
            const e2e::Rgba c = e2e::PixelAt(p, x, y);
            n += c.r > 200 && c.g > 150 && c.b < 110;
        }
    return n;
}

TEST(WallpapersEndToEnd, WithoutADesktopTheBitmapIsWrittenAndTheWindowSaysItWasNotTaken) {
    TempDir home;
    Game game(home);
    game.SetEnv("PATH=/nonexistent");  // no desktop settings tool to be found
    const std::string before = home / "before.png", after = home / "after.png";
    // The first player takes the offered name; the wallpapers from the main
    // menu; the first one, owned from the start, is selected; Set, and Yes.
    ASSERT_EQ(RunLong(game, e2e::kToTheMainMenu + e2e::kNewPlayerEntered + Click("400 260") + "snapshot " + before +
                       "\n" + Click("400 497") + Click("312 387") + "wait 30\nsnapshot " + after + "\n" +
                       "tap ESCAPE\nwait 40\n" + kQuit),
              0);
    const std::string bmp = ReadFile(game.UserDir() + "/oltravia_wallpaper.bmp");
    EXPECT_EQ(bmp.size(), 54u + 600u * 2400u) << "the picture is on disk";
    EXPECT_NE(game.Log().find("no desktop settings tool was found"), std::string::npos) << game.Log();
    const e2e::Picture b = e2e::LoadPicture(before), a = e2e::LoadPicture(after);
    ASSERT_EQ(a.w, 800);
    EXPECT_GT(GoldInTitle(b), 200) << "the gilded title";
    EXPECT_LT(GoldInTitle(a), 20) << "the failure text in its place, and no box saying it was set";
}

}  // namespace
