// The test drive replays a run exactly: two runs of one script on a fresh
// player meet the same deal on the first level, with the same sparks and
// flights, frame for frame. Scripts can then aim at cells and effects
// without depending on luck.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_runner.h"

namespace {

TEST(Drive, TwoRunsOfOneScriptShowTheSameFrames) {
    e2e::Picture field[2], later[2];
    for (int run = 0; run < 2; ++run) {
        e2e::TempDir home;
        e2e::Game game(home);
        const std::string a = home / "field.png", b = home / "later.png";
        ASSERT_EQ(game.Run(e2e::kToTheField + "snapshot " + a + "\n" + e2e::ChainAlongRow(9, 3) + "wait 20\nsnapshot " +
                           b + "\n" + e2e::kCloseTwice),
                  0)
            << game.Log();
        field[run] = e2e::LoadPicture(a);
        later[run] = e2e::LoadPicture(b);
        ASSERT_EQ(field[run].w, 800);
        ASSERT_EQ(later[run].w, 800);
    }
    EXPECT_EQ(e2e::PixelsChanged(field[0], field[1], 0, 0, 800, 600), 0) << "the same deal";
    EXPECT_EQ(e2e::PixelsChanged(later[0], later[1], 0, 0, 800, 600), 0) << "the same chain, flights and sparks";
}

}  // namespace
