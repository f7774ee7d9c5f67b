// The mosaic's pictures on the sample data: each of the three pictures
// loads with its pieces, the effects the mosaic starts are there, the menu
// tablet is made, and closing frees it all. Then clicks on the slid-in
// picture: what selects, what is ignored in silence, and a swap that puts
// both pieces in place.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/win.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_input.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_view.h"
#include "game/board/a1m_gfx.h"
#include "game/board/a1m_play.h"
#include "game/board/a1m_rules.h"
#include "tests/engine/gui/widget_test.h"
#include "tests/game/board/board_fixture.h"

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

// One released click at a time, where the test puts it.
class Clicks : public A1_InputSource {
public:
    int x = 0, y = 0;
    bool pending = false;
    bool Down(A1_Act) override { return false; }
    bool Up(A1_Act act) override { return act == A1_ACT_CLICK && pending; }
    bool Chord(int) override { return false; }
    int X() override { return x; }
    int Y() override { return y; }
};

int Ms16() { return 16; }

class MosaicClicks : public MosaicPictures {
protected:
    boardtest::RecordingView view;
    Clicks clicks;
    void SetUp() override {
        MosaicPictures::SetUp();
        a1_view_use(&view);
        a1_input_use(&clicks);
        a1_frame_ms_use(Ms16);
        a1_board = A1_Board{};
        a1m_state = A1M_State{};
        a1m_state.w = a1m_state.h = 2;
        a1m_state.cell_w = 100;
        a1m_state.cell_h = 75;
        ASSERT_EQ(a1m_load_graphics(), 1) << log.Text();
        a1m_reset_pieces();
        for (int i = 0; i < 600 && !a1m_slide_in_done(); ++i) a1m_swap_update();
        ASSERT_TRUE(a1m_slide_in_done());
        int x = 0, y = 0;
        a1m_picture_corner(x, y);
        ASSERT_EQ(x, 40);
        ASSERT_EQ(y, 120);
        // The top row shows each other's parts; the bottom row is in place.
        a1m_state.pieces[0][0] = {false, 1, 0};
        a1m_state.pieces[1][0] = {false, 0, 0};
        a1m_state.pieces[0][1] = {true, 0, 1};
        a1m_state.pieces[1][1] = {true, 1, 1};
        a1_fly_pool.Clear();
    }
    void TearDown() override {
        a1m_free_graphics();
        a1_fly_pool.Clear();
        a1_view_use(nullptr);
        a1_input_use(nullptr);
        a1_frame_ms_use(nullptr);
        MosaicPictures::TearDown();
    }
    void Click(int x, int y) {
        clicks.x = x;
        clicks.y = y;
        clicks.pending = true;
        a1m_select_piece();
        clicks.pending = false;
    }
    static int PoolItems() {
        int n = 0;
        for (int i = 0; i < FX_POOL_SLOTS; ++i) n += a1_fly_pool.GetSlot(i)->used;
        return n;
    }
};

TEST_F(MosaicClicks, PlacedPiecesAndBorderLinesAreSilentAndASwapPlacingBothShowsTwice) {
    Click(90, 230);   // a placed piece
    Click(140, 150);  // the line between the top pieces
    EXPECT_TRUE(view.sounds.empty());
    EXPECT_FALSE(a1m_state.selected);

    Click(90, 150);
    EXPECT_TRUE(a1m_state.selected);
    EXPECT_EQ(view.sounds, (std::vector<std::string>{"mosaic_piece_selected"}));
    Click(190, 150);
    EXPECT_TRUE(a1m_state.swap_running);
    EXPECT_EQ(view.Played("mosaic_piece_fly"), 1);
    Click(190, 150);
    EXPECT_EQ(view.Played("mosaic_piece_selected"), 2) << "no click while the pieces fly";

    int frames = 0;
    while (a1m_state.swap_running && frames < 600) {
        a1m_swap_update();
        ++frames;
    }
    EXPECT_FALSE(a1m_state.swap_running);
    EXPECT_GT(frames, 5) << "the pieces fly a while";
    EXPECT_EQ(view.Played("mosaic_piece_add"), 2);
    EXPECT_EQ(PoolItems(), 4) << "each placed piece opens and glows";
    EXPECT_TRUE(a1m_all_placed());
    const std::string text = log.Text();
    EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
}

}  // namespace
