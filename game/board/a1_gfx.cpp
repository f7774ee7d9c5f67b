// The board's pictures, effects and containers (see a1_gfx.h).
#include "game/board/a1_gfx.h"

#include <cstdio>

#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/input/cur.h"
#include "engine/media/fx.h"
#include "engine/media/snd.h"
#include "game/board/a1_hero_draw.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tips.h"
#include "game/board/a1_tuning.h"

// Holds the board's pictures, effects, particles and fly pools in fixed global arrays and
// implements the A1_View interface on top of them. Board logic calls a1_view(), which gives the
// engine-backed view unless another has been set. A call names a picture kind or a mover plus an
// index, and small lookup helpers turn that into a sprite, path or particle holder. Pictures are
// loaded first, then motions are started, stepped once a frame and polled for their end. Close
// empties the shared holders and pools when a normal level is left.
A1_CellGfx a1_cell_gfx[A1_CELLS];
A1_ElementGfx a1_element_gfx[A1_CELLS];
CFXSprite a1_hero_gfx[A1_HERO_SLOTS][A1_HERO_PICTURES];
CFXSprite a1_stone_light[A1_STONE_VARIANTS];
CFXSprite a1_board_pictures[A1_BOARD_PICTURES];
CFX a1_arrow_fx;
CFXSprite a1_chain_arrow_gfx[A1_CELLS];
CFX a1_menu_in_fx;
CFX a1_menu_out_fx;
A1_MoverGfx a1_flight_gfx[A1_FLIGHTS];
A1_MoverGfx a1_tile_fly_gfx[A1_FLYING_TILES];
CFXSprite a1_shard_gfx[A1_SHARDS];
CFXSprite a1_basket_sprite;
CFXSprite a1_basket_light;
A1_MoverGfx a1_bolt_gfx[A1_BOLTS];
A1_HeroFlash a1_hero_flash[A1_HERO_FLASHES];
CGuiButton a1_stat_menu;
CGuiButton a1_stat_geroy[A1_HERO_SLOTS];
CFX a1_warning_clock;
CFX a1_emerald_fx;
// -1 marks a bubble without a particle. Zero counts as a real handle in the calls below, so each
// entry needs its own -1; an array enlarged without more initialisers would start its new entries
// at 0.
int a1_timer_bubbles[A1_TIMER_BUBBLES] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
CPSHolder a1_particles;
CPSHolder a1_trail_particles;
// Shared by fly texts, flying sprites, glints and the mosaic start text. It moves on only through
// AdvanceEffects, so its contents stand still while the menu is on or the board is paused.
CFXPool a1_fly_pool;
CFXPool a1_hud_pool;

// Entry i names the picture loaded into a1_board_pictures[i], so the order here has to agree with
// the A1_BP_ indices that pick pictures out of that array.
const char* const a1_board_picture_names[A1_BOARD_PICTURES] = {"videlenniy",
                                                               "videlenniy_2",
                                                               "up_0",
                                                               "left_0",
                                                               "down_0",
                                                               "right_0",
                                                               "a1_timer",
                                                               "a1_timer_warning",
                                                               "a1_timer_cover",
                                                               "a1_timer_point",
                                                               "a1_timer_timeless_cover",
                                                               "a1_shadow_up",
                                                               "castle_emerald",
                                                               "opuscanec_arrow"};

