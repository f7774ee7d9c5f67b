// The system's desktop settings: values stored where the service keeps them,
// and the picture handed to the desktop's settings tool, here a stand-in
// gsettings on PATH that writes down how it was called and keeps what it
// was given (or, like one without a session to store it in, forgets it).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/os/desktop.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

class SystemDesktop : public ::testing::Test {
protected:
    TempDir home;
    std::string bin = home / "bin";
    std::string data = home / "data";
    std::string calls = home / "calls.txt";
    testsupport::ScopedEnv env{{"HOME", home.path().c_str()}, {"XDG_DATA_HOME", data.c_str()}, {"PATH", bin.c_str()}};
    std::unique_ptr<os::DesktopSettings> desktop = os::SystemDesktop();

    void SetUp() override { testsupport::MakeDirs(bin); }

    // A gsettings that appends its arguments, one call a line, and ends with
    // `status`. It keeps each value set and prints a kept one quoted when
    // asked; one that cannot keep them prints the desktop's old picture.
    void FakeTool(int status, bool keeps = true) {
        // Only the shell's own commands: PATH holds this tool alone.
        const std::string tool = bin + "/gsettings", store = home / "store";
        testsupport::MakeDirs(store);
        const std::string kept = keeps ? "[ \"$1\" = set ] && printf '%s' \"$4\" > '" + store + "/'\"$3\"\n"
                                         "[ \"$1\" = get ] && { read -r v < '" + store + "/'\"$3\"; printf \"'%s'\\n\" \"$v\"; }\n"
                                       : "[ \"$1\" = get ] && echo \"'file:///usr/share/backgrounds/old.png'\"\n";
        WriteFile(tool, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + calls + "'\n" + kept + "exit " +
                            std::to_string(status) + "\n");
        ::chmod(tool.c_str(), 0755);
    }
    void Record(const char* tile, const char* style) {
        ASSERT_TRUE(desktop->OpenKey("Control Panel"));
        ASSERT_TRUE(desktop->OpenKey("Control Panel\\Desktop"));
        ASSERT_TRUE(desktop->SetText("Control Panel\\Desktop", "TileWallpaper", tile));
        ASSERT_TRUE(desktop->SetText("Control Panel\\Desktop", "WallpaperStyle", style));
        desktop->CloseKey("Control Panel\\Desktop");
        desktop->CloseKey("Control Panel");
    }
};

TEST_F(SystemDesktop, ValuesAreKeptInTheApplicationDataFolder) {
    Record("1", "0");
    const std::string key = data + "/Quellmoor/desktop/Control Panel/Desktop";
    EXPECT_EQ(ReadFile(key + "/TileWallpaper"), "1");
    EXPECT_EQ(ReadFile(key + "/WallpaperStyle"), "0");
    Record("0", "2");  // written again, replaced
    EXPECT_EQ(ReadFile(key + "/TileWallpaper"), "0");
    // Only an open key takes values, and a key path cannot leave the store.
    EXPECT_FALSE(desktop->SetText("Control Panel\\Desktop", "TileWallpaper", "1"));
    EXPECT_FALSE(desktop->OpenKey("Control Panel\\..\\..\\escape"));
    EXPECT_FALSE(testsupport::Exists(data + "/Quellmoor/escape"));
}

TEST_F(SystemDesktop, ThePictureGoesToTheToolWithTheStyleTheValuesGive) {
    FakeTool(0);
    const struct {
        const char *tile, *style, *options;
    } cases[] = {{"0", "2", "stretched"}, {"0", "0", "centered"}, {"1", "0", "wallpaper"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        WriteFile(calls, "");
        Record(c.tile, c.style);
        EXPECT_EQ(desktop->ApplyWallpaper("/home/p/My Games/Quellmoor/Oltravia/paper #1.bmp"),
                  os::WallpaperApplied::kApplied);
        const std::string uri = "file:///home/p/My%20Games/Quellmoor/Oltravia/paper%20%231.bmp";
        EXPECT_EQ(ReadFile(calls), std::string("set org.gnome.desktop.background picture-options ") + c.options +
                                       "\nset org.gnome.desktop.background picture-uri " + uri +
                                       "\nset org.gnome.desktop.background picture-uri-dark " + uri +
                                       "\nget org.gnome.desktop.background picture-uri\n");
    }
}

TEST_F(SystemDesktop, NoToolARefusingToolAndASettingNotKeptAreToldApart) {
    Record("0", "2");
    EXPECT_EQ(desktop->ApplyWallpaper("/tmp/paper.bmp"), os::WallpaperApplied::kNoDesktopTool);
    FakeTool(1);
    EXPECT_EQ(desktop->ApplyWallpaper("/tmp/paper.bmp"), os::WallpaperApplied::kToolFailed);
    // A tool that ends well but cannot store the setting: the picture read
    // back is not the one given.
    FakeTool(0, false);
    EXPECT_EQ(desktop->ApplyWallpaper("/tmp/paper.bmp"), os::WallpaperApplied::kToolFailed);
}

}  // namespace
