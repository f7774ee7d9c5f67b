// Buttons on a real headless frame, driven by injected pointer and button
// events: the click rules, the strip clock and when it holds the pointer
// back, placement, what each look draws, captions printed as they stand,
// loading the tables past broken entries, a button that outlives the
// engine, and every placed button of the sample data set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_button.h"
#include "engine/input/act.h"
#include "engine/media/vid.h"
#include "engine/media/vid_ps.h"
#include "engine/run/main_run.h"
#include "tests/engine/gui/widget_test.h"

namespace {

using testsupport::kBlack;
using testsupport::Rgb;

// Frame colours of the strips: hover strip frames 0..2, press strip frames 0..1.
constexpr Rgb kHover0{255, 0, 0}, kHover1{0, 255, 0}, kHover2{0, 0, 255};
constexpr Rgb kPress0{255, 255, 0}, kPress1{0, 255, 255};
constexpr Rgb kGlyph{255, 0, 255};

// Buttons of 20 x 10: "plain" runs its strips at 10 ms a frame; "instant"
// has delays of 0 and less; "faded" fades between its looks and tints them.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { strips = "strips.png", glyphs = "glyphs.png" } }
sprites = { SPRITES = {
  b_hover = { "strips", 0, 0, 20, 10, 3, 100, 0, 0, 0, "", 0, 0 },
  b_press = { "strips", 0, 10, 20, 10, 2, 100, 0, 0, 0, "", 0, 0 },
  glyphs = { "glyphs", 0, 0, 4, 6, 2, "", 0, 0, 0, "", 0, 0 },
} }
cursors = { CURSORS = { arrow = { "b_hover", 0, 0, false } } }
fonts = { FONTS = {
  f = { num_symbols = 2, fw = 4, fh = 6, dh = 8, filename = "glyphs", w = { 4, 4 }, k = { 0, 0 },
        char_map = { [37] = 1 } },
} }
FX = {
  no_fx = {},
  fade_in = { stopflags = 1, lifetime = 100, color_a = { type = 1, param = 0, data = { 0, 0, 0, 100, 255, 255 } } },
  fade_out = { stopflags = 1, lifetime = 100, color_a = { type = 1, param = 0, data = { 0, 255, 255, 100, 0, 0 } } },
}
gui = { BUTTONS = {
  plain = { 0, 0, 0, 0, 0, 0,  10, 10, 10, 10,  3, 2,  0, 0, 20, 10, "b_hover", "b_press" },
  instant = { 0, 0, 0, 0, 0, 0,  0, 0, -5, 0,  3, 2,  0, 0, 20, 10, "b_hover", "b_press" },
  faded = { 0, 0, 0, 0, 0, 0,  10, 10, 10, 10,  3, 2,  0, 0, 20, 10, "b_hover", "b_press",
            "fade_in", "fade_out", true, false, false, false },
} }
gui_ld = { BUTTONS = {
  b = { "plain", 10, 10, 1, "", "f", "f", "f", true },
  centred = { "plain", 30, 20, 0, "", "f", "f", "f", true },
  instant = { "instant", 10, 10, 1, "", "f", "f", "f", true },
  faded = { "faded", 10, 10, 1, "", "f", "f", "f", true },
  hidden = { "plain", 10, 10, 1, "", "f", "f", "f", false },
  percent = { "plain", 10, 10, 1, "%%", "f", "f", "f", true },
  no_type = { "nowhere", 10, 10, 1, "", "f", "f", "f", true },
} }
)";

class Button : public testsupport::WidgetTest {
protected:
    static constexpr int kW = 80, kH = 60;

    void SetUp() override {
        WriteStrips();
        ASSERT_NO_FATAL_FAILURE(StartEngine(kData, kW, kH));
        ASSERT_EQ(GUI_BUTTON_Init(), 1);
    }

