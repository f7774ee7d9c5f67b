// The field waves (see a1_waves.h).
#include "game/board/a1_waves.h"

#include "engine/core/log.h"
#include "engine/core/main.h"
#include "game/board/a1_neighbours.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

// Spreads picture effects over the hex field in waves, each cell starting later the further it
// lies from the start cells. Spread does the numbering for both kinds of wave, while the callers
// keep the seen flags and wave numbers: in the cells for the field's appearing and fading, in
// show_cells for the show-tiles flash. a1_field_wave_step then waits for every existing cell's
// effect to end and prepares the cells for the next wave. a1_show_tiles_draw plays the same part
// for the flashes and ends their wave when none is drawn.
constexpr int kInGameMenu = 4;
constexpr int kResetWave = 20;

// Breadth-first numbering over the seen flags and wave numbers given; each
// newly seen cell is handed to `on` with its wave. Stops when every existing
// cell is seen or a wave adds none; the unreached then take the last wave.
// Answers how many were unreached.
template <typename Seen, typename Wave, typename On>
int Spread(Seen seen, Wave wave, On on) {
    // `on` must make seen(j) true and wave(j) equal to the number it is given; the loop ends only
    // because each further pass marks new cells. With no start cell, pass 0 adds nothing and every
    // existing cell gets wave 0.
    int last = 0;
    for (int w = 0;; ++w) {
        int added = 0;
        for (int row = 0; row < A1_ROWS; ++row)
            for (int col = 0; col < A1_COLS; ++col) {
                const int i = a1_index(col, row);
                // Cells added during this pass carry w + 1, so they are not expanded until the
                // next one, whatever the scan order.
                if (!seen(i) || wave(i) != w) continue;
                a1_hex_neighbours(col, row, 0, 5);
                // The answer arrives in the shared a1_board table; the local copy keeps the six
                // pairs fixed while `on` runs.
                int n[6][2];
                for (int k = 0; k < 6; ++k) {
                    n[k][0] = a1_board.neighbours[5][k][0];
                    n[k][1] = a1_board.neighbours[5][k][1];
                }
                for (const auto& p : n) {
                    // A column of -1 marks a side without a neighbour and must be skipped before
                    // it is used as an index.
                    if (p[0] == -1) continue;
                    const int j = a1_index(p[0], p[1]);
                    if (!a1_board.cells[j].exists || seen(j)) continue;
                    on(j, w + 1);
                    ++added;
                }
            }
        if (added > 0) last = w + 1;
        int left = 0;
        for (int i = 0; i < A1_CELLS; ++i) left += a1_board.cells[i].exists && !seen(i);
        if (left == 0) return 0;
        // Holes can cut part of the field off. Those cells start together with the last wave, so
        // they still get their effect.
        if (added == 0) {
            for (int i = 0; i < A1_CELLS; ++i)
                if (a1_board.cells[i].exists && !seen(i)) on(i, last);
            return left;
        }
    }
}

void FieldWave(int list, const char* fx, const char* delay_key, const char* who) {
    A1_Board& b = a1_board;
    b.field_wave = true;
    const A1_LevelKey key = a1_level_key("level", b.current_level + 1);
    int count = 0, delay = 0;
    if (!a1_need_int({"levels_fieldappear", key.text, list, 1}, count) ||
        !a1_need_int({"a1_constants", delay_key}, delay))
        return;
    // Flags left from an earlier wave would make Spread take those cells as already reached.
    for (A1_Cell& c : b.cells) c.wave_set = false;
    const auto start = [&](int i, int w) {
        A1_Cell& c = b.cells[i];
        c.wave_set = true;
        c.wave = w;
        // With a delay of 40 ms, a cell in wave 3 starts after 120 ms. A listed start cell may be
        // a hole, hence the `exists` tests before box and lock.
        a1_view().WaveEffect(i, fx, delay * w, c.exists && c.box_level >= 0, c.exists && c.lock_level > 0);
    };
    // Entry 1 holds the count, then come zero-based column and row pairs: the first cell is at 2
    // and 3, the second at 4 and 5. The list {2, 0, 0, 13, 9} starts from two opposite corners.
    for (int k = 0; k < count; ++k) {
        int col = 0, row = 0;
        if (!a1_need_int({"levels_fieldappear", key.text, list, 2 + 2 * k}, col) ||
            !a1_need_int({"levels_fieldappear", key.text, list, 3 + 2 * k}, row))
            return;
        if (!a1_in_field(col, row)) {
            LOG_Message(LOG_WARNING, "A1", who, "levels_fieldappear.%s[%i]: start cell (%i, %i) is off the field",
                        key.text, list, col, row);
            continue;
        }
        // A start cell listed twice is started once.
        if (!a1_cell(col, row).wave_set) start(a1_index(col, row), 0);
    }
    const int unreached =
        Spread([&](int i) { return b.cells[i].wave_set; }, [&](int i) { return b.cells[i].wave; }, start);
    if (unreached > 0)
        LOG_Message(LOG_WARNING, "A1", who, "levels_fieldappear.%s[%i]: %i cells out of the wave's reach", key.text,
                    list, unreached);
}

}  // namespace

