// The level start and finish sequences and the finish check (see
// a1_sequences.h). Both sequences are small state machines: the board
// update advances them, the ends of their big texts move them on, and a
// released continue act cuts a held text short.
//
// Start (board): 0 title text -> 1 appear wave, timer growth, done.
// Start (mosaic): 0 start box -> 1 growth -> 2 GO, done.
// Finish (board win): 1 texts, lives, fade-out -> 2 time bonus count-up ->
//   3 progress saved, trophy or castle visit -> 4 summary -> 5 where next.
// Finish (life lost): 0 text, progress saved -> 1 the level again.
// Finish (game over): 0 texts -> 1 progress saved, the game ends.
// Finish (mosaic): 0 text -> 1 box -> 2 progress saved -> 3 the map.
#include "game/board/a1_sequences.h"

#include "engine/core/log.h"
#include "game/board/a1_bigtext.h"
#include "game/board/a1_board.h"
#include "game/board/a1_hud.h"
#include "game/board/a1_input.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1m_rules.h"
#include "game/board/a1_random.h"
#include "game/board/a1_score.h"
#include "game/board/a1_state.h"
#include "game/board/a1_trophies.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/board/a1_waves.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a21_wallpapers.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a7_level_summary.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

// Set just before the last fade of a win, a game over and both mosaic finishes; a lost life leaves
// it as it was.
bool a1_campaign_finished = false;

namespace {

// Transition ids the finish starts.
constexpr int kFadeMap = 11;
constexpr int kFadeGameEnd = 13;
constexpr int kFadeComics = 20;
constexpr int kFadeBoard = 25;
constexpr int kFadeTrophies = 35;
constexpr int kFadeCastle = 44;
// Size of the bounds array in WinRoute; a larger tuned count is cut to it.
constexpr int kMaxLocations = 16;

// The values of end_kind. The board treats whatever is neither of the first two as game over, the
// mosaic whatever is not a win as a loss.
enum { kWin = 0, kLoseLife = 1, kGameOver = 2 };

int Mode() { return a0_options.game_mode; }
int Difficulty() { return a0_profile.dif[Mode()]; }
bool Mosaic() { return a1_board.level_mode == 1; }

int TimeBonusPoints() {
    int points = 0;
    // The table is indexed by difficulty plus one, so difficulty 0 reads entry 1.
    a1_need_int({"a1_score", "A1_SCORE_TIMEBONUS", Difficulty() + 1}, points);
    return points;
}

void FadeWithHalo(int id) {
    a1_view().Halo();
    a1_view().Fade(id);
}

// The fade that ends the finish. The transition module refuses a fade
// while another plays; a refused one is asked for again on a later frame
// rather than leaving the level standing with its progress stored.
void FinalFade(int id, bool halo) {
    A1_Board& b = a1_board;
    if (halo) a1_view().Halo();
    a1_view().Fade(id);
    // Whether the fade was accepted is read from the transition state right after asking. This
    // works because a1_level_end_step and a1_level_end_update both return while a transition
    // plays; otherwise a foreign fade would pass for this one. The id and halo are kept so that
    // the update can repeat the same request.
    b.end_fade_requested = a1_view().TransitionPlaying();
    b.end_fade_retry = b.end_fade_requested ? 0 : id;
    b.end_fade_halo = halo;
}

// Cuts the text of the current wait short, when it exists.
void CutShort(int kind) {
    const int slot = a1_bigtext_find(kind);
    if (slot >= 0) a1_view().BigTextCutShort(slot);
}

// The level passed is the one to store, not the one just played: a win passes current_level + 1, a
// loss current_level.
void SaveProgress(int level) {
    if (Mosaic())
        a1m_progress_store(level);
    else
        a1_progress_store(level);
    a0_save_profile();
}

// ---------------------------------------------------------------------------
// Start
// ---------------------------------------------------------------------------

void IntroStep() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    if (!Mosaic()) {
        switch (b.intro_step) {
            case 0:
                view.PlaySound("start");
                // One millisecond short of the limit, because a1_level_end_check takes elapsed_ms
                // >= time_limit_ms as time run out, and on the board that check is live again as
                // soon as step 1 has switched the timer growth on.
                b.elapsed_ms = b.time_limit_ms - 1;
                a1_bigtext_add("", 0, 0, A1_BT_LEVEL_TITLE, 0);
                break;
            case 1:
                a1_field_appear();
                b.timer_growth = true;
                // The sequence is over at once; it waits for neither the wave nor the timer
                // growth.
                b.intro_running = false;
                break;
        }
        return;
    }
    switch (b.intro_step) {
        case 0:
            b.elapsed_ms = b.time_limit_ms - 1;
            if (!a11_skip_start_box) a11_open(8, a1m_state.picture);
            // Used up here, so the flag skips the box for one start only.
            a11_skip_start_box = false;
            break;
        case 1:
            b.timer_growth = true;
            view.PlaySound("mosaic_start");
            break;
        case 2:
            // Unlike the board, the mosaic keeps the sequence running until the timer growth and
            // the slide-in are done, which also holds off the finish check until then.
            b.intro_running = false;
            a1_view().MosaicGo();
            view.PlaySound("big_text_go");
            break;
    }
}

