// Tile layers, batches and the basket on fixture boards: layer pictures
// and flying tiles, what breaks nothing, batch scoring with its cap, batch
// choice, the basket's bands, the level-complete check waiting for flights
// and falls, and the won clean-up waiting for the shards.
#include <gtest/gtest.h>

#include "game/board/a1_shards.h"
#include "game/board/a1_tiles.h"
#include "tests/game/board/flight_view.h"

namespace {

using boardtest::FlightTest;
using Tiles = FlightTest;

// Sets the flag for each hit slot of the cell, so a test may break layers with slot 0, 1 or 2
// without preparing them one by one.
void Breakable(int col, int row) {
    for (bool& b : a1_cell(col, row).hit_breaks_layer) b = true;
}

TEST_F(Tiles, ATwoLayerCellHitTwiceShowsEachLayerGoAndSendsItFlying) {
    BuildField({"_2"});
    Breakable(0, 0);
    a1_tile_layer_delete(0, 0, 0, 4);
    EXPECT_EQ(a1_cell(0, 0).layers, 1);
    EXPECT_EQ(fv.Last(A1_PIC_TILE, 0), "tile_0_0");
    // Flying tiles of all batches share one row of picture and mover slots. A batch starts at its
    // number times A1_TILES_PER_BATCH, so the second tile of batch 4 is first + 1.
    const int first = 4 * A1_TILES_PER_BATCH;
    // The tile that flies off shows the layer just broken, tile_1_0, while the cell already shows
    // the one beneath, tile_0_0. After the last layer the cell shows "sota".
    EXPECT_EQ(fv.Last(A1_PIC_TILE_FLY, first), "tile_1_0");
    EXPECT_TRUE(a1_board.tile_used[4][0]);
    EXPECT_TRUE(a1_board.tiles_flying);
    const boardtest::PathRec* p = fv.LastPath(A1_MOVER_TILE, first);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->fx, "tile_fly_1");
    EXPECT_EQ(p->x1, 776);
    EXPECT_EQ(p->y1, 508);

    a1_tile_layer_delete(0, 0, 1, 4);
    EXPECT_EQ(a1_cell(0, 0).layers, 0);
    EXPECT_EQ(fv.Last(A1_PIC_TILE, 0), "sota");
    EXPECT_EQ(fv.Last(A1_PIC_TILE_FLY, first + 1), "tile_0_0");
    EXPECT_EQ(fv.sounds, (std::vector<std::string>{"tile_delete", "tile_delete"}));

    fv.sounds.clear();
    // The third hit is allowed to break a layer, so only the count of 0 stops it; without that
    // stop the layers would go below zero.
    a1_tile_layer_delete(0, 0, 2, 4);
    EXPECT_EQ(a1_cell(0, 0).layers, 0);
    EXPECT_TRUE(fv.sounds.empty()) << "a bare cell has nothing left to break";
}

TEST_F(Tiles, ATileTakesTheBendOfItsScreenArea) {
    // Areas x 0..99 and 100..199; cells are 44 apart.
    BuildField({"_2 . . _2 . _2"});
    // Columns 3 and 5 lie 3 * 44 = 132 and 5 * 44 = 220 to the right of column 0, which puts the
    // three tiles in the first area, in the second and past both. They join batch 0 in this order,
    // so their movers are 0, 1 and 2.
    for (int col : {0, 3, 5}) {
        Breakable(col, 0);
        a1_tile_layer_delete(col, 0, 0, 0);
    }
    EXPECT_EQ(fv.LastPath(A1_MOVER_TILE, 0)->fx, "tile_fly_1");
    EXPECT_EQ(fv.LastPath(A1_MOVER_TILE, 1)->fx, "tile_fly_2");
    EXPECT_EQ(fv.LastPath(A1_MOVER_TILE, 2)->fx, "tile_fly_3") << "outside every area";
}

TEST_F(Tiles, ALockOrAHitThatBreaksNoTileLeavesTheLayers) {
    BuildField({"_2 _2"});
    // Only the first cell is made breakable, so there the lock alone protects the layers. The
    // second has no lock and is protected by its unset flag alone.
    Breakable(0, 0);
    a1_cell(0, 0).lock_level = 1;
    a1_tile_layer_delete(0, 0, 0, 0);
    a1_tile_layer_delete(1, 0, 0, 0);  // its hit's tile byte is 0
    EXPECT_EQ(a1_cell(0, 0).layers, 2);
    EXPECT_EQ(a1_cell(1, 0).layers, 2);
    EXPECT_FALSE(a1_board.tiles_flying);
}

