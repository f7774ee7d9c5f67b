// Mouse cursors on a real headless frame: loading cursors.CURSORS, choosing
// by name, the system-arrow flag against the player's option, moving the
// mouse, and what CUR_Render puts on screen.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"
#include "engine/media/vid.h"
#include "tests/engine/log_capture.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ScopedCwd;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

// Alpha is left out, so two pixels that differ in alpha alone compare as equal.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// Lets a failed EXPECT_EQ print the colours as numbers.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0};

// An 8 x 4 picture: a red square on the left, a green one on the right.
// "blink" runs the two as frames of 100 ms.
const char* const kPictures = R"(
screen = {}
textures = { TEXTURES = { squares = "squares.png" } }
sprites = { SPRITES = {
  red = { "squares", 0, 0, 4, 4, 1, "", 0, 0, 0, "", 0, 0 },
  green = { "squares", 4, 0, 4, 4, 1, "", 0, 0, 0, "", 0, 0 },
  blink = { "squares", 0, 0, 4, 4, 2, 100, 0, 0, 0, "", 0, 0 },
} }
)";

// Each row is a sprite name, the hot spot x and y, and the flag asking for the system arrow. The
// flag is written both as a boolean and as a number. Lua itself treats 0 as true, but `blink` must
// still be drawn by the engine, so 0 has to be read here as no arrow.
const char* const kCursors = R"(
cursors = { CURSORS = {
  plain = { "red", 1, 2, false },
  blink = { "blink", 0, 0, 0 },
  arrow = { "green", 0, 0, 1 },
} }
)";

// Every test runs in its own temporary game directory with a real window. Load writes the engine
// data and starts the input, MoveTo moves the platform's pointer and runs one update, and
// RenderFrame returns the pixels to check. The members depend on their order: the directory comes
// first, then the path of the drive file, then the environment variable that points at it.
class Cur : public ::testing::Test {
protected:
    static constexpr int kW = 64, kH = 48;
    TempDir game;
    // The data names "squares.png" without a directory, so the working directory has to be the one
    // the picture is written to.
    ScopedCwd cwd{game.path()};
    // Under an empty test drive the pointer lives in game pixels with no
    // desktop behind it: where it is put is where it is read.
    const std::string drive = game / "nothing.drive";
    ScopedEnv env{{"OLTRAVIA_DRIVE", drive.c_str()}};
    testsupport::LogCapture log{game / "test.log"};

