// Level start, parameters and build (see a1_level.h).
#include "game/board/a1_level.h"

#include <cstdio>
#include <cstring>

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "game/board/a1_board.h"
#include "game/board/a1_bigtext.h"
#include "game/board/a1_cells.h"
#include "game/board/a1_fill.h"
#include "game/board/a1_herotext.h"
#include "game/board/a1_state.h"
#include "game/board/a1_hud.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tiles.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/board/a1_waves.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

namespace {

// Picture names indexed by hero id, so their order must match A1_HeroId. LoadHeroes uses them for
// the last picture of a slot.
const char* const kHeroNames[A1_HEROES] = {"Zevs", "Ikar", "Odissey", "Ahilles", "Yason", "Persey", "Tesey", "Gerakl"};
constexpr int kMinCells = 3;  // fewer cells can never hold a chain
constexpr int kDefaultTimerS = 300;

int Mode() { return a0_options.game_mode; }
int LevelNumber() { return a1_board.current_level + 1; }
A1_LevelKey Key() { return a1_level_key("level", LevelNumber()); }

// The level's own time may be missing and then stays 0, while the difficulty percent and lap
// factor are required. On a failed required read the function returns before setting the limit.
void ReadTimeLimit() {
    A1_Board& b = a1_board;
    const A1_LevelKey key = Key();
    int timer = 0, percent = 0, max_k = 0;
    a1_read_int({"levels_timer", key.text}, timer);
    if (!a1_need_int({"levels_timer_dif_per", a0_profile.dif[Mode()] + 1}, percent)) return;
    if (!a1_need_int({"a1_lap", "max_time_k"}, max_k)) return;
    float factor = 0;
    if (!a1_need_float({"a1_lap", "time_k", a1_lap_index(a0_profile.lap[Mode()], max_k) + 1}, factor)) return;
    b.time_limit_ms = a1_time_limit_ms(timer, percent, factor);
    // A level without time would be lost the moment it starts.
    if (b.time_limit_ms <= 0) {
        LOG_Message(LOG_WARNING, "A1", "a1_level_params_load", "levels_timer.%s: no time limit, %i s are given",
                    key.text, kDefaultTimerS);
        // The default is scaled by the same difficulty and lap as a given time. If that scaling
        // itself gives 0 or less, the plain 300 seconds are used.
        b.time_limit_ms = a1_time_limit_ms(kDefaultTimerS, percent, factor);
        if (b.time_limit_ms <= 0) b.time_limit_ms = kDefaultTimerS * 1000;
    }
}

// The allowed types: as many as are read, at most the list's room.
void ReadAllowedTypes() {
    A1_Board& b = a1_board;
    const A1_LevelKey key = Key();
    int count = 0;
    if (!a1_need_int({"levels_elements", key.text, 1}, count)) return;
    if (count > A1_MAX_ALLOWED)
        LOG_Message(LOG_WARNING, "A1", "a1_level_params_load", "levels_elements.%s: %i types, the first %i are used",
                    key.text, count, A1_MAX_ALLOWED);
    b.allowed_count = 0;
    // Entry 1 of the row is the count, so the types start at entry 2. Reading stops at the first
    // missing entry, and allowed_count then holds just the types read: a count of 6 with four
    // types present gives 4.
    for (int i = 0; i < count && i < A1_MAX_ALLOWED; ++i) {
        int type = 0;
        if (!a1_read_int({"levels_elements", key.text, i + 2}, type)) break;
        b.allowed[b.allowed_count++] = type;
    }
    if (b.allowed_count == 0) a1_fatal("a1_level_params_load", "levels_elements.%s: no element types", key.text);
}

// Hero slots: slot 0 always holds hero 0, slots 1 and 2 the level's heroes.
void LoadHeroes() {
    const A1_LevelKey key = Key();
    for (int slot = 0; slot < A1_HERO_SLOTS; ++slot) {
        A1_HeroSlot& h = a1_board.heroes[slot];
        // The slot is cleared before anything is read, so a negative hero id, which skips the
        // rest, leaves it inactive.
        h = A1_HeroSlot{};
        int id = 0;
        if (slot > 0 && !a1_need_int({"levels_heroes", key.text, slot}, id)) return;
        if (id <= -1) continue;
        if (id >= A1_HEROES) {
            a1_fatal("a1_level_load", "levels_heroes.%s[%i]: no hero %i", key.text, slot, id);
            return;
        }
        h.hero = id;
        // The colour, need and shot count are looked up by hero, the position by slot. The same
        // hero therefore keeps its values in either slot and only its place changes.
        if (!a1_need_int({"a1_constants", "geroy_elements", id + 1}, h.colour) ||
            !a1_need_int({"a1_constants", "geroy_kol_el", id + 1}, h.needed) ||
            !a1_need_int({"a1_constants", "geroy_kol_molniy", id + 1}, h.lightnings) ||
            !a1_need_int({"a1_constants", "geroy_x", slot + 1}, h.x) ||
            !a1_need_int({"a1_constants", "geroy_y", slot + 1}, h.y))
            return;
        // Set only after all five values are read, so a slot whose values are incomplete is never
        // marked active.
        h.active = true;
        h.fill = 0;
        char names[A1_HERO_PICTURES][40];
        std::snprintf(names[0], sizeof names[0], "geroy_elementi_slot_%i", id);
        std::snprintf(names[1], sizeof names[1], "geroy_elementi_fill_%i", id);
        std::snprintf(names[2], sizeof names[2], "geroy_elementi_active_%i", id);
        std::snprintf(names[3], sizeof names[3], "geroy_slot_active");
        std::snprintf(names[4], sizeof names[4], "geroy_slot_active_back");
        std::snprintf(names[5], sizeof names[5], "geroy_slot_active_reminder");
        std::snprintf(names[6], sizeof names[6], "%s", kHeroNames[id]);
        // Each slot owns a run of A1_HERO_PICTURES numbers: slot 0 starts at 0, and slot 1 starts
        // right after slot 0's last picture.
        for (int p = 0; p < A1_HERO_PICTURES; ++p)
            if (!a1_view().Load(A1_PIC_HERO, slot * A1_HERO_PICTURES + p, names[p])) {
                a1_fatal("a1_level_load", "picture \"%s\" failed to load", names[p]);
                return;
            }
    }
}

void LoadRefill() {
    A1_Refill& r = a1_board.refill;
    // The two tables spell the level key differently: the caps use the lower-case form, the
    // scenarios and weights the upper-case one.
    const A1_LevelKey key = Key(), upper = a1_level_key("LEVEL", LevelNumber());
    if (!a1_need_int({"levels_bonus", upper.text, "scenarios"}, r.phase_count)) return;
    // a1_bonus_phase_next works on the refill record, so these start values have to be in place
    // before it is called. It is followed by a stop check, so that no caps or weights are read
    // after a fatal stop.
    r.phase = 0;
    r.phase_length = r.turns_in_phase = r.phase_count;
    a1_bonus_phase_next();
    if (a1_stopped()) return;
    for (int k = 0; k < 5; ++k)
        if (!a1_need_int({"levels_bonus_max_kol", key.text, k + 1}, r.cap[k])) return;
    for (int i = 0; i < 12; ++i)
        if (!a1_need_int({"levels_bonus", upper.text, "destroyer", 1, i + 1}, r.weight1[i]) ||
            !a1_need_int({"levels_bonus", upper.text, "destroyer", 2, i + 1}, r.weight2[i]))
            return;
}

// The field from the level file's MAP and YASCHIK, row by row.
void BuildField(KVLE_LuaState& file, const char* path) {
    for (int row = 0; row < A1_ROWS; ++row) {
        char map_row[16], box_row[16];
        std::snprintf(map_row, sizeof map_row, "yy_%i", row);
        std::snprintf(box_row, sizeof box_row, "yaschik_%i", row);
        // Rows are named from 0 but the entries in them count from 1: column 0 of row 2 is entry 1
        // of yy_2 and of yaschik_2. Both entries must be present, and the first bad one ends the
        // build.
        for (int col = 0; col < A1_COLS; ++col) {
            int map = 0, box = 0;
            if (!a1_read_int_in(file, {"MAP", map_row, col + 1}, map)) {
                a1_fatal("a1_level_load", "%s: %s missing or not a number", path,
                         a1_key_text({"MAP", map_row, col + 1}).c_str());
                return;
            }
            if (!a1_read_int_in(file, {"YASCHIK", box_row, col + 1}, box)) {
                a1_fatal("a1_level_load", "%s: %s missing or not a number", path,
                         a1_key_text({"YASCHIK", box_row, col + 1}).c_str());
                return;
            }
            if (!a1_cell_build(col, row, map, box, LevelNumber())) return;
        }
    }
    // Counted from the finished field rather than from the file, so only cells that really exist
    // are included.
    int cells = 0;
    for (const A1_Cell& c : a1_board.cells) cells += c.exists ? 1 : 0;
    if (cells < kMinCells) a1_fatal("a1_level_load", "%s: %i cells, a level needs at least %i", path, cells, kMinCells);
}

}  // namespace

