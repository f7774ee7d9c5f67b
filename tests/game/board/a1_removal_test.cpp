// The removal pass on fixture boards, with real score tables in a Lua state:
// which hits apply and when, what each removal scores and shows, the combo
// across turns, the chain score cap, emeralds by chain length, locks and
// boxes, the end of the turn, and a missing score key stopping the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_removal.h"
#include "game/board/a1_removal_hooks.h"
#include "tests/game/board/board_fixture.h"
#include "tests/game/board/flight_data.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Chain scores are 100 per element so a score reads as the chain it came from.
const char* const kData =
    "a1_score = { max_score = 9999999, SCORE_ZA_OD_EL = 10, SCORE_ZA_KAMEN = 50,\n"
    "  SCORE_ZA_IZUMR = { 100, 200, 300 }, SCORE_ZA_BON = 40,\n"
    "  SCORE_ZA_EL = { 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400 },\n"
    "  MAX_SCORES_ZA_EL = 10 }\n"
    "a1_constants = { kol_dlya_izumr_1 = 4, kol_dlya_izumr_2 = 6, kol_dlya_izumr_3 = 8 }\n"
    "trophies = { turnlightning = 2 }\n";

// The fixture keeps one Lua state behind all tuning reads. A test lays out a field, calls Chain to
// schedule the hits at time 0 and arm the turn, adds line hits with Hit, then steps the removal
// pass with Frame or runs it to the end with Resolve.
class Removal : public boardtest::BoardTest {
protected:
    KVLE_LuaState data;

    void SetUp() override {
        BoardTest::SetUp();
        testsupport::WriteFile(game / "data.lua", std::string(kData) + boardtest::FlightKeys());
        data.Open();
        data.DoFile("data.lua");
        // The tuning gets the address of this state, so a key that Data changes later in a test is
        // what the next read finds.
        a1_tuning_use(&data);
        a1_board.refill.phase_length = 1000;  // no bonus phase change inside a test
    }
    // Runs Lua over the score tables, e.g. to change one value.
    void Data(const std::string& chunk) {
        // The chunk runs in the same state that already holds data.lua, so it can change a single
        // key and every key it does not assign keeps its value.
        testsupport::WriteFile(game / "more.lua", chunk);
        data.DoFile("more.lua");
    }

    // What a release does for the pass: marks the chain, its hits at time 0
    // breaking layers, and arms the turn.
    static void Chain(const Cells& cells) {
        A1_Board& b = a1_board;
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto [col, row] = cells[i];
            b.chain[i] = {true, col, row};
            Hit(col, row, 0, true);
            // Hit has just flagged the fresh cell as line-marked. The flag is taken back so that
            // the cell counts as part of the chain, not as one a line reached; the two score and
            // show their text differently.
            a1_cell(col, row).line_marked = false;
        }
        b.chain_length = static_cast<int>(cells.size());
        b.turn_state = A1_TURN_RESOLVING;
        b.lightning_clock = 0;
        // Arming comes last, when the chain entries, their hits, the length and the turn state are
        // all in place.
        a1_removal_arm_chain();
    }
    // A hit scheduled by a line at `time`.
    static void Hit(int col, int row, int time, bool breaks_layer = true) {
        A1_Cell& c = a1_cell(col, row);
        // The old value of marked has to be read before the next line sets it. A cell the chain
        // has already marked keeps line_marked false when a line hits it as well.
        if (!c.marked) c.line_marked = true;
        c.marked = true;
        c.removal_done = false;
        A1_Element& e = a1_element(col, row);
        // A negative time means a free slot, and the hit takes the first one. Two calls with 100
        // and 200 on a fresh cell fill slots 0 and 1. When all A1_HITS slots are taken, the hit is
        // dropped without a sign.
        for (int k = 0; k < A1_HITS; ++k)
            if (e.hit_time[k] < 0) {
                e.hit_time[k] = time;
                // The time lives in the element and the layer flag in the cell, so both must use
                // the same index k to describe one hit.
                c.hit_breaks_layer[k] = breaks_layer;
                return;
            }
    }
    // One frame of the resolving turn at the given lightning clock.
    static void Frame(int clock) {
        a1_board.lightning_clock = clock;
        a1_remove_matched();
    }
    // Frames 100 ms apart until the turn is over; the frames it took.
    static int Resolve() {
        // The post-increment makes the clocks 0, 100, 200 and so on, while the result counts the
        // frames run. A turn whose only hits are at time 0 gives 2: one frame to remove, one to
        // end the turn. The bound of 100 frames keeps a turn that never ends from hanging the
        // test.
        int frames = 0;
        while (a1_board.turn_state == A1_TURN_RESOLVING && frames < 100) Frame(100 * frames++);
        return frames;
    }
    // A new field for the next turn; the board's level-wide values stay.
    void NextTurn(const std::vector<std::string>& rows) {
        // Entries of a longer earlier chain would otherwise stay behind a shorter new one. Combo
        // and scores are left alone, which is what lets a test follow them over several turns.
        for (A1_ChainEntry& e : a1_board.chain) e = A1_ChainEntry{};
        BuildField(rows);
        view.ClearShown();
    }
    int Texts(const std::string& name) const {
        int n = 0;
        for (const boardtest::Shown& t : view.texts) n += t.name == name;
        return n;
    }
};

