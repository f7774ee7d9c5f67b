// The board against the floor: a full 14 x 10 field holding every kind of
// cell (tile layers, boxes, locks, stones, descenders, emeralds, bonuses),
// played through turn after turn of long chains with their refills on the
// sample data set. Each frame's board update and board draw are timed
// apart, and each draw is followed by a minimal raw OpenGL batch of as many
// quads in the same context; the ratio sets the two against each other.
// Usage: bench_board [FRAMES]   (headless: SDL_VIDEODRIVER=offscreen)
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/raw_batch.h"
#include "engine/core/main.h"
#include "engine/media/vid_ps.h"
#include "engine/run/main_run.h"
#include "game/board/a1_board.h"
#include "game/board/a1_cells.h"
#include "game/board/a1_chain.h"
#include "game/board/a1_fill.h"
#include "game/board/a1_input.h"
#include "game/board/a1_neighbours.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_profile.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrameMs = 16;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// YASCHIK codes of the cells that hold something besides a colour.
int Special(int col, int row) {
    struct At {
        int col, row, code;
    };
    static const At kCells[] = {
        {2, 2, 0},   {5, 7, 1},    {9, 3, 2},   {11, 8, 3},   // boxes, with and without picture
        {3, 5, 11},  {8, 6, 12},                              // locks
        {1, 8, 6},   {12, 2, 6},                              // stones
        {4, 0, 7},   {10, 0, 7},                              // descenders
        {6, 4, 200}, {7, 4, 201},                             // emeralds
        {0, 3, 310}, {13, 5, 319}, {6, 1, 300}, {7, 8, 301},  // bonuses, time, points
    };
    for (const At& a : kCells)
        if (a.col == col && a.row == row) return a.code;
    return -1;
}

// Every cell exists, with 0 to 3 tile layers; the rest is the random fill.
void BuildFullField() {
    A1_Board& b = a1_board;
    b.goal_total = 0;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col)
            a1_cell_build(col, row, 1 + (col + row) % 4, Special(col, row), b.current_level + 1);
    // Few colours make long chains.
    b.allowed_count = 3;
    a1_field_fill_random();
}

bool Settled() {
    for (int i = 0; i < A1_CELLS; ++i)
        if (a1_board.elements[i].moving) return false;
    return a1_board.turn_state == A1_TURN_IDLE && !a1_board.settle;
}

// The longest path of matching neighbours a greedy walk finds from any
// colour cell, at most 20 cells.
std::vector<std::pair<int, int>> LongChain() {
    std::vector<std::pair<int, int>> best;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            const int type = a1_element(col, row).type;
            if (!c.exists || !c.has_element || c.box_level >= 0 || type > A1_COLOUR_LAST) continue;
            std::vector<std::pair<int, int>> path = {{col, row}};
            bool grew = true;
            while (grew && path.size() < 20) {
                grew = false;
                a1_hex_neighbours(path.back().first, path.back().second, type, 2);
                for (const auto& n : a1_board.neighbours[2]) {
                    if (n[0] < 0 || std::find(path.begin(), path.end(), std::make_pair(n[0], n[1])) != path.end())
                        continue;
                    path.emplace_back(n[0], n[1]);
                    grew = true;
                    break;
                }
            }
            if (path.size() > best.size()) best = path;
        }
    return best;
}

// The player draws the chain and lets go.
bool StartTurn() {
    const std::vector<std::pair<int, int>> chain = LongChain();
    if (chain.size() < 3) return false;
    for (const auto& cell : chain) a1_chain_cell_select(cell.first, cell.second);
    a1_chain_release();
    return a1_board.turn_state == A1_TURN_RESOLVING;
}

int OpenBoard() {
    if (A0_Open() != 1) return 0;
    a0_reset_profile(0, false);
    a0_profile.level[0] = 6;  // level 7: stones and every bonus kind are dealt
    if (a1_open() != 1 || MAIN_QuitFlag) return 0;
    BuildFullField();
    return MAIN_QuitFlag ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 2000;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char dir_template[] = "/tmp/oltravia-bench-XXXXXX";
    const std::string home = ::mkdtemp(dir_template);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    if (::chdir(OLTRAVIA_GAME_DIR) != 0) return 1;

    a0_configure_engine();
    MAIN_Params.windowed = true;
    MAIN_Windowed = true;
    MAIN_Callbacks.open = OpenBoard;
    MAIN_Hge = hgeCreate(HGE_INTERFACE_VERSION);
    if (!Q_Open(nullptr)) {
        std::fprintf(stderr, "bench_board: the board did not open (see the log in %s)\n", home.c_str());
        return 1;
    }

    // Each board frame is followed by a raw batch of as many quads, in a
    // scene of its own, so both pay for the frame's clear and presentation
    // and both see the machine as it is at that moment.
    constexpr int kRawCapacity = 4096;
    bench::RawBatch raw(kRawCapacity);
    std::vector<double> update, draw, floor;
    int turns = 0, quads = 0;
    for (int f = 0; f < frames + 60; ++f) {
        MAIN_FrameDelta = kFrameMs;
        MAIN_Hge->Timer_SetDelta(kFrameMs * 0.001f);
        VID_AutoUpdateAllPS();
        if (Settled() && StartTurn()) ++turns;
        auto t0 = Clock::now();
        a1_board_update();
        const double u = Ms(t0);
        t0 = Clock::now();
        MAIN_Hge->Gfx_BeginScene(0);
        a1_board_render();
        const int n = std::min(MAIN_Hge->Gfx_GetSceneQuads(), kRawCapacity);
        MAIN_Hge->Gfx_EndScene();
        glFinish();
        const double d = Ms(t0);
        t0 = Clock::now();
        MAIN_Hge->Gfx_BeginScene(0);
        raw.Frame(n, 48);
        MAIN_Hge->Gfx_EndScene();
        glFinish();
        const double r = Ms(t0);
        quads = std::max(quads, n);
        if (f >= 60) {  // the level's appearance is not measured
            update.push_back(u);
            draw.push_back(d);
            floor.push_back(r);
        }
        if (MAIN_QuitFlag) {
            std::fprintf(stderr, "bench_board: the board stopped at frame %d (see the log in %s)\n", f, home.c_str());
            return 1;
        }
    }

    auto mean = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return v.empty() ? 0 : s / static_cast<double>(v.size());
    };
    auto worst = [](std::vector<double> v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); };
    std::printf("board: 14x10 field, %d turns in %d frames of %d ms, %d quads a frame at most\n", turns, frames,
                kFrameMs, quads);
    std::printf("update          %8.3f ms a frame (worst %.3f)\n", mean(update), worst(update));
    std::printf("draw            %8.3f ms a frame\n", mean(draw));
    std::printf("raw GL batch    %8.3f ms a frame\n", mean(floor));
    std::printf("ratio           %8.2f\n", mean(draw) / mean(floor));

    MAIN_QuitFlag = true;
    MAIN_ExitCode = 0;  // nothing to save
    MAIN_Close();
    return 0;
}