// 120 s at 80 percent with a factor of 1.5 gives 120000, then 96000, then 144000 ms. The wide type
// is needed for the product before the division: 30000 s at 100 percent reaches 3000000000, more
// than a 32-bit int holds.
int a1_time_limit_ms(int timer_s, int dif_percent, float lap_factor) {
    long long t = static_cast<long long>(timer_s) * 1000;
    t = t * dif_percent / 100;
    return static_cast<int>(static_cast<float>(t) * lap_factor);
}

// Laps past the table keep using its last entry. With a max_time_k of 4, laps 0 to 3 map to
// themselves and lap 9 maps to 3; the caller adds 1 for the table's count from 1.
int a1_lap_index(int laps, int max_time_k) { return laps >= max_time_k ? max_time_k - 1 : laps; }

// The level index counts from 0 and the file names from 1, so index 0 gives level_1.lua.
void a1_level_file_name(int level, char* out, int size) {
    std::snprintf(out, static_cast<std::size_t>(size), "config/levels/level_%i.lua", level + 1);
}

// The time limit and the element types can stop the level, while the reads between them are not
// checked. A stop inside ReadAllowedTypes is left for the caller to notice, which a1_level_prepare
// does right after this call.
void a1_level_params_load() {
    A1_Board& b = a1_board;
    const A1_LevelKey key = Key();
    ReadTimeLimit();
    if (a1_stopped()) return;
    a1_read_int({"levels_back", key.text}, b.backdrop);
    a1_read_int({"levels_startxy", key.text, 1}, b.start_x);
    a1_read_int({"levels_startxy", key.text, 2}, b.start_y);
    a1_read_text({"levels_music", key.text}, b.music, sizeof b.music);
    a1_read_int({"levels_lives", key.text}, b.lives_award);
    ReadAllowedTypes();
    b.award_wallpaper = b.award_avatar = b.award_trophy = -1;
}

