// Check boxes on a real headless frame, driven by injected pointer and
// button events: clicks stepping and wrapping the state, a press taken off
// the box, the strips and what each look draws, the caption printed as it
// stands, the state range, and loading the tables past broken entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/gui_check.h"
#include "tests/engine/gui/widget_test.h"

namespace {

using testsupport::Rgb;

constexpr Rgb kGlyph{255, 0, 255};

// The picture of the strips: row 0 the off state's normal strip (3 frames),
// row 1 its pressed strip (2), rows 2 and 3 the same for the on state;
// every frame of 10 x 10 has a colour of its own.
Rgb StripColour(int row, int frame) { return {40 + 100 * frame, 60 * row, 250 - 60 * row}; }

const char* const kData = R"(
screen = {}
textures = { TEXTURES = { chk = "chk.png", glyphs = "glyphs.png" } }
sprites = { SPRITES = {
  off_n = { "chk", 0, 0, 10, 10, 3, "", 0, 0, 0, "", 0, 0 },
  off_p = { "chk", 0, 10, 10, 10, 2, "", 0, 0, 0, "", 0, 0 },
  on_n = { "chk", 0, 20, 10, 10, 3, "", 0, 0, 0, "", 0, 0 },
  on_p = { "chk", 0, 30, 10, 10, 2, "", 0, 0, 0, "", 0, 0 },
  glyphs = { "glyphs", 0, 0, 4, 6, 2, "", 0, 0, 0, "", 0, 0 },
} }
fonts = { FONTS = {
  f = { num_symbols = 2, fw = 4, fh = 6, dh = 8, filename = "glyphs", w = { 4, 4 }, k = { 0, 0 },
        char_map = { [37] = 1 } },
} }
-- The pointer is read through the cursor module, which needs a cursor.
cursors = { CURSORS = { arrow = { "off_n", 0, 0, false } } }
FX = { no_fx = {} }
gui = { CHECKS = {
  chk = { 12, 0,  14, 0,  16, 0,  10, 10, 10, 10,  3, 2,  0, 0, 10, 10,  2, "off_n", "off_p", "on_n", "on_p" },
  one = { 12, 0,  14, 0,  16, 0,  10, 10, 10, 10,  3, 2,  0, 0, 10, 10,  1, "off_n", "off_p" },
  none = { 12, 0,  14, 0,  16, 0,  10, 10, 10, 10,  3, 2,  0, 0, 10, 10,  0, "off_n", "off_p" },
  zero_delays = { 0, 0,  0, 0,  0, 0,  0, -3, 0, 0,  3, 2,  0, 0, 10, 10,  2, "off_n", "off_p", "on_n", "on_p" },
} }
-- Twelve states, of which only the first ten have sprites that load.
local many = { 0, 0,  0, 0,  0, 0,  10, 10, 10, 10,  3, 2,  0, 0, 10, 10,  12 }
for i = 1, 10 do
  many[#many + 1] = i % 2 == 1 and "off_n" or "on_n"
  many[#many + 1] = i % 2 == 1 and "off_p" or "on_p"
end
for i = 11, 12 do
  many[#many + 1] = "no such sprite"
  many[#many + 1] = "no such sprite"
end
gui.CHECKS.many = many
gui_ld = { CHECKS = {
  c = { "chk", 10, 10, 1, "", "f", "f", "f", false, true },
  on = { "chk", 10, 10, 1, "", "f", "f", "f", true, true },
  centred = { "chk", 30, 20, 0, "", "f", "f", "f", false, true },
  caption = { "chk", 10, 10, 1, "%%", "f", "f", "f", false, true },
  hidden = { "chk", 10, 10, 1, "", "f", "f", "f", false, false },
  one_on = { "one", 10, 10, 1, "", "f", "f", "f", true, true },
  many = { "many", 10, 10, 1, "", "f", "f", "f", false, true },
  none = { "none", 10, 10, 1, "", "f", "f", "f", false, true },
  zero_delays = { "zero_delays", 10, 10, 1, "", "f", "f", "f", false, true },
  no_press_font = { "chk", 10, 10, 1, "", "f", "f" },
} }
)";

class Check : public testsupport::WidgetTest {
protected:
    static constexpr int kW = 80, kH = 60;

    void SetUp() override {
        WritePicture("chk.png", 30, 40, [](int x, int y) { return StripColour(y / 10, x / 10); });
        WritePicture("glyphs.png", 8, 6, [](int x, int) { return x < 4 ? Rgb{40, 40, 40} : kGlyph; });
        ASSERT_NO_FATAL_FAILURE(StartEngine(kData, kW, kH));
        ASSERT_EQ(GUI_CHECK_Init(), 1);
    }

    // One frame: the pointer over the box (at (15, 15)) or away from it,
    // the left button held or not, then the box's update.
    void Frame(CGuiCheck& c, bool in, bool down, int delta) {
        Input(in ? 15 : 60, in ? 15 : 50, down, delta);
        c.Update();
    }
    static std::string Events(const CGuiCheck& c) { return testsupport::PointerEvents(c) + std::to_string(c.GetState()); }
};

TEST_F(Check, ClicksStepTheState) {
    // Pointer: 'i' over the box, 'o' away; button: 'd' held, 'u' up. Each
    // frame gives the events (Entered, Left, Clicked, Hovered) and the state.
    struct Step {
        const char* input;
        const char* events;
    };
    struct Case {
        const char* name;
        const char* box;
        std::vector<Step> frames;
    } cases[] = {
        {"two states toggle 0, 1, 0",
         "c",
         {{"ou", "0"}, {"iu", "EH0"}, {"id", "H0"}, {"iu", "CH1"}, {"id", "H1"}, {"iu", "CH0"}, {"ou", "L0"}}},
        {"press, leave while held, release outside: no click",
         "c",
         {{"ou", "0"}, {"iu", "EH0"}, {"id", "H0"}, {"od", "0"}, {"ou", "0"}, {"iu", "EH0"}}},
        {"a press begun elsewhere and released on the box clicks",
         "c",
         {{"ou", "0"}, {"od", "0"}, {"id", "H0"}, {"iu", "CH1"}, {"iu", "EH1"}}},
        {"initially on", "on", {{"ou", "1"}, {"iu", "EH1"}, {"id", "H1"}, {"iu", "CH0"}}},
        {"one state stays 0, also when created on",
         "one_on",
         {{"ou", "0"}, {"iu", "EH0"}, {"id", "H0"}, {"iu", "CH0"}}},
        {"twelve states count as ten",
         "many",
         {{"ou", "0"}, {"iu", "EH0"}, {"id", "H0"}, {"iu", "CH1"}, {"id", "H1"}, {"iu", "CH2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuiCheck b;
        b.Create(c.box, -1, -1000, -1000);
        ASSERT_TRUE(b.IsCreated());
        std::string got, want;
        for (const Step& s : c.frames) {
            Frame(b, s.input[0] == 'i', s.input[1] == 'd', 0);
            got += Events(b) + " ";
            want += std::string(s.events) + " ";
        }
        EXPECT_EQ(got, want);
        Frame(b, false, false, 0);
    }

    CGuiCheck many;
    many.Create("many", -1, -1000, -1000);
    ASSERT_TRUE(many.IsCreated());
    EXPECT_EQ(many.GetStates(), 10);
    many.SetState(9);
    Frame(many, false, false, 0);
    Frame(many, true, false, 0);
    Frame(many, true, true, 0);
    Frame(many, true, false, 0);
    EXPECT_EQ(many.GetState(), 0) << "the last state wraps to 0";

    CGuiCheck c;
    c.Create("c", -1, -1000, -1000);
    for (int s : {1, 5, -1, 2, 0}) {
        c.SetState(s);
        EXPECT_EQ(c.GetState(), s == 1 ? 1 : 0) << s;
    }
}

TEST_F(Check, StripsAndLooks) {
    CGuiCheck c;
    c.Create("c", -1, -1000, -1000);
    ASSERT_TRUE(c.IsCreated());
    // 11 ms frames, 10 ms a step.
    struct Step {
        const char* input;
        const char* strip;  // strip state.frame
        int row, frame;     // what is drawn: the strip picture's row and frame
    } steps[] = {
        {"ou", "0.0", 0, 0},  // idle, off: the off state's normal look
        {"iu", "2.1", 0, 1},  // hover in
        {"iu", "2.2", 0, 2},
        {"id", "4.1", 1, 1},  // press: the pressed strip from frame 0
        {"id", "4.1", 1, 1},
        {"iu", "3.0", 3, 0},  // release: now on, its pressed strip runs back
        {"iu", "2.2", 2, 2},  // below frame 0: the on state's last hover frame
        {"ou", "1.1", 2, 1},  // hover out
        {"ou", "0.0", 2, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.strip);
        Frame(c, s.input[0] == 'i', s.input[1] == 'd', 11);
        EXPECT_EQ(std::to_string(c.GetStripState()) + "." + std::to_string(c.GetFrame()), s.strip);
        Render(c);
        EXPECT_EQ(At(12, 12), StripColour(s.row, s.frame));
        EXPECT_EQ(At(9, 12), testsupport::kBlack);
    }

    // Delays of 0 and below count as 1 ms: the strip ends instead of hanging.
    CGuiCheck fast;
    fast.Create("zero_delays", -1, -1000, -1000);
    ASSERT_TRUE(fast.IsCreated());
    Frame(fast, true, false, 16);
    EXPECT_EQ(fast.GetStripState(), 2);
    EXPECT_EQ(fast.GetFrame(), 2);
    Frame(fast, false, false, 16);
    EXPECT_EQ(fast.GetStripState(), 0);

    CGuiCheck centred;
    centred.Create("centred", -1, -1000, -1000);
    EXPECT_EQ(centred.GetDrawX(), 25);
    EXPECT_EQ(centred.GetDrawY(), 15);
    CGuiCheck hidden;
    hidden.Create("hidden", -1, -1000, -1000);
    Render(hidden);
    EXPECT_EQ(At(12, 12), testsupport::kBlack);
}

TEST_F(Check, CaptionIsPrintedAsItStands) {
    CGuiCheck c;
    c.Create("caption", -1, -1000, -1000);
    ASSERT_TRUE(c.IsCreated());
    Render(c);
    // Left and top at the idle offset (12, 0): both percent signs.
    EXPECT_EQ(CountOnRow(12, kGlyph), 8);
    EXPECT_EQ(At(22, 12), kGlyph);
    EXPECT_EQ(At(21, 12), testsupport::kBlack);
    for (int i = 0; i < 3; ++i) Frame(c, true, false, 11);
    Render(c);
    EXPECT_EQ(At(24, 12), kGlyph) << "the hover offset";
    EXPECT_EQ(At(23, 12), testsupport::kBlack);
}

TEST_F(Check, BrokenEntriesAreLeftOutAlone) {
    EXPECT_EQ(GUI_CHECK_FindType("none"), -1);
    EXPECT_EQ(GUI_CHECK_FindLocal("no_press_font"), -1);
    testsupport::ExpectNotCreated<CGuiCheck>({"none"}, [](const CGuiCheck& c) { return c.IsClicked(); });
    const int one = GUI_CHECK_FindType("one");
    ASSERT_GE(one, 0);
    EXPECT_EQ(GUI_CHECK_Types[one].states, 1);
    testsupport::ExpectLogLines(
        log.Text(), {"[ ERROR :( ] Q_GUI_CHECK.GUI_CHECK_Init: sd check \"none\": position 17 (the number of states) "
                     "is below 1, entry left out",
                     "[ ERROR :( ] Q_GUI_CHECK.GUI_CHECK_Init: ld check \"no_press_font\": position 8 is missing, "
                     "entry left out",
                     "[ :) ] Q_GUI_CHECK.GUI_CHECK_Init: 4 gui checks has been loaded",
                     "[ :) ] Q_GUI_CHECK.GUI_CHECK_Init: 9 gui local checks has been loaded"});
}

}  // namespace
