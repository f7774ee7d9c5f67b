// Field waves, big texts and hero pop-ups on fixture boards: wave numbers
// and delays over holes and an island, start cells off the field, GO after
// the appear wave only, the show-tiles wave's effect and its empty field;
// the time-bonus text's three stages and the full pool; pop-ups after a
// rest, on a blocked click, and none for an empty slot.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "game/board/a1_bigtext.h"
#include "game/board/a1_heroes.h"
#include "game/board/a1_herotext.h"
#include "game/board/a1_waves.h"
#include "tests/game/board/hero_view.h"

namespace {

using boardtest::HeroTest;

// Drives field waves, big texts and hero pop-ups through a hero view that records each effect
// started and lets the test say when one has ended. A test builds a small field, starts something,
// marks its effect as ended in hv and calls the update, which then moves on to the next stage or
// frees the slot. The helpers in this class read the recorded waves and texts back, and the pop-up
// fixture further down adds a fixed frame time.
class Waves : public HeroTest {
protected:
    // Gives the delay of the first wave recorded for the cell, or -1 when the cell got none, which
    // is how a hole shows up.
    int DelayOf(int col, int row) const {
        for (const boardtest::WaveRec& w : hv.waves)
            if (w.cell == a1_index(col, row)) return w.delay;
        return -1;
    }
    int GoTexts() const {
        int n = 0;
        for (const std::string& t : hv.default_texts) n += t == "a1_text_go";
        return n;
    }
};

// Each step adds 50 ms. Cell (2, 1) is two columns and one row from the start yet gets 100, so a
// diagonal counts as one step. The four island cells are never reached and share the last delay,
// 150, so that they still appear.
TEST_F(Waves, TheAppearWaveNumbersTheFieldOverHolesAndEndsBesideAnIsland) {
    // Start (0, 0); (2, 0) is a hole the wave goes around; the island at
    // columns 5-6 cannot be reached.
    BuildField({"r g . b . r g", "r g b b . r g"});
    a1_field_appear();
    ASSERT_FALSE(MAIN_QuitFlag);
    EXPECT_TRUE(a1_board.field_wave);
    EXPECT_EQ(DelayOf(0, 0), 0);
    EXPECT_EQ(DelayOf(1, 0), 50);
    EXPECT_EQ(DelayOf(2, 1), 100);
    EXPECT_EQ(DelayOf(3, 0), 150) << "three steps away, around the hole";
    EXPECT_EQ(DelayOf(2, 0), -1) << "a hole plays nothing";
    EXPECT_EQ(DelayOf(5, 0), 150) << "the island takes the last delay";
    EXPECT_EQ(DelayOf(6, 1), 150);
    EXPECT_EQ(hv.waves.size(), 11u) << "every existing cell once";
    EXPECT_NE(log.Text().find("4 cells out of the wave's reach"), std::string::npos) << log.Text();
}

TEST_F(Waves, StartCellsOffTheFieldAreSkippedAndAHoleStillSpreads) {
    // The first number, 3, is the count of start cells, and the column and row pairs follow: (14,
    // 0), (0, -1) and (1, 0). The first two are logged and skipped. The third is the hole, and its
    // neighbours on both sides are one step away, hence 50 each.
    Data(std::string(boardtest::HeroData()) + "levels_fieldappear.level_1 = { { 3, 14, 0, 0, -1, 1, 0 }, { 0 } }");
    BuildField({"r . r"});
    a1_field_appear();
    ASSERT_FALSE(MAIN_QuitFlag) << log.Text();
    EXPECT_NE(log.Text().find("start cell (14, 0) is off the field"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("start cell (0, -1) is off the field"), std::string::npos);
    EXPECT_EQ(DelayOf(0, 0), 50) << "the hole (1, 0) starts the wave";
    EXPECT_EQ(DelayOf(2, 0), 50);
}

TEST_F(Waves, GoShowsOnceTheLastCellHasAppearedAndNotAfterTheFade) {
    BuildField({"r g", "b y"});
    a1_field_appear();
    a1_field_wave_step();
    EXPECT_TRUE(a1_board.field_wave) << "the cells still play their effect";
    EXPECT_EQ(GoTexts(), 0);
    // The test has to report the end of the effects. Until then a step keeps field_wave set and
    // adds no text.
    hv.waves_ended = true;
    a1_field_wave_step();
    EXPECT_FALSE(a1_board.field_wave);
    EXPECT_EQ(GoTexts(), 1);
    EXPECT_TRUE(hv.Played("big_text_go"));
    a1_field_wave_step();
    EXPECT_EQ(GoTexts(), 1);

    a1_board.end_running = true;
    // waves_ended is still true from the appear wave, so a single step finishes the fade as well.
    // The GO count staying at 1 shows that the text depends on which wave ended.
    a1_field_fade();
    EXPECT_EQ(hv.waves.back().fx, "Ugasanie_Tiles");
    a1_field_wave_step();
    EXPECT_FALSE(a1_board.field_wave);
    EXPECT_EQ(GoTexts(), 1) << "no GO after the fade";
}

TEST_F(Waves, TheShowTilesWaveNeedsATiledCellAndFlashesBrighterWhenFewAreLeft) {
    BuildField({"r g b y p o"});
    a1_board.show_tiles_clock = 500;
    EXPECT_EQ(a1_show_tiles_draw(), 0);
    EXPECT_EQ(a1_board.show_tiles_clock, 500) << "a frame without a wave leaves the clock running";
    a1_show_tiles_start(0, 0);
    EXPECT_FALSE(a1_show_tiles_running()) << "nothing carries a layer";
    EXPECT_TRUE(hv.shows.empty());
    // The second argument of the start is the number of tiled cells. The values 5 and 6 lie on
    // either side of the switch: five still gets Pokaz_Tiles_2, six gets Pokaz_Tiles.
    for (int tiled : {5, 6}) {
        SCOPED_TRACE(tiled);
        // The wave of the previous pass has not ended, so its cells, its running flag and the
        // recorded effects are cleared before the next start.
        a1_show_tiles_clear();
        a1_board.show_tiles_running = false;
        hv.shows.clear();
        for (int col = 0; col < 6; ++col) a1_cell(col, 0).layers = col < tiled ? 1 : 0;
        a1_show_tiles_start(0, tiled);
        EXPECT_TRUE(a1_show_tiles_running());
        ASSERT_EQ(hv.shows.size(), 6u) << "the wave passes every cell";
        EXPECT_EQ(hv.shows[0].fx, tiled <= 5 ? "Pokaz_Tiles_2" : "Pokaz_Tiles");
        EXPECT_EQ(a1_show_tiles_draw(), tiled) << "cells without layers show nothing";
    }
    // Once all six cells have ended, the draw stops the wave and sets the clock from 900 to 0. The
    // earlier draw without a wave left its 500 alone; the restart belongs to the end of a wave.
    for (int col = 0; col < 6; ++col) hv.shows_ended.insert(a1_index(col, 0));
    a1_board.show_tiles_clock = 900;
    EXPECT_EQ(a1_show_tiles_draw(), 0);
    EXPECT_FALSE(a1_show_tiles_running());
    EXPECT_EQ(a1_board.show_tiles_clock, 0);
}

using Texts = HeroTest;

// The slot stays the same through all three stages and only its kind changes. The add starts the
// first effect, each of the next two updates starts another, and the third update frees the slot,
// which makes three recorded effects.
TEST_F(Texts, TheTimeBonusRunsThreeEffectsAndAFullPoolReusesTheLastSlot) {
    const int slot = a1_bigtext_add("", 0, 0, A1_BT_TIME_BONUS_1, 0);
    hv.bigtexts_ended.insert(slot);
    a1_bigtext_update();
    EXPECT_EQ(a1_board.bigtexts[slot].kind, A1_BT_TIME_BONUS_2);
    hv.bigtexts_ended.insert(slot);
    a1_bigtext_update();
    EXPECT_EQ(a1_board.bigtexts[slot].kind, A1_BT_TIME_BONUS_3);
    EXPECT_TRUE(a1_bigtext_exists(A1_BT_TIME_BONUS_3));
    hv.bigtexts_ended.insert(slot);
    a1_bigtext_update();
    EXPECT_FALSE(a1_board.bigtexts[slot].used);
    ASSERT_EQ(hv.bigtext_fx.size(), 3u);
    EXPECT_EQ(hv.bigtext_fx[2].second, "a1_freetext_timebonus_3");

    for (int i = 0; i < A1_BIGTEXTS; ++i) a1_bigtext_add("", 0, 0, A1_BT_LIFE_LOST, 0);
    // With every slot taken, the add still returns a valid index, the last one, and overwrites the
    // text there. The find below confirms that the new kind replaced the old.
    EXPECT_EQ(a1_bigtext_add("", 0, 0, A1_BT_GAME_OVER, 0), A1_BIGTEXTS - 1);
    EXPECT_EQ(a1_bigtext_find(A1_BT_GAME_OVER), A1_BIGTEXTS - 1);
}

class Popups : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // With every frame worth 100 ms, the number of Frame calls in a test is its time: five
        // calls are 500 ms, eight are 800.
        a1_frame_ms_use([] { return 100; });
        BuildField({"r g b"});
        Hero(0, A1_ZEUS, 1, false);
        Hero(1, A1_JASON);
        a1_board.turn_state = A1_TURN_IDLE;
    }
    // The frame time source is shared beyond this fixture, so the replacement is withdrawn before
    // the base teardown.
    void TearDown() override {
        a1_frame_ms_use(nullptr);
        HeroTest::TearDown();
    }
    void Frame() {
        a1_heroes_input();
        a1_herotext_update();
    }
};

