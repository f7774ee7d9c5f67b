// Drawing the HUD: frame, score, lives, location and level, the emerald
// counter, the timer's water with its bubbles; the hero panel; the
// stat-menu button (see a1_hud_draw.h).
#include "game/board/a1_hud_draw.h"

#include <cstdio>

#include "engine/core/cal.h"
#include "engine/core/log.h"
#include "engine/gui/fnt_static.h"
#include "engine/input/cur.h"
#include "engine/media/snd.h"
#include "game/board/a1_board.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_hud.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

namespace {

// Must agree with kStages in a1_emerald_texts, which decides whether the caption or the counter is
// printed.
constexpr int kCastleStages = 14;
constexpr int kMaxLocations = 64;
constexpr int kUntimedMode = 1;

int Constant(A1_Path path, int fallback = 0) {
    int v = fallback;
    a1_read_int(path, v);
    return v;
}

void LevelText() {
    int bounds[kMaxLocations] = {};
    int count = a1_named_int("a1_max_locations", 0);
    // The limits go into a fixed array, so a larger configured count is cut here before the loop
    // writes. With a count of 0 the text shows location 1 and the plain level number.
    if (count > kMaxLocations) count = kMaxLocations;
    for (int i = 0; i < count; ++i) bounds[i] = a1_named_int("a1_max_level_in_location", i);
    int location = 0, level = 0;
    a1_location_level(a1_board.current_level, bounds, count, location, level);
    FNT_Printer().FNT_PrintStatic("a1_level", location + 1, level);
}

// The score needed for the next step stands at stage + 1 in the table, so stage 3 reads entry 4.
// At stage 14 there is no next step and 0 is passed; the complete caption is then chosen and the
// count is not printed.
void EmeraldText() {
    A1_Board& b = a1_board;
    const int score = a0_profile.stat_emeralds_score;
    const int stage = a0_profile.castle_upgrade;
    const int next = stage < kCastleStages ? Constant({"a1_constants", "SCORE_DLYA_CASTLE", stage + 1}) : 0;
    const A1_EmeraldTexts t =
        a1_emerald_texts(score, stage, Constant({"a1_constants", "SCORE_DLYA_CASTLE", kCastleStages}), next);
    if (t.reached) {
        // The effect is started once and then left to run; starting it on each draw would keep it
        // at its beginning. a1_hud_reset clears the flag for the next level.
        if (!b.emerald_fx_shown) {
            a1_emerald_fx.StartByName("emerald_reached", -1000, -1000, -1000, -1000);
            b.emerald_fx_shown = true;
        }
        FNT_SetFX(&a1_emerald_fx);
    }
    if (t.complete) FNT_Printer().FNT_PrintStatic("a1_emeralds_max");
    if (t.counter) {
        char have[16], need[16];
        a1_padded(score, 5, have, sizeof have);
        a1_padded(next, 5, need, sizeof need);
        FNT_Printer().FNT_PrintStatic("a1_emeralds", have, need);
    }
    // The effect is set on the font system, not on one text, so it has to be taken off before
    // other texts are printed.
    if (t.reached) FNT_SetFX(nullptr);
}

// Bubbles rise while the time left is out of its warning window and go at
// the water's surface.
void Bubbles(int surface) {
    const A1_Board& b = a1_board;
    if (b.time_limit_ms - b.elapsed_ms > a1_named_int("a1_timer_warning", 0) && b.elapsed_ms < b.time_limit_ms &&
        CAL_RandomChance(Constant({"a1_constants", "timer_bubbles_ver"}), 0)) {
        // At most one bubble is added per call, in the first free entry. When all entries are
        // taken, none is added.
        for (int& h : a1_timer_bubbles)
            if (h < 0) {
                char sprite[32], fx[32];
                std::snprintf(sprite, sizeof sprite, "a1_timer_bubble_%i", CAL_Random(1, 6));
                std::snprintf(fx, sizeof fx, "a1_timer_bubble_%i", CAL_Random(1, 4));
                h = a1_hud_pool.AddSprite(sprite, fx, 0, -1000, -1000, -1000, -1000);
                break;
            }
    }
    for (int& h : a1_timer_bubbles) {
        if (h < 0) continue;
        float x = 0, y = 0;
        // A handle the pool no longer knows frees its entry for a new bubble. Screen y falls as a
        // bubble rises, so a y below the surface value means it has passed the water line.
        if (!a1_hud_pool.GetPos(h, x, y)) {
            h = -1;
        } else if (y < static_cast<float>(surface)) {
            a1_hud_pool.Remove(h);
            h = -1;
        }
    }
}

void Timer() {
    A1_Board& b = a1_board;
    // During a sequence the water keeps its ordinary picture, even if little time is left.
    if (a1_sequence_running()) b.timer_switch_frame = 0;
    CFXSprite& bar = a1_board_pictures[A1_BP_TIMER];
    const int h = bar.GetH();
    // Drawing runs each frame, so the flag limits this message to one per level; a1_hud_reset
    // clears it.
    if (b.time_limit_ms <= 0 && !b.timer_limit_logged) {
        LOG_Message(LOG_WARNING, "A1", "a1_hud_draw", "level %i has no time limit (%i ms): the timer stays empty",
                    b.current_level + 1, b.time_limit_ms);
        b.timer_limit_logged = true;
    }
    const int e = a1_timer_bar_height(b.time_limit_ms, b.elapsed_ms, h);
    if (e > 0) {
        CFXSprite& water = b.timer_switch_frame == 1 ? a1_board_pictures[A1_BP_TIMER_WARNING] : bar;
        // The cut-out drops the top h - e rows and the drawing moves down by as much, so the
        // bottom edge stays put. With h 200 and e 150, rows 50 to 199 are drawn 50 lower.
        const int x = water.GetDrawX(), y = water.GetDrawY() + h - e;
        water.SetRect(0, h - e, water.GetW(), e);
        water.DrawAtInt(x, y);
        // The cut-out belongs to the shared picture, so it is replaced straight after the draw and
        // does not carry over to the next one.
        water.SetRect(-1000, -1000, -1000, -1000);
        a1_board_pictures[A1_BP_TIMER_POINT].DrawAtInt(x, y);
    }
    // The bubbles are drawn over the water and under the cover. They move only after being drawn,
    // and Bubbles then checks the new positions against this frame's surface.
    a1_hud_pool.Draw();
    a1_board_pictures[A1_BP_TIMER_COVER].Draw();
    a1_hud_pool.Update();
    Bubbles(Constant({"a1_constants", "timer_down_y"}) - e);
}

}  // namespace