namespace {

// Finds the sprite for a picture kind and index, or null when the index is outside that kind's
// array. Callers test for null instead of checking ranges themselves, so a new kind needs its own
// range check here.
CFXSprite* SlotOf(A1_Picture kind, int index) {
    const bool cell = index >= 0 && index < A1_CELLS;
    switch (kind) {
        case A1_PIC_ELEMENT: return cell ? &a1_element_gfx[index].sprite : nullptr;
        case A1_PIC_LIGHT: return cell ? &a1_element_gfx[index].light_sprite : nullptr;
        case A1_PIC_TILE: return cell ? &a1_cell_gfx[index].tile : nullptr;
        case A1_PIC_BOX: return cell ? &a1_cell_gfx[index].box : nullptr;
        case A1_PIC_LOCK: return cell ? &a1_cell_gfx[index].lock : nullptr;
        // One index covers slot and picture: slot * A1_HERO_PICTURES + picture. With 4 pictures
        // per slot, for example, index 9 would be slot 2, picture 1.
        case A1_PIC_HERO:
            return index >= 0 && index < A1_HERO_SLOTS * A1_HERO_PICTURES
                       ? &a1_hero_gfx[index / A1_HERO_PICTURES][index % A1_HERO_PICTURES]
                       : nullptr;
        case A1_PIC_STONE_LIGHT: return index >= 0 && index < A1_STONE_VARIANTS ? &a1_stone_light[index] : nullptr;
        case A1_PIC_ARROW: return cell ? &a1_chain_arrow_gfx[index] : nullptr;
        case A1_PIC_FLIGHT: return index >= 0 && index < A1_FLIGHTS ? &a1_flight_gfx[index].sprite : nullptr;
        case A1_PIC_TILE_FLY: return index >= 0 && index < A1_FLYING_TILES ? &a1_tile_fly_gfx[index].sprite : nullptr;
        case A1_PIC_SHARD: return index >= 0 && index < A1_SHARDS ? &a1_shard_gfx[index] : nullptr;
        // The basket has two separate sprites rather than an array: index 0 is the basket itself,
        // 1 its light.
        case A1_PIC_BASKET: return index == 0 ? &a1_basket_sprite : index == 1 ? &a1_basket_light : nullptr;
        case A1_PIC_BOLT: return index >= 0 && index < A1_BOLTS ? &a1_bolt_gfx[index].sprite : nullptr;
    }
    // Reached for a kind that the switch doesn't list, which callers then treat like a bad index.
    return nullptr;
}

// The path of a flight or flying tile; shards have none.
CFX* PathOf(A1_Mover m, int index) {
    // A null result makes PathStep report the end at once and turns the other path calls into
    // no-ops, so a shard has to be moved with the OwnMotion calls instead.
    if (m == A1_MOVER_FLIGHT && index >= 0 && index < A1_FLIGHTS) return &a1_flight_gfx[index].path;
    if (m == A1_MOVER_TILE && index >= 0 && index < A1_FLYING_TILES) return &a1_tile_fly_gfx[index].path;
    if (m == A1_MOVER_BOLT && index >= 0 && index < A1_BOLTS) return &a1_bolt_gfx[index].path;
    return nullptr;
}
// Translates a mover into its picture kind and leaves the range check to SlotOf, so the limits are
// kept in one place.
CFXSprite* SpriteOf(A1_Mover m, int index) {
    switch (m) {
        case A1_MOVER_FLIGHT: return SlotOf(A1_PIC_FLIGHT, index);
        case A1_MOVER_TILE: return SlotOf(A1_PIC_TILE_FLY, index);
        case A1_MOVER_SHARD: return SlotOf(A1_PIC_SHARD, index);
        case A1_MOVER_BOLT: return SlotOf(A1_PIC_BOLT, index);
    }
    return nullptr;
}
// Anything other than the trail holder means the general one. A handle is valid only in the holder
// that issued it, so pass the same A1_Holder when moving or stopping a particle.
CPSHolder& HolderOf(A1_Holder h) { return h == A1_HOLDER_TRAIL ? a1_trail_particles : a1_particles; }

// The A1_View that really draws and plays. It keeps no data of its own: state lives in the globals
// above and in the engine modules, so calls through any reference to it act on the same pictures.
class EngineView : public A1_View {
public:
    // Returns false for a bad index as well as for a failed load. The effects tied to a picture
    // are set up only after the load has succeeded.
    bool Load(A1_Picture kind, int index, const char* name) override {
        CFXSprite* s = SlotOf(kind, index);
        if (!s || !s->Load(name)) return false;
        // The light's effect has the same name as its picture, and it restarts each time the light
        // is loaded.
        if (kind == A1_PIC_LIGHT) a1_element_gfx[index].light_fx.StartByName(name, -1000, -1000, -1000, -1000);
        if (kind == A1_PIC_STONE_LIGHT) s->SetFXName(name, false);
        return true;
    }
    bool LoadBoardPictures() override { return a1_load_board_images() == 1; }
    void PlayMusic(const char* name) override { SND_PlayMusic(name, -1000, -1000); }
    void CreateStatMenu() override { a1_stat_menu.Create("a1_stat_menu", -1000, -1000, -1000); }
    // Leaves the level's effects behind: a1_close calls it for normal levels, while a mosaic level
    // closes through a1m_close instead.
    void Close() override {
        a1_particles.Clear();
        a1_trail_particles.Clear();
        a1_fly_pool.Clear();
        a1_hud_pool.Clear();
        // The holders have just been emptied, so old handles must not be used to move or stop
        // particles in the next level.
        for (int& h : a1_timer_bubbles) h = -1;
        a1_board_pictures[A1_BP_ARROW].Free();
    }