// ---------------------------------------------------------------------------
// Finish: board win
// ---------------------------------------------------------------------------

void AwardLives() {
    A1_Board& b = a1_board;
    if (b.lives_award <= 0) return;
    b.lives += b.lives_award;
    // A0_MAX_LIVES is itself out of reach: the count stops one below it, however large the award.
    if (b.lives >= A0_MAX_LIVES) b.lives = A0_MAX_LIVES - 1;
    a1_view().AddFlySprite("geroy_active_sprite", "add_life", -1000, -1000, -1000, -1000);
    a1_view().FlyTextFx("text_add_life", "add_life_text");
    a1_view().AddParticle("a1_award_lives", -1000, -1000);
}

void TimeBonusStart() {
    A1_Board& b = a1_board;
    // Whole seconds count and a negative rest gives nothing: 12900 ms left at 50 points a second
    // makes a total of 600.
    const int seconds_left = (b.time_limit_ms - b.elapsed_ms) / 1000;
    b.timebonus_total = (seconds_left > 0 ? seconds_left : 0) * TimeBonusPoints();
    // Three running values: the clock time already run off, the points it is worth, and the shown
    // points, which follow in fixed steps.
    b.timebonus_counted = b.timebonus_shown = b.timebonus_ms = 0;
    b.timebonus_scored = false;
    a1_bigtext_add("", 0, 0, A1_BT_TIME_BONUS_1, 0);
}

// The counted bonus goes to the score, once.
void TimeBonusScore() {
    // Both the count and a1_level_end_next_step end up here, so the flag keeps the bonus from
    // being added twice. It adds the counted points, not the total; a path that ends the count
    // early must first raise them to the total.
    A1_Board& b = a1_board;
    if (b.timebonus_scored) return;
    b.timebonus_scored = true;
    a1_score_add(b.timebonus_counted);
    b.timebonus_shown = b.timebonus_counted;
}

// Called on each update of win step 2. Nothing is counted until the second stage's text exists;
// from then on the level clock is run forward to its limit and the time it covers is turned into
// points.
void TimeBonusCount() {
    A1_Board& b = a1_board;
    const int slot = a1_bigtext_find(A1_BT_TIME_BONUS_2);
    if (slot < 0) {
        // The count's text went on to its last stage by its own clock: what
        // is left of the bonus is counted at once, so none of it is lost.
        if (!b.timebonus_scored && a1_bigtext_exists(A1_BT_TIME_BONUS_3)) {
            b.elapsed_ms = b.time_limit_ms;
            b.timebonus_counted = b.timebonus_total;
            TimeBonusScore();
        }
        return;
    }
    if (b.elapsed_ms >= b.time_limit_ms) {
        // The same text slot turns into the last stage, so the next call finds no second stage
        // and, with the bonus scored, does nothing more.
        b.bigtexts[slot].kind = A1_BT_TIME_BONUS_3;
        a1_view().BigTextStart(slot, "a1_freetext_timebonus_3");
        TimeBonusScore();
        return;
    }
    // Clock time to run off in this frame: a factor of 20 and a frame of 16 ms take 320 ms.
    int d = a1_named_int("a1_timebonus_vel_k", Difficulty()) * a1_frame_ms();
    // Cut to what is left, so the time run off adds up to exactly the time that remained and the
    // points end at the total set in TimeBonusStart.
    if (b.elapsed_ms + d > b.time_limit_ms) d = b.time_limit_ms - b.elapsed_ms;
    b.elapsed_ms += d;
    b.timebonus_ms += d;
    // Divided before multiplying, so points come by whole seconds: 1999 ms is still worth one
    // second.
    b.timebonus_counted = b.timebonus_ms / 1000 * TimeBonusPoints();
    const int step = a1_named_int("a1_score_timebonus_d", 0);
    // At most one step and one sound a call, so the shown value may lag behind; TimeBonusScore
    // brings it level at the end. A step of 0 or less switches this off.
    if (step > 0 && b.timebonus_counted - b.timebonus_shown > step) {
        a1_view().PlaySound("time_bonus");
        b.timebonus_shown += step;
    }
}

