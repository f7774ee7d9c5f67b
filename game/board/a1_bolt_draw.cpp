// Bolts and hero flashes on the screen (see a1_bolt_draw.h).
#include "game/board/a1_bolt_draw.h"

#include "engine/core/cal.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"

namespace {
// Puts moving bolts and hero lightning on the screen. The bolts are only drawn here, from the path
// that shares their index in a1_bolt_gfx. Hero flashes live wholly in a1_hero_flash: spawning
// fills the first free slot, and the update then advances, draws and at last frees it. A flash
// asked for while the slots are all taken is dropped, its burst included.
constexpr float kFlashWidth = 243.0f;  // the picture's width at a scale of 1
}

void a1_molniya_draw() {
    for (int i = 0; i < A1_BOLTS; ++i) {
        const A1_Bolt& bolt = a1_board.bolts[i];
        if (!bolt.used || !bolt.started) continue;
        A1_MoverGfx& g = a1_bolt_gfx[i];
        g.sprite.DrawFull(g.path.GetX(), g.path.GetY(), 0, g.path.GetHScale(), g.path.GetVScale(), g.path.GetAngle(),
                          g.path.GetAlpha(), -1000, -1000, -1000);
    }
}

void a1_hero_lightning_spawn(int x1, int y1, int x2, int y2) {
    for (A1_HeroFlash& f : a1_hero_flash) {
        if (f.used) continue;
        // On a failed load used is still false, so the slot stays free.
        if (!f.sprite.Load("hero_lightning")) return;
        f.fx.StartByName("hero_lightning", -1000, -1000, -1000, -1000);
        f.x = static_cast<float>(x1);
        f.y = static_cast<float>(y1);
        f.used = true;
        f.angle = static_cast<float>(CAL_GetAngle(x1, y1, x2, y2));
        // Stretches the picture over the gap between the two points: 486 pixels give a scale of 2.
        f.hscale = static_cast<float>(CAL_GetDistance(x1, y1, x2, y2)) / kFlashWidth;
        a1_particles.Add("a1_molniya_flash", x2, y2, true);
        a1_fly_pool.AddSprite("hero_lightning_flash", "hero_lightning_flash", 0, x2, y2, -1000, -1000);
        return;
    }
}

void a1_hero_lightning_update() {
    for (A1_HeroFlash& f : a1_hero_flash) {
        if (!f.used) continue;
        f.fx.Update(static_cast<float>(a1_frame_ms()) / 1000.0f);
        // Tested before the draw, so a flash is not shown in the frame its effect ends.
        if (f.fx.IsFinished()) {
            f.used = false;
            continue;
        }
        f.sprite.DrawFull(f.x, f.y, f.fx.GetCounter(), f.hscale, 1.0f, f.angle, f.fx.GetAlpha(), f.fx.GetRed(),
                          f.fx.GetGreen(), f.fx.GetBlue());
    }
}
