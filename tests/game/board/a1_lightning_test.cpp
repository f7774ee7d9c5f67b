// Line bonuses on fixture boards: what a line walk marks, schedules and
// stops at, the holes' steps, the tile-layer flag by bonus kind, a bonus
// hit by another's line firing in the same call, the ring, and bolts from
// their picture to their end.
#include <gtest/gtest.h>

#include "game/board/a1_lightning.h"
#include "tests/game/board/flight_view.h"

namespace {

using boardtest::FlightTest;

constexpr int kStep = 100;

class Lightning : public FlightTest {
protected:
    // A bonus of `type` at (col, row) that takes part in the turn at time 0.
    void Bonus(int col, int row, int type) {
        a1_element(col, row).type = type;
        a1_cell(col, row).has_element = true;
        a1_cell(col, row).marked = true;
        a1_element(col, row).hit_time[0] = 0;
    }
    int Hit(int col, int row, int slot = 0) { return a1_element(col, row).hit_time[slot]; }
    int Bolts(const char* fx) const {
        int n = 0;
        for (const auto& p : fv.paths)
            if (p.mover == A1_MOVER_BOLT && p.fx == fx) ++n;
        return n;
    }
};

TEST_F(Lightning, AnUpLineFromTheTopRowWalksNothingAndEndsInOneFreeBolt) {
    BuildField({"r u r", "r r r"});
    Bonus(1, 0, A1_LINE_SB_FIRST);
    a1_lightning_line_u(1, 0, kStep);
    ASSERT_EQ(fv.paths.size(), 1u);
    const boardtest::PathRec& p = fv.paths[0];
    EXPECT_EQ(p.fx, "Polet_Molnii");
    const A1_Cell& b = a1_cell(1, 0);
    EXPECT_EQ(p.x0, b.x);
    EXPECT_EQ(p.y0, b.y);
    EXPECT_EQ(p.x1, b.x);
    EXPECT_EQ(p.y1, b.y - 31 * 20);
    EXPECT_TRUE(a1_lightning_running());
    for (int col = 0; col < 3; ++col) EXPECT_FALSE(a1_cell(col, 1).marked);
}

// Column 1 from the bonus at row 4 upward: what the line does on its way.
struct WalkCase {
    const char* name;
    const char* rows[4];  // column 1, rows 0..3
    bool stopped;         // ends in a limited bolt, not a free one
    int hits[4];          // hit time of rows 0..3, -1 none
};

TEST_F(Lightning, ALineMarksAndSchedulesUntilAStoneALockOrABoxStopsIt) {
    const WalkCase cases[] = {
        {"open cells", {"r", "g", "b", "y"}, false, {400, 300, 200, 100}},
        {"a stone stops the line and is hit", {"r", "s", "b", "y"}, true, {-1, 300, 200, 100}},
        {"a lock stops the line once", {"r", "k", "b", "y"}, true, {-1, 300, 200, 100}},
        {"a box with a hit left stops it", {"r", "x", "b", "y"}, true, {-1, 300, 200, 100}},
        {"two holes give three steps", {"r", ".", ".", "y"}, false, {400, -1, -1, 100}},
        {"an empty cell is a step and a mark", {"r", "_", "b", "y"}, false, {400, 300, 200, 100}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fv.paths.clear();
        std::vector<std::string> rows;
        for (const char* r : c.rows) rows.push_back(std::string("r ") + r);
        rows.push_back("r u");
        BuildField(rows);
        Bonus(1, 4, A1_LINE_SB_FIRST);
        a1_lightning_line_u(1, 4, kStep);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(Hit(1, row), c.hits[row]) << "row " << row;
            const A1_Cell& n = a1_cell(1, row);
            const bool boxed = c.rows[row][0] == 'x';  // hit, not marked
            if (n.exists && !boxed) {
                EXPECT_EQ(n.marked, c.hits[row] >= 0) << "row " << row;
            }
        }
        EXPECT_EQ(Bolts("Polet_Molnii_limited"), c.stopped ? 1 : 0);
        EXPECT_EQ(Bolts("Polet_Molnii"), c.stopped ? 0 : 1);
        EXPECT_FALSE(a1_cell(0, 2).marked) << "nothing beside the line";
        TearDown();
    }
    SetUp();
}

TEST_F(Lightning, StonesLocksAndBoxesStopOnlyWhileTheyHaveHitsToTake) {
    BuildField({"r s", "r k", "r x", "r u"});
    Bonus(1, 3, A1_LINE_SB_FIRST);
    a1_lightning_line_u(1, 3, kStep);
    EXPECT_EQ(a1_cell(1, 2).box_hits_pending, 1);
    EXPECT_TRUE(a1_board.box_hit_flag);
    EXPECT_TRUE(a1_cell(1, 2).marked == false) << "a box that stops the line is not marked";
    EXPECT_EQ(Hit(1, 2), 100);
    EXPECT_EQ(Hit(1, 1), -1);

    // The box's hit is pending now: a second line passes it and stops at the lock.
    a1_lightning_line_u(1, 3, kStep);
    EXPECT_EQ(a1_cell(1, 2).box_hits_pending, 1);
    EXPECT_EQ(a1_cell(1, 1).lock_hits_pending, 1);
    EXPECT_EQ(Hit(1, 1), 200);
    EXPECT_TRUE(a1_cell(1, 1).line_marked);
    EXPECT_FALSE(a1_cell(1, 0).marked);

    // The lock's one hit is pending: a third line passes it and stops at the stone.
    a1_lightning_line_u(1, 3, kStep);
    EXPECT_EQ(a1_cell(1, 1).lock_hits_pending, 1);
    EXPECT_TRUE(a1_cell(1, 0).marked);
    EXPECT_TRUE(a1_cell(1, 0).line_marked);
    EXPECT_EQ(Hit(1, 0), 300);
    EXPECT_EQ(Bolts("Polet_Molnii_limited"), 3);

    // The stone is marked: a fourth line goes through it to the edge.
    a1_lightning_line_u(1, 3, kStep);
    EXPECT_EQ(Hit(1, 0, 1), 300);
    EXPECT_EQ(Bolts("Polet_Molnii"), 1);
}

TEST_F(Lightning, OnlyTheTileBreakingKindsFlagTheirHits) {
    BuildField({"r r", "r r", "r u"});
    Bonus(1, 2, A1_LINE_SB_FIRST);
    a1_lightning_line_u(1, 2, kStep);
    EXPECT_TRUE(a1_cell(1, 1).hit_breaks_layer[0]);
    EXPECT_TRUE(a1_cell(1, 0).hit_breaks_layer[0]);

    a1_element(1, 2).type = A1_LINE_FIRST;
    a1_lightning_line_u(1, 2, kStep);
    EXPECT_EQ(Hit(1, 1, 1), 100);
    EXPECT_FALSE(a1_cell(1, 1).hit_breaks_layer[1]);
}

TEST_F(Lightning, ABonusHitByALineFiresInTheSameCallFromItsOwnHitTime) {
    Data("a1_constants.bonus_pause_do_sbitiya = 100");
    // Column 1: the "down" bonus at row 1 is hit by the "up" bonus at row 3.
    BuildField({"r r r", "r r r", "r r r", "r u r", "r r r"});
    Bonus(1, 3, A1_LINE_SB_FIRST);
    a1_element(1, 1).type = A1_LINE_SB_FIRST + 3;  // down
    a1_board.lightning_clock = 777;
    a1_bonus_lines_fire();
    EXPECT_EQ(a1_board.lightning_clock, 0);
    EXPECT_TRUE(a1_element(1, 3).fired);
    EXPECT_TRUE(a1_element(1, 1).fired);
    EXPECT_EQ(Hit(1, 1), 200);
    // The down line starts from 200: row 2 at 300, the (already fired) bonus at 500, row 4 at 600.
    EXPECT_EQ(Hit(1, 2, 1), 300);
    EXPECT_EQ(Hit(1, 3, 1), 400);
    EXPECT_EQ(Hit(1, 4), 500);
    a1_bonus_lines_fire();
    EXPECT_EQ(Hit(1, 4, 1), -1) << "a bonus fires once";
}

TEST_F(Lightning, TheRingHitsItsNeighboursWithoutABoxAllAtOneTime) {
    Data("a1_constants.bonus_pause_do_sbitiya = 100");
    BuildField({"r r r", "r r x", "r r r", "r r r"});
    Bonus(1, 2, A1_LINE_SB_FIRST + 10);
    a1_element(1, 2).hit_time[0] = 50;
    a1_bonus_lines_fire();
    // Column 1 is odd: its neighbours are (0, 2), (0, 3), (2, 2), (2, 3), (1, 1), (1, 3).
    const int around[][2] = {{0, 2}, {0, 3}, {2, 2}, {2, 3}, {1, 1}, {1, 3}};
    for (const auto& p : around) {
        EXPECT_EQ(Hit(p[0], p[1]), 150) << p[0] << "," << p[1];
        EXPECT_TRUE(a1_cell(p[0], p[1]).marked);
        EXPECT_FALSE(a1_cell(p[0], p[1]).line_marked);
        EXPECT_TRUE(a1_cell(p[0], p[1]).hit_breaks_layer[0]);
    }
    EXPECT_EQ(Hit(2, 1), -1) << "the boxed cell is not a ring neighbour";
    EXPECT_EQ(Bolts("Polet_Molnii_limited"), 6);
}

TEST_F(Lightning, TheBoltPictureFollowsItsDirection) {
    struct Case {
        int x1, y1, x2, y2;
        const char* picture;
    };
    const Case cases[] = {
        {10, 50, 10, 0, "molniya_u"}, {10, 50, 60, 0, "molniya_u_r"}, {10, 0, 60, 50, "molniya_d_r"},
        {10, 0, 10, 50, "molniya_d"}, {60, 0, 10, 50, "molniya_d_l"}, {60, 50, 10, 0, "molniya_u_l"},
        {10, 0, 60, 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* p = a1_bolt_picture(c.x1, c.y1, c.x2, c.y2);
        if (!c.picture)
            EXPECT_EQ(p, nullptr);
        else
            EXPECT_STREQ(p, c.picture);
    }
}

TEST_F(Lightning, ABoltWaitsForItsTimeThenTrailsToItsEndAndTheRunningFlagClears) {
    a1_molniya_spawn(100, 200, 144, 176, 300, true);
    a1_board.bolts_running = true;
    EXPECT_EQ(fv.Last(A1_PIC_BOLT, 0), "molniya_u_r");
    a1_board.lightning_clock = 200;
    a1_molniya_update();
    EXPECT_FALSE(a1_board.bolts[0].started);
    EXPECT_TRUE(fv.held.empty());

    a1_board.lightning_clock = 300;
    a1_molniya_update();
    EXPECT_TRUE(a1_board.bolts[0].started);
    EXPECT_TRUE(fv.Started("a1_molniya_train"));
    EXPECT_TRUE(a1_lightning_running());

    fv.Finish(A1_MOVER_BOLT, 0);
    a1_molniya_update();
    EXPECT_FALSE(a1_board.bolts[0].used);
    ASSERT_EQ(fv.held.size(), 2u);
    EXPECT_EQ(fv.held[1].name, "a1_molniya_geroy_add");
    EXPECT_EQ(fv.held[1].x, 144);
    EXPECT_EQ(fv.stopped_particles.size(), 1u);
    EXPECT_FALSE(a1_lightning_running());
}

TEST_F(Lightning, AFreeBoltEndsOffTheScreenAndAMissingPictureStopsTheGame) {
    a1_molniya_spawn(400, 100, 400, 80, 0, false);  // toward (400, -520)
    a1_board.bolts_running = true;
    a1_molniya_update();  // the fake's path stands at its end, off the screen
    EXPECT_FALSE(a1_board.bolts[0].used);
    EXPECT_FALSE(a1_lightning_running());
    EXPECT_FALSE(fv.Started("a1_molniya_geroy_add"));

    fv.refuse = "molniya_d";
    a1_molniya_spawn(400, 100, 400, 150, 0, true);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_FALSE(a1_board.bolts[0].used);
}

}  // namespace
