// Shard bursts and box and lock hits on fixture boards: the names and the
// sound of each kind of burst, a full pool, the stone's picture numbers;
// boxes beside a chain, line-scheduled box hits before and after the turn
// score, and locks opening level by level.
#include <gtest/gtest.h>

#include "game/board/a1_box_lock.h"
#include "game/board/a1_shards.h"
#include "tests/game/board/flight_view.h"

namespace {

using boardtest::FlightTest;
using Shards = FlightTest;

// The box's picture number is one above the strength, so strengths 0, 1 and 2 give Yaschik_1, _2
// and _3, while the two higher ones share a sound. Strength 3 bursts nothing for either a lock or
// a box, and then no sound may play.
TEST_F(Shards, EachKindAndStrengthBurstsItsOwnPicturesWithOneSound) {
    struct Case {
        int kind, strength;
        const char* picture;  // of the first shard, with the random script below
        int count;
        const char* sound;  // "" for no burst
    } cases[] = {
        {A1_SHARDS_LOCK, 1, "Oskol_Zamok_2", 3, "lock_delete"},
        {A1_SHARDS_LOCK, 2, "Oskol_Zamok_2", 3, "lock_delete"},
        {A1_SHARDS_LOCK, 3, "", 0, ""},
        {A1_SHARDS_BOX, 0, "Oskol_Yaschik_1_2", 2, "box_delete_1"},
        {A1_SHARDS_BOX, 1, "Oskol_Yaschik_2_2", 2, "box_delete_2"},
        {A1_SHARDS_BOX, 2, "Oskol_Yaschik_3_2", 2, "box_delete_2"},
        {A1_SHARDS_BOX, 3, "", 0, ""},
        {A1_SHARDS_STONE, 1, "oskol_kamen_2_0", 6, "stone_delete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.strength));
        // A fresh board empties the shard pool, so the first shard of each case lands in slot 0,
        // where its picture is looked up.
        a1_board = A1_Board{};
        fv.loads.clear();
        fv.motions.clear();
        fv.sounds.clear();
        // The script fixes the random choices, so the exact picture and path of the first shard
        // can be named below.
        boardtest::RandomScript() = {5, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 1};
        // The last argument is the stone's picture number: 2 gives oskol_kamen_2_0 here, and 3
        // gives oskol_kamen_3_0 in the next test.
        a1_shards_spawn(100, 200, c.kind, c.strength, 2);
        // This stops the test on a wrong count, because the checks below read motions[0] and would
        // run past an empty list.
        ASSERT_EQ(static_cast<int>(fv.motions.size()), c.count);
        if (c.count) {
            EXPECT_EQ(fv.Last(A1_PIC_SHARD, 0), c.picture);
            EXPECT_EQ(fv.motions[0].x0, 100);
            EXPECT_EQ(fv.motions[0].y0, 200);
        }
        if (c.kind == A1_SHARDS_LOCK && c.count) {
            EXPECT_EQ(fv.motions[0].fx, "Razlet_Oskolkov_Lock_1") << "the lock has one path";
        } else if (c.count) {
            EXPECT_EQ(fv.motions[0].fx, "Razlet_Oskolkov_Lock_6");
        }
        // The list must hold one sound for the whole burst, not one for each shard.
        EXPECT_EQ(fv.sounds, c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
}

// Six shards share four pictures, so the last number runs 0, 1, 2, 3 and starts over with 0, 1.
TEST_F(Shards, StoneShardsTakeThePicturesInTurn) {
    a1_shards_spawn(0, 0, A1_SHARDS_STONE, 1, 3);
    std::vector<std::string> names;
    for (const boardtest::Loaded& l : fv.loads) names.push_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"oskol_kamen_3_0", "oskol_kamen_3_1", "oskol_kamen_3_2",
                                               "oskol_kamen_3_3", "oskol_kamen_3_0", "oskol_kamen_3_1"}));
}

TEST_F(Shards, AStoneWithoutAPictureCountUsesItsFirstPicture) {
    // With a count of 0 there is nothing to take in turn, and all six shards must fall back to
    // number 0.
    Data("a1_constants.max_sprites_oskolkov_kamen = 0");
    a1_shards_spawn(0, 0, A1_SHARDS_STONE, 1, 1);
    ASSERT_EQ(fv.loads.size(), 6u);
    for (const boardtest::Loaded& l : fv.loads) EXPECT_EQ(l.name, "oskol_kamen_1_0");
}

TEST_F(Shards, AFullPoolShowsNoShardButStillSounds) {
    // With each slot taken the burst finds no room for a shard, but the lock still has to be heard
    // opening.
    for (bool& u : a1_board.shard_used) u = true;
    a1_shards_spawn(0, 0, A1_SHARDS_LOCK, 1, -1);
    EXPECT_TRUE(fv.loads.empty());
    EXPECT_EQ(fv.sounds, std::vector<std::string>{"lock_delete"});
}

TEST_F(Shards, AFailedShardPictureStopsTheGameAndTheBurst) {
    // The first load fails, so the burst has to stop right there: one load is tried instead of
    // three, and the sound that normally goes with the burst is not reached.
    fv.refuse = "Oskol_Zamok_1";
    a1_shards_spawn(0, 0, A1_SHARDS_LOCK, 1, -1);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(fv.loads.size(), 1u);
    EXPECT_TRUE(fv.sounds.empty());
}

using Hits = FlightTest;

// A chain of three marked cells at time 0 in slot 0, beside a box.
void Chain(std::initializer_list<std::pair<int, int>> cells) {
    // Time 0 in slot 0 is what makes a cell count as freshly hit.
    // ABoxBesideNoFreshChainCellTakesNoHit overwrites it with 400 to take that away.
    for (const auto& [col, row] : cells) {
        a1_cell(col, row).marked = true;
        a1_cell(col, row).removal_done = false;
        a1_element(col, row).hit_time[0] = 0;
    }
}

TEST_F(Hits, ABoxBesideTheChainTakesOneHit) {
    BuildField({"r r r", "_ x _"});
    a1_cell(1, 1).box_level = 2;
    a1_board.combo = 2;
    Chain({{0, 0}, {1, 0}, {2, 0}});
    a1_score_box_hit(0);
    EXPECT_EQ(a1_cell(1, 1).box_level, 1) << "one hit, however many chain cells are beside it";
    EXPECT_EQ(a1_board.total_score, 60);
    EXPECT_EQ(fv.Last(A1_PIC_BOX, a1_index(1, 1)), "yaschik_1");
    // Only the start of the name is compared, since its last number is left to chance. The 3 is
    // the level before the hit plus one, so the debris must be chosen before the level drops.
    EXPECT_EQ(fv.Last(A1_PIC_SHARD, 0).rfind("Oskol_Yaschik_3_", 0), 0u) << "the level-2 box's debris";
    ASSERT_EQ(fv.texts.size(), 1u);
    EXPECT_EQ(fv.texts[0].name, "text_score_turn");
    EXPECT_EQ(fv.texts[0].value, 60);

    fv.loads.clear();
    // Level 0 is still a box, the last one before it goes, and -1 means that there is none. The
    // log is cleared above so that the earlier yaschik_1 cannot be found again.
    a1_cell(1, 1).box_level = 0;
    a1_score_box_hit(0);
    EXPECT_EQ(a1_cell(1, 1).box_level, -1) << "the box is gone";
    EXPECT_EQ(fv.Last(A1_PIC_BOX, a1_index(1, 1)), "");
}

TEST_F(Hits, ABoxBesideNoFreshChainCellTakesNoHit) {
    BuildField({"r r r", "_ x _"});
    Chain({{0, 0}, {1, 0}, {2, 0}});
    // The cells stay marked and beside the box, so the time of 400 is the only reason left for the
    // box to stay whole.
    for (int c = 0; c < 3; ++c) a1_element(c, 0).hit_time[0] = 400;  // a line's later hit
    a1_score_box_hit(0);
    EXPECT_EQ(a1_cell(1, 1).box_level, 0);
}

// The first box has hits due at 0 and 400. The one at 0 adds 40 * 3 = 120 to turn_total and leaves
// total_score alone; the one at 400 comes after the turn was scored and adds 30 * 3 = 90 straight
// to total_score.
TEST_F(Hits, ScheduledBoxHitsScoreWithTheTurnOrAtOnce) {
    BuildField({"x X"});
    A1_Cell& box = a1_cell(0, 0);
    A1_Element& slots = a1_element(0, 0);
    box.box_level = 2;
    box.box_hits_pending = 2;
    slots.hit_time[0] = 0;
    slots.hit_time[1] = 400;
    a1_cell(1, 0).box_level = 4;
    a1_cell(1, 0).box_hits_pending = 1;
    a1_element(1, 0).hit_time[0] = 0;
    a1_board.combo = 3;
    a1_board.box_hit_flag = true;

    a1_board.lightning_clock = 0;
    a1_box_hits_update();
    EXPECT_EQ(a1_board.turn_total, 40 * 3) << "a time-0 hit is given with the turn score";
    EXPECT_EQ(a1_board.total_score, 0);
    EXPECT_EQ(box.box_level, 1);
    EXPECT_EQ(fv.Last(A1_PIC_BOX, 0), "yaschik_1");
    // A hit that was carried out sets its slot to -1, so the next update at a later clock cannot
    // take it again.
    EXPECT_EQ(slots.hit_time[0], -1);
    EXPECT_EQ(a1_cell(1, 0).box_level, 3) << "a level-4 box drops without score or debris";
    EXPECT_EQ(fv.Last(A1_PIC_BOX, a1_index(1, 0)), "");
    EXPECT_EQ(fv.sounds, (std::vector<std::string>{"box_delete_2"}));
    EXPECT_TRUE(a1_board.box_hit_flag);

    // 300 is short of 400, so this update must change nothing; the hit is due when the clock
    // reaches its time exactly.
    a1_board.lightning_clock = 300;
    a1_box_hits_update();
    EXPECT_EQ(box.box_level, 1) << "the line has not reached it yet";
    a1_board.lightning_clock = 400;
    a1_box_hits_update();
    EXPECT_EQ(a1_board.total_score, 30 * 3);
    EXPECT_EQ(fv.texts.back().value, 90);
    EXPECT_EQ(box.box_level, 0);
    EXPECT_EQ(box.box_hits_pending, 0);
    EXPECT_TRUE(a1_board.box_hit_flag) << "cleared in the frame after the last hit";
    // No hit is pending any more, and it takes this further update to notice that and drop the
    // flag.
    a1_box_hits_update();
    EXPECT_FALSE(a1_board.box_hit_flag);
}

// From level 2 the hit gives a flat 80 although the combo is 2; from level 1 it gives 40 * 2 = 80,
// so the total is 160. A hit on level 0 finds no lock and adds nothing.
TEST_F(Hits, ALockOpensLevelByLevel) {
    BuildField({"k"});
    A1_Cell& c = a1_cell(0, 0);
    c.lock_level = 2;
    a1_board.combo = 2;
    a1_score_lock_hit(0, 0, 0);
    EXPECT_EQ(a1_board.total_score, 80) << "the second level takes no combo";
    EXPECT_EQ(c.lock_level, 1);
    // The lock's picture number is one below the level left, so level 1 shows zamok_0, whereas a
    // box at level 1 shows yaschik_1.
    EXPECT_EQ(fv.Last(A1_PIC_LOCK, 0), "zamok_0");
    a1_score_lock_hit(0, 0, 300);
    EXPECT_EQ(a1_board.total_score, 80 + 40 * 2);
    EXPECT_EQ(c.lock_level, 0);
    EXPECT_EQ(fv.sounds, (std::vector<std::string>{"lock_delete", "lock_delete"}));
    a1_score_lock_hit(0, 0, 0);
    EXPECT_EQ(a1_board.total_score, 160) << "no lock, no hit";
}

}  // namespace
