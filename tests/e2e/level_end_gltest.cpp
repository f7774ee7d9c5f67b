// The real program plays a level to each of its ends: a win with its texts
// and counted time bonus that stores the next level in the profile on disk,
// and a level lost on time twice, a life and then the game, which stores
// the same level and leads to the main menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Three cells along the bottom row, each under one tile layer: one chain wins.
const std::string& kLevel = e2e::kOneChainLevel;
// Level 1 (and the level 2 that follows a win) deal red only.
const std::string kGameData = e2e::RedOnlyLevels({"level_1", "level_2"});

// A player at level 1 with `lives`, no tips and no help.
void Player(const e2e::Game& game, int lives) {
    e2e::PlayerProfile p;
    p.lives = lives;
    e2e::WritePlayer(game, p);
}

// The written player's way to the board, which opens at the end of it.
const std::string kToTheBoard = e2e::kPlayerToTheBoard + "move 2 2\nwait 46\n";

std::string Chain() { return e2e::ChainAlongRow(9, 3) + "move 2 2\n"; }

// Lit pixels of the big texts' line, where the field does not reach.
int TextPixels(const e2e::Picture& p) {
    int n = 0;
    for (int y = 255; y < 305; ++y)
        for (int x = 300; x < 500; ++x) {
            const e2e::Rgba c = e2e::PixelAt(p, x, y);
            n += c.r > 150 && c.g > 110;
        }
    return n;
}

TEST(LevelEnd, AWinShowsItsTextsCountsTheTimeBonusAndStoresTheNextLevel) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    WriteFile(fs::path(folder.path()) / "config/levels/level_2.lua", kLevel);
    e2e::Game game(home, folder.path());
    Player(game, 5);
    const std::string title = home / "title.png", field = home / "field.png", complete = home / "complete.png",
                      bonus = home / "bonus.png";
    const std::string script = kToTheBoard + "wait 60\nsnapshot " + title + "\n" +  // the title
                               "wait 280\nsnapshot " + field + "\n" + Chain() +               // the winning chain
                               "wait 90\nsnapshot " + complete + "\n" +                       // "Level complete!"
                               "wait 180\nsnapshot " + bonus + "\n" +                         // the count
                               "wait 700\nclose\nwait 3\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    e2e::KeepShots({title, field, complete, bonus});
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("level 1 complete"), std::string::npos) << log;

    const e2e::Picture t = e2e::LoadPicture(title), f = e2e::LoadPicture(field), c = e2e::LoadPicture(complete),
                       b = e2e::LoadPicture(bonus);
    ASSERT_EQ(t.w, 800);
    EXPECT_GT(TextPixels(t), 150) << "the level's title";
    EXPECT_LT(TextPixels(f), 20) << "the title has gone before play";
    EXPECT_GT(TextPixels(c), 150) << "level complete";
    EXPECT_GT(TextPixels(b), 150) << "the time bonus";

    // The next level and the score with its time bonus are on disk.
    const std::string profile = ReadFile(game.UserDir() + "/profile_0.lua");
    EXPECT_NE(profile.find("level_0 = 1;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("max_level_0 = 1;"), std::string::npos) << profile;
    const std::size_t at = profile.find("score_0 = ");
    ASSERT_NE(at, std::string::npos) << profile;
    // About 290 s are left of 300, at 8 points a second.
    EXPECT_GT(std::atoi(profile.c_str() + at + 10), 2000) << profile;
}

TEST(LevelEnd, TimeRunsOutTwiceALifeThenTheGameIsLostAndTheMainMenuFollows) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, std::string(kGameData) + "levels_timer.level_1 = 3\n");
    e2e::Game game(home, folder.path());
    Player(game, 2);
    const std::string lost = home / "lost.png", again = home / "again.png", over = home / "over.png",
                      menu = home / "menu.png";
    // The level timer runs from the first click on the board.
    const std::string script = kToTheBoard + "wait 340\nclick 780 590\nmove 2 2\n" +
                               "wait 250\nsnapshot " + lost + "\n" +                        // a life is lost
                               "wait 300\nsnapshot " + again + "\n" +                       // the level again
                               "wait 200\nclick 780 590\nmove 2 2\nwait 250\nsnapshot " + over + "\n" +  // game over
                               "wait 400\nsnapshot " + menu + "\n" + "close\nwait 3\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    e2e::KeepShots({lost, again, over, menu});
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;

    const e2e::Picture l = e2e::LoadPicture(lost), a = e2e::LoadPicture(again), o = e2e::LoadPicture(over),
                       m = e2e::LoadPicture(menu);
    ASSERT_EQ(l.w, 800);
    EXPECT_GT(TextPixels(l), 150) << "a life is lost";
    EXPECT_GT(TextPixels(o), 150) << "game over";
    EXPECT_GT(TextPixels(a), 50) << "the level starts again with its title";
    EXPECT_GT(e2e::PixelsChanged(o, m, 0, 0, 800, 600), 100000) << "the board has given way to the menu";
    const e2e::Rgba sheet = e2e::PixelAt(m, 500, 320);
    EXPECT_TRUE(sheet.r > 180 && sheet.g > 150 && sheet.b > 100) << "the high scores are open over it";

    // The same level is stored (the high scores then start the next game).
    const std::string profile = ReadFile(game.UserDir() + "/profile_0.lua");
    EXPECT_NE(profile.find("level_0 = 0;"), std::string::npos) << profile;
}

}  // namespace
