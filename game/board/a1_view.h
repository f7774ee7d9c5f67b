// What the board's rules ask of the drawing side: pictures loaded into the
// cell, element and hero slots, music, the stat-menu button and the effect
// containers. The engine's side is a1_gfx; tests put a recording fake in
// its place (a1_view_use), which may refuse a picture. The rules report
// sounds, particles and flying texts through it too, so they include no
// sound, particle or sprite header.
#pragma once

enum A1_Picture {
    A1_PIC_ELEMENT,      // index: cell
    A1_PIC_LIGHT,        // the descender's light; index: cell
    A1_PIC_TILE,         // index: cell
    A1_PIC_BOX,          // index: cell
    A1_PIC_LOCK,         // index: cell
    A1_PIC_HERO,         // index: slot * A1_HERO_PICTURES + picture
    A1_PIC_STONE_LIGHT,  // index: variant
    A1_PIC_ARROW,        // a chain arrow; index: arrow record
    // Flights, flying tiles, shards and the basket.
    A1_PIC_FLIGHT,    // index: flight record
    A1_PIC_TILE_FLY,  // index: batch * A1_TILES_PER_BATCH + slot
    A1_PIC_SHARD,     // index: shard record
    A1_PIC_BASKET,    // index: 0 the basket, 1 its light
    // Lightning.
    A1_PIC_BOLT,  // index: bolt record
};

// What moves on the drawing side for a rule record: a flight, a flying tile
// (index as for A1_PIC_TILE_FLY) or a shard.
enum A1_Mover { A1_MOVER_FLIGHT, A1_MOVER_TILE, A1_MOVER_SHARD, A1_MOVER_BOLT };
// The board's two particle holders.
enum A1_Holder { A1_HOLDER_MAIN, A1_HOLDER_TRAIL };
constexpr int A1_HERO_PICTURES = 7;

class A1_View {
public:
    virtual ~A1_View() = default;
    // False when the picture failed to load.
    virtual bool Load(A1_Picture kind, int index, const char* name) = 0;
    // The board's fixed pictures; on a failure the fatal stop is made there.
    virtual bool LoadBoardPictures() = 0;
    virtual void PlayMusic(const char* name) = 0;
    virtual void CreateStatMenu() = 0;
    // The board is left: particles and pools emptied, the arrow picture freed.
    virtual void Close() = 0;

    // Removal pass: what a resolving turn plays and shows.
    // A sound effect, faded in as every board sound is.
    virtual void PlaySound(const char* name) = 0;
    // A particle system in the board's particle holder, updating itself.
    virtual void AddParticle(const char*, int, int) {}
    // A number flying from (x, y): effect and static text of one name; the
    // end point is what the effect's motion makes of it.
    virtual void AddFlyText(const char*, int, int, int, int, int) {}
    // A picture moved by an effect from (x, y) in the fly pool.
    virtual void AddFlySprite(const char*, const char*, int, int, int, int) {}

    // Flights, flying tiles, shards and the basket. A path is an effect that
    // carries a mover from one point to another; own motion is an effect the
    // mover's picture runs by itself from a point (scatters and shards).
    // The defaults do nothing and report every motion finished.
    virtual void PathStart(A1_Mover, int /*index*/, const char* /*fx*/, int /*x0*/, int /*y0*/, int /*x1*/,
                           int /*y1*/) {}
    virtual void PathDelay(A1_Mover, int /*index*/, int /*ms*/) {}
    // Advances the path by the frame time; true once it has finished.
    virtual bool PathStep(A1_Mover, int /*index*/) { return true; }
    virtual void PathPos(A1_Mover, int /*index*/, int& /*x*/, int& /*y*/) {}
    virtual void OwnMotion(A1_Mover, int /*index*/, const char* /*fx*/, int /*x*/, int /*y*/) {}
    virtual bool OwnMotionDone(A1_Mover, int /*index*/) { return true; }
    virtual void OwnMotionStop(A1_Mover, int /*index*/) {}
    virtual void OwnMotionPos(A1_Mover, int /*index*/, int& /*x*/, int& /*y*/) {}
    // The flight's picture shows the frame the cell's element had reached.
    virtual void FlightFrameFromElement(int /*flight*/, int /*cell*/) {}
    // A particle system at (x, y), (-1000, -1000) its own place; its handle, -1 none.
    virtual int Particle(A1_Holder, const char* /*name*/, int /*x*/, int /*y*/) { return -1; }
    virtual void ParticleStop(A1_Holder, int /*handle*/) {}
    // The HUD's castle emerald jumps when an emerald reaches the counter.
    virtual void CastleEmerald() {}

    // Refill and move search: element moves, the hint effect and the
    // no-moves text. Cells are indexes (a1_index); points are pixels.
    // Starts the element's move from one point to another, held back by
    // delay_ms before it moves.
    virtual void MoveStart(int cell, const char* effect, int x0, int y0, int x1, int y1, int delay_ms) = 0;
    // Where the element's running move has brought it (whole pixels); the move stops there.
    virtual void MoveTakeOver(int cell, int& x, int& y) = 0;
    // The hint effect on the element's picture, at its resting point; its
    // end; stopping it early.
    virtual void HintStart(int cell, int x, int y) = 0;
    virtual bool HintRunning(int cell) = 0;
    virtual void HintStop(int cell) = 0;
    // A text of the fly pool whose effect and static text share the name, at its own place.
    virtual void Text(const char* name) = 0;

