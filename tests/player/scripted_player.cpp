// The scripted player (see scripted_player.h). It wraps the game's input
// and update callbacks: the input first plans this frame's pointer and
// buttons for the board, then the game runs as it always does; the update
// afterwards watches the board for its end.
#include "tests/player/scripted_player.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/main.h"
#include "engine/core/main_callbacks.h"
#include "engine/gui/scrconv.h"
#include "engine/run/main_run.h"
#include "game/board/a1_board.h"
#include "game/board/a1_input.h"
#include "game/board/a1_state.h"
#include "game/screens/a13_start.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/player/board_hand.h"
#include "tests/player/player_home.h"

namespace player {
namespace {

constexpr int kFrameMs = 16;       // the test drive's frame time
// Time bonuses give time back, but a level played three times its limit
// and two minutes more is stuck.
constexpr int kSlackMs = 120000;
constexpr int kBoard = 1;          // the board's screen
constexpr int kAwayFrames = 3000;  // covered this long, it waits for what the player cannot give

enum class Phase { Loading, Playing, Ending, Done };

struct Run {
    int level = 1, difficulty = 1;
    Phase phase = Phase::Loading;
    BoardHand hand;
    int away_frames = 0;  // frames the board has been covered or off
    Result result;
    GameHooks game;
};
Run g_run;

// Opens the level for a fresh player once the start screen has loaded.
void OpenLevel() {
    if (a13_loading || a0_options.loading_progress < 100 || SCRCONV_IsPlaying()) return;
    if (a0_player_list.active < 0 && a0_add_player("Player") < 0) {
        g_run.result.failure = "no player could be made";
        MAIN_QuitFlag = true;
        return;
    }
    a0_options.game_mode = 0;
    a0_reset_profile(0, false);
    a0_profile.dif[0] = g_run.difficulty;
    a0_profile.level[0] = a0_profile.max_level[0] = g_run.level - 1;
    a0_profile.is_show_tips = false;
    a0_profile.is_show_help = false;
    // Trophies already won are not awarded again: no trophy screen, which
    // waits for a click, comes between the player and the board.
    for (bool& t : a0_profile.is_trophy) t = true;
    a13_close();
    a1_open();
    g_run.phase = Phase::Playing;
}

int Input() {
    if (g_run.phase == Phase::Playing) g_run.hand.Steer();
    return g_run.game.input();
}

void Stop() {
    g_run.phase = Phase::Done;
    MAIN_QuitFlag = true;
}

int Update() {
    const int r = g_run.game.update();
    A1_Board& b = a1_board;
    switch (g_run.phase) {
        case Phase::Loading: OpenLevel(); break;
        case Phase::Playing:
            if (b.end_running) {
                Result& res = g_run.result;
                res.ended = true;
                res.won = b.end_kind == 0 && b.goal_reached;
                res.time_left_ms = b.time_limit_ms - b.elapsed_ms;
                res.level_score = b.level_score;
                res.play_time_ms = b.play_time_ms;
                g_run.phase = res.won ? Phase::Ending : Phase::Done;
                if (!res.won) Stop();
            } else if (b.play_time_ms > 3LL * b.time_limit_ms + kSlackMs) {
                g_run.result.failure = "the level neither ended nor went on";
                Stop();
            } else if (++g_run.away_frames, MAIN_ScreenIsOn(kBoard) && !b.board_paused) {
                g_run.away_frames = 0;
            } else if (g_run.away_frames > kAwayFrames) {
                g_run.result.failure = "a window over the board waits for a click";
                Stop();
            }
            break;
        case Phase::Ending:
            // The time bonus is counted into the level's score.
            g_run.result.level_score = b.level_score;
            if (b.end_step >= 3 || !b.end_running) Stop();
            break;
        case Phase::Done: break;
    }
    return r;
}

}  // namespace

Result PlayLevel(const std::string& game_folder, int level, int difficulty) {
    Result failed;
    std::string home;
    if (!MakeHome(game_folder, kFrameMs, &home, &failed.failure)) return failed;

    g_run = Run{};
    g_run.level = level;
    g_run.difficulty = difficulty;
    a1_input_use(&g_run.hand);
    RunGame(Input, Update, &g_run.game);
    if (!g_run.result.ended && g_run.result.failure.empty())
        g_run.result.failure = MAIN_ProcessStatus() != 0 ? "the game stopped (see Oltravia.log)" : "the game ended";
    g_run.result.turns = g_run.hand.Turns();
    if (!g_run.result.failure.empty())
        for (const std::string& line : LogLines(home, "ERROR")) std::fprintf(stderr, "%s\n", line.c_str());
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return g_run.result;
}

}  // namespace player
