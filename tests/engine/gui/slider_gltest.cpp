// Sliders on a real headless frame, driven by injected pointer and button
// events: the range and the values it accepts, dragging the knob (past the
// ends, released away from it), pressing the track beside the knob, the
// knob's strip clock, placement, the filled bar, and loading the tables
// past broken entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/gui_slider.h"
#include "tests/engine/gui/widget_test.h"

namespace {

using testsupport::kBlack;
using testsupport::Rgb;

constexpr Rgb kEmpty{0, 0, 255}, kFull{0, 255, 0}, kKnob[3] = {{255, 0, 0}, {200, 0, 0}, {150, 0, 0}};

// A 220 x 10 bar (empty and filled side by side) and a 20 x 10 knob with
// a 3-frame hover strip, drawn 12 pixels below the bar so that the filled
// part shows whole; the knob's middle runs over a 200-pixel track from 10
// pixels right of the draw position. "s" runs its strip at 10 ms a frame,
// "instant" has delays of 0 and less.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { slider = "slider.png" } }
sprites = { SPRITES = {
  bar = { "slider", 0, 0, 220, 10, 2, 100, 0, 0, 0, "", 0, 0 },
  knob = { "slider", 0, 10, 20, 10, 3, 100, 0, 0, 0, "", 0, 0 },
} }
cursors = { CURSORS = { arrow = { "knob", 0, 0, false } } }
gui = { SLIDERS = {
  s = { 10, 10, 3,  0, 12, 20, 10,  0, 12,  200,  "bar", "knob" },
  instant = { 0, -5, 3,  0, 12, 20, 10,  0, 12,  200,  "bar", "knob" },
} }
gui_ld = { SLIDERS = {
  eleven = { "s", 10, 10, 1, 0, 11, 5, true },
  five_to_15 = { "s", 10, 10, 1, 5, 15, 5, true },
  volume = { "s", 10, 10, 1, 0, 101, 100, true },
  centred = { "s", 120, 20, 0, 0, 11, 0, true },
  outside = { "s", 10, 10, 1, 0, 11, 11, true },
  hidden = { "s", 10, 10, 1, 0, 11, 5, false },
  instant = { "instant", 10, 10, 1, 0, 11, 5, true },
  no_type = { "nowhere", 10, 10, 1, 0, 11, 5, true },
} }
)";

class Slider : public testsupport::WidgetTest {
protected:
    static constexpr int kKnobY = 27;  // the middle of the knob's row

    void SetUp() override {
        WritePicture("slider.png", 440, 20, [](int x, int y) {
            if (y < 10) return x < 220 ? kEmpty : kFull;
            return x < 60 ? kKnob[x / 20] : kBlack;
        });
        ASSERT_NO_FATAL_FAILURE(StartEngine(kData, 240, 40));
        ASSERT_EQ(GUI_SLIDER_Init(), 1);
    }
    // One frame with the pointer at x on the knob's row, then the update.
    void Frame(CGuiSlider& s, int x, bool down, int delta = 0) {
        Input(x, kKnobY, down, delta);
        s.Update();
    }
    static std::string Events(const CGuiSlider& s) {
        std::string e;
        if (s.IsMouseEnter()) e += 'E';
        if (s.IsMouseLeave()) e += 'L';
        if (s.IsReleased()) e += 'R';
        if (s.IsDragging()) e += 'D';
        return e;
    }
};

TEST_F(Slider, RangeAndValues) {
    CGuiSlider s;
    s.Create("eleven", -1, -1000, -1000);
    ASSERT_TRUE(s.IsCreated());
    struct Case {
        const char* name;
        char op;  // 'c' as created, 'v' SetValue(value), 'r' SetRange(min, max, value)
        int min, max, value;
        int got_value, knob;
    } cases[] = {
        {"created: 0..11 over 200 pixels puts 5 at 100", 'c', 0, 0, 0, 5, 100},
        {"the value must be below max", 'v', 0, 0, 11, 5, 100},
        {"the last value is at the end", 'v', 0, 0, 10, 10, 200},
        {"below min is ignored", 'v', 0, 0, -1, 10, 200},
        {"min only limits: 5 of 5..15 sits at 5 x 200 / 9", 'r', 5, 15, 5, 5, 111},
        {"max is refused", 'r', 5, 15, 15, 5, 111},
        {"below min is refused", 'r', 5, 15, 4, 5, 111},
        {"a single value has no steps to divide", 'r', 3, 4, 3, 3, 0},
        {"min above max takes nothing", 'r', 10, 0, 5, 3, 0},
        {"volumes 0..101 reach 100", 'r', 0, 101, 100, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.op == 'v') s.SetValue(c.value);
        if (c.op == 'r') s.SetRange(c.min, c.max, c.value);
        EXPECT_EQ(s.GetValue(), c.got_value);
        EXPECT_EQ(s.GetKnobOffset(), c.knob);
    }

    // A placed value outside its range leaves the slider with nothing to
    // choose; a drag still reports 0, not a value below it.
    CGuiSlider out;
    out.Create("outside", -1, -1000, -1000);
    ASSERT_TRUE(out.IsCreated());
    EXPECT_EQ(out.GetValue(), 0);
    EXPECT_NE(log.Text().find("[ WARNING :| ] Q_GUI_SLIDER.CGuiSlider::Create: ld slider \"outside\": value 11 is "
                              "not in 0..10"),
              std::string::npos)
        << log.Text();
    Frame(out, 20, false);
    Frame(out, 20, true);
    Frame(out, 200, true);
    Frame(out, 200, false);
    EXPECT_TRUE(out.IsReleased());
    EXPECT_EQ(out.GetValue(), 0);

    testsupport::ExpectNotCreated<CGuiSlider>({"no_type"}, [](const CGuiSlider& s) { return s.IsReleased(); });
}

