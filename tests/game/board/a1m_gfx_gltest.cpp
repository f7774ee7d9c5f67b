// The mosaic's pictures on the sample data: each of the three pictures
// loads with its pieces, the effects the mosaic starts are there,
// the menu tablet is made, and closing frees it all.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/win.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1_state.h"
#include "game/board/a1m_gfx.h"
#include "game/board/a1m_play.h"
#include "game/board/a1m_rules.h"
#include "tests/engine/gui/widget_test.h"

namespace {

// The tip window's graphics come with the mosaic's: the windows too.
class MosaicPictures : public testsupport::SampleDataTest {
protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        ASSERT_EQ(WIN_Init(), 1);
    }
};

TEST_F(MosaicPictures, EachSamplePictureLoadsWithItsPiecesAndIsFreedAgain) {
    for (int picture = 1; picture <= 3; ++picture) {
        SCOPED_TRACE(picture);
        MAIN_QuitFlag = false;
        a1_board = A1_Board{};
        a1m_state = A1M_State{};
        a1m_state.picture = picture;
        a1m_state.w = a1m_state.h = 4;
        a1m_state.cell_w = 100;
        a1m_state.cell_h = 75;
        ASSERT_EQ(a1m_load_graphics(), 1) << log.Text();
        EXPECT_FALSE(MAIN_QuitFlag);
        EXPECT_EQ(a1m_gfx.mosaic.GetW(), 400) << "the whole picture";
        a1m_stat_start();
        EXPECT_TRUE(a1m_stat_menu.IsCreated());
        a1m_reset_pieces();
        EXPECT_FALSE(a1m_slide_in_done()) << "the pictures slide in";
        EXPECT_EQ(a1m_free_graphics(), 1);
    }
    for (const char* fx : {"a1m_mosaic_in", "a1m_mosaic_small_in", "a1m_select_done", "a1m_mosaic_open", "a1m_effect",
                           "a1m_timer_warning", "sound_warning_timer"}) {
        CFX e;
        e.StartByName(fx, -1000, -1000, -1000, -1000);
    }
    const std::string text = log.Text();
    EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
    EXPECT_EQ(text.find("WARNING"), std::string::npos) << text;
}

}  // namespace
