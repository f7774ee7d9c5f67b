// The wallpapers window on the sample data: the selection it opens with,
// the unlock animation's end, and setting the selected picture: told as set
// only when the bitmap was written and the desktop took it, and never for a
// file name that leaves the user's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/main.h"
#include "engine/gui/gui_static.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a21_wallpapers.h"
#include "game/screens/a2_main_menu.h"
#include "game/shell/a0_dispatch.h"
#include "game/shell/a0_profile.h"
#include "platform/os/desktop.h"
#include "tests/game/screens/dialog_fixture.h"

namespace {

// A desktop that takes every picture, or that has none to show it.
class Desktop : public os::DesktopSettings {
public:
    explicit Desktop(os::WallpaperApplied answer) : answer_(answer) {}
    // These calls always succeed, so the outcome of setting a wallpaper depends on the answer of
    // ApplyWallpaper alone.
    bool OpenKey(const std::string&) override { return true; }
    void CloseKey(const std::string&) override {}
    bool SetText(const std::string&, const std::string&, const std::string&) override { return true; }
    // The path is noted before the answer is given, so a refused picture is recorded too. An empty
    // `applied` therefore means that no picture was handed over.
    os::WallpaperApplied ApplyWallpaper(const std::string& picture) override {
        applied = picture;
        return answer_;
    }
    std::string applied;

private:
    os::WallpaperApplied answer_;
};

// Fixture for the wallpapers window, with one player added so that there is a profile to own
// pictures. Its frames also draw, so faults in showing the pictures reach the log that some tests
// search.
class Wallpapers : public testsupport::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        a0_screens = a0_game_screens();
        a2_blocked = false;
        a0_add_player("ZOE");
    }
    void TearDown() override {
        // Takes the test's desktop out again, so that a later test does not find it still
        // installed.
        os::SetDesktop(nullptr);
        DialogTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Input(5, 5, false);
            ASSERT_EQ(a0_input(), 1);
            ASSERT_EQ(a0_update(), 1);
            ASSERT_EQ(a0_draw(), 1);
        }
    }
    // Clears every flag first, so the profile owns exactly the listed pictures whatever an earlier
    // case unlocked.
    static void Own(std::initializer_list<int> owned) {
        for (bool& w : a0_profile.is_wallpaper) w = false;
        for (int i : owned) a0_profile.is_wallpaper[i] = true;
    }
    // Closing is only begun by the call and is finished by the frames after it, so the window must
    // be gone within 20 of them.
    void Close() {
        a21_begin_close();
        Frames(20);
        ASSERT_FALSE(MAIN_ScreenIsOn(21));
    }
    std::string Bmp() const { return user / "oltravia_wallpaper.bmp"; }
};