// Three reds score the third entry of SCORE_ZA_EL, 300, and the box beside them adds 30. The turn
// text shows only the 300, so the box's points go to the score without joining the turn total.
TEST_F(Removal, AChainLeavesInOneFrameScoresByLengthAndTheTurnEndsInTheNext) {
    BuildField({"r r r x g"});
    a1_cell(3, 0).box_level = 1;
    Chain({{0, 0}, {1, 0}, {2, 0}});
    Hit(3, 0, 0);  // a marked box cell takes no part

    Frame(0);
    for (int col = 0; col < 3; ++col) {
        EXPECT_FALSE(a1_cell(col, 0).has_element);
        EXPECT_FALSE(a1_element(col, 0).visible);
        EXPECT_TRUE(a1_cell(col, 0).removal_done);
    }
    EXPECT_TRUE(a1_cell(4, 0).has_element);
    EXPECT_FALSE(a1_element(3, 0).hit_applied[0]) << "a boxed cell is skipped";
    EXPECT_EQ(a1_cell(3, 0).box_level, 0) << "the box beside the chain took its hit";
    EXPECT_EQ(a1_board.total_score, 300 + 30);
    EXPECT_EQ(a1_board.level_score, 300 + 30);
    // The count is the chain length minus one, here 3 - 1 = 2. The emerald thresholds are compared
    // with this number, not with the length.
    EXPECT_EQ(a1_board.turn_count, 2);
    ASSERT_EQ(view.texts.size(), 2u);
    EXPECT_EQ(view.texts[1].name, "text_score_turn");
    EXPECT_EQ(view.texts[1].value, 300);
    EXPECT_EQ(view.texts[1].x, a1_cell(2, 0).x) << "shown at the last chain cell";
    EXPECT_EQ(view.texts[1].y, a1_cell(2, 0).y);
    EXPECT_EQ(view.Played("destroyer_delete_element"), 0) << "hits at time 0 play no destroyer sound";
    EXPECT_EQ(a1_board.turn_state, A1_TURN_RESOLVING) << "the turn ends in the frame after its last hit";

    // The flag is set by hand to hold the turn open. All hits were applied at clock 0, so without
    // it the frame at 100 would already end the turn.
    a1_board.box_hit_flag = true;
    Frame(100);
    EXPECT_EQ(a1_board.turn_state, A1_TURN_RESOLVING) << "never while a box hit is scheduled";
    a1_board.box_hit_flag = false;
    Frame(200);
    EXPECT_EQ(a1_board.turn_state, A1_TURN_FALL);
    EXPECT_EQ(a1_board.total_score, 330) << "the turn score is given once";
    EXPECT_EQ(a1_board.refill.turns_in_phase, 1);
}

