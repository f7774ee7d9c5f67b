// The real program upgrades the castle after a won level: a player with the
// emeralds for the first step wins a small level of the test's own with one
// chain. The board leaves for the castle, where the smith's window offers
// the keep at two levels; the test takes the second and OK. The castle then
// shows that keep where the hill stood bare before, and the profile on disk
// stores the part's level and the step.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Four columns of red over rows 6 to 9; the bottom row's first three cells
// carry one layer each, so one chain along them wins the level.
const std::string kLevel = e2e::LevelText({{6, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                                           {7, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                                           {8, "1,1,1,1,0,0,0,0,0,0,0,0,0,0"},
                                           {9, "2,2,2,1,0,0,0,0,0,0,0,0,0,0"}});
const std::string kGameData = std::string(R"(
levels_elements.level_1 = { 1, 0 }
levels_bonus_max_kol.level_1 = { 0, 0, 0, 0, 0 }
levels_startxy.level_1 = { 300, 70 }
)") + e2e::kNoTips;

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in\n" << text;
    text.replace(at, from.size(), to);
}

// The mean colour difference between a frame and a picture drawn at (x, y),
// over the picture's opaque pixels.
double Unlike(const e2e::Picture& frame, const e2e::Picture& picture, int x, int y) {
    long sum = 0, count = 0;
    for (int py = 0; py < picture.h; ++py)
        for (int px = 0; px < picture.w; ++px) {
            const e2e::Rgba p = e2e::PixelAt(picture, px, py);
            if (p.a < 255) continue;
            sum += e2e::Diff(p, e2e::PixelAt(frame, x + px, y + py));
            ++count;
        }
    return count ? static_cast<double>(sum) / count : 1e9;
}

// The mean of the colour channels inside a rectangle.
double Brightness(const e2e::Picture& p, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const e2e::Rgba c = e2e::PixelAt(p, x, y);
            sum += c.r + c.g + c.b;
        }
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

TEST(Castle, AWonLevelUpgradesTheCastleWithTheSecondOptionAndTheProfileStoresIt) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::Game game(home, folder.path());
    // A player with the emeralds for the first step and every trophy, so
    // no presentation comes before the castle.
    std::string text = e2e::ProfileText({});
    Replace(text, "stat_emeralds_score = 0;", "stat_emeralds_score = 50;");
    std::string owned = "true";
    for (int i = 1; i < 20; ++i) owned += ",true";
    text = std::regex_replace(text, std::regex("is_trophy = \\{[^}]*\\};"), "is_trophy = { " + owned + " };");
    e2e::WritePlayer(game);
    const std::string profile = game.UserDir() + "/profile_0.lua";
    WriteFile(profile, text);

    const std::string bare = home / "bare.png", won = home / "won.png", offer = home / "offer.png",
                      chosen = home / "chosen.png", built = home / "built.png", after = home / "after.png";
    // The castle as it stands, from the main menu, then back to the menu.
    ASSERT_EQ(
        game.Run(e2e::kToTheMainMenu + "click 400 470\nmove 2 2\nwait 80\nsnapshot " + bare + "\n" + e2e::kCloseTwice),
        0);
    // The level won and its time bonus counted at once (clicks below the
    // field); the castle with the smith's window, the second choice, OK, and
    // the castle with the new part; Esc leads back to the board's summary.
    const std::string count = "wait 200\nclick 400 560\nwait 60\nclick 400 560\nwait 60\nsnapshot " + won +
                              "\nclick 400 560\nmove 2 2\nwait 200\n";
    const std::string script = e2e::kPlayerToTheField + e2e::ChainAlongRow(9, 3) + "move 2 2\n" + count + "snapshot " +
                               offer + "\nmove 530 316\nwait 15\nclick 530 316\nwait 30\n" + "snapshot " + chosen +
                               "\nmove 400 426\nwait 15\nclick 400 426\nmove 2 2\n" + "wait 150\nsnapshot " + built +
                               "\ntap ESCAPE\nwait 150\nsnapshot " + after + "\n" + e2e::kCloseTwice;
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    e2e::KeepShots({bare, won, offer, chosen, built, after});

    const e2e::Picture b = e2e::LoadPicture(bare), w = e2e::LoadPicture(won), o = e2e::LoadPicture(offer),
                       c = e2e::LoadPicture(chosen), n = e2e::LoadPicture(built), a = e2e::LoadPicture(after);
    for (const e2e::Picture* p : {&b, &w, &o, &c, &n, &a}) ASSERT_EQ(p->w, 800);
    // The selection mark goes from the first choice to the second.
    EXPECT_GT(e2e::PixelsChanged(o, c, 490, 276, 570, 356), 300) << "the second choice marked";
    EXPECT_GT(e2e::PixelsChanged(o, c, 370, 276, 450, 356), 300) << "the first one no longer";
    // The keep, at the second choice's level, stands where the hill was bare.
    EXPECT_GT(e2e::PixelsChanged(b, n, 340, 160, 460, 380), 15000) << "a part built on the hill";
    const std::string pictures = std::string(OLTRAVIA_GAME_DIR) + "/pictures/";
    const double second = Unlike(n, e2e::LoadPicture(pictures + "castle_1_2.png"), 320, 170),
                 first = Unlike(n, e2e::LoadPicture(pictures + "castle_1_1.png"), 320, 170);
    EXPECT_LT(second, 12) << "the keep looks like its second level";
    EXPECT_GT(first, 2 * second) << "not like its first";
    // Back on the board, which goes on to the summary: the board's left
    // panel dimmed behind the summary's window.
    EXPECT_GT(e2e::PixelsChanged(n, a, 0, 100, 110, 560), 20000) << "the castle has gone";
    const double dimmed = Brightness(a, 0, 100, 110, 560) / Brightness(w, 0, 100, 110, 560);
    EXPECT_GT(dimmed, 0.3) << "the board's panel";
    EXPECT_LT(dimmed, 0.9) << "under the summary's tint";
    EXPECT_GT(e2e::PixelsChanged(w, a, 150, 130, 650, 520), 50000) << "the summary's window";

    const std::string saved = ReadFile(profile);
    EXPECT_NE(saved.find("castle = { 1,-1,-1,-1,-1,-1,-1,-1,-1,-1 };"), std::string::npos) << saved;
    EXPECT_NE(saved.find("castle_upgrade = 1;"), std::string::npos) << saved;
}

}  // namespace
