// Element flights on fixture boards: where each kind of element flies,
// what its arrival brings (hero fill, emeralds with the castle complete or
// not and the cap, time, the descender's basket score), the descender's
// second-leg bend and its fallback, and the no-moves fall-out.
#include <gtest/gtest.h>

#include "game/board/a1_flights.h"
#include "game/board/a1_tiles.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/flight_view.h"

namespace {

using boardtest::FlightTest;

// The view fv records what the board asks for and moves nothing by itself. A test plays the
// engine's part: Finish marks a path as run to its end, and the next a1_flights_update handles the
// arrival.
class Flights : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // Castle and emerald totals live in the global profile, which would otherwise carry over
        // from one test to the next.
        a0_reset_profile(0, false);
    }
    // Slot s collects `colour`, `fill` of `needed` charged.
    static void Slot(int s, int colour, int fill, int needed) {
        A1_HeroSlot& h = a1_board.heroes[s];
        h.active = true;
        h.colour = colour;
        h.fill = fill;
        h.needed = needed;
        h.x = 60;
        // Slots stand 130 apart, so slot 1 is at y 300 and slot 2 at 430; the expected end points
        // below are built on this.
        h.y = 170 + 130 * s;
    }
    // The element at (col, row) leaves its cell, as the removal pass does.
    static void Remove(int col, int row, int fall_out = 0) {
        // The cell is emptied before the flight is made, in the order the removal pass uses. The
        // final -1 says that no hero slot sends the flight.
        a1_cell(col, row).has_element = false;
        a1_element_remove(col, row, fall_out, -1);
    }
};

TEST_F(Flights, AChainElementFliesToItsHeroSlotAndChargesIt) {
    BuildField({"r r"});
    Slot(0, 0, 0, 50);  // Zeus counts every colour
    Slot(1, 0, 4, 5);
    // Both elements leave before either arrives. Slot 1 still shows 4 of 5 each time, so both are
    // sent to it although one would fill it.
    Remove(0, 0);
    Remove(1, 0);
    const boardtest::PathRec* p = fv.LastPath(A1_MOVER_FLIGHT, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->fx, "Polet_El_Geroyu");
    EXPECT_EQ(p->x0, 0);
    EXPECT_EQ(p->y0, 0);
    // The path ends at slot 1, (60, 300), moved by a fixed 2 and 3.
    EXPECT_EQ(p->x1, 60 + 2);
    EXPECT_EQ(p->y1, 300 + 3);
    EXPECT_EQ(fv.Last(A1_PIC_FLIGHT, 0), "elementi_0_0");
    ASSERT_NE(fv.LastPath(A1_MOVER_FLIGHT, 1), nullptr) << "both were below the slot's need when they left";
    // Slot 0 is charged at departure and already has both elements, while slot 1 waits for the
    // arrivals.
    EXPECT_EQ(a1_board.heroes[0].fill, 2);
    EXPECT_EQ(a1_board.heroes[1].fill, 4) << "a slot fills when the element arrives";

    // Finish comes first: the update is what notices the ended path and pays out.
    fv.Finish(A1_MOVER_FLIGHT, 0);
    a1_flights_update();
    EXPECT_EQ(a1_board.heroes[1].fill, 5);
    EXPECT_TRUE(a1_board.heroes[1].ready);
    EXPECT_TRUE(fv.Started("a1_geroy_add"));
    EXPECT_TRUE(a1_board.flights_active) << "the second flight is still under way";
    fv.Finish(A1_MOVER_FLIGHT, 1);
    a1_flights_update();
    EXPECT_EQ(a1_board.heroes[1].fill, 5) << "the fill stays at what the slot needs";
    EXPECT_FALSE(a1_board.flights_active);
    // Checked after the last flight has landed, together with flights_active going down.
    EXPECT_TRUE(a1_board.settle);
}