// A turn scores its chain entry times the combo after this turn's colour is compared. The second
// row gives 500 * 2 = 1000 and the third 300 * 3 = 900. The emerald turn gives 900 for the chain
// plus 3 emeralds * 100 * 3, so 1800. The running total ends at 4500.
TEST_F(Removal, TheComboGrowsWithTheSameColourTurnAfterTurnAndResetsOnAnother) {
    struct Turn {
        const char* row;
        int length;
        int combo;
        int score;  // of the turn
    };
    const Turn turns[] = {
        {"r r r r r", 5, 1, 500},
        {"r r r r r", 5, 2, 1000},
        {"r r r", 3, 3, 900},
        // No plain element: the combo stays and multiplies the emeralds too.
        {"e e e", 3, 3, 300 * 3 + 3 * 100 * 3},
        {"g g g", 3, 1, 300},
    };
    int total = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::string(t.row) + " with combo " + std::to_string(t.combo));
        NextTurn({t.row});
        Cells cells;
        for (int col = 0; col < t.length; ++col) cells.push_back({col, 0});
        Chain(cells);
        Resolve();
        total += t.score;
        EXPECT_EQ(a1_board.combo, t.combo);
        EXPECT_EQ(a1_board.total_score, total);
        // The text belongs to a turn that raised the combo. The emerald turn still has combo 3 but
        // did not raise it, so the combo value alone is not enough to decide.
        const bool raised = t.combo > 1 && t.row[0] != 'e';
        ASSERT_EQ(Texts("text_combo"), raised ? 1 : 0);
        if (raised) {
            for (const boardtest::Shown& s : view.texts)
                if (s.name == "text_combo") {
                    EXPECT_EQ(s.value, t.combo);
                    EXPECT_EQ(s.x, a1_cell(t.length - 1, 0).x);
                    EXPECT_EQ(s.to_x, -1000);
                    EXPECT_EQ(s.to_y, -1000);
                }
        }
    }
    EXPECT_EQ(view.Played("bonus_delete"), 0) << "a turn that starts with an emerald stays quiet";
}

// Two red turns bring the combo to 2. The green cell would reset it to 1 in a normal turn, so a
// combo still at 2 afterwards shows that the comparison was left out. The score is the first chain
// entry, 100 * 2 = 200.
TEST_F(Removal, AHerosOneCellTurnScoresOnceAtTheComboItFinds) {
    for (int turn = 0; turn < 2; ++turn) {
        NextTurn({"r r r"});
        Chain({{0, 0}, {1, 0}, {2, 0}});
        Resolve();
    }
    ASSERT_EQ(a1_board.combo, 2);
    const int before = a1_board.total_score;
    NextTurn({"g"});
    // The turn is set up by hand because Chain would arm it as a normal chain; the hero's turn
    // needs a1_removal_arm_hero instead.
    a1_board.chain[0] = {true, 0, 0};
    a1_board.chain_length = 1;
    Hit(0, 0, 0);
    a1_board.turn_state = A1_TURN_RESOLVING;
    a1_removal_arm_hero();
    EXPECT_EQ(Resolve(), 2);
    EXPECT_FALSE(a1_cell(0, 0).has_element);
    EXPECT_EQ(a1_board.total_score, before + 100 * 2) << "the first chain score, at the combo as it was";
    EXPECT_EQ(a1_board.combo, 2) << "a hero's turn is not compared";
    EXPECT_TRUE(view.texts.empty()) << "no creation cell, no turn text";
}