// Does not score by itself: it puts the clock at its limit, and the next TimeBonusCount then
// changes the text and adds the bonus.
void TimeBonusSkip() {
    A1_Board& b = a1_board;
    if (!a1_bigtext_exists(A1_BT_TIME_BONUS_2)) return;
    b.elapsed_ms = b.time_limit_ms;
    b.timebonus_counted = b.timebonus_shown = b.timebonus_total;
}

// The castle visit of a level that filled the emerald counter. While the
// trophies screen's fade plays the castle's is refused, so it stays due and
// is asked for again once no transition plays; the summary waits for it.
void CastleVisit() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    if (!b.castle_visit_due || view.TransitionPlaying()) return;
    char caption[256] = "";
    a1_read_text({"GUI", "texts", "screen_loading"}, caption, sizeof caption);
    view.Halo();
    view.FadeCaption("font_medium_white", caption);
    view.Fade(kFadeCastle);
    // No transition playing after the request means it was refused, so the visit stays due.
    b.castle_visit_due = !view.TransitionPlaying();
}

void WinStore() {
    A1_Board& b = a1_board;
    b.shown_score = b.total_score;
    // An index outside the range, such as -1, awards nothing. The avatar goes into the profile
    // before SaveProgress so that the same save includes it.
    if (b.award_avatar >= 0 && b.award_avatar < a1_named_int("a1_max_avatars", 0))
        a0_profile.avatar_num[Mode()] = b.award_avatar;
    // Stored here although current_level itself is raised only in WinRoute, so the win is kept
    // even if the player does not get past the summary.
    SaveProgress(b.current_level + 1);
    if (a1_pending_trophy >= 0 && a1_pending_trophy < A0_TROPHIES && !a0_profile.is_trophy[a1_pending_trophy])
        FadeWithHalo(kFadeTrophies);
    b.castle_visit_due = b.emerald_fx_shown;
    // When the trophies fade has just started this returns without asking, and a1_level_end_update
    // tries again later.
    CastleVisit();
    a1_icarus_targeting = false;
    a1_perseus_targeting = false;
}

void WinRoute() {
    A1_Board& b = a1_board;
    b.field_wave = false;
    b.won_freeze = false;
    // Raised in the last step because the store and the summary before it work with the level just
    // won.
    b.current_level += 1;
    int bounds[kMaxLocations] = {};
    int locations = a1_named_int("a1_max_locations", 0);
    // Keeps the loop below within the bounds array.
    if (locations > kMaxLocations) locations = kMaxLocations;
    for (int i = 0; i < locations; ++i) bounds[i] = a1_named_int("a1_max_level_in_location", i);
    const int profile_level = a0_profile.level[Mode()];
    const A1_WinRoute r =
        a1_win_route(b.current_level, a1_named_int("a1_max_levels", 0), a23_find_comics(profile_level) >= 0,
                     profile_level, bounds, locations, a1_named_int("a1_tantal_open_levels", 0));
    // Set before the fade is asked for, so it already holds when the transition begins.
    a1_campaign_finished = r.campaign_finished;
    FinalFade(r.fade, r.halo);
}

