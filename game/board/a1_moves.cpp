// The move search, the hint, the no-moves reshuffle and the Zeus field
// shuffle (see a1_moves.h).
//
// A move is a group of at least three connected cells a chain could take,
// found by a breadth-first fill from a colour seed over cells of that
// colour and wildcards (types 10 and up). Wildcards stay free for other
// groups. Each cell joins a group once and each member is expanded once,
// so a colour cell beside a lone emerald is no move.
#include "game/board/a1_moves.h"

#include "game/board/a1_flights.h"

#include <algorithm>
#include <initializer_list>

#include "game/board/a1_cells.h"
#include "game/board/a1_neighbours.h"
#include "game/board/a1_random.h"
#include "game/board/a1_refill.h"
#include "game/board/a1_removal_hooks.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

constexpr int kSearchMode = 2;

using Group = A1_MoveMember[A1_GROUP_MEMBERS];

bool InGroup(const Group& g, int col, int row) {
    for (const A1_MoveMember& m : g)
        if (m.used && m.col == col && m.row == row) return true;
    return false;
}

int Size(const Group& g) {
    int n = 0;
    while (n < A1_GROUP_MEMBERS && g[n].used) ++n;
    return n;
}

void Free(A1_MoveMember& m) {
    if (m.used) a1_cell(m.col, m.row).visited = false;
    m = A1_MoveMember{};
}

// Adds the searchable neighbours of a member until the group is full.
void Expand(Group& g, int col, int row, int type, bool visit_all) {
    a1_hex_neighbours(col, row, type, kSearchMode);
    for (const auto& n : a1_board.neighbours[kSearchMode]) {
        const int nc = n[0], nr = n[1];
        if (nc < 0) continue;  // dropped by the filter
        int size = Size(g);
        if (size >= A1_GROUP_MEMBERS) return;
        A1_Cell& c = a1_cell(nc, nr);
        if (c.visited || InGroup(g, nc, nr)) continue;
        g[size] = {true, nc, nr, type, false};
        if (visit_all || !a1_is_wild(a1_element(nc, nr).type)) c.visited = true;
    }
}

// One scan over the field, seeding groups from cells the test accepts.
// wild: seeds are wildcards, their members stay visited.
void Scan(bool wild) {
    A1_Board& b = a1_board;
    for (int row = 0; row < A1_ROWS && b.move_count < A1_MOVE_GROUPS; ++row)
        for (int col = 0; col < A1_COLS && b.move_count < A1_MOVE_GROUPS; ++col) {
            A1_Cell& c = a1_cell(col, row);
            const int type = a1_element(col, row).type;
            if (!c.exists || !c.has_element || c.visited) continue;
            if (wild ? !a1_is_wild(type) : type > A1_COLOUR_LAST) continue;
            int gi = 0;
            while (gi < A1_MOVE_GROUPS && b.move_groups[gi][0].used) ++gi;
            if (gi == A1_MOVE_GROUPS) return;
            Group& g = b.move_groups[gi];
            g[0] = {true, col, row, type, true};
            c.visited = true;
            Expand(g, col, row, type, wild);
            for (int m = 1; m < A1_GROUP_MEMBERS && g[m].used && Size(g) < A1_GROUP_MEMBERS; ++m) {
                if (g[m].expanded) continue;
                Expand(g, g[m].col, g[m].row, type, wild);
                g[m].expanded = true;
                a1_cell(g[m].col, g[m].row).visited = true;
            }
            if (!wild)
                for (const A1_MoveMember& m : g)
                    if (m.used && a1_is_wild(a1_element(m.col, m.row).type)) a1_cell(m.col, m.row).visited = false;
            if (Size(g) < 3) {
                for (A1_MoveMember& m : g) Free(m);
                continue;
            }
            ++b.move_count;
        }
}

// Every free colour element is replaced by a new one dropping in.
void Reshuffle() {
    A1_Board& b = a1_board;
    b.no_moves = true;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            A1_Cell& c = a1_cell(col, row);
            if (!c.exists) continue;
            c.marked = false;
            A1_Element& e = a1_element(col, row);
            if (!c.has_element || e.type > A1_COLOUR_LAST || c.box_level >= 0 || c.lock_level != 0) continue;
            e.visible = false;
            c.flight_pending = true;
            c.has_element = false;
            if (b.search_request) a1_element_remove(col, row, 1, -1);  // the old one falls off
            a1_element_drop_new(col, row, a1_random_allowed_type(), 1);
            if (a1_stopped()) return;
        }
    b.search_request = false;
    a1_view().Text("a1_text_no_moves");
    a1_view().PlaySound("no_moves");
}

void ShowHint() {
    A1_Board& b = a1_board;
    b.hint_shown = true;
    b.hint_index = a1_random(0, b.move_count);
    Group& g = b.move_groups[b.hint_index];
    for (int m = 0; m < A1_GROUP_MEMBERS && g[m].used; ++m) {
        const A1_Cell& c = a1_cell(g[m].col, g[m].row);
        if (!c.marked) {
            const A1_Element& e = a1_element(g[m].col, g[m].row);
            a1_view().HintStart(a1_index(g[m].col, g[m].row), e.to_x, e.to_y);
            continue;
        }
        // A chain is being drawn through it: no hint.
        b.hint_shown = false;
        for (A1_MoveMember& k : g) {
            if (k.used) a1_view().HintStop(a1_index(k.col, k.row));
            Free(k);
        }
        return;
    }
}

}  // namespace

