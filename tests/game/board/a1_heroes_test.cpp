// The hero powers on fixture boards: when a slot can be used, the targets
// each random power picks (Odysseus's priority lists and their fallback,
// marks, no target), Perseus's breadth-first shots, aiming and its cancel,
// what each shot does where it lands, and the one-cell turn a landing makes
// beside a turn that is already resolving.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/board/a1_board.h"
#include "game/board/a1_heroes.h"
#include "tests/game/board/hero_view.h"

namespace {

using boardtest::HeroTest;
using Cells = std::vector<std::pair<int, int>>;

class Heroes : public HeroTest {
protected:
    // The cells the shots so far were fired at, in launch order.
    Cells Targets() const {
        // Entries not in use are skipped, so the result lists the shots themselves and not the
        // whole array.
        Cells out;
        for (const A1_HeroShot& s : a1_board.shots)
            if (s.used) out.emplace_back(s.col, s.row);
        return out;
    }
    // Lands every shot in flight (their paths end this frame).
    void Land() {
        // The view first ends the paths, then the flight update acts on the landings. Shots ended
        // by the same call are handled in one frame, which the shared-turn test relies on.
        hv.LandAll();
        a1_hero_flight_update();
    }
};

TEST_F(Heroes, UsabilityByReadyFlagTurnStateMotionAndShots) {
    BuildField({"r g b"});
    struct Case {
        const char* what;
        int turn_state;
        bool moving, flying, zeus_ready, hero_ready, slot2_active;
        int zeus, slot1, slot2;
    };
    // The last three numbers are the expected hero_popup codes: 0 for a usable slot, 1 for one
    // that has to wait or is not charged, 2 for an empty one. In the resolving case Zeus gets 1
    // while slots 1 and 2 stay at 0, because their landings can wait for the running turn.
    const Case cases[] = {
        {"idle, all charged", A1_TURN_IDLE, false, false, true, true, true, 0, 0, 0},
        {"a turn resolves: Zeus waits, the others do not", A1_TURN_RESOLVING, false, false, true, true, true, 1, 0, 0},
        {"an element falls", A1_TURN_FALL, true, false, true, true, true, 1, 1, 1},
        {"a shot flies", A1_TURN_IDLE, false, true, true, true, true, 1, 1, 1},
        {"not charged; slot 2 empty", A1_TURN_IDLE, false, false, false, false, false, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero(0, A1_ZEUS, 1, c.zeus_ready);
        Hero(1, A1_ODYSSEUS, 2, c.hero_ready);
        Hero(2, A1_JASON, 2, c.hero_ready);
        // Set after Hero() has filled the slot, so the last case sees a slot that holds a hero but
        // is not active. That must give 2 and not the 1 of an uncharged hero.
        a1_board.heroes[2].active = c.slot2_active;
        a1_board.turn_state = c.turn_state;
        a1_element(0, 0).visible = true;
        a1_element(0, 0).moving = c.moving;
        a1_board.hero_shots_flying = c.flying;
        a1_heroes_usability();
        EXPECT_EQ(a1_board.hero_popup[0], c.zeus);
        EXPECT_EQ(a1_board.hero_popup[1], c.slot1);
        EXPECT_EQ(a1_board.hero_popup[2], c.slot2);
    }
}

TEST_F(Heroes, OdysseusShootsBelowDescendersFirstThenFallsBackToTiles) {
    BuildField({"d r d r", "r g b y1", "r g b y"});
    Hero(1, A1_ODYSSEUS, 3);
    a1_hero_power_use(1);
    // Three shots meet two descenders, at (0,0) and (2,0). The cells below them, (0,1) and (2,1),
    // come first; the third shot finds no descender left and falls back to the y1 cell at (3,1).
    EXPECT_EQ(Targets(), (Cells{{0, 1}, {2, 1}, {3, 1}}));
    // The mark reserves the cell from launch on, which keeps a later pick from choosing the same
    // target.
    EXPECT_TRUE(a1_cell(0, 1).power_mark);
    // Firing spends the charge at once, before any shot has landed.
    EXPECT_FALSE(a1_board.heroes[1].ready);
    EXPECT_EQ(a1_board.heroes[1].fill, 0);
    EXPECT_TRUE(a1_board.hero_shots_flying);
    ASSERT_EQ(hv.shots.size(), 3u);
    EXPECT_EQ(hv.shots[0].sprite, "molniya_ger");
    EXPECT_EQ(hv.shots[0].fx, "Polet_Ger_Molniya_fast");
    // The slot stands at (60, 300); the offset moves the start 5 to the right and 5 up.
    EXPECT_EQ(hv.shots[0].x0, 60 + 5);  // the slot plus geroy_molniya_d
    EXPECT_EQ(hv.shots[0].y0, 300 - 5);
}

TEST_F(Heroes, RandomTargetsByPowerSkipMarkedCells) {
    // One pair for each cell of the board, so the list has room even if every cell were a target.
    int out[A1_CELLS][2];
    BuildField({"r s x d", "k g s _"});
    // The r at (0,0) would be a target for Heracles. Marked, it drops out, and with the box, the
    // descender, the locked k and the empty cell also excluded, (1,0), (1,1) and (2,1) remain:
    // three.
    a1_cell(0, 0).power_mark = true;
    // Heracles: any element but a descender, without lock or box (a stone may be picked).
    EXPECT_EQ(a1_hero_targets(A1_HERACLES, out), 3);
    EXPECT_EQ(std::make_pair(out[0][0], out[0][1]), std::make_pair(1, 0));
    // Achilles: stones only.
    EXPECT_EQ(a1_hero_targets(A1_ACHILLES, out), 2);
    // Jason: boxes first, locks only when no box is left.
    ASSERT_EQ(a1_hero_targets(A1_JASON, out), 1);
    EXPECT_EQ(std::make_pair(out[0][0], out[0][1]), std::make_pair(2, 0));
    // With the one box marked, Jason has no free box and turns to the lock at (0,1). Marked boxes
    // therefore count as gone when the choice between boxes and locks is made.
    a1_cell(2, 0).power_mark = true;
    ASSERT_EQ(a1_hero_targets(A1_JASON, out), 1);
    EXPECT_EQ(std::make_pair(out[0][0], out[0][1]), std::make_pair(0, 1));
}

TEST_F(Heroes, APowerWithoutTargetLeavesTheSlotCharged) {
    BuildField({"r g b"});
    // The board holds no stone, box or lock, so neither hero finds a target. The power must then
    // end before it spends the charge or plays its sound.
    for (int hero : {A1_ACHILLES, A1_JASON}) {
        SCOPED_TRACE(hero);
        Hero(1, hero, 2);
        a1_hero_power_use(1);
        EXPECT_TRUE(a1_board.heroes[1].ready);
        EXPECT_EQ(a1_board.heroes[1].fill, 10);
        EXPECT_TRUE(hv.shots.empty());
        EXPECT_FALSE(hv.Played("heroes_used"));
    }
}

TEST_F(Heroes, PerseusFiresBreadthFirstFromTheClickedCellUpToItsShots) {
    BuildField({"r r r r r g", "g b g b g b"});
    for (int col = 0; col < 6; ++col) a1_element(col, 0).visible = a1_element(col, 1).visible = true;
    Hero(1, A1_PERSEUS, 3);
    // The click is on the last red of a run from column 0 to 4; the row below has no red, so the
    // search can only spread left. It reaches columns 4, 3 and 2 before the three shots are used
    // up, where a plain scan would give 0, 1 and 2.
    EXPECT_EQ(a1_perseus_fire(1, 4, 0), 3);
    EXPECT_EQ(Targets(), (Cells{{4, 0}, {3, 0}, {2, 0}})) << "the nearest first, not the first in scan order";
    // The visited flag lives in the cells themselves, so one left set would hide that cell from
    // the next search.
    for (const A1_Cell& c : a1_board.cells) EXPECT_FALSE(c.wave_set) << "the search leaves no mark";
}

TEST_F(Heroes, AimingTogglesAndAClickOnAStoneOrBoxKeepsTheSlotCharged) {
    BuildField({"r s x g"});
    Hero(1, A1_ICARUS);
    // The first use only begins aiming. The slot stays charged until a shot is really fired, which
    // is why every way out of aiming can leave it ready.
    a1_hero_power_use(1);
    EXPECT_TRUE(a1_icarus_targeting);
    a1_hero_power_use(1);
    EXPECT_FALSE(a1_icarus_targeting) << "a second click on the hero turns aiming off";
    EXPECT_EQ(hv.cursors, (std::vector<std::string>{"cursor_geroy", "cursor_menu"}));

    // Column 1 holds the stone and column 2 the box. Either click ends aiming without a shot, so
    // each pass has to switch it on again.
    for (int col : {1, 2}) {
        a1_hero_power_use(1);
        ClickCell(col, 0);
        a1_hero_targeting_input(true, false);
        EXPECT_FALSE(a1_icarus_targeting);
        EXPECT_TRUE(hv.shots.empty());
        EXPECT_TRUE(a1_board.heroes[1].ready);
    }
    a1_hero_power_use(1);
    // The second argument is the right button; no cell is clicked, since the cancel does not
    // depend on the pointer.
    a1_hero_targeting_input(false, true);
    EXPECT_FALSE(a1_icarus_targeting) << "a right click cancels";

    a1_hero_power_use(1);
    ClickCell(3, 0);
    a1_hero_targeting_input(true, false);
    EXPECT_EQ(Targets(), (Cells{{3, 0}}));
    EXPECT_FALSE(a1_board.heroes[1].ready);
    EXPECT_TRUE(hv.Played("heroes_used"));
}

TEST_F(Heroes, ShotsLandByPower) {
    // Jason: a box with one hit left and a lock under it; Heracles: a stone;
    // Achilles: a stone; Icarus: a lock of two levels.
    BuildField({"x s s r"});
    // The lock goes into the cell that already has the box, so Jason's single shot has two layers
    // to clear.
    Lock(0, 0, 1);
    Lock(3, 0, 2);
    Hero(1, A1_JASON);
    Hero(2, A1_HERACLES);
    a1_hero_shot_launch(1, 0, 0);
    a1_hero_shot_launch(2, 1, 0);
    // Slot 1 changes its hero while Jason's shot is still in flight. The results below hold only
    // if each shot acts by the hero it was launched with and not by the one now in the slot.
    Hero(1, A1_ACHILLES);
    a1_hero_shot_launch(1, 2, 0);
    Hero(1, A1_ICARUS);
    a1_hero_shot_launch(1, 3, 0);
    ASSERT_EQ(hv.shots.size(), 4u);
    EXPECT_EQ(hv.shots[1].sprite, "izumrud_0");
    EXPECT_EQ(hv.shots[1].fx, "Polet_Ger_Izumr");
    // One of the four shots drags a trail; its id is compared below with the one stopped, so a
    // trail cannot outlive its shot.
    ASSERT_EQ(hv.trails.size(), 1u);
    // With no turn resolving, the landings take effect in the next flight update instead of
    // waiting.
    a1_board.turn_state = A1_TURN_IDLE;
    Land();

    // A box level of -1 means no box, while a lock level of 0 means no lock.
    EXPECT_EQ(a1_cell(0, 0).box_level, -1) << "Jason breaks the box";
    EXPECT_EQ(a1_cell(0, 0).lock_level, 0) << "and the lock under it";
    EXPECT_EQ(a1_element(1, 0).type, A1_EMERALD_FIRST) << "Heracles";
    EXPECT_EQ(hv.Last(A1_PIC_ELEMENT, a1_index(1, 0)), "izumrud_0");
    EXPECT_EQ(hv.trails_stopped, (std::vector<int>{hv.trails[0].second}));
    EXPECT_FALSE(a1_cell(2, 0).has_element) << "Achilles takes the stone off";
    EXPECT_TRUE(a1_cell(2, 0).line_marked);
    // The lock falls from two levels to one, and its picture's number is one less than the level:
    // zamok_0.
    EXPECT_EQ(a1_cell(3, 0).lock_level, 1) << "Icarus on a lock takes one level";
    EXPECT_EQ(hv.Last(A1_PIC_LOCK, a1_index(3, 0)), "zamok_0");
    EXPECT_FALSE(a1_cell(3, 0).marked) << "a locked cell makes no turn";
    EXPECT_FALSE(a1_board.hero_shots_flying);
    // None of these landings leaves a turn to resolve, so the state goes straight to the fall that
    // fills the emptied cell.
    EXPECT_EQ(a1_board.turn_state, A1_TURN_FALL) << "the board falls and refills";
}

TEST_F(Heroes, AOneCellTurnIsAChainOfOneWhoseEntryIsWritten) {
    BuildField({"r g b"});
    Hero(1, A1_ODYSSEUS);
    // If the landing only set the chain's length to 1, the turn would still read this entry and
    // resolve (2,0) instead of the cell that was hit.
    a1_board.chain[0] = {true, 2, 0};  // a stale entry of an earlier chain
    a1_board.turn_state = A1_TURN_IDLE;
    // Launching directly bypasses the choice of targets, so the test decides which cell is hit.
    a1_hero_shot_launch(1, 1, 0);
    Land();
    EXPECT_EQ(a1_board.turn_state, A1_TURN_RESOLVING);
    EXPECT_EQ(a1_board.chain_length, 1);
    EXPECT_EQ(a1_board.chain[0].col, 1);
    EXPECT_EQ(a1_board.chain[0].row, 0);
    EXPECT_TRUE(a1_cell(1, 0).marked);
    // The single cell is hit at the very start of its turn, and that hit also counts against the
    // layer under it.
    EXPECT_EQ(a1_element(1, 0).hit_time[0], 0);
    EXPECT_TRUE(a1_cell(1, 0).hit_breaks_layer[0]);
}

TEST_F(Heroes, ALandingWaitsForAResolvingTurnAndShotsOfOneFrameShareTheirTurn) {
    BuildField({"r g b y"});
    Hero(1, A1_ODYSSEUS, 2);
    // A chain's turn resolves, with an emerald to come in its last cell.
    a1_board.turn_state = A1_TURN_RESOLVING;
    // The next three values belong to the running turn. A landing that began its own turn now
    // would overwrite them, and the emerald due at (3,0) would be lost.
    a1_board.creation_col = 3;
    a1_board.creation_row = 0;
    a1_board.turn_total = 120;
    a1_hero_shot_launch(1, 0, 0);
    Land();
    EXPECT_FALSE(a1_cell(0, 0).marked) << "the landing waits";
    EXPECT_EQ(a1_board.creation_col, 3);
    EXPECT_EQ(a1_board.turn_total, 120);
    EXPECT_TRUE(a1_board.hero_shots_flying) << "chains stay idle until it has landed";

    a1_board.turn_state = A1_TURN_FALL;  // the chain's turn is over
    // The first shot is still held back at this point. The second lands in the same update, so
    // both cells enter one chain of length 2 instead of two turns replacing each other.
    a1_hero_shot_launch(1, 2, 0);
    Land();
    EXPECT_TRUE(a1_cell(0, 0).marked);
    EXPECT_TRUE(a1_cell(2, 0).marked) << "both landings of the frame make one turn";
    EXPECT_EQ(a1_board.chain_length, 2);
    EXPECT_EQ(a1_board.turn_state, A1_TURN_RESOLVING);
    EXPECT_FALSE(a1_board.hero_shots_flying);
}

TEST_F(Heroes, ZeusAsksForTheShuffleAndTheSparkleAnnouncesACharge) {
    BuildField({"r g b"});
    Hero(0, A1_ZEUS);
    a1_hero_power_use(0);
    // The power leaves only a request on the board; the shuffle is not carried out within this
    // call.
    EXPECT_TRUE(a1_board.zeus_shuffle_request);
    EXPECT_TRUE(a1_board.quiet_fall);
    EXPECT_EQ(a1_board.zeus_uses, 1);
    EXPECT_FALSE(a1_board.heroes[0].ready);
    EXPECT_TRUE(hv.Played("zeus_used"));

    // The slot begins uncharged, because the sparkle belongs to the change from uncharged to
    // ready. The same call on a ready slot must add no second sprite.
    Hero(1, A1_JASON, 1, false);
    a1_hero_set_available(1);
    ASSERT_EQ(hv.RecordingView::sprites.size(), 1u);
    EXPECT_EQ(hv.RecordingView::sprites[0].name, "geroy_active_sprite");
    EXPECT_EQ(hv.RecordingView::sprites[0].x, 60 + 7);
    a1_board.heroes[1].ready = true;
    a1_hero_set_available(1);
    EXPECT_EQ(hv.RecordingView::sprites.size(), 1u) << "a slot already charged is not announced again";
}

TEST_F(Heroes, TheButtonsAreUpdatedOnceAFrameAndAClickUsesAUsableHero) {
    BuildField({"r g b"});
    Hero(0, A1_ZEUS, 1, false);
    Hero(1, A1_THESEUS);
    a1_board.turn_state = A1_TURN_IDLE;
    // The view reports this click on slot 1. Zeus in slot 0 is not charged, yet his button is
    // still updated once; only the empty slot 2 is left out.
    hv.clicked[1] = true;
    a1_heroes_input();
    EXPECT_EQ(hv.button_updates[0], 1);
    EXPECT_EQ(hv.button_updates[1], 1);
    EXPECT_EQ(hv.button_updates[2], 0) << "an empty slot's button is idle";
    EXPECT_TRUE(hv.Played("theseus_used"));
    EXPECT_FALSE(a1_board.heroes[1].ready);
    EXPECT_EQ(a1_board.hero_uses, 1);
}

TEST_F(Heroes, TheClickThatStartsAimingIsNoAimedClick) {
    BuildField({"r g b"});
    Hero(0, A1_ZEUS, 1, false);
    Hero(1, A1_ICARUS);
    a1_board.turn_state = A1_TURN_IDLE;
    hv.clicked[1] = true;
    a1_heroes_input();
    // Buttons run before aiming within a frame, so the release that switched aiming on reaches the
    // aiming code as well. Taken as an aimed click, it would end aiming at once.
    a1_hero_targeting_input(true, false);  // the same release
    EXPECT_TRUE(a1_icarus_targeting);
    EXPECT_FALSE(a1_board.hero_clicked[1]) << "spent, so no pop-up takes it for a blocked click";
    hv.clicked[1] = false;
    // A new frame's button pass without a click has to come first; after it a release counts as
    // aimed, and the shot goes to (1,0).
    a1_heroes_input();
    ClickCell(1, 0);
    a1_hero_targeting_input(true, false);
    EXPECT_EQ(Targets(), (Cells{{1, 0}}));
}

}  // namespace