    void WriteStrips() {
        const Rgb row0[] = {kHover0, kHover1, kHover2}, row1[] = {kPress0, kPress1};
        WritePicture(
            "strips.png", 60, 20, [&](int x, int y) { return y < 10 ? row0[x / 20] : row1[x / 20]; },
            [](int x, int y) { return y >= 10 && x / 20 > 1; });
        // Glyph 0 (unused) dark grey, glyph 1 ("%") magenta.
        WritePicture("glyphs.png", 8, 6, [](int x, int) { return x < 4 ? Rgb{40, 40, 40} : kGlyph; });
    }

    // One frame: the pointer over the button (at (15, 15), inside "b") or
    // away from it, the left button held or not, then the button's update.
    void Frame(CGuiButton& b, bool in, bool down, int delta) {
        Input(in ? 15 : 60, in ? 15 : 50, down, delta);
        b.Update();
    }
};

// Pointer: 'i' over the button, 'o' away; button: 'd' held, 'u' up. Each
// frame gives the events of that frame: Entered, Left, Clicked, Hovered.
struct Step {
    const char* input;
    const char* events;
};

TEST_F(Button, ClickRules) {
    struct Case {
        const char* name;
        int delta;
        std::vector<Step> frames;
    } cases[] = {
        {"press and release over it clicks on the release", 0,
         {{"ou", ""}, {"iu", "EH"}, {"id", "H"}, {"id", "H"}, {"iu", "CH"}, {"iu", "H"}}},
        {"leaving while held clicks; back on while held presses again", 0,
         {{"ou", ""}, {"iu", "EH"}, {"id", "H"}, {"od", "LC"}, {"od", ""}, {"id", "EH"}, {"iu", "CH"}}},
        {"a drag off released outside clicks once", 0,
         {{"ou", ""}, {"iu", "EH"}, {"id", "H"}, {"od", "LC"}, {"ou", ""}, {"iu", "EH"}, {"iu", "H"}}},
        {"a press begun outside never clicks", 0,
         {{"ou", ""}, {"od", ""}, {"id", "EH"}, {"id", "H"}, {"iu", "H"}, {"ou", "L"}}},
        // The press memory lasts while the button is held: a press begun
        // outside after a drag off is a new press, not the old one.
        {"a later press outside is not the earlier press", 0,
         {{"ou", ""}, {"iu", "EH"}, {"id", "H"}, {"od", "LC"}, {"ou", ""}, {"od", ""}, {"id", "EH"}, {"iu", "H"}}},
        // 16 ms frames, 10 ms a strip frame: the pointer waits while a step
        // moves the strip; hovered stays as the last input left it.
        {"no input while the strip steps", 16,
         {{"ou", ""},
          {"iu", "EH"},   // the hover strip starts from frame 0
          {"id", "H"},    // a step to frame 1: the press is not seen
          {"id", "H"},    // a step to frame 2, then its end: still not seen
          {"id", "H"},    // the strip only meets its end: the press is seen
          {"iu", "H"},    // a press strip step: the release waits
          {"iu", "CH"}}}, // the strip is done: the release clicks
        {"a press and release within the strip's run is lost", 16,
         {{"ou", ""}, {"iu", "EH"}, {"id", "H"}, {"iu", "H"}, {"iu", "H"}, {"iu", "H"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuiButton b;
        b.Create("b", -1, -1000, -1000);
        ASSERT_TRUE(b.IsCreated());
        std::string got, want;
        for (const Step& s : c.frames) {
            Frame(b, s.input[0] == 'i', s.input[1] == 'd', c.delta);
            got += testsupport::PointerEvents(b) + " ";
            want += std::string(s.events) + " ";
        }
        EXPECT_EQ(got, want);
        Frame(b, false, false, 0);
    }
}

TEST_F(Button, StripRunsForwardAndBack) {
    CGuiButton b;
    b.Create("b", -1, -1000, -1000);
    ASSERT_TRUE(b.IsCreated());
    // 11 ms frames and 10 ms a step: about one step a frame.
    const char* script[] = {"ou", "iu", "iu", "iu", "iu", "id", "id", "id", "iu", "iu", "iu", "iu", "ou", "ou", "ou"};
    std::string got;
    for (const char* s : script) {
        Frame(b, s[0] == 'i', s[1] == 'd', 11);
        got += std::to_string(b.GetState()) + "." + std::to_string(b.GetFrame()) + " ";
    }
    // idle; hover in to the last hover frame; press to the last press frame;
    // release back below 0 to the last hover frame; hover out to idle.
    EXPECT_EQ(got, "0.0 2.0 2.1 2.2 2.2 4.0 4.1 4.1 3.1 3.0 2.2 2.2 1.2 1.1 0.0 ");

    // Delays of 0 and below count as 1 ms: the strip ends instead of hanging.
    CGuiButton fast;
    fast.Create("instant", -1, -1000, -1000);
    ASSERT_TRUE(fast.IsCreated());
    Frame(fast, false, false, 16);
    Frame(fast, true, false, 16);
    Frame(fast, true, false, 16);
    EXPECT_EQ(fast.GetState(), 2);
    EXPECT_EQ(fast.GetFrame(), 2);
    Frame(fast, true, true, 16);
    Frame(fast, true, true, 16);
    EXPECT_EQ(fast.GetState(), 4);
    EXPECT_EQ(fast.GetFrame(), 1);
    Frame(fast, true, false, 16);
    EXPECT_TRUE(fast.IsClicked());
    Frame(fast, true, false, 16);
    EXPECT_EQ(fast.GetState(), 2);
    EXPECT_EQ(fast.GetFrame(), 2);
}

TEST_F(Button, Placement) {
    testsupport::ExpectPlacements<CGuiButton>({
        {"its own point, default offset", "b", -1, -1000, -1000, 10, 10},
        {"an offset moves it", "b", -1, 5, 7, 15, 17},
        {"a negative offset is none", "b", -1000, -3, 4, 10, 14},
        {"centred on its point by half of sprite 1", "centred", -1, -1000, -1000, 20, 15},
        {"a window's position takes the offset's place", "b", 3, 5, 7, 10, 10},
    });
    CGuiButton b;
    b.Create("centred", -1, -1000, -1000);
    b.SetPos(40, 30);
    EXPECT_EQ(b.GetDrawX(), 30);
    EXPECT_EQ(b.GetDrawY(), 25);
    // A centred button draws its sprite on the draw position, not on its point.
    Render(b);
    EXPECT_EQ(At(30, 25), kHover0);
    EXPECT_EQ(At(49, 34), kHover0);
    EXPECT_EQ(At(29, 25), kBlack);
    EXPECT_EQ(At(30, 24), kBlack);

    testsupport::ExpectNotCreated<CGuiButton>({"no_type", "nothing of that name"},
                                              [](const CGuiButton& b) { return b.IsClicked(); });
}

TEST_F(Button, Looks) {
    CGuiButton b;
    b.Create("b", -1, -1000, -1000);
    Render(b);
    EXPECT_EQ(At(12, 12), kHover0) << "idle: the normal look";
    for (int i = 0; i < 4; ++i) Frame(b, true, false, 11);
    Render(b);
    EXPECT_EQ(At(12, 12), kHover2) << "hovered: the last hover frame";
    for (int i = 0; i < 3; ++i) Frame(b, true, true, 11);
    Render(b);
    EXPECT_EQ(At(12, 12), kPress1) << "pressed: the last press frame";
    Frame(b, true, false, 11);
    Frame(b, true, false, 11);
    Render(b);
    EXPECT_EQ(At(12, 12), kPress0) << "released: the press strip runs back";

    CGuiButton hidden;
    hidden.Create("hidden", -1, -1000, -1000);
    Render(hidden);
    EXPECT_EQ(At(12, 12), kBlack);

    // With effects the looks fade: the hover effect runs while hovered (its
    // colour over the normal look), the leave effect after leaving.
    CGuiButton faded;
    faded.Create("faded", -1, -1000, -1000);
    Frame(faded, false, false, 20);
    Render(faded);
    EXPECT_EQ(At(12, 12), kHover0) << "the leave effect starts finished";
    Frame(faded, true, false, 20);
    for (int i = 0; i < 8; ++i) Frame(faded, true, false, 20);
    Render(faded);
    EXPECT_EQ(At(12, 12), kHover2) << "the hover effect has faded the hovered look in";
    Frame(faded, false, false, 20);
    Render(faded);
    EXPECT_EQ(At(12, 12), kHover2) << "the leave effect starts from the hovered look";
    for (int i = 0; i < 8; ++i) Frame(faded, false, false, 20);
    Render(faded);
    EXPECT_EQ(At(12, 12), kHover0) << "and ends on the normal look";
}

TEST_F(Button, CaptionIsPrintedAsItStands) {
    CGuiButton b;
    b.Create("percent", -1, -1000, -1000);
    ASSERT_TRUE(b.IsCreated());
    Render(b);
    EXPECT_EQ(CountOnRow(10, kGlyph), 8) << "both percent signs, 4 px each";
    b.SetText("%");
    Render(b);
    EXPECT_EQ(CountOnRow(10, kGlyph), 4);
    b.SetText("");
    Render(b);
    EXPECT_EQ(CountOnRow(10, kGlyph), 0);
}

TEST_F(Button, AButtonThatOutlivesTheEngineLeavesItAlone) {
    // The act a button makes takes the first free row: find it.
    const ACT_Act row = ACT_Create(0);
    ACT_Delete(row);
    {
        CGuiButton b;
        b.Create("b", -1, -1000, -1000);
        ASSERT_TRUE(b.IsCreated());
    }
    const ACT_Act again = ACT_Create(0);
    EXPECT_EQ(again, row) << "a button deletes its act while the engine lives";
    ACT_Delete(again);

    auto late = std::make_unique<CGuiButton>();
    late->Create("b", -1, -1000, -1000);
    ASSERT_TRUE(late->IsCreated());
    ASSERT_TRUE(MAIN_EngineAlive);
    ASSERT_TRUE(MAIN_Close());
    EXPECT_FALSE(MAIN_EngineAlive);
    late.reset();
    EXPECT_NE(ACT_Create(0), row) << "after the engine closed, the button left its act alone";
}

using ButtonTables = testsupport::EngineFolderTest;

TEST_F(ButtonTables, BrokenEntriesAreLeftOutAlone) {
    ASSERT_NO_FATAL_FAILURE(StartSettings(R"(
gui = { BUTTONS = {
  good = { 0, 0, 0, 0, 0, 0,  10, 10, 10, 10,  3, 2,  0, 0, 20, 10, "s1", "s2" },
  no_sprite2 = { 0, 0, 0, 0, 0, 0,  10, 10, 10, 10,  3, 2,  0, 0, 20, 10, "s1" },
} }
gui_ld = { BUTTONS = {
  first = { "good", 1, 2, 0, "One", "f", "f", "f", true },
  no_caption = { "good", 1, 2, 0 },
  last = { "good", 3, 4, 1, "Two", "f", "f", "f", true, "", "", "press" },
} }
)"));
    EXPECT_EQ(GUI_Init(), 1);
    EXPECT_GE(GUI_BUTTON_FindType("good"), 0);
    EXPECT_EQ(GUI_BUTTON_FindType("no_sprite2"), -1);
    EXPECT_GE(GUI_BUTTON_FindLocal("first"), 0);
    EXPECT_EQ(GUI_BUTTON_FindLocal("no_caption"), -1);
    const int last = GUI_BUTTON_FindLocal("last");
    ASSERT_GE(last, 0);
    EXPECT_STREQ(GUI_BUTTON_Locals[last].caption, "Two");
    EXPECT_STREQ(GUI_BUTTON_Locals[last].ps_press, "press");
    EXPECT_STREQ(GUI_BUTTON_Locals[last].ps_always, "");
    testsupport::ExpectLogLines(
        log.Text(), {"[ ERROR :( ] Q_GUI_BUTTON.GUI_BUTTON_Init: ld button \"no_caption\": position 5 is missing, "
                     "entry left out",
                     "[ ERROR :( ] Q_GUI_BUTTON.GUI_BUTTON_Init: sd button \"no_sprite2\": position 18 is missing, "
                     "entry left out",
                     "[ :) ] Q_GUI_BUTTON.GUI_BUTTON_Init: 1 gui buttons has been loaded",
                     "[ :) ] Q_GUI_BUTTON.GUI_BUTTON_Init: 2 gui local buttons has been loaded"});

    // Full tables: the key past the capacity is logged and ends the reading.
    ASSERT_NO_FATAL_FAILURE(StartSettings(R"(
gui = { BUTTONS = {} }
gui_ld = { BUTTONS = {} }
for i = 1, 101 do gui.BUTTONS["t" .. i] = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, "a", "b" } end
for i = 1, 301 do gui_ld.BUTTONS["p" .. i] = { "t1", 0, 0, 0, "", "f", "f", "f", true } end
)"));
    EXPECT_EQ(GUI_Init(), 1);
    testsupport::ExpectLogLines(log.Text(), {"[ ERROR :( ] Q_GUI_BUTTON.GUI_BUTTON_Init: sd buttons array overfilled",
                                             "Q_GUI_BUTTON.GUI_BUTTON_Init: 100 gui buttons has been loaded",
                                             "[ ERROR :( ] Q_GUI_BUTTON.GUI_BUTTON_Init: ld buttons array overfilled",
                                             "Q_GUI_BUTTON.GUI_BUTTON_Init: 300 gui local buttons has been loaded"});
}

using ButtonSampleData = testsupport::SampleDataTest;

TEST_F(ButtonSampleData, EveryPlacedButtonLoads) {
    int placed = 0;
    for (const GUI_BUTTON_Local& l : GUI_BUTTON_Locals) {
        if (!l.used) continue;
        SCOPED_TRACE(l.name);
        ++placed;
        CGuiButton b;
        b.Create(l.name, -1, -1000, -1000);
        ASSERT_TRUE(b.IsCreated()) << "type " << l.type;
        const GUI_BUTTON_Type& t = GUI_BUTTON_Types[GUI_BUTTON_FindType(l.type)];
        EXPECT_TRUE(t.sprites_loaded);
        EXPECT_EQ(VID_GetFrames(t.sprite1), t.head.timing.hover_frames);
        EXPECT_EQ(VID_GetFrames(t.sprite2), t.head.timing.press_frames);
        EXPECT_LE(t.head.hit.x + t.head.hit.w, VID_GetW(t.sprite1));
        EXPECT_LE(t.head.hit.y + t.head.hit.h, VID_GetH(t.sprite1));
        for (const char* ps : {l.ps_always, l.ps_hover}) {
            if (!ps[0]) continue;
            const int o = VID_FindOriginalPS(ps);
            ASSERT_GE(o, 0) << ps;
            EXPECT_EQ(VID_GetOriginalDelayPS(o), 0) << ps << " must start at once";
        }
        if (l.ps_press[0]) {
            // A new press system comes with every press: it must end by itself.
            const int id = VID_CreatePS(l.ps_press, 100, 100);
            ASSERT_GE(id, 0) << l.ps_press;
            VID_StartPS(id, 100, 100);
            MAIN_FrameDelta = 16;
            for (int i = 0; i < 300 && VID_IsLivePS(id); ++i) VID_UpdatePS(id);
            MAIN_FrameDelta = 0;
            EXPECT_FALSE(VID_IsLivePS(id)) << l.ps_press << " still runs after 4.8 s";
            EXPECT_TRUE(VID_IsLifeTimeOverPS(id));
            VID_DeletePS(id);
        }
    }
    EXPECT_GE(GUI_BUTTON_FindLocal("a13_play"), 0);
    EXPECT_GE(placed, 50);
    ExpectLoadedCleanly({{"gui local buttons", placed}});
}

}  // namespace