TEST_F(Flights, ALineMarkedElementScattersAndChargesNoHero) {
    BuildField({"r"});
    Slot(0, 0, 0, 50);
    Slot(1, 0, 0, 5);
    // The line mark is the difference from the test before; the colour still matches slot 1.
    a1_cell(0, 0).line_marked = true;
    // The scripted random number is 2 and the scatter paths count from 1, so the third one is
    // taken.
    boardtest::RandomScript() = {2};
    Remove(0, 0);
    EXPECT_EQ(fv.LastPath(A1_MOVER_FLIGHT, 0), nullptr);
    // A scatter goes through the view's own motions, not its paths, which is why LastPath has
    // nothing for it.
    ASSERT_EQ(fv.motions.size(), 1u);
    EXPECT_EQ(fv.motions[0].fx, "Razlet_El_Tiles_3");
    EXPECT_TRUE(fv.Started("a1_element_del_1"));
    EXPECT_TRUE(fv.Started("a1_element_train_1"));
    EXPECT_EQ(a1_board.heroes[0].fill, 0);
    EXPECT_FALSE(a1_board.flights[0].targeted);

    a1_flights_update();
    EXPECT_TRUE(a1_board.flights[0].active) << "the scatter runs until its motion ends";
    // At x 900 the element has left the screen. One update is then enough to stop the motion, free
    // the record and stop its main particles.
    fv.own_pos[{A1_MOVER_FLIGHT, 0}] = {900, 300};  // off the screen: its motion is stopped
    a1_flights_update();
    EXPECT_FALSE(a1_board.flights[0].active);
    ASSERT_EQ(fv.stopped_particles.size(), 1u);
    EXPECT_EQ(fv.stopped_particles[0].first, A1_HOLDER_MAIN);
    EXPECT_EQ(a1_board.heroes[1].fill, 0);
}

TEST_F(Flights, TwoSlotsOnOneColourBothFillFromOneFlight) {
    BuildField({"b"});
    a1_board.heroes[0].ready = true;
    Slot(1, 2, 1, 5);
    Slot(2, 2, 3, 5);
    Remove(0, 0);
    // y 303 is slot 1 at 300 plus 3. On arrival each slot of that colour gains one: 1 becomes 2
    // and 3 becomes 4.
    EXPECT_EQ(fv.LastPath(A1_MOVER_FLIGHT, 0)->y1, 300 + 3) << "the first slot takes the flight";
    fv.Finish(A1_MOVER_FLIGHT, 0);
    a1_flights_update();
    EXPECT_EQ(a1_board.heroes[1].fill, 2);
    EXPECT_EQ(a1_board.heroes[2].fill, 4);
}

TEST_F(Flights, ADescenderTakesTheBendOfTheAreaItsFirstLegEndsIn) {
    // First legs end 60 below the cell; areas: x 0..100 and 200..300, y 500..600.
    struct Case {
        int col;
        const char* second;
    } cases[] = {{0, "opuscanec_fly_1"}, {5, "opuscanec_fly_2"}, {3, "opuscanec_fly_3"}};
    // Columns 0 and 5 end their first leg in the first and second area. Column 3 ends in neither
    // and takes the third path, which is the fallback.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        a1_board = A1_Board{};
        // Without this, LastPath could answer with a path from the case before.
        fv.paths.clear();
        std::vector<std::string> rows(10, "");
        rows[9] = ". . . . . .";
        // Cells are separated by spaces, so column c is character 2 * c: column 3 is character 6.
        rows[9].replace(2 * c.col, 1, "d");
        BuildField(rows);
        Remove(c.col, 9);
        const A1_Cell& cell = a1_cell(c.col, 9);
        const boardtest::PathRec* p = fv.LastPath(A1_MOVER_FLIGHT, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->fx, "opuscanec_fly");
        EXPECT_EQ(p->y1, cell.y + 60);
        EXPECT_TRUE(cell.flight_pending) << "a descender's cell waits for its flight again";
        fv.Finish(A1_MOVER_FLIGHT, 0);
        a1_flights_update();
        // The second leg runs in the same flight record, so the path has to be fetched again.
        p = fv.LastPath(A1_MOVER_FLIGHT, 0);
        EXPECT_EQ(p->fx, c.second);
        EXPECT_EQ(p->x1, 776);
        EXPECT_EQ(p->y1, 508);
        EXPECT_EQ(a1_board.flights[0].leg, 1);
        EXPECT_TRUE(a1_board.flights_active);
    }
}