void a1_hint_dismiss() {
    A1_Board& b = a1_board;
    b.hint_clock = 0;
    for (A1_MoveMember& m : b.move_groups[b.hint_index]) {
        m.used = false;
        m.expanded = false;
    }
    // Only the shown group's cells carry the mark.
    for (A1_Cell& c : b.cells) c.hint = false;
    b.hint_shown = false;
}

int a1_moves_find(int reshuffle) {
    A1_Board& b = a1_board;
    b.hint_clock = 0;
    b.move_count = 0;
    // A hint still on show gives its group back first, so the groups in
    // use are always the moves just found.
    a1_hint_dismiss();
    for (auto& g : b.move_groups)
        for (A1_MoveMember& m : g) Free(m);

    Scan(false);
    if (b.move_count == 0) Scan(true);

    if (reshuffle && b.move_count == 0) Reshuffle();
    if (!reshuffle && b.move_count > 0) ShowHint();

    for (int gi = 0; gi < A1_MOVE_GROUPS; ++gi) {
        const bool hint = !reshuffle && b.hint_shown && gi == b.hint_index;
        for (A1_MoveMember& m : b.move_groups[gi]) {
            if (!hint) {
                Free(m);
            } else if (m.used) {
                A1_Cell& c = a1_cell(m.col, m.row);
                c.hint = true;
                c.visited = false;
            }
        }
    }
    return b.hint_index;
}

int a1_moves_list(A1_MoveMember (*out)[A1_GROUP_MEMBERS]) {
    A1_Board& b = a1_board;
    static A1_MoveMember kept[A1_MOVE_GROUPS][A1_GROUP_MEMBERS];
    static bool visited[A1_CELLS];
    std::copy(&b.move_groups[0][0], &b.move_groups[0][0] + A1_MOVE_GROUPS * A1_GROUP_MEMBERS, &kept[0][0]);
    for (int i = 0; i < A1_CELLS; ++i) visited[i] = b.cells[i].visited;
    const int kept_count = b.move_count;
    for (auto& g : b.move_groups)
        for (A1_MoveMember& m : g) m = A1_MoveMember{};
    for (A1_Cell& c : b.cells) c.visited = false;
    b.move_count = 0;
    Scan(false);
    if (b.move_count == 0) Scan(true);
    const int found = b.move_count;
    std::copy(&b.move_groups[0][0], &b.move_groups[0][0] + A1_MOVE_GROUPS * A1_GROUP_MEMBERS, &out[0][0]);
    std::copy(&kept[0][0], &kept[0][0] + A1_MOVE_GROUPS * A1_GROUP_MEMBERS, &b.move_groups[0][0]);
    for (int i = 0; i < A1_CELLS; ++i) b.cells[i].visited = visited[i];
    b.move_count = kept_count;
    return found;
}

void a1_hint_highlight_update() {
    A1_Board& b = a1_board;
    if (b.intro_running || b.end_running || !b.hint_shown) return;
    Group& g = b.move_groups[b.hint_index];
    for (A1_MoveMember& m : g) {
        if (!m.used) continue;
        A1_Cell& c = a1_cell(m.col, m.row);
        if (c.exists && c.has_element && c.hint && !a1_view().HintRunning(a1_index(m.col, m.row))) c.hint = false;
    }
    bool left = false;
    for (A1_MoveMember& m : g) {
        if (m.used && !a1_cell(m.col, m.row).hint) m = A1_MoveMember{};
        left = left || m.used;
    }
    if (!left) b.hint_shown = false;
}

void a1_field_shuffle() {
    A1_Board& b = a1_board;
    int taken_col = -1, taken_row = -1;
    for (int taken = 0;; ++taken) {
        int candidates[A1_CELLS][2];
        int count = 0;
        for (int row = 0; row < A1_ROWS; ++row)
            for (int col = 0; col < A1_COLS; ++col) {
                const A1_Cell& c = a1_cell(col, row);
                if (c.exists && c.has_element && a1_element(col, row).type != A1_DESCENDER && c.lock_level == 0 &&
                    c.box_level < 0 && !c.power_mark) {
                    candidates[count][0] = col;
                    candidates[count][1] = row;
                    ++count;
                }
            }
        if (count == 0) break;
        const int pick = a1_random(0, count);
        const int col = candidates[pick][0], row = candidates[pick][1];
        a1_cell(col, row).power_mark = true;
        if (taken % 2 == 0) {
            taken_col = col;
            taken_row = row;
            continue;
        }
        // Every second one changes places with the one before.
        A1_Element& first = a1_element(taken_col, taken_row);
        A1_Element& second = a1_element(col, row);
        const A1_Cell& fc = a1_cell(taken_col, taken_row);
        const A1_Cell& sc = a1_cell(col, row);
        const int type = first.type, variant = first.variant;
        first.type = second.type;
        first.variant = second.variant;
        second.type = type;
        second.variant = variant;
        struct Leg {
            A1_Element& e;
            const A1_Cell& to;
            const A1_Cell& from;
            int col, row;
        };
        for (const Leg& l : {Leg{first, fc, sc, taken_col, taken_row}, Leg{second, sc, fc, col, row}}) {
            l.e.from_x = l.from.x;
            l.e.from_y = l.from.y;
            l.e.to_x = l.to.x;
            l.e.to_y = l.to.y;
            l.e.moving = true;
            l.e.landing = true;  // no landing effect after the glide
            a1_view().MoveStart(a1_index(l.col, l.row), "Peretasovka_Polya", l.from.x, l.from.y, l.to.x, l.to.y, 0);
            if (!a1_element_sprite_load(l.col, l.row, l.e.type, l.e.variant)) return;
        }
    }
    for (A1_Cell& c : b.cells)
        if (c.exists) c.power_mark = false;
}
