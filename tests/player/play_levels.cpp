// The scripted player's program: plays board levels of the campaign one by
// one, each in a process of its own, and prints one line a level.
//   oltravia_player [-d DIFFICULTY] [-j JOBS] [LEVEL ...]
// Without levels it plays every board level of the campaign. DIFFICULTY is
// 0 easy, 1 normal (the default), 2 hard; JOBS levels play at once (1 by
// default). The exit status is 0 when every
// level played was won, 1 otherwise.
//   oltravia_player --campaign [-d DIFFICULTY] [-s FOLDER]
// plays the whole campaign from the first start to the high-score entry,
// one line a step (with -s a snapshot of every screen it meets in FOLDER);
// the exit status is 0 when the high score was entered and saved and the
// log holds no error line.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "tests/player/campaign.h"
#include "tests/player/scripted_player.h"

namespace {

constexpr int kWon = 0, kLost = 3, kFailed = 4;

// The board levels of the campaign: levels_mode 0 up to the last level.
std::vector<int> BoardLevels(const std::string& game) {
    std::vector<int> levels;
    try {
        KVLE_LuaState data;
        data.Open();
        data.DoFile((game + "/q_gamedata.lua").c_str());
        // Every level has its mode; the first without one is past the last.
        for (int n = 1;; ++n) {
            int mode = 0;
            try {
                mode = data.GetGlobal("levels_mode").IndexByName(("level_" + std::to_string(n)).c_str()).ToInt();
            } catch (const KVLE_LuaError&) {
                break;
            }
            if (mode == 0) levels.push_back(n);
        }
    } catch (const KVLE_LuaError& e) {
        std::fprintf(stderr, "oltravia_player: %s\n", e.Message().c_str());
    }
    return levels;
}

// One level in a child process whose line comes back through a pipe.
struct Child {
    int level = 0;
    pid_t pid = -1;
    int out = -1;
};

Child Start(const std::string& game, int level, int difficulty) {
    Child c;
    c.level = level;
    int fds[2];
    if (::pipe(fds) != 0) return c;
    std::fflush(stdout);
    c.pid = ::fork();
    if (c.pid == 0) {
        // A player whose program is stopped stops too.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        const player::Result r = player::PlayLevel(game, level, difficulty);
        char line[256];
        if (!r.failure.empty())
            std::snprintf(line, sizeof line, "level %2i: failed, %s\n", level, r.failure.c_str());
        else
            std::snprintf(line, sizeof line, "level %2i: %s, %5.1f s left after %5.1f s, level score %6i, %3i turns\n",
                          level, r.won ? "won " : "lost", r.time_left_ms / 1000.0, r.play_time_ms / 1000.0,
                          r.level_score, r.turns);
        const ssize_t written = ::write(fds[1], line, std::strlen(line));
        ::_exit(written < 0 || !r.failure.empty() ? kFailed : r.won ? kWon : kLost);
    }
    ::close(fds[1]);
    c.out = fds[0];
    return c;
}

// Waits for the child; prints its line; its outcome.
int Finish(const Child& c) {
    std::string line;
    char buf[256];
    for (ssize_t n; c.out >= 0 && (n = ::read(c.out, buf, sizeof buf)) > 0;) line.append(buf, static_cast<std::size_t>(n));
    if (c.out >= 0) ::close(c.out);
    int status = 0;
    const bool ended = c.pid > 0 && ::waitpid(c.pid, &status, 0) == c.pid && WIFEXITED(status);
    if (!ended || line.empty()) {
        std::printf("level %2i: failed, the player's process ended abnormally\n", c.level);
        return kFailed;
    }
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
    return WEXITSTATUS(status);
}

int Campaign(const std::string& game, int difficulty, const std::string& snapshots) {
    const player::CampaignResult r = player::PlayCampaign(game, difficulty, snapshots);
    for (const std::string& line : r.errors) std::printf("log: %s\n", line.c_str());
    if (!r.failure.empty()) std::printf("campaign: failed, %s\n", r.failure.c_str());
    if (!r.Passed() && !r.steps.empty()) std::printf("campaign: the last step was \"%s\"\n", r.steps.back().c_str());
    std::printf("campaign: %i levels won, %i lives lost, %s, high score %s, %zu error lines in the log\n",
                r.levels_won, r.lives_lost, r.finished ? "finished" : "not finished",
                r.high_score_saved ? "saved" : "not saved", r.errors.size());
    return r.Passed() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string game = OLTRAVIA_GAME_DIR;
    int difficulty = 1, jobs = 1;
    bool campaign = false;
    std::string snapshots;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--campaign") {
            campaign = true;
        } else if (a == "-s" && i + 1 < argc) {
            snapshots = argv[++i];
        } else if (a == "-d" && i + 1 < argc) {
            difficulty = std::atoi(argv[++i]);
        } else if (a == "-j" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a.find_first_not_of("0123456789") == std::string::npos && !a.empty()) {
            levels.push_back(std::atoi(a.c_str()));
        } else {
            std::fprintf(stderr, "usage: %s [-d DIFFICULTY] [-j JOBS] [LEVEL ...]\n"
                                 "       %s --campaign [-d DIFFICULTY] [-s FOLDER]\n", argv[0], argv[0]);
            return 2;
        }
    }
    if (difficulty < 0 || difficulty > 2) {
        std::fprintf(stderr, "%s: difficulty 0, 1 or 2\n", argv[0]);
        return 2;
    }
    if (campaign) return Campaign(game, difficulty, snapshots);
    if (levels.empty()) levels = BoardLevels(game);
    bool all_won = !levels.empty();
    // Up to `jobs` levels play at once; their lines come in level order.
    std::deque<Child> running;
    for (int level : levels) {
        if (static_cast<int>(running.size()) >= jobs) {
            all_won = Finish(running.front()) == kWon && all_won;
            running.pop_front();
        }
        running.push_back(Start(game, level, difficulty));
    }
    for (const Child& c : running) all_won = Finish(c) == kWon && all_won;
    return all_won ? 0 : 1;
}
