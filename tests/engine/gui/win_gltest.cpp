// Windows on a real headless frame: loading sets and descriptions, the hit
// area's bounding box and centring, the pointer (drag, release outside),
// sharing a set's sprites between windows, overfilled tables, the dim
// overlay and element effects, and every window of the game's own data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/input/act.h"
#include "engine/input/input.h"
#include "engine/media/vid.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"

namespace {

using testsupport::ScopedCwd;
using testsupport::ScopedEnv;
using testsupport::WriteFile;

// Plain rectangles for sprites, one cursor (windows read the pointer through
// it), and sets and descriptions the cases below use.
const std::string kBase = R"(
screen = {}
local function plain(w, h, r, g, b)
  return { "", w, h, 255, r, g, b, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 }
end
sprites = { SPRITES = {
  pointer = plain(1, 1, 0, 0, 0),
  box_back = plain(200, 100, 255, 0, 0),
  box_pin = plain(10, 10, 0, 0, 255),
  sh_a = plain(10, 10, 0, 255, 0),
  sh_b = plain(10, 10, 0, 255, 0),
} }
cursors = { CURSORS = { pointer = { "pointer", 0, 0, false } } }
FX = { no_fx = {} }
)";

// The sets and descriptions the cases share. A set row gives the sprite name, the number of
// rectangles, the number of circles, then x, y, w, h for each rectangle and x, y, r for each
// circle: sh_a has two rectangles and a circle of radius 5 at (50, 50). An element of a
// description is four values: sprite name, x, y and the drawn flag. Many checks below count on
// these exact numbers, and several entries are broken on purpose.
const std::string kWindows = R"(
windows_res = {
  BOX = { tile = { { "box_back", 1, 0, 0, 0, 200, 100 } }, other = { { "box_pin", 0, 1, 5, 5, 5 } } },
  SHAPES = { tile = { { "sh_a", 2, 1, 0, 0, 10, 10, 20, 0, 10, 10, 50, 50, 5 } }, other = { { "sh_b", 0, 0 } } },
}
local function box(movable, borders)
  return { res_name = "BOX", start_xy = { 400, 300 }, is_movable = movable, is_movable_check_borders = borders,
           element0 = { "box_back", 0, 0, true } }
end
windows_sd = {
  box = box(true, true),
  box_free = box(true, false),
  box_fixed = box(false, true),
  shapes = { res_name = "SHAPES", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
             element0 = { "sh_a", 10, 20, false } },
  upleft = { res_name = "SHAPES", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
             element0 = { "sh_a", -100, -100, true } },
  no_shapes = { res_name = "SHAPES", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
                element0 = { "sh_b", 30, 30, true } },
  empty = { res_name = "SHAPES", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true },
  gappy = { res_name = "BOX", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
            element0 = { "box_back", 0, 0, true, "box_pin", 1, 2, false },
            element1 = { "box_pin", 3, 4, true }, element3 = { "box_pin", 5, 6, true } },
  short = { res_name = "BOX", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
            element0 = { "box_back", 0, 0, true, "box_pin", nil, 7, true, "box_pin", 8, 9, true, "box_pin", 1, 1 } },
  bad_element = { res_name = "BOX", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
                  element0 = { "box_back", 0, 0, true, "zzz", 0, 0, true } },
  lost_set = { res_name = "NOPE", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
               element0 = { "box_back", 0, 0, true } },
  no_res = { start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true,
             element0 = { "box_back", 0, 0, true } },
  no_start = { res_name = "BOX", start_xy = { 10 }, is_movable = true, is_movable_check_borders = true,
               element0 = { "box_back", 0, 0, true } },
}
)";

// Under an empty test drive the pointer lives in game pixels: where it is
// put is where it is read. It must be in place before the interface is made.
struct EmptyDrive {
    // The order of these three members matters: file is built from folder, and env takes its text
    // from file. Members are initialised in the order they are declared, so moving one up would
    // read another before it exists.
    testsupport::TempDir folder;
    const std::string file = folder / "nothing.drive";
    ScopedEnv env{{"OLTRAVIA_DRIVE", file.c_str()}};
    // This body runs after env has been set, so the variable names the file a moment before the
    // file is there. That is enough, since the input is not started until a test body runs.
    EmptyDrive() { WriteFile(file, "# no input: the tests move the pointer themselves\n"); }
};

// Base classes are built in the order they are listed, so the drive variable is set before
// EngineFolderTest is constructed and remains until that is destroyed. Swapping the two bases
// would break this.
class Win : private EmptyDrive, public testsupport::EngineFolderTest {
protected:
    // The frame size of all the cases. At also uses kW as the row length of the frame it reads, so
    // the window must really be opened at this size.
    static constexpr int kW = 800, kH = 600;

