// The mosaic's rules (see a1m_rules.h).
#include "game/board/a1m_rules.h"

#include <algorithm>

#include "game/board/a1_random.h"
#include "game/board/a1_state.h"

// Holds the mosaic's grid and changes it through reset, shuffle, click and swap. Each table
// position stores the picture part it shows, and it counts as placed when that part belongs to the
// same position. The reset must come before the shuffle. A click may select a piece or open a
// swap, which locks further clicks until a1m_swap_finish exchanges the parts. The timer works on
// a1_board instead.
A1M_State a1m_state;

namespace {

constexpr int kExtraExchanges = 20;
constexpr int kRedraws = 10;

// Column -1 means that the position was given no partner.
struct Source {
    int col = -1, row = -1;
};

// The k-th position, row by row, whose piece is not yet taken.
bool NthFree(int k, int& col, int& row) {
    // Counts k from 0 over the free positions only. On a grid 3 wide with (0, 0) taken, k = 1
    // gives (2, 0). False when k is not below the number of free positions.
    const A1M_State& s = a1m_state;
    for (int r = 0; r < s.h; ++r)
        for (int c = 0; c < s.w; ++c) {
            if (s.pieces[c][r].placed) continue;
            if (k-- == 0) {
                col = c;
                row = r;
                return true;
            }
        }
    return false;
}

bool InPlace(int col, int row) {
    const A1M_Piece& p = a1m_state.pieces[col][row];
    return p.src_col == col && p.src_row == row;
}

}  // namespace

void a1m_pieces_reset() {
    for (int c = 0; c < A1M_MAX_SIDE; ++c)
        for (int r = 0; r < A1M_MAX_SIDE; ++r) a1m_state.pieces[c][r] = {false, c, r};
}

void a1m_shuffle() {
    A1M_State& s = a1m_state;
    Source scratch[A1M_MAX_SIDE][A1M_MAX_SIDE];
    // Placed flags mark the positions already taken by a pair.
    for (int c = 0; c < s.w; ++c)
        for (int r = 0; r < s.h; ++r) s.pieces[c][r].placed = false;
    // The number of free positions, which drops by 2 with each pair to match the flags set below.
    int n = s.w * s.h;
    for (int pass = s.w * s.h / 2; pass > 0; --pass, n -= 2) {
        const int first = a1_random(0, n);
        int second = a1_random(0, n);
        for (int i = 0; i < kRedraws && second == first; ++i) second = a1_random(0, n);
        // After ten failed redraws the next index is used, wrapping at the end: with n = 6, a
        // double 2 becomes 2 and 3, a double 5 becomes 5 and 0.
        if (second == first) second = second + 1 >= n ? 0 : second + 1;
        int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        // Both are looked up before either is marked, since marking the first would shift the
        // count for the second.
        if (!NthFree(first, c1, r1) || !NthFree(second, c2, r2)) break;
        s.pieces[c1][r1].placed = s.pieces[c2][r2].placed = true;
        scratch[c1][r1] = {s.pieces[c2][r2].src_col, s.pieces[c2][r2].src_row};
        scratch[c2][r2] = {s.pieces[c1][r1].src_col, s.pieces[c1][r1].src_row};
    }
    for (int c = 0; c < s.w; ++c)
        for (int r = 0; r < s.h; ++r) {
            A1M_Piece& p = s.pieces[c][r];
            // An odd count leaves one position without a partner: it keeps its own part.
            if (scratch[c][r].col >= 0) {
                p.src_col = scratch[c][r].col;
                p.src_row = scratch[c][r].row;
            }
            p.placed = InPlace(c, r);
        }
    for (int i = 0; i < kExtraExchanges; ++i) {
        const int ac = a1_random(0, s.w), ar = a1_random(0, s.h);
        const int bc = a1_random(0, s.w), br = a1_random(0, s.h);
        A1M_Piece& a = s.pieces[ac][ar];
        A1M_Piece& b = s.pieces[bc][br];
        // Stricter than needed: an exchange is refused if just a column or a row would match. So
        // no piece can land in place, but fewer than 20 exchanges may happen.
        if (bc != a.src_col && br != a.src_row && ac != b.src_col && ar != b.src_row) {
            std::swap(a.src_col, b.src_col);
            std::swap(a.src_row, b.src_row);
        }
    }
    // The exchanges place nothing, but they may move the odd layout's
    // leftover piece away: its flag follows its part.
    for (int c = 0; c < s.w; ++c)
        for (int r = 0; r < s.h; ++r) s.pieces[c][r].placed = InPlace(c, r);
}