void WinStep() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    switch (b.end_step) {
        case 0:
            // Step 0 has no actions of its own. The step must be raised before the call, or it
            // would call itself without end.
            b.end_step = 1;
            WinStep();
            break;
        case 1:
            a1_trophy_reshuffle_due = a1_trophy_heroes_due = a1_trophy_level_emeralds_due = true;
            view.PlaySound("level_win");
            view.CursorVisible(true);
            a1_bigtext_add("", 0, 0, A1_BT_LEVEL_COMPLETE, 0);
            view.PlayMusic("music_endlevel");
            AwardLives();
            a1_field_fade();
            break;
        case 2:
            // This mode has no time limit (a1_level_end_check skips it too), so there is no time
            // left to reward and the finish goes straight to the store.
            if (Mode() == 1) {
                b.end_step = 3;
                WinStep();
                break;
            }
            TimeBonusStart();
            break;
        case 3: WinStore(); break;
        case 4: {
            // Filled before WinRoute raises the level, so the summary gets the number of the level
            // just won.
            level_result r;
            r.level = b.current_level;
            r.game_mode = Mode();
            r.score = b.level_score;
            r.time = b.play_time_ms;
            a7_open(r);
            break;
        }
        case 5: WinRoute(); break;
    }
}

// ---------------------------------------------------------------------------
// Finish: a life lost, game over
// ---------------------------------------------------------------------------

void LoseLife() {
    A1_Board& b = a1_board;
    // Stops at 0, so a loss with no lives left does not go negative.
    b.lives = b.lives > 0 ? b.lives - 1 : 0;
    a1_view().AddParticle("a1_lose_life", -1000, -1000);
}

void LoseStep() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    if (b.end_step == 0) {
        LoseLife();
        view.CursorVisible(true);
        // Stores the same level, since it is to be played again.
        SaveProgress(b.current_level);
        a1_bigtext_add("", 0, 0, A1_BT_LIFE_LOST, 0);
        view.PlaySound("lose_life");
    } else if (b.end_step == 1) {
        // FinalFade sets either the requested or the retry field, and both stop further steps, so
        // this runs once and end_step stays at 1.
        FinalFade(kFadeBoard, false);
    }
}

void GameOverStep() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    if (b.end_step == 0) {
        LoseLife();
        a1_bigtext_add("", 0, 0, A1_BT_GAME_OVER, 0);
        view.PlaySound("gameover");
        view.PlaySound("gameover_2");
    } else if (b.end_step == 1) {
        view.CursorVisible(true);
        // Saved once the text is gone, whereas a lost life saves while its text is still up.
        SaveProgress(b.current_level);
        a1_campaign_finished = false;
        FinalFade(kFadeGameEnd, false);
    }
}

// ---------------------------------------------------------------------------
// Finish: mosaic
// ---------------------------------------------------------------------------

void MosaicWinStep() {
    A1_Board& b = a1_board;
    A1_View& view = a1_view();
    switch (b.end_step) {
        case 0:
            view.PlaySound("level_win");
            view.CursorVisible(true);
            a1_bigtext_add("", 0, 0, A1_BT_MOSAIC_COMPLETE, 0);
            break;
        case 1: a11_open(9, a1m_state.picture); break;
        case 2: {
            SaveProgress(b.current_level + 1);
            const int w = b.award_wallpaper;
            // The tuned count limits what can be awarded and A0_MAX_WALLPAPERS the index into the
            // profile's array; both must hold. A wallpaper already owned is not opened again.
            if (w >= 0 && w < a1_named_int("a21_max_wallpapers", 0) && w < A0_MAX_WALLPAPERS &&
                !a0_profile.is_wallpaper[w]) {
                a0_profile.is_wallpaper[w] = true;
                a21_open(w);
            }
            break;
        }
        case 3:
            // Raised first, so the comparison below is with the next level's number: it equals the
            // level count once the last level is won.
            b.current_level += 1;
            a1_campaign_finished = b.current_level == a1_named_int("a1_max_levels", 0);
            FinalFade(kFadeMap, true);
            break;
    }
}

void MosaicLoseStep() {
    A1_Board& b = a1_board;
    switch (b.end_step) {
        case 0:
            a1_view().PlaySound("lose_life");
            SaveProgress(b.current_level);
            a1_bigtext_add("", 0, 0, A1_BT_MOSAIC_LOST, 0);
            break;
        case 1: a11_open(10, a1m_state.picture); break;
        case 2:
            b.current_level += 1;
            a1_campaign_finished = false;
            FinalFade(kFadeMap, true);
            break;
    }
}

// A step's actions run once, on entering it. The update waits for the step's text or box to go and
// then calls this.
void Next() {
    ++a1_board.end_step;
    a1_level_end_step();
}

}  // namespace

