// List selectors on a real headless frame, driven by injected pointer and
// button events: stepping and wrapping both ways, the click rules of the
// arrows, the selection kept in range, the arrows' strip clock, placement,
// what is drawn (items printed as they stand), and loading the tables past
// broken entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/gui_list.h"
#include "tests/engine/gui/widget_test.h"

namespace {

using testsupport::kBlack;
using testsupport::Rgb;

// Cell colours of the list picture: left arrow hover strip 0..2 and press
// strip 0..1, the same for the right arrow, and the background.
constexpr Rgb kLeft[3] = {{255, 0, 0}, {200, 0, 0}, {150, 0, 0}}, kLeftPress[2] = {{0, 255, 0}, {0, 200, 0}};
constexpr Rgb kRight[3] = {{0, 0, 255}, {0, 0, 200}, {0, 0, 150}}, kRightPress[2] = {{255, 255, 0}, {200, 200, 0}};
constexpr Rgb kBack{0, 255, 255}, kGlyph{255, 0, 255};

// Lists of 40 x 10: the left arrow, a 20-pixel background, the right arrow,
// the item centred on the background. "l" runs its strips at 10 ms a frame,
// "instant" has delays of 0 and less. The font prints "%" as a 4-pixel
// magenta glyph.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { list = "list.png", glyphs = "glyphs.png" } }
sprites = { SPRITES = {
  la = { "list", 0, 0, 10, 10, 3, 100, 0, 0, 0, "", 0, 0 },
  la_p = { "list", 0, 10, 10, 10, 2, 100, 0, 0, 0, "", 0, 0 },
  ra = { "list", 0, 20, 10, 10, 3, 100, 0, 0, 0, "", 0, 0 },
  ra_p = { "list", 0, 30, 10, 10, 2, 100, 0, 0, 0, "", 0, 0 },
  back = { "list", 0, 40, 20, 10, 1, "", 0, 0, 0, "", 0, 0 },
  glyphs = { "glyphs", 0, 0, 4, 6, 2, "", 0, 0, 0, "", 0, 0 },
} }
cursors = { CURSORS = { arrow = { "la", 0, 0, false } } }
fonts = { FONTS = {
  f = { num_symbols = 2, fw = 4, fh = 6, dh = 8, filename = "glyphs", w = { 4, 4 }, k = { 0, 0 },
        char_map = { [37] = 1 } },
} }
gui = { LISTS = {
  l = { 20, 5,  0, 0,  30, 0,  10, 0,  10, 10, 10, 10,  10, 10, 10, 10,  3, 2,  3, 2,
        0, 0, 10, 10,  30, 0, 10, 10,  "la", "la_p", "ra", "ra_p", "back" },
  instant = { 20, 5,  0, 0,  30, 0,  10, 0,  0, 0, -5, 0,  0, -5, 0, 0,  3, 2,  3, 2,
              0, 0, 10, 10,  30, 0, 10, 10,  "la", "la_p", "ra", "ra_p", "back" },
} }
gui_ld = { LISTS = {
  three = { "l", 10, 10, 1, "f", 3, 0, true, "%", "%%", "%%%" },
  late_start = { "l", 10, 10, 1, "f", 3, 7, true, "a", "b", "c" },
  twelve = { "l", 10, 10, 1, "f", 12, 11, true, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" },
  centred = { "l", 40, 20, 0, "f", 1, 0, true, "%" },
  blank_first = { "l", 10, 10, 1, "f", 2, 1, true, "", "%%" },
  hidden = { "l", 10, 10, 1, "f", 1, 0, false, "%" },
  instant = { "instant", 10, 10, 1, "f", 3, 0, true, "%", "%%", "%%%" },
  no_type = { "nowhere", 10, 10, 1, "f", 1, 0, true, "%" },
} }
)";

class List : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WritePicture("list.png", 30, 50, [](int x, int y) {
            const int f = x / 10;
            switch (y / 10) {
                case 0: return kLeft[f];
                case 1: return f < 2 ? kLeftPress[f] : kBlack;
                case 2: return kRight[f];
                case 3: return f < 2 ? kRightPress[f] : kBlack;
                default: return x < 20 ? kBack : kBlack;
            }
        });
        // Glyph 0 (unused) dark grey, glyph 1 ("%") magenta.
        WritePicture("glyphs.png", 8, 6, [](int x, int) { return x < 4 ? Rgb{40, 40, 40} : kGlyph; });
        ASSERT_NO_FATAL_FAILURE(StartEngine(kData, 80, 40));
        ASSERT_EQ(GUI_LIST_Init(), 1);
    }

    // 'l' the pointer over the left arrow, 'r' over the right one, 'o' away;
    // 'd' the button held, 'u' up.
    void Frame(CGuiList& list, const char* input, int delta) {
        const int x = input[0] == 'l' ? 15 : input[0] == 'r' ? 45 : 70, y = input[0] == 'o' ? 35 : 15;
        Input(x, y, input[1] == 'd', delta);
        list.Update();
    }
    int Glyphs() const { return CountOnRow(15, kGlyph) / 4; }
};