    // Score, timer and HUD; lightning. The HUD's reset: the hero buttons
    // made, the emerald effect started, no bubbles.
    virtual void HudReset() {}
    // The warning sound's clock ("sound_warning_timer"): started, and
    // advanced by the frame time; true when it has run out.
    virtual void WarningClockStart() {}
    virtual bool WarningClockStep() { return false; }
    virtual void EmeraldFxStep() {}
    virtual void ParticleMove(A1_Holder, int /*handle*/, int /*x*/, int /*y*/) {}
    // Turn cycle and chain
    // The particle holders, the fly pool and the descender arrow's effect
    // advance by the frame.
    virtual void AdvanceEffects(float seconds) = 0;
    // Advances the element's move; true once its effect has ended.
    virtual bool MoveAdvance(int cell, float seconds) = 0;
    // The landing bounce at the element's resting point.
    virtual void MoveLanding(int cell) = 0;
    // The in-game menu's slide in (or out): started, then advanced; true
    // once it has ended.
    virtual void MenuSlideStart(bool in) = 0;
    virtual bool MenuSlideAdvance(bool in, float seconds) = 0;
    // The idle glint on a colour element.
    virtual void Glint(int cell, int colour) = 0;

    // Heroes, field waves, big texts and pop-ups. The defaults do nothing
    // and report every effect finished.
    // A hero shot: its picture carried by a path effect from one point to
    // another (false when the picture failed to load), advanced by the
    // frame (true once it has finished), and where it stands.
    virtual bool ShotStart(int, const char* /*sprite*/, const char* /*fx*/, int, int, int, int) { return true; }
    virtual bool ShotStep(int) { return true; }
    virtual void ShotPos(int, int& /*x*/, int& /*y*/) {}
    // A trail particle system in the trail holder; its handle, -1 none.
    virtual int TrailStart(const char*, int, int) { return -1; }
    virtual void TrailStop(int) {}
    virtual void Cursor(const char*) {}
    // The charged slot's reminder picture starts its effect again.
    virtual void HeroReminderRestart(int) {}
    // Effect on the cell's tile, element, box or lock picture (those the
    // cell has), started at the cell centre after delay_ms.
    virtual void WaveEffect(int /*cell*/, const char* /*fx*/, int /*delay_ms*/, bool /*box*/, bool /*lock*/) {}
    // The tile picture's wave effect has ended; stopping it.
    virtual bool WaveEnded(int) { return true; }
    virtual void WaveStop(int) {}
    // A show-tiles flash over the cell (false when its picture failed), its
    // draw (false once its effect has ended, and then nothing is drawn).
    virtual bool ShowCellStart(int, const char* /*fx*/, int /*x*/, int /*y*/, int /*delay_ms*/) { return true; }
    virtual bool ShowCellDraw(int) { return false; }
    // A big text's effect, advanced (true once finished), and its print: the
    // static text `name` entry `index`, with `arg` as its one value when given.
    virtual void BigTextStart(int, const char*) {}
    virtual bool BigTextStep(int) { return true; }
    virtual void BigTextDraw(int, const char* /*name*/, int /*index*/, const char* /*arg*/) {}
    // The hero buttons (created once a level) and the pop-ups' backs.
    virtual bool PopupsLoad() { return true; }
    virtual void HeroButtonsCreate() {}
    // Updates the slot's button for this frame: pointer over it, clicked.
    virtual void HeroButton(int, bool& over, bool& clicked) { over = clicked = false; }
    virtual void PopupStart(int, const char*) {}
    virtual bool PopupStep(int) { return true; }
    virtual void PopupDraw(int, int /*x*/, int /*y*/, const char* /*name*/, int /*index*/, int /*text_x*/,
                           int /*text_y*/) {}

    // Level start and finish. A big text whose effect has reached its hold
    // ("flag" module at 0.99 or more) is let run on at once.
    virtual void BigTextCutShort(int) {}
    virtual void CursorVisible(bool) {}
    // A text of the fly pool with its own effect, at its own place.
    virtual void FlyTextFx(const char* /*text*/, const char* /*fx*/) {}
    // Screen transitions: one plays; a dark fade with a transition id
    // (refused while another plays); the halo with its sound; the caption
    // over the next fade.
    virtual bool TransitionPlaying() { return false; }
    virtual void Fade(int /*id*/) {}
    virtual void Halo() {}
    virtual void FadeCaption(const char* /*font*/, const char* /*text*/) {}
    // The mosaic's GO text, whose end the start tip waits for.
    virtual void MosaicGo() {}
};

A1_View& a1_view();
// nullptr = the engine's side.
void a1_view_use(A1_View* view);