// Break starts real flights and Land only finishes the movement of one tile. The landing is
// counted, and a full batch scored, in the next a1_tile_fly_update, so each test has to call that
// before it looks at the score.
class Batches : public FlightTest {
protected:
    // n one-layer cells broken into batch b.
    void Break(int n, int b) {
        for (int i = 0; i < n; ++i) {
            // next_ keeps running across calls, so a second Break takes fresh cells, row by row,
            // and never one that was already broken.
            const int col = next_ % A1_COLS, row = next_ / A1_COLS;
            ++next_;
            a1_cell(col, row).layers = 1;
            Breakable(col, row);
            a1_tile_layer_delete(col, row, 0, b);
        }
    }
    void Land(int b, int s) { fv.Finish(A1_MOVER_TILE, b * A1_TILES_PER_BATCH + s); }
    void SetUp() override {
        FlightTest::SetUp();
        std::vector<std::string> rows(10, "_ _ _ _ _ _ _ _ _ _ _ _ _ _");
        BuildField(rows);
    }
    int next_ = 0;
};

TEST_F(Batches, ABatchScoresOnceWhenItsLastTileLands) {
    Break(7, 0);
    // Six of seven tiles are down, which must count them but not score: the points depend on the
    // size of the whole batch, and that is settled only when the last tile lands.
    for (int s = 0; s < 6; ++s) Land(0, s);
    a1_tile_fly_update();
    EXPECT_EQ(a1_board.landed_tiles[0], 6);
    EXPECT_EQ(a1_board.total_score, 0) << "one tile is still on its way";
    EXPECT_TRUE(a1_board.tiles_flying);
    Land(0, 6);
    // Cleared by hand so that the true found below can only come from the update that scored the
    // batch.
    a1_board.basket_refresh = false;
    a1_tile_fly_update();
    EXPECT_EQ(a1_board.total_score, 260);
    ASSERT_EQ(fv.texts.size(), 1u);
    EXPECT_EQ(fv.texts[0].name, "text_score_tile");
    EXPECT_EQ(fv.texts[0].x, 776);
    EXPECT_EQ(a1_board.landed_tiles[0], 0);
    EXPECT_TRUE(a1_board.basket_refresh);
    EXPECT_FALSE(a1_board.tiles_flying);
    a1_tile_fly_update();
    EXPECT_EQ(a1_board.total_score, 260) << "scored once";
}

TEST_F(Batches, ABatchLargerThanTheTableScoresAsTheLargestEntry) {
    // The cap of 5 makes seven tiles score 150, the entry for five, instead of the 260 they give
    // in the test before.
    Data("a1_score.MAX_SCORES_TILE = 5");
    Break(7, 0);
    for (int s = 0; s < 7; ++s) Land(0, s);
    a1_tile_fly_update();
    EXPECT_EQ(a1_board.total_score, 150);
}

// Batch 1 lands first and scores 75 for three tiles, then batch 0 scores 45 for two. Counted
// together as five tiles they would have given 150 instead of 120, so the two turns must not share
// a batch while one still flies.
TEST_F(Batches, OverlappingTurnsUseTwoBatchesAndScoreApart) {
    a1_tile_batch_pick();
    EXPECT_EQ(a1_board.tile_batch, 0);
    Break(2, a1_board.tile_batch);
    a1_tile_batch_pick();
    EXPECT_EQ(a1_board.tile_batch, 1) << "batch 0 still flies";
    Break(3, a1_board.tile_batch);
    for (int s = 0; s < 3; ++s) Land(1, s);
    a1_tile_fly_update();
    EXPECT_EQ(a1_board.total_score, 75);
    Land(0, 0);
    Land(0, 1);
    a1_tile_fly_update();
    EXPECT_EQ(a1_board.total_score, 75 + 45);
}

TEST_F(Batches, WithEveryBatchInFlightTheTurnJoinsBatchZero) {
    for (int b = 0; b < A1_TILE_BATCHES; ++b) Break(1, b);
    // A turn that joins a batch under way must keep the tiles already landed. Setting the count
    // back to 0 would lose them, and the batch could then not be seen as complete.
    a1_board.landed_tiles[0] = 3;
    a1_tile_batch_pick();
    EXPECT_EQ(a1_board.tile_batch, 0);
    EXPECT_EQ(a1_board.landed_tiles[0], 3);
}

// The percentage is the share of the goal already cleared: with 15 of 20 left, 5 * 100 / 20 = 25.
// The rows build on each other, since the band reached so far carries over; that is why 75 % after
// 90 % enters nothing although the percentage itself does go down.
TEST_F(Tiles, TheBasketOnlyMovesUpItsBands) {
    struct Step {
        int goal, left;  // goal total, layers left
        int band;        // entered, -1 none
        int percent;
    } steps[] = {
        {20, 20, 0, 0},    // the first refresh of a level at 0 %
        {20, 15, 1, 25},   //
        {20, 11, 2, 45},   //
        {20, 11, -1, 45},  // staying at 45 enters nothing
        {20, 2, 4, 90},    // straight past band 3
        {20, 5, -1, 75},   // never back down
    };
    BuildField({"_"});
    for (const Step& s : steps) {
        SCOPED_TRACE(s.percent);
        a1_board.goal_total = s.goal;
        // One cell carries all the layers still left, so a single number sets the progress of the
        // whole field.
        a1_cell(0, 0).layers = s.left;
        // Each refresh step uses up the request, so it has to be made again for each row; the last
        // check below shows that without it nothing happens.
        a1_board.basket_refresh = true;
        fv.loads.clear();
        EXPECT_EQ(a1_basket_refresh_step(), s.band);
        EXPECT_EQ(a1_board.basket_percent, s.percent);
        EXPECT_FALSE(a1_board.basket_refresh);
        if (s.band >= 0) {
            EXPECT_EQ(fv.Last(A1_PIC_BASKET, 0), "korzina_" + std::to_string(s.band));
            EXPECT_EQ(fv.Last(A1_PIC_BASKET, 1), "korzina_light_" + std::to_string(s.band));
            EXPECT_EQ(fv.held.back().name, "a1_korzina_" + std::to_string(s.band));
        } else {
            EXPECT_TRUE(fv.loads.empty());
        }
    }
    EXPECT_EQ(a1_basket_refresh_step(), -1) << "nothing to do until asked";
}