    // Removal pass.
    void PlaySound(const char* name) override { SND_Play(name, -1000); }
    void AddParticle(const char* name, int x, int y) override { a1_particles.Add(name, x, y, true); }
    // The name serves twice, as the effect that moves the text and as the text to show; value is
    // passed along for the text. FlyTextFx is the variant where the two differ.
    void AddFlyText(const char* name, int x, int y, int to_x, int to_y, int value) override {
        a1_fly_pool.AddText(name, 0, x, y, to_x, to_y, 0, name, value);
    }
    void AddFlySprite(const char* sprite, const char* effect, int x, int y, int to_x, int to_y) override {
        a1_fly_pool.AddSprite(sprite, effect, 0, x, y, to_x, to_y);
    }

    // Flights, flying tiles, shards and the basket.
    void PathStart(A1_Mover m, int index, const char* fx, int x0, int y0, int x1, int y1) override {
        // StartByName selects the effect, then SetParamsAndStart gives it the real end points and
        // starts it. Swapping them would let the named start come after the coordinates were set.
        if (CFX* p = PathOf(m, index)) {
            p->StartByName(fx, -1000, -1000, -1000, -1000);
            p->SetParamsAndStart(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                                 static_cast<float>(y1), 1);
        }
    }
    void PathDelay(A1_Mover m, int index, int ms) override {
        // Applies to the effect currently in the path, so call it after PathStart, as MoveStart
        // does with its own delay.
        if (CFX* p = PathOf(m, index)) p->SetDelay(static_cast<float>(ms), 0);
    }
    bool PathStep(A1_Mover m, int index) override {
        // Advances the path by one frame's time, 20 ms becoming 0.02 s, and returns true at the
        // end. Call it once per frame for each mover, since a second call would move it twice as
        // far.
        CFX* p = PathOf(m, index);
        // A missing path counts as finished, so a caller waiting for the end isn't left waiting.
        if (!p) return true;
        p->Update(static_cast<float>(a1_frame_ms()) / 1000.0f);
        return p->IsFinished();
    }
    void PathPos(A1_Mover m, int index, int& x, int& y) override {
        // Without a path x and y stay as they were, so the caller should give them a value first.
        // Fractions are cut off, not rounded: 12.9 becomes 12.
        if (const CFX* p = PathOf(m, index)) {
            x = static_cast<int>(p->GetX());
            y = static_cast<int>(p->GetY());
        }
    }
    void OwnMotion(A1_Mover m, int index, const char* fx, int x, int y) override {
        // Here the sprite's own effect carries the motion, not the separate path of the mover.
        // PathStep and PathPos therefore know nothing of it; use the OwnMotion calls to follow it.
        if (CFXSprite* s = SpriteOf(m, index)) s->SetFX(fx, false, x, y, -1000, -1000);
    }
    // Own motion advances as the picture is drawn.
    bool OwnMotionDone(A1_Mover m, int index) override {
        // Only asks for the state and moves nothing forward, so it may be called repeatedly in a
        // frame. A mover without a sprite counts as done.
        CFXSprite* s = SpriteOf(m, index);
        return !s || s->Line().IsFinished();
    }
    void OwnMotionStop(A1_Mover m, int index) override {
        if (CFXSprite* s = SpriteOf(m, index)) s->Line().Stop();
    }
    void OwnMotionPos(A1_Mover m, int index, int& x, int& y) override {
        if (CFXSprite* s = SpriteOf(m, index)) {
            x = static_cast<int>(s->Line().GetX());
            y = static_cast<int>(s->Line().GetY());
        }
    }
    void FlightFrameFromElement(int flight, int cell) override {
        if (flight < 0 || flight >= A1_FLIGHTS || cell < 0 || cell >= A1_CELLS) return;
        // Copies the animation frame the element shows now, so the flying picture carries on from
        // it without a jump. The cell's sprite must still hold the departing element at this
        // point.
        a1_flight_gfx[flight].sprite.Cnt().SetFrame(a1_element_gfx[cell].sprite.Cnt().GetCounter());
    }
    int Particle(A1_Holder h, const char* name, int x, int y) override { return HolderOf(h).Add(name, x, y, true); }
    void ParticleStop(A1_Holder h, int handle) override {
        // A negative handle means no particle, so callers can pass a -1 without testing it first.
        if (handle >= 0) HolderOf(h).Stop(handle, false);
    }
    void CastleEmerald() override { a1_board_pictures[A1_BP_CASTLE_EMERALD].SetFXName("a1_castle_emerald", false); }

