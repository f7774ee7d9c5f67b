// The real program's myths: from the main menu to the hall of the nine
// myths, all sealed for a new player (a sealed one chosen shows its words,
// not a tablet), and back to the main menu by the back key; and a player
// who owns a myth opens its tablet and name, while a sealed one chosen
// after it opens nothing.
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

// Pixels of a tablet's inside (its rim blends into the hall) that differ
// from the myth's picture in the tablets' sheet: the tablet of myth `myth`
// (1..9), drawn centred at (540, 290), 440 x 340.
int OffTheTablet(const e2e::Picture& frame, const e2e::Picture& sheet, int myth) {
    const int sx = 440 * ((myth - 1) % 3), sy = 340 * ((myth - 1) / 3);
    int n = 0;
    for (int y = 20; y < 320; y += 2)
        for (int x = 20; x < 420; x += 2)
            n += e2e::Diff(e2e::PixelAt(frame, 320 + x, 120 + y), e2e::PixelAt(sheet, sx + x, sy + y)) > 40;
    return n;
}

TEST(MythsPlay, AnOwnedMythOpensItsTabletAndNameASealedOneNothing) {
    e2e::TempDir home;
    e2e::Game game(home);
    const std::string quit = "close\nwait 30\nmove 311 386\nwait 20\nclick 311 386\nwait 30\n";
    // A player who owns the second myth.
    e2e::WritePlayer(game);
    const std::string profile = game.UserDir() + "/profile_0.lua";
    std::string text = e2e::ReadFile(profile);
    const std::string sealed = "is_myth = { false,false,";
    ASSERT_NE(text.find(sealed), std::string::npos) << text;
    text.replace(text.find(sealed), sealed.size(), "is_myth = { false,true,");
    e2e::WriteFile(profile, text);

    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    // The hall opens on the first myth, sealed; the second (150, 180) is
    // chosen, then the third (150, 230), still sealed.
    const std::string script = e2e::kToTheMainMenu + "move 400 330\nwait 20\nclick 400 330\nwait 100\nsnapshot " +
                               shot("hall") + "\nmove 150 180\nwait 20\nclick 150 180\nwait 40\nsnapshot " +
                               shot("owned") + "\nmove 150 230\nwait 20\nclick 150 230\nwait 40\nsnapshot " +
                               shot("sealed") + "\ntap ESCAPE\nwait 100\n" + quit;
    ASSERT_EQ(game.Run(script), 0);
    const e2e::Picture hall = e2e::LoadPicture(shot("hall")), owned = e2e::LoadPicture(shot("owned")),
                       sealed_shot = e2e::LoadPicture(shot("sealed")),
                       sheet = e2e::LoadPicture(std::string(OLTRAVIA_GAME_DIR) + "/pictures/myths.png");
    for (const e2e::Picture* p : {&hall, &owned, &sealed_shot}) ASSERT_EQ(p->w, 800);
    ASSERT_GT(sheet.w, 0);

    EXPECT_TRUE(NightSky(hall, 600, 200)) << "the first myth is sealed: no tablet";
    EXPECT_LT(OffTheTablet(owned, sheet, 2), 100) << "the second myth's tablet";
    EXPECT_GT(OffTheTablet(owned, sheet, 1), 1000) << "and not another's";
    EXPECT_GT(e2e::PixelsChanged(hall, owned, 360, 480, 720, 515), 300) << "its name under the tablet";
    EXPECT_TRUE(NightSky(sealed_shot, 600, 200)) << "a sealed myth opens no tablet";
    EXPECT_GT(OffTheTablet(sealed_shot, sheet, 2), 10000);
    EXPECT_LT(e2e::PixelsChanged(hall, sealed_shot, 360, 480, 720, 515), 100) << "nor a name";
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_NE(e2e::ReadFile(profile).find("is_myth = { false,true,false,"), std::string::npos)
        << "the profile still owns just that myth";
}

}  // namespace