// The first two thresholds need an exact match: length 5 gives 4 and type 10, while length 6 gives
// 5 and nothing. The third also holds above its value: length 9 gives 8, and length 14, capped to
// 10, gives 9, both type 12. Level index 0 gets no emerald even from a chain of 9.
TEST_F(Removal, EmeraldsComeByTheCappedChainLengthInTheLastUnlockedChainCell) {
    struct Case {
        int length;
        int level;
        int type;  // created, -1 none
    };
    // Thresholds 4, 6 and 8 on the chain length minus one; the score table stops at 10.
    const Case cases[] = {{4, 1, -1}, {5, 1, 10}, {6, 1, -1}, {7, 1, 11}, {9, 1, 12}, {14, 1, 12}, {9, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("chain of " + std::to_string(c.length) + " on level index " + std::to_string(c.level));
        // A fresh board drops the combo, which would otherwise grow from case to case with the
        // same red and spoil the expected capped * 100. It also drops the phase length from SetUp,
        // so that is set again.
        a1_board = A1_Board{};
        a1_board.refill.phase_length = 1000;
        a1_board.current_level = c.level;
        view.loads.clear();
        NextTurn({"r r r r r r r r r r r r r r"});
        Cells cells;
        for (int col = 0; col < c.length; ++col) cells.push_back({col, 0});
        Chain(cells);
        Resolve();
        // The red elements charge the fixture's empty hero slot; its sparkle is no emerald's.
        auto& sp = view.sprites;
        sp.erase(std::remove_if(sp.begin(), sp.end(),
                                [](const boardtest::Shown& s) { return s.name == "geroy_active_sprite"; }),
                 sp.end());
        const int capped = c.length > 10 ? 10 : c.length;
        EXPECT_EQ(a1_board.total_score, capped * 100);
        EXPECT_EQ(a1_board.chain_length, capped);
        EXPECT_EQ(a1_board.turn_count, capped - 1);
        // The emerald's cell follows the real chain, not the capped length: with 14 cells it
        // appears in column 13 although chain_length ends as 10.
        const int last = c.length - 1;
        const int i = a1_index(last, 0);
        EXPECT_EQ(a1_cell(last, 0).has_element, c.type >= 0);
        if (c.type < 0) {
            EXPECT_TRUE(view.sprites.empty());
            EXPECT_EQ(view.Played("emerald_appear"), 0);
            continue;
        }
        // Picture and particle names count from 0 and the halo from 1. Type 11 gives n = 1, so
        // izumrud_1 goes with a1_izumrud_2_halo.
        const int n = c.type - 10;
        EXPECT_EQ(a1_element(last, 0).type, c.type);
        EXPECT_TRUE(a1_element(last, 0).visible);
        EXPECT_EQ(view.Last(A1_PIC_ELEMENT, i), "izumrud_" + std::to_string(n));
        ASSERT_EQ(view.particles.size(), 1u);
        EXPECT_EQ(view.particles[0].name, "a1_create_izumrud_" + std::to_string(n));
        EXPECT_EQ(view.particles[0].x, a1_cell(last, 0).x);
        ASSERT_EQ(view.sprites.size(), 1u);
        EXPECT_EQ(view.sprites[0].name, "a1_izumrud_" + std::to_string(n + 1) + "_halo");
        EXPECT_EQ(view.sprites[0].effect, "a1_izumrud_halo");
        EXPECT_EQ(view.sprites[0].to_x, -1000);
        EXPECT_EQ(view.Played("emerald_appear"), 1);
    }

    // Two thresholds that both hold: both emeralds are made, the later stays.
    Data("a1_constants.kol_dlya_izumr_3 = 6");
    a1_board = A1_Board{};
    a1_board.refill.phase_length = 1000;
    a1_board.current_level = 1;
    NextTurn({"r r r r r r r"});
    // Seven cells give 6, which now equals both the second and the third threshold. Type 11 is
    // made first and type 12 replaces it in the same cell, hence two sounds but one element.
    Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    Resolve();
    EXPECT_EQ(a1_element(6, 0).type, 12);
    EXPECT_EQ(view.Played("emerald_appear"), 2);
}

// The locked cell still counts towards the length: 5 - 1 = 4 meets the first threshold, though
// only four elements leave. Its single hit takes the lock from level 2 to 1, and the picture
// number is one below the level.
TEST_F(Removal, ALockedCellKeepsItsElementAndTheLockOpens) {
    a1_board.current_level = 1;
    BuildField({"r r r r r"});
    Lock(4, 0, 2);
    Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    Resolve();
    EXPECT_TRUE(a1_cell(4, 0).has_element);
    EXPECT_TRUE(a1_element(4, 0).visible);
    EXPECT_TRUE(a1_cell(4, 0).removal_done);
    EXPECT_EQ(a1_cell(4, 0).lock_level, 1);
    EXPECT_EQ(view.Last(A1_PIC_LOCK, a1_index(4, 0)), "zamok_0");
    EXPECT_EQ(a1_board.creation_col, 3) << "the emerald goes to the last unlocked chain cell";
    EXPECT_EQ(a1_element(3, 0).type, 10);
    ASSERT_FALSE(view.texts.empty());
    EXPECT_EQ(view.texts.back().x, a1_cell(3, 0).x);
}

// Five cells on this level would normally earn an emerald. Each cell's only hit is spent on its
// lock, so every red stays, and with no creation cell the chain's 500 is added without a text. The
// other 35 points are 7 for each lock.
TEST_F(Removal, AChainOfLockedCellsIsScoredWithoutTextOrEmerald) {
    // Locks of level 1: the first cells' locks are open before the last
    // cells are hit, and still no cell of this turn gets the emerald.
    a1_board.current_level = 1;
    BuildField({"r r r r r"});
    Cells cells;
    for (int col = 0; col < 5; ++col) {
        Lock(col, 0, 1);
        cells.push_back({col, 0});
    }
    Chain(cells);
    Resolve();
    EXPECT_EQ(a1_board.total_score, 500 + 5 * 7) << "the chain and each lock's opening";
    EXPECT_EQ(static_cast<int>(view.texts.size()), 5) << "only the locks show their points";
    EXPECT_EQ(a1_board.creation_col, -1);
    for (int col = 0; col < 5; ++col) {
        EXPECT_TRUE(a1_cell(col, 0).has_element);
        EXPECT_EQ(a1_element(col, 0).type, 0);
        EXPECT_EQ(a1_cell(col, 0).lock_level, 0);
    }
}

// The emerald pays 100 when the hit at 100 opens its lock and 100 again when the hit at 200
// removes it. With 300 for the chain and 7 for the lock that makes 507, shown in four texts: the
// chain, the two emerald hits and the lock.
TEST_F(Removal, AnEmeraldUnderALockScoresAtEachHitUntilItLeaves) {
    BuildField({"r r r", "e"});
    Lock(0, 1, 1);
    Chain({{0, 0}, {1, 0}, {2, 0}});
    Hit(0, 1, 100);
    Hit(0, 1, 200);
    Frame(0);
    Frame(100);
    EXPECT_TRUE(a1_cell(0, 1).has_element) << "the first hit opens the lock";
    EXPECT_EQ(a1_cell(0, 1).lock_level, 0);
    Frame(200);
    EXPECT_FALSE(a1_cell(0, 1).has_element);
    EXPECT_EQ(a1_board.total_score, 300 + 2 * 100 + 7) << "with the lock's opening";
    EXPECT_EQ(Texts("text_score_turn"), 4);
    EXPECT_EQ(view.Played("destroyer_delete_element"), 2);
}

TEST_F(Removal, LineHitsScoreAtOnceAndPlayOneSoundPerKindAndHitTime) {
    BuildField({"r r r", "s s g g g u u"});
    Chain({{0, 0}, {1, 0}, {2, 0}});
    Hit(0, 1, 300);  // stone
    Hit(1, 1, 0);    // stone at time 0: into the turn total
    Hit(2, 1, 100);
    Hit(3, 1, 100);
    Hit(4, 1, 200);
    Hit(5, 1, 200);  // two line bonuses
    Hit(6, 1, 200);
    // The chain's and the lines' scatter flights and the stone's shards draw first.
    boardtest::RandomScript() = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

    // Shown texts and sounds are cleared after each checked frame, so the counts below are per
    // frame, while total_score runs on: 350, 370, 460, 510.
    Frame(0);
    EXPECT_EQ(a1_board.total_score, 300 + 50);
    EXPECT_FALSE(a1_cell(1, 1).has_element);
    EXPECT_TRUE(view.texts.size() == 1 && view.texts[0].value == 350) << "one turn score for chain and stone";
    view.ClearShown();

    Frame(100);
    EXPECT_EQ(a1_board.total_score, 350 + 2 * 10);
    EXPECT_EQ(view.Played("destroyer_delete_element"), 1);
    ASSERT_EQ(view.texts.size(), 2u);
    EXPECT_EQ(view.texts[1].x, a1_cell(3, 1).x) << "a line hit is shown at its cell";
    EXPECT_EQ(view.texts[1].value, 10);
    view.ClearShown();

    Frame(200);
    EXPECT_EQ(a1_board.total_score, 370 + 10 + 2 * 40);
    EXPECT_EQ(view.Played("destroyer_delete_element"), 2) << "once for the plain element, once for the bonuses";
    EXPECT_EQ(view.Played("destroyer_delete"), 2);
    ASSERT_EQ(view.particles.size(), 2u);
    EXPECT_EQ(view.particles[0].name, "a1_bonus_destroyer_add_1");
    EXPECT_EQ(view.particles[1].name, "a1_bonus_destroyer_add_2");
    EXPECT_EQ(view.particles[1].x, a1_cell(6, 1).x);
    EXPECT_FALSE(a1_cell(6, 1).has_element);
    view.ClearShown();

    Frame(300);
    EXPECT_EQ(a1_board.total_score, 460 + 50);
    EXPECT_EQ(view.Played("destroyer_delete_element"), 1);
    ASSERT_EQ(view.texts.size(), 1u);
    EXPECT_EQ(view.texts[0].x, a1_cell(0, 1).x);
    EXPECT_EQ(a1_board.turn_state, A1_TURN_RESOLVING);

    // The last hit was at 300, so this frame finds nothing left to apply and ends the turn. The
    // two bonuses reach the turnlightning value of 2 from the data, which sets the trophy flag.
    Frame(400);
    EXPECT_EQ(a1_board.turn_state, A1_TURN_FALL);
    EXPECT_EQ(a1_board.turn_bonuses, 2);
    EXPECT_TRUE(a1_board.trophy_lightning_turn) << "two line bonuses in one turn";
}

// The digit after a letter is the number of tile layers. Three cells lose one: columns 0 and 3 go
// from 2 to 1 and column 1 from 1 to 0, which matches the three tile_delete sounds. Column 2 has
// no layer to lose and makes no sound.
TEST_F(Removal, HitsBreakTileLayersOfUnlockedCellsWhenTheyCarryTheFlag) {
    BuildField({"r2 r1 r _2 g1 g1"});
    Lock(4, 0, 1);
    Chain({{0, 0}, {1, 0}, {2, 0}});
    Hit(3, 0, 100);         // an empty cell's layer
    Hit(4, 0, 100);         // locked: the lock opens, the layer stays
    Hit(5, 0, 100, false);  // a plain line bonus breaks no layer
    Resolve();
    EXPECT_EQ(a1_cell(0, 0).layers, 1);
    EXPECT_EQ(view.Last(A1_PIC_TILE, a1_index(0, 0)), "tile_0_0");
    EXPECT_EQ(a1_cell(1, 0).layers, 0);
    EXPECT_EQ(view.Last(A1_PIC_TILE, a1_index(1, 0)), "sota");
    EXPECT_EQ(a1_cell(2, 0).layers, 0);
    EXPECT_EQ(a1_cell(3, 0).layers, 1);
    EXPECT_EQ(a1_cell(4, 0).layers, 1);
    EXPECT_EQ(a1_cell(5, 0).layers, 1);
    EXPECT_EQ(view.Played("tile_delete"), 3);
}

// The stone is the last chain cell, yet not even the three reds have scored when the pass stops.
// The error must end as a quit request and a log line with the full key path, and must not leave
// the pass as an exception.
TEST_F(Removal, AMissingScoreKeyStopsTheGameCleanlyAndNamesIt) {
    Data("a1_score.SCORE_ZA_KAMEN = nil");
    BuildField({"r r r s"});
    Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_NO_THROW(Frame(0));
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0) << "nothing is saved";
    EXPECT_NE(log.Text().find("a1_score.SCORE_ZA_KAMEN"), std::string::npos) << log.Text();
    EXPECT_EQ(a1_board.total_score, 0) << "the pass went no further";
    EXPECT_TRUE(a1_cell(3, 0).has_element);
}

