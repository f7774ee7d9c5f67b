// The real program's close-request dialog: closing the window over the main
// menu opens a window of the sample data with two buttons; hovering one
// lights it, clicking "No" closes the window, and "Yes" quits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/e2e/game_runner.h"

namespace {

// Pixels of a rectangle that differ between two pictures by more than a little.
int Changed(const e2e::Picture& a, const e2e::Picture& b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.w + x) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a.px[i + c]) - b.px[i + c]));
            n += d > 40;
        }
    return n;
}

// Parchment: the panel's light, warm fill.
bool Parchment(const e2e::Picture& p, int x, int y) {
    const unsigned char* px = &p.px[(static_cast<std::size_t>(y) * p.w + x) * 4];
    return px[0] > 200 && px[1] > 180 && px[2] > 120 && px[0] > px[2] + 30;
}

TEST(Dialog, TheCloseRequestAsksAndItsButtonsAnswer) {
    e2e::TempDir home;
    e2e::Game game(home);
    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    // The main menu after the start screen and a new player's name; the window's close box opens the dialog
    // (250 ms to open); the pointer rests on "No", then on "Yes" (its glow runs),
    // "No" is clicked (200 ms to close); a second close and "Yes" quit.
    const std::string script = e2e::kToTheMainMenu + e2e::kNewPlayerEntered + "snapshot " + shot("menu") +
                               "\nmove 400 500\nclose\nwait 30\nsnapshot " + shot("open") +
                               "\nmove 476 378\nwait 20\nsnapshot " + shot("hover_no") +
                               "\nmove 304 378\nwait 20\nsnapshot " + shot("hover_yes") +
                               "\nclick 476 378\nwait 30\nsnapshot " + shot("closed") +
                               "\nclose\nwait 30\nclick 304 378\nwait 60\n";
    ASSERT_EQ(game.Run(script), 0);
    const e2e::Picture menu = e2e::LoadPicture(shot("menu")), open = e2e::LoadPicture(shot("open")),
                       no = e2e::LoadPicture(shot("hover_no")), yes = e2e::LoadPicture(shot("hover_yes")),
                       closed = e2e::LoadPicture(shot("closed"));
    for (const e2e::Picture* p : {&menu, &open, &no, &yes, &closed}) ASSERT_EQ(p->w, 800);

    EXPECT_FALSE(Parchment(menu, 400, 260));
    EXPECT_TRUE(Parchment(open, 400, 260)) << "the dialog's panel, centred";
    EXPECT_TRUE(Parchment(open, 300, 300));
    EXPECT_TRUE(Parchment(open, 520, 300));

    // The buttons around (476, 378) and (304, 378), 150 x 44.
    EXPECT_GT(Changed(open, no, 410, 360, 130, 36), 40) << "\"No\" lights up under the pointer";
    EXPECT_GT(Changed(no, yes, 240, 360, 130, 36), 40) << "\"Yes\" fades to its hovered look";
    EXPECT_GT(Changed(no, yes, 410, 360, 130, 36), 40) << "and \"No\" back to its own";

    EXPECT_FALSE(Parchment(closed, 400, 260)) << "\"No\" closed the window";
    EXPECT_LT(Changed(menu, closed, 0, 0, 800, 600), 1500) << "the main menu as it was (but the cursor)";

    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_FALSE(e2e::ReadFile(game.UserDir() + "/options.lua").empty()) << "\"Yes\" quit and saved";
}

TEST(Dialog, CancelWorksOnceTheWindowHasOpened) {
    e2e::TempDir home;
    e2e::Game game(home);
    auto shot = [&](const char* name) { return home / (std::string(name) + ".png"); };
    // Esc while the window still opens does nothing; once it is open, Esc closes it.
    const std::string script = e2e::kToTheMainMenu + e2e::kNewPlayerEntered + "close\nwait 2\ntap ESCAPE\nwait 30\nsnapshot " +
                               shot("still") + "\ntap ESCAPE\nwait 30\nsnapshot " + shot("gone") +
                               "\nclose\nwait 30\nclose\n";
    ASSERT_EQ(game.Run(script), 0);
    const e2e::Picture still = e2e::LoadPicture(shot("still")), gone = e2e::LoadPicture(shot("gone"));
    ASSERT_EQ(still.w, 800);
    ASSERT_EQ(gone.w, 800);
    EXPECT_TRUE(Parchment(still, 400, 260));
    EXPECT_FALSE(Parchment(gone, 400, 260));
}

}  // namespace