    // Brings the engine up on the Lua text in `data`. The settings come first because the later
    // steps read their tables from them, and the window comes before the video, whose sprites are
    // drawn on it. WIN_Init is last: it reads the sets and descriptions, and its log lines are
    // what the loading cases check.
    void Start(const std::string& data) {
        UseFreshParams();
        StartSettings(data);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        MAIN_ScreenW = kW;
        MAIN_ScreenH = kH;
        // The same step of 20 ms given twice, in milliseconds here and in seconds on the next
        // line. ElementEffectsStartOverWhenTheyEnd computes its expected values from this step, so
        // a change here changes them too.
        MAIN_FrameDelta = 20;
        MAIN_Hge->Timer_SetDelta(0.02f);
        ASSERT_TRUE(VID_Init());
        ACT_Init();
        ASSERT_EQ(INPUT_Init(), 1);
        ASSERT_EQ(SCRCONV_Init(), 1);
        ASSERT_EQ(WIN_Init(), 1);
    }
    // Takes things down from the top: windows, settings, input, video, then the window system. The
    // windows are deleted with release while the sprite table still stands. The screen size goes
    // back to 800 x 600 because these are globals that outlive the fixture.
    void TearDown() override {
        for (WIN_Num n = 0; n < WIN_MAX_WINDOWS; ++n)
            if (WIN_Windows[n].used) WIN_Delete(n, true);
        // The settings are closed before the input is started again, which is how INPUT_Init finds
        // no cursor data.
        INI_Close();
        INPUT_Init();  // with no data: cursors off for whoever runs next
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        MAIN_ScreenW = 800;
        MAIN_ScreenH = 600;
        MAIN_FrameDelta = 0;
        EngineFolderTest::TearDown();
    }

    // Only puts the pointer there. The window learns of it at the next Frame, so a move and a
    // button change made before one Frame arrive together.
    static void MoveTo(int x, int y) { MAIN_Hge->Input_SetMousePos(static_cast<float>(x), static_cast<float>(y)); }
    // Queues one event per call and keeps no record of the button's state, so the tests must pair
    // each press with a release themselves.
    static void Button(bool down) {
        HgeInputEvent e;
        e.type = down ? HGE_EVENT_BUTTON_DOWN : HGE_EVENT_BUTTON_UP;
        e.key = HGE_BUTTON_LEFT;
        MAIN_Hge->Input_InjectEvent(e);
    }
    // One frame: the input, then the window's update.
    static void Frame(WIN_Num num) {
        // The input is read first so that the window's update sees this frame's pointer and
        // button, not those of the frame before.
        INPUT_Update();
        WIN_Update(num);
    }
    // Looks a description up by name, as the tests do not rely on its place in the table. A
    // missing name fails the test but still answers row 0, so that the table is not indexed with
    // -1 and the remaining checks can run.
    static const WIN_Desc& Desc(const char* name) {
        const int d = WIN_FindDesc(name);
        EXPECT_GE(d, 0) << name;
        return WIN_Descs[d < 0 ? 0 : d];
    }
    // Mark remembers how long the log is now and Since gives what was added after it. A check can
    // then demand, or rule out, a line from one call without matching the same words logged
    // earlier.
    std::size_t Mark() const { return log.Text().size(); }
    std::string Since(std::size_t mark) const { return log.Text().substr(mark); }

    // Draws a white screen (or leaves it black), then the window; answers the frame.
    std::string Render(WIN_Num num, int mode, int* result = nullptr, bool white = true) {
        EXPECT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        // The white comes from a tile that SCRCONV_Init made, so Render works only after Start or
        // the same steps done by hand. It is drawn before the window, so the overlay of mode 1
        // falls on it.
        if (white) VID_Draw(SCRCONV.tiles[1].sprite, 0, 0, 0);
        const int r = WIN_Draw(num, mode);
        if (result) *result = r;
        std::string rgba;
        EXPECT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        MAIN_Hge->Gfx_EndScene();
        return rgba;
    }
    // The frame holds four bytes a pixel, row after row, so (125, 125) starts at byte (125 * 800 +
    // 125) * 4 = 400500. Bytes are read as unsigned, or 255 would come out as -1. The fourth byte
    // is left out.
    static std::vector<int> At(const std::string& f, int x, int y) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(f.data()) + (y * kW + x) * 4;
        return {p[0], p[1], p[2]};
    }
};