    // The drive file is written before the window starts, and the window is open before VID_Init.
    // The cursors are not loaded here but in Load, because each test brings its own table.
    void SetUp() override {
        MAIN_ResetParams();
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, game.path().c_str());
        MAIN_ScreenW = kW;
        MAIN_ScreenH = kH;
        MAIN_Windowed = true;
        MAIN_FrameDelta = 0;
        WriteFile(drive, "# no input: the tests move the pointer themselves\n");
        // Filled with zeros, and the loop does not write the third byte of a pixel, so blue stays
        // 0 everywhere.
        std::vector<unsigned char> px(8 * 4 * 4);
        for (int i = 0; i < 8 * 4; ++i) {
            // i % 8 is the column: pixels 0 to 3 are red and 4 to 7 green, and pixel 8 starts the
            // second row with red again.
            const bool left = i % 8 < 4;
            px[i * 4 + 0] = left ? 255 : 0;
            px[i * 4 + 1] = left ? 0 : 255;
            // Opaque, so the squares come out in their full colours over the black frame.
            px[i * 4 + 3] = 255;
        }
        // The last argument is the length of a row in bytes, 8 pixels of 4.
        ASSERT_NE(stbi_write_png((game / "squares.png").c_str(), 8, 4, 4, px.data(), 8 * 4), 0);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
    }
    // Undoes SetUp from the top down: the data is closed first so that CUR_Init finds none, and
    // the window goes after VID_Destroy.
    void TearDown() override {
        INI_Close();
        CUR_Init();  // with no data: cursors off for whoever runs next
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        MAIN_ResetParams();
        MAIN_ScreenW = MAIN_ScreenH = 0;
        MAIN_Windowed = false;
        MAIN_FrameDelta = 0;
    }

    // Runs the engine data `cursors` (after the pictures) and starts the input, which loads the cursors.
    void Load(const std::string& cursors, int system_cursor = 1) {
        // A test may call Load twice, so data from an earlier call is closed before its file is
        // overwritten.
        INI_Close();
        // The pictures come first in the file, as the cursor rows refer to their sprites by name.
        WriteFile(game / "q_engine_data.lua", kPictures + cursors);
        INI_Init();
        // A failed ASSERT leaves Load but not the test that called it, so the checks that follow
        // still run and may fail as well.
        ASSERT_FALSE(INI_Failed());
        // Has to be set before INPUT_Init, which takes the arrow's first state from it.
        MAIN_Params.system_cursor = system_cursor;
        ASSERT_EQ(INPUT_Init(), 1);
    }
    // The pointer moved to (x, y) and the frame that follows.
    static void MoveTo(float x, float y) {
        // Moves the platform's pointer alone. The engine's mouse position follows in the update,
        // and may differ from it when the pointer is outside the window.
        MAIN_Hge->Input_SetMousePos(x, y);
        INPUT_Update();
    }
    // Where the platform has the pointer, as opposed to INPUT_GetMouseX and INPUT_GetMouseY.
    // Comparing the two shows whether the engine moved the pointer or just its own position.
    static std::pair<float, float> Pointer() {
        float x = 0, y = 0;
        MAIN_Hge->Input_GetCursorPos(&x, &y);
        return {x, y};
    }
    static std::string RenderFrame() {
        EXPECT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        CUR_Render();
        std::string rgba;
        // The pixels are read while the scene is still open. The checks count on each frame
        // starting black, since an AllBlack check may follow a frame that showed a square.
        EXPECT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        MAIN_Hge->Gfx_EndScene();
        return rgba;
    }
    // Four bytes a pixel, row after row from the top: (20, 30) starts at byte (30 x 64 + 20) x 4 =
    // 7760. The bytes are read as unsigned so that full red is 255 and not -1. There is no range
    // check, so x and y must lie inside the frame.
    static Rgb At(const std::string& f, int x, int y) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(f.data()) + (y * kW + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // A 4 x 4 square of `colour` with its top-left at (x, y), on black.
    static void ExpectSquare(const std::string& f, int x, int y, Rgb colour) {
        // Two opposite corners and four neighbours fix both place and size. As the neighbours are
        // read too, the square needs a pixel of space on every side.
        EXPECT_EQ(At(f, x, y), colour) << "top-left at " << x << ", " << y;
        EXPECT_EQ(At(f, x + 3, y + 3), colour) << "bottom-right";
        EXPECT_EQ(At(f, x - 1, y), kBlack) << "left of it";
        EXPECT_EQ(At(f, x, y - 1), kBlack) << "above it";
        EXPECT_EQ(At(f, x + 4, y + 3), kBlack) << "right of it";
        EXPECT_EQ(At(f, x + 3, y + 4), kBlack) << "below it";
    }
    static bool AllBlack(const std::string& f) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (!(At(f, x, y) == kBlack)) return false;
        return true;
    }
    // Asks the platform, while INPUT_IsSystemCursor gives the engine's own view. The tests check
    // both.
    static bool ArrowHidden() { return MAIN_Hge->System_GetState(HGE_STATE_HIDE_MOUSE); }
};

