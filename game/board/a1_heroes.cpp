// The hero slots and their powers (see a1_heroes.h).
#include "game/board/a1_heroes.h"

#include <cstdio>

#include "game/board/a1_board.h"
#include "game/board/a1_bolt_draw.h"
#include "game/board/a1_cells.h"
#include "game/board/a1_flights.h"
#include "game/board/a1_input.h"
#include "game/board/a1_lightning.h"
#include "game/board/a1_moves.h"
#include "game/board/a1_neighbours.h"
#include "game/board/a1_random.h"
#include "game/board/a1_removal.h"
#include "game/board/a1_shards.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tiles.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

// Decides when a hero's power can be used, chooses its targets, and carries its shots from launch
// to landing. A click on a usable button either asks for a shuffle (slot 0), switches aiming on or
// off, or acts at once on targets found here; an aimed power fires on a later click on the field.
// Shots live in the board's shot records, and the flight update lands them and frees the records.
// Launching raises hero_shots_flying, which blocks further powers until the last record is free.
constexpr int kPerseusPasses = 500;

bool IsColour(int type) { return type >= A1_COLOUR_FIRST && type <= A1_COLOUR_LAST; }

// Hidden elements are left out, so one that moves unseen does not block the powers.
int VisibleMoving() {
    int n = 0;
    for (const A1_Element& e : a1_board.elements) n += e.visible && e.moving;
    return n;
}

// A random power's usual target: a free cell holding anything but a
// descender or a stone, not picked before this level.
bool Qualifies(int col, int row) {
    // This comes before the cell lookup because callers pass positions past the edge, such as the
    // row after the last one.
    if (!a1_in_field(col, row)) return false;
    const A1_Cell& c = a1_cell(col, row);
    const int t = a1_element(col, row).type;
    // A box level of -1 means no box, as level 0 is still a box; a lock level of 0 means no lock.
    return c.exists && c.has_element && c.lock_level == 0 && c.box_level == -1 && !c.power_mark && t != A1_DESCENDER &&
           t != A1_STONE;
}

bool HoldsDescender(const A1_Cell& c, const A1_Element& e) {
    return c.exists && c.has_element && e.type == A1_DESCENDER;
}

// Writes into the caller's array, which must have room for A1_CELLS pairs.
struct List {
    int (*out)[2];
    int n = 0;
    void Add(int col, int row) {
        // The same cell may be added more than once, so a list can outgrow the board; further
        // entries are dropped.
        if (n >= A1_CELLS) return;
        out[n][0] = col;
        out[n][1] = row;
        ++n;
    }
};

// Qualifying neighbours of the cell.
void AddNeighbours(List& list, int col, int row) {
    // The neighbours arrive in storage shared by the whole board and are copied out before use. A
    // column of -1 marks a side without a neighbour.
    a1_hex_neighbours(col, row, 0, 5);
    int n[6][2];
    for (int k = 0; k < 6; ++k) {
        n[k][0] = a1_board.neighbours[5][k][0];
        n[k][1] = a1_board.neighbours[5][k][1];
    }
    for (const auto& p : n)
        if (p[0] != -1 && Qualifies(p[0], p[1])) list.Add(p[0], p[1]);
}

int OdysseusTargets(List& list) {
    // Each pass builds one list; the first that is not empty is used.
    for (int pass = 1; pass <= 6 && list.n == 0; ++pass)
        for (int row = 0; row < A1_ROWS; ++row)
            for (int col = 0; col < A1_COLS; ++col) {
                const A1_Cell& c = a1_cell(col, row);
                const A1_Element& e = a1_element(col, row);
                switch (pass) {
                    case 1:
                        // First choice: the cell in the next row of the column that holds a
                        // descender.
                        if (HoldsDescender(c, e) && Qualifies(col, row + 1)) list.Add(col, row + 1);
                        break;
                    case 2:
                        if (Qualifies(col, row) && c.layers > 0) list.Add(col, row);
                        break;
                    case 3:
                        // A cell that touches two descenders is listed twice and so is twice as
                        // likely to be drawn.
                        if (HoldsDescender(c, e)) AddNeighbours(list, col, row);
                        break;
                    case 4:
                        // Reached only if no layered cell qualified itself, for example because
                        // all of them are locked or boxed; the shot then goes to a cell beside
                        // one.
                        if (c.exists && c.has_element && c.layers > 0) AddNeighbours(list, col, row);
                        break;
                    case 5:
                        if (Qualifies(col, row) && IsColour(e.type)) list.Add(col, row);
                        break;
                    default:
                        if (Qualifies(col, row)) list.Add(col, row);
                }
            }
    return list.n;
}

