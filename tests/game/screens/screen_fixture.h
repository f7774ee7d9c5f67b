// For tests of the screens on the sample data set: the built game folder as
// the current folder, the user's files in a temporary one, an 800 x 600
// window, every engine module and the game's data and acts started as the
// game starts them (without opening a screen), and whole frames run through
// the game's own input, update and draw dispatch with the pointer, the left
// button and keys given as input events.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/gui.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/board/a1_state.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_dispatch.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "tests/engine/log_capture.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace screentest {

constexpr int kEscape = 0x1B;

class ScreenTest : public ::testing::Test {
protected:
    testsupport::TempDir user;
    // Under an empty test drive the pointer is read where it is put.
    const std::string drive = user / "nothing.drive";
    testsupport::ScopedEnv env{{"OLTRAVIA_DRIVE", drive.c_str()}};
    testsupport::ScopedCwd cwd{OLTRAVIA_GAME_DIR};
    testsupport::LogCapture log{user / "test.log"};
    // The window-mode switches asked for, in order: 'w' windowed, 'f' full screen.
    static inline std::string switches;

    void SetUp() override {
        testsupport::WriteFile(drive, "# no input: the tests move the pointer themselves\n");
        MAIN_ResetParams();
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user.path().c_str());
        MAIN_ScreenW = 800;
        MAIN_ScreenH = 600;
        MAIN_Windowed = true;
        MAIN_ScreenBpp = 32;
        INI_Init();
        ASSERT_FALSE(INI_Failed());
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, 800, 600)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        ASSERT_EQ(INPUT_Init(), 1);
        ACT_Init();
        SND_UseDevice(false);
        SND_Init();
        FNT_Init();
        MAIN_ScreenInit();
        ASSERT_EQ(GUI_Init(), 1);
        SCRCONV_Init();
        WIN_Init();
        a0_run_game_data_file();
        a0_set_option_defaults();
        a0_init_players();
        ASSERT_EQ(a0_load_game_data(), 1);
        a0_create_actions();
        SND_SetVolumeAll(0, a0_options.sound_volume);
        SND_SetVolumeAll(1, a0_options.music_volume);
        switches.clear();
        saved_set_windowed_ = a0_set_windowed;
        a0_set_windowed = [](bool windowed) {
            switches += windowed ? 'w' : 'f';
            MAIN_Windowed = windowed;
        };
    }
    void TearDown() override {
        for (int id = 0; id < MAIN_SCREEN_IDS; ++id) MAIN_ScreenOff(id);
        a0_set_windowed = saved_set_windowed_;
        a1_board_paused = false;
        MAIN_QuitFlag = false;
        if (MAIN_Hge) {
            FNT_ForgetAll();
            VID_Destroy();
            SND_Shutdown();
            MAIN_Hge->System_Shutdown();
        }
        INI_Close();
    }

    // The pointer at (x, y) with the left button down or not from the next frame on.
    void Pointer(int x, int y, bool down = false) {
        MAIN_Hge->Input_SetMousePos(static_cast<float>(x), static_cast<float>(y));
        if (down != held_) {
            HgeInputEvent e;
            e.type = down ? HGE_EVENT_BUTTON_DOWN : HGE_EVENT_BUTTON_UP;
            e.key = HGE_BUTTON_LEFT;
            MAIN_Hge->Input_InjectEvent(e);
            held_ = down;
        }
    }
    void Key(int vk, bool down) {
        HgeInputEvent e;
        e.type = down ? HGE_EVENT_KEY_DOWN : HGE_EVENT_KEY_UP;
        e.key = vk;
        MAIN_Hge->Input_InjectEvent(e);
    }
    // n frames of 16 ms as the engine runs them: input read, fades, then the
    // game's three dispatchers inside one scene. False when a dispatcher failed.
    bool Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            INPUT_Update();
            MAIN_FrameDelta = 16;
            MAIN_Hge->Timer_SetDelta(0.016f);
            GUI_Update();
            SCRCONV_Update();
            if (!MAIN_Hge->Gfx_BeginScene(0)) return false;
            const bool ok = a0_input() == 1 && a0_update() == 1 && a0_draw() == 1;
            MAIN_Hge->Gfx_EndScene();
            if (!ok) return false;
        }
        return true;
    }
    // A click at (x, y): pressed for one frame, released, then `after` frames.
    bool Click(int x, int y, int after = 1) {
        Pointer(x, y, true);
        if (!Frames()) return false;
        Pointer(x, y, false);
        return Frames(after);
    }
    // The back key pressed and released, then `after` frames.
    bool Escape(int after = 1) {
        Key(kEscape, true);
        if (!Frames()) return false;
        Key(kEscape, false);
        return Frames(after);
    }
    // Frames enough for a window's opening or closing effect to end.
    static constexpr int kSettle = 40;

private:
    bool held_ = false;
    void (*saved_set_windowed_)(bool) = nullptr;
};

}  // namespace screentest
