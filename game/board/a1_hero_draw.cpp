// The drawing side of the heroes, field waves, big texts and pop-ups (see
// a1_hero_draw.h).
#include "game/board/a1_hero_draw.h"

#include <cstdio>

#include "engine/gui/fnt_static.h"
#include "engine/gui/gui_button.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "game/board/a1_bolt_draw.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_heroes.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"

namespace {

// Keeps the pictures and effect paths of hero shots, show-tiles flashes, big texts and pop-ups,
// indexed by the same numbers the rules use. A start call loads or starts an effect, a step call
// moves it on by the frame time and tells whether it has ended, and a draw call reads its present
// state. Field waves have no storage here and run on the cells' own sprites. An index out of range
// is ignored, and the step calls then answer "finished" so that nobody waits on it.
struct ShotGfx {
    CFXSprite sprite;
    CFX path;
};
ShotGfx g_shots[A1_HERO_SHOTS];
CFXSprite g_show[A1_CELLS];
CFX g_bigtext_fx[A1_BIGTEXTS];
CFXSprite g_popup_back[A1_POPUPS];
CFX g_popup_fx[A1_POPUPS];

// The effects run in seconds while the frame time is in milliseconds: 20 ms becomes 0.02.
float Seconds() { return static_cast<float>(a1_frame_ms()) / 1000.0f; }
bool Shot(int i) { return i >= 0 && i < A1_HERO_SHOTS; }
bool Cell(int i) { return i >= 0 && i < A1_CELLS; }
bool Popup(int i) { return i >= 0 && i < A1_POPUPS; }
bool BigText(int i) { return i >= 0 && i < A1_BIGTEXTS; }

void Effect(CFXSprite& s, const char* fx, int x, int y, int delay_ms) {
    s.SetFX(fx, false, x, y, -1000, -1000);
    if (delay_ms > 0) s.Line().SetDelay(static_cast<float>(delay_ms), 0);
}

}  // namespace

void a1_hero_shots_draw() {
    for (int i = 0; i < A1_HERO_SHOTS; ++i) {
        const A1_HeroShot& s = a1_board.shots[i];
        // A shot that has arrived can stay in use while it waits for a turn to end; it is no
        // longer drawn then.
        if (!s.used || s.arrived) continue;
        ShotGfx& g = g_shots[i];
        const float x = g.path.GetX(), y = g.path.GetY();
        if (s.kind == A1_HERACLES) {
            g.sprite.DrawAt(x, y);
            // The trail is moved here, by the draw, so it keeps to the point where the picture was
            // just drawn. A negative handle means there is no trail.
            if (s.trail >= 0) a1_trail_particles.MoveToInt(s.trail, static_cast<int>(x), static_cast<int>(y), false);
        } else {
            // Other shots also take scale, angle and alpha from the path; the Heracles shot above
            // takes only its position.
            g.sprite.DrawFull(x, y, 0, g.path.GetHScale(), g.path.GetVScale(), g.path.GetAngle(), g.path.GetAlpha(),
                              -1000, -1000, -1000);
        }
    }
}

bool a1_gfx_shot_start(int shot, const char* sprite, const char* fx, int x0, int y0, int x1, int y1) {
    if (!Shot(shot)) return false;
    ShotGfx& g = g_shots[shot];
    // Loaded before the path starts, so a missing picture leaves the slot's old path untouched.
    if (!g.sprite.Load(sprite)) return false;
    g.path.StartByName(fx, -1000, -1000, -1000, -1000);
    g.path.SetParamsAndStart(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                             static_cast<float>(y1), 1);
    return true;
}

bool a1_gfx_shot_step(int shot) {
    if (!Shot(shot)) return true;
    g_shots[shot].path.Update(Seconds());
    return g_shots[shot].path.IsFinished();
}

// For a bad index x and y keep the caller's values, so the caller should set them first.
void a1_gfx_shot_pos(int shot, int& x, int& y) {
    if (!Shot(shot)) return;
    x = static_cast<int>(g_shots[shot].path.GetX());
    y = static_cast<int>(g_shots[shot].path.GetY());
}

int a1_gfx_trail_start(const char* name, int x, int y) { return a1_trail_particles.Add(name, x, y, true); }
void a1_gfx_trail_stop(int handle) {
    if (handle >= 0) a1_trail_particles.Stop(handle, false);
}
void a1_gfx_cursor(const char* name) { CUR_SetNum(name); }
void a1_gfx_hero_reminder_restart(int slot) {
    if (slot >= 0 && slot < A1_HERO_SLOTS) a1_hero_gfx[slot][5].RestartFX();
}

