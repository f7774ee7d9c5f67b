// For tests of the screens that stack over one another: the dialogs' set-up
// on the sample data, with whole frames run through the game's own input,
// update and draw dispatch, so that the order in which the screens handle
// a frame is the game's; the window-mode switches asked for are recorded
// instead of made.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/board/a1_state.h"
#include "game/shell/a0_dispatch.h"
#include "tests/game/screens/dialog_fixture.h"

namespace screentest {

class ScreenTest : public testsupport::DialogTest {
protected:
    // The window-mode switches asked for, in order: 'w' windowed, 'f' full screen.
    static inline std::string switches;

    void SetUp() override {
        DialogTest::SetUp();
        MAIN_Windowed = true;
        MAIN_ScreenBpp = 32;
        SND_LoadAll(0);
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
        a0_set_windowed = saved_set_windowed_;
        a1_board_paused = false;
        DialogTest::TearDown();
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
        Key(testsupport::kEscape, true);
        if (!Frames()) return false;
        Key(testsupport::kEscape, false);
        return Frames(after);
    }
    // Frames enough for a window's opening or closing effect to end.
    static constexpr int kSettle = 40;

private:
    void (*saved_set_windowed_)(bool) = nullptr;
};

}  // namespace screentest