// State 0 is a pop-up still waiting, 1 one that is shown, and 2 one playing its finish effect. The
// rest ends somewhere after 500 ms and by 800. Leaving during state 0 frees the slot at once,
// while leaving during state 1 goes through state 2 and frees it only when the effect has ended.
TEST_F(Popups, AHoverPopUpShowsOnlyAfterTheRest) {
    hv.over[1] = true;
    for (int f = 0; f < 5; ++f) Frame();
    EXPECT_TRUE(a1_board.popups[1].used);
    EXPECT_EQ(a1_board.popups[1].state, 0) << "500 ms is not yet the rest";
    hv.over[1] = false;
    Frame();
    EXPECT_FALSE(a1_board.popups[1].used) << "leaving early shows nothing";

    hv.over[1] = true;
    for (int f = 0; f < 8; ++f) Frame();
    EXPECT_EQ(a1_board.popups[1].state, 1);
    EXPECT_EQ(a1_board.popups[1].text, A1_JASON);
    EXPECT_EQ(a1_board.popups[1].x, 200);
    hv.over[1] = false;
    Frame();
    EXPECT_EQ(a1_board.popups[1].state, 2);
    EXPECT_EQ(hv.popup_fx.back().second, "a1_herotext_finish");
    hv.popups_ended.insert(1);
    Frame();
    EXPECT_FALSE(a1_board.popups[1].used);
}

