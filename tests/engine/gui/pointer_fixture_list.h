// For widget tests on a real headless frame: a temporary game folder with
// the engine started on a given engine data file (window, sprites, input,
// acts, fonts), a pointer moved and a left button pressed by injected
// events, frames rendered and read back pixel by pixel, and pictures of
// plain colour cells written for the data to use.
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
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class PointerFrameTest : public EngineFolderTest {
protected:
    // Under an empty test drive the pointer is read where it is put.
    const std::string drive = game / "nothing.drive";
    ScopedEnv env{{"OLTRAVIA_DRIVE", drive.c_str()}};
    int width_ = 0, height_ = 0;
    bool held_ = false;
    std::string frame_;

    // Call from SetUp, after writing the pictures the data names.
    void StartFrame(const std::string& engine_data, int w, int h) {
        width_ = w;
        height_ = h;
        UseFreshParams();
        MAIN_ScreenW = w;
        MAIN_ScreenH = h;
        MAIN_FrameDelta = 0;
        WriteFile(drive, "# no input: the tests move the pointer themselves\n");
        StartSettings(engine_data);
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

    // A picture of w x h whose pixel (x, y) has colour(x, y), opaque.
    void WritePicture(const std::string& file, int w, int h, const std::function<Rgb(int, int)>& colour) {
        std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgb c = colour(x, y);
                unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = static_cast<unsigned char>(c.r), p[1] = static_cast<unsigned char>(c.g);
                p[2] = static_cast<unsigned char>(c.b), p[3] = 255;
            }
        ASSERT_NE(stbi_write_png((game / file).c_str(), w, h, 4, px.data(), w * 4), 0);
    }

    // The input of one frame: the pointer at (x, y), the left button held or
    // not, `delta` ms of frame time. The widget's update comes after it.
    void Pointer(int x, int y, bool down, int delta) {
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
    // Pixels of row y with colour c.
    int CountInRow(int y, Rgb c) const {
        int n = 0;
        for (int x = 0; x < width_; ++x) n += At(x, y) == c;
        return n;
    }
};

}  // namespace testsupport
