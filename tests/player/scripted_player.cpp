// The scripted player (see scripted_player.h). It wraps the game's input
// and update callbacks: the input first plans this frame's pointer and
// buttons for the board, then the game runs as it always does; the update
// afterwards watches the board for its end.
#include "tests/player/scripted_player.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/main.h"
#include "engine/core/main_callbacks.h"
#include "engine/gui/scrconv.h"
#include "engine/run/main_run.h"
#include "game/board/a1_board.h"
#include "game/board/a1_flights.h"
#include "game/board/a1_input.h"
#include "game/board/a1_moves.h"
#include "game/board/a1_neighbours.h"
#include "game/board/a1_state.h"
#include "game/screens/a13_start.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

namespace player {
namespace {

constexpr int kFrameMs = 16;       // the test drive's frame time
// Time bonuses give time back, but a level played three times its limit
// and two minutes more is stuck.
constexpr int kSlackMs = 120000;
constexpr int kNeighbourMode = 5;  // every in-field neighbour
constexpr int kBoard = 1;          // the board's screen
constexpr int kAwayFrames = 3000;  // covered this long, it waits for what the player cannot give

// The acts the board reads this frame.
class Hand : public A1_InputSource {
public:
    bool hold = false, release = false;
    int x = 0, y = 0;
    bool Down(A1_Act act) override { return hold && (act == A1_ACT_HOLD); }
    bool Up(A1_Act act) override { return release && (act == A1_ACT_CLICK || act == A1_ACT_BOARD_CLICK); }
    bool Chord(int) override { return false; }
    int X() override { return x; }
    int Y() override { return y; }
};

enum class Phase { Loading, Playing, Ending, Done };

struct Run {
    int level = 1, difficulty = 1;
    Phase phase = Phase::Loading;
    Hand hand;
    std::vector<std::pair<int, int>> path;
    std::size_t next = 0;
    bool releasing = false;
    int away_frames = 0;  // frames the board has been covered or off
    Result result;
    int (*input)() = nullptr;
    int (*update)() = nullptr;
};
Run g_run;

bool Resting() {
    const A1_Board& b = a1_board;
    for (int i = 0; i < A1_CELLS; ++i)
        if (b.cells[i].exists && b.elements[i].moving) return false;
    return true;
}

// Nothing moves and no turn resolves: a chain may be drawn, as a player
// would while the collected elements are still flying.
bool ReadyForAMove() {
    const A1_Board& b = a1_board;
    return !b.intro_running && !b.end_running && !b.board_paused && !b.goal_reached && !b.level_won &&
           b.turn_state == A1_TURN_IDLE && !b.field_wave && !b.won_freeze && !b.hero_shots_flying &&
           !b.no_moves && !b.chain_started && !a1_icarus_targeting && !a1_perseus_targeting && Resting();
}

bool Neighbours(const A1_MoveMember& a, const A1_MoveMember& b) {
    a1_hex_neighbours(a.col, a.row, 0, kNeighbourMode);
    for (const auto& n : a1_board.neighbours[kNeighbourMode])
        if (n[0] == b.col && n[1] == b.row) return true;
    return false;
}

// The longest chain through the largest group the move search finds.
std::vector<std::pair<int, int>> Plan() {
    static A1_MoveMember groups[A1_MOVE_GROUPS][A1_GROUP_MEMBERS];
    const int found = a1_moves_list(groups);
    std::vector<std::pair<int, int>> best;
    for (int g = 0; g < found && g < A1_MOVE_GROUPS; ++g) {
        std::vector<A1_MoveMember> members;
        for (const A1_MoveMember& m : groups[g])
            if (m.used) members.push_back(m);
        if (members.size() <= best.size()) continue;
        const std::vector<int> order = LongestPath(static_cast<int>(members.size()), [&](int i, int j) {
            return Neighbours(members[i], members[j]);
        });
        if (order.size() <= best.size()) continue;
        best.clear();
        for (int i : order) best.emplace_back(members[i].col, members[i].row);
    }
    return best;
}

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

void Steer() {
    Hand& h = g_run.hand;
    h.hold = h.release = false;
    if (g_run.releasing) {
        h.release = true;
        g_run.releasing = false;
        ++g_run.result.turns;
        return;
    }
    if (g_run.next >= g_run.path.size()) {
        g_run.path.clear();
        g_run.next = 0;
        if (!ReadyForAMove()) return;
        g_run.path = Plan();
        if (g_run.path.size() < 3) {
            g_run.path.clear();
            return;
        }
    }
    const auto [col, row] = g_run.path[g_run.next++];
    h.hold = true;
    h.x = a1_cell(col, row).x;
    h.y = a1_cell(col, row).y;
    if (g_run.next >= g_run.path.size()) g_run.releasing = true;
}

int Input() {
    if (g_run.phase == Phase::Playing) Steer();
    return g_run.input();
}

void Stop() {
    g_run.phase = Phase::Done;
    MAIN_QuitFlag = true;
}

int Update() {
    const int r = g_run.update();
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
    namespace fs = std::filesystem;
    char home_template[] = "/tmp/oltravia-player-XXXXXX";
    const char* made = ::mkdtemp(home_template);
    Result failed;
    if (!made) {
        failed.failure = "no home folder";
        return failed;
    }
    const std::string home = made;
    const std::string drive = home + "/drive.txt";
    std::ofstream(drive) << "fixed_ms " << kFrameMs << "\n";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    ::setenv("OLTRAVIA_DRIVE", drive.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    fs::current_path(game_folder, ec);
    if (ec) {
        failed.failure = "no game folder " + game_folder;
        fs::remove_all(home, ec);
        return failed;
    }

    g_run = Run{};
    g_run.level = level;
    g_run.difficulty = difficulty;
    a0_configure_engine();
    g_run.input = MAIN_Callbacks.input;
    g_run.update = MAIN_Callbacks.update;
    MAIN_Callbacks.input = Input;
    MAIN_Callbacks.update = Update;
    a1_input_use(&g_run.hand);
    MAIN_Run(nullptr, nullptr, nullptr, 0);
    a1_input_use(nullptr);
    if (!g_run.result.ended && g_run.result.failure.empty())
        g_run.result.failure = MAIN_ProcessStatus() != 0 ? "the game stopped (see Oltravia.log)" : "the game ended";
    if (!g_run.result.failure.empty()) {
        const std::string log = home + "/Documents/My Games/Quellmoor/Oltravia/Oltravia.log";
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.find("ERROR") != std::string::npos) std::fprintf(stderr, "%s\n", line.c_str());
    }
    fs::remove_all(home, ec);
    return g_run.result;
}

}  // namespace player
