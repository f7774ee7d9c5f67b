// Cell and element building (see a1_cells.h).
#include "game/board/a1_cells.h"

#include <cstdio>

#include "engine/core/log.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

// Turns level codes into cells ready for play. a1_cell_build resets a cell, decodes its two codes
// and sets layers, box, lock or element, while a1_element_place puts a resting element with its
// picture into a cell. The results go into a1_board, where the goal total grows with each cell
// built, so the total and the field's origin must be set before the first one. A picture that
// fails comes back as 0 through the calls.
const char* const kBonusNames[12] = {"bon_u",       "bon_u_r", "bon_d_r",     "bon_d",     "bon_d_l",    "bon_u_l",
                                     "bon_u_r_d_l", "bon_u_d", "bon_d_r_u_l", "bon_krest", "bon_vokrug", "bon_vse"};

// Joins the failed load to the fatal stop, so callers need only pass the 0 on.
int Load(A1_Picture kind, int index, const char* name) {
    if (a1_view().Load(kind, index, name)) return 1;
    a1_fatal("a1_level_load", "picture \"%s\" failed to load", name);
    return 0;
}

// MAP codes 1 to 4 are cells with 0 to 3 layers; the rest are holes.
bool IsHole(int map) { return map < 1 || map > 4; }

// YASCHIK codes that place or mark something.
bool Meaningful(int v) {
    // Must list the same codes that a1_cell_build acts on; it serves only to warn about entries
    // lost on a hole.
    return (v >= 330 && v <= 341) || (v >= 100 && v <= 106) || (v >= 200 && v <= 202) || v == 300 || v == 301 ||
           (v >= 310 && v <= 321) || (v >= 0 && v <= 7) || v == 11 || v == 12;
}
// Codes inside the ranges of element codes that name no element.
bool Unknown(int v) {
    // Codes outside these gaps that a1_cell_build does not handle, such as 8 or 50, pass without a
    // warning.
    return (v >= 107 && v <= 199) || (v >= 203 && v <= 299) || (v >= 302 && v <= 309) || (v >= 322 && v <= 329);
}

void Warn(int level, int col, int row, const char* what, int code) {
    LOG_Message(LOG_WARNING, "A1", "a1_level_load", "level %i, cell (%i, %i): %s %i, taken as nothing", level, col, row,
                what, code);
}

}  // namespace

bool a1_element_picture(int type, int variant, char* out, std::size_t size) {
    if (type >= 0 && type <= 6) return std::snprintf(out, size, "elementi_0_%i", type) > 0;
    if (type == A1_DESCENDER) return std::snprintf(out, size, "opuskanec") > 0;
    if (type == A1_STONE) return std::snprintf(out, size, "kamen_%i", variant) > 0;
    if (type >= A1_EMERALD_FIRST && type <= A1_EMERALD_LAST)
        return std::snprintf(out, size, "izumrud_%i", type - 10) > 0;
    if (type == A1_TIME_BONUS) return std::snprintf(out, size, "time") > 0;
    if (type == A1_POINTS_BONUS) return std::snprintf(out, size, "ochki") > 0;
    // Both bonus ranges follow the order of kBonusNames, this one with _sb added: YASCHIK code 313
    // is offset 3 and loads bon_d_sb.
    if (type >= A1_LINE_SB_FIRST && type <= A1_LINE_SB_LAST)
        return std::snprintf(out, size, "%s_sb", kBonusNames[type - A1_LINE_SB_FIRST]) > 0;
    if (type >= A1_LINE_FIRST && type <= A1_LINE_LAST)
        return std::snprintf(out, size, "%s", kBonusNames[type - A1_LINE_FIRST]) > 0;
    return false;
}

int a1_element_sprite_load(int col, int row, int type, int variant) {
    char name[32];
    // A type without a picture counts as success and leaves the loaded sprite as it was.
    if (!a1_element_picture(type, variant, name, sizeof name)) return 1;
    const int i = a1_index(col, row);
    if (!Load(A1_PIC_ELEMENT, i, name)) return 0;
    if (type == A1_DESCENDER) return Load(A1_PIC_LIGHT, i, "opuscanec_light");
    return 1;
}

void a1_field_tiles_clear() {
    for (A1_Cell& c : a1_board.cells) c.exists = false;
}

