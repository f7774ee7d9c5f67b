// Element flights (see a1_flights.h).
#include "game/board/a1_flights.h"

#include <cstdio>

#include "game/board/a1_heroes.h"
#include "game/board/a1_random.h"
#include "game/board/a1_score.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tiles.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/shell/a0_profile.h"

namespace {

// Carries removed elements from their cells to where they count. a1_element_remove claims a slot
// in a1_board.flights and picks the picture and route by type; a1_flights_update moves the slots
// each call and hands finished paths to Arrive, which credits heroes, score, castle or time. Some
// flights have no target and just leave the field. When none is running, the update lowers
// flights_active and raises settle.
constexpr int kTheseus = 6;

// Reads a constant of two numbers; false means the caller must give up, as x or y may be unset.
bool Pair(const char* key, int& x, int& y) {
    return a1_need_int({"a1_constants", key, 1}, x) && a1_need_int({"a1_constants", key, 2}, y);
}
bool Const(const char* key, int& v) { return a1_need_int({"a1_constants", key}, v); }

// With -1 the callers start nothing.
int FirstFree() {
    for (int i = 0; i < A1_FLIGHTS; ++i)
        if (!a1_board.flights[i].active) return i;
    return -1;
}

bool Picture(int f, const char* name) {
    if (a1_view().Load(A1_PIC_FLIGHT, f, name)) return true;
    a1_fatal("a1_element_remove", "picture \"%s\" failed to load", name);
    return false;
}

void Path(int f, const char* fx, int x0, int y0, int x1, int y1) {
    a1_view().PathStart(A1_MOVER_FLIGHT, f, fx, x0, y0, x1, y1);
    // Makes a1_flights_update follow the path and call Arrive at its end, in place of watching the
    // sprite's own motion.
    a1_board.flights[f].targeted = true;
}

void Charge(A1_HeroSlot& h, int slot) {
    if (h.fill < h.needed) return;
    a1_hero_set_available(slot);
    // Several flights may be on their way to one slot. If two land at 9 of 10, the second would
    // make it 11, and this holds it at 10.
    h.fill = h.needed;
    h.ready = true;
}

// A plain element charges the heroes; true when a slot takes its flight.
bool HeroCollect(int f, const A1_Cell& c, int t) {
    // Elements on a line-marked cell charge no hero.
    if (c.line_marked) return false;
    A1_HeroSlot& zeus = a1_board.heroes[0];
    if (!zeus.ready) {
        // Slot 0 is charged at once by an element of any colour, with no flight of its own.
        ++zeus.fill;
        Charge(zeus, 0);
    }
    for (int s = 1; s < A1_HERO_SLOTS; ++s) {
        const A1_HeroSlot& h = a1_board.heroes[s];
        // The fill counts landed elements only, because these slots are charged in ArriveHero and
        // not at takeoff.
        if (!h.active || h.colour != t || h.fill >= h.needed) continue;
        int dx = 0, dy = 0;
        if (!Pair("geroy_el_d", dx, dy)) return false;
        Path(f, "Polet_El_Geroyu", c.x, c.y, h.x + dx, h.y + dy);
        return true;
    }
    return false;
}

void Theseus(int slot) {
    A1_HeroSlot& h = a1_board.heroes[slot];
    const int f = FirstFree();
    // The hero must be the one with the time power and a flight must be free; otherwise the fill
    // is kept.
    if (h.hero != kTheseus || f < 0) return;
    A1_Flight& fl = a1_board.flights[f];
    fl = A1_Flight{};
    fl.active = true;
    if (!Picture(f, "time_polet")) return;
    fl.kind = A1_TIME_FLIGHT;
    h.fill = 0;
    int dx = 0, dy = 0, tx = 0, ty = 0;
    if (!Pair("geroy_molniya_d", dx, dy) || !Pair("timer_interface_xy", tx, ty)) return;
    Path(f, "Polet_Bon_Time", h.x + dx, h.y + dy, tx, ty);
}

// A fly text of v at (x, y).
void Text(const char* name, int x, int y, int v) { a1_view().AddFlyText(name, x, y, 0, 0, v); }

void ArriveHero(int kind, int x, int y) {
    a1_view().Particle(A1_HOLDER_MAIN, "a1_geroy_add", x, y);
    for (int s = 1; s < A1_HERO_SLOTS; ++s) {
        A1_HeroSlot& h = a1_board.heroes[s];
        if (!h.active || h.colour != kind) continue;
        ++h.fill;
        Charge(h, s);
    }
}

// Leg 0 ends beside the field: the second leg's bend depends on where.
void DescenderTurn(int f, int x, int y) {
    int area = 0, bx = 0, by = 0;
    if (!a1_screen_area("opuscanec_line_x", "opuscanec_line_y", "opuscanec_line_w", "opuscanec_line_h", x, y, area) ||
        !Pair("score_korzina_xy", bx, by))
        return;
    char fx[32];
    std::snprintf(fx, sizeof fx, "opuscanec_fly_%i", area);
    a1_view().PathStart(A1_MOVER_FLIGHT, f, fx, x, y, bx, by);
    // The slot stays active on its new path, and the next arrival goes to ArriveDescender.
    a1_board.flights[f].leg = 1;
}

void ArriveDescender(int f, int x, int y) {
    A1_View& view = a1_view();
    view.ParticleStop(A1_HOLDER_TRAIL, a1_board.flights[f].trail);
    view.Particle(A1_HOLDER_MAIN, "a1_opuscanec_add", x, y);
    int points = 0, bx = 0, by = 0;
    if (!a1_need_int({"a1_score", "OPUSKANEC_OCHKI"}, points) || !Pair("score_korzina_xy", bx, by)) return;
    a1_score_add(points);
    Text("text_score_opuscanec", bx, by, points);
    // Freed before the completion check, so the check finds this flight already ended.
    a1_board.flights[f].active = false;
    a1_level_complete_check();
    view.Particle(A1_HOLDER_MAIN, "a1_korzina_add", -1000, -1000);
    // The new basket band is left to a1_basket_refresh_step.
    a1_board.basket_refresh = true;
    for (int i = 0; i < 3; ++i) view.PlaySound("tile_add");
}

void ArriveEmerald(int f, int kind, int x, int y) {
    A1_View& view = a1_view();
    view.ParticleStop(A1_HOLDER_TRAIL, a1_board.flights[f].trail);
    a1_board.flights[f].active = false;
    // The score entries count from 1 while the pictures count from 0, so kind 10 has picture 0 and
    // entry 1.
    const int i = kind - 9;
    // Asked again on arrival: an emerald that set out for the castle counter gives level points if
    // the castle became complete meanwhile.
    if (a1_castle_complete()) {
        view.Particle(A1_HOLDER_MAIN, "a1_bonus_score_add", -1000, -1000);
        int v = 0;
        if (!a1_need_int({"a1_score", "SCORE_ZA_IZUMR", i}, v)) return;
        a1_score_add(v);
        Text("text_score_izumrud", x, y, v);
        view.PlaySound("score_add");
        return;
    }
    int v = 0, cap = 0;
    if (!a1_need_int({"a1_constants", "IZ_SCORE_ZA_IZUMR", i}, v) || !Const("max_izumrud_score", cap)) return;
    // A reference, so the sum and the cap below change the profile itself.
    int& total = a0_profile.stat_emeralds_score;
    total += v;
    if (total > cap) total = cap;
    Text("text_castle_izumrud", x, y, v);
    view.CastleEmerald();
    a1_tip_emerald_collected();
    view.PlaySound("emerald_add");
}

void ArriveTime(int f, const char* key, int x, int y) {
    A1_View& view = a1_view();
    a1_board.flights[f].active = false;
    view.Particle(A1_HOLDER_MAIN, "a1_bonus_time_add", -1000, -1000);
    int ms = 0;
    if (!Const(key, ms)) return;
    // The time is only gathered here and not yet given, which is why a1_time_in_flight also looks
    // at this sum.
    a1_board.pending_time_ms += ms;
    a1_board.time_add_clock = 0;
    // The text shows whole seconds: 15000 ms reads as 15.
    Text("text_bonus_time", x, y, ms / 1000);
    if (a1_board.elapsed_ms < 0) a1_board.elapsed_ms = 0;
    view.PlaySound("time_add");
}

// Each branch has to free the slot or start another path, or the finished path would arrive again
// at the next update.
void Arrive(int f) {
    A1_Flight& fl = a1_board.flights[f];
    int x = 0, y = 0;
    a1_view().PathPos(A1_MOVER_FLIGHT, f, x, y);
    if (fl.kind >= A1_COLOUR_FIRST && fl.kind <= A1_COLOUR_LAST) {
        ArriveHero(fl.kind, x, y);
        fl.active = false;
    } else if (fl.kind == A1_DESCENDER) {
        if (fl.leg == 0)
            DescenderTurn(f, x, y);
        else
            ArriveDescender(f, x, y);
    } else if (fl.kind >= A1_EMERALD_FIRST && fl.kind <= A1_EMERALD_LAST) {
        ArriveEmerald(f, fl.kind, x, y);
    } else if (fl.kind == A1_TIME_BONUS) {
        ArriveTime(f, "bonus_time", x, y);
    } else if (fl.kind == A1_TIME_FLIGHT) {
        ArriveTime(f, "geroy_tesey_time", x, y);
    } else {
        fl.active = false;
    }
}

}  // namespace