void a1_field_appear() { FieldWave(1, "Poyavlenie_Tiles", "time_do_poyavlenie_tile", "a1_field_appear"); }
void a1_field_fade() { FieldWave(2, "Ugasanie_Tiles", "time_do_ugasanie_tile", "a1_field_fade"); }

void a1_field_wave_step() {
    A1_Board& b = a1_board;
    if (b.wave_done) return;
    int existing = 0, done = 0;
    for (int i = 0; i < A1_CELLS; ++i) {
        A1_Cell& c = b.cells[i];
        if (!c.exists) continue;
        ++existing;
        if (a1_view().WaveEnded(i)) {
            c.wave_pending = false;
            a1_view().WaveStop(i);
        }
        done += !c.wave_pending;
    }
    if (existing != done) return;
    // field_wave is cleared here so that the GO text and its sound come once per wave, and not at
    // all while the level end runs.
    if (b.field_wave) {
        b.field_wave = false;
        if (!b.end_running) {
            a1_view().Text("a1_text_go");
            a1_view().PlaySound("big_text_go");
            a1_tip_go_text();  // play starts: the rules tip may follow
        }
    }
    if (b.won_freeze) b.wave_done = true;
    for (A1_Cell& c : b.cells) {
        // Set again so that the next wave has to end in each existing cell before the code gets
        // past the count above.
        c.wave_pending = true;
        c.wave_set = false;
        c.wave = kResetWave;
    }
}

void a1_show_tiles_start(int, int) {
    A1_Board& b = a1_board;
    if (b.intro_running || b.end_running || MAIN_ScreenIsOn(kInGameMenu)) return;
    int candidates[A1_CELLS];
    int n = 0;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            if (c.exists && c.layers > 0) candidates[n++] = a1_index(col, row);
        }
    // Nothing carries a layer: there is nothing to show, and no start cell.
    if (n == 0) return;
    // Five layered cells or fewer get the second effect.
    const char* fx = n <= 5 ? "Pokaz_Tiles_2" : "Pokaz_Tiles";
    int delay = 0;
    if (!a1_need_int({"a1_constants", "time_do_ris_pokaz_tile"}, delay)) return;
    b.show_tiles_running = true;
    bool failed = false;
    const auto start = [&](int i, int w) {
        A1_ShowCell& s = b.show_cells[i];
        // The cell is marked even after a picture has failed: Spread needs the mark to finish. The
        // fatal stop is then made once, after the spread.
        s.used = true;
        s.wave = w;
        if (failed) return;
        const A1_Cell& c = b.cells[i];
        if (!a1_view().ShowCellStart(i, fx, c.x, c.y, delay * w)) failed = true;
    };
    start(candidates[a1_random(0, n)], 0);
    // The wave runs through all existing cells, not just the candidates, so it can cross cells
    // without layers; the draw leaves those out.
    Spread([&](int i) { return b.show_cells[i].used; }, [&](int i) { return b.show_cells[i].wave; }, start);
    if (failed) a1_fatal("a1_show_tiles_start", "picture \"Spr_Pokaz_Tiles\" failed to load");
}

int a1_show_tiles_draw() {
    A1_Board& b = a1_board;
    int drawn = 0;
    for (int i = 0; i < A1_CELLS; ++i) {
        A1_ShowCell& s = b.show_cells[i];
        const A1_Cell& c = b.cells[i];
        // Skipped cells keep `used` but do not count as drawn, so they cannot hold the wave open;
        // the clear at the end resets them.
        if (!s.used || c.layers <= 0 || c.box_level != -1) continue;
        if (a1_view().ShowCellDraw(i))
            ++drawn;
        else
            s.used = false;
    }
    if (drawn == 0 && b.show_tiles_running) {
        b.show_tiles_running = false;
        // The interval to the next wave is counted from the end of this one.
        b.show_tiles_clock = 0;
        a1_show_tiles_clear();
    }
    return drawn;
}

void a1_show_tiles_clear() {
    // Resets the records only; the running flag is left to the caller.
    for (A1_ShowCell& s : a1_board.show_cells) s = A1_ShowCell{};
}

bool a1_show_tiles_running() { return a1_board.show_tiles_running; }
