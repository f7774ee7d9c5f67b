// The real program's screen flow: past its logos the start screen loads, and on
// a key fades dark; the transition step swaps in the main menu and fades
// light again. Closing the window there asks first; a second close quits
// and saves.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_runner.h"

namespace {

// Mean brightness of a picture's pixels.
double Brightness(const e2e::Picture& p) {
    double sum = 0;
    for (std::size_t i = 0; i + 3 < p.px.size(); i += 4) sum += p.px[i] + p.px[i + 1] + p.px[i + 2];
    return p.px.empty() ? -1 : sum / (3.0 * p.w * p.h);
}

TEST(ScreenFlow, FromTheStartScreenThroughBothFadesToTheMainMenu) {
    e2e::TempDir home;
    e2e::Game game(home);
    const std::string start = home / "start.png", dark = home / "dark.png", menu = home / "menu.png";
    // Past the logos and 40 frames more: the loading is done; the key leaves; 30 frames later
    // the dark fade is at its end, 40 more and the light fade over the main menu is done.
    ASSERT_EQ(game.Run(e2e::kPastTheLogos + "wait 40\nsnapshot " + start + "\ntap SPACE\nwait 31\nsnapshot " + dark +
                       "\nwait 40\nsnapshot " + menu + "\nclose\nwait 3\nclose\n"),
              0);
    const e2e::Picture s = e2e::LoadPicture(start), d = e2e::LoadPicture(dark), m = e2e::LoadPicture(menu);
    ASSERT_EQ(s.w, 800);
    ASSERT_EQ(d.w, 800);
    ASSERT_EQ(m.w, 800);
    const e2e::Difference back = e2e::DifferenceFromBackground(s, e2e::LoadPicture(e2e::kBackground));
    EXPECT_LT(back.count, 40000) << "the start screen, fully lit, with its bar and play picture";
    EXPECT_LT(Brightness(d), 8) << "the dark fade at its end";
    EXPECT_GT(Brightness(m), 12) << "light again";
    EXPECT_GT(e2e::DifferenceFromBackground(m, e2e::LoadPicture(e2e::kBackground)).count, 300000)
        << "over the main menu, not the start screen";

    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    // The second close quit with exit code 1: the player's files were saved.
    EXPECT_FALSE(e2e::ReadFile(game.UserDir() + "/options.lua").empty());
}

}  // namespace
