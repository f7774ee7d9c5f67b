// The widgets of the sample data, driven end to end: the real engine runs
// in-process on the game folder with a small game of its own that opens
// three windows of the data set and places an edit box, a check box, two
// lists and a slider in them by name; the test drive types, clicks and drags
// as a player would, and the values are read back from the widgets.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/core/main_callbacks.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/gui_edit.h"
#include "engine/gui/gui_list.h"
#include "engine/gui/gui_slider.h"
#include "engine/gui/win.h"
#include "engine/run/main_run.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::TempDir;

struct Point {
    int x = 0, y = 0;
};

// The little game: its windows, its widgets, and where a player would click.
struct Harness {
    WIN_Num name_window = -1, options_window = -1, tip_window = -1;
    CGuiEdit name;
    CGuiCheck show;
    CGuiList quality, tip;
    CGuiSlider music;
    Point name_at, show_at, quality_right, tip_left, music_knob;
    int music_track = 0;
    bool opened = false;
};
Harness* g = nullptr;

Point HitCentre(int draw_x, int draw_y, const GUI_HitRect& r) { return {draw_x + r.x + r.w / 2, draw_y + r.y + r.h / 2}; }

int Open() {
    // Side by side rather than centred on one another: the name form at the
    // top left, the options to its lower right, a tip at the bottom left.
    g->name_window = WIN_Add("a16_player_add", 0, 0, false);
    g->options_window = WIN_Add("a5_options", 240, 160, false);
    g->tip_window = WIN_Add("a8_tip_big", 0, 340, false);
    if (g->name_window < 0 || g->options_window < 0 || g->tip_window < 0) return 0;
    g->name.Create("a16_add_name", g->name_window, -1000, -1000);
    g->show.Create("a8_show", g->tip_window, -1000, -1000);
    g->quality.Create("a5_quality", g->options_window, -1000, -1000);
    g->tip.Create("a5_tip", g->options_window, -1000, -1000);
    g->music.Create("a5_music", g->options_window, -1000, -1000);
    g->opened = g->name.IsCreated() && g->show.IsCreated() && g->quality.IsCreated() && g->tip.IsCreated() &&
                g->music.IsCreated();
    return g->opened ? 1 : 0;
}

// Widgets take their places in their first update; the click points are read then.
void Locate() {
    const GUI_EDIT_Type& e = GUI_EDIT_Types[GUI_EDIT_FindType(GUI_EDIT_Locals[GUI_EDIT_FindLocal("a16_add_name")].type)];
    g->name_at = HitCentre(g->name.GetDrawX(), g->name.GetDrawY(), e.hit);
    const GUI_CHECK_Type& c = GUI_CHECK_Types[GUI_CHECK_FindType(GUI_CHECK_Locals[GUI_CHECK_FindLocal("a8_show")].type)];
    g->show_at = HitCentre(g->show.GetDrawX(), g->show.GetDrawY(), c.head.hit);
    const GUI_LIST_Type& l = GUI_LIST_Types[GUI_LIST_FindType(GUI_LIST_Locals[GUI_LIST_FindLocal("a5_quality")].type)];
    g->quality_right = HitCentre(g->quality.GetDrawX(), g->quality.GetDrawY(), l.hit[GUI_ARROW_RIGHT]);
    g->tip_left = HitCentre(g->tip.GetDrawX(), g->tip.GetDrawY(), l.hit[GUI_ARROW_LEFT]);
    const GUI_SLIDER_Type& s =
        GUI_SLIDER_Types[GUI_SLIDER_FindType(GUI_SLIDER_Locals[GUI_SLIDER_FindLocal("a5_music")].type)];
    // The knob's hit rectangle rides along the track with the knob.
    g->music_knob = HitCentre(g->music.GetDrawX() + g->music.GetKnobOffset(), g->music.GetDrawY(), s.hit);
    g->music_track = s.track;
}

int Input() {
    static bool located = false;
    // Presses on the widgets never drag the windows under them.
    for (WIN_Num w : {g->name_window, g->options_window, g->tip_window}) WIN_ForbidMovable(w);
    g->name.Update();
    g->show.Update();
    g->quality.Update();
    g->tip.Update();
    g->music.Update();
    if (!located) Locate();
    located = true;
    return 1;
}

