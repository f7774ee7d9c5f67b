// Every placed list and slider of the sample data set loads and is made
// from pictures that match its type: run on the built game folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/act.h"
#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_list.h"
#include "engine/gui/gui_slider.h"
#include "engine/media/fnt.h"
#include "engine/media/vid.h"
#include "tests/engine/log_capture.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace {

TEST(ListAndSliderSampleData, EveryPlacedListAndSliderLoads) {
    testsupport::TempDir user;
    testsupport::ScopedCwd cwd(OLTRAVIA_GAME_DIR);
    testsupport::LogCapture log(user / "test.log");
    MAIN_ResetParams();
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user.path().c_str());
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, 800, 600)) << MAIN_Hge->System_GetErrorMessage();
    ASSERT_TRUE(VID_Init());
    ACT_Init();
    FNT_Init();
    ASSERT_EQ(GUI_Init(), 1);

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
        EXPECT_LT(l.selected, l.count);
        const GUI_LIST_Type& t = GUI_LIST_Types[GUI_LIST_FindType(l.type)];
        for (int a = 0; a < 2; ++a) {
            EXPECT_EQ(VID_GetFrames(t.arrow[a]), t.timing[a].hover_frames) << "arrow " << a;
            EXPECT_EQ(VID_GetFrames(t.pressed[a]), t.timing[a].press_frames) << "arrow " << a;
            // Each arrow is hit over its own picture.
            EXPECT_GE(t.hit_x[a], t.arrow_dx[a]);
            EXPECT_LE(t.hit_x[a] + t.hit_w[a], t.arrow_dx[a] + VID_GetW(t.arrow[a]));
            EXPECT_GE(t.hit_y[a], t.arrow_dy[a]);
            EXPECT_LE(t.hit_y[a] + t.hit_h[a], t.arrow_dy[a] + VID_GetH(t.arrow[a]));
        }
        // Every item fits on the background.
        ASSERT_NE(FNT_Find(l.font), nullptr) << l.font;
        for (int i = 0; i < l.count; ++i)
            EXPECT_LE(FNT_GetWidthText(l.font, l.items[i]), VID_GetW(t.back) - 24) << l.items[i];
    }
    EXPECT_GE(lists, 7);

    int sliders = 0;
    for (const GUI_SLIDER_Local& l : GUI_SLIDER_Locals) {
        if (!l.used) continue;
        SCOPED_TRACE(l.name);
        ++sliders;
        CGuiSlider slider;
        slider.Create(l.name, -1, -1000, -1000);
        ASSERT_TRUE(slider.IsCreated()) << "type " << l.type;
        EXPECT_EQ(slider.GetValue(), l.value) << "the placed value lies in its range";
        const GUI_SLIDER_Type& t = GUI_SLIDER_Types[GUI_SLIDER_FindType(l.type)];
        EXPECT_EQ(VID_GetFrames(t.knob), t.frames);
        EXPECT_GE(VID_GetFrames(t.bar), 2) << "a filled frame";
        // The filled part ends under the knob.
        const int fill_past_knob = VID_GetW(t.bar) - t.track - 1 - t.knob_dx;
        EXPECT_GE(fill_past_knob, 0);
        EXPECT_LE(fill_past_knob, VID_GetW(t.knob));
        // The knob is hit over its own picture.
        EXPECT_GE(t.hit_x, t.knob_dx);
        EXPECT_LE(t.hit_x + t.hit_w, t.knob_dx + VID_GetW(t.knob));
        EXPECT_GE(t.hit_y, t.knob_dy);
        EXPECT_LE(t.hit_y + t.hit_h, t.knob_dy + VID_GetH(t.knob));
    }
    EXPECT_EQ(sliders, 2);
    // Volumes run 0..100.
    for (const char* name : {"a5_music", "a5_sound"}) {
        CGuiSlider volume;
        volume.Create(name, -1, -1000, -1000);
        volume.SetValue(100);
        EXPECT_EQ(volume.GetValue(), 100) << name;
        volume.SetValue(0);
        EXPECT_EQ(volume.GetValue(), 0) << name;
    }

    const std::string text = log.Text();
    EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
    EXPECT_EQ(text.find("WARNING :| ] Q_GUI_"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(lists) + " gui local lists has been loaded"), std::string::npos);
    EXPECT_NE(text.find(std::to_string(sliders) + " gui local sliders has been loaded"), std::string::npos);
    FNT_ForgetAll();
    VID_Destroy();
    MAIN_Hge->System_Shutdown();
    INI_Close();
}

}  // namespace