// Works from its arguments alone. The order of the tests is the order of precedence: end of the
// campaign, then a comic, then the end of a location, else the next level on the board.
A1_WinRoute a1_win_route(int new_level, int max_levels, bool comic, int profile_level, const int* bounds,
                         int locations, int tantal_open_levels) {
    // The campaign is finished in both cases; a comic only changes which fade comes first and
    // drops the halo.
    if (new_level == max_levels) return comic ? A1_WinRoute{kFadeComics, false, true} : A1_WinRoute{kFadeGameEnd, true, true};
    if (comic) return {kFadeComics, false, false};
    // Without locations there is no last index to use below, so play goes on at the board.
    if (locations <= 0) return {kFadeBoard, false, false};
    const int won = profile_level - 1;
    // A level beyond every bound counts to the last location; otherwise the first bound not below
    // the level picks it.
    int m = locations - 1;
    for (int i = 0; i < locations; ++i)
        if (profile_level <= bounds[i]) {
            m = i;
            break;
        }
    // With bounds 10, 20, 30 and profile level 19, m is 1 and won is 18, which equals 20 - 2, so
    // the map is next. The last location counts from the bound before it instead: with 5 open
    // levels, profile level 25 gives won 24, and 24 - 20 equals 5 - 1. A single location has no
    // bound before it and uses the plain rule.
    const bool last_of_location = m == locations - 1 && m > 0 ? won - bounds[m - 1] == tantal_open_levels - 1
                                                               : won == bounds[m] - 2;
    return last_of_location ? A1_WinRoute{kFadeMap, true, false} : A1_WinRoute{kFadeBoard, false, false};
}

void a1_level_finish_reset() { a1_level_end_reset(); }

// Both fade fields have to go as well as the step: either one left set would keep
// a1_level_end_step from doing anything.
void a1_level_end_reset() {
    A1_Board& b = a1_board;
    b.end_running = false;
    b.end_step = 0;
    b.end_fade_requested = false;
    b.end_fade_retry = 0;
    b.castle_visit_due = false;
}

void a1_level_intro_reset() {
    a1_board.intro_running = false;
    a1_board.intro_step = 0;
}

// The board's pools and particles are emptied when the board closes.
void a1_pools_clear() {}

void a1_level_intro_begin(int kind) {
    A1_Board& b = a1_board;
    // A start already running is not restarted, so repeated calls do no harm. Step 0 runs at once,
    // within this call.
    if (b.intro_running) return;
    b.intro_running = true;
    b.intro_kind = kind;
    b.intro_step = 0;
    a1_level_intro_step();
}

void a1_level_intro_step() { IntroStep(); }

// Decides when the current step is over: the title text has gone, the start box no longer pauses
// the board, or both the timer growth and the mosaic's slide-in are done. The board's step 1 needs
// no test because it ends the sequence itself.
void a1_level_intro_update() {
    A1_Board& b = a1_board;
    if (!b.intro_running) return;
    bool next = false;
    if (!Mosaic())
        next = b.intro_step == 0 && !a1_bigtext_exists(A1_BT_LEVEL_TITLE);
    else if (b.intro_step == 0)
        next = !b.board_paused;
    else if (b.intro_step == 1)
        next = !b.timer_growth && a1m_slide_in_done();
    if (!next) return;
    ++b.intro_step;
    a1_level_intro_step();
}

void a1_level_intro_skip() {
    const A1_Board& b = a1_board;
    if (!b.intro_running || Mosaic() || b.intro_step != 0) return;
    // Touches only the text; the step moves on when a1_level_intro_update finds the text gone.
    if (a1_input().Up(A1_ACT_CONTINUE)) CutShort(A1_BT_LEVEL_TITLE);
}

void a1_level_end_begin(int kind) {
    A1_Board& b = a1_board;
    // The first finish begun stands: a later call cannot turn a win into a loss or restart its
    // steps.
    if (b.end_running) return;
    if (kind == kWin) LOG_Message(LOG_INFO, "A1", "a1_level_end_begin", "level %i complete", b.current_level + 1);
    b.end_running = true;
    b.end_kind = kind;
    b.end_step = 0;
    b.end_fade_requested = false;
    b.end_fade_retry = 0;
    b.castle_visit_due = false;
    a1_view().Cursor("cursor_menu");
    a1_level_end_step();
}

