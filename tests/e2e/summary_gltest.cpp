// The real program wins a small level to its summary: the hero page with
// the location's shadow lit a share further, the result page with the
// level's score and time, and the level's bests written to the user folder
// as the new best. A second, slower win of the same level beats neither
// best and leaves the file exactly as it lay, its own layout included.
// The win of a land's last board level reveals its hero and unlocks the
// land's myth: the myths' hall presents it, hands back to the summary, and
// OK leads on to the map, lit for the freed hero with the marker at the
// land's mosaic, and the myth owned on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using e2e::PixelAt;
using e2e::Rgba;

// Three cells along the bottom row, each under one tile layer: one chain wins.
const std::string& kLevel = e2e::kOneChainLevel;
// Levels 1 and 5 deal red only.
const std::string kGameData = e2e::RedOnlyLevels({"level_1", "level_5"});

// To the board, on past the level's title until the field is in.
const std::string kToThePlay = e2e::kPlayerToTheBoard + "move 2 2\nwait 386\n";
// After the winning chain: once the time bonus counts, a click counts it
// at once, and the summary opens over the board with its tiles flying into
// the hero's shadow, which then shows its new fill. A click turns to the
// result page, and OK closes it.
std::string WinToTheSummary(const std::string& tiles, const std::string& hero, const std::string& result) {
    return e2e::ChainAlongRow(9, 3) + "move 2 2\nwait 300\nclick 400 300\nmove 2 2\nwait 100\nsnapshot " + tiles +
           "\nwait 100\nsnapshot " + hero + "\nclick 400 300\nmove 2 2\nwait 60\nsnapshot " + result +
           "\nmove 400 496\nwait 15\nclick 400 496\nwait 60\n" + e2e::kCloseTwice;
}

int IntAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
}

int Brightness(const Rgba& c) { return c.r + c.g + c.b; }

TEST(Summary, AWinShowsBothPagesAndWritesTheNewBestAndASlowerWinLeavesTheFileAlone) {
    e2e::TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);
    e2e::WriteFile(folder.path() + "/config/levels/level_2.lua", kLevel);  // where OK leads on
    e2e::Game game(home, folder.path());
    e2e::WritePlayer(game);
    const std::string tiles = home / "summary_tiles.png", hero = home / "summary_hero.png",
                      result = home / "summary_result.png";
    ASSERT_EQ(game.Run(kToThePlay + WinToTheSummary(tiles, hero, result)), 0);
    std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("level 1 complete"), std::string::npos) << log;

    // The level's score is all the player has (the profile started at 0),
    // and its time is the few seconds from the chain to the win.
    const std::string profile = e2e::ReadFile(game.UserDir() + "/profile_0.lua");
    const int score = IntAfter(profile, "score_0 = ");
    ASSERT_GT(score, 2000) << profile;
    const std::string best_file = game.UserDir() + "/level_0_1.lua";
    const std::string best = e2e::ReadFile(best_file);
    const int time = IntAfter(best, "time = { \"Tester\", ");
    EXPECT_GT(time, 1000) << best;
    EXPECT_LT(time, 10000) << best;
    EXPECT_EQ(best, "score = { \"Tester\", " + std::to_string(score) + " };\ntime = { \"Tester\", " +
                        std::to_string(time) + " };\n");

    const e2e::Picture t = e2e::LoadPicture(tiles), h = e2e::LoadPicture(hero), r = e2e::LoadPicture(result);
    ASSERT_EQ(t.w, 800);
    ASSERT_EQ(h.w, 800);
    ASSERT_EQ(r.w, 800);
    // The hero page: while the tiles fly the shadow is all dark (no level
    // of the location won before); then the first of its six levels has
    // lit the bottom fifth, and above that it stays dark.
    EXPECT_GT(Brightness(PixelAt(t, 400, 470)), 500) << "the summary's parchment";
    EXPECT_LT(Brightness(PixelAt(t, 350, 385)), 100) << "nothing lit before";
    EXPECT_LT(Brightness(PixelAt(h, 350, 250)), 180) << "the dark shadow";
    EXPECT_GT(Brightness(PixelAt(h, 350, 385)), Brightness(PixelAt(h, 350, 250)) + 20) << "its lit share";
    EXPECT_LT(Brightness(PixelAt(h, 350, 345)), 100) << "only a fifth is lit";
    // The result page: parchment where the hero's frame stood, and the OK button.
    EXPECT_GT(Brightness(PixelAt(r, 350, 250)), 500) << "the result page is up";
    const Rgba ok = PixelAt(r, 360, 496);
    EXPECT_TRUE(ok.r > 180 && ok.g > 130 && ok.b < 120) << "the OK button";

    // The same level again, won 20 s later: a lower score, a longer time.
    // The file is laid out by hand with the same bests; it must stay as it is.
    const std::string by_hand = "-- kept as it is\nscore = { \"Tester\", " + std::to_string(score) +
                                " }\ntime = { \"Tester\", " + std::to_string(time) + " }\n";
    e2e::WriteFile(best_file, by_hand);
    e2e::WritePlayer(game);
    const std::string tiles_2 = home / "summary_tiles_2.png", hero_2 = home / "summary_hero_2.png",
                      result_2 = home / "summary_result_2.png";
    ASSERT_EQ(game.Run(kToThePlay + "click 780 590\nmove 2 2\nfixed_ms 50\nwait 400\nfixed_ms 16\n" +
                       WinToTheSummary(tiles_2, hero_2, result_2)),
              0);
    e2e::KeepShots({tiles, hero, result, tiles_2, hero_2, result_2});
    log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    const int score_2 = IntAfter(e2e::ReadFile(game.UserDir() + "/profile_0.lua"), "score_0 = ");
    EXPECT_GT(score_2, 0);
    EXPECT_LT(score_2, score) << "less time left, less time bonus";
    EXPECT_EQ(e2e::ReadFile(best_file), by_hand);

    // Its result page names the bests where the first said they were new.
    const e2e::Picture r2 = e2e::LoadPicture(result_2);
    ASSERT_EQ(r2.w, 800);
    EXPECT_GT(e2e::PixelsChanged(r, r2, 200, 262, 600, 290), 100) << "the best score's line";
    EXPECT_GT(e2e::PixelsChanged(r, r2, 200, 390, 600, 418), 100) << "the best time's line";
    EXPECT_LT(e2e::PixelsChanged(r, r2, 200, 320, 600, 345), 20) << "the same title between them";
}