int Update() {
    for (WIN_Num w : {g->name_window, g->options_window, g->tip_window}) WIN_Update(w);
    return 1;
}

int Draw() {
    for (WIN_Num w : {g->name_window, g->options_window, g->tip_window}) WIN_Draw(w, 0);
    g->name.Draw();
    g->show.Draw();
    g->quality.Draw();
    g->tip.Draw();
    g->music.Draw();
    return 1;
}

int Shutdown(int) { return 1; }

class SampleWidgets : public ::testing::Test {
protected:
    TempDir home;
    std::string app = testsupport::UniqueAppName("widgets");

    // Runs the little game on the game folder with a drive script.
    void Run(Harness& h, const std::string& script) {
        const std::string drive = home / "drive.txt";
        testsupport::WriteFile(drive, script);
        testsupport::ScopedEnv env{{"HOME", home.path().c_str()},
                                   {"XDG_RUNTIME_DIR", home.path().c_str()},
                                   {"XDG_DOCUMENTS_DIR", nullptr},
                                   {"XDG_CONFIG_HOME", (home / ".config").c_str()},
                                   {"OLTRAVIA_DRIVE", drive.c_str()}};
        testsupport::ScopedCwd cwd(OLTRAVIA_GAME_DIR);
        g = &h;
        MAIN_ResetParams();
        MAIN_ResetCallbacks();
        MAIN_CopyText(MAIN_Params.app_name, sizeof MAIN_Params.app_name, app.c_str());
        MAIN_Params.release = true;
        MAIN_Params.windowed = true;
        MAIN_Callbacks.open = Open;
        MAIN_Callbacks.input = Input;
        MAIN_Callbacks.update = Update;
        MAIN_Callbacks.draw = Draw;
        MAIN_Callbacks.shutdown = Shutdown;
        MAIN_Run(nullptr, nullptr, nullptr, 0);
        g = nullptr;
    }
};

std::string Click(const Point& p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

TEST_F(SampleWidgets, TypeToggleStepAndDragInsideTheDataSetsWindows) {
    // A first run finds where the widgets are; the second plays.
    Point name, show, quality, tip, knob;
    int track = 0, quality_before = 0, tip_before = 0;
    {
        Harness h;
        Run(h, "wait 3\nclose\n");
        ASSERT_TRUE(h.opened);
        name = h.name_at, show = h.show_at, quality = h.quality_right, tip = h.tip_left, knob = h.music_knob;
        track = h.music_track;
        quality_before = h.quality.GetSelected();
        tip_before = h.tip.GetSelected();
        EXPECT_EQ(h.show.GetState(), 0);
        EXPECT_STREQ(h.name.GetText(), "");
    }
    ASSERT_GT(track, 0);
    // Past the track's end, but inside the frame: the pointer cannot leave the game's window.
    const std::string far_right = "799 " + std::to_string(knob.y);
    const std::string script = "wait 3\n" + Click(name) +
                               "wait 2\nkey down 0x10\ntap Z\nkey up 0x10\nwait 1\ntap E\nwait 1\ntap U\nwait 1\ntap S\n"
                               "wait 1\ntap RETURN\nwait 2\n" +
                               Click(show) + "wait 2\n" + Click(quality) + "wait 2\n" + Click(tip) + "wait 2\n" +
                               "move " + std::to_string(knob.x) + " " + std::to_string(knob.y) + "\nwait 2\npress left\n"
                               "wait 2\nmove " + std::to_string(knob.x + track / 2) + " " + std::to_string(knob.y) +
                               "\nwait 2\nmove " + far_right + "\nwait 2\nrelease left\nwait 3\nclose\n";
    Harness h;
    Run(h, script);
    ASSERT_TRUE(h.opened);
    EXPECT_STREQ(h.name.GetText(), "Zeus");
    EXPECT_FALSE(h.name.IsActive()) << "Enter ended the entry";
    EXPECT_EQ(h.show.GetState(), 1);
    EXPECT_EQ(h.quality.GetSelected(), (quality_before + 1) % h.quality.GetCount()) << "the right arrow steps on";
    EXPECT_EQ(h.tip.GetSelected(), (tip_before + h.tip.GetCount() - 1) % h.tip.GetCount()) << "the left arrow back";
    EXPECT_EQ(h.music.GetValue(), 100) << "dragged past the end: the top of 0..101";
}

}  // namespace