// The pointer's x, the button ('d' held, 'u' up), then the events of the
// frame (Entered, Left, Released, Dragging), the value and the knob offset.
struct Step {
    int x;
    char button;
    const char* events;
    int value, knob;
};

TEST_F(Slider, Dragging) {
    struct Case {
        const char* name;
        const char* slider;
        std::vector<Step> frames;
    } cases[] = {
        // The knob of 5 of 0..11 spans x 110..130; the track's ends are 20 and 220.
        {"a drag follows the pointer, stops at the ends and reports on release away from the knob",
         "eleven",
         {{120, 'u', "E", 5, 100},
          {120, 'd', "D", 5, 100},
          {160, 'd', "D", 7, 140},
          {239, 'd', "D", 10, 200},  // far past the end: range - 1
          {0, 'd', "D", 0, 0},
          {0, 'u', "LR", 0, 0}}},
        {"pressing the track beside the knob moves nothing",
         "eleven",
         {{50, 'u', "", 5, 100}, {50, 'd', "", 5, 100}, {50, 'u', "", 5, 100}}},
        // The knob takes a press begun elsewhere once the pointer reaches it.
        {"held from the track onto the knob drags it",
         "eleven",
         {{50, 'u', "", 5, 100},
          {50, 'd', "", 5, 100},
          {120, 'd', "D", 5, 100},
          {140, 'd', "D", 6, 120},
          {140, 'u', "R", 6, 120},
          {140, 'u', "E", 6, 120}}},
        // 5 of 5..15 sits at 111: the knob spans 121..141.
        // The value is taken from the knob at once: 9 x 111 / 200 rounds down to 4.
        {"with min 5 the left end reports 0",
         "five_to_15",
         {{239, 'u', "", 5, 111}, {131, 'd', "D", 4, 111}, {0, 'd', "D", 0, 0}, {0, 'u', "R", 0, 0}}},
        {"volumes reach 100 at the right end",
         "volume",
         {{239, 'u', "", 100, 200},
          {220, 'd', "D", 100, 200}, {120, 'd', "D", 50, 100}, {239, 'd', "D", 100, 200}, {239, 'u', "R", 100, 200}}},
    };
    // Each case starts with the button up: a new act waits for a release
    // before it takes a press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuiSlider s;
        s.Create(c.slider, -1, -1000, -1000);
        ASSERT_TRUE(s.IsCreated());
        std::string got, want;
        for (const Step& f : c.frames) {
            Frame(s, f.x, f.button == 'd');
            got += Events(s) + " " + std::to_string(s.GetValue()) + "@" + std::to_string(s.GetKnobOffset()) + ", ";
            want += std::string(f.events) + " " + std::to_string(f.value) + "@" + std::to_string(f.knob) + ", ";
        }
        EXPECT_EQ(got, want);
        Frame(s, 239, false);
    }
}

TEST_F(Slider, KnobStripRunsForwardAndBack) {
    CGuiSlider s;
    s.Create("eleven", -1, -1000, -1000);
    // 11 ms frames and 10 ms a step: one step a frame, after the input.
    std::string got;
    for (int x : {50, 120, 120, 120, 50, 50, 50}) {
        Frame(s, x, false, 11);
        got += std::to_string(s.GetState()) + "." + std::to_string(s.GetFrame()) + " ";
    }
    EXPECT_EQ(got, "0.0 2.1 2.2 2.2 1.1 0.0 0.0 ");

    // Delays of 0 and below count as 1 ms: the strip ends instead of hanging.
    CGuiSlider fast;
    fast.Create("instant", -1, -1000, -1000);
    Frame(fast, 120, false, 16);
    EXPECT_EQ(fast.GetState(), 2);
    EXPECT_EQ(fast.GetFrame(), 2);
    Frame(fast, 50, false, 16);
    EXPECT_EQ(fast.GetState(), 0);
}

TEST_F(Slider, Placement) {
    testsupport::ExpectPlacements<CGuiSlider>({
        {"its own point, default offset", "eleven", -1, -1000, -1000, 10, 10},
        {"an offset moves it", "eleven", -1, 5, 7, 15, 17},
        {"a negative offset is none", "eleven", -1000, -3, 4, 10, 14},
        {"centred on the bar", "centred", -1, -1000, -1000, 10, 15},
        {"a window's position takes the offset's place", "eleven", 3, 5, 7, 10, 10},
    });
}