TEST_F(Win, LoadingSetsAndDescriptions) {
    Start(kBase + kWindows);
    const std::string text = log.Text();
    EXPECT_NE(text.find("[ :) ] Q_WINDOW.WIN_Init: 2 res windows has been loaded"), std::string::npos) << text;
    // kWindows holds 13 descriptions. no_res and no_start lack a required key and are dropped,
    // which leaves 11; lost_set and bad_element are still counted, because their names are
    // resolved later.
    EXPECT_NE(text.find("[ :) ] Q_WINDOW.WIN_Init: 11 sd windows has been loaded"), std::string::npos) << text;

    const WIN_Res& shapes = WIN_Resources[WIN_FindRes("SHAPES")];
    // Both lists of a set give elements to the same array: sh_a from `tile` and sh_b from `other`.
    ASSERT_EQ(shapes.element_count, 2);
    const int a = WIN_FindResElement("SHAPES", "sh_a");
    ASSERT_GE(a, 0);
    EXPECT_EQ(shapes.elements[a].rect_count, 2);
    EXPECT_EQ(shapes.elements[a].rects[1].x, 20);
    ASSERT_EQ(shapes.elements[a].circle_count, 1);
    EXPECT_EQ(shapes.elements[a].circles[0].x, 50);
    EXPECT_EQ(shapes.elements[a].circles[0].r, 5);
    // WIN_Init only reads the tables. A set's sprites are loaded when a window needs them or
    // WIN_LoadGraphics is called.
    EXPECT_FALSE(shapes.loaded);
    // box_back is a known sprite, but it belongs to BOX: the search covers the named set alone.
    EXPECT_EQ(WIN_FindResElement("SHAPES", "box_back"), -1);
    EXPECT_EQ(WIN_FindResElement("NOPE", "sh_a"), -1);

    // Element keys stop at the first gap; quadruples missing x, y or the drawn flag are dropped.
    const WIN_Desc& gappy = Desc("gappy");
    // Two quadruples in element0 and one in element1 make three. element2 is missing, so element3
    // is never reached.
    ASSERT_EQ(gappy.element_count, 3);
    EXPECT_STREQ(gappy.elements[1].sprite_name, "box_pin");
    EXPECT_FALSE(gappy.elements[1].drawn);
    EXPECT_EQ(gappy.elements[2].x, 3);
    EXPECT_TRUE(gappy.elements[2].drawn);
    const WIN_Desc& shorter = Desc("short");
    // Of four quadruples the second has nil for x and the fourth has no drawn flag. The third
    // closes up behind the first, which is why (8, 9) is found at index 1.
    ASSERT_EQ(shorter.element_count, 2);
    EXPECT_EQ(shorter.elements[1].x, 8);
    EXPECT_EQ(shorter.elements[1].y, 9);

    // Descriptions missing a required key are not loaded and cannot be added.
    struct Refused {
        const char* name;
        const char* logged;
    } refused[] = {
        {"no_res", "Q_WINDOW.WIN_Add: sd window \"no_res\" has not been found"},
        {"no_start", "Q_WINDOW.WIN_Add: sd window \"no_start\" has not been found"},
        {"lost_set", "Q_WINDOW.WIN_Add2: res window \"NOPE\" has not been found"},
        {"bad_element", "Q_WINDOW.WIN_Add2: incorrent element name [1] \"zzz\" of sd window \"bad_element\""},
    };
    // The four fail at two stages. no_res and no_start were never stored, so WIN_Add does not find
    // them. lost_set and bad_element are stored and fail in WIN_Add2, when the set and the element
    // names are looked up; the [1] in the message is the place of "zzz" in the element list.
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        const std::size_t mark = Mark();
        EXPECT_EQ(WIN_Add(r.name, -1000, -1000, true), -1);
        EXPECT_NE(Since(mark).find(r.logged), std::string::npos) << Since(mark);
    }
    for (const WIN_Window& w : WIN_Windows) EXPECT_FALSE(w.used) << "a refused window leaves its entry free";
}