TEST_F(Popups, ABlockedClickShowsTheClickPopUpUntilTheHeroCanAct) {
    // Flying shots are what blocks the hero here. The click then opens the pop-up without using
    // the power, so ready must stay true.
    a1_board.hero_shots_flying = true;
    hv.over[1] = hv.clicked[1] = true;
    Frame();
    hv.clicked[1] = false;
    // Click pop-ups lie three places after the hover ones: hero slot 1 has hover pop-up 1 and
    // click pop-up 4. It is in state 1 after a single frame, with no rest to wait for.
    EXPECT_TRUE(a1_board.popups[4].used);
    EXPECT_EQ(a1_board.popups[4].state, 1);
    EXPECT_EQ(a1_board.popups[4].y, 320);
    EXPECT_FALSE(a1_board.popups[1].used) << "the click pop-up takes the hover's place";
    EXPECT_TRUE(a1_board.heroes[1].ready) << "the power is not used";
    a1_board.hero_shots_flying = false;
    Frame();
    EXPECT_FALSE(a1_board.popups[4].used);
}

TEST_F(Popups, AnEmptySlotShowsNone) {
    hv.over[2] = hv.clicked[2] = true;
    // Ten frames make 1000 ms, longer than the 800 after which Jason's pop-up was showing, so an
    // empty result cannot come from too short a wait.
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_FALSE(a1_board.popups[2].used);
    EXPECT_FALSE(a1_board.popups[5].used);
}

}  // namespace