// Five cells on this level ask for izumrud_0, the picture the view refuses. A turn that ends
// normally counts one turn in the phase, so a count of 0 shows that the pass stopped before that
// step, and the silence that the sound comes after the picture.
TEST_F(Removal, AnEmeraldPictureThatFailsStopsTheGameBeforeTheBonusPhase) {
    a1_board.current_level = 1;
    view.refuse = "izumrud_0";
    BuildField({"r r r r r"});
    Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    Resolve();
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("izumrud_0"), std::string::npos) << log.Text();
    EXPECT_EQ(a1_board.refill.turns_in_phase, 0);
    EXPECT_EQ(view.Played("emerald_appear"), 0);
}

// The third case adds the largest int to a score already at the ceiling. The plain sum,
// 2157483646, does not fit an int, so the limit has to hold without the sum wrapping to a negative
// number, which would end as 0.
TEST_F(Removal, ScoresStayWithinTheCeilingZeroAndMaxScore) {
    struct Case {
        int max_score, before, points, after;
    };
    const Case cases[] = {{9999999, 9999998, 5, 9999999},
                          {9999999, 10, -50, 0},
                          {9999999, 9999999, 2147483647, 9999999},
                          {5000, 4990, 20, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.points));
        Data("a1_score.max_score = " + std::to_string(c.max_score));
        // Both scores start from the same value because each must be limited in the same way by
        // one call.
        a1_board.total_score = a1_board.level_score = c.before;
        a1_score_add(c.points);
        EXPECT_EQ(a1_board.total_score, c.after);
        EXPECT_EQ(a1_board.level_score, c.after);
    }
}

}  // namespace
