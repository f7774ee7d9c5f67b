// The board's fixed pictures on the real sprite table: all of them load,
// and a missing one (the descender arrow) stops the level start naming it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_state.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"

namespace {

// Every fixed picture but the arrow, as a generated dot.
std::string EngineData(bool with_arrow) {
    std::string s =
        "screen = {}\n"
        "FX = { opuscanec_arrow = { lifetime = 1 } }\n"
        "local dot = { '', 4, 4, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, "
        "-1000, -1000, -1000 }\n"
        "sprites = { SPRITES = {\n";
    // The names come from the game's own list, so a picture added there gets its dot here unasked.
    // Without the arrow just its sprite is left out; the FX entry of the same name stays.
    for (const char* name : a1_board_picture_names)
        if (with_arrow || std::string(name) != "opuscanec_arrow") s += "  " + std::string(name) + " = dot,\n";
    return s + "} }\n";
}

class BoardPictures : public testsupport::EngineFolderTest {
protected:
    void Start(bool with_arrow) {
        UseFreshParams();
        StartSettings(EngineData(with_arrow));
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, 64, 64)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        // The flag and the code start at values a failed load must change, so the missing-arrow
        // test can see both the quit and the exit code of 0.
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        a1_board = A1_Board{};
    }
    void TearDown() override {
        // The pictures are globals and outlive the fixture. They are emptied while the video layer
        // still exists, so no sprite index of this test reaches the next one.
        for (CFXSprite& s : a1_board_pictures) s = CFXSprite();
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
    }
};

TEST_F(BoardPictures, AllLoad) {
    Start(true);
    EXPECT_EQ(a1_load_board_images(), 1);
    EXPECT_FALSE(MAIN_QuitFlag);
    // A sprite index of 0 is valid, so the check is for 0 or more.
    for (const CFXSprite& s : a1_board_pictures) EXPECT_GE(s.Sprite(), 0);
}

TEST_F(BoardPictures, AMissingArrowStopsTheGame) {
    Start(false);
    EXPECT_EQ(a1_load_board_images(), 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("picture \"opuscanec_arrow\" failed to load"), std::string::npos) << log.Text();
}

TEST_F(BoardPictures, AMosaicLevelLoadsNone) {
    // The arrow is missing here too, yet the load reports success: with level_mode 1 its absence
    // must not count.
    Start(false);
    a1_board.level_mode = 1;
    EXPECT_EQ(a1_load_board_images(), 1);
    EXPECT_FALSE(MAIN_QuitFlag);
}

}  // namespace