// Having no cursors is a normal state and not an error. The second case leaves the `cursors` table
// out of the data altogether.
TEST_F(Cur, WithoutCursorsEverythingIsSilent) {
    struct Case {
        const char* name;
        const char* cursors;
    } cases[] = {{"empty table", "cursors = { CURSORS = {} }"}, {"no table", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Restart();  // each case's lines may repeat the last one's
        const std::size_t before = log.Text().size();
        Load(c.cursors, 0);  // the game's cursor option: no system arrow
        EXPECT_FALSE(CUR_IsOn());
        // With cursors off, CUR_SetNum reports success for any name, so game code that picks
        // cursors need not care whether there are any. With cursors on, an unknown name gives 0.
        EXPECT_EQ(CUR_SetNum("plain"), 1);
        EXPECT_EQ(CUR_SetNum("nope"), 1);
        MoveTo(10, 20);
        ASSERT_EQ(INPUT_GetMouseX(), 10);
        // The mouse itself works, as the line above shows, but the cursor's position stays at 0.
        EXPECT_EQ(CUR_GetX(), 0);
        EXPECT_EQ(CUR_GetY(), 0);
        CUR_SetPos(30, 30);
        // CUR_SetPos had no effect: neither the engine's position nor the platform's pointer has
        // left 10.
        EXPECT_EQ(INPUT_GetMouseX(), 10);
        EXPECT_EQ(Pointer().first, 10);
        // With cursors loaded, hiding them makes the window hold the mouse, and x = -5 would then
        // read as 1. Here it must change nothing, so the old 10 stays.
        CUR_SetVisible(false);
        MoveTo(-5, 5);
        EXPECT_EQ(INPUT_GetMouseX(), 10) << "the mouse stays free: not held inside the window";
        EXPECT_TRUE(AllBlack(RenderFrame()));
        const std::string logged = log.Text().substr(before);
        EXPECT_NE(logged.find("Q_CUR.CUR_Init: 0 mouse cursors has been loaded"), std::string::npos) << logged;
        EXPECT_EQ(logged.find("ERROR"), std::string::npos) << logged;
    }
}

TEST_F(Cur, TheGamesFourCursorsLoad) {
    // Covers the fixture's working directory until the test body ends, so TearDown is back in the
    // temporary one. INI_Init is called directly because Load would write test data.
    ScopedCwd in_game{OLTRAVIA_GAME_DIR};
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    ASSERT_EQ(INPUT_Init(), 1);
    EXPECT_NE(log.Text().find("Q_CUR.CUR_Init: 4 mouse cursors has been loaded"), std::string::npos) << log.Text();
    EXPECT_TRUE(CUR_IsOn());
    // Collects the indices to show that no two names share an entry. Together with the count of 4
    // in the log, these names are then the whole table.
    std::vector<int> found;
    for (const char* name : {"cursor_menu", "cursor_menu_active", "cursor_menu_hand", "cursor_geroy"}) {
        SCOPED_TRACE(name);
        const int i = CUR_Find(name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(std::count(found.begin(), found.end(), i), 0);
        found.push_back(i);
        EXPECT_EQ(CUR_SetNum(name), 1);
        EXPECT_EQ(CUR_GetCurrent(), i);
    }
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

TEST_F(Cur, AnUnknownNameIsLoggedAndTheCursorStays) {
    Load(kCursors);
    ASSERT_TRUE(CUR_IsOn());
    // Gives the test a known cursor to lose: a failed CUR_SetNum must leave this one selected.
    ASSERT_EQ(CUR_SetNum("plain"), 1);
    const int plain = CUR_GetCurrent();
    EXPECT_EQ(CUR_Find("plain"), plain);
    // Names are matched whole and with their case, so neither a capital letter nor a missing last
    // one finds `plain`.
    EXPECT_EQ(CUR_Find("Plain"), -1);
    EXPECT_EQ(CUR_Find("plai"), -1);
    EXPECT_EQ(CUR_SetNum("nope"), 0);
    EXPECT_NE(log.Text().find("[ ERROR :( ] Q_CUR.CUR_SetNum: cursor not found [nope]"), std::string::npos);
    EXPECT_EQ(CUR_GetCurrent(), plain);
    MoveTo(20, 30);
    // `plain` has its hot spot at (1, 2), so the mouse at (20, 30) puts the top-left corner at
    // (19, 28).
    ExpectSquare(RenderFrame(), 19, 28, kRed);
}

TEST_F(Cur, RenderDrawsAtTheMouseLessTheHotSpot) {
    Load(kCursors);
    ASSERT_EQ(CUR_SetNum("plain"), 1);  // hot spot (1, 2)
    MoveTo(20, 30);
    // The cursor's position is that of the mouse. The hot spot is taken off in drawing alone.
    EXPECT_EQ(CUR_GetX(), 20);
    EXPECT_EQ(CUR_GetY(), 30);
    ExpectSquare(RenderFrame(), 19, 28, kRed);
    MoveTo(40, 10);
    ExpectSquare(RenderFrame(), 39, 8, kRed);

    CUR_SetVisible(false);
    EXPECT_TRUE(AllBlack(RenderFrame()));
    // Hidden, the engine cursor no longer frees the mouse: it is held inside the window.
    MoveTo(-10, 10);
    EXPECT_EQ(INPUT_GetMouseX(), 1);
    // Holding moves the real pointer as well, from -10 to 1.
    EXPECT_EQ(Pointer().first, 1);
    CUR_SetVisible(true);
    MoveTo(-10, 20);
    EXPECT_EQ(INPUT_GetMouseX(), 1);
    // Visible again, the cursor frees the mouse: the pointer stays outside at -10 while the engine
    // keeps the last position it read inside.
    EXPECT_EQ(Pointer().first, -10);
}

// Game code may select the same cursor over and over, which must not send its animation back to
// the first frame each time.
TEST_F(Cur, SelectingTheCurrentCursorAgainKeepsItsAnimation) {
    Load(kCursors);
    ASSERT_EQ(CUR_SetNum("blink"), 1);
    MoveTo(20, 30);
    ExpectSquare(RenderFrame(), 20, 30, kRed);
    // Between 100 and 200 ms, so the second picture is due and a third step is not.
    MAIN_FrameDelta = 150;  // past the first frame's 100 ms
    INPUT_Update();
    // Back to 0 before drawing, so the green picture shows that the update moved the animation on,
    // and the later frames stand still.
    MAIN_FrameDelta = 0;
    ExpectSquare(RenderFrame(), 20, 30, kGreen);

    EXPECT_EQ(CUR_SetNum("blink"), 1);
    ExpectSquare(RenderFrame(), 20, 30, kGreen);
    // Leaving for another cursor and coming back does restart it, so the red first picture is
    // expected again.
    EXPECT_EQ(CUR_SetNum("plain"), 1);
    EXPECT_EQ(CUR_SetNum("blink"), 1);
    ExpectSquare(RenderFrame(), 20, 30, kRed);
}

TEST_F(Cur, TheArrowFlagAgainstThePlayersOption) {
    // The option allows the system arrow: a cursor that asks for it shows the arrow instead of itself.
    Load(kCursors, 1);
    ASSERT_EQ(CUR_SetNum("plain"), 1);
    MoveTo(20, 30);
    // The option alone does not bring up the arrow: `plain` does not ask for it, so the engine
    // draws its own cursor.
    EXPECT_TRUE(ArrowHidden());
    EXPECT_FALSE(INPUT_IsSystemCursor());
    ExpectSquare(RenderFrame(), 19, 28, kRed);

    ASSERT_EQ(CUR_SetNum("arrow"), 1);
    EXPECT_FALSE(ArrowHidden());
    EXPECT_TRUE(INPUT_IsSystemCursor());
    // The platform's arrow is not part of the frame read back, so black means the engine drew no
    // cursor of its own.
    EXPECT_TRUE(AllBlack(RenderFrame()));
    CUR_SetPos(40, 40);  // the player's arrow is not moved by the game
    EXPECT_EQ(INPUT_GetMouseX(), 20);
    EXPECT_EQ(Pointer().first, 20);

    ASSERT_EQ(CUR_SetNum("plain"), 1);
    EXPECT_TRUE(ArrowHidden());
    ExpectSquare(RenderFrame(), 19, 28, kRed);

    // The option forbids the arrow: the same cursor is drawn, until the option changes.
    Load(kCursors, 0);
    ASSERT_EQ(CUR_SetNum("arrow"), 1);
    MoveTo(20, 30);
    EXPECT_TRUE(ArrowHidden());
    EXPECT_FALSE(INPUT_IsSystemCursor());
    ExpectSquare(RenderFrame(), 20, 30, kGreen);
    // Switches the option while `arrow` stays selected. The change must take effect without
    // another CUR_SetNum.
    INPUT_ShowSystemCursor(true);
    EXPECT_FALSE(ArrowHidden());
    EXPECT_TRUE(AllBlack(RenderFrame()));
}

TEST_F(Cur, SetPosClampsAndMovesThePointer) {
    Load(kCursors);
    ASSERT_EQ(CUR_SetNum("plain"), 1);
    struct Case {
        int x, y;
        // Where the position ends up: within 0 to 63 across and 0 to 47 down. This reaches 0,
        // unlike a pointer held by the window, which stops at 1.
        int mx, my;
    } cases[] = {{-5, 10000, 0, kH - 1}, {10000, -5, kW - 1, 0}, {40, 30, 40, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // A common start away from the edges, so the result comes from CUR_SetPos and not from the
        // case before.
        MoveTo(10, 10);
        CUR_SetPos(c.x, c.y);
        EXPECT_EQ(CUR_GetX(), c.mx);
        EXPECT_EQ(CUR_GetY(), c.my);
        EXPECT_EQ(Pointer(), std::make_pair(float(c.mx), float(c.my)));
        // The next update must not undo the move. At an edge such as x = 0 the free pointer counts
        // as outside the window, and the position set above is kept.
        INPUT_Update();
        EXPECT_EQ(INPUT_GetMouseX(), c.mx);
        EXPECT_EQ(INPUT_GetMouseY(), c.my);
        EXPECT_EQ(CUR_GetX(), c.mx);
        EXPECT_EQ(CUR_GetY(), c.my);
    }
}

TEST_F(Cur, MoreThanTwentyEntriesStopAtTwenty) {
    std::string cursors = "cursors = { CURSORS = {\n";
    std::vector<std::string> names;
    for (int i = 1; i <= 21; ++i) {
        // Room for "c21" and its terminator. Two digits give all names the same length, so none is
        // the beginning of another.
        char name[8];
        std::snprintf(name, sizeof name, "c%02d", i);
        names.push_back(name);
        cursors += "  " + names.back() + " = { \"red\", 0, 0, false },\n";
    }
    Load(cursors + "} }\n");
    const std::string text = log.Text();
    EXPECT_NE(text.find("Q_CUR.CUR_Init: 20 mouse cursors has been loaded"), std::string::npos) << text;
    // Ends with the opening quote, so the name of the entry left out starts right behind it.
    const std::string head = "Q_CUR.CUR_Init: mouse cursors array is overfilled: \"";
    const std::size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t from = at + head.size();
    // The name is taken from the log and not assumed to be c21, because string keys in a Lua table
    // have no fixed order.
    const std::string left_out = text.substr(from, text.find('"', from) - from);
    EXPECT_NE(text.find("\"" + left_out + "\" and later ones left out"), std::string::npos);
    EXPECT_TRUE(CUR_IsOn());
    int loaded = 0;
    // Adds 1 for each name found. With 20 found, and the one named in the log not among them, the
    // message and the table agree.
    for (const std::string& n : names) loaded += CUR_Find(n.c_str()) >= 0;
    EXPECT_EQ(loaded, 20);
    EXPECT_EQ(CUR_Find(left_out.c_str()), -1);
}

// One bad row beside a good one turns all cursors off instead of dropping just that row, yet
// INPUT_Init still returns 1.
TEST_F(Cur, ABrokenEntryLeavesCursorsOff) {
    struct Case {
        const char* name;
        const char* entry;
    } cases[] = {
        {"no hot spot y", "bad = { \"red\", 0 }"},
        {"no hot spot", "bad = { \"red\" }"},
        {"an empty row", "bad = {}"},
        {"a sprite that does not exist", "bad = { \"nowhere\", 0, 0, false }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Restart();  // each case's lines may repeat the last one's
        const std::size_t before = log.Text().size();
        // Start-up goes on, and the arrow follows the player's option.
        Load(std::string("cursors = { CURSORS = { good = { \"red\", 0, 0, false }, ") + c.entry + " } }", 1);
        EXPECT_FALSE(CUR_IsOn());
        // The failure shows in CUR_Init's own result, and trying again with the same data fails
        // again.
        EXPECT_EQ(CUR_Init(), 0);
        EXPECT_FALSE(CUR_IsOn());
        EXPECT_FALSE(ArrowHidden());
        EXPECT_TRUE(INPUT_IsSystemCursor());
        // Even the good row was not kept: this is the success reported for any name while cursors
        // are off, and the position below stays 0.
        EXPECT_EQ(CUR_SetNum("good"), 1);
        MoveTo(20, 30);
        EXPECT_EQ(CUR_GetX(), 0);
        INPUT_ShowSystemCursor(false);  // even with the arrow off nothing is drawn
        EXPECT_TRUE(AllBlack(RenderFrame()));
        // No count is logged after a failed load, whereas an empty table logs a count of 0.
        EXPECT_EQ(log.Text().substr(before).find("mouse cursors has been loaded"), std::string::npos);
    }
}

}  // namespace
