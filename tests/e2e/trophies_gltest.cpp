// The real program earns a trophy by play: a player three elements short of
// the first chain-total trophy makes one chain of three on a small level of
// the test's own. The board leaves for the trophies screen, which presents
// the trophy; the continue action dismisses it, the hall shows it lit, and
// the profile on disk marks it owned once the game has closed; Esc leads
// back to the board, and the main menu's way to the trophies finds it lit;
// its way to the castle shows the part the profile holds.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

const std::string kToTheBoard = e2e::kToTheField;
const std::string kBackToTheBoard = e2e::kPlayerToTheField;

// Four columns of red over rows 6 to 9, nothing else.
const std::string kLevel = e2e::LevelText({{6, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                                           {7, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                                           {8, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                                           {9, "2,2,2,2,0,0,0,0,0,0,0,0,0,0"}});
const char* const kGameData = R"(
levels_elements.level_1 = { 1, 0 }
levels_bonus_max_kol.level_1 = { 0, 0, 0, 0, 0 }
levels_startxy.level_1 = { 300, 70 }
trophies.elements = { 1500, 6000 }
)";

std::string ChainOfThree() { return e2e::ChainAlongRow(9, 3); }

// The star in the middle of a trophy's medallion is bright gold.
bool GoldAt(const e2e::Picture& p, int x, int y) {
    const e2e::Rgba c = e2e::PixelAt(p, x, y);
    return c.r > 200 && c.g > 160 && c.b < 160;
}

TEST(Trophies, AChainEarnsTheTrophyItsPresentationShowsAndTheProfileKeepsIt) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::Game game(home, folder.path());
    // A first run makes the player; the test then sets its chain total.
    ASSERT_EQ(game.Run(std::string(kToTheBoard) + e2e::kCloseTwice), 0);
    const std::string profile = game.UserDir() + "/profile_0.lua";
    std::string text = ReadFile(profile);
    ASSERT_NE(text.find("stat_elements = 0;"), std::string::npos) << text;
    text.replace(text.find("stat_elements = 0;"), 18, "stat_elements = 1497;");
    if (text.find("is_show_tips = 1;") != std::string::npos)  // a player who has seen the tips
        text.replace(text.find("is_show_tips = 1;"), 17, "is_show_tips = 0;");
    WriteFile(profile, text);

    const std::string board = home / "board.png", shown = home / "shown.png", hall = home / "hall.png",
                      back = home / "back.png";
    // Trophy 10 stands in the first column of the third row of the hall;
    // Esc leads back to the board.
    const std::string script = kBackToTheBoard + "snapshot " + board + "\n" + ChainOfThree() +
                               "move 2 2\nwait 90\nsnapshot " + shown +
                               "\nclick 400 300\nmove 2 2\nwait 60\nsnapshot " + hall +
                               "\ntap ESCAPE\nwait 80\nsnapshot " + back + "\n" + e2e::kCloseTwice;
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;

    e2e::KeepShots({board, shown, hall, back});
    const e2e::Picture s = e2e::LoadPicture(shown), h = e2e::LoadPicture(hall);
    ASSERT_EQ(s.w, 800);
    ASSERT_EQ(h.w, 800);
    EXPECT_TRUE(GoldAt(s, 400, 270)) << "the trophy presented in the middle";
    EXPECT_TRUE(GoldAt(h, 180, 390)) << "the trophy lit in the hall";
    EXPECT_FALSE(GoldAt(h, 290, 390)) << "the next one is not owned";
    EXPECT_FALSE(GoldAt(h, 400, 270)) << "the presentation is gone";
    // Back on the board, as it was left: its left panel where the hall has a column.
    const e2e::Picture b = e2e::LoadPicture(board), r = e2e::LoadPicture(back);
    EXPECT_LT(e2e::PixelsChanged(b, r, 0, 100, 110, 600), 2000) << "the board is back";
    EXPECT_GT(e2e::PixelsChanged(h, r, 0, 100, 110, 600), 2000) << "the hall has gone";

    const std::string saved = ReadFile(profile);
    EXPECT_TRUE(std::regex_search(saved, std::regex("is_trophy = \\{ (false,){10}true,(false,){8}false \\};")))
        << saved;

    // Another day: the trophies from the main menu show it lit.
    const std::string from_menu = home / "from_menu.png";
    ASSERT_EQ(game.Run(e2e::kToTheMainMenu + "click 400 400\nmove 2 2\nwait 80\nsnapshot " + from_menu + "\n" +
                       e2e::kCloseTwice),
              0);
    const e2e::Picture m = e2e::LoadPicture(from_menu);
    ASSERT_EQ(m.w, 800);
    EXPECT_TRUE(GoldAt(m, 180, 390)) << "the trophy lit in the hall";
    EXPECT_FALSE(GoldAt(m, 400, 270)) << "only browsing: nothing presented";

    // The castle from the main menu: its keep, built at level 2, stands on the hill.
    std::string castle = ReadFile(profile);
    ASSERT_NE(castle.find("castle = { -1,"), std::string::npos) << castle;
    castle.replace(castle.find("castle = { -1,"), 14, "castle = { 1,");
    castle.replace(castle.find("castle_upgrade = 0;"), 19, "castle_upgrade = 1;");
    WriteFile(profile, castle);
    const std::string castle_shot = home / "castle.png";
    ASSERT_EQ(game.Run(e2e::kToTheMainMenu + "click 400 470\nmove 2 2\nwait 80\nsnapshot " + castle_shot + "\n" +
                       e2e::kCloseTwice),
              0);
    const e2e::Picture c = e2e::LoadPicture(castle_shot);
    ASSERT_EQ(c.w, 800);
    const e2e::Rgba stone = e2e::PixelAt(c, 370, 340), sky = e2e::PixelAt(c, 120, 200);
    EXPECT_LT(stone.b, stone.r) << "the keep's stone where the sky would be";
    EXPECT_GT(sky.b, sky.r) << "the sky beside the castle";
}

}  // namespace
