// The mosaic's rules: the grid of pieces and the picture part each shows,
// the shuffle, the pick of the piece under the pointer, selection and the
// swap of two pieces, the level timer and the numbers the HUD draws from.
// Nothing here draws or plays: the mosaic's frame handlers (a1m_play.cpp)
// turn what these report into effects and sounds.
#pragma once

constexpr int A1M_MAX_SIDE = 10;  // columns and rows of the piece table

struct A1M_Piece {
    bool placed = false;
    int src_col = 0, src_row = 0;  // the picture part it shows
};

struct A1M_State {
    A1M_Piece pieces[A1M_MAX_SIDE][A1M_MAX_SIDE];  // [col][row]
    int picture = 1;
    int set = 0;
    int w = 0, h = 0;
    int cell_w = 0, cell_h = 0;
    // The selected piece; its cell stays known through a swap it starts.
    bool selected = false;
    int sel_col = 0, sel_row = 0;
    bool swap_running = false;
    int target_col = 0, target_row = 0;
};

extern A1M_State a1m_state;

// Every piece shows its own part and is not yet placed.
void a1m_pieces_reset();
// Pairs of pieces exchange parts until none of an even count is in place,
// then up to 20 more exchanges that place nothing. With an odd count the
// piece left without a partner keeps its own part.
void a1m_shuffle();

// The cell whose rectangle strictly holds the point (a border line belongs
// to no cell), the picture's top-left corner at (px, py); false for none.
bool a1m_cell_at(int px, int py, int x, int y, int& col, int& row);

enum A1M_Click {
    A1M_CLICK_NONE,    // nothing happens and nothing plays
    A1M_CLICK_SELECT,  // the piece became the selected one
    A1M_CLICK_DROP,    // the selected piece was clicked again
    A1M_CLICK_SWAP,    // a swap of the selected and this piece starts
};
// A released click on the cell (col, row); ignored while a swap runs and on
// placed pieces.
A1M_Click a1m_click(int col, int row);

// Both flights of the swap have ended: the two pieces exchange parts. The
// cells now in place (the selected one first) are marked placed and
// written to cols/rows; their count (0..2).
int a1m_swap_finish(int cols[2], int rows[2]);

bool a1m_all_placed();

// The time limit in ms: seconds x 1000 x the difficulty's percent / 100.
int a1m_time_limit_ms(int timer_s, int dif_percent);
// Width of the timer bar for the time left, at most bar_w; 0 without a limit.
int a1m_timer_bar_width(int limit, int elapsed, int bar_w);
// The time scale of a swap flight over `distance` pixels.
float a1m_fly_scale(float distance, float normal_len);

// The mosaic timer for one frame of dt ms (the board record's elapsed and
// play time, growth phase and running flag); `sequence` while the start or
// finish sequence runs.
void a1m_timer_step(int dt, int growth_k, bool sequence);
