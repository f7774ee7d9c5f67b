// The real program, played through the in-game menu: a level paused and
// resumed, both volumes and the window mode changed in the options (on disk
// after the quit, and taken up by the next start), and the level abandoned
// for the main menu; and the window closed over the level and over the
// start screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/e2e/game_runner.h"

namespace {

// The start screen, the main menu and the map clicked through to the first level.
const std::string kToTheBoard = e2e::kToTheBoard + "wait 247\n";

// Parchment: the light, warm fill of a window's panel.
bool Parchment(const e2e::Picture& p, int x, int y) {
    const e2e::Rgba c = e2e::PixelAt(p, x, y);
    return c.r > 200 && c.g > 180 && c.b > 120 && c.r > c.b + 30;
}

// Pixels of the field's middle that are not black: the board is drawn there.
int Lit(const e2e::Picture& p) {
    int n = 0;
    for (int y = 150; y < 450; y += 4)
        for (int x = 250; x < 550; x += 4) n += e2e::Diff(e2e::PixelAt(p, x, y), {}) > 40;
    return n;
}

std::string Line(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

TEST(IngameMenuPlay, PausesResumesSetsTheOptionsAndLeavesForTheMainMenu) {
    e2e::TempDir home;
    // The sample level 1 without tips: the back key goes to the menu, not to a tip.
    e2e::LevelFolder folder(e2e::ReadFile(std::string(OLTRAVIA_GAME_DIR) + "/config/levels/level_1.lua"), e2e::kNoTips);
    e2e::Game game(home, folder.path());
    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    const std::string script = std::string(kToTheBoard) + "snapshot " + shot("board") +
                               // The back key opens the menu; "Options" (the knobs stand at 50 on bars from x 408).
                               "\ntap ESCAPE\nwait 40\nsnapshot " + shot("paused") +
                               "\nclick 400 280\nwait 40\n"
                               // Music to 80, sounds to 20, then full screen; "Done".
                               "move 520 172\nwait 2\npress left\nwait 2\nmove 580 172\nwait 2\nrelease left\nwait 2\n"
                               "move 520 224\nwait 2\npress left\nwait 2\nmove 460 224\nwait 2\nrelease left\nwait 2\n"
                               "click 630 280\nwait 5\nclick 400 498\nwait 40\n"
                               // "Resume": the level goes on.
                               "click 400 220\nwait 60\nsnapshot " +
                               shot("resumed") +
                               // The menu again, "Main menu", "Yes": the main menu.
                               "\ntap ESCAPE\nwait 40\nclick 400 400\nwait 30\nsnapshot " + shot("asked") +
                               "\nclick 312 386\nwait 100\nsnapshot " + shot("main_menu") +
                               // The window closed and the question answered: the game saves and ends.
                               "\nclose\nwait 30\nclick 312 386\nwait 30\n";
    ASSERT_EQ(game.Run(script), 0);
    const e2e::Picture board = e2e::LoadPicture(shot("board")), paused = e2e::LoadPicture(shot("paused")),
                       resumed = e2e::LoadPicture(shot("resumed")), asked = e2e::LoadPicture(shot("asked")),
                       menu = e2e::LoadPicture(shot("main_menu"));
    for (const e2e::Picture* p : {&board, &paused, &resumed, &asked, &menu}) ASSERT_EQ(p->w, 800);

    EXPECT_GT(Lit(board), 1000) << "the level's field";
    EXPECT_TRUE(Parchment(paused, 400, 480)) << "the menu over the level";
    EXPECT_FALSE(Parchment(resumed, 400, 480)) << "resumed: the menu is gone";
    EXPECT_GT(Lit(resumed), 1000) << "and the field is back";
    EXPECT_TRUE(Parchment(asked, 400, 330)) << "the question over the menu";
    EXPECT_FALSE(Parchment(menu, 400, 330));
    int changed = 0;
    for (int y = 150; y < 450; y += 4)
        for (int x = 250; x < 550; x += 4)
            changed += e2e::Diff(e2e::PixelAt(menu, x, y), e2e::PixelAt(resumed, x, y)) > 40;
    EXPECT_GT(changed, 1000) << "the main menu in place of the level";

    const std::string options = e2e::ReadFile(game.UserDir() + "/options.lua");
    EXPECT_EQ(Line(options, "music_volume"), "music_volume = 80;") << options;
    EXPECT_EQ(Line(options, "sound_volume"), "sound_volume = 20;") << options;
    const std::string screen = e2e::ReadFile(game.UserDir() + "/screen.lua");
    EXPECT_NE(screen.find("is_windowed = 0;"), std::string::npos) << screen;
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;

    // The next start runs in full screen with the volumes set; closing over the start screen saves them again.
    ASSERT_EQ(game.Run("wait 70\nclose\nwait 5\n"), 0);
    const std::string again = e2e::ReadFile(game.UserDir() + "/options.lua");
    EXPECT_EQ(Line(again, "music_volume"), "music_volume = 80;") << again;
    EXPECT_EQ(Line(again, "sound_volume"), "sound_volume = 20;") << again;
    EXPECT_NE(e2e::ReadFile(game.UserDir() + "/screen.lua").find("is_windowed = 0;"), std::string::npos);
}

TEST(IngameMenuPlay, ClosingTheWindowAsksOverTheLevelAndNotOverTheStartScreen) {
    e2e::TempDir home;
    e2e::Game game(home);
    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    // Over the level the question comes; "No" goes back to it, "Yes" saves and ends the game.
    const std::string script = std::string(kToTheBoard) + "close\nwait 30\nsnapshot " + shot("asked") +
                               "\nclick 488 386\nwait 30\nsnapshot " + shot("back") +
                               "\nclose\nwait 30\nclick 312 386\nwait 30\n";
    ASSERT_EQ(game.Run(script), 0);
    const e2e::Picture asked = e2e::LoadPicture(shot("asked")), back = e2e::LoadPicture(shot("back"));
    ASSERT_EQ(asked.w, 800);
    ASSERT_EQ(back.w, 800);
    EXPECT_TRUE(Parchment(asked, 400, 330)) << "the close request over the level";
    EXPECT_FALSE(Parchment(back, 400, 330));
    EXPECT_GT(Lit(back), 1000) << "the level goes on";
    EXPECT_FALSE(e2e::ReadFile(game.UserDir() + "/profile_0.lua").empty()) << "saved on the way out";
    EXPECT_EQ(game.Log().find("[ ERROR"), std::string::npos) << game.Log();

    // Over the start screen closing ends the game at once, and saves.
    std::remove((game.UserDir() + "/options.lua").c_str());
    ASSERT_EQ(game.Run("wait 20\nclose\nwait 30\n"), 0);
    EXPECT_FALSE(e2e::ReadFile(game.UserDir() + "/options.lua").empty());
}

}  // namespace
