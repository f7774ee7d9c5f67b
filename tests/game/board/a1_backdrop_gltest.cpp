// The level backdrop built from a real game-data table on the real sprite
// table: a short entry is normal, a missing background or a table that is
// not there only costs the background, and pictures sharing a sprite, or
// sharing it with another board object, give it back once and only their own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "game/board/a1_backdrop.h"
#include "game/board/a1_backdrop_scene.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace {

// Drives a1_backdrop_build with two small Lua tables and reads the result from the global
// a1_backdrop, the sprite table and the log. The fixture brings up settings, window and sprite
// table first, then writes the game data, opens it and hands it to the tuning and random hooks,
// which the build depends on. Each test picks its table through a1_board.backdrop. The hooks,
// board and backdrop are globals, so SetUp renews the board and TearDown detaches the hooks and
// frees the backdrop.
const char* const kEngineData =
    "screen = {}\n"
    "FX = { glow = { color_a = { type = 1, param = 0, period = 100, data = { 0, 100, 100, 100, 200, 200 } } } }\n"
    "local function dot(w, h) return { '', w, h, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000, "
    "-1000, -1000, -1000, -1000, -1000, -1000 } end\n"
    "sprites = { SPRITES = { back = dot(8, 8), puff = dot(20, 10), big_puff = dot(30, 12), column = dot(4, 4),\n"
    "  shared = dot(4, 4), sea = dot(16, 6) } }\n";

// Backdrop 3, level 1: three clouds (two share a picture), a picture with
// an effect, one on layer 2, one whose sprite the board already uses, and
// a picture that is not in the sprite table.
const char* const kGameData =
    "local function cloud(s) return { sprite = s, y1 = 10, y2 = 20, x1 = -60, x2 = -40, v1 = 5, v2 = 9, a1 = 90, "
    "a2 = 120 } end\n"
    "local function fixed(s, z) return { sprite = s, x1 = 100, x2 = 101, y1 = 50, y2 = 51, z = z, fx = '', "
    "scale = 1, angle = 0, a = 200, r = 255, g = 255, b = 255 } end\n"
    "levels_back_jason = { back_sprite = 'back', level_1 = {\n"
    "  clouds = { cloud('puff'), cloud('big_puff'), cloud('puff') },\n"
    "  images = { { sprite = 'column', x1 = 10, x2 = 11, y1 = 10, y2 = 11, z = 0, fx = 'glow' }, fixed('column', 2),\n"
    "             fixed('shared', 1), fixed('nowhere', 1) },\n"
    "  wave = { sprite = 'sea', y1 = 400, y2 = 450, v1 = 10, v2 = 11 } } }\n"
    "levels_back_perseus = { level_1 = { clouds = { cloud('puff') } } }\n";

// Replaces the random source with the first argument, so a range such as x1 = -60, x2 = -40 yields
// -60 and the expected positions can be worked out by hand.
int FirstValue(int a, int) { return a; }

class BackdropBuild : public testsupport::EngineFolderTest {
protected:
    // a1_tuning_use is given the address of this member, so TearDown passes it nullptr before the
    // fixture and the Lua state are destroyed.
    KVLE_LuaState data;

    void SetUp() override {
        UseFreshParams();
        StartSettings(kEngineData);
        // A fatal failure here skips the test body, but gtest still runs TearDown.
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, 64, 64)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        testsupport::WriteFile(game / "gamedata.lua", kGameData);
        data.Open();
        data.DoFile("gamedata.lua");
        a1_tuning_use(&data);
        a1_random_use(FirstValue);
        a1_board = A1_Board{};
    }
    void TearDown() override {
        // The backdrop's sprites are given back while the sprite table and the window still exist;
        // the steps below undo SetUp from its end to its start.
        a1_backdrop_free();
        a1_random_use(nullptr);
        a1_tuning_use(nullptr);
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }
    static bool Used(const char* name) {
        // An entry counts only while its used flag is set; a name found in an entry not in use is
        // ignored.
        for (const VID_Sprite& s : VID_Sprites)
            if (s.used && std::string(s.name) == name) return true;
        return false;
    }
};

TEST_F(BackdropBuild, AShortEntryShowsWhatItHoldsAndFreesEachOwnSpriteOnce) {
    CFXSprite board_object;
    // Loaded before the build, so the third picture meets a sprite that is already in use by
    // another owner.
    ASSERT_EQ(board_object.Load("shared"), 1);
    a1_board.backdrop = 3;
    a1_backdrop_build();
    const A1_Backdrop& d = a1_backdrop;
    EXPECT_TRUE(d.back_on);
    // The table holds three clouds, so the remaining slots have to be off.
    for (int i = 0; i < A1_BACKDROP_CLOUDS; ++i) EXPECT_EQ(d.cloud_on[i], i < 3) << "cloud " << i;
    EXPECT_FLOAT_EQ(d.cloud_w[1], 30);
    EXPECT_FLOAT_EQ(d.cloud_bound[0], -60);
    // With the lower value drawn, the bound is -60 and puff is 20 wide: -60 - 20 + 1 = -79.
    EXPECT_FLOAT_EQ(d.cloud_x[0], -60 - 20 + 1) << "the cloud starts between its bound and the right edge";
    EXPECT_TRUE(d.image_on[0] && d.image_fx_on[0]);
    EXPECT_TRUE(d.image_on[1]) << "a picture on layer 2 is loaded";
    EXPECT_EQ(d.image_z[1], 2);
    EXPECT_TRUE(d.image_on[2]);
    EXPECT_FALSE(d.image_on[3]) << "a picture that fails to load is off";
    EXPECT_FALSE(d.image_on[4]);
    EXPECT_TRUE(d.wave_on);
    EXPECT_FLOAT_EQ(d.wave_h, 6);
    EXPECT_EQ(log.Text().find("A1.a1_backdrop_load"), std::string::npos) << log.Text();

    a1_backdrop_update();
    a1_backdrop_draw();
    // Starts the log afresh so that the search below concerns the freeing alone.
    log.Restart();
    a1_backdrop_free();
    EXPECT_EQ(log.Text().find("wrong sprite"), std::string::npos) << log.Text();
    // Clouds 0 and 2 share puff, and pictures 0 and 1 share column; one free has to release both
    // names entirely.
    EXPECT_FALSE(Used("puff"));
    EXPECT_FALSE(Used("column"));
    EXPECT_TRUE(Used("shared")) << "the other board object keeps its sprite";
    board_object.Free();
}

TEST_F(BackdropBuild, NoBackgroundOrNoTableOnlyCostsTheBackground) {
    a1_board.backdrop = 4;  // an entry without back_sprite
    a1_backdrop_build();
    EXPECT_FALSE(a1_backdrop.back_on);
    EXPECT_TRUE(a1_backdrop.cloud_on[0]) << "the rest is built";
    EXPECT_FALSE(MAIN_QuitFlag);
    EXPECT_NE(log.Text().find("levels_back_perseus.back_sprite missing, no background is shown"), std::string::npos)
        << log.Text();

    // Neither index has a table. There is no free between the builds, so cloud 0 of backdrop 4
    // must also be switched off by the build itself.
    for (int index : {-1, 8}) {
        a1_board.backdrop = index;
        a1_backdrop_build();
        EXPECT_FALSE(a1_backdrop.back_on);
        EXPECT_FALSE(a1_backdrop.cloud_on[0]);
        EXPECT_NE(log.Text().find("backdrop " + std::to_string(index) + " names no table"), std::string::npos);
    }
    EXPECT_FALSE(MAIN_QuitFlag);
}

}  // namespace
