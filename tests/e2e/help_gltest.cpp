// The real program: the full help opened from the in-game menu over a level
// and from the main menu, its demos running, its credits opened and closed,
// and the help closed again (by the back key, by its OK), leaving the menu
// it came from, which takes clicks again.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_runner.h"

namespace {

// The start screen, the main menu and the map clicked through to the first level.
const std::string kToTheBoard = e2e::kToTheBoard + "wait 247\n";

bool Parchment(const e2e::Picture& p, int x, int y) {
    const e2e::Rgba c = e2e::PixelAt(p, x, y);
    return c.r > 200 && c.g > 180 && c.b > 120 && c.r > c.b + 30;
}

// Pixels of a rectangle that differ between two pictures by more than a little.
int Changed(const e2e::Picture& a, const e2e::Picture& b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; y += 2)
        for (int x = x0; x < x0 + w; x += 2) n += e2e::Diff(e2e::PixelAt(a, x, y), e2e::PixelAt(b, x, y)) > 40;
    return n;
}

// The full help once open, as both menus lead to it: a look at it, and
// again later, its demos running; "Credits" opens the credits over it,
// whose lines rise; their "OK" closes them, and the help shows again.
struct HelpVisit {
    std::string folder;
    std::string Shot(const char* name) const { return folder + "/" + name + ".png"; }
    std::string Script() const {
        return "snapshot " + Shot("help") + "\nwait 40\nsnapshot " + Shot("help_later") +
               "\nmove 484 527\nwait 20\nclick 484 527\nwait 100\nsnapshot " + Shot("credits") +
               "\nwait 60\nsnapshot " + Shot("credits_later") +
               "\nmove 400 427\nwait 20\nclick 400 427\nwait 40\nsnapshot " + Shot("help_again") + "\n";
    }
    void Check() const {
        const e2e::Picture help = e2e::LoadPicture(Shot("help")), later = e2e::LoadPicture(Shot("help_later")),
                           credits = e2e::LoadPicture(Shot("credits")),
                           credits_later = e2e::LoadPicture(Shot("credits_later")),
                           again = e2e::LoadPicture(Shot("help_again"));
        for (const e2e::Picture* p : {&help, &later, &credits, &credits_later, &again}) ASSERT_EQ(p->w, 800);
        EXPECT_TRUE(Parchment(help, 400, 470)) << "the help's panel below the demos";
        EXPECT_TRUE(Parchment(help, 90, 470));
        EXPECT_GT(Changed(help, later, 84, 150, 640, 160), 40) << "the demos move";
        EXPECT_FALSE(Parchment(help, 230, 230)) << "the first demo's dark field";
        EXPECT_TRUE(Parchment(credits, 230, 230)) << "the credits' panel over it";
        EXPECT_GT(Changed(credits, credits_later, 200, 190, 400, 220), 40) << "the credit lines rise";
        EXPECT_TRUE(Parchment(again, 90, 470)) << "back to the help";
        EXPECT_FALSE(Parchment(again, 230, 230)) << "the credits have closed";
    }
};

TEST(HelpPlay, TheFullHelpAndItsCreditsFromTheInGameMenu) {
    e2e::TempDir home;
    e2e::LevelFolder folder(e2e::ReadFile(std::string(OLTRAVIA_GAME_DIR) + "/config/levels/level_1.lua"), e2e::kNoTips);
    e2e::Game game(home, folder.path());
    const HelpVisit visit{home.path()};
    // The back key opens the in-game menu, "Help" opens the help (680 x 500,
    // centred); after the visit the back key closes the help.
    const std::string script = std::string(kToTheBoard) + "tap ESCAPE\nwait 40\nclick 400 340\nwait 60\n" +
                               visit.Script() + "tap ESCAPE\nwait 40\nsnapshot " + visit.Shot("menu") +
                               "\nclose\nwait 30\nclick 312 386\nwait 30\n";
    ASSERT_EQ(game.Run(script), 0);
    visit.Check();
    const e2e::Picture menu = e2e::LoadPicture(visit.Shot("menu"));
    ASSERT_EQ(menu.w, 800);
    EXPECT_FALSE(Parchment(menu, 90, 470)) << "the help has closed";
    EXPECT_TRUE(Parchment(menu, 400, 480)) << "the in-game menu is still over the level";
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
}

TEST(HelpPlay, TheFullHelpAndItsCreditsFromTheMainMenu) {
    e2e::TempDir home;
    e2e::Game game(home);
    const HelpVisit visit{home.path()};
    // The main menu's "Help" opens the full help; after the visit the help's
    // own OK (628, 527) closes it. Then "Help" once more, to see the menu
    // answer again, and the back key.
    const std::string help = "move 500 565\nwait 15\nclick 500 565\nwait 60\n";
    const std::string script = e2e::kToTheMainMenu + e2e::kNewPlayerEntered + "move 2 2\nwait 20\nsnapshot " +
                               visit.Shot("menu_before") + "\n" + help + visit.Script() +
                               "move 628 527\nwait 20\nclick 628 527\nwait 40\nmove 2 2\nwait 20\nsnapshot " +
                               visit.Shot("menu") + "\n" + help + "snapshot " + visit.Shot("help_twice") +
                               "\ntap ESCAPE\nwait 40\nclose\nwait 30\nmove 304 378\nwait 12\nclick 304 378\nwait 30\n";
    ASSERT_EQ(game.Run(script), 0);
    visit.Check();
    const e2e::Picture before = e2e::LoadPicture(visit.Shot("menu_before")),
                       menu = e2e::LoadPicture(visit.Shot("menu")), twice = e2e::LoadPicture(visit.Shot("help_twice"));
    for (const e2e::Picture* p : {&before, &menu, &twice}) ASSERT_EQ(p->w, 800);
    EXPECT_FALSE(Parchment(before, 90, 470)) << "the main menu, no panel over it";
    EXPECT_FALSE(Parchment(menu, 90, 470)) << "the help has closed";
    EXPECT_LT(Changed(before, menu, 60, 440, 680, 150), 20) << "the main menu's terrace as it was (its clouds drift)";
    EXPECT_TRUE(Parchment(twice, 90, 470)) << "the menu's buttons answer again";
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
}

}  // namespace