TEST(Summary, TheLandsLastBoardLevelRevealsItsHeroAndItsMythIsPresentedThenPlayGoesOn) {
    e2e::TempDir home;
    e2e::LevelFolder folder(kLevel, kGameData);  // a level folder of its own, which level 5 joins
    e2e::WriteFile(folder.path() + "/config/levels/level_5.lua", kLevel);
    e2e::Game game(home, folder.path());
    e2e::PlayerProfile player;
    player.level = 4;  // the fifth of the first land's six levels, the mosaic last
    e2e::WritePlayer(game, player);
    const std::string shadow = home / "reveal_shadow.png", hero = home / "reveal_hero.png",
                      myth = home / "reveal_myth.png", back = home / "reveal_back.png", next = home / "reveal_next.png";
    // The bonus counted, the tiles fly into a shadow four fifths lit; the
    // hero comes, and a click once he stands turns the page, which starts
    // the myth's presentation. The back key returns to the summary.
    const std::string script =
        kToThePlay + e2e::ChainAlongRow(9, 3) + "move 2 2\nwait 300\nclick 400 300\nmove 2 2\nwait 100\nsnapshot " +
        shadow + "\nwait 800\nsnapshot " + hero + "\nclick 400 300\nmove 2 2\nwait 330\nsnapshot " + myth +
        "\ntap ESCAPE\nwait 200\nsnapshot " + back +
        "\nmove 400 496\nwait 15\nclick 400 496\nmove 2 2\nwait 200\nsnapshot " + next + "\n" + e2e::kCloseTwice;
    ASSERT_EQ(game.Run(script), 0);
    e2e::KeepShots({shadow, hero, myth, back, next});
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("level 5 complete"), std::string::npos) << log;

    const e2e::Picture s = e2e::LoadPicture(shadow), h = e2e::LoadPicture(hero), m = e2e::LoadPicture(myth),
                       b = e2e::LoadPicture(back), n = e2e::LoadPicture(next);
    for (const e2e::Picture* p : {&s, &h, &m, &b, &n}) ASSERT_EQ(p->w, 800);
    // Four fifths of the shadow lit (brown), the top still dark.
    EXPECT_GT(Brightness(PixelAt(s, 400, 300)), 150) << "lit";
    EXPECT_LT(Brightness(PixelAt(s, 350, 225)), 180) << "dark at the top";
    // The hero in the frame: the sky of his portrait where the shadow was.
    const Rgba sky = PixelAt(h, 340, 225);
    EXPECT_GT(sky.b, sky.r + 40) << "the hero's portrait";
    // The myths' hall over the screen: its night sky beside the list.
    const Rgba night = PixelAt(m, 280, 120);
    EXPECT_LT(Brightness(night), 200) << "the hall of myths";
    EXPECT_GT(night.b, night.r);
    // Back on the summary's result page; then the map.
    EXPECT_GT(Brightness(PixelAt(b, 350, 250)), 500) << "the result page again";
    const Rgba ok = PixelAt(b, 360, 496);
    EXPECT_TRUE(ok.r > 180 && ok.g > 130 && ok.b < 120) << "its OK button";
    EXPECT_GT(e2e::PixelsChanged(b, n, 120, 100, 680, 540), 50000) << "the summary has given way";
    const Rgba land = PixelAt(n, 200, 160), marker = PixelAt(n, 340, 88);
    EXPECT_GT(land.g, land.r + 20) << "the first land lit";
    EXPECT_TRUE(marker.r > 200 && marker.g > 160 && marker.b < 140) << "the marker over the mosaic, level 6";

    const std::string profile = e2e::ReadFile(game.UserDir() + "/profile_0.lua");
    EXPECT_NE(profile.find("is_myth = { true,false,false,false,false,false,false,false,false };"), std::string::npos)
        << profile;
    EXPECT_NE(profile.find("level_0 = 5;"), std::string::npos) << profile;
}

}  // namespace