    // Refill and move search.
    void MoveStart(int cell, const char* effect, int x0, int y0, int x1, int y1, int delay_ms) override {
        if (cell < 0 || cell >= A1_CELLS) return;
        CFX& fx = a1_element_gfx[cell].move_fx;
        fx.StartByName(effect, -1000, -1000, -1000, -1000);
        fx.SetParamsAndStart(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                             static_cast<float>(y1), 1);
        // The delay is set on the effect just started; zero or less leaves the move to begin at
        // once.
        if (delay_ms > 0) fx.SetDelay(static_cast<float>(delay_ms), 0);
    }
    // Ends a move midway and hands back where the element was, so that a following move can start
    // from there. A bad cell leaves x and y untouched.
    void MoveTakeOver(int cell, int& x, int& y) override {
        if (cell < 0 || cell >= A1_CELLS) return;
        CFX& fx = a1_element_gfx[cell].move_fx;
        // The position is read before Stop, while the effect still holds the point it has reached.
        x = static_cast<int>(fx.GetX());
        y = static_cast<int>(fx.GetY());
        fx.Stop();
    }
    void HintStart(int cell, int x, int y) override {
        // Start and end are the same point, so the hint plays in place. It takes over the sprite's
        // own effect, which is why HintStop has to clear it afterwards.
        if (cell >= 0 && cell < A1_CELLS) a1_element_gfx[cell].sprite.SetFX("Element_Podskazka", false, x, y, x, y);
    }
    bool HintRunning(int cell) override {
        // Reads the sprite's own effect, the one HintStart sets. An invalid cell reports no hint
        // running.
        return cell >= 0 && cell < A1_CELLS && !a1_element_gfx[cell].sprite.Line().IsFinished();
    }
    void HintStop(int cell) override {
        // Back to the picture's own effects.
        if (cell >= 0 && cell < A1_CELLS) a1_element_gfx[cell].sprite.SetFX(nullptr, false, -1000, -1000, -1000, -1000);
    }
    void Text(const char* name) override { a1_fly_pool.AddText(name, 0, -1000, -1000, -1000, -1000, 0, name); }

