// End to end on the sample's first mosaic level (level 6, the temple): the
// game shuffles the picture, the test reads the layout back from a frame,
// answers with the clicks of the swaps that put every piece back, and sees
// the finished picture. On the way the pieces hide while the window has
// lost the focus. The win goes on as a player sees it: its caption, the
// box that offers the new wallpaper, the wallpapers window with it open,
// and the map at the next land's first level, which the profile on disk
// holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/game_runner.h"

namespace {

using e2e::Picture;
using e2e::PixelAt;
using testsupport::TempDir;
using testsupport::WriteFile;

// Where the picture and its pieces lie on the screen, and in its texture.
constexpr int kLeft = 40, kTop = 120, kCellW = 100, kCellH = 75, kCols = 4, kRows = 4;
constexpr int kClosedTop = 300;  // the closed look under the picture in its texture
constexpr int kInset = 4;        // the pieces' bevel stays out of the comparisons

// The written player's clicks to the level (no short help before a mosaic:
// the level opens as the clicks end), and the picture and its model in.
const std::string kToTheMosaic = e2e::kPlayerToTheBoard + "move 2 2\nwait 336\n";

// The frame once the game has written it whole.
Picture AwaitPicture(const std::string& file, pid_t game) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (std::chrono::steady_clock::now() < until) {
        Picture p = e2e::LoadPicture(file);
        if (p.w == 800 && p.h == 600) return p;
        int status = 0;
        if (::waitpid(game, &status, WNOHANG) == game) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

// How far the screen's cell (col, row) is from part (sc, sr) of the texture
// at `top`: the mean channel difference over the cell's inside.
double Distance(const Picture& frame, int col, int row, const Picture& texture, int sc, int sr, int top) {
    long long sum = 0, n = 0;
    for (int y = kInset; y < kCellH - kInset; y += 2)
        for (int x = kInset; x < kCellW - kInset; x += 2) {
            const e2e::Rgba a = PixelAt(frame, kLeft + col * kCellW + x, kTop + row * kCellH + y);
            const e2e::Rgba b = PixelAt(texture, sc * kCellW + x, top + sr * kCellH + y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            n += 3;
        }
    return static_cast<double>(sum) / n;
}

// The share of the cell's inside that shows part (sc, sr) of the texture.
double Matching(const Picture& frame, int col, int row, const Picture& texture, int sc, int sr, int top) {
    int same = 0, n = 0;
    for (int y = kInset; y < kCellH - kInset; ++y)
        for (int x = kInset; x < kCellW - kInset; ++x, ++n)
            same += e2e::Diff(PixelAt(frame, kLeft + col * kCellW + x, kTop + row * kCellH + y),
                              PixelAt(texture, sc * kCellW + x, top + sr * kCellH + y)) <= 6;
    return static_cast<double>(same) / n;
}

// A game a failed assertion leaves running is stopped with the test.
struct Reaper {
    pid_t pid;
    ~Reaper() {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
};

// The part each cell shows, when every cell shows a closed part and each
// part shows once.
bool ReadLayout(const Picture& frame, const Picture& texture, std::vector<int>& shows) {
    std::set<int> parts;
    for (int p = 0; p < kCols * kRows; ++p) {
        double best = 1e9;
        for (int q = 0; q < kCols * kRows; ++q) {
            const double d = Distance(frame, p % kCols, p / kCols, texture, q % kCols, q / kCols, kClosedTop);
            if (d < best) best = d, shows[p] = q;
        }
        if (best >= 8.0) return false;
        parts.insert(shows[p]);
    }
    return parts.size() == shows.size();
}

int Lightness(const e2e::Rgba& c) { return c.r + c.g + c.b; }
bool Gilded(const e2e::Rgba& c) { return c.r > 180 && c.g > 120 && c.b < 120; }

// The share of a 120×90 thumbnail at (x, y) of the frame that matches the
// one at (tx, ty) of the thumbnails' picture (its edges left out).
double Shows(const Picture& frame, int x, int y, const Picture& thumbs, int tx, int ty) {
    int same = 0, n = 0;
    for (int dy = 6; dy < 84; ++dy)
        for (int dx = 6; dx < 114; ++dx, ++n)
            same += e2e::Diff(PixelAt(frame, x + dx, y + dy), PixelAt(thumbs, tx + dx, ty + dy)) <= 12;
    return static_cast<double>(same) / n;
}

std::string CellPoint(int p) {
    return std::to_string(kLeft + (p % kCols) * kCellW + kCellW / 2) + " " +
           std::to_string(kTop + (p / kCols) * kCellH + kCellH / 2);
}

TEST(Mosaic, AShuffledPictureReadBackIsSwappedWholeByClicks) {
    TempDir home;
    e2e::Game game(home);
    e2e::PlayerProfile player;
    player.level = 5;
    player.score = 4200;
    e2e::WritePlayer(game, player);
    const Picture texture = e2e::LoadPicture(std::string(OLTRAVIA_GAME_DIR) + "/pictures/a1m_picture_1.png");
    ASSERT_EQ(texture.w, 600);

    const std::string shuffled = home / "shuffled.png", hidden = home / "hidden.png", done = home / "done.png";
    const pid_t pid = game.Start(std::string(kToTheMosaic) + "snapshot " + shuffled +
                                 "\nfocus lost\nwait 2\nsnapshot " + hidden + "\nfocus gained\nwait 2\n");
    Reaper reaper{pid};
    const Picture frame = AwaitPicture(shuffled, pid);
    ASSERT_EQ(frame.w, 800) << game.Log();

    // Which part each cell shows: the closed part nearest to it. A start
    // box over the picture is answered with its Play button first.
    std::vector<int> shows(kCols * kRows);
    if (!ReadLayout(frame, texture, shows)) {
        const std::string after_box = home / "after_box.png";
        // The pieces hide again without the focus once the box is gone.
        game.Append("click 312 496\nmove 2 2\nwait 240\nsnapshot " + after_box + "\nfocus lost\nwait 2\nsnapshot " +
                    hidden + "\nfocus gained\nwait 2\n");
        const Picture again = AwaitPicture(after_box, pid);
        ASSERT_EQ(again.w, 800) << game.Log();
        ASSERT_TRUE(ReadLayout(again, texture, shows)) << "the shuffled pieces show";
    }
    for (int p = 0; p < kCols * kRows; ++p) EXPECT_NE(shows[p], p) << "cell " << p << " is out of place";

    // Each swap brings cell p its own part from where it shows.
    std::string clicks;
    int swaps = 0;
    for (int p = 0; p < kCols * kRows; ++p) {
        if (shows[p] == p) continue;
        int from = 0;
        while (shows[from] != p) ++from;
        std::swap(shows[p], shows[from]);
        clicks += "click " + CellPoint(p) + "\nwait 3\nclick " + CellPoint(from) + "\nwait 50\n";
        ++swaps;
    }
    EXPECT_LT(swaps, kCols * kRows);
    // After the last swap, over the finished picture its caption; then the
    // box and its Open, the wallpapers window and its Close, and the map.
    const std::string box = home / "box.png", wallpapers = home / "wallpapers.png", map = home / "map.png";
    game.Append(clicks + "wait 30\nsnapshot " + done + "\nwait 170\nsnapshot " + box +
                "\nmove 400 496\nwait 15\nclick 400 496\nmove 2 2\nwait 200\nsnapshot " + wallpapers +
                "\nmove 570 496\nwait 15\nclick 570 496\nmove 2 2\nwait 250\nsnapshot " + map + "\n" +
                e2e::kCloseTwice);
    ASSERT_EQ(e2e::Game::Wait(pid), 0);
    e2e::KeepShots({shuffled, hidden, done, box, wallpapers, map});
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("level 6 complete"), std::string::npos) << log;

    // Without the focus the pieces are hidden: the picture's bed shows.
    const Picture h = e2e::LoadPicture(hidden);
    ASSERT_EQ(h.w, 800);
    for (int p = 0; p < kCols * kRows; ++p) {
        const e2e::Rgba bed = PixelAt(h, kLeft + (p % kCols) * kCellW + 50, kTop + (p / kCols) * kCellH + 37);
        EXPECT_LT(bed.r + bed.g + bed.b, 120) << "cell " << p << " hidden";
    }
    // Solved: every cell shows its own part in the picture's open look (a
    // caption of the finish may lie over some of it).
    const Picture d = e2e::LoadPicture(done);
    ASSERT_EQ(d.w, 800);
    for (int p = 0; p < kCols * kRows; ++p)
        EXPECT_GT(Matching(d, p % kCols, p / kCols, texture, p % kCols, p / kCols, 0), 0.6) << "cell " << p;

    // Its caption's letters over the picture's middle.
    int letters = 0;
    for (int y = 258; y < 302; ++y)
        for (int x = 210; x < 440; ++x)
            letters += e2e::Diff(PixelAt(d, x, y), PixelAt(texture, x - kLeft, y - kTop)) > 40;
    EXPECT_GT(letters, 1000) << "\"Mosaic complete!\"";
    // The box over the board: parchment and its one button.
    const Picture b = e2e::LoadPicture(box);
    ASSERT_EQ(b.w, 800);
    EXPECT_GT(Lightness(PixelAt(b, 400, 460)), 600) << "the box's parchment";
    EXPECT_TRUE(Gilded(PixelAt(b, 360, 496))) << "its Open button";
    // The wallpapers window shows the second wallpaper open, the third locked.
    const Picture w = e2e::LoadPicture(wallpapers);
    const Picture thumbs = e2e::LoadPicture(std::string(OLTRAVIA_GAME_DIR) + "/pictures/a21_wallpapers.png");
    ASSERT_EQ(w.w, 800);
    ASSERT_GT(thumbs.w, 0);
    EXPECT_GT(Shows(w, 340, 171, thumbs, 128, 0), 0.8) << "the new wallpaper, open";
    EXPECT_LT(Shows(w, 510, 171, thumbs, 256, 0), 0.5) << "the next one still locked";
    EXPECT_GT(Shows(w, 510, 171, thumbs, 256, 96), 0.8);
    // The map: the marker stands over level 7, the next land's first point.
    const Picture m = e2e::LoadPicture(map);
    ASSERT_EQ(m.w, 800);
    EXPECT_TRUE(Gilded(PixelAt(m, 450, 160))) << "the marker at level 7";
    EXPECT_FALSE(Gilded(PixelAt(m, 350, 110))) << "and not at the mosaic";

    // On disk: the next level, and the wallpaper owned.
    const std::string profile = e2e::ReadFile(game.UserDir() + "/profile_0.lua");
    EXPECT_NE(profile.find("level_0 = 6;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("max_level_0 = 6;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("is_wallpaper = { true,true,false,false,false };"), std::string::npos) << profile;
}

}  // namespace