// With the picture at x 100 and cells 40 wide, x = 140 hits no cell and x = 141 hits column 1. On
// false, col and row are left unchanged.
bool a1m_cell_at(int px, int py, int x, int y, int& col, int& row) {
    const A1M_State& s = a1m_state;
    for (int r = 0; r < s.h; ++r)
        for (int c = 0; c < s.w; ++c) {
            const int left = px + c * s.cell_w, top = py + r * s.cell_h;
            if (left < x && x < left + s.cell_w && top < y && y < top + s.cell_h) {
                col = c;
                row = r;
                return true;
            }
        }
    return false;
}

A1M_Click a1m_click(int col, int row) {
    A1M_State& s = a1m_state;
    if (s.swap_running || col < 0 || row < 0 || col >= s.w || row >= s.h) return A1M_CLICK_NONE;
    if (s.pieces[col][row].placed) return A1M_CLICK_NONE;
    if (!s.selected) {
        s.selected = true;
        s.sel_col = col;
        s.sel_row = row;
        return A1M_CLICK_SELECT;
    }
    // Drop and swap both end the selection, but sel_col and sel_row keep their values for the
    // flights and a1m_swap_finish.
    s.selected = false;
    if (col == s.sel_col && row == s.sel_row) return A1M_CLICK_DROP;
    s.swap_running = true;
    s.target_col = col;
    s.target_row = row;
    return A1M_CLICK_SWAP;
}

int a1m_swap_finish(int cols[2], int rows[2]) {
    A1M_State& s = a1m_state;
    s.selected = false;
    s.swap_running = false;
    A1M_Piece& a = s.pieces[s.sel_col][s.sel_row];
    A1M_Piece& b = s.pieces[s.target_col][s.target_row];
    std::swap(a.src_col, b.src_col);
    std::swap(a.src_row, b.src_row);
    int n = 0;
    for (const auto& [c, r] : {std::pair{s.sel_col, s.sel_row}, std::pair{s.target_col, s.target_row}}) {
        if (!InPlace(c, r)) continue;
        s.pieces[c][r].placed = true;
        cols[n] = c;
        rows[n] = r;
        ++n;
    }
    return n;
}

bool a1m_all_placed() {
    const A1M_State& s = a1m_state;
    for (int c = 0; c < s.w; ++c)
        for (int r = 0; r < s.h; ++r)
            if (!s.pieces[c][r].placed) return false;
    return true;
}

int a1m_time_limit_ms(int timer_s, int dif_percent) {
    // Computed in 64 bits and clamped to fit an int. 90 s at 150 percent gives 135000 ms.
    const long long t = static_cast<long long>(timer_s) * 1000 * dif_percent / 100;
    return static_cast<int>(std::clamp<long long>(t, 0, 2000000000));
}

int a1m_timer_bar_width(int limit, int elapsed, int bar_w) {
    // A level without a time limit shows an empty bar rather than dividing by 0.
    if (limit <= 0) return 0;
    // Limit 60000, elapsed 15000 and a bar of 200 leave 75 percent, a width of 150.
    const double remaining = static_cast<double>(limit - elapsed) * 100 / limit;
    const int width = static_cast<int>(bar_w * remaining * 0.01);
    return std::clamp(width, 0, bar_w);
}

float a1m_fly_scale(float distance, float normal_len) {
    // A path half the normal length gives 0.5; a tenth would give 0.1 and is raised to 0.2.
    return std::max(0.2f, distance * 100 / normal_len * 0.01f);
}

void a1m_timer_step(int dt, int growth_k, bool sequence) {
    A1_Board& b = a1_board;
    if (!sequence) b.play_time_ms += dt;
    if (b.timer_growth) {
        // In the growth phase time runs backwards, so the bar fills up, even during a sequence.
        // With growth_k 20 a frame of 16 ms takes off 320 ms. The normal clock waits until
        // elapsed_ms is back at 0.
        b.elapsed_ms -= growth_k * dt;
        if (b.elapsed_ms <= 0) {
            b.elapsed_ms = 0;
            b.timer_growth = false;
        }
    } else if (!sequence && b.timer_running) {
        b.elapsed_ms = std::min(b.elapsed_ms + dt, b.time_limit_ms);
    }
}