TEST_F(Wallpapers, TheSelectionAtOpening) {
    // A valid new index wins over everything: with 0 and 1 owned and 1 unlocked, 1 is selected,
    // not 0. Otherwise the lowest owned picture is taken, so {2, 4} gives 2, and -1 means none.
    // The value -1000 stands for an opening without an unlock, and 7 lies outside the indices 0 to
    // 4, so it is treated the same way.
    struct Case {
        const char* what;
        std::initializer_list<int> owned;
        int new_index;
        int selected;
    } cases[] = {
        {"none owned", {}, -1000, -1},
        {"the first", {0, 3}, -1000, 0},
        {"the first owned when the first is not", {2, 4}, -1000, 2},
        {"a fresh unlock", {0}, 3, 3},
        {"an unlock of one already owned", {0, 1}, 1, 1},
        {"an index out of range unlocks nothing", {}, 7, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(c.owned);
        ASSERT_EQ(a21_open(c.new_index), 1);
        EXPECT_EQ(a21_selected, c.selected);
        EXPECT_TRUE(a2_blocked);
        if (c.new_index >= 0 && c.new_index < 5) {
            EXPECT_TRUE(a0_profile.is_wallpaper[c.new_index]);
        }
        Close();
        EXPECT_FALSE(a2_blocked);
    }
    // Checked once after all the cases, so the log covers every opening and closing above.
    EXPECT_EQ(log.Text().find("wrong sprite"), std::string::npos) << "every picture freed once";
}

TEST_F(Wallpapers, TheUnlockAnimationRunsOnTheSampleData) {
    Own({0});
    ASSERT_EQ(a21_open(2), 1);
    Frames(150);  // the pause and the pieces' flight, under three seconds
    Close();
    for (const char* fault : {"fx not found", "wrong sprite", "not found"})
        EXPECT_EQ(log.Text().find(fault), std::string::npos) << fault << "\n" << log.Text();
    // This fixture loads no sounds: the unlock's two are asked for, once each.
    for (const char* sound : {"[wallpapers_new]", "[wallpapers_new_2]"}) {
        const std::string text = log.Text();
        // The second search starts one character past the first hit, so any further request for
        // the same sound would be found.
        const auto first = text.find(sound);
        EXPECT_NE(first, std::string::npos) << sound;
        EXPECT_EQ(text.find(sound, first + 1), std::string::npos) << sound;
    }
}

TEST_F(Wallpapers, SetIsToldOnlyWhenTheDesktopTookThePicture) {
    struct Case {
        const char* what;
        os::WallpaperApplied desktop;
        bool told_set;
    } cases[] = {
        {"a desktop that shows it", os::WallpaperApplied::kApplied, true},
        {"no desktop to hand it to", os::WallpaperApplied::kNoDesktopTool, false},
        {"a desktop that refuses it", os::WallpaperApplied::kToolFailed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto desktop = std::make_unique<Desktop>(c.desktop);
        // The raw pointer is taken before the move, as the unique_ptr is empty afterwards. It
        // stays usable only while this desktop is installed.
        Desktop* seen = desktop.get();
        os::SetDesktop(std::move(desktop));
        // Without this, the file from the case before would satisfy the check that the picture was
        // written.
        std::filesystem::remove(Bmp());
        Own({0, 1});
        ASSERT_EQ(a21_open(-1000), 1);
        // The first case leaves 3 here, which would make the later cases look as if the message
        // had been shown again.
        a11_mode = 0;
        EXPECT_EQ(a21_apply_wallpaper(), 1);
        EXPECT_TRUE(testsupport::Exists(Bmp())) << "the picture is written either way";
        EXPECT_NE(seen->applied.find("oltravia_wallpaper.bmp"), std::string::npos);
        EXPECT_EQ(MAIN_ScreenIsOn(11), c.told_set);
        EXPECT_EQ(a11_mode == 3, c.told_set);
        // The message box is switched off by hand, so that the next case does not start with it
        // already on.
        for (int id : {11}) MAIN_ScreenOff(id);
        Close();
    }
}

TEST_F(Wallpapers, ANameThatLeavesTheUsersFolderIsRefused) {
    auto desktop = std::make_unique<Desktop>(os::WallpaperApplied::kApplied);
    Desktop* seen = desktop.get();
    os::SetDesktop(std::move(desktop));
    GUI_STATIC_Text& name = GUI_STATIC_Texts[GUI_STATIC_ConvertNameText("a21_wallpaper_name", 0)];
    const char* const kept = name.text;
    // The text becomes part of the file name, so separators of either kind and an empty name are
    // turned down. The call still returns 1, as a refusal must not stop the game, but no picture
    // reaches the desktop and no message appears.
    for (const char* hostile : {"../escape", "sub/paper", "sub\\paper", ""}) {
        SCOPED_TRACE(hostile);
        name.text = hostile;
        Own({0});
        ASSERT_EQ(a21_open(-1000), 1);
        EXPECT_EQ(a21_apply_wallpaper(), 1);
        EXPECT_FALSE(MAIN_ScreenIsOn(11));
        EXPECT_TRUE(seen->applied.empty());
        Close();
    }
    // The table must not go on pointing at the last name tried, since later tests read the same
    // entry.
    name.text = kept;
    EXPECT_FALSE(testsupport::Exists(user / "../escape.bmp"));
}

TEST_F(Wallpapers, WithNothingSelectedSetDoesNothing) {
    auto desktop = std::make_unique<Desktop>(os::WallpaperApplied::kApplied);
    Desktop* seen = desktop.get();
    os::SetDesktop(std::move(desktop));
    // Owning nothing and unlocking nothing leaves the selection at -1, so there is no picture to
    // write or hand over.
    Own({});
    ASSERT_EQ(a21_open(-1000), 1);
    EXPECT_EQ(a21_apply_wallpaper(), 1);
    EXPECT_TRUE(seen->applied.empty());
    EXPECT_FALSE(MAIN_ScreenIsOn(11));
    Close();
}

}  // namespace
