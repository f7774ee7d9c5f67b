// The real program's myths: from the main menu to the hall of the nine
// myths, all sealed for a new player (a sealed one chosen shows its words,
// not a tablet), and back to the main menu by the back key.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_runner.h"

namespace {

// The hall's night sky behind the tablet's place: dark and blue.
bool NightSky(const e2e::Picture& p, int x, int y) {
    const e2e::Rgba c = e2e::PixelAt(p, x, y);
    return c.b > c.r && c.r < 90 && c.g < 90;
}

TEST(MythsPlay, TheHallOpensFromTheMainMenuAndLeavesByTheBackKey) {
    e2e::TempDir home;
    e2e::Game game(home);
    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    const std::string script = e2e::kToTheMainMenu + e2e::kNewPlayerEntered +
                               "move 400 330\nwait 20\nclick 400 330\nwait 100\nsnapshot " + shot("hall") +
                               "\nmove 150 180\nwait 20\nclick 150 180\nwait 10\nsnapshot " + shot("sealed") +
                               "\ntap ESCAPE\nwait 100\nsnapshot " + shot("menu") + "\nclose\nwait 30\n" +
                               "move 311 386\nwait 20\nclick 311 386\nwait 30\n";
    ASSERT_EQ(game.Run(script), 0);
    const e2e::Picture hall = e2e::LoadPicture(shot("hall")), sealed = e2e::LoadPicture(shot("sealed")),
                       menu = e2e::LoadPicture(shot("menu"));
    for (const e2e::Picture* p : {&hall, &sealed, &menu}) ASSERT_EQ(p->w, 800);
    EXPECT_TRUE(NightSky(hall, 600, 200)) << "the hall, no tablet: every myth is sealed";
    EXPECT_TRUE(NightSky(sealed, 600, 200));
    int changed = 0;
    for (int y = 100; y < 560; y += 4)
        for (int x = 250; x < 740; x += 4)
            changed += e2e::Diff(e2e::PixelAt(hall, x, y), e2e::PixelAt(menu, x, y)) > 40;
    EXPECT_GT(changed, 1000) << "the main menu again";
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
}

}  // namespace