// Tile and element get the effect in any case, box and lock only on request. All parts share one
// start point and delay, so they move as one piece.
void a1_gfx_wave_effect(int cell, const char* fx, int delay_ms, bool box, bool lock) {
    if (!Cell(cell)) return;
    const A1_Cell& c = a1_board.cells[cell];
    Effect(a1_cell_gfx[cell].tile, fx, c.x, c.y, delay_ms);
    Effect(a1_element_gfx[cell].sprite, fx, c.x, c.y, delay_ms);
    if (box) Effect(a1_cell_gfx[cell].box, fx, c.x, c.y, delay_ms);
    if (lock) Effect(a1_cell_gfx[cell].lock, fx, c.x, c.y, delay_ms);
}
// The tile stands for the whole cell, since it gets the effect on each wave. A bad index counts as
// ended.
bool a1_gfx_wave_ended(int cell) { return !Cell(cell) || a1_cell_gfx[cell].tile.Line().IsFinished(); }
void a1_gfx_wave_stop(int cell) {
    if (Cell(cell)) a1_cell_gfx[cell].tile.Line().Stop();
}

bool a1_gfx_show_start(int cell, const char* fx, int x, int y, int delay_ms) {
    if (!Cell(cell) || !g_show[cell].Load("Spr_Pokaz_Tiles")) return false;
    Effect(g_show[cell], fx, x, y, delay_ms);
    return true;
}
// Draws and reports in one call: once the effect has ended, nothing is drawn and the answer is
// false.
bool a1_gfx_show_draw(int cell) {
    if (!Cell(cell)) return false;
    CFXSprite& s = g_show[cell];
    if (s.Line().IsFinished()) return false;
    s.Draw();
    return true;
}

void a1_gfx_bigtext_start(int slot, const char* fx) {
    if (BigText(slot)) g_bigtext_fx[slot].StartByName(fx, -1000, -1000, -1000, -1000);
}
bool a1_gfx_bigtext_step(int slot) {
    if (!BigText(slot)) return true;
    g_bigtext_fx[slot].Update(Seconds());
    return g_bigtext_fx[slot].IsFinished();
}
void a1_gfx_bigtext_cut_short(int slot) {
    // Before the effect's flag has risen to about 1 the request is dropped, not remembered. The
    // test uses 0.99 because the value is a float that may fall just short of 1.
    if (BigText(slot) && g_bigtext_fx[slot].GetModuleValue("flag") >= 0.99f) g_bigtext_fx[slot].SetDelay(1, 0);
}
void a1_gfx_bigtext_draw(int slot, const char* name, int index, const char* arg) {
    if (!BigText(slot)) return;
    FNT_SetFX(&g_bigtext_fx[slot]);
    const FNT_Printer print;
    if (arg)
        print.FNT_PrintStaticN(index, name, arg);
    else
        print.FNT_PrintStaticN(index, name);
    // The effect set above applies to printing in general; without the reset later texts would be
    // printed with it too.
    FNT_ResetFX();
}

bool a1_gfx_popups_load() {
    // Every pop-up has its own copy of the picture, because the draw sets the alpha on the sprite
    // itself.
    for (CFXSprite& s : g_popup_back)
        if (!s.Load("a1_herotext_back")) return false;
    return true;
}
void a1_gfx_hero_buttons_create() {
    for (int s = 0; s < A1_HERO_SLOTS; ++s) {
        char name[24];
        std::snprintf(name, sizeof name, "a1_stat_geroy_%i", s);
        a1_stat_geroy[s].Create(name, -1000, -1000, -1000);
    }
}
void a1_gfx_hero_button(int slot, bool& over, bool& clicked) {
    over = clicked = false;
    if (slot < 0 || slot >= A1_HERO_SLOTS) return;
    CGuiButton& b = a1_stat_geroy[slot];
    // Hover and click are read after the update, so they belong to this frame.
    b.Update();
    over = b.IsHover();
    clicked = b.IsClicked();
}
void a1_gfx_popup_start(int popup, const char* fx) {
    if (Popup(popup)) g_popup_fx[popup].StartByName(fx, -1000, -1000, -1000, -1000);
}
bool a1_gfx_popup_step(int popup) {
    if (!Popup(popup)) return true;
    g_popup_fx[popup].Update(Seconds());
    return g_popup_fx[popup].IsFinished();
}
void a1_gfx_popup_draw(int popup, int x, int y, const char* name, int index, int text_x, int text_y) {
    if (!Popup(popup)) return;
    CFX& fx = g_popup_fx[popup];
    // The backing takes only the alpha from the effect, while the text below is printed with the
    // whole effect.
    g_popup_back[popup].SetColor(fx.GetAlpha(), 255, 255, 255);
    g_popup_back[popup].DrawAtInt(x, y);
    FNT_SetFX(&fx);
    FNT_Printer().FNT_PrintStaticAt(text_x, text_y, index, name);
    FNT_ResetFX();
}
