// The real program played as a new user plays it: the logos, the loading
// bar, the play picture, the main menu, the map and level 1, each screen
// seen at named points; and a player back on the map after a won level
// replays the earlier one through the message box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using e2e::PixelAt;
using e2e::Rgba;

// OLTRAVIA_KEEP_SHOTS=<folder> keeps the snapshots for a look.
void Keep(const e2e::TempDir& home, std::initializer_list<const char*> names) {
    namespace fs = std::filesystem;
    if (const char* keep = std::getenv("OLTRAVIA_KEEP_SHOTS"))
        for (const char* name : names)
            fs::copy_file(home / (std::string(name) + ".png"), fs::path(keep) / (std::string(name) + ".png"),
                          fs::copy_options::overwrite_existing);
}

bool Gold(const Rgba& p) { return p.r > 150 && p.g > 100 && p.b < 110 && p.r > p.b + 60; }
bool Warm(const Rgba& p) { return p.r > 180 && p.g > 120 && p.r > p.b + 40; }

TEST(MenuAndMap, ANewGameGoesFromTheLogosThroughTheMenuAndTheMapToLevelOne) {
    e2e::TempDir home;
    e2e::Game game(home);
    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    // The start as in kToTheMainMenu, with a look at the first logo once its
    // light fade is over, at the loading half done, and at the play picture.
    const std::string script =
        "wait 34\nsnapshot " + shot("logo") + "\nwait 2\ntap SPACE\nwait 40\ntap SPACE\nwait 40\ntap SPACE\nwait 75\n"
        "snapshot " + shot("loading") + "\nwait 60\nsnapshot " + shot("ready") + "\nclick 400 300\nwait 70\nsnapshot " +
        shot("menu") + "\n" + e2e::kNewPlayerToTheMap + "move 400 420\nwait 40\nsnapshot " + shot("map") + "\n" +
        e2e::kMapToTheBoard + "move 2 2\nwait 200\nsnapshot " + shot("board") + "\nclose\nwait 3\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    Keep(home, {"logo", "loading", "ready", "menu", "map", "board"});

    const e2e::Picture logo = e2e::LoadPicture(shot("logo")), loading = e2e::LoadPicture(shot("loading")),
                       ready = e2e::LoadPicture(shot("ready")), menu = e2e::LoadPicture(shot("menu")),
                       map = e2e::LoadPicture(shot("map")), board = e2e::LoadPicture(shot("board"));
    for (const e2e::Picture* p : {&logo, &loading, &ready, &menu, &map, &board}) ASSERT_EQ(p->w, 800);
    const e2e::Picture map_back = e2e::LoadPicture(std::string(OLTRAVIA_GAME_DIR) + "/pictures/map_back.png");
    ASSERT_EQ(map_back.w, 800);

    EXPECT_TRUE(Gold(PixelAt(logo, 477, 250))) << "the emblem's gilded ring";
    // The bar's fill runs from x 200 to 600 at y 580: begun, not ended.
    EXPECT_TRUE(Gold(PixelAt(loading, 210, 580))) << "the fill's start";
    EXPECT_FALSE(Gold(PixelAt(loading, 590, 580))) << "the rest still empty";
    EXPECT_TRUE(Gold(PixelAt(ready, 590, 580))) << "full once loaded";
    EXPECT_GT(e2e::PixelsChanged(loading, ready, 280, 470, 520, 530), 2000) << "the play picture";
    EXPECT_GT(e2e::DifferenceFromBackground(menu, e2e::LoadPicture(e2e::kBackground)).count, 300000) << "the main menu";
    const Rgba panel = PixelAt(menu, 400, 380);
    EXPECT_TRUE(panel.r > 200 && panel.g > 180 && panel.b > 120) << "a new player is asked for a name";
    // The map: the marker over level 1's point (50, 193), the left brazier's fire above (40, 30).
    EXPECT_TRUE(Gold(PixelAt(map, 50, 165))) << "the marker";
    EXPECT_FALSE(Gold(PixelAt(map_back, 50, 165)));
    int fire = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 30; x < 50; ++x) fire += Warm(PixelAt(map, x, y)) && !Warm(PixelAt(map_back, x, y));
    EXPECT_GT(fire, 20) << "the torch burns on its brazier";
    EXPECT_GT(e2e::PixelsChanged(map, board, 121, 45, 751, 571), 100000) << "the board";

    EXPECT_NE(e2e::ReadFile(game.UserDir() + "/profile_list.lua").find("\"Player\""), std::string::npos);
    EXPECT_NE(e2e::ReadFile(game.UserDir() + "/profile_0.lua").find("is_play_0 = 1;"), std::string::npos);
}

// A player's profile as a level win leaves it: level 1 won, level 2 next.
e2e::PlayerProfile ProfileAfterLevelOne() {
    e2e::PlayerProfile p;
    p.level = 1;
    p.score = 1200;
    p.show_help = true;
    p.tips = e2e::AllTips();
    return p;
}

TEST(MenuAndMap, AnEarlierLevelIsReplayedFromTheMapsMessageBox) {
    e2e::TempDir home;
    e2e::Game game(home);
    e2e::WritePlayer(game, ProfileAfterLevelOne());
    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    // On the map the pointer rests on level 1's point (50, 193) and clicks it:
    // the message box offers the replay; "Replay" (310, 426) moves the marker
    // there, and the map's Play starts level 1 again.
    const std::string script = e2e::kToTheMainMenu + e2e::kPlayerToTheMap + "move 400 420\nwait 10\nsnapshot " +
                               shot("map") + "\nmove 50 193\nwait 20\nsnapshot " + shot("hover") +
                               "\nclick 50 193\nwait 40\nsnapshot " + shot("box") +
                               "\nmove 310 426\nwait 15\nclick 310 426\nwait 40\nmove 400 420\nwait 10\nsnapshot " +
                               shot("replay") + "\n" + e2e::kMapToTheBoard + "move 2 2\nwait 200\nclose\nwait 3\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    Keep(home, {"map", "hover", "box", "replay"});
    const e2e::Picture map = e2e::LoadPicture(shot("map")), hover = e2e::LoadPicture(shot("hover")),
                       box = e2e::LoadPicture(shot("box")), replay = e2e::LoadPicture(shot("replay"));
    for (const e2e::Picture* p : {&map, &hover, &box, &replay}) ASSERT_EQ(p->w, 800);

    // The marker stands over level 2 (110, 137), and moves to level 1 (50, 193).
    EXPECT_TRUE(Gold(PixelAt(map, 110, 109)));
    EXPECT_FALSE(Gold(PixelAt(map, 50, 165)));
    EXPECT_GT(e2e::PixelsChanged(map, hover, 30, 173, 70, 213), 30) << "the hovered point lights up";
    EXPECT_GT(e2e::PixelsChanged(hover, box, 250, 200, 550, 400), 20000) << "the message box";
    EXPECT_TRUE(Gold(PixelAt(replay, 50, 165))) << "the marker on level 1";
    EXPECT_FALSE(Gold(PixelAt(replay, 110, 109)));

    const std::string profile = e2e::ReadFile(game.UserDir() + "/profile_0.lua");
    EXPECT_NE(profile.find("max_level_0 = 1;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("level_0 = 0;"), std::string::npos) << "level 1 is played again\n" << profile;
}

}  // namespace
