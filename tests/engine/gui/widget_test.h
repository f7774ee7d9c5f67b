// For widget tests on a real headless frame: the engine parts a widget
// stands on, started from an engine data file in a temporary game folder;
// the pointer, the left button and keys given as input events; a frame
// drawn and read back; and pictures written for the data to name.
#pragma once

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/act.h"
#include "engine/core/cur.h"
#include "engine/core/input.h"
#include "engine/core/main.h"
#include "engine/media/fnt.h"
#include "engine/media/vid.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace testsupport {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
constexpr Rgb kBlack{0, 0, 0};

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
        MAIN_Hge->Timer_SetDelta(delta * 0.001f);
    }
    template <typename Draw>
    void Render(Draw draw) {
        ASSERT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        draw();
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
        std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (clear && clear(x, y)) continue;
                const Rgb c = colour(x, y);
                unsigned char* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
                p[0] = static_cast<unsigned char>(c.r), p[1] = static_cast<unsigned char>(c.g);
                p[2] = static_cast<unsigned char>(c.b), p[3] = 255;
            }
        ASSERT_NE(stbi_write_png((game / name).c_str(), w, h, 4, px.data(), w * 4), 0);
    }
};

}  // namespace testsupport