// The timer part comes last because an untimed game returns before it. That skips the water and
// also the movement and creation of bubbles.
void a1_hud_draw() {
    const A1_Board& b = a1_board;
    for (int p : {A1_BP_UP, A1_BP_LEFT, A1_BP_DOWN, A1_BP_RIGHT, A1_BP_SHADOW_UP}) a1_board_pictures[p].Draw();
    a1_stat_menu.Draw();
    char score[16];
    a1_padded(b.shown_score, 7, score, sizeof score);
    FNT_Printer().FNT_PrintStatic("a1_score", score);
    FNT_Printer().FNT_PrintStatic("a1_lives", b.lives);
    LevelText();
    a1_board_pictures[A1_BP_CASTLE_EMERALD].Draw();
    EmeraldText();
    // Untimed games show only the cover.
    if (a0_options.game_mode == kUntimedMode) {
        a1_board_pictures[A1_BP_TIMER_TIMELESS_COVER].Draw();
        return;
    }
    Timer();
}

// A slot has two looks: once the fill reaches the need it shows the charged pictures, otherwise
// the plain slot with its fill bar. The picture indices follow the order of the names in
// LoadHeroes, so both must change together.
void a1_hero_panel_draw() {
    const int icon[2] = {Constant({"a1_constants", "geroy_icon_delta_xy", 1}),
                         Constant({"a1_constants", "geroy_icon_delta_xy", 2})};
    const int slot_d[2] = {Constant({"a1_constants", "geroy_slot_delta_xy", 1}),
                           Constant({"a1_constants", "geroy_slot_delta_xy", 2})};
    const int sprite_d[2] = {Constant({"a1_constants", "geroy_sprite_d", 1}),
                             Constant({"a1_constants", "geroy_sprite_d", 2})};
    for (int s = 0; s < A1_HERO_SLOTS; ++s) {
        const A1_HeroSlot& h = a1_board.heroes[s];
        if (!h.active) continue;
        CFXSprite* pic = a1_hero_gfx[s];  // slot, fill, active, slot active, its back, reminder, name
        const int x = h.x, y = h.y;
        if (h.fill >= h.needed) {
            pic[4].DrawAtInt(x, y);
            pic[6].DrawAtInt(x + icon[0], y + icon[1]);
            pic[2].DrawAtInt(x + slot_d[0], y + slot_d[1]);
            pic[3].DrawAtInt(x, y);
            pic[5].DrawAtInt(x + sprite_d[0], y + sprite_d[1]);
            continue;
        }
        pic[6].DrawAtInt(x + icon[0], y + icon[1]);
        pic[0].DrawAtInt(x + slot_d[0], y + slot_d[1]);
        if (h.hero <= 0) continue;  // Zeus has no fill bar
        const int fill_h = Constant({"a1_constants", "geroy_fill_h", h.hero + 1});
        const int fill_y = Constant({"a1_constants", "geroy_fill_y", h.hero + 1});
        const int bar = a1_fill_bar_height(h.fill, h.needed, fill_h);
        if (bar <= 0) continue;
        // The source rectangle and the screen position shift by the same amount, so the bar grows
        // upwards from a fixed bottom. With fill_y 10, fill_h 60 and bar 24 both start 46 down.
        pic[1].SetRect(0, fill_y + fill_h - bar, pic[1].GetW(), bar);
        pic[1].DrawAtInt(x + slot_d[0], y + slot_d[1] + fill_y + fill_h - bar);
        pic[1].SetRect(-1000, -1000, -1000, -1000);
    }
}

// Update comes first because the click and enter tests below ask for the button's state in this
// frame.
void a1_stat_menu_input() {
    a1_stat_menu.Update();
    if (a1_stat_menu.IsClicked()) {
        SND_Play("menu_in", -1000);
        CUR_SetNum("cursor_menu");
        // Aiming is dropped as the menu opens; otherwise a hero would still be waiting for its
        // target when play goes on.
        a1_icarus_targeting = false;
        a1_perseus_targeting = false;
        a4_open();
    }
    if (a1_stat_menu.IsMouseEnter()) SND_Play("menu_move_normal", -1000);
}