// Clears only the flags; the cursor is left to the caller.
void TargetingOff() {
    a1_icarus_targeting = false;
    a1_perseus_targeting = false;
}

void Spent(int slot) {
    a1_board.heroes[slot].ready = false;
    a1_board.heroes[slot].fill = 0;
}

// Gives -1 when no slot holds the hero, so test the result before using it as an index.
int FirstSlotOf(int hero) {
    for (int s = 0; s < A1_HERO_SLOTS; ++s)
        if (a1_board.heroes[s].hero == hero) return s;
    return -1;
}

// Every slot holding the hero loses its ready flag; the first also its fill.
void SpentAll(int hero, int slot) {
    for (A1_HeroSlot& h : a1_board.heroes)
        if (h.hero == hero) h.ready = false;
    a1_board.heroes[slot].fill = 0;
}

// Fires up to the slot's number of lightnings at random targets. With 3 lightnings and only two
// targets, two shots leave, the third round finds an empty list, and the slot is still spent. If
// no shot leaves, the slot keeps its charge.
void RandomPower(int slot) {
    A1_HeroSlot& h = a1_board.heroes[slot];
    int targets[A1_CELLS][2];
    int launched = 0;
    for (int i = 0; i < h.lightnings; ++i) {
        // The list is built anew for each shot, because the mark set below takes the last target
        // out of it.
        const int n = a1_hero_targets(h.hero, targets);
        if (n == 0) break;
        const int pick = a1_random(0, n);
        const int col = targets[pick][0], row = targets[pick][1];
        // Without the mark two shots of one volley could pick the same cell.
        a1_cell(col, row).power_mark = true;
        if (!a1_hero_shot_launch(slot, col, row)) break;
        ++launched;
    }
    if (a1_stopped() || launched == 0) return;
    // These two heroes get their sound here, not on the click, so it is heard only if a shot has
    // really left.
    if (h.hero == A1_ACHILLES || h.hero == A1_JASON) a1_view().PlaySound("heroes_used");
    const bool odysseus = h.hero == A1_ODYSSEUS;
    Spent(slot);
    if (odysseus) a1_tile_batch_pick();
}

// Using the same hero again while aiming switches the aim off. The other hero's flag is cleared
// either way, so both never aim at once.
void ToggleAim(bool& mine, bool& other) {
    mine = !mine;
    other = false;
    a1_view().Cursor(mine ? "cursor_geroy" : "cursor_menu");
}

// The first cell under the pointer whose element rests.
bool PickTarget(int x, int y, int& col, int& row) {
    for (int r = 0; r < A1_ROWS; ++r)
        for (int c = 0; c < A1_COLS; ++c) {
            const A1_Cell& cell = a1_cell(c, r);
            if (!cell.exists || a1_element(c, r).moving || !a1_pick_shape(x, y, cell.x, cell.y)) continue;
            col = c;
            row = r;
            return true;
        }
    return false;
}

int LockHit(int col, int row) {
    A1_Cell& c = a1_cell(col, row);
    a1_shards_spawn(c.x, c.y, 1, c.lock_level, -1);
    c.lock_level -= 1;
    // Going from 2 to 1 loads the picture of the last lock. Going from 1 to 0 needs none, as the
    // cell is then free.
    if (c.lock_level == 1 && !a1_view().Load(A1_PIC_LOCK, a1_index(col, row), "zamok_0")) {
        a1_fatal("a1_hero_flight_update", "picture \"zamok_0\" failed to load");
        return 0;
    }
    if (c.lock_level <= 0) c.lock_level = 0;
    return 1;
}

int BoxHit(int col, int row) {
    A1_Cell& c = a1_cell(col, row);
    a1_shards_spawn(c.x, c.y, 2, c.box_level, -1);
    c.box_level -= 1;
    // Level 0 is the last box, so the hit that takes it to -1 clears the cell. Other hits may
    // change the picture: 3 to 2 loads "yaschik_2", while 4 to 3 keeps the old one.
    if (c.box_level < 0) {
        c.box_level = -1;
        return 1;
    }
    if (c.box_level <= 2) {
        char name[16];
        std::snprintf(name, sizeof name, "yaschik_%i", c.box_level);
        if (!a1_view().Load(A1_PIC_BOX, a1_index(col, row), name)) {
            a1_fatal("a1_hero_flight_update", "picture \"%s\" failed to load", name);
            return 0;
        }
    }
    return 1;
}