void a1_level_prepare() {
    A1_Board& b = a1_board;
    b.search_request = true;
    a1_field_tiles_clear();
    for (bool& e : b.start_empty) e = false;
    // The parameters must be loaded before the steps below, since the music started there is the
    // name just read.
    a1_level_params_load();
    if (a1_stopped()) return;
    a1_backdrop_build();
    // The size copied is that of the destination, so b.music must be at least as large as
    // a1_level_music.
    std::memcpy(a1_level_music, b.music, sizeof a1_level_music);
    a1_view().PlayMusic(b.music);
    if (!a1_view().LoadBoardPictures()) return;
    b.total_score = a0_profile.score[Mode()];
    b.lives = a0_profile.lives[Mode()];
    a1_view().CreateStatMenu();
    a1_herotext_init();
    if (a1_stopped()) return;
    b.elapsed_ms = 0;
    a1_hud_reset();
    a1_bigtext_clear_all();
    a1_level_finish_reset();
    a1_level_intro_reset();
    a1_show_tiles_clear();
    // The start sequence begins last, after the resets above, so that they do not act on a
    // sequence already under way.
    a1_level_intro_begin(0);
}

void a1_level_load() {
    A1_Board& b = a1_board;
    for (A1_HeroSlot& h : b.heroes) h.ready = false;
    char path[64];
    a1_level_file_name(b.current_level, path, sizeof path);
    // The Lua state is local and closes with this function, so the field has to be built from it
    // before returning.
    KVLE_LuaState file;
    try {
        file.Open();
        file.DoFile(path);
    } catch (const KVLE_LuaError& e) {
        // The detail is joined with a colon only when there is one, so the message does not end in
        // an empty part.
        a1_fatal("a1_level_load", "%s%s%s", e.Message().c_str(), e.Detail().empty() ? "" : ": ", e.Detail().c_str());
        return;
    }
    if (!a1_need_int({"a1_constants", "time_do_pokaza_tiles"}, b.show_tiles_base_ms)) return;
    LoadRefill();
    if (a1_stopped()) return;
    LoadHeroes();
    if (a1_stopped()) return;
    // These values are set before the cells are built; placed after BuildField they would wipe
    // anything counted while building.
    b.goal_total = 0;
    b.marked_count = 0;
    b.basket_percent = -1;
    b.basket_refresh = true;
    b.show_tiles_clock = 0;
    BuildField(file, path);
}

