// A scripted player: runs the real game in this process on the test drive's
// fixed frame time, opens one board level for a fresh player at a chosen
// difficulty, and plays it through the board's own input, each turn drawing
// the longest chain the board's move search offers. It reports whether the
// level was won, the time left and the score.
#pragma once

#include <string>
#include <vector>

namespace player {

struct Result {
    bool ended = false;  // the level finished (won or lost) by itself
    bool won = false;
    int time_left_ms = 0;
    int level_score = 0;
    int turns = 0;
    int play_time_ms = 0;  // time played, without the start and finish
    std::string failure;  // why the run stopped short, empty when it did not
};

// Plays level `level` (counted from 1) at `difficulty` (0 easy, 1 normal,
// 2 hard) in the game folder `game_folder`. It sets up a home of its own
// and runs the engine once, so a process calls it once.
Result PlayLevel(const std::string& game_folder, int level, int difficulty);

// The longest path through a group of cells where consecutive cells are
// neighbours: cells are (col, row) pairs, `adjacent` tells neighbours.
template <typename Adjacent>
std::vector<int> LongestPath(int count, Adjacent adjacent, int budget = 200000) {
    std::vector<int> best, path;
    std::vector<bool> used(count, false);
    int steps = 0;
    auto dfs = [&](auto&& self, int at) -> void {
        if (++steps > budget) return;
        path.push_back(at);
        used[at] = true;
        if (path.size() > best.size()) best = path;
        for (int next = 0; next < count && best.size() < static_cast<std::size_t>(count); ++next)
            if (!used[next] && adjacent(at, next)) self(self, next);
        used[at] = false;
        path.pop_back();
    };
    for (int start = 0; start < count && best.size() < static_cast<std::size_t>(count); ++start) dfs(dfs, start);
    return best;
}

}  // namespace player