// The cell becomes a turn of its own. A turn already resolving is left to
// end first, unless this frame's landings opened it: then the cell joins
// it as a further chain entry.
bool OneCellTurn(const A1_HeroShot& s, bool& opened) {
    A1_Board& b = a1_board;
    // The opened flag is shared by all shots handled in one flight update. Three shots landing in
    // the same frame thus form one turn with three chain entries, while one landing a frame later
    // waits until that turn is no longer resolving.
    if (b.turn_state == A1_TURN_RESOLVING && !opened) return false;
    if (!opened) {
        // Only the first landing empties the chain; doing it for later ones would lose the cells
        // already entered.
        b.chain_length = 0;
        a1_removal_arm_hero();
        opened = true;
    }
    if (b.chain_length < A1_CELLS) b.chain[b.chain_length++] = {true, s.col, s.row};
    A1_Cell& c = a1_cell(s.col, s.row);
    c.marked = true;
    c.line_marked = true;
    c.removal_done = false;
    a1_element(s.col, s.row).hit_time[0] = 0;
    // Perseus does not set this flag; Icarus and Odysseus do.
    if (s.kind != A1_PERSEUS) c.hit_breaks_layer[0] = true;
    b.turn_state = A1_TURN_RESOLVING;
    b.turn_total = 0;
    b.hint_clock = 0;
    b.turn_start = true;
    a1_hint_dismiss();
    a1_bonus_lines_fire();
    return true;
}

// What the shot does to its cell; false while it must wait for the turn.
bool Land(const A1_HeroShot& s, bool& opened) {
    A1_Cell& c = a1_cell(s.col, s.row);
    A1_Element& e = a1_element(s.col, s.row);
    switch (s.kind) {
        case A1_ICARUS:
        case A1_ODYSSEUS:
        case A1_PERSEUS:
            // On a locked cell the shot takes off one lock level and the element stays, so no turn
            // is needed and the shot never has to wait.
            if (c.lock_level == 0) return OneCellTurn(s, opened);
            LockHit(s.col, s.row);
            return true;
        case A1_ACHILLES:
            // The stone is taken out directly, without a turn. The fall is started by the flight
            // update once the last shot is gone.
            e.visible = false;
            c.has_element = false;
            c.line_marked = true;
            c.flight_pending = true;
            a1_shards_spawn(c.x, c.y, 5, 1, e.variant);
            return true;
        case A1_JASON:
            // Box and lock are hit one after the other, so a cell with both loses a level of each.
            // After a fatal picture error the lock is left alone.
            if (c.box_level >= 0 && !BoxHit(s.col, s.row)) return true;
            if (c.lock_level > 0) LockHit(s.col, s.row);
            return true;
        case A1_HERACLES:
            // The element is changed in place: the cell keeps it, only its type and picture are
            // new.
            e.type = A1_EMERALD_FIRST;
            a1_element_sprite_load(s.col, s.row, A1_EMERALD_FIRST, -1);
            return true;
        // An unknown kind counts as landed, so its record is freed instead of blocking the powers.
        default: return true;
    }
}

}  // namespace

// Fills hero_popup for each slot: 0 means the power can be used now, 1 that it is blocked, and 2
// that the slot is not active, so its button is not even read.
void a1_heroes_usability() {
    A1_Board& b = a1_board;
    const int moving = VisibleMoving();
    const bool flying = b.hero_shots_flying;
    for (int s = 0; s < A1_HERO_SLOTS; ++s) {
        const A1_HeroSlot& h = b.heroes[s];
        b.hero_popup[s] = 0;
        if (s == 0) {
            // Slot 0 depends on its ready flag and not on fill, but it must also wait until no
            // turn is resolving.
            if (!(h.ready && b.turn_state > A1_TURN_RESOLVING && moving == 0 && !flying)) b.hero_popup[s] = 1;
        } else if (!(h.ready && !flying && h.fill == h.needed && moving == 0)) {
            b.hero_popup[s] = h.active ? 1 : 2;
        }
    }
}