void a1_cell_reset(int col, int row) {
    A1_Cell& c = a1_cell(col, row);
    const bool exists = c.exists;
    c = A1_Cell{};
    c.exists = exists;
    // The element is reset whole, visibility included: a box or an empty
    // cell must not show the element a previous level left there.
    a1_element(col, row) = A1_Element{};
    // Columns are 44 apart and rows 50, with odd columns 26 lower. From an origin of (0, 0), cell
    // (3, 2) has its centre at (132, 126).
    c.x = a1_board.start_x + 44 * col;
    c.y = a1_board.start_y + 50 * row + (col % 2 == 1 ? 26 : 0);
}

int a1_element_place(int col, int row, int type, int variant) {
    A1_Cell& c = a1_cell(col, row);
    A1_Element& e = a1_element(col, row);
    c.has_element = true;
    e = A1_Element{};
    // Both ends of the move lie on the cell's centre, so the element rests. The cell must have
    // been through a1_cell_reset, which sets that centre.
    e.from_x = e.to_x = c.x;
    e.from_y = e.to_y = c.y;
    e.type = type;
    e.variant = variant;
    e.visible = true;
    return a1_element_sprite_load(col, row, type, variant);
}

int a1_cell_build(int col, int row, int map, int yaschik, int level_number) {
    a1_cell_reset(col, row);
    A1_Cell& c = a1_cell(col, row);
    const int i = a1_index(col, row);
    if (IsHole(map)) {
        if (map != 0) Warn(level_number, col, row, "unknown MAP code", map);
        c.exists = false;
        // Keeps a hole apart from a cell with no layers left, which has 0.
        c.layers = -1;
        if (Meaningful(yaschik) || Unknown(yaschik)) Warn(level_number, col, row, "YASCHIK code on a hole:", yaschik);
        return 1;
    }
    c.exists = true;
    c.layers = map - 1;
    // Each layer is one step of the level's goal: MAP 4 adds 3 and shows tile_2_0, MAP 1 adds none
    // and shows sota.
    a1_board.goal_total += c.layers;
    char name[32];
    if (c.layers == 0)
        std::snprintf(name, sizeof name, "sota");
    else
        std::snprintf(name, sizeof name, "tile_%i_0", c.layers - 1);
    if (!Load(A1_PIC_TILE, i, name)) return 0;

    const int v = yaschik;
    if (v >= 330 && v <= 341) {
        // Loads nothing; the mark makes a1_field_fill_random pass this cell by.
        a1_board.start_empty[i] = true;
    } else if (v >= 100 && v <= 106) {
        return a1_element_place(col, row, v - 100, -1);
    } else if (v >= 200 && v <= 202) {
        return a1_element_place(col, row, A1_EMERALD_FIRST + v - 200, -1);
    } else if (v == 300) {
        return a1_element_place(col, row, A1_TIME_BONUS, -1);
    } else if (v == 301) {
        return a1_element_place(col, row, A1_POINTS_BONUS, -1);
    } else if (v >= 310 && v <= 321) {
        return a1_element_place(col, row, A1_LINE_SB_FIRST + v - 310, -1);
    } else if (v >= 0 && v <= 5) {
        // Levels 3 to 5 are kept without a picture until hits bring them down to 2.
        c.box_level = v;
        if (v <= 2) {
            std::snprintf(name, sizeof name, "yaschik_%i", v);
            return Load(A1_PIC_BOX, i, name);
        }
    } else if (v == 6) {
        return a1_element_place(col, row, A1_STONE, a1_random(0, A1_STONE_VARIANTS));
    } else if (v == 7) {
        // A descender counts towards the goal like one layer.
        ++a1_board.goal_total;
        return a1_element_place(col, row, A1_DESCENDER, -1);
    } else if (v == 11 || v == 12) {
        // Code 11 is a lock of one level with zamok_0, code 12 one of two levels with zamok_1.
        c.lock_level = v - 10;
        std::snprintf(name, sizeof name, "zamok_%i", v - 11);
        return Load(A1_PIC_LOCK, i, name);
    } else if (Unknown(v)) {
        Warn(level_number, col, row, "unknown YASCHIK code", v);
    }
    return 1;
}