    // Score, timer and HUD; lightning.
    void HudReset() override {
        // The hero buttons are made once a level, with the hero pop-ups.
        a1_emerald_fx.StartByName("emerald_reached", -1000, -1000, -1000, -1000);
        for (int& h : a1_timer_bubbles) h = -1;
    }
    void WarningClockStart() override {
        a1_warning_clock.StartByName("sound_warning_timer", -1000, -1000, -1000, -1000);
    }
    bool WarningClockStep() override {
        a1_warning_clock.Update(static_cast<float>(a1_frame_ms()) / 1000.0f);
        // Reports the end but doesn't start the sound again; repeating it is up to the caller
        // through WarningClockStart.
        return a1_warning_clock.IsFinished();
    }
    void EmeraldFxStep() override { a1_emerald_fx.Update(static_cast<float>(a1_frame_ms()) / 1000.0f); }
    void ParticleMove(A1_Holder h, int handle, int x, int y) override {
        if (handle >= 0) HolderOf(h).MoveToInt(handle, x, y, false);
    }
    // Turn cycle and chain.
    void AdvanceEffects(float seconds) override {
        a1_particles.Update();
        a1_trail_particles.Update();
        a1_fly_pool.Update();
        // The arrow effect is given the elapsed seconds, while the holders and pools take no time
        // argument. Calling this twice in a frame would advance them all twice.
        a1_arrow_fx.Update(seconds);
    }
    bool MoveAdvance(int cell, float seconds) override {
        // Unlike MoveStart this doesn't check the cell, so it must be from 0 to A1_CELLS - 1. The
        // same holds for MoveLanding and Glint.
        CFX& fx = a1_element_gfx[cell].move_fx;
        fx.Update(seconds);
        return fx.IsFinished();
    }
    void MoveLanding(int cell) override {
        const A1_Element& e = a1_board.elements[cell];
        // Replaces the fall in the same move_fx, with the target as both start and end, so the
        // landing plays on the spot. MoveAdvance has to go on stepping it until it finishes.
        a1_element_gfx[cell].move_fx.StartByName("Padenie_el_tile_2", static_cast<float>(e.to_x),
                                                 static_cast<float>(e.to_y), static_cast<float>(e.to_x),
                                                 static_cast<float>(e.to_y));
    }
    // Opening and closing have separate effects. Pass the same direction to MenuSlideAdvance, or
    // the wrong one is stepped.
    void MenuSlideStart(bool in) override {
        (in ? a1_menu_in_fx : a1_menu_out_fx)
            .StartByName(in ? "a1_ingame_menu_open" : "a1_ingame_menu_close", -1000, -1000, -1000, -1000);
    }
    bool MenuSlideAdvance(bool in, float seconds) override {
        CFX& fx = in ? a1_menu_in_fx : a1_menu_out_fx;
        fx.Update(seconds);
        // The board update ignores this on the way in, since the menu blocks it anyway; on the way
        // out, true ends the slide.
        return fx.IsFinished();
    }
    void Glint(int cell, int colour) override {
        char name[32];
        // Colour 3 gives "elementi_light_0_3". The fixed part has 17 characters and an int prints
        // at most 11, so with the terminator 29 of the 32 bytes can be used.
        std::snprintf(name, sizeof name, "elementi_light_0_%i", colour);
        const A1_Cell& c = a1_board.cells[cell];
        a1_fly_pool.AddSprite(name, "elementi_light", 0, c.x, c.y, -1000, -1000);
    }