void a1_heroes_input() {
    A1_Board& b = a1_board;
    a1_heroes_usability();
    // Each button is updated once a frame; the pop-ups read the same events.
    for (int s = 0; s < A1_HERO_SLOTS; ++s) {
        b.hero_over[s] = b.hero_clicked[s] = false;
        if (b.hero_popup[s] != 2) a1_view().HeroButton(s, b.hero_over[s], b.hero_clicked[s]);
    }
    // A click that uses a power is spent: it is no blocked click for the
    // pop-ups and no aimed click for the targeting that follows this frame.
    b.hero_click_taken = false;
    for (int s = 0; s < A1_HERO_SLOTS && !a1_stopped(); ++s)
        if (b.hero_popup[s] == 0 && b.hero_clicked[s]) {
            b.hero_clicked[s] = false;
            b.hero_click_taken = true;
            a1_hero_power_use(s);
            // Using one power can block the next. If two clicks come in one frame and the first
            // launches shots, the second slot is now seen as blocked and is not used.
            a1_heroes_usability();
        }
}

// Checks only the slot number; whether the power may be used must be settled before, as the input
// code does.
void a1_hero_power_use(int slot) {
    A1_Board& b = a1_board;
    if (slot < 0 || slot >= A1_HERO_SLOTS) return;
    A1_HeroSlot& h = b.heroes[slot];
    if (slot == 0) {
        ++b.zeus_uses;
        b.quiet_fall = true;
        // The shuffle is only requested here, through the board's flags.
        b.zeus_shuffle_request = true;
        Spent(0);
        a1_view().PlaySound("zeus_used");
        return;
    }
    ++b.hero_uses;
    switch (h.hero) {
        case A1_ICARUS:
        case A1_PERSEUS: a1_view().PlaySound("menu_in"); break;
        case A1_ODYSSEUS: a1_view().PlaySound("heroes_used"); break;
        case A1_THESEUS: a1_view().PlaySound("theseus_used"); break;
        case A1_HERACLES: a1_view().PlaySound("heracles_used"); break;
        default: break;
    }
    switch (h.hero) {
        // Aiming spends nothing yet. The charge goes when a valid target is clicked, so a
        // cancelled aim is free.
        case A1_ICARUS: ToggleAim(a1_icarus_targeting, a1_perseus_targeting); break;
        case A1_PERSEUS: ToggleAim(a1_perseus_targeting, a1_icarus_targeting); break;
        case A1_THESEUS:
            TargetingOff();
            a1_element_remove(-1, -1, 0, slot);
            Spent(slot);
            break;
        case A1_ODYSSEUS:
        case A1_HERACLES:
        case A1_ACHILLES:
        case A1_JASON:
            TargetingOff();
            RandomPower(slot);
            break;
        default: break;
    }
}

// Fills the list and returns its length, 0 for heroes without a target rule here. The caller's
// array needs A1_CELLS entries.
int a1_hero_targets(int hero, int (*out)[2]) {
    List list{out};
    if (hero == A1_ODYSSEUS) return OdysseusTargets(list);
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            const A1_Element& e = a1_element(col, row);
            if (!c.exists || c.power_mark) continue;
            switch (hero) {
                case A1_HERACLES:
                    // Unlike the usual rule, stones are allowed here.
                    if (c.has_element && c.lock_level == 0 && c.box_level == -1 && e.type != A1_DESCENDER)
                        list.Add(col, row);
                    break;
                case A1_ACHILLES:
                    if (c.has_element && e.type == A1_STONE) list.Add(col, row);
                    break;
                case A1_JASON:
                    if (c.box_level >= 0) list.Add(col, row);
                    break;
                default: break;
            }
        }
    // Locks are tried only when no unmarked box is left. With two lightnings, one box and one
    // locked cell, the first shot takes the box and the second the lock.
    if (hero == A1_JASON && list.n == 0)
        for (int row = 0; row < A1_ROWS; ++row)
            for (int col = 0; col < A1_COLS; ++col) {
                const A1_Cell& c = a1_cell(col, row);
                if (c.exists && !c.power_mark && c.lock_level > 0) list.Add(col, row);
            }
    return list.n;
}

