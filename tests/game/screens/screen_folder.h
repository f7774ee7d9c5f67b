// For tests of the full screens (start screen, main menu, map): a game
// folder whose engine data gives every sprite they load as a plain
// rectangle and every texture they reload as one tiny picture, with short
// effects and fades; the engine modules they use started on a small
// headless window; the game data given as Lua text; and frames run by hand
// on a fixed 16 ms clock with keys and the mouse set as a player holds them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/main.h"
#include "engine/gui/gui.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"
#include "engine/media/fnt.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"

namespace testsupport {

// A 2 x 2 picture as a 24-bit BMP, enough for a texture to load.
inline void WriteTinyBmp(const std::string& path) {
    std::string b(54 + 2 * 8, '\0');
    auto u32 = [&](std::size_t at, unsigned v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    b[0] = 'B', b[1] = 'M';
    u32(2, static_cast<unsigned>(b.size()));
    u32(10, 54);
    u32(14, 40);
    u32(18, 2);
    u32(22, 2);
    b[26] = 1, b[28] = 24;
    for (std::size_t i = 54; i < b.size(); ++i) b[i] = static_cast<char>(0x80);
    WriteFile(path, b);
}

// The sprites and textures of the start screen, the main menu and the map,
// as Lua lines to add to an engine data file that defines `dot`.
inline const char* const kScreenSprites = R"(
textures = { TEXTURES = { mainmenu_1 = "tex.bmp", mainmenu_2 = "tex.bmp", map = "tex.bmp", map_back = "tex.bmp" } }
local s = sprites.SPRITES
for _, n in ipairs({ "a13_loading", "a13_loading_bar", "a13_loading_end", "a13_back", "a2_light", "a2_cloud_1",
    "a2_cloud_2", "a2_diadem_play", "a2_diadem_wallpapers", "a2_diadem_myths", "a2_diadem_trophies",
    "a2_diadem_castle", "a3_map_back", "a3_point", "a3_point_active", "a3_cursor", "a3_point_selected",
    "a3_mosaic_active", "a3_mosaic_cursor", "a3_play_anim", "scrconv_halo_2" }) do
  s[n] = s[n] or dot
end
for i = 1, 11 do s["a2_back_" .. i] = dot end
for i = 0, 3 do s["a3_loc_active_" .. i] = dot end
)";

class ScreenFolderTest : public EngineFolderTest {
protected:
    // `engine_data` must define `dot`, sprites.SPRITES and FX; the screens'
    // sprites are added to it.
    void StartScreens(const std::string& engine_data, const std::string& game_data) {
        StopScreens();
        UseFreshParams();
        WriteTinyBmp(game / "tex.bmp");
        StartSettings(engine_data + kScreenSprites);
        ASSERT_TRUE(StartWindow(MAIN_Hge, 200, 150)) << MAIN_Hge->System_GetErrorMessage();
        MAIN_Hge->Timer_SetDelta(0.016f);
        ASSERT_TRUE(VID_Init());
        ASSERT_EQ(INPUT_Init(), 1);
        ACT_Init();
        FNT_Init();
        MAIN_ScreenInit();
        ASSERT_EQ(GUI_Init(), 1) << log.Text();
        SCRCONV_Init();
        CUR_Init();
        a0_create_actions();
        WriteFile(game / "q_gamedata.lua", game_data);
        a0_gamedata.DoFile("q_gamedata.lua");
        for (unsigned char& loaded : a0_screen_loaded) loaded = 0;
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        MAIN_FrameDelta = 16;
        ClearInput();
        started_ = true;
    }
    // Ends what StartScreens began; a test may stop and start again.
    void StopScreens() {
        if (!started_) return;
        started_ = false;
        for (int id = 0; id < MAIN_SCREEN_IDS; ++id) MAIN_ScreenOff(id);
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 0;
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        INI_Close();
    }
    void TearDown() override {
        StopScreens();
        EngineFolderTest::TearDown();
    }

    bool started_ = false;

    static void ClearInput() { std::memset(INPUT_KeyState, 0, sizeof INPUT_KeyState); }
    static void Key(int index, bool down) { INPUT_KeyState[INPUT_KEYBOARD][index] = down ? 1 : 0; }
    static void Mouse(int code, bool down) { INPUT_KeyState[INPUT_MOUSE][code] = down ? 1 : 0; }

    // One frame of a screen as the shell runs it: the fade, then input and update.
    template <typename Input, typename Update>
    static void Frame(Input input, Update update) {
        SCRCONV_Update();
        input();
        update();
    }
};

}  // namespace testsupport
