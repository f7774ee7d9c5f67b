// The strip moves and the press area the widgets share, without a frame:
// where each move leaves the strip, and the pointer rules of the press
// area frame by frame, with a press strip longer than the hover strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui_widget.h"

namespace {

// Hover strip of 3 frames, press strip of 5, 10 ms a frame.
constexpr GUI_StripTiming kTiming{10, 10, 10, 10, 3, 5};

std::string StateOf(const GUI_Strip& s) {
    return std::to_string(s.state) + "." + std::to_string(s.frame) + "." + std::to_string(s.timer);
}

TEST(GuiStrip, MovesKeepTheHoverStripWithinItsFrames) {
    struct Case {
        const char* name;
        void (*move)(GUI_Strip&);
        int look;
        const char* after;  // state.frame.timer, from frame 4 with 7 ms on the timer
    } cases[] = {
        {"hover in from the press strip's end", [](GUI_Strip& s) { s.HoverIn(kTiming); }, 1, "2.2.0"},
        {"hover out from the press strip's end", [](GUI_Strip& s) { s.HoverOut(kTiming); }, 1, "1.2.0"},
        {"press from frame 0", [](GUI_Strip& s) { s.Press(); }, 2, "4.0.0"},
        {"release from where it stands", [](GUI_Strip& s) { s.Release(); }, 2, "3.4.0"},
        {"reset", [](GUI_Strip& s) { s.Reset(); }, 0, "0.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUI_Strip s;
        s.state = GUI_STRIP_PRESS;
        s.frame = 4;
        s.timer = 7;
        c.move(s);
        EXPECT_EQ(StateOf(s), c.after);
        EXPECT_EQ(s.Look(), c.look);
    }
}

TEST(GuiPressArea, PointerRules) {
    // Pointer: 'i' over the area, 'o' away; button: 'd' held, 'u' up; 'w'
    // lets 100 ms of strip time pass first. Each frame gives the events
    // (Entered, Left, Clicked, Hovered) and the strip's state.frame.timer.
    struct Step {
        const char* input;
        const char* events;
        const char* strip;
    };
    struct Case {
        const char* name;
        std::vector<Step> frames;
    } cases[] = {
        {"enter, press, release, leave",
         {{"ou", "", "0.0.0"}, {"iu", "EH", "2.0.0"}, {"id", "H", "4.0.0"}, {"iu", "CH", "3.0.0"},
          {"ou", "L", "1.0.0"}}},
        {"a press begun elsewhere presses on the area and clicks there",
         {{"od", "", "0.0.0"}, {"id", "H", "4.0.0"}, {"iu", "CH", "3.0.0"}, {"iu", "EH", "2.0.0"}}},
        {"a press taken off the area is dropped without an event, the strip idle",
         {{"iu", "EH", "2.0.0"}, {"id", "H", "4.0.0"}, {"odw", "", "0.0.0"}, {"ou", "", "0.0.0"},
          {"iu", "EH", "2.0.0"}}},
        {"leaving after a release the hover strip runs back from its own end",
         {{"iu", "EH", "2.0.0"}, {"id", "H", "4.0.0"}, {"iuw", "CH", "3.4.0"}, {"ou", "L", "1.2.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUI_PressArea area;
        std::string got, want;
        for (const Step& f : c.frames) {
            if (f.input[2] == 'w') {
                area.strip.Advance(kTiming, 100);
                area.strip.timer = 0;
            }
            area.Handle(f.input[0] == 'i', f.input[1] == 'd', kTiming);
            std::string e;
            if (area.entered) e += 'E';
            if (area.left) e += 'L';
            if (area.clicked) e += 'C';
            if (area.hovered) e += 'H';
            got += e + " " + StateOf(area.strip) + ", ";
            want += std::string(f.events) + " " + f.strip + ", ";
        }
        EXPECT_EQ(got, want);
    }
}

}  // namespace