// Returns 1 for a launched shot and 0 otherwise, so that callers can add the results up. With all
// records in use it launches nothing.
int a1_hero_shot_launch(int slot, int col, int row) {
    A1_Board& b = a1_board;
    if (slot < 0 || slot >= A1_HERO_SLOTS || !a1_in_field(col, row)) return 0;
    int i = 0;
    while (i < A1_HERO_SHOTS && b.shots[i].used) ++i;
    if (i == A1_HERO_SHOTS) return 0;
    const A1_HeroSlot& h = b.heroes[slot];
    int dx = 0, dy = 0;
    if (!a1_need_int({"a1_constants", "geroy_molniya_d", 1}, dx) ||
        !a1_need_int({"a1_constants", "geroy_molniya_d", 2}, dy))
        return 0;
    A1_HeroShot& s = b.shots[i];
    // The record is reset first, so nothing of an earlier shot, such as its arrived flag, carries
    // over.
    s = A1_HeroShot{};
    s.col = col;
    s.row = row;
    s.kind = h.hero;
    const int x0 = h.x + dx, y0 = h.y + dy;
    const A1_Cell& t = a1_cell(col, row);
    const bool heracles = h.hero == A1_HERACLES;
    const char* sprite = heracles ? "izumrud_0" : "molniya_ger";
    if (heracles)
        s.trail = a1_view().TrailStart("a1_hero_heracles_emerald_train", h.x, h.y);
    else
        a1_hero_lightning_spawn(x0, y0, t.x, t.y);
    if (!a1_view().ShotStart(i, sprite, heracles ? "Polet_Ger_Izumr" : "Polet_Ger_Molniya_fast", x0, y0, t.x, t.y)) {
        // The record has not been marked as used yet, so no later step would stop this trail.
        if (s.trail >= 0) a1_view().TrailStop(s.trail);
        a1_fatal("a1_hero_shot_launch", "picture \"%s\" failed to load", sprite);
        return 0;
    }
    s.used = true;
    b.hero_shots_flying = true;
    return 1;
}

// Spreads from the picked cell in rings and fires at cells of its colour, nearest ring first,
// until the limit is reached. Cells of other colours get no shot but still pass the search on.
// Returns the number of shots launched.
int a1_perseus_fire(int slot, int col, int row) {
    A1_Board& b = a1_board;
    const int colour = a1_element(col, row).type;
    // The wave fields serve as the visited mark and the ring number of this search. They are
    // cleared before it and again after it, so no ring numbers stay on the board.
    for (A1_Cell& c : b.cells) {
        c.wave_set = false;
        c.wave = -1;
    }
    int matching = 0;
    for (int i = 0; i < A1_CELLS; ++i) {
        const A1_Cell& c = b.cells[i];
        const A1_Element& e = b.elements[i];
        matching += c.exists && c.has_element && e.visible && !e.moving && e.type == colour && c.box_level < 0;
    }
    int limit = b.heroes[slot].lightnings;
    // With 5 lightnings and 3 matching cells the limit is 3, so the search need not cross the rest
    // of the board.
    if (matching < limit) limit = matching;
    a1_cell(col, row).wave_set = true;
    a1_cell(col, row).wave = 0;
    int shots = a1_hero_shot_launch(slot, col, row);
    // Pass d handles only ring d and numbers new cells d + 1, so the rings stay in order however
    // the cells are scanned. The pass count is just an upper bound.
    for (int d = 0; d < kPerseusPasses && shots < limit && !a1_stopped(); ++d) {
        bool reached = false;
        for (int r = 0; r < A1_ROWS && shots < limit; ++r)
            for (int c = 0; c < A1_COLS && shots < limit; ++c) {
                if (!a1_cell(c, r).wave_set || a1_cell(c, r).wave != d) continue;
                reached = true;
                a1_hex_neighbours(c, r, 0, 5);
                int n[6][2];
                for (int k = 0; k < 6; ++k) {
                    n[k][0] = b.neighbours[5][k][0];
                    n[k][1] = b.neighbours[5][k][1];
                }
                for (int k = 0; k < 6 && shots < limit; ++k) {
                    if (n[k][0] == -1) continue;
                    A1_Cell& nc = a1_cell(n[k][0], n[k][1]);
                    // A cell is taken once, by the first ring that reaches it. Positions where no
                    // cell exists stop the search, so it has to go round gaps.
                    if (!nc.exists || nc.wave_set) continue;
                    nc.wave_set = true;
                    nc.wave = d + 1;
                    const A1_Element& e = a1_element(n[k][0], n[k][1]);
                    if (nc.has_element && e.visible && e.type == colour && nc.box_level < 0)
                        shots += a1_hero_shot_launch(slot, n[k][0], n[k][1]);
                }
            }
        // An empty ring means that no farther ring can exist.
        if (!reached) break;
    }
    for (A1_Cell& c : b.cells) {
        c.wave_set = false;
        c.wave = -1;
    }
    return shots;
}