// The steps depend on each other: prepare reads the parameters, load builds the cells, and the
// random fill needs both. After each of them a1_stopped is tested, so a fatal error ends the start
// before later steps use a half-built board.
void a1_level_start() {
    const int level = a0_profile.level[Mode()];
    a0_profile.is_play[Mode()] = true;
    // A fresh record: every per-level value of the board at its start value.
    a1_board = A1_Board{};
    A1_Board& b = a1_board;
    b.current_level = level;
    b.level_mode = 0;
    // Key builds its text from current_level, which therefore has to be set first.
    a1_read_int({"levels_mode", Key().text}, b.level_mode);
    a1_tip_reset();
    a1_trophy_reset();
    a1_herotext_reset();
    // Levels of mode 1 are handed to a1m_begin and skip the field, heroes and HUD set-up below.
    if (b.level_mode == 1) {
        a1m_begin();
        return;
    }
    a1_level_prepare();
    if (a1_stopped()) return;
    b.won_freeze = false;
    b.wave_done = false;
    a1_level_load();
    if (a1_stopped()) return;
    a1_field_fill_random();
    if (a1_stopped()) return;
    a1_pools_clear();
    a1_flights_clear();
    b.turn_state = A1_TURN_IDLE;
    b.settle = true;
    b.search_request = true;
    // The shown score starts level with the total carried over from the profile, so the HUD does
    // not begin at 0.
    b.shown_score = b.total_score;
    b.lightning_clock = 0;
    b.hit_delay = 0;
    b.turn_total = 0;
    b.level_won = false;
    for (int& n : b.landed_tiles) n = 0;
    // The number in the name is also the slot the picture is loaded into: variant 0 is
    // kamen_light_0. One failed picture stops the level.
    for (int v = 0; v < A1_STONE_VARIANTS; ++v) {
        char name[24];
        std::snprintf(name, sizeof name, "kamen_light_%i", v);
        if (!a1_view().Load(A1_PIC_STONE_LIGHT, v, name)) {
            a1_fatal("a1_level_start", "picture \"%s\" failed to load", name);
            return;
        }
    }
}
