// The level start and finish sequences: the finish check, the time bonus
// count-up and its skip, where a won level leads, and what a lost life and
// game over store and save. The view records fades and lets each big text
// end when the test says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "game/board/a1_bigtext.h"
#include "game/board/a1_board.h"
#include "game/board/a1_sequences.h"
#include "game/board/a1_state.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/turn_fixture.h"
#include "tests/game/shell/save_folder.h"
#include "tests/support/test_support.h"

namespace {

using boardtest::RecordingView;

// Every big text gets the same answer from texts_end, so a test ends whatever text is up by
// setting the flag for one frame. A fade that is accepted sets playing, and nothing here clears
// it: the test does that itself to say the fade is over.
class SequenceView : public RecordingView {
public:
    bool texts_end = false;  // every big text ends at its next step
    bool accept_fades = true;
    bool playing = false;
    std::vector<int> fades;
    int halos = 0;
    std::vector<int> cut_short;

    bool BigTextStep(int) override { return texts_end; }
    void BigTextCutShort(int slot) override { cut_short.push_back(slot); }
    bool TransitionPlaying() override { return playing; }
    void Fade(int id) override {
        // A refused request leaves no trace in fades, so the list holds accepted fades only. While
        // one fade plays, a second asked for in the same frame is dropped just as if accept_fades
        // were false.
        if (playing || !accept_fades) return;
        fades.push_back(id);
        playing = true;
    }
    void Halo() override { ++halos; }
};

// Serves the named numbers the sequences ask for. A key not listed gives 0, so a test that depends
// on another name must add it here.
int Named(const char* key, int index) {
    const std::string k = key;
    if (k == "a1_timebonus_vel_k") return 40;
    if (k == "a1_score_timebonus_d") return 10;
    if (k == "a1_max_avatars") return 4;
    if (k == "a1_max_levels") return 24;
    if (k == "a1_max_locations") return 4;
    // Index 0 to 3 gives 6, 12, 18 and 24, the same location ends that WhereAWonLevelLeads passes
    // by hand.
    if (k == "a1_max_level_in_location") return 6 * (index + 1);
    if (k == "a1_tantal_open_levels") return 6;
    return 0;
}

class Sequences : public boardtest::TurnTest {
protected:
    SequenceView seq;

