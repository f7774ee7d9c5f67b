// The options window: the volumes follow the sliders while they are dragged
// (a playing music at once), the sound slider is left alone while the music
// knob is held, the window mode is switched when the window closes however
// it is closed, the colour depth is offered in full screen only, the tips
// and cursor choices apply at once, and both menus' flags are cleared.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/media/snd.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/a5_options.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/screen_fixture.h"

namespace {

using screentest::ScreenTest;

// The panel (560 x 440) is centred with its top-left corner here.
constexpr int kLeft = 120, kTop = 102;
// A slider's knob for a volume: the bar starts at x 288 and the knob moves 2 pixels a step.
int KnobX(int volume) { return kLeft + 288 + 2 * volume + 12; }
constexpr int kMusicY = kTop + 58 + 12, kSoundY = kTop + 110 + 12;
// A list's arrows, by the row of the list.
int LeftArrowX() { return kLeft + 272 + 18; }
int RightArrowX() { return kLeft + 272 + 238; }
constexpr int kModeY = kTop + 160 + 18, kQualityY = kTop + 212 + 18, kTipY = kTop + 264 + 18,
              kCursorY = kTop + 316 + 18;
constexpr int kDone[] = {400, kTop + 396};

class OptionsWindow : public ScreenTest {
protected:
    void Open() {
        ASSERT_EQ(a5_open(), 1);
        ASSERT_TRUE(Frames(kSettle));
    }
    // The knob held at `from` and dragged to each of `to` in turn, a frame each.
    void Drag(int from_x, int from_y, std::initializer_list<std::pair<int, int>> to) {
        Pointer(from_x, from_y);
        ASSERT_TRUE(Frames());
        Pointer(from_x, from_y, true);
        ASSERT_TRUE(Frames());
        for (const auto& [x, y] : to) {
            Pointer(x, y, true);
            ASSERT_TRUE(Frames());
        }
    }
};

TEST_F(OptionsWindow, TheMusicKnobSetsTheMusicVolumeLiveAndLeavesTheSoundSliderAlone) {
    SND_PlayMusic("music_1", -1000, -1000);
    ASSERT_TRUE(SND_IsPlay("music_1"));
    a0_options.music_volume = 50;
    a0_options.sound_volume = 50;
    SND_SetVolumeAll(1, 50);
    Open();
    // Held on the music knob, the pointer goes right, then down over the sound knob and further right.
    Drag(KnobX(50), kMusicY, {{KnobX(70), kMusicY}});
    EXPECT_EQ(a0_options.music_volume, 70);
    EXPECT_EQ(SND_GetClassVolume(SND_MUSIC_SAMPLE), 70);
    EXPECT_EQ(SND_GetChannelVolume("music_1"), 70) << "the music playing is louder at once";
    Pointer(KnobX(50), kSoundY, true);
    ASSERT_TRUE(Frames());
    Pointer(KnobX(90), kSoundY, true);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(a0_options.sound_volume, 50) << "the sound slider does not react while the music knob is held";
    EXPECT_EQ(SND_GetClassVolume(SND_EFFECT), 50);
    EXPECT_EQ(a0_options.music_volume, 90);
    Pointer(KnobX(90), kSoundY, false);
    ASSERT_TRUE(Frames());

    // The sound knob on its own moves the sound volume, and not the music's.
    Drag(KnobX(50), kSoundY, {{KnobX(20), kSoundY}});
    Pointer(KnobX(20), kSoundY, false);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(a0_options.sound_volume, 20);
    EXPECT_EQ(SND_GetClassVolume(SND_EFFECT), 20);
    EXPECT_EQ(a0_options.music_volume, 90);
}

TEST_F(OptionsWindow, TheWindowModeIsSwitchedWhenTheWindowCloses) {
    struct Case {
        const char* what;
        bool start_windowed;
        int clicks;  // on the mode list's arrow
        bool by_escape;
        const char* switches;
    } cases[] = {
        {"to full screen, done", true, 1, false, "f"},
        {"to full screen, the back key", true, 1, true, "f"},
        {"to a window, the back key", false, 1, true, "w"},
        {"there and back", true, 2, false, ""},
        {"unchanged", false, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MAIN_Windowed = c.start_windowed;
        switches.clear();
        Open();
        for (int i = 0; i < c.clicks; ++i) ASSERT_TRUE(Click(RightArrowX(), kModeY, 2));
        EXPECT_EQ(switches, "") << "nothing changes while the window is open";
        if (c.by_escape)
            ASSERT_TRUE(Escape());
        else
            ASSERT_TRUE(Click(kDone[0], kDone[1]));
        EXPECT_EQ(switches, c.switches) << "the switch comes with the begin of the close";
        ASSERT_TRUE(Frames(kSettle));
        ASSERT_FALSE(MAIN_ScreenIsOn(5));
        EXPECT_EQ(switches, c.switches);
    }
}

TEST_F(OptionsWindow, TheColourDepthIsOfferedInFullScreenOnly) {
    struct Case {
        bool windowed;
        int bpp_after;
        bool notice;
    } cases[] = {{true, 32, false}, {false, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowed ? "windowed" : "full screen");
        MAIN_Windowed = c.windowed;
        MAIN_ScreenBpp = 32;
        Open();
        ASSERT_TRUE(Click(LeftArrowX(), kQualityY, 2));
        EXPECT_EQ(MAIN_ScreenBpp, c.bpp_after);
        EXPECT_EQ(MAIN_ScreenIsOn(11), c.notice) << "the message box says it takes a restart";
        EXPECT_EQ(switches, "");
        for (int id : {11, 5}) MAIN_ScreenOff(id);
        a5_blocked = false;
    }
}

TEST_F(OptionsWindow, TipsAndPointerChoicesApplyAtOnce) {
    a0_profile.is_show_tips = true;
    a0_options.is_cursor_system = false;
    INPUT_ShowSystemCursor(false);
    Open();
    ASSERT_TRUE(Click(RightArrowX(), kTipY, 2));
    EXPECT_FALSE(a0_profile.is_show_tips);
    ASSERT_TRUE(Click(RightArrowX(), kTipY, 2));
    EXPECT_TRUE(a0_profile.is_show_tips);
    ASSERT_TRUE(Click(RightArrowX(), kCursorY, 2));
    EXPECT_TRUE(a0_options.is_cursor_system) << "item 0, the system pointer";
    ASSERT_TRUE(Click(RightArrowX(), kCursorY, 2));
    EXPECT_FALSE(a0_options.is_cursor_system);
}

TEST_F(OptionsWindow, ClosingClearsBothMenusFlags) {
    for (bool* opener : {&a2_blocked, &a4_blocked}) {
        a2_blocked = a4_blocked = false;
        *opener = true;
        Open();
        EXPECT_TRUE(a2_blocked);
        EXPECT_TRUE(a4_blocked);
        ASSERT_TRUE(Escape(kSettle));
        ASSERT_FALSE(MAIN_ScreenIsOn(5));
        EXPECT_FALSE(a2_blocked);
        EXPECT_FALSE(a4_blocked);
    }
}

}  // namespace