// Reads the flag and not the slots, so it is also true after a request that started no flight,
// until the next update.
bool a1_flights_active() { return a1_board.flights_active; }

bool a1_time_in_flight() {
    for (const A1_Flight& f : a1_board.flights)
        if (f.active && (f.kind == A1_TIME_BONUS || f.kind == A1_TIME_FLIGHT)) return true;
    return a1_board.pending_time_ms > 0;
}

bool a1_castle_complete() {
    int needed = 0;
    // Upgrade 14 settles it without the tuning; below that, the emerald score must reach entry 14
    // of the table.
    if (a0_profile.castle_upgrade >= 14) return true;
    if (!a1_need_int({"a1_constants", "SCORE_DLYA_CASTLE", 14}, needed)) return false;
    return a0_profile.stat_emeralds_score >= needed;
}

// With a hero_slot of 0 or more the cell is ignored and only that hero's time flight may start.
// Otherwise the cell's element takes off, provided it is pending, unlocked and a slot is free.
// fall_out sends plain elements down off the field and keeps them from the heroes.
void a1_element_remove(int col, int row, int fall_out, int hero_slot) {
    // Raised even if nothing takes off, so the next a1_flights_update finds nothing running and
    // asks for the settling.
    a1_board.flights_active = true;
    if (hero_slot >= 0) {
        if (hero_slot < A1_HERO_SLOTS) Theseus(hero_slot);
        return;
    }
    if (!a1_in_field(col, row)) return;
    A1_Cell& c = a1_cell(col, row);
    // A locked cell keeps its pending mark.
    if (c.lock_level != 0 || !c.flight_pending) return;
    const int f = FirstFree();
    if (f < 0) return;
    A1_Flight& fl = a1_board.flights[f];
    // Clears what the slot's last flight left, its trail and leg included.
    fl = A1_Flight{};
    fl.active = true;
    c.flight_pending = false;
    const int t = a1_element(col, row).type;
    A1_View& view = a1_view();
    char name[40];
    if (t >= A1_COLOUR_FIRST && t <= A1_COLOUR_LAST) {
        std::snprintf(name, sizeof name, "elementi_0_%i", t);
        if (!Picture(f, name)) return;
        fl.kind = t;
        if (!fall_out && HeroCollect(f, c, t)) return;
        // HeroCollect also returns false when a constant is missing; that case must not go on to
        // the scatter below.
        if (a1_stopped()) return;
    } else if (t == A1_DESCENDER) {
        if (!Picture(f, "opuskanec")) return;
        fl.kind = t;
        int dx = 0, dy = 0;
        if (!Pair("opuscanec_dxy", dx, dy)) return;
        Path(f, "opuscanec_fly", c.x, c.y, c.x + dx, c.y + dy);
        fl.trail = view.Particle(A1_HOLDER_TRAIL, "a1_opuscanec_train", c.x, c.y);
        fl.leg = 0;
        // Unlike other elements, a descender leaves its cell pending after takeoff; code that
        // reads the mark has to expect that.
        c.flight_pending = true;
        view.PlaySound("opuscanec_delete");
        return;
    } else if (t == A1_TIME_BONUS) {
        if (!Picture(f, "time_polet")) return;
        view.FlightFrameFromElement(f, a1_index(col, row));
        fl.kind = t;
        int tx = 0, ty = 0;
        if (!Pair("timer_interface_xy", tx, ty)) return;
        Path(f, "Polet_Time", c.x, c.y, tx, ty);
        return;
    } else if ((t >= A1_EMERALD_FIRST && t <= A1_EMERALD_LAST) || t == A1_POINTS_BONUS) {
        // A points element flies and arrives as emerald 0, with its own picture.
        const int kind = t == A1_POINTS_BONUS ? A1_EMERALD_FIRST : t;
        const int i = kind - A1_EMERALD_FIRST;
        if (t == A1_POINTS_BONUS) {
            if (!Picture(f, "ochki")) return;
        } else {
            std::snprintf(name, sizeof name, "izumrud_%i", i);
            if (!Picture(f, name)) return;
        }
        fl.kind = kind;
        // Counted at takeoff, points elements included.
        ++a1_board.level_emeralds;
        int tx = 0, ty = 0;
        if (!Pair(a1_castle_complete() ? "score_interface_xy" : "izumrud_interface_xy", tx, ty)) return;
        Path(f, "Polet_Izumrud", c.x, c.y, tx, ty);
        // Trail names count from 1, so emerald 0 takes a1_izumrud1_train.
        std::snprintf(name, sizeof name, "a1_izumrud%i_train", i + 1);
        fl.trail = view.Particle(A1_HOLDER_TRAIL, name, c.x, c.y);
        view.PlaySound("emerald_delete");
        return;
    } else {
        // Nothing else flies (stones and bonus elements burst where they are).
        fl.active = false;
        return;
    }
    // A plain element no hero slot took.
    if (fall_out) {
        int pause = 0;
        if (!Const("no_moves_pause", pause)) return;
        // Straight down to y 650, after the pause set below.
        Path(f, "Padenie_El", c.x, c.y, c.x, 650);
        view.PathDelay(A1_MOVER_FLIGHT, f, pause);
        return;
    }
    int lines = 0;
    if (!Const("max_lines_elements", lines)) return;
    std::snprintf(name, sizeof name, "Razlet_El_Tiles_%i", a1_random(1, lines + 1));
    view.OwnMotion(A1_MOVER_FLIGHT, f, name, c.x, c.y);
    std::snprintf(name, sizeof name, "a1_element_del_%i", t + 1);
    view.Particle(A1_HOLDER_MAIN, name, c.x, c.y);
    std::snprintf(name, sizeof name, "a1_element_train_%i", t + 1);
    // Kept in the main holder, unlike the descender and emerald trails, so it must be stopped and
    // moved there.
    fl.trail = view.Particle(A1_HOLDER_MAIN, name, c.x, c.y);
    fl.targeted = false;
}

