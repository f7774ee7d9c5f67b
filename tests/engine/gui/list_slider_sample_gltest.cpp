// Every placed list and slider of the sample data set loads and is made
// from pictures that match its type: run on the built game folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_list.h"
#include "engine/gui/gui_slider.h"
#include "engine/media/fnt.h"
#include "engine/media/vid.h"
#include "tests/engine/gui/widget_test.h"

namespace {

using ListAndSliderSampleData = testsupport::SampleDataTest;

// Each used table entry is created by name, then its type's numbers are checked against the sizes
// and frame counts of the loaded pictures. The entries counted on the way feed the log check at
// the end.
TEST_F(ListAndSliderSampleData, EveryPlacedListAndSliderLoads) {
    // The names the screens create.
    for (const char* name : {"a5_fullscreen_no", "a5_fullscreen_yes", "a5_quality", "a5_tip", "a5_cursorsystem",
                             "a21_mode", "a6_mode"})
        EXPECT_GE(GUI_LIST_FindLocal(name), 0) << name;
    for (const char* name : {"a5_music", "a5_sound"}) EXPECT_GE(GUI_SLIDER_FindLocal(name), 0) << name;

    int lists = 0;
    for (const GUI_LIST_Local& l : GUI_LIST_Locals) {
        if (!l.used) continue;
        SCOPED_TRACE(l.name);
        ++lists;
        CGuiList list;
        list.Create(l.name, -1, -1000, -1000);
        ASSERT_TRUE(list.IsCreated()) << "type " << l.type;
        // The selection is an index into the items, so an empty list with selection 0 fails too.
        EXPECT_LT(l.selected, l.count);
        const GUI_LIST_Type& t = GUI_LIST_Types[GUI_LIST_FindType(l.type)];
        for (int a = 0; a < 2; ++a) {
            EXPECT_EQ(VID_GetFrames(t.arrow[a]), t.timing[a].hover_frames) << "arrow " << a;
            EXPECT_EQ(VID_GetFrames(t.pressed[a]), t.timing[a].press_frames) << "arrow " << a;
            // Each arrow is hit over its own picture.
            EXPECT_GE(t.hit[a].x, t.arrow_dx[a]);
            // With the check above this keeps the hit box inside the picture: an arrow at 5 and 20
            // wide allows x from 5 to 25.
            EXPECT_LE(t.hit[a].x + t.hit[a].w, t.arrow_dx[a] + VID_GetW(t.arrow[a]));
            EXPECT_GE(t.hit[a].y, t.arrow_dy[a]);
            EXPECT_LE(t.hit[a].y + t.hit[a].h, t.arrow_dy[a] + VID_GetH(t.arrow[a]));
        }
        // Every item fits on the background.
        ASSERT_NE(FNT_Find(l.font), nullptr) << l.font;
        // 24 pixels of the background stay free: one 200 wide takes text up to 176.
        for (int i = 0; i < l.count; ++i)
            EXPECT_LE(FNT_GetWidthText(l.font, l.items[i]), VID_GetW(t.back) - 24) << l.items[i];
    }
    // The seven names looked up above are the minimum; further lists may be placed.
    EXPECT_GE(lists, 7);

    int sliders = 0;
    for (const GUI_SLIDER_Local& l : GUI_SLIDER_Locals) {
        if (!l.used) continue;
        SCOPED_TRACE(l.name);
        ++sliders;
        CGuiSlider slider;
        // -1 means no window and -1000 the default offset, so the slider stays at its own point.
        slider.Create(l.name, -1, -1000, -1000);
        // Fatal on purpose: an unknown type gives index -1, which must not reach the type table
        // below.
        ASSERT_TRUE(slider.IsCreated()) << "type " << l.type;
        EXPECT_EQ(slider.GetValue(), l.value) << "the placed value lies in its range";
        const GUI_SLIDER_Type& t = GUI_SLIDER_Types[GUI_SLIDER_FindType(l.type)];
        EXPECT_EQ(VID_GetFrames(t.knob), t.frames);
        EXPECT_GE(VID_GetFrames(t.bar), 2) << "a filled frame";
        // The filled part ends under the knob.
        const int fill_past_knob = VID_GetW(t.bar) - t.track - 1 - t.knob_dx;
        // The fill shows offset + bar width - track - 1 pixels and the knob starts at offset +
        // knob_dx. The offset cancels out, so one check serves every knob position: 220 - 200 - 1
        // - 0 = 19 lies within a 20-pixel knob.
        EXPECT_GE(fill_past_knob, 0);
        EXPECT_LE(fill_past_knob, VID_GetW(t.knob));
        // The knob is hit over its own picture.
        EXPECT_GE(t.hit.x, t.knob_dx);
        EXPECT_LE(t.hit.x + t.hit.w, t.knob_dx + VID_GetW(t.knob));
        EXPECT_GE(t.hit.y, t.knob_dy);
        EXPECT_LE(t.hit.y + t.hit.h, t.knob_dy + VID_GetH(t.knob));
    }
    EXPECT_EQ(sliders, 2);
    // Volumes run 0..100.
    for (const char* name : {"a5_music", "a5_sound"}) {
        CGuiSlider volume;
        volume.Create(name, -1, -1000, -1000);
        // A value must be below max, so 100 is taken only if the placed range ends at 101 or more.
        volume.SetValue(100);
        EXPECT_EQ(volume.GetValue(), 100) << name;
        volume.SetValue(0);
        EXPECT_EQ(volume.GetValue(), 0) << name;
    }

    ExpectLoadedCleanly({{"gui local lists", lists}, {"gui local sliders", sliders}});
    // The shared start of both widgets' log prefixes catches warnings from lists and sliders
    // alike.
    EXPECT_EQ(log.Text().find("WARNING :| ] Q_GUI_"), std::string::npos) << log.Text();
}

}  // namespace
