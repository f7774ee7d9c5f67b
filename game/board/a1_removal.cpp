// The removal pass (see a1_removal.h). Every frame of a resolving turn it
// walks the field, applies the hits the lightning clock has reached, scores
// them, takes the elements out and hands on to the flights, tile layers,
// locks and shards; once the time-0 hits are in it gives the turn score,
// and once nothing is pending it ends the turn.
#include "game/board/a1_removal.h"

#include <cstdio>

#include "game/board/a1_fill.h"
#include "game/board/a1_random.h"
#include "game/board/a1_removal_hooks.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"

namespace {

bool IsColour(int t) { return t >= A1_COLOUR_FIRST && t <= A1_COLOUR_LAST; }
bool IsEmerald(int t) { return t >= A1_EMERALD_FIRST && t <= A1_EMERALD_LAST; }
bool IsLineBonus(int t) { return t >= A1_LINE_SB_FIRST; }

// A marked, existing cell without a box takes part in the pass.
bool TakesPart(const A1_Cell& c) { return c.exists && c.marked && c.box_level < 0; }

bool NoCreationCell() { return a1_board.creation_col == -1 && a1_board.creation_row == -1; }

int Score(const char* key, int& out) { return a1_need_int({"a1_score", key}, out); }
int Score(const char* key, int index, int& out) { return a1_need_int({"a1_score", key, index}, out); }

void ShowScore(int value, int x, int y) { a1_view().AddFlyText("text_score_turn", x, y, 0, 0, value); }

// A stone, emerald or bonus: a hit that came later than the chain's scores
// at once with its own text; one at time 0 goes into the turn total.
void ScoreOrCollect(int value, int hit_time, const A1_Cell& c) {
    if (hit_time > 0) {
        a1_score_add(value);
        ShowScore(value, c.x, c.y);
    } else {
        a1_board.turn_total += value;
    }
}

// The first "destroyer_delete_element" of a hit time for one kind.
void DestroyerSound(bool& flag, int hit_time) {
    if (hit_time > 0 && flag) {
        a1_view().PlaySound("destroyer_delete_element");
        flag = false;
    }
}

void TurnStart(const A1_Cell& c, int slot) {
    A1_Board& b = a1_board;
    if (!b.turn_start) return;
    b.turn_bonuses = 0;
    b.bonus_sound = true;
    if (!c.line_marked) a1_score_box_hit(slot);  // the boxes beside the chain take their hit
    b.turn_scored = false;
    b.turn_start = false;
}

// The last unlocked chain cell gets the emerald and the turn's texts. It is
// chosen once a turn: a chain locked all over has none, even after its
// first hits have opened some locks (those cells keep their elements).
void PickCreationCell() {
    A1_Board& b = a1_board;
    if (!NoCreationCell() || b.chain_length < 3 || b.creation_checked) return;
    b.creation_checked = true;
    for (int i = b.chain_length - 1; i >= 0; --i) {
        const A1_ChainEntry& e = b.chain[i];
        const A1_Cell& c = a1_cell(e.col, e.row);
        if (c.lock_level == 0) {
            b.creation_col = e.col;
            b.creation_row = e.row;
            b.turn_text_x = c.x;
            b.turn_text_y = c.y;
            return;
        }
    }
    const A1_ChainEntry& last = b.chain[b.chain_length - 1];
    b.turn_text_x = a1_cell(last.col, last.row).x;
    b.turn_text_y = a1_cell(last.col, last.row).y;
}

// The turn's first plain element removed at time 0 decides the combo.
void Combo(int type, int hit_time) {
    A1_Board& b = a1_board;
    if (!b.combo_pending || b.chain_length <= 0 || hit_time != 0 || type >= A1_DESCENDER) return;
    b.combo_pending = false;
    if (type == b.combo_colour) {
        b.combo += 1;
    } else {
        b.combo = 1;
        b.combo_colour = type;
    }
    if (b.combo > 1) a1_view().AddFlyText("text_combo", b.turn_text_x, b.turn_text_y, -1000, -1000, b.combo);
}

// The turn's first emerald, time or points bonus at time 0 decides whether
// "bonus_delete" plays: an emerald first keeps it quiet for the turn.
void BonusSound(int type, int hit_time) {
    A1_Board& b = a1_board;
    if (hit_time != 0 || type < A1_EMERALD_FIRST || type > A1_POINTS_BONUS || !b.bonus_sound) return;
    b.bonus_sound = false;
    if (!IsEmerald(type)) a1_view().PlaySound("bonus_delete");
}

// Scores the element of a hit; 0 after a fatal stop.
int ScoreElement(int col, int row, int type, int hit_time) {
    A1_Board& b = a1_board;
    const A1_Cell& c = a1_cell(col, row);
    const A1_Element& e = a1_element(col, row);
    int v = 0;
    if (hit_time > 0 && IsColour(type) && c.lock_level == 0 && b.chain_length >= 3) {
        if (!Score("SCORE_ZA_OD_EL", v)) return 0;
        v *= b.combo;
        a1_score_add(v);
        ShowScore(v, c.x, c.y);
    }
    if (type <= A1_DESCENDER) DestroyerSound(b.sound_plain, hit_time);
    if (type == A1_STONE) {
        DestroyerSound(b.sound_stone, hit_time);
        a1_shards_spawn(c.x, c.y, 5, 1, e.variant);
        if (!Score("SCORE_ZA_KAMEN", v)) return 0;
        ScoreOrCollect(v * b.combo, hit_time, c);
    } else if (IsEmerald(type)) {
        DestroyerSound(b.sound_emerald, hit_time);
        if (!Score("SCORE_ZA_IZUMR", type - 9, v)) return 0;
        ScoreOrCollect(v * b.combo, hit_time, c);
    } else if (IsLineBonus(type)) {
        DestroyerSound(b.sound_bonus, hit_time);
        a1_view().PlaySound("destroyer_delete");
        b.turn_bonuses += 1;
        if (!Score("SCORE_ZA_BON", v)) return 0;
        ScoreOrCollect(v * b.combo, hit_time, c);
    }
    return 1;
}

// Applies hit slot k of the cell; 0 after a fatal stop.
int ApplyHit(int col, int row, int k) {
    A1_Board& b = a1_board;
    A1_Cell& c = a1_cell(col, row);
    A1_Element& e = a1_element(col, row);
    const int h = e.hit_time[k];
    if (h != b.last_hit_time) {
        b.last_hit_time = h;
        b.sound_plain = b.sound_stone = b.sound_emerald = b.sound_bonus = true;
    }
    e.hit_applied[k] = true;
    if (!c.has_element) {
        if (c.layers > 0) a1_tile_layer_delete(col, row, k, b.tile_batch);
        return !a1_stopped();
    }
    const int t = e.type;
    if (IsLineBonus(t))
        a1_view().AddParticle(a1_random(0, 2) == 0 ? "a1_bonus_destroyer_add_1" : "a1_bonus_destroyer_add_2", c.x, c.y);
    TurnStart(c, k);
    PickCreationCell();
    Combo(t, h);
    BonusSound(t, h);
    if (!ScoreElement(col, row, t, h) || a1_stopped()) return 0;

    // A locked cell keeps its element; a descender leaves only at the bottom.
    c.removal_done = true;
    if (c.lock_level <= 0 && t != A1_DESCENDER) {
        e.visible = false;
        c.has_element = false;
        c.flight_pending = true;
    }
    if (t < A1_LINE_SB_FIRST && t != A1_DESCENDER && t != A1_STONE) a1_element_remove(col, row, 0, -1);
    if (t != A1_STONE) a1_tile_layer_delete(col, row, k, b.tile_batch);
    a1_score_lock_hit(col, row, h);
    return !a1_stopped();
}

// A hit at time 0 not applied yet on a cell taking part.
bool TimeZeroPending() {
    for (int i = 0; i < A1_CELLS; ++i) {
        if (!TakesPart(a1_board.cells[i])) continue;
        const A1_Element& e = a1_board.elements[i];
        for (int k = 0; k < A1_HITS; ++k)
            if (e.hit_time[k] == 0 && !e.hit_applied[k]) return true;
    }
    return false;
}

// 0 after a fatal stop.
int TurnScore() {
    A1_Board& b = a1_board;
    a1_trophy_chain_check();
    int max = 0, v = 0;
    if (!Score("MAX_SCORES_ZA_EL", max)) return 0;
    if (b.chain_length > max) b.chain_length = max;
    if (!Score("SCORE_ZA_EL", b.chain_length, v)) return 0;
    b.turn_total += v * b.combo;
    b.turn_count = b.chain_length - 1;
    b.turn_scored = true;
    a1_score_add(b.turn_total);
    if (!NoCreationCell()) ShowScore(b.turn_total, b.turn_text_x, b.turn_text_y);
    return !a1_stopped();
}

struct EmeraldNames {
    const char* particle;
    const char* picture;
    const char* halo;
};
const EmeraldNames kEmeralds[3] = {{"a1_create_izumrud_0", "izumrud_0", "a1_izumrud_1_halo"},
                                   {"a1_create_izumrud_1", "izumrud_1", "a1_izumrud_2_halo"},
                                   {"a1_create_izumrud_2", "izumrud_2", "a1_izumrud_3_halo"}};

// Emerald i (0-2) in the creation cell; 0 after a fatal stop.
int CreateEmerald(int i) {
    const A1_Board& b = a1_board;
    A1_Cell& c = a1_cell(b.creation_col, b.creation_row);
    A1_Element& e = a1_element(b.creation_col, b.creation_row);
    e.visible = true;
    c.has_element = true;
    e.type = A1_EMERALD_FIRST + i;
    a1_view().AddParticle(kEmeralds[i].particle, c.x, c.y);
    if (!a1_view().Load(A1_PIC_ELEMENT, a1_index(b.creation_col, b.creation_row), kEmeralds[i].picture)) {
        a1_fatal("a1_remove_matched", "picture \"%s\" failed to load", kEmeralds[i].picture);
        return 0;
    }
    a1_view().AddFlySprite(kEmeralds[i].halo, "a1_izumrud_halo", c.x, c.y, -1000, -1000);
    a1_tip_emerald_created();
    a1_view().PlaySound("emerald_appear");
    return 1;
}

// Emeralds by the capped chain length, never on the first level; 0 after a fatal stop.
int CreateEmeralds() {
    const A1_Board& b = a1_board;
    if (b.current_level <= 0 || NoCreationCell()) return 1;
    int need[3] = {};
    for (int i = 0; i < 3; ++i) {
        char key[24];
        std::snprintf(key, sizeof key, "kol_dlya_izumr_%i", i + 1);
        if (!a1_need_int({"a1_constants", key}, need[i])) return 0;
    }
    if (b.turn_count == need[0] && !CreateEmerald(0)) return 0;
    if (b.turn_count == need[1] && !CreateEmerald(1)) return 0;
    if (b.turn_count >= need[2] && !CreateEmerald(2)) return 0;
    return 1;
}

void TurnEnd() {
    A1_Board& b = a1_board;
    b.turn_state += 1;
    int lightning = 0;
    if (!a1_need_int({"trophies", "turnlightning"}, lightning)) return;
    if (b.turn_bonuses >= lightning) b.trophy_lightning_turn = true;
    if (!CreateEmeralds()) return;
    b.refill.turns_in_phase += 1;
    a1_bonus_phase_next();
}

void ArmCommon() {
    A1_Board& b = a1_board;
    b.turn_start = true;
    b.turn_total = 0;
    b.creation_col = b.creation_row = -1;
    b.creation_checked = false;
}

}  // namespace

void a1_removal_arm_chain() {
    A1_Board& b = a1_board;
    ArmCommon();
    b.last_hit_time = 0;
    b.sound_plain = b.sound_stone = b.sound_emerald = b.sound_bonus = true;
    b.combo_pending = true;
}

void a1_removal_arm_hero() { ArmCommon(); }

void a1_remove_matched() {
    int pending = 0;
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            if (!TakesPart(a1_cell(col, row))) continue;
            const A1_Element& e = a1_element(col, row);
            for (int k = 0; k < A1_HITS; ++k) {
                if (e.hit_time[k] < 0 || e.hit_applied[k]) continue;
                ++pending;
                if (a1_board.lightning_clock < e.hit_time[k]) continue;
                if (!ApplyHit(col, row, k)) return;
            }
        }
    if (!a1_board.turn_scored && !TimeZeroPending() && !TurnScore()) return;
    if (pending == 0 && !a1_board.box_hit_flag) TurnEnd();
}
