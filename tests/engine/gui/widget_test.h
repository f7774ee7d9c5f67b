// For widget tests on a real headless frame: the engine parts a widget
// stands on, started from an engine data file in a temporary game folder;
// the pointer, the left button and keys given as input events; a frame
// drawn and read back pixel by pixel; pictures written for the data to
// name; and, for the checks of the sample data set, the built game folder
// started with every widget table read.
#pragma once

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/gui.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"
#include "engine/media/fnt.h"
#include "engine/media/vid.h"
#include "tests/engine/engine_folder.h"
#include "tests/engine/log_capture.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace testsupport {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
constexpr Rgb kBlack{0, 0, 0};

// Every line stands somewhere in the log text.
inline void ExpectLogLines(const std::string& text, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// The one-frame pointer events of a widget that has all four: Entered,
// Left, Clicked, Hovered.
template <typename Widget>
std::string PointerEvents(const Widget& w) {
    std::string e;
    if (w.IsMouseEnter()) e += 'E';
    if (w.IsMouseLeave()) e += 'L';
    if (w.IsClicked()) e += 'C';
    if (w.IsHover()) e += 'H';
    return e;
}

// Where a widget is drawn when created from a placed widget with a window
// (or none) and an offset.
struct PlacementCase {
    const char* name;
    const char* widget;
    int window, off_x, off_y;
    int x, y;
};
template <typename Widget>
void ExpectPlacements(std::initializer_list<PlacementCase> cases) {
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Widget w;
        w.Create(c.widget, c.window, c.off_x, c.off_y);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.GetDrawX(), c.x);
        EXPECT_EQ(w.GetDrawY(), c.y);
    }
}

// A widget created from each of `names` (a placed widget that is missing,
// or whose type or sprites are) is not created, and then takes an update
// and a draw without an event: `event(w)` stays false.
template <typename Widget, typename Event>
void ExpectNotCreated(std::initializer_list<const char*> names, Event&& event) {
    Widget w;
    for (const char* name : names) {
        w.Create(name, -1, -1000, -1000);
        EXPECT_FALSE(w.IsCreated()) << name;
    }
    w.Update();
    w.Draw();
    EXPECT_FALSE(event(w));
}

class WidgetTest : public EngineFolderTest {
protected:
    // Under an empty test drive the pointer is read where it is put.
    const std::string drive = game / "nothing.drive";
    ScopedEnv env{{"OLTRAVIA_DRIVE", drive.c_str()}};
    int width_ = 0, height_ = 0;
    bool held_ = false;
    std::string frame_;

    // Default parameters, a w x h frame, the settings from `data`, then
    // video, input, acts and fonts. Write the pictures the data names first.
    void StartEngine(const std::string& data, int w, int h) {
        UseFreshParams();
        width_ = w;
        height_ = h;
        MAIN_ScreenW = w;
        MAIN_ScreenH = h;
        MAIN_FrameDelta = 0;
        WriteFile(drive, "# no input: the tests move the pointer themselves\n");
        StartSettings(data);
        ASSERT_TRUE(StartWindow(MAIN_Hge, w, h)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        ASSERT_EQ(INPUT_Init(), 1);
        ACT_Init();
        FNT_Init();
    }
    void TearDown() override {
        if (MAIN_Hge) {
            FNT_ForgetAll();
            CUR_Init();
            VID_Destroy();
            MAIN_Hge->System_Shutdown();
        }
        MAIN_EngineAlive = true;
        MAIN_FrameDelta = 0;
        MAIN_ScreenW = MAIN_ScreenH = 0;
        EngineFolderTest::TearDown();
    }

    // A key (a virtual-key code) goes down or up; the next Input reads it.
    void Key(int vk, bool down) {
        HgeInputEvent e;
        e.type = down ? HGE_EVENT_KEY_DOWN : HGE_EVENT_KEY_UP;
        e.key = vk;
        MAIN_Hge->Input_InjectEvent(e);
    }
    // The pointer at (x, y) with the left button held or not, the input
    // read, and a frame of `delta` ms begun; the widget's update follows.
    void Input(int x, int y, bool down, int delta) {
        MAIN_Hge->Input_SetMousePos(static_cast<float>(x), static_cast<float>(y));
        if (down != held_) {
            HgeInputEvent e;
            e.type = down ? HGE_EVENT_BUTTON_DOWN : HGE_EVENT_BUTTON_UP;
            e.key = HGE_BUTTON_LEFT;
            MAIN_Hge->Input_InjectEvent(e);
            held_ = down;
        }
        INPUT_Update();
        MAIN_FrameDelta = delta;
        MAIN_Hge->Timer_SetDelta(static_cast<float>(delta) * 0.001f);
    }
    // One frame with the widget drawn, read back for At.
    template <typename Widget>
    void Render(Widget& w) {
        ASSERT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        w.Draw();
        ASSERT_TRUE(MAIN_Hge->Gfx_ReadFrame(&frame_));
        MAIN_Hge->Gfx_EndScene();
    }
    Rgb At(int x, int y) const {
        const auto* p = reinterpret_cast<const unsigned char*>(frame_.data()) + (y * width_ + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels of colour c on row y.
    int CountOnRow(int y, Rgb c) const {
        int n = 0;
        for (int x = 0; x < width_; ++x) n += At(x, y) == c;
        return n;
    }

    // A w x h picture in the game folder: `colour` gives each pixel, and
    // `clear` (when given) which ones are left transparent.
    void WritePicture(const std::string& name, int w, int h, const std::function<Rgb(int, int)>& colour,
                      const std::function<bool(int, int)>& clear = nullptr) {
        std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (clear && clear(x, y)) continue;
                const Rgb c = colour(x, y);
                unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = static_cast<unsigned char>(c.r), p[1] = static_cast<unsigned char>(c.g);
                p[2] = static_cast<unsigned char>(c.b), p[3] = 255;
            }
        ASSERT_NE(stbi_write_png((game / name).c_str(), w, h, 4, px.data(), w * 4), 0);
    }
};

// The sample data set as the game starts it: the built game folder as the
// current folder, the user's files in a temporary one, an 800 x 600 window
// with video, acts and fonts, and every widget table read. The tests then
// create each placed widget.
class SampleDataTest : public ::testing::Test {
protected:
    TempDir user;
    ScopedCwd cwd{OLTRAVIA_GAME_DIR};
    LogCapture log{user / "test.log"};

    void SetUp() override {
        MAIN_ResetParams();
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user.path().c_str());
        INI_Init();
        ASSERT_FALSE(INI_Failed());
        ASSERT_TRUE(StartWindow(MAIN_Hge, 800, 600)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        ACT_Init();
        FNT_Init();
        ASSERT_EQ(GUI_Init(), 1);
    }
    void TearDown() override {
        if (MAIN_Hge) {
            FNT_ForgetAll();
            VID_Destroy();
            MAIN_Hge->System_Shutdown();
        }
        INI_Close();
    }

    // No error was logged, and each table told the number of placed
    // widgets it loaded: {"gui local buttons", 57}.
    void ExpectLoadedCleanly(std::initializer_list<std::pair<const char*, int>> tables) const {
        const std::string text = log.Text();
        EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
        for (const auto& [table, count] : tables)
            EXPECT_NE(text.find(std::to_string(count) + " " + table + " has been loaded"), std::string::npos)
                << table;
    }
};

}  // namespace testsupport
