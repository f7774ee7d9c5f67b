// For tests of the player's save files: a game folder with the engine's
// named values for profiles, and an empty user-data folder inside it where
// the saves are written and read.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_static.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/test_support.h"

namespace testsupport {

// Twelve levels, four avatars, three laps, five lives; three wallpapers, the first and the last open.
inline const char* const kProfileStatics =
    "screen = {}\n"
    "gui_static_long = { STATIC = {\n"
    "  a1_max_levels = { { 12 } }, a1_max_avatars = { { 4 } }, a1_max_laps = { { 3 } },\n"
    "  a0_profile_initial_lives = { { 5 } },\n"
    "  a21_max_wallpapers = { { 3 } }, a21_wallpaper_open = { { 1, 0, 1 } },\n"
    "} }\n";

class SaveFolderTest : public EngineFolderTest {
protected:
    void SetUp() override { StartWith(kProfileStatics); }
    void StartWith(const std::string& engine_data) {
        UseFreshParams("userdata");
        MakeDirs(game / "userdata");
        StartSettings(engine_data);
        ASSERT_EQ(GUI_STATIC_Init(), 1) << log.Text();
    }
    std::string User(const std::string& name) const { return game / ("userdata/" + name); }
    std::string Saved(const std::string& name) const { return ReadFile(User(name)); }
    void Put(const std::string& name, const std::string& text) const { WriteFile(User(name), text); }
};

}  // namespace testsupport