TEST_F(Slider, BarFillsUpToTheKnob) {
    CGuiSlider s;
    s.Create("eleven", -1, -1000, -1000);
    Render(s);
    // Knob offset 100: the filled frame shows 100 + 220 - 200 - 1 = 119 pixels.
    EXPECT_EQ(At(10, 15), kFull);
    EXPECT_EQ(At(128, 15), kFull);
    EXPECT_EQ(At(129, 15), kEmpty);
    EXPECT_EQ(At(229, 15), kEmpty);
    EXPECT_EQ(At(9, 15), kBlack);
    EXPECT_EQ(At(230, 15), kBlack);
    EXPECT_EQ(At(110, kKnobY), kKnob[0]) << "the knob at its offset, frame 0 while idle";
    EXPECT_EQ(At(109, kKnobY), kBlack);

    // At 0 there is no filled part, and the cut rectangle is gone.
    s.SetValue(0);
    Render(s);
    EXPECT_EQ(At(10, 15), kEmpty);
    EXPECT_EQ(At(229, 15), kEmpty);
    EXPECT_EQ(At(10, kKnobY), kKnob[0]);

    s.SetValue(10);
    for (int i = 0; i < 3; ++i) Frame(s, 220, false, 11);
    Render(s);
    EXPECT_EQ(At(228, 15), kFull);
    EXPECT_EQ(At(229, 15), kEmpty) << "the end of the track still leaves the bar's last pixel";
    EXPECT_EQ(At(215, kKnobY), kKnob[2]) << "hovered: the hover strip's last frame";

    CGuiSlider hidden;
    hidden.Create("hidden", -1, -1000, -1000);
    Render(hidden);
    EXPECT_EQ(At(50, 15), kBlack);
    EXPECT_EQ(At(115, kKnobY), kBlack);
}

using SliderTables = testsupport::EngineFolderTest;

TEST_F(SliderTables, BrokenEntriesAreLeftOutAlone) {
    ASSERT_NO_FATAL_FAILURE(StartSettings(R"(
gui = { SLIDERS = {
  good = { 10, 10, 3,  0, 0, 20, 10,  0, 0,  200,  "bar", "knob" },
  no_knob = { 10, 10, 3,  0, 0, 20, 10,  0, 0,  200,  "bar" },
} }
gui_ld = { SLIDERS = {
  first = { "good", 1, 2, 1, 0, 101, 50, true },
  no_value = { "good", 1, 2, 1, 0, 101 },
  last = { "good", 3, 4, 0, 5, 15, 7, false },
} }
)"));
    EXPECT_EQ(GUI_Init(), 1);
    EXPECT_GE(GUI_SLIDER_FindType("good"), 0);
    EXPECT_EQ(GUI_SLIDER_FindType("no_knob"), -1);
    EXPECT_EQ(GUI_SLIDER_FindLocal("no_value"), -1);
    ASSERT_GE(GUI_SLIDER_FindLocal("first"), 0);
    const int last = GUI_SLIDER_FindLocal("last");
    ASSERT_GE(last, 0);
    const GUI_SLIDER_Local& l = GUI_SLIDER_Locals[last];
    EXPECT_EQ(l.min, 5);
    EXPECT_EQ(l.max, 15);
    EXPECT_EQ(l.value, 7);
    EXPECT_FALSE(l.visible);
    testsupport::ExpectLogLines(
        log.Text(),
        {"[ ERROR :( ] Q_GUI_SLIDER.GUI_SLIDER_Init: sd slider \"no_knob\": position 12 is missing, entry left out",
         "[ ERROR :( ] Q_GUI_SLIDER.GUI_SLIDER_Init: ld slider \"no_value\": position 7 is missing, entry left out",
         "[ :) ] Q_GUI_SLIDER.GUI_SLIDER_Init: 1 gui sliders has been loaded",
         "[ :) ] Q_GUI_SLIDER.GUI_SLIDER_Init: 2 gui local sliders has been loaded"});

    // Full tables: the key past the capacity is logged and ends the reading.
    ASSERT_NO_FATAL_FAILURE(StartSettings(R"(
gui = { SLIDERS = {} }
gui_ld = { SLIDERS = {} }
for i = 1, 11 do gui.SLIDERS["t" .. i] = { 1, 1, 1, 0, 0, 1, 1, 0, 0, 10, "a", "b" } end
for i = 1, 11 do gui_ld.SLIDERS["p" .. i] = { "t1", 0, 0, 0, 0, 10, 0, true } end
)"));
    EXPECT_EQ(GUI_Init(), 1);
    testsupport::ExpectLogLines(log.Text(), {"[ ERROR :( ] Q_GUI_SLIDER.GUI_SLIDER_Init: sd sliders array overfilled",
                                             "Q_GUI_SLIDER.GUI_SLIDER_Init: 10 gui sliders has been loaded",
                                             "[ ERROR :( ] Q_GUI_SLIDER.GUI_SLIDER_Init: ld sliders array overfilled",
                                             "Q_GUI_SLIDER.GUI_SLIDER_Init: 10 gui local sliders has been loaded"});
}

}  // namespace