TEST_F(Flights, ADescenderInTheBasketScoresAndRefreshesIt) {
    std::vector<std::string> rows(10, "");
    rows[9] = "d";
    BuildField(rows);
    a1_board.goal_total = 1;
    // Lowered by hand, so that finding it raised later is the arrival's doing.
    a1_board.basket_refresh = false;
    Remove(0, 9);
    EXPECT_TRUE(fv.Played("opuscanec_delete"));
    EXPECT_EQ(fv.held.back().holder, A1_HOLDER_TRAIL);
    // A descender needs two rounds of Finish and update: the first ends leg one and starts leg
    // two, the second is the arrival in the basket.
    fv.Finish(A1_MOVER_FLIGHT, 0);
    a1_flights_update();
    fv.Finish(A1_MOVER_FLIGHT, 0);
    // The departure has already played sounds; clearing them leaves just those of the arrival for
    // the exact comparison below.
    fv.sounds.clear();
    a1_flights_update();
    EXPECT_EQ(a1_board.total_score, 250);
    ASSERT_EQ(fv.texts.size(), 1u);
    EXPECT_EQ(fv.texts[0].name, "text_score_opuscanec");
    EXPECT_EQ(fv.texts[0].x, 776);
    EXPECT_TRUE(a1_board.basket_refresh);
    EXPECT_EQ(fv.sounds, (std::vector<std::string>{"tile_add", "tile_add", "tile_add"}));
    EXPECT_TRUE(a1_board.goal_reached) << "the arrival runs the level-complete check";
    EXPECT_FALSE(a1_board.level_won) << "flights were still active during that check";
    // The arrival's own check ran while its flight still counted as active, so it could set the
    // goal but not the win. Asked again with no flight left, the same check wins the level.
    a1_level_complete_check();
    EXPECT_TRUE(a1_board.level_won);
}