// Three of ten layers are gone, which is 30 %, so the first refresh goes straight to band 1. The
// test never asks for the refresh: a board just built must already want one.
TEST_F(Tiles, AFirstRefreshPastTwentyPercentSkipsTheEmptyBasket) {
    BuildField({"_"});
    a1_board.goal_total = 10;
    a1_cell(0, 0).layers = 7;
    EXPECT_EQ(a1_basket_refresh_step(), 1);
    EXPECT_TRUE(fv.stopped_particles.size() == 1u) << "the earlier band's particles stop";
}

TEST_F(Tiles, ALevelWithoutAGoalShowsAFullBasket) {
    BuildField({"_"});
    // A goal of 0 cannot be divided by, so it has to count as 100 % and enter the top band.
    a1_board.goal_total = 0;
    a1_cell(0, 0).layers = 0;
    EXPECT_EQ(a1_basket_refresh_step(), 4);
    EXPECT_EQ(a1_board.basket_percent, 100);
}

// goal_reached and level_won are separate steps. The first needs both the tiles and the descenders
// gone; the second also waits until no flight is active and no visible element moves, so the win
// cannot cut off something still in motion.
TEST_F(Tiles, TheLevelIsCompleteOnceNothingFliesOrFalls) {
    BuildField({"_2 d"});
    a1_level_complete_check();
    EXPECT_FALSE(a1_board.goal_reached);
    a1_cell(0, 0).layers = 0;
    a1_level_complete_check();
    EXPECT_FALSE(a1_board.goal_reached) << "a descender is still in the field";
    a1_cell(1, 0).has_element = false;
    a1_board.flights_active = true;
    a1_level_complete_check();
    EXPECT_TRUE(a1_board.goal_reached);
    EXPECT_FALSE(a1_board.level_won) << "a flight is under way";
    a1_board.flights_active = false;
    // An element holds back the win only if it is both visible and moving, so both flags are set
    // here, and clearing moving alone is enough to release it.
    a1_board.elements[a1_index(0, 0)].visible = true;
    a1_board.elements[a1_index(0, 0)].moving = true;
    a1_level_complete_check();
    EXPECT_FALSE(a1_board.level_won) << "an element is falling";
    a1_board.elements[a1_index(0, 0)].moving = false;
    a1_level_complete_check();
    EXPECT_TRUE(a1_board.level_won);
    EXPECT_NE(log.Text().find("level 1 complete"), std::string::npos) << log.Text();
}

TEST_F(Tiles, TheWonCleanUpWaitsForTheLastShard) {
    BuildField({"r r"});
    a1_board.level_won = true;
    a1_cell(0, 0).marked = true;
    a1_cell(0, 0).removal_done = false;
    // A slot other than the first is filled, so a clean-up that reset only slot 0 would be caught.
    a1_board.elements[0].hit_time[3] = 40;
    a1_board.chain[0].used = true;
    a1_board.chain_length = 1;
    a1_board.total_score = 500;
    a1_shards_spawn(10, 10, A1_SHARDS_BOX, 0, -1);
    // The first call finds shards in flight and must leave the freeze off; the call has to be
    // repeated until it goes through.
    a1_level_won_cleanup();
    EXPECT_FALSE(a1_board.won_freeze) << "shards still fly";
    // Finishes each slot of the pool, used or not, so the test need not know which ones the burst
    // took.
    for (int i = 0; i < A1_SHARDS; ++i) fv.Finish(A1_MOVER_SHARD, i);
    a1_level_won_cleanup();
    EXPECT_TRUE(a1_board.won_freeze);
    // The shown score must jump to the real total of 500, and below it the marks, hit times and
    // chain of the last turn must be gone, so that nothing of the turn stays behind in the frozen
    // field.
    EXPECT_EQ(a1_board.shown_score, 500);
    EXPECT_FALSE(a1_cell(0, 0).marked);
    EXPECT_TRUE(a1_cell(0, 0).removal_done);
    EXPECT_EQ(a1_board.elements[0].hit_time[3], -1);
    EXPECT_FALSE(a1_board.chain[0].used);
    EXPECT_EQ(a1_board.chain_length, 0);
}

}  // namespace
