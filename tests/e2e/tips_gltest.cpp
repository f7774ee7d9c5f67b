// The real program on the sample's first level with a player who has one
// tip still to see, the rules: it appears over the field once play starts,
// a click beside it or its OK closes it, the field goes on, and the
// player's saved profile no longer asks for that tip while every other
// stays; with its check box ticked first, tips are off from then on.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

constexpr int kRules = 2;

// A player at the first level with only the given tip left to see.
void WritePlayer(const e2e::Game& game, int tip) {
    e2e::PlayerProfile p;
    p.show_tips = true;
    p.tips = {tip};
    e2e::WritePlayer(game, p);
}

// Light samples of the middle of the tip's panel, under its texts and above
// its controls (300 in all): marble there, where the field shows cells and
// elements of every colour.
int Light(const e2e::Picture& p) {
    int n = 0;
    for (int y = 290; y < 310; y += 2)
        for (int x = 340; x < 460; x += 4) {
            const e2e::Rgba c = e2e::PixelAt(p, x, y);
            n += c.r > 190 && c.g > 190 && c.b > 180;
        }
    return n;
}

TEST(TipPlay, TheRulesTipAppearsOverTheLevelAndIsClosedForGood) {
    const struct {
        const char* how;
        std::string lines;
        bool tips_on;
    } cases[] = {
        {"a click beside it", "click 20 590\n", true},
        {"its OK", "move 530 382\nwait 15\nclick 530 382\nmove 2 2\n", true},
        {"the check box, then OK",
         "move 220 383\nwait 15\nclick 220 383\nwait 5\nmove 530 382\nwait 15\nclick 530 382\nmove 2 2\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        e2e::TempDir home;
        e2e::Game game(home);
        WritePlayer(game, kRules);
        const std::string tip = home / "tip.png", after = home / "after.png";
        // Start screen, main menu, the first level; play starts and the tip
        // follows within a few seconds.
        const std::string script = e2e::kPlayerToTheBoard + "move 2 2\nwait 749\nsnapshot " + tip + "\n" + c.lines +
                                   "wait 60\nsnapshot " + after + "\n" + e2e::kCloseTwice;
        ASSERT_EQ(game.Run(script), 0);
        e2e::KeepShots({tip, after});
        const std::string log = game.Log();
        EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
        const e2e::Picture t = e2e::LoadPicture(tip), a = e2e::LoadPicture(after);
        ASSERT_EQ(t.w, 800);
        ASSERT_EQ(a.w, 800);
        EXPECT_GT(Light(t), 270) << "the tip's panel over the field";
        EXPECT_LT(Light(a), 200) << "closed: the field again";

        const std::string profile = ReadFile(game.UserDir() + "/profile_0.lua");
        std::string expected;
        for (int i = 0; i < 37; ++i) expected += std::string(i ? "," : "") + "false";
        EXPECT_NE(profile.find("is_tip = { " + expected + " };"), std::string::npos) << profile;
        EXPECT_NE(profile.find(c.tips_on ? "is_show_tips = 1;" : "is_show_tips = 0;"), std::string::npos) << profile;
    }
}

}  // namespace