TEST_F(Win, BoundingBoxesAndCentring) {
    Start(kBase + kWindows);
    // The expected box of each description, relative to the window's position. For shapes the
    // element lies at (10, 20) and its circle reaches 50 + 5 = 55 both ways, so the box runs from
    // (10, 20) to (65, 75), 55 x 55. Without any shape the box is 1 x 1 at the origin, and with an
    // unknown set it stays all zero.
    struct Box {
        const char* desc;
        int x, y, w, h;
    } boxes[] = {
        {"box", 0, 0, 200, 100},
        {"shapes", 10, 20, 55, 55},        // two rectangles and a circle, of an element not drawn
        {"upleft", -100, -100, 100, 100},  // the far edges never lie left of or above the position
        {"no_shapes", 0, 0, 1, 1},
        {"empty", 0, 0, 1, 1},
        {"lost_set", 0, 0, 0, 0},
        {"gappy", 0, 0, 200, 100},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.desc);
        const WIN_Desc& d = Desc(b.desc);
        EXPECT_EQ(d.box_x, b.x);
        EXPECT_EQ(d.box_y, b.y);
        EXPECT_EQ(d.box_w, b.w);
        EXPECT_EQ(d.box_h, b.h);
    }

    // Centring takes the box's offset and half its size from the position asked for. box at its
    // start (400, 300) gives 400 - 100 = 300 and 300 - 50 = 250. shapes at (0, 0) gives 0 - 10 -
    // 27 = -37 and 0 - 20 - 27 = -47, half of 55 being cut to 27.
    struct Place {
        const char* desc;
        int x, y;
        bool centre;
        int wx, wy;
    } places[] = {
        {"box", -1000, -1000, true, 300, 250},
        {"box", -1000, -1000, false, 400, 300},
        {"box", -1000, 50, false, -1000, 50},  // only the pair -1000, -1000 picks the start position
        {"box", 100, 80, true, 0, 30},
        {"shapes", 0, 0, true, -37, -47},      // halves round toward zero
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.desc) + " " + std::to_string(p.x) + ", " + std::to_string(p.y));
        const WIN_Num n = WIN_Add(p.desc, p.x, p.y, p.centre);
        ASSERT_GE(n, 0);
        EXPECT_EQ(WIN_GetStartX(n), p.wx);
        EXPECT_EQ(WIN_GetStartY(n), p.wy);
        EXPECT_EQ(WIN_GetDescW(n), Desc(p.desc).box_w);
        EXPECT_EQ(WIN_GetDescH(n), Desc(p.desc).box_h);
        // Frees the entry for the next place but leaves the set's sprites loaded, as release is
        // not asked for.
        WIN_Delete(n, false);
    }

    const std::size_t mark = Mark();
    // Every window has been deleted by now, so 3 and 7 are valid numbers of free entries, while -1
    // and WIN_MAX_WINDOWS lie outside the table. Both kinds get 0 or false and a log line naming
    // the function that was called.
    EXPECT_EQ(WIN_GetStartX(3), 0);
    EXPECT_EQ(WIN_GetDescH(-1), 0);
    EXPECT_FALSE(WIN_IsMovableWork(WIN_MAX_WINDOWS));
    EXPECT_EQ(WIN_Draw(7, 1), 0);
    const std::string logged = Since(mark);
    EXPECT_NE(logged.find("[ ERROR :( ] Q_WINDOW.WIN_GetStartX: wrong num [3]"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Q_WINDOW.WIN_GetDescH: wrong num [-1]"), std::string::npos);
    EXPECT_NE(logged.find("Q_WINDOW.WIN_IsMovableWork: wrong num [20]"), std::string::npos);
    EXPECT_NE(logged.find("Q_WINDOW.WIN_Draw: wrong num [7]"), std::string::npos);
}

// The window "box" lies at (300, 250) .. (500, 350).
TEST_F(Win, DraggingAWindow) {
    Start(kBase + kWindows);
    // The three descriptions differ only in their two flags. All but box_fixed can be dragged, and
    // of those two only box is brought back to the screen's edge when dropped.
    struct Case {
        const char* desc;
        bool events;
        int end_x;  // after dropping it past the left edge
    } cases[] = {{"box", true, 0}, {"box_free", true, -10}, {"box_fixed", false, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        const WIN_Num n = WIN_Add(c.desc, -1000, -1000, true);
        ASSERT_GE(n, 0);
        // Pressed outside, then moved onto the window with the button held: that arms the drag.
        MoveTo(100, 100);
        Frame(n);  // a new window takes a press only after it has seen the button up
        Button(true);
        Frame(n);
        EXPECT_FALSE(WIN_Windows[n].drag_armed);
        MoveTo(310, 260);
        Frame(n);
        // The drag is held from this point: the pointer at (310, 260) is 10 right of and 10 below
        // the window's corner, and the window keeps that distance from here on.
        EXPECT_EQ(WIN_Windows[n].drag_armed, c.events);
        EXPECT_FALSE(WIN_IsMovableDown(n)) << "arming is not yet a drag";
        EXPECT_EQ(WIN_GetStartX(n), 300);
        MoveTo(320, 275);
        Frame(n);
        EXPECT_EQ(WIN_IsMovableDown(n), c.events);
        EXPECT_EQ(WIN_IsMovableWork(n), c.events);
        // With the pointer at (320, 275) and the held distance of 10, the corner goes to (310,
        // 265).
        EXPECT_EQ(WIN_GetStartX(n), c.events ? 310 : 300);
        EXPECT_EQ(WIN_GetStartY(n), c.events ? 265 : 250);
        MoveTo(0, 275);
        Frame(n);
        EXPECT_FALSE(WIN_IsMovableDown(n)) << "the began event lasts one frame";
        EXPECT_EQ(WIN_IsMovableWork(n), c.events);
        // The pointer at x = 0 puts the corner at -10 even for box: the borders are not applied
        // while the drag goes on, only at the release below.
        EXPECT_EQ(WIN_GetStartX(n), c.events ? -10 : 300);
        Button(false);
        Frame(n);
        EXPECT_EQ(WIN_IsMovableUp(n), c.events);
        EXPECT_FALSE(WIN_IsMovableWork(n));
        // The drop is where the cases part: box goes from -10 back to 0, box_free stays at -10,
        // and box_fixed never left 300.
        EXPECT_EQ(WIN_GetStartX(n), c.end_x);
        Frame(n);
        EXPECT_FALSE(WIN_IsMovableUp(n)) << "the ended event lasts one frame";
        WIN_Delete(n, false);
    }
}

// WIN_ForbidMovable ends a running drag at once and silently. The window stays where the drag had
// brought it, and the later release reports no end of a drag.
TEST_F(Win, ForbiddingADragSendsNoEvent) {
    Start(kBase + kWindows);
    const WIN_Num n = WIN_Add("box", -1000, -1000, true);
    ASSERT_GE(n, 0);
    MoveTo(400, 300);
    Frame(n);
    Button(true);
    // A press on the window itself arms the drag in the same frame, with the hold taken at x =
    // 400. The move by 10 below therefore starts the drag and brings the window to 310.
    Frame(n);
    MoveTo(410, 300);
    Frame(n);
    ASSERT_TRUE(WIN_IsMovableWork(n));
    WIN_ForbidMovable(n);
    EXPECT_FALSE(WIN_IsMovableWork(n));
    Button(false);
    Frame(n);
    EXPECT_FALSE(WIN_IsMovableUp(n));
    EXPECT_FALSE(WIN_IsCursorUpOutOfWindow(n));
    EXPECT_EQ(WIN_GetStartX(n), 310);
}

TEST_F(Win, ReleasedOutsideLastsOneFrame) {
    Start(kBase + kWindows);
    // box_fixed is used so that the window cannot follow the pointer: it must still lie at (300,
    // 250) when the button is released elsewhere.
    const WIN_Num n = WIN_Add("box_fixed", -1000, -1000, true);
    ASSERT_GE(n, 0);
    // Released over the window: nothing.
    MoveTo(400, 300);
    Frame(n);
    Button(true);
    Frame(n);
    Button(false);
    Frame(n);
    EXPECT_FALSE(WIN_IsCursorUpOutOfWindow(n));
    // Pressed on it, released outside; then pressed and released outside.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Round 0 presses on the window and round 1 at x = 50, left of it. Both expect the event,
        // so only the place of the release counts, not that of the press.
        MoveTo(round == 0 ? 400 : 50, 300);
        Button(true);
        Frame(n);
        MoveTo(50, 300);
        Frame(n);
        EXPECT_FALSE(WIN_IsCursorUpOutOfWindow(n));
        Button(false);
        Frame(n);
        EXPECT_TRUE(WIN_IsCursorUpOutOfWindow(n));
        Frame(n);
        EXPECT_FALSE(WIN_IsCursorUpOutOfWindow(n));
    }
    // The edge of a rectangle is inside.
    MoveTo(500, 350);
    // The pointer is exactly on the far corner, 300 + 200 and 250 + 100. The release there must
    // not count as outside, so the far edges belong to the rectangle.
    Button(true);
    Frame(n);
    Button(false);
    Frame(n);
    EXPECT_FALSE(WIN_IsCursorUpOutOfWindow(n));
}

TEST_F(Win, ASharedSetSurvivesDeletingOneWindow) {
    Start(kBase + kWindows);
    // Both windows below come from descriptions that name BOX, so they draw with the same loaded
    // sprites.
    const int set = WIN_FindRes("BOX");
    const WIN_Num a = WIN_Add("box", -1000, -1000, true);
    const WIN_Num b = WIN_Add("box_free", -1000, -1000, true);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_TRUE(WIN_Resources[set].loaded);
    // The sprite's row is noted while the set is loaded, so that the sprite table can still be
    // checked after the set has let go of it.
    const VID_SpriteId back = WIN_Resources[set].elements[WIN_FindResElement("BOX", "box_back")].sprite;
    ASSERT_GE(back, 0);

    // Release is asked for, yet the set stays because window b still uses it. Freeing it here
    // would leave b without sprites, which the draw below would show.
    WIN_Delete(a, true);
    EXPECT_TRUE(WIN_Resources[set].loaded);
    EXPECT_TRUE(VID_Sprites[back].used);
    EXPECT_EQ(WIN_Draw(b, 0), 1);
    EXPECT_EQ(WIN_GetStartX(a), 0) << "a deleted window is gone";

    WIN_Delete(b, false);
    EXPECT_TRUE(WIN_Resources[set].loaded) << "kept without release";
    const WIN_Num c = WIN_Add("box", -1000, -1000, true);
    ASSERT_GE(c, 0);
    // Now no other window uses the set, so the same request does free the sprites.
    WIN_Delete(c, true);
    EXPECT_FALSE(WIN_Resources[set].loaded);
    EXPECT_FALSE(VID_Sprites[back].used);
    // Answers 1 though the set is already unloaded: 0 is for a name that is not in the table.
    EXPECT_EQ(WIN_DeleteGraphics("BOX"), 1);
    EXPECT_EQ(WIN_DeleteGraphics("NOPE"), 0);
    EXPECT_NE(log.Text().find("Q_WINDOW.WIN_DeleteGraphics: res window \"NOPE\" has not been found"),
              std::string::npos);
}

// The sprite table counts no users: a sprite named by two loaded sets, or
// twice in one set, is a single row, freed once and only when no loaded set
// still holds it.
TEST_F(Win, ASpriteSharedBetweenSetsIsFreedOnceNoSetHoldsIt) {
    Start(kBase + R"(
windows_res = {
  ONE = { tile = { { "box_back", 1, 0, 0, 0, 200, 100 } }, other = { { "box_pin", 0, 0 }, { "box_pin", 0, 0 } } },
  TWO = { tile = { { "box_pin", 1, 0, 0, 0, 10, 10 } } },
}
)");
    // The sets are loaded directly, without windows, so that only the sets themselves hold the
    // sprites.
    ASSERT_EQ(WIN_LoadGraphics("ONE"), 1);
    ASSERT_EQ(WIN_LoadGraphics("TWO"), 1);
    // The pin's row is taken from TWO and stands for all three mentions of box_pin, the two in ONE
    // included.
    const VID_SpriteId pin = WIN_Resources[WIN_FindRes("TWO")].elements[0].sprite;
    const VID_SpriteId back = WIN_Resources[WIN_FindRes("ONE")].elements[WIN_FindResElement("ONE", "box_back")].sprite;
    ASSERT_GE(pin, 0);
    const std::size_t mark = Mark();
    EXPECT_EQ(WIN_DeleteGraphics("ONE"), 1);
    EXPECT_FALSE(VID_Sprites[back].used);
    EXPECT_TRUE(VID_Sprites[pin].used) << "set TWO still draws it";
    EXPECT_EQ(WIN_DeleteGraphics("TWO"), 1);
    EXPECT_FALSE(VID_Sprites[pin].used);
    // Freeing a row twice would be reported as a wrong sprite. The text is taken from the mark on,
    // so it covers both deletions.
    EXPECT_EQ(Since(mark).find("wrong sprite"), std::string::npos) << Since(mark);
}

TEST_F(Win, OverfilledTablesRefuseWithALogLine) {
    // Within the tables: 12 rectangles (two beyond the limit) and then a circle,
    // 205 elements in one description, and a name of 150 characters.
    std::string data = kBase + "windows_res = {\n  MANY = { tile = { { \"box_back\", 12, 1";
    // Each rectangle gets its own index as x, so a kept one can be recognised: the last of the ten
    // must have x = 9. The crowded elements below are numbered in the same way.
    for (int i = 0; i < 12; ++i) data += ", " + std::to_string(i) + ", 0, 1, 1";
    data += ", 7, 8, 9 } } },\n}\nwindows_sd = {\n";
    const std::string long_name(150, 'w');
    data += "  " + long_name + " = { res_name = \"MANY\", start_xy = { 1, 2 }, is_movable = true, "
            "is_movable_check_borders = true, element0 = { \"box_back\", 0, 0, true } },\n";
    data += "  crowded = { res_name = \"MANY\", start_xy = { 1, 2 }, is_movable = true, "
            "is_movable_check_borders = true, element0 = {";
    for (int i = 0; i < 205; ++i) data += " \"box_back\", " + std::to_string(i) + ", 0, true,";
    data += " } },\n}\n";
    Start(data);
    std::string text = log.Text();
    const int many = WIN_FindRes("MANY");
    ASSERT_GE(many, 0);
    const WIN_ResElement& e = WIN_Resources[many].elements[0];
    EXPECT_EQ(e.rect_count, WIN_MAX_SHAPES);
    // The first ten are kept in order and the last two dropped. The reader must still step over
    // those two, or the circle would be read from their numbers instead of 7, 8, 9.
    EXPECT_EQ(e.rects[9].x, 9);
    ASSERT_EQ(e.circle_count, 1);
    EXPECT_EQ(e.circles[0].x, 7) << "the circles follow all the rectangles given";
    EXPECT_EQ(e.circles[0].r, 9);
    EXPECT_NE(text.find("Q_WINDOW.WIN_Init: more than 10 shapes of a kind on element \"box_back\" of res window "
                        "\"MANY\", the first 10 are kept"),
              std::string::npos)
        << text;
    EXPECT_EQ(Desc("crowded").element_count, WIN_MAX_DESC_ELEMENTS);
    // The x values run from 0 to 204, so 198 in the last kept row shows that the first 199 were
    // taken in order and the remaining six left out.
    EXPECT_EQ(Desc("crowded").elements[198].x, 198);
    EXPECT_NE(text.find("more than 199 elements in sd window \"crowded\""), std::string::npos);
    // The stored name was cut, so the full 150 characters no longer match it. Only the first
    // WIN_NAME_SIZE - 1 characters find the description.
    EXPECT_EQ(WIN_FindDesc(long_name.c_str()), -1);
    EXPECT_GE(WIN_FindDesc(long_name.substr(0, WIN_NAME_SIZE - 1).c_str()), 0) << "the name is kept cut short";

    // Beyond the tables: 55 sets and 55 descriptions.
    data = kBase + "windows_res = {\n";
    for (int i = 0; i < 55; ++i)
        data += "  SET_" + std::to_string(i) + " = { tile = { { \"box_back\", 1, 0, 0, 0, 9, 9 } } },\n";
    data += "}\nwindows_sd = {\n";
    for (int i = 0; i < 55; ++i)
        data += "  sd_" + std::to_string(i) + " = { res_name = \"SET_" + std::to_string(i) +
                "\", start_xy = { 0, 0 }, is_movable = true, is_movable_check_borders = true, "
                "element0 = { \"box_back\", 0, 0, true } },\n";
    data += "}\n";
    // The engine keeps running and only the settings are exchanged; the second WIN_Init then reads
    // the new tables.
    INI_Close();
    StartSettings(data);
    const std::size_t mark = Mark();
    ASSERT_EQ(WIN_Init(), 1);
    text = Since(mark);
    EXPECT_NE(text.find("50 res windows has been loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("50 sd windows has been loaded"), std::string::npos);
    // The match stops before the number because the keys of a Lua table come in no fixed order, so
    // which sets are turned away is not known.
    EXPECT_NE(text.find("[ ERROR :( ] Q_WINDOW.WIN_Init: res windows array is overfilled: \"SET_"), std::string::npos);
    EXPECT_NE(text.find("[ ERROR :( ] Q_WINDOW.WIN_Init: sd windows array is overfilled: \"sd_"), std::string::npos);
    int sets = 0, descs = 0;
    for (const WIN_Res& r : WIN_Resources) sets += r.used;
    for (const WIN_Desc& d : WIN_Descs) descs += d.used;
    EXPECT_EQ(sets, WIN_MAX_RES);
    EXPECT_EQ(descs, WIN_MAX_DESC);
}

TEST_F(Win, TheTwentyFirstWindowIsRefused) {
    Start(kBase + kWindows);
    // Windows get the entries 0, 1, 2 and so on in turn, all from one description: nothing forbids
    // opening the same one many times.
    for (int i = 0; i < WIN_MAX_WINDOWS; ++i) ASSERT_EQ(WIN_Add("box", -1000, -1000, true), i);
    EXPECT_EQ(WIN_Add("box", -1000, -1000, true), -1);
    EXPECT_NE(log.Text().find("[ ERROR :( ] Q_WINDOW.WIN_Add2: array is overfilled"), std::string::npos);
    WIN_Delete(4, false);
    EXPECT_EQ(WIN_Add("box", -1000, -1000, true), 4) << "the first free entry";
}

// Pixels of the box window: red inside, the pin (drawn in one description, not in the other) blue.
TEST_F(Win, DrawingDimsTheScreenAndFollowsElementEffects) {
    Start(kBase + R"(
windows_res = {
  BOX = { tile = { { "box_back", 1, 0, 0, 0, 200, 100 } }, other = { { "box_pin", 0, 1, 5, 5, 5 } } },
}
windows_sd = {
  pinned = { res_name = "BOX", start_xy = { 100, 100 }, is_movable = false, is_movable_check_borders = true,
             element0 = { "box_back", 0, 0, true, "box_pin", 20, 20, true } },
  hidden_pin = { res_name = "BOX", start_xy = { 100, 100 }, is_movable = false, is_movable_check_borders = true,
                 element0 = { "box_back", 0, 0, true, "box_pin", 20, 20, false } },
}
)");
    // Not centred, so the window's corner is at (100, 100). Then (150, 150) shows only the back,
    // (125, 125) is the middle of the pin at (120, 120), and (50, 50) is screen outside the
    // window.
    const WIN_Num n = WIN_Add("pinned", -1000, -1000, false);
    ASSERT_GE(n, 0);
    int result = 0;
    std::string f = Render(n, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(At(f, 150, 150), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(At(f, 125, 125), (std::vector<int>{0, 0, 255}));
    // Half-covering black leaves 255 * (1 - 128 / 255) = 127 of the white. The margin of 3 allows
    // for rounding in the blend.
    const int dimmed = At(f, 50, 50)[0];
    EXPECT_NEAR(dimmed, 127, 3) << "white under black at alpha 128";
    // The same screen without the overlay. The white is drawn anew, so pure 255 also shows that
    // the dimmed draw left no colour or alpha behind on the tile.
    f = Render(n, 0);
    EXPECT_EQ(At(f, 50, 50), (std::vector<int>{255, 255, 255})) << "mode 0 does not dim, and the tile was reset";

    // Other overlay colours come from the dim parameters.
    MAIN_Params.dim_alpha = 255;
    MAIN_Params.dim_green = 200;
    f = Render(n, 1);
    EXPECT_EQ(At(f, 50, 50), (std::vector<int>{0, 200, 0}));
    WIN_Delete(n, false);

    const WIN_Num h = WIN_Add("hidden_pin", -1000, -1000, false);
    ASSERT_GE(h, 0);
    f = Render(h, 0);
    EXPECT_EQ(At(f, 125, 125), (std::vector<int>{255, 0, 0})) << "an element not drawn";
    MoveTo(125, 125);
    Frame(h);
    Button(true);
    Frame(h);
    // Window 100, element 20 and circle centre 5 make 125; 4 more to the right is still within the
    // radius of 5.
    MoveTo(100 + 20 + 5 + 4, 100 + 20 + 5);  // inside the pin's circle, inside the back too
    Button(false);
    Frame(h);
    EXPECT_FALSE(WIN_IsCursorUpOutOfWindow(h));
}

TEST_F(Win, ElementEffectsStartOverWhenTheyEnd) {
    Start(kBase + R"(
FX.pulse = { stopflags = 1, lifetime = 90, color_a = { type = 1, param = 0, data = { 0, 255, 255, 100, 55, 55 } } }
windows_res = { GLOW = { tile = { { "box_pin", 1, 0, 0, 0, 10, 10 } } } }
windows_sd = { glow = { res_name = "GLOW", start_xy = { 10, 10 }, is_movable = false, is_movable_check_borders = true,
                        element0 = { "box_pin", 0, 0, true } } }
)");
    // Plain rectangles carry no effect of their own: give this one the pulse.
    ASSERT_EQ(WIN_LoadGraphics("GLOW"), 1);
    const VID_SpriteId pin = WIN_Resources[WIN_FindRes("GLOW")].elements[0].sprite;
    MAIN_CopyText(VID_Sprites[pin].line_effect, VID_FX_NAME_SIZE, "pulse");
    const WIN_Num n = WIN_Add("glow", -1000, -1000, false);
    ASSERT_GE(n, 0);
    ASSERT_EQ(WIN_Windows[n].fx[0].Name(), "pulse");
    // The effect's colour takes the place of the sprite's own: on black, the
    // blue channel shows the pulse's alpha (untouched at full strength).
    std::vector<int> blue;
    // Each frame is drawn before the update, so blue[i] shows the effect at i * 20 ms, beginning
    // with the untouched start.
    for (int frame = 0; frame < 8; ++frame) {
        blue.push_back(At(Render(n, 0, nullptr, false), 15, 15)[2]);
        WIN_Update(n);
    }
    // The alpha falls from 255 at 0 ms towards 55 at 100 ms, 2 for each ms: 255 - 40 = 215 at 20
    // ms and 255 - 160 = 95 at 80 ms. The next step, 100 ms, is past the lifetime of 90, so frame
    // 5 is back at 255 and frame 6 repeats frame 1.
    EXPECT_EQ(blue[0], 255);
    EXPECT_NEAR(blue[1], 215, 3);
    EXPECT_NEAR(blue[4], 95, 3);
    EXPECT_EQ(blue[5], 255) << "ended at 90 ms and started over";
    EXPECT_NEAR(blue[6], 215, 3);
}

// Every description of the game's own data loads, opens centred on the
// screen with a hit area, and draws without a complaint.
TEST_F(Win, EveryWindowOfTheGameData) {
    // Start is not used here because it takes its data from a string. INI_Init reads the game's
    // own files relative to the current folder, so the folder is changed first, and the rest
    // repeats Start's order.
    ScopedCwd in_game{OLTRAVIA_GAME_DIR};
    UseFreshParams();
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
    MAIN_ScreenW = kW;
    MAIN_ScreenH = kH;
    ASSERT_TRUE(VID_Init());
    ACT_Init();
    ASSERT_EQ(INPUT_Init(), 1);
    ASSERT_EQ(SCRCONV_Init(), 1);
    ASSERT_EQ(WIN_Init(), 1);
    ASSERT_GE(WIN_FindRes("WINDOW_TIP"), 0);

    std::vector<std::string> names;
    for (const WIN_Desc& d : WIN_Descs)
        if (d.used) names.push_back(d.name);
    // The loop below checks whatever was loaded and would pass on an empty table. This list makes
    // a dropped or renamed description fail.
    for (const char* needed :
         {"a10_exit", "a11_info", "a11_info_customlevel", "a11_info_mosaic", "a12_credits", "a14_return",
          "a15_continue", "a16_player_add", "a17_player_delete", "a18_help", "a20_dif", "a21_wallpaper",
          "a22_closerequest", "a27_upgrade", "a4_ingame", "a5_options", "a6_high", "a7_levelsummary", "a9_player"})
        EXPECT_GE(WIN_FindDesc(needed), 0) << needed;

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const WIN_Desc& d = Desc(name.c_str());
        // A box of 1 x 1 is what a window without any shape gets, and 0 x 0 one whose set is
        // unknown, so more than 1 means a real hit area.
        EXPECT_GT(d.box_w, 1);
        EXPECT_GT(d.box_h, 1);
        const WIN_Num n = WIN_Add(name.c_str(), -1000, -1000, true);
        ASSERT_GE(n, 0) << log.Text();
        const int x = WIN_GetStartX(n), y = WIN_GetStartY(n);
        // The box is given relative to the window's position, so both are added to get screen
        // pixels. All four edges must lie within 800 x 600.
        EXPECT_GE(x + d.box_x, 0);
        EXPECT_GE(y + d.box_y, 0);
        EXPECT_LE(x + d.box_x + d.box_w, kW);
        EXPECT_LE(y + d.box_y + d.box_h, kH);
        // The centre of the box is inside the hit area, and the panel shows there.
        MoveTo(x + d.box_x + d.box_w / 2, y + d.box_y + d.box_h / 2);
        Frame(n);
        // The flag is set by the update in Frame from the pointer just placed, so it has no
        // meaning before that call.
        EXPECT_TRUE(WIN_Windows[n].over);
        int result = 0;
        const std::string f = Render(n, 1, &result);
        EXPECT_EQ(result, 1);
        const std::vector<int> centre = At(f, x + d.box_x + d.box_w / 2, y + d.box_y + d.box_h / 2);
        EXPECT_GT(centre[0] + centre[1] + centre[2], 3 * 60) << "a light panel, not the dimmed screen";
        // Released with its sprites, so each description has to load what it needs by itself and
        // cannot lean on the one before.
        WIN_Delete(n, true);
    }
    // Looks at the whole log, from the start of the engine to the last deletion, so an error at
    // loading fails the test as well as one at drawing.
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

}  // namespace