void a1_level_end_step() {
    A1_Board& b = a1_board;
    // No step runs over a transition, nor once the last fade has been asked for, whether it was
    // accepted or waits to be repeated.
    if (!b.end_running || b.end_fade_requested || b.end_fade_retry || a1_view().TransitionPlaying()) return;
    if (Mosaic())
        (b.end_kind == kWin ? MosaicWinStep : MosaicLoseStep)();
    else if (b.end_kind == kWin)
        WinStep();
    else if (b.end_kind == kLoseLife)
        LoseStep();
    else
        GameOverStep();
}

void a1_level_end_update() {
    A1_Board& b = a1_board;
    if (!b.end_running) return;
    if (b.end_fade_requested || a1_view().TransitionPlaying()) return;
    // Reached with no transition playing, so the repeated request has a free slot. Returning keeps
    // the step from moving on as well.
    if (b.end_fade_retry) {
        FinalFade(b.end_fade_retry, b.end_fade_halo);
        return;
    }
    if (Mosaic()) {
        const int text = b.end_kind == kWin ? A1_BT_MOSAIC_COMPLETE : A1_BT_MOSAIC_LOST;
        // Step 0 waits for its text to end, the later steps for their window to stop pausing the
        // board.
        if ((b.end_step == 0 && !a1_bigtext_exists(text)) || (b.end_step >= 1 && !b.board_paused)) Next();
        return;
    }
    switch (b.end_kind) {
        case kWin:
            // Step 2 does not move on here; a1_level_end_next_step does that. In step 3 a castle
            // visit still due holds back the summary, and once its fade is accepted the transition
            // test above waits until it has played out. Step 4 waits for the summary to release
            // the board.
            if (b.end_step == 1 && !a1_bigtext_exists(A1_BT_LEVEL_COMPLETE)) Next();
            else if (b.end_step == 2) TimeBonusCount();
            else if (b.end_step == 3 && b.castle_visit_due) CastleVisit();
            else if (b.end_step == 3 || (b.end_step == 4 && !b.board_paused)) Next();
            break;
        case kLoseLife:
            if (!a1_bigtext_exists(A1_BT_LIFE_LOST)) Next();
            break;
        default:
            if (!a1_bigtext_exists(A1_BT_GAME_OVER)) Next();
    }
}

// Moves the win on from the time bonus to the store; in any other step or kind of finish it does
// nothing.
void a1_level_end_next_step() {
    A1_Board& b = a1_board;
    if (!b.end_running || Mosaic() || b.end_kind != kWin || b.end_step != 2) return;
    // Has no effect if the count has already scored.
    TimeBonusScore();
    Next();
}

// Skipping leaves end_step alone: it shortens the text or completes the count, and the usual waits
// then move the finish on.
void a1_level_end_skip() {
    const A1_Board& b = a1_board;
    if (!b.end_running || a1_view().TransitionPlaying() || !a1_input().Up(A1_ACT_CONTINUE)) return;
    if (Mosaic()) {
        if (b.end_step == 0) CutShort(b.end_kind == kWin ? A1_BT_MOSAIC_COMPLETE : A1_BT_MOSAIC_LOST);
        return;
    }
    switch (b.end_kind) {
        case kWin:
            if (b.end_step == 1) CutShort(A1_BT_LEVEL_COMPLETE);
            if (b.end_step == 2) TimeBonusSkip();
            break;
        case kLoseLife: CutShort(A1_BT_LIFE_LOST); break;
        default: CutShort(A1_BT_GAME_OVER);
    }
}

void a1_level_end_check() {
    A1_Board& b = a1_board;
    if (b.intro_running || b.end_running) return;
    if (Mosaic()) {
        // Tested before the clock, so placing the last piece in the very frame the time runs out
        // still wins.
        if (a1m_all_placed())
            a1_level_end_begin(kWin);
        else if (b.elapsed_ms >= b.time_limit_ms)
            a1_level_end_begin(kLoseLife);
        return;
    }
    // For the board only running out of time is decided here, and a mode without a time limit, a
    // cleared field or pending time rules that out.
    if (Mode() == 1 || b.field_clear || b.time_pending) return;
    // LoseLife takes one life afterwards: with 2 lives the level is played again with 1, while
    // with 1 none would be left and the game is over.
    if (b.elapsed_ms >= b.time_limit_ms) a1_level_end_begin(b.lives >= 2 ? kLoseLife : kGameOver);
}