void a1_flights_update() {
    A1_View& view = a1_view();
    int running = 0;
    for (int f = 0; f < A1_FLIGHTS && !a1_stopped(); ++f) {
        A1_Flight& fl = a1_board.flights[f];
        if (!fl.active) continue;
        if (a1_board.no_moves) {
            // While no_moves is set a finished path just frees its slot: without Arrive nothing is
            // charged or scored.
            if (view.PathStep(A1_MOVER_FLIGHT, f)) fl.active = false;
        } else if (!fl.targeted) {
            int x = 0, y = 0;
            view.OwnMotionPos(A1_MOVER_FLIGHT, f, x, y);
            const bool plain = fl.kind >= A1_COLOUR_FIRST && fl.kind <= A1_COLOUR_LAST;
            // Ends a scattered element once it is outside -50 to 850 across or -50 to 650 down,
            // even if its motion would go on.
            if (plain && (x < -50 || x > 850 || y < -50 || y > 650)) view.OwnMotionStop(A1_MOVER_FLIGHT, f);
            if (view.OwnMotionDone(A1_MOVER_FLIGHT, f)) {
                if (plain) view.ParticleStop(A1_HOLDER_MAIN, fl.trail);
                fl.active = false;
            }
        } else if (view.PathStep(A1_MOVER_FLIGHT, f)) {
            Arrive(f);
        }
        // Counted after the step, since Arrive may have freed the slot or sent a descender on its
        // second leg.
        if (fl.active) ++running;
    }
    // Also reached when no flight was active at all, so a call with nothing in the air still
    // raises settle.
    if (running == 0) {
        a1_board.no_moves = false;
        a1_board.settle = true;
        a1_board.flights_active = false;
    }
}