// Any left click that gets past the check below ends the aiming, but only one on a valid target
// spends the power. A right click just cancels.
void a1_hero_targeting_input(bool click_released, bool rclick_released) {
    if (!a1_icarus_targeting && !a1_perseus_targeting) return;
    // The click that switched the aim on is seen here in the same frame; without this test it
    // would end the aim at once.
    if (click_released && a1_board.hero_click_taken) return;
    if (click_released) {
        int col = -1, row = -1;
        const bool found = PickTarget(a1_input().X(), a1_input().Y(), col, row);
        // Both pointers are null when nothing was hit, so the conditions below must test c before
        // they touch e.
        const A1_Cell* c = found ? &a1_cell(col, row) : nullptr;
        const A1_Element* e = found ? &a1_element(col, row) : nullptr;
        if (a1_icarus_targeting) {
            const int slot = FirstSlotOf(A1_ICARUS);
            // A lock is no obstacle here: the shot then opens it by one level instead of removing
            // the element.
            if (c && slot >= 0 && c->box_level < 0 && c->has_element && e->type != A1_STONE &&
                e->type != A1_DESCENDER) {
                a1_view().PlaySound("heroes_used");
                a1_hero_shot_launch(slot, col, row);
                SpentAll(A1_ICARUS, slot);
            }
        } else {
            const int slot = FirstSlotOf(A1_PERSEUS);
            if (c && slot >= 0 && c->box_level < 0 && c->has_element && e->visible && IsColour(e->type)) {
                a1_view().PlaySound("heroes_used_2");
                a1_perseus_fire(slot, col, row);
                SpentAll(A1_PERSEUS, slot);
            }
        }
        TargetingOff();
        a1_view().Cursor("cursor_menu");
        return;
    }
    if (rclick_released) {
        TargetingOff();
        a1_view().Cursor("cursor_menu");
    }
}

bool a1_hero_shots_active() {
    for (const A1_HeroShot& s : a1_board.shots)
        if (s.used) return true;
    return false;
}

void a1_hero_flight_update() {
    A1_Board& b = a1_board;
    // Starts false in each update, so only shots landing in the same frame can share a turn.
    bool opened = false;
    for (int i = 0; i < A1_HERO_SHOTS && !a1_stopped(); ++i) {
        A1_HeroShot& s = b.shots[i];
        if (!s.used) continue;
        if (!s.arrived) {
            // True means that the flight has ended; until then there is nothing to land.
            if (!a1_view().ShotStep(i)) continue;
            int x = 0, y = 0;
            a1_view().ShotPos(i, x, y);
            // The range test relies on the numeric order of the hero kinds, so mind it when adding
            // or moving one.
            if (s.kind >= A1_ICARUS && s.kind <= A1_PERSEUS) a1_view().AddParticle("a1_molniya_geroy_add", x, y);
            if (s.kind == A1_HERACLES) {
                a1_view().TrailStop(s.trail);
                a1_view().AddParticle("a1_hero_heracles_emerald_add", x, y);
            }
            // Remembered because landing may have to be retried over several frames, while the
            // particles above must appear once.
            s.arrived = true;
        }
        // A waiting shot keeps its record and is tried again next frame. Until it lands,
        // hero_shots_flying stays set.
        if (!Land(s, opened)) continue;
        s = A1_HeroShot{};
    }
    if (a1_hero_shots_active()) return;
    b.hero_shots_flying = false;
    // A turn opened by a landing is still resolving and is left to run. Otherwise the board is
    // sent to its fall state, for instance to deal with a stone Achilles removed. This also
    // happens if no shot was in use at all, so call this update only while shots are flying.
    if (b.turn_state > A1_TURN_RESOLVING) b.turn_state = A1_TURN_FALL;
}

void a1_hero_set_available(int slot) {
    if (slot < 0 || slot >= A1_HERO_SLOTS) return;
    const A1_HeroSlot& h = a1_board.heroes[slot];
    // This function does not set the ready flag. For slots other than 0 it must be called before
    // the flag is set, or nothing is announced.
    if (slot == 0 || !h.ready) {
        // Only where the sparkle shows: without the offset it shows on the slot.
        int dx = 0, dy = 0;
        a1_read_int({"a1_constants", "geroy_sprite_d", 1}, dx);
        a1_read_int({"a1_constants", "geroy_sprite_d", 2}, dy);
        a1_view().AddFlySprite("geroy_active_sprite", "geroy_active_sprite", h.x + dx, h.y + dy, -1000, -1000);
        a1_view().HeroReminderRestart(slot);
        a1_view().PlaySound("hero_available");
        a1_tip_hero_available(slot, h.hero);  // the hero's tip may follow
    }
}
