// For the dialogs' tests: the built game folder as the current folder (its
// sample data and generated pictures), the user's files in a temporary one,
// an 800 x 600 headless frame with every engine module a dialog uses, the
// game data and the game's input actions; frames run by hand with the
// pointer, the left button and keys given as input events.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "tests/engine/log_capture.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace testsupport {

constexpr int kEscape = 0x1B;

// The handlers of one screen, run in a frame as the shell's dispatch does.
struct Screen {
    int id;
    int (*input)();
    int (*update)();
    int (*draw)();
};

class DialogTest : public ::testing::Test {
protected:
    TempDir user;
    const std::string drive = user / "nothing.drive";
    ScopedEnv env{{"OLTRAVIA_DRIVE", drive.c_str()}};
    ScopedCwd cwd{OLTRAVIA_GAME_DIR};
    LogCapture log{user / "test.log"};
    bool held_ = false;
    std::string frame_;

    void SetUp() override {
        WriteFile(drive, "# no input: the tests move the pointer themselves\n");
        MAIN_ResetParams();
        MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user.path().c_str());
        MAIN_ScreenW = 800;
        MAIN_ScreenH = 600;
        MAIN_FrameDelta = 0;
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        INI_Init();
        ASSERT_FALSE(INI_Failed());
        ASSERT_TRUE(StartWindow(MAIN_Hge, 800, 600)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        ASSERT_EQ(INPUT_Init(), 1);
        ACT_Init();
        SND_UseDevice(false);  // no sound card here; the mixer runs without one
        SND_Init();
        FNT_Init();
        MAIN_ScreenInit();
        std::memset(a0_screen_loaded, 0, sizeof a0_screen_loaded);
        ASSERT_EQ(GUI_Init(), 1);
        ASSERT_EQ(SCRCONV_Init(), 1);
        ASSERT_EQ(WIN_Init(), 1);
        a0_gamedata.Open();
        a0_run_game_data_file();
        ASSERT_EQ(a0_load_game_data(), 1);
        a0_set_option_defaults();
        a0_init_players();
        a0_create_actions();
        a0_load_sounds();
        CUR_SetNum("cursor_menu");
    }
    void TearDown() override {
        for (int id = 0; id < MAIN_SCREEN_IDS; ++id) MAIN_ScreenOff(id);
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 0;
        if (MAIN_Hge) {
            FNT_ForgetAll();
            VID_Destroy();
            SND_Shutdown();
            SND_UseDevice(true);
            MAIN_Hge->System_Shutdown();
        }
        MAIN_EngineAlive = true;
        MAIN_FrameDelta = 0;
        GUI_Free();
        INI_Close();
    }

    // A key (a virtual-key code) goes down or up; the next frame reads it.
    void Key(int vk, bool down) {
        HgeInputEvent e;
        e.type = down ? HGE_EVENT_KEY_DOWN : HGE_EVENT_KEY_UP;
        e.key = vk;
        MAIN_Hge->Input_InjectEvent(e);
    }
    // The pointer at (x, y) with the left button held or not, then the input
    // read for a frame of 16 ms; the handlers run after it.
    void Input(int x, int y, bool down) {
        MAIN_Hge->Input_SetMousePos(static_cast<float>(x), static_cast<float>(y));
        if (down != held_) {
            HgeInputEvent e;
            e.type = down ? HGE_EVENT_BUTTON_DOWN : HGE_EVENT_BUTTON_UP;
            e.key = HGE_BUTTON_LEFT;
            MAIN_Hge->Input_InjectEvent(e);
            held_ = down;
        }
        INPUT_Update();
        MAIN_FrameDelta = 16;
        MAIN_Hge->Timer_SetDelta(0.016f);
    }
    // A point well inside a button.
    static void Inside(const CGuiButton& b, int& x, int& y) {
        x = b.GetDrawX() + 12;
        y = b.GetDrawY() + 12;
    }
    // The live window of a description, -1 when none.
    static int WindowOf(const char* desc) {
        for (int i = 0; i < WIN_MAX_WINDOWS; ++i)
            if (WIN_Windows[i].used && std::strcmp(WIN_Windows[i].desc_name, desc) == 0) return i;
        return -1;
    }
    // A point inside the placed widget `name` (a button, or a check box) as
    // it stands in the live window `desc`.
    template <typename Widget = CGuiButton>
    static void PointOn(const char* desc, const char* name, int& x, int& y) {
        Widget probe;
        probe.Create(name, WindowOf(desc), -1000, -1000);
        EXPECT_TRUE(probe.IsCreated()) << name;
        x = probe.GetDrawX() + 12;
        y = probe.GetDrawY() + 12;
    }

    // One frame: the pointer and button, Esc released in it when `escape`
    // (down in a frame of its own before), then the screen's handlers by its
    // flags, the draw in a scene of its own.
    void Frame(const Screen& s, int x, int y, bool down, bool escape = false) {
        if (escape) {
            Key(kEscape, true);
            Input(x, y, held_);
            Handlers(s);
            Key(kEscape, false);
        }
        Input(x, y, down);
        Handlers(s);
    }
    void Handlers(const Screen& s) {
        if (MAIN_ScreenIsInputOn(s.id)) {
            EXPECT_EQ(s.input(), 1);
        }
        if (MAIN_ScreenIsUpdateOn(s.id)) {
            EXPECT_EQ(s.update(), 1);
        }
        if (MAIN_ScreenIsDrawOn(s.id) && s.draw) {
            MAIN_Hge->Gfx_BeginScene(0);
            EXPECT_EQ(s.draw(), 1);
            MAIN_Hge->Gfx_ReadFrame(&frame_);
            MAIN_Hge->Gfx_EndScene();
        }
    }
    void Idle(const Screen& s, int frames) {
        for (int i = 0; i < frames; ++i) Frame(s, 5, 5, false);
    }
    // A click on the placed button `name` of the window `desc`: the pointer
    // rests on it until its hover strip has run (a button takes no press
    // while its strip moves), presses and releases.
    template <typename Widget = CGuiButton>
    void Click(const Screen& s, const char* desc, const char* name) {
        int x = 0, y = 0;
        PointOn<Widget>(desc, name, x, y);
        for (int i = 0; i < 15; ++i) Frame(s, x, y, false);
        for (int i = 0; i < 15; ++i) Frame(s, x, y, true);
        Frame(s, x, y, false);
    }
};

}  // namespace testsupport
