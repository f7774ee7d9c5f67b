// The real program's opening comic, read as a new player reads it: after
// the difficulty each page shows as it was drawn, the next one fades in over
// it, "Back" is not there on the first page (a click on its place does
// nothing) and turns back from the second, and "Next" on the last page leads
// to the map.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_runner.h"

namespace {

using e2e::Picture;

Picture Page(int page) {
    return e2e::LoadPicture(std::string(OLTRAVIA_GAME_DIR) + "/pictures/a23_comics_1_" + std::to_string(page) + ".png");
}

// Pixels of a frame that differ from a page's picture, above the buttons'
// row or inside the "Back" button's place.
int OffThePage(const Picture& frame, const Picture& page) { return e2e::PixelsChanged(frame, page, 0, 0, 800, 520); }
int AtBack(const Picture& frame, const Picture& page) { return e2e::PixelsChanged(frame, page, 40, 535, 160, 585); }

// Pixels above the buttons where two pages differ clearly and a frame holds
// a colour between them, well away from both: a cross-fade caught halfway.
int Between(const Picture& frame, const Picture& from, const Picture& to) {
    int n = 0;
    for (int y = 0; y < 520; y += 2)
        for (int x = 0; x < 800; x += 2) {
            const e2e::Rgba a = e2e::PixelAt(from, x, y), b = e2e::PixelAt(to, x, y), f = e2e::PixelAt(frame, x, y);
            if (e2e::Diff(a, b) < 90) continue;
            n += e2e::Diff(f, a) > 20 && e2e::Diff(f, b) > 20 && e2e::Diff(f, a) < e2e::Diff(a, b) &&
                 e2e::Diff(f, b) < e2e::Diff(a, b);
        }
    return n;
}

TEST(ComicsPlay, TheOpeningComicIsReadPageByPageToTheMap) {
    e2e::TempDir home;
    e2e::Game game(home);
    auto shot = [&](const std::string& name) { return home / (name + ".png"); };
    auto next = [&](const std::string& then) {
        return "move 700 560\nwait 15\nclick 700 560\n" + then;
    };
    // The new player's Play and Normal, then the comic: "Back" tried on the
    // first page; "Next" with a look halfway through the change; "Back" from
    // the second page; "Next" three times to the end.
    std::string script = e2e::kToTheMainMenu + e2e::kNewPlayerEntered +
                         "move 400 190\nwait 15\nclick 400 190\nwait 25\nmove 400 292\nwait 15\nclick 400 292\nwait 80\n"
                         "move 400 560\nwait 15\nsnapshot " + shot("page0") + "\nmove 100 560\nwait 15\nclick 100 560\n"
                         "move 400 560\nwait 50\nsnapshot " + shot("page0_back") + "\n";
    script += next("wait 16\nsnapshot " + shot("change") + "\nwait 50\nsnapshot " + shot("page1") + "\n");
    script += "move 100 560\nwait 15\nclick 100 560\nwait 50\nmove 700 560\nwait 15\nsnapshot " + shot("back") + "\n";
    script += next("wait 50\n") + next("wait 50\nsnapshot " + shot("page2") + "\n") + next("wait 80\n");
    script += "move 400 420\nwait 40\nsnapshot " + shot("map") + "\nclose\nwait 30\nmove 304 378\nwait 12\n"
              "click 304 378\nwait 30\n";
    ASSERT_EQ(game.Run(script), 0);
    const Picture page0 = e2e::LoadPicture(shot("page0")), page0_back = e2e::LoadPicture(shot("page0_back")),
                  change = e2e::LoadPicture(shot("change")), page1 = e2e::LoadPicture(shot("page1")),
                  back = e2e::LoadPicture(shot("back")), page2 = e2e::LoadPicture(shot("page2")),
                  map = e2e::LoadPicture(shot("map"));
    for (const Picture* p : {&page0, &page0_back, &change, &page1, &back, &page2, &map}) ASSERT_EQ(p->w, 800);
    const Picture drawn[] = {Page(0), Page(1), Page(2)};
    for (const Picture& p : drawn) ASSERT_EQ(p.w, 800);

    EXPECT_LT(OffThePage(page0, drawn[0]), 50) << "the first page";
    EXPECT_LT(AtBack(page0, drawn[0]), 20) << "no Back on the first page";
    EXPECT_LT(OffThePage(page0_back, drawn[0]), 50) << "a click on Back's place turns nothing";
    EXPECT_GT(Between(change, drawn[0], drawn[1]), 2000) << "the second page fades in over the first";
    EXPECT_LT(OffThePage(page1, drawn[1]), 50) << "the second page";
    EXPECT_GT(AtBack(page1, drawn[1]), 500) << "Back from the second page on";
    EXPECT_LT(OffThePage(back, drawn[0]), 50) << "Back turns to the first page";
    EXPECT_LT(OffThePage(page2, drawn[2]), 50) << "the third page";
    for (const Picture& p : drawn) EXPECT_GT(OffThePage(map, p), 100000) << "the comic has left";
    const e2e::Rgba marker = e2e::PixelAt(map, 50, 165);
    EXPECT_TRUE(marker.r > 150 && marker.g > 100 && marker.b < 110) << "the map, its marker over level 1";
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
}

}  // namespace