TEST_F(Flights, AnEmeraldGoesToTheCounterOrOnceTheCastleIsCompleteToTheScore) {
    struct Case {
        const char* name;
        const char* token;
        int castle_upgrade, emeralds_before;
        // target_x tells where the emerald goes, 405 for the counter and 700 for the score; a case
        // changes either the emerald total or the score, not both.
        int target_x, emeralds_after, score;
        const char* text;
    } cases[] = {
        {"emerald 1 toward the castle", "e", 0, 100, 405, 105, 0, "text_castle_izumrud"},
        {"a points element counts as emerald 1", "$", 0, 100, 405, 105, 0, "text_castle_izumrud"},
        {"the counter stays at its cap", "e", 0, 1498, 405, 1500, 0, "text_castle_izumrud"},
        {"castle built: the score", "e", 14, 100, 700, 100, 100, "text_score_izumrud"},
        {"castle's emeralds all in: the score", "e", 0, 1500, 700, 1500, 100, "text_score_izumrud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a1_board = A1_Board{};
        fv.texts.clear();
        fv.sounds.clear();
        // The profile decides the target when the element leaves, so it is set before Remove.
        a0_profile.castle_upgrade = c.castle_upgrade;
        a0_profile.stat_emeralds_score = c.emeralds_before;
        BuildField({c.token});
        Remove(0, 0);
        EXPECT_EQ(fv.LastPath(A1_MOVER_FLIGHT, 0)->fx, "Polet_Izumrud");
        EXPECT_EQ(fv.LastPath(A1_MOVER_FLIGHT, 0)->x1, c.target_x);
        EXPECT_EQ(fv.Last(A1_PIC_FLIGHT, 0), c.token[0] == '$' ? "ochki" : "izumrud_0");
        // The level's own emerald count goes up at departure, in all cases, wherever the emerald
        // is headed.
        EXPECT_EQ(a1_board.level_emeralds, 1);
        fv.Finish(A1_MOVER_FLIGHT, 0);
        a1_flights_update();
        // An emerald adds 5: 100 becomes 105, while 1498 would become 1503 and is held at 1500.
        EXPECT_EQ(a0_profile.stat_emeralds_score, c.emeralds_after);
        EXPECT_EQ(a1_board.total_score, c.score);
        ASSERT_EQ(fv.texts.size(), 1u);
        EXPECT_EQ(fv.texts[0].name, c.text);
        // The text shows the full 5 even in the cap case, where the total rises by just 2.
        EXPECT_EQ(fv.texts[0].value, c.score ? 100 : 5) << "the text shows what the emerald brings";
        EXPECT_TRUE(fv.Played(c.score ? "score_add" : "emerald_add"));
    }
}

TEST_F(Flights, TimeFliesToTheTimerAndWaitsThereInWholeSeconds) {
    BuildField({"t"});
    // Both clocks start from values other than 0, so that the reset on arrival can be seen.
    a1_board.elapsed_ms = -40;
    a1_board.time_add_clock = 33;
    Remove(0, 0);
    EXPECT_EQ(fv.LastPath(A1_MOVER_FLIGHT, 0)->fx, "Polet_Time");
    EXPECT_EQ(fv.LastPath(A1_MOVER_FLIGHT, 0)->x1, 776);
    fv.Finish(A1_MOVER_FLIGHT, 0);
    a1_flights_update();
    EXPECT_EQ(a1_board.pending_time_ms, 15000);
    EXPECT_EQ(a1_board.time_add_clock, 0);
    EXPECT_EQ(a1_board.elapsed_ms, 0);
    ASSERT_EQ(fv.texts.size(), 1u);
    // The text counts in seconds, the pending time in milliseconds: 15 for 15000.
    EXPECT_EQ(fv.texts[0].value, 15);

    // Theseus sends his time from his slot.
    Slot(1, 0, 9, 9);
    a1_board.heroes[1].hero = 6;
    // No cell takes part, hence -1, -1; the last argument names the slot the flight starts from.
    a1_element_remove(-1, -1, 0, 1);
    const boardtest::PathRec* p = fv.LastPath(A1_MOVER_FLIGHT, 0);
    EXPECT_EQ(p->fx, "Polet_Bon_Time");
    EXPECT_EQ(p->x0, 60 + 5);
    EXPECT_EQ(p->y0, 300 - 5);
    // Sending the time empties the slot at once, from 9 to 0, before the flight arrives.
    EXPECT_EQ(a1_board.heroes[1].fill, 0);
    fv.Finish(A1_MOVER_FLIGHT, 0);
    a1_flights_update();
    // Nothing has used up the first 15000, so this flight adds 20000 to it.
    EXPECT_EQ(a1_board.pending_time_ms, 35000);
    // Another hero sends nothing.
    a1_board.heroes[2].hero = 3;
    a1_element_remove(-1, -1, 0, 2);
    EXPECT_FALSE(a1_board.flights[0].active);
}

TEST_F(Flights, NoMovesElementsFallOutAndVanishWithoutArriving) {
    BuildField({"r"});
    Slot(0, 0, 0, 50);
    Slot(1, 0, 4, 5);
    // The fall-out flag turns the same removal into a fall: straight down from x 0 to y 650, with
    // no hero as target.
    Remove(0, 0, 1);
    const boardtest::PathRec* p = fv.LastPath(A1_MOVER_FLIGHT, 0);
    EXPECT_EQ(p->fx, "Padenie_El");
    EXPECT_EQ(p->x1, 0);
    EXPECT_EQ(p->y1, 650);
    // The extra parentheses are needed because the comma inside the braces would otherwise split
    // the macro's arguments.
    EXPECT_EQ((fv.delays[{A1_MOVER_FLIGHT, 0}]), 700);
    EXPECT_EQ(a1_board.heroes[0].fill, 0) << "falling elements charge no hero";
    a1_board.no_moves = true;
    a1_flights_update();
    EXPECT_TRUE(a1_board.flights[0].active);
    fv.Finish(A1_MOVER_FLIGHT, 0);
    a1_flights_update();
    EXPECT_FALSE(a1_board.flights[0].active);
    // Slot 1 collects this colour and lacks one element, so an arrival handled as usual would have
    // filled it.
    EXPECT_EQ(a1_board.heroes[1].fill, 4);
    EXPECT_FALSE(fv.Started("a1_geroy_add"));
    EXPECT_FALSE(a1_board.no_moves) << "cleared once no flight is left";
    EXPECT_FALSE(a1_board.flights_active);
}

TEST_F(Flights, LockedOrFullTheElementLeavesWithoutAFlight) {
    BuildField({"r r"});
    a1_cell(0, 0).lock_level = 1;
    Remove(0, 0);
    EXPECT_FALSE(a1_board.flights[0].active);
    // With every record taken there is none left for the new flight, and the cell keeps its
    // pending mark.
    for (A1_Flight& f : a1_board.flights) f.active = true;
    Remove(1, 0);
    EXPECT_TRUE(a1_cell(1, 0).flight_pending) << "no free record: the cell still waits";
}

TEST_F(Flights, AFlightPictureThatFailsStopsTheGame) {
    BuildField({"g"});
    // The view is told to fail this one picture, the one a green element flies with.
    fv.refuse = "elementi_0_1";
    Remove(0, 0);
    EXPECT_TRUE(MAIN_QuitFlag);
    // The game ends through the normal quit flag with exit code 0; the picture's name in the log
    // is what tells the cause.
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("elementi_0_1"), std::string::npos);
}

}  // namespace