    // Heroes, field waves, big texts and pop-ups.
    bool ShotStart(int i, const char* sprite, const char* fx, int x0, int y0, int x1, int y1) override {
        // From here to PopupDraw the methods pass their arguments on unchanged to the a1_gfx_
        // functions. Range checks and the meaning of the results belong to those functions.
        return a1_gfx_shot_start(i, sprite, fx, x0, y0, x1, y1);
    }
    bool ShotStep(int i) override { return a1_gfx_shot_step(i); }
    void ShotPos(int i, int& x, int& y) override { a1_gfx_shot_pos(i, x, y); }
    int TrailStart(const char* name, int x, int y) override { return a1_gfx_trail_start(name, x, y); }
    void TrailStop(int handle) override { a1_gfx_trail_stop(handle); }
    void Cursor(const char* name) override { a1_gfx_cursor(name); }
    void HeroReminderRestart(int slot) override { a1_gfx_hero_reminder_restart(slot); }
    void WaveEffect(int cell, const char* fx, int delay_ms, bool box, bool lock) override {
        a1_gfx_wave_effect(cell, fx, delay_ms, box, lock);
    }
    bool WaveEnded(int cell) override { return a1_gfx_wave_ended(cell); }
    void WaveStop(int cell) override { a1_gfx_wave_stop(cell); }
    bool ShowCellStart(int cell, const char* fx, int x, int y, int delay_ms) override {
        return a1_gfx_show_start(cell, fx, x, y, delay_ms);
    }
    bool ShowCellDraw(int cell) override { return a1_gfx_show_draw(cell); }
    void BigTextStart(int slot, const char* fx) override { a1_gfx_bigtext_start(slot, fx); }
    bool BigTextStep(int slot) override { return a1_gfx_bigtext_step(slot); }
    void BigTextDraw(int slot, const char* name, int index, const char* arg) override {
        a1_gfx_bigtext_draw(slot, name, index, arg);
    }
    bool PopupsLoad() override { return a1_gfx_popups_load(); }
    void HeroButtonsCreate() override { a1_gfx_hero_buttons_create(); }
    void HeroButton(int slot, bool& over, bool& clicked) override { a1_gfx_hero_button(slot, over, clicked); }
    void PopupStart(int popup, const char* fx) override { a1_gfx_popup_start(popup, fx); }
    bool PopupStep(int popup) override { return a1_gfx_popup_step(popup); }
    void PopupDraw(int popup, int x, int y, const char* name, int index, int text_x, int text_y) override {
        a1_gfx_popup_draw(popup, x, y, name, index, text_x, text_y);
    }

    // Level start and finish.
    void BigTextCutShort(int slot) override { a1_gfx_bigtext_cut_short(slot); }
    void CursorVisible(bool on) override { CUR_SetVisible(on); }
    void FlyTextFx(const char* text, const char* fx) override {
        // The effect goes first and the text to show last, the reverse of this method's own
        // parameter order.
        a1_fly_pool.AddText(fx, 0, -1000, -1000, -1000, -1000, 0, text);
    }
    bool TransitionPlaying() override { return SCRCONV_IsPlaying(); }
    void Fade(int id) override { SCRCONV_StartFadingDark(0, id); }
    void Halo() override {
        // The sound is started by hand together with the halo; Fade starts no sound here.
        SND_Play("screen1", -1000);
        SCRCONV_StartHalo(0);
    }
    void FadeCaption(const char* font, const char* text) override { SCRCONV_SetText(400, 300, font, text); }
    void MosaicGo() override {
        // The text is added to the pool first, and what AddText returns goes with the pool to
        // a1_tip_mosaic_go, so that function can refer to this very text.
        a1_tip_mosaic_go(&a1_fly_pool, a1_fly_pool.AddText("a1_text_mosaic_go", 0, -1000, -1000, -1000, -1000, 0,
                                                           "a1_text_go"));
    }
};

EngineView g_engine_view;
// Null selects the engine view. A replacement isn't owned here, so it must stay alive until
// another view or null is set.
A1_View* g_view = nullptr;

}  // namespace

// Gives the engine view even while a replacement is in use, unlike a1_view().
A1_View& a1_engine_view() { return g_engine_view; }
A1_View& a1_view() { return g_view ? *g_view : g_engine_view; }
// Takes effect from the next a1_view() call; a reference obtained earlier still points to the
// previous view. Passing null returns to the engine view.
void a1_view_use(A1_View* view) { g_view = view; }

// Returns 1 on success and 0 on failure, which LoadBoardPictures turns into a bool. A mosaic level
// uses none of these pictures and succeeds without loading.
int a1_load_board_images() {
    if (a1_board.level_mode == 1) return 1;
    WIN_LoadGraphics("WINDOW_TIP");
    for (int i = 0; i < A1_BOARD_PICTURES; ++i)
        if (!a1_board_pictures[i].Load(a1_board_picture_names[i])) {
            // Loading stops at the first picture that fails; the ones before it stay loaded and
            // the arrow effect isn't started.
            a1_fatal("a1_load_board_images", "picture \"%s\" failed to load", a1_board_picture_names[i]);
            return 0;
        }
    a1_arrow_fx.StartByName("opuscanec_arrow", -1000, -1000, -1000, -1000);
    return 1;
}