    void SetUp() override {
        TurnTest::SetUp();
        testsupport::MakeDirs(game / "userdata");
        StartSettings(testsupport::kProfileStatics);
        ASSERT_EQ(GUI_STATIC_Init(), 1) << log.Text();
        // With 10 as the first entry and dif[0] at 0, 12 whole seconds left make the bonus of 120
        // that the count tests expect.
        testsupport::WriteFile(game / "more.lua", "a1_score.A1_SCORE_TIMEBONUS = { 10, 8, 6 }\n");
        data.DoFile("more.lua");
        a1_view_use(&seq);
        a1_named_int_use(Named);
        a0_options.game_mode = 0;
        a0_reset_profile(0, false);
        a0_profile.dif[0] = 0;
        a0_player_list = A0_PlayerList{};
        a0_player_list.active = 0;
        a0_player_list.is_live[0] = true;
        BuildField({"r g b"});
        a1_board.time_limit_ms = 60000;
        a1_board.lives = 2;
        a1_board.total_score = 500;
        // -1 means that no trophy waits. The value is a global outside the board, so a fresh
        // A1_Board does not reset it.
        a1_pending_trophy = -1;
    }
    void TearDown() override {
        // The name lookup, the player list and the game mode outlive the fixture, so they are put
        // back before the base class tears down.
        a1_named_int_use(nullptr);
        a0_player_list = A0_PlayerList{};
        a0_options.game_mode = 0;
        TurnTest::TearDown();
    }
    // One frame of what moves the finish: its big texts, then its update.
    void Frame() {
        // The texts step first, so the update sees a text that ended in this same frame and acts
        // on it at once. With the calls swapped, each stage would need one frame more and the
        // frame counts in these tests would be off.
        a1_bigtext_update();
        a1_level_end_update();
    }
    std::string SavedProfile() const { return testsupport::ReadFile(game / "userdata/profile_0.lua"); }
};

// The limit is 60000 ms and is reached at exactly that value: 59999 still plays on, 60000 ends.
// Each of the last three rows is out of time too, but one other condition holds the finish back.
TEST_F(Sequences, TheFinishCheckLosesALifeEndsTheGameOrWaits) {
    struct Case {
        const char* what;
        int lives, elapsed;
        bool field_clear, time_pending, untimed;
        bool ends;
        int kind, lives_after;
    };
    const Case cases[] = {
        {"two lives: one is lost", 2, 60000, false, false, false, true, 1, 1},
        {"one life: game over", 1, 60000, false, false, false, true, 2, 0},
        {"time left", 2, 59999, false, false, false, false, 0, 2},
        {"the field is clear: the win is on its way", 2, 60000, true, false, false, false, 0, 2},
        {"time still flying to the timer", 2, 60000, false, true, false, false, 0, 2},
        {"untimed play never times out", 2, 60000, false, false, true, false, 0, 2},
    };
    for (const Case& c : cases) {
        // A finish begun by one row would block the check in the next, so both running flags are
        // cleared before each.
        a1_board.end_running = a1_board.intro_running = false;
        a1_board.lives = c.lives;
        a1_board.elapsed_ms = c.elapsed;
        a1_board.field_clear = c.field_clear;
        a1_board.time_pending = c.time_pending;
        a0_options.game_mode = c.untimed ? 1 : 0;
        a1_level_end_check();
        a0_options.game_mode = 0;
        EXPECT_EQ(a1_board.end_running, c.ends) << c.what;
        // Nothing clears end_kind between the rows, so it is compared only where this row began a
        // finish; otherwise it could still hold the kind of an earlier row.
        if (c.ends) {
            EXPECT_EQ(a1_board.end_kind, c.kind) << c.what;
        }
        EXPECT_EQ(a1_board.lives, c.lives_after) << c.what;
    }
    // No check while a sequence runs.
    a1_board.end_running = false;
    // The last row left two lives, a timed mode, no clear field and no pending time, so at 60000
    // ms only the running intro keeps a life from being lost.
    a1_board.intro_running = true;
    a1_board.elapsed_ms = 60000;
    a1_level_end_check();
    EXPECT_FALSE(a1_board.end_running);
}

TEST_F(Sequences, TheTimeBonusCountsUpInStepsAndScoresOnce) {
    // 12900 ms left are cut to 12 whole seconds, and at 10 points each that is 120. The score of
    // 500 from SetUp must therefore end at 620; scoring the bonus twice would give 740.
    a1_board.elapsed_ms = 60000 - 12900;  // 12.9 s left: 12 whole seconds
    a1_level_end_begin(0);
    seq.texts_end = true;
    Frame();  // "level complete" ends: the count's caption comes
    ASSERT_EQ(a1_board.end_step, 2);
    EXPECT_EQ(a1_board.timebonus_total, 120);
    Frame();  // the caption's first stage ends
    ASSERT_TRUE(a1_bigtext_exists(A1_BT_TIME_BONUS_2));
    // From here the second caption does not end by itself, so it can only give way to the third
    // because the count is done.
    seq.texts_end = false;
    seq.ClearShown();
    std::vector<int> shown;
    // The limit of 40 frames ends the loop if the count never finishes, and the check for the
    // third caption then fails instead of the test hanging.
    for (int n = 0; n < 40 && a1_bigtext_exists(A1_BT_TIME_BONUS_2); ++n) {
        Frame();
        shown.push_back(a1_board.timebonus_shown);
    }
    EXPECT_TRUE(a1_bigtext_exists(A1_BT_TIME_BONUS_3));
    EXPECT_EQ(a1_board.elapsed_ms, 60000);
    EXPECT_EQ(a1_board.total_score, 620);
    EXPECT_EQ(a1_board.timebonus_shown, 120);
    // The last recorded value is left out, so the frame that closes the count may add another
    // amount. In the frames before it the shown bonus either stands still or grows by 10.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i)
        EXPECT_TRUE(shown[i] - shown[i - 1] == 0 || shown[i] - shown[i - 1] == 10) << "in steps of 10";
    EXPECT_GE(seq.Played("time_bonus"), 5);
    // The last stage ends: the level's outcome is stored, the bonus not scored again.
    seq.texts_end = true;
    Frame();
    EXPECT_GE(a1_board.end_step, 3);
    EXPECT_EQ(a1_board.total_score, 620);
    EXPECT_EQ(a0_profile.score[0], 620);
}

TEST_F(Sequences, AClickDuringTheCountJumpsToTheWholeBonusScoredOnce) {
    a1_board.elapsed_ms = 60000 - 12900;
    boardtest::ScriptedInput& in = input;
    a1_level_end_begin(0);
    seq.texts_end = true;
    Frame();
    Frame();
    seq.texts_end = false;
    Frame();  // counting has begun
    in.up = {A1_ACT_CONTINUE};
    // The skip itself sets the counted and shown bonus to 120, before any further frame. The next
    // frame then brings the third caption, and the one after it must not add the bonus a second
    // time.
    a1_level_end_skip();
    in.up.clear();
    EXPECT_EQ(a1_board.timebonus_counted, 120);
    EXPECT_EQ(a1_board.timebonus_shown, 120);
    Frame();
    EXPECT_TRUE(a1_bigtext_exists(A1_BT_TIME_BONUS_3));
    Frame();
    EXPECT_EQ(a1_board.total_score, 620) << "once";
    // A caption that leaves its count by its own clock still brings the whole bonus, once.
    a1_board = A1_Board{};
    // The fresh board drops the limit and score from SetUp along with the finished sequence, so
    // they are set again for the second run.
    BuildField({"r g b"});
    a1_board.time_limit_ms = 60000;
    a1_board.elapsed_ms = 60000 - 12900;
    a1_board.total_score = 500;
    a1_level_end_begin(0);
    seq.texts_end = true;
    // Each frame ends one caption, so the count's second stage closes before the count could reach
    // 120 by its steps. The whole bonus must still arrive, and the fourth frame must not repeat
    // it: 620, not 740.
    for (int n = 0; n < 3; ++n) Frame();  // through the count's second stage at once
    Frame();
    EXPECT_EQ(a1_board.total_score, 620);
}

// The route depends only on the arguments. New level 5 is one below the first bound of 6 and 11
// one below 12, so both lead to the map; 23 is one below 24 but plays on while the last argument
// is 6. A comic replaces the fade and drops the halo, yet campaign_finished stays set at level 24.
TEST_F(Sequences, WhereAWonLevelLeads) {
    const int bounds[] = {6, 12, 18, 24};
    struct Case {
        const char* what;
        int new_level;
        bool comic;
        int profile_level, tantal;
        A1_WinRoute route;
    };
    const Case cases[] = {
        {"the next level", 1, false, 1, 6, {25, false, false}},
        {"before the location's last level: the map", 5, false, 5, 6, {11, true, false}},
        {"the same in the second location", 11, false, 11, 6, {11, true, false}},
        {"a comic first", 3, true, 3, 6, {20, false, false}},
        {"the last location runs on", 23, false, 23, 6, {25, false, false}},
        {"the last location's open levels done: the map", 23, false, 23, 5, {11, true, false}},
        {"the campaign's end", 24, false, 24, 6, {13, true, true}},
        {"the campaign's end with a comic", 24, true, 24, 6, {20, false, true}},
    };
    for (const Case& c : cases) {
        const A1_WinRoute r = a1_win_route(c.new_level, 24, c.comic, c.profile_level, bounds, 4, c.tantal);
        EXPECT_EQ(r.fade, c.route.fade) << c.what;
        EXPECT_EQ(r.halo, c.route.halo) << c.what;
        EXPECT_EQ(r.campaign_finished, c.route.campaign_finished) << c.what;
    }
}

TEST_F(Sequences, ALostLifeAndGameOverStoreAndSaveTheSameLevel) {
    struct Case {
        int lives, kind, fade, lives_after;
    };
    // Kind 1 takes three lives to two and fades with 25; kind 2 takes the last life and fades with
    // 13.
    for (const Case& c : {Case{3, 1, 25, 2}, Case{1, 2, 13, 0}}) {
        a1_board = A1_Board{};
        BuildField({"r g b"});
        seq.fades.clear();
        // The fade of the first pass would still count as playing, and the view would then refuse
        // the one this pass waits for.
        seq.playing = false;
        a1_board.current_level = 3;
        a1_board.lives = c.lives;
        a1_board.total_score = 700;
        // The profile starts on the level being played, so a loss that moved the player on or back
        // would show as a value other than 3.
        a0_profile.level[0] = 3;
        a1_level_end_begin(c.kind);
        EXPECT_TRUE(seq.fades.empty()) << "the text shows first";
        seq.texts_end = true;
        Frame();
        seq.texts_end = false;
        ASSERT_EQ(seq.fades, std::vector<int>{c.fade});
        EXPECT_EQ(a0_profile.level[0], 3) << c.kind;
        EXPECT_EQ(a0_profile.lives[0], c.lives_after) << c.kind;
        // Reading the file back shows that the values reached the disk and not just the profile in
        // memory.
        const std::string saved = SavedProfile();
        EXPECT_NE(saved.find("level_0 = 3;"), std::string::npos) << saved;
        EXPECT_NE(saved.find("lives_0 = " + std::to_string(c.lives_after) + ";"), std::string::npos) << saved;
        // The fade is over and the view would accept another, so a repeated request would show up
        // as a second entry.
        seq.playing = false;
        Frame();
        EXPECT_EQ(seq.fades.size(), 1u) << "one fade";
    }
}

// The text ends only once, so the finish has to remember that its fade is still owed and ask again
// in a later frame. If it asked only at the moment the text ended, one refusal would leave the
// level stuck.
TEST_F(Sequences, ARefusedLastFadeIsAskedForAgain) {
    a1_board.lives = 3;
    a1_level_end_begin(1);
    seq.texts_end = true;
    seq.accept_fades = false;
    Frame();
    EXPECT_TRUE(seq.fades.empty());
    seq.accept_fades = true;
    Frame();
    EXPECT_EQ(seq.fades, std::vector<int>{25});
}

// A win that brings a new trophy and fills the emerald counter: the
// trophies' fade takes the frame, the castle's is refused. The castle visit
// still comes, before the summary, once the trophies screen is left; a
// castle fade refused on its own is asked for again as well.
TEST_F(Sequences, ACastleVisitRefusedBehindTheTrophiesComesBeforeTheSummary) {
    // The first pass accepts the castle's fade as soon as the trophies are left; the second
    // refuses it one more time before letting it through.
    for (const bool refused_once : {false, true}) {
        a1_board = A1_Board{};
        BuildField({"r g b"});
        a1_board.time_limit_ms = 60000;
        a1_board.lives = 2;
        a1_board.emerald_fx_shown = true;
        // A win stores its progress in the profile, so the second pass needs a fresh one to start
        // from the same state.
        a0_reset_profile(0, false);
        a1_pending_trophy = 2;
        seq.fades.clear();
        seq.playing = false;
        a1_board.elapsed_ms = 60000;  // no time left: the bonus is counted at once
        a1_level_end_begin(0);
        seq.texts_end = true;
        // "level complete" and the bonus's captions end: progress stored, trophies asked for.
        for (int n = 0; n < 10 && a1_board.end_step < 3; ++n) Frame();
        seq.texts_end = false;
        ASSERT_EQ(a1_board.end_step, 3);
        // Fade 35 sets playing, so 44 is turned down in the same frame and leaves no entry.
        EXPECT_EQ(seq.fades, std::vector<int>{35}) << "the castle's fade was refused";
        Frame();
        EXPECT_EQ(a1_board.end_step, 3) << "nothing moves while the trophies' fade plays";
        seq.playing = false;  // back from the trophies screen
        seq.accept_fades = !refused_once;
        Frame();
        if (refused_once) {
            EXPECT_EQ(a1_board.end_step, 3) << "a refused castle fade keeps the summary waiting";
            seq.accept_fades = true;
            Frame();
        }
        // Both passes must give the same list, since the extra refusal in the second is not
        // recorded.
        EXPECT_EQ(seq.fades, (std::vector<int>{35, 44})) << refused_once;
        EXPECT_EQ(a1_board.end_step, 3) << refused_once;
        seq.playing = false;  // back from the castle
        Frame();
        EXPECT_EQ(a1_board.end_step, 4) << "then the summary";
        seq.playing = false;
        Frame();
        // Only 44 is counted here, so fades that belong to the summary do not disturb the check.
        EXPECT_EQ(std::count(seq.fades.begin(), seq.fades.end(), 44), 1) << "one castle visit";
    }
    a1_pending_trophy = -1;
}

TEST_F(Sequences, TheStartShowsTheTitleThenTheFieldComesInAndTheTimerFills) {
    a1_level_intro_begin(0);
    EXPECT_TRUE(a1_board.intro_running);
    EXPECT_EQ(seq.Played("start"), 1);
    // The limit is 60000, so the level opens with the timer one millisecond from its end;
    // timer_growth, checked at the end, marks its filling up.
    EXPECT_EQ(a1_board.elapsed_ms, 59999);
    EXPECT_TRUE(a1_bigtext_exists(A1_BT_LEVEL_TITLE));
    input.up = {A1_ACT_CONTINUE};
    a1_level_intro_skip();
    input.up.clear();
    EXPECT_EQ(seq.cut_short.size(), 1u) << "the click cuts the title's hold short";
    a1_level_intro_update();
    EXPECT_TRUE(a1_board.intro_running) << "the title still shows";
    // The click only shortened the title's hold. The intro moves on when the text has really
    // ended, which takes a text step followed by an intro update.
    seq.texts_end = true;
    a1_bigtext_update();
    a1_level_intro_update();
    EXPECT_FALSE(a1_board.intro_running);
    EXPECT_TRUE(a1_board.field_wave) << "the appear wave runs";
    EXPECT_TRUE(a1_board.timer_growth);
}

}  // namespace