// Each frame gives the events of that frame (Entered, Left, Clicked,
// Hovered) and the selection after it.
struct Step {
    const char* input;
    const char* events;
    int selected;
};

TEST_F(List, ArrowsStepAndWrap) {
    struct Case {
        const char* name;
        std::vector<Step> frames;
    } cases[] = {
        {"left steps back and wraps from the first to the last",
         {{"ou", "", 0}, {"lu", "EH", 0}, {"ld", "H", 0}, {"lu", "CH", 2}, {"ld", "H", 2}, {"lu", "CH", 1},
          {"ld", "H", 1}, {"lu", "CH", 0}}},
        {"right steps on and wraps from the last to the first",
         {{"ou", "", 0}, {"ru", "EH", 0}, {"rd", "H", 0}, {"ru", "CH", 1}, {"rd", "H", 1}, {"ru", "CH", 2},
          {"rd", "H", 2}, {"ru", "CH", 0}}},
        {"from one arrow to the other", {{"lu", "EH", 0}, {"ru", "ELH", 0}, {"ou", "L", 0}}},
        {"leaving while held is no click",
         {{"ou", "", 0}, {"lu", "EH", 0}, {"ld", "H", 0}, {"od", "", 0}, {"ou", "", 0}, {"lu", "EH", 0}}},
        // Unlike a button, an arrow takes a press begun elsewhere; it is
        // entered only once the button is up again.
        {"a press begun elsewhere clicks",
         {{"ou", "", 0}, {"od", "", 0}, {"rd", "H", 0}, {"ru", "CH", 1}, {"ru", "EH", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuiList list;
        list.Create("three", -1, -1000, -1000);
        ASSERT_TRUE(list.IsCreated());
        std::string got, want;
        for (const Step& s : c.frames) {
            Frame(list, s.input, 0);
            got += testsupport::PointerEvents(list) + std::to_string(list.GetSelected()) + " ";
            want += std::string(s.events) + std::to_string(s.selected) + " ";
        }
        EXPECT_EQ(got, want);
        Frame(list, "ou", 0);
    }
}

TEST_F(List, SelectionStaysAmongTheItems) {
    CGuiList list;
    list.Create("three", -1, -1000, -1000);
    for (int bad : {3, -1, 100}) {
        list.SetSelected(bad);
        EXPECT_EQ(list.GetSelected(), 0) << bad;
    }
    list.SetSelected(2);
    EXPECT_EQ(list.GetSelected(), 2);

    CGuiList late;
    late.Create("late_start", -1, -1000, -1000);
    EXPECT_EQ(late.GetSelected(), 0) << "selected 7 of 3 items starts at 0";

    CGuiList twelve;
    twelve.Create("twelve", -1, -1000, -1000);
    ASSERT_TRUE(twelve.IsCreated());
    EXPECT_EQ(twelve.GetCount(), 10);
    EXPECT_EQ(twelve.GetSelected(), 0) << "item 11 is past the ten read";
    twelve.SetSelected(9);
    EXPECT_EQ(twelve.GetSelected(), 9);
    Frame(twelve, "ru", 0);
    Frame(twelve, "rd", 0);
    Frame(twelve, "ru", 0);
    EXPECT_EQ(twelve.GetSelected(), 0) << "the tenth item wraps to the first";

    testsupport::ExpectNotCreated<CGuiList>({"no_type", "nothing of that name"},
                                            [](const CGuiList& l) { return l.IsClicked(); });
}

TEST_F(List, ArrowStripsRunForwardAndBack) {
    CGuiList list;
    list.Create("three", -1, -1000, -1000);
    // 11 ms frames and 10 ms a step: one step a frame, after the input.
    const char* script[] = {"ou", "lu", "lu", "lu", "ld", "ld", "lu", "lu", "lu", "ou", "ou", "ou"};
    std::string got;
    for (const char* s : script) {
        Frame(list, s, 11);
        got += std::to_string(list.GetState(GUI_ARROW_LEFT)) + "." + std::to_string(list.GetFrame(GUI_ARROW_LEFT)) +
               " ";
    }
    // idle; hover in to the last hover frame; press to the last press frame;
    // release back below 0 to the last hover frame; hover out to idle.
    EXPECT_EQ(got, "0.0 2.1 2.2 2.2 4.1 4.1 3.0 2.2 2.2 1.1 0.0 0.0 ");
    EXPECT_EQ(list.GetState(GUI_ARROW_RIGHT), 0) << "the other arrow stays idle";

    // Delays of 0 and below count as 1 ms: the strips end instead of hanging.
    CGuiList fast;
    fast.Create("instant", -1, -1000, -1000);
    for (const char* s : {"lu", "ld", "lu", "ru", "ou"}) Frame(fast, s, 16);
    EXPECT_EQ(fast.GetSelected(), 2);
    EXPECT_EQ(fast.GetState(GUI_ARROW_LEFT), 0);
    EXPECT_EQ(fast.GetState(GUI_ARROW_RIGHT), 0);
}

TEST_F(List, Placement) {
    testsupport::ExpectPlacements<CGuiList>({
        {"its own point, default offset", "three", -1, -1000, -1000, 10, 10},
        {"an offset moves it", "three", -1, 5, 7, 15, 17},
        {"a negative offset is none", "three", -1000, -3, 4, 10, 14},
        // Half the arrows' distance left, half the right arrow's hit height up.
        {"centred between the arrows", "centred", -1, -1000, -1000, 25, 15},
        {"a window's position takes the offset's place", "three", 3, 5, 7, 10, 10},
    });
    // The arrows are hit where they are drawn.
    CGuiList list;
    list.Create("three", -1, 20, 0);
    Frame(list, "lu", 0);
    EXPECT_FALSE(list.IsHover());
    Input(35, 15, false, 0);
    list.Update();
    EXPECT_TRUE(list.IsMouseEnter());
}

TEST_F(List, Looks) {
    CGuiList list;
    list.Create("three", -1, -1000, -1000);
    Render(list);
    EXPECT_EQ(At(21, 11), kBack);
    EXPECT_EQ(At(15, 15), kLeft[0]) << "idle: frame 0";
    EXPECT_EQ(At(45, 15), kRight[0]);
    EXPECT_EQ(At(5, 15), kBlack);
    EXPECT_EQ(Glyphs(), 1) << "item 0, \"%\"";

    for (int i = 0; i < 3; ++i) Frame(list, "lu", 11);
    Render(list);
    EXPECT_EQ(At(15, 15), kLeft[2]) << "hovered: the hover strip's last frame";
    Frame(list, "ld", 11);
    Render(list);
    EXPECT_EQ(At(15, 15), kLeftPress[1]) << "pressed: the press strip";
    EXPECT_EQ(At(45, 15), kRight[0]);

    // Items are printed as they stand: "%%" is two glyphs, not one.
    for (int i : {1, 2}) {
        list.SetSelected(i);
        Render(list);
        EXPECT_EQ(Glyphs(), i + 1) << "item " << i;
    }

    CGuiList blank;
    blank.Create("blank_first", -1, -1000, -1000);
    EXPECT_EQ(blank.GetSelected(), 1);
    Render(blank);
    EXPECT_EQ(Glyphs(), 0) << "an empty first item keeps every item unprinted";
    EXPECT_EQ(At(21, 11), kBack);

    CGuiList hidden;
    hidden.Create("hidden", -1, -1000, -1000);
    Render(hidden);
    EXPECT_EQ(At(21, 11), kBlack);
    EXPECT_EQ(At(15, 15), kBlack);
}

using ListTables = testsupport::EngineFolderTest;

TEST_F(ListTables, BrokenEntriesAreLeftOutAlone) {
    ASSERT_NO_FATAL_FAILURE(StartSettings(R"(
gui = { LISTS = {
  good = { 20, 5,  0, 0,  30, 0,  10, 0,  10, 10, 10, 10,  10, 10, 10, 10,  3, 2,  3, 2,
           0, 0, 10, 10,  30, 0, 10, 10,  "la", "la_p", "ra", "ra_p", "back" },
  no_back = { 20, 5,  0, 0,  30, 0,  10, 0,  10, 10, 10, 10,  10, 10, 10, 10,  3, 2,  3, 2,
              0, 0, 10, 10,  30, 0, 10, 10,  "la", "la_p", "ra", "ra_p" },
} }
gui_ld = { LISTS = {
  first = { "good", 1, 2, 1, "f", 2, 1, true, "One", "Two" },
  no_items = { "good", 1, 2, 1, "f", 0, 0, true },
  negative = { "good", 1, 2, 1, "f", -3, 0, true, "One" },
  short = { "good", 1, 2, 1, "f", 3, 0, true, "One", "Two" },
  twelve = { "good", 1, 2, 1, "f", 12, 0, true, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" },
} }
)"));
    EXPECT_EQ(GUI_Init(), 1);
    EXPECT_GE(GUI_LIST_FindType("good"), 0);
    EXPECT_EQ(GUI_LIST_FindType("no_back"), -1);
    for (const char* gone : {"no_items", "negative", "short"}) EXPECT_EQ(GUI_LIST_FindLocal(gone), -1) << gone;
    const int first = GUI_LIST_FindLocal("first");
    ASSERT_GE(first, 0);
    EXPECT_STREQ(GUI_LIST_Locals[first].items[1], "Two");
    // Only ten items are read, so the missing twelfth is never asked for.
    const int twelve = GUI_LIST_FindLocal("twelve");
    ASSERT_GE(twelve, 0);
    EXPECT_EQ(GUI_LIST_Locals[twelve].count, 10);
    EXPECT_STREQ(GUI_LIST_Locals[twelve].items[9], "10");
    testsupport::ExpectLogLines(
        log.Text(),
        {"[ ERROR :( ] Q_GUI_LIST.GUI_LIST_Init: sd list \"no_back\": position 33 is missing, entry left out",
         "[ ERROR :( ] Q_GUI_LIST.GUI_LIST_Init: ld list \"no_items\": position 6 (the number of items) is below 1, "
         "entry left out",
         "[ ERROR :( ] Q_GUI_LIST.GUI_LIST_Init: ld list \"negative\": position 6 (the number of items) is below 1, "
         "entry left out",
         "[ ERROR :( ] Q_GUI_LIST.GUI_LIST_Init: ld list \"short\": position 11 is missing, entry left out",
         "[ :) ] Q_GUI_LIST.GUI_LIST_Init: 1 gui lists has been loaded",
         "[ :) ] Q_GUI_LIST.GUI_LIST_Init: 2 gui local lists has been loaded"});

    // Full tables: the key past the capacity is logged and ends the reading.
    ASSERT_NO_FATAL_FAILURE(StartSettings(R"(
gui = { LISTS = {} }
gui_ld = { LISTS = {} }
for i = 1, 11 do
  gui.LISTS["t" .. i] = { 0, 0, 0, 0, 0, 0, 0, 0,  1, 1, 1, 1, 1, 1, 1, 1,  1, 1, 1, 1,  0, 0, 1, 1, 0, 0, 1, 1,
                          "a", "b", "c", "d", "e" }
end
for i = 1, 21 do gui_ld.LISTS["p" .. i] = { "t1", 0, 0, 0, "f", 1, 0, true, "x" } end
)"));
    EXPECT_EQ(GUI_Init(), 1);
    testsupport::ExpectLogLines(log.Text(), {"[ ERROR :( ] Q_GUI_LIST.GUI_LIST_Init: sd lists array overfilled",
                                             "Q_GUI_LIST.GUI_LIST_Init: 10 gui lists has been loaded",
                                             "[ ERROR :( ] Q_GUI_LIST.GUI_LIST_Init: ld lists array overfilled",
                                             "Q_GUI_LIST.GUI_LIST_Init: 20 gui local lists has been loaded"});
}

}  // namespace
