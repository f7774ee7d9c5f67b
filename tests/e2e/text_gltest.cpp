// The real program prints text from the data set in a baked font: the start
// screen's loading line appears, white on the background, centred where its
// static text puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/e2e/game_runner.h"

namespace {

TEST(GameText, TheStartScreenPrintsItsLoadingLine) {
    e2e::TempDir home;
    e2e::Game game(home);
    const std::string shot = home / "frame.png";
    ASSERT_EQ(game.Run(e2e::kPastTheLogos + "snapshot " + shot + "\nclose\n"), 0);
    const e2e::Picture frame = e2e::LoadPicture(shot);
    const e2e::Picture back = e2e::LoadPicture(e2e::kBackground);
    ASSERT_EQ(frame.w, 800);
    ASSERT_EQ(back.w, 800);

    // The line "a13_loading" is centred on (400, 548) in font_medium_white (24 px high).
    int count = 0;
    double sum_x = 0;
    int left = 800, right = 0;
    for (int y = 530; y < 566; ++y)
        for (int x = 200; x < 600; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * frame.w + x) * 4;
            const bool white = frame.px[i] > 235 && frame.px[i + 1] > 235 && frame.px[i + 2] > 235;
            const bool was_white = back.px[i] > 235 && back.px[i + 1] > 235 && back.px[i + 2] > 235;
            if (!white || was_white) continue;
            ++count;
            sum_x += x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    ASSERT_GT(count, 200) << "glyph pixels of the loading line";
    EXPECT_NEAR(sum_x / count, 400, 12) << "centred on x = 400";
    EXPECT_GT(right - left, 120) << "a whole line, not one glyph";
    EXPECT_LT(right - left, 300);
    EXPECT_EQ(game.Log().find("[ ERROR"), std::string::npos) << game.Log();
}

}  // namespace
