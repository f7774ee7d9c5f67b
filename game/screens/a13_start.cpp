// Start screen (see a13_start.h).
#include "game/screens/a13_start.h"

#include "engine/core/main.h"
#include "engine/gui/fx_sprite.h"
#include "engine/media/fnt.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"

namespace {
VID_SpriteId g_back = -1;
bool g_loading = false;
// Shows the effects and particles at work until the screen's own pictures arrive.
CFXSprite g_demo;
CPSHolder g_particles;
int g_trail = -1;
}  // namespace

int a13_open() {
    MAIN_ScreenOn(13);
    g_back = VID_LoadSprite("a13_back");
    if (VID_IsLoadFailed() || !g_demo.Load("fx_demo")) {
        MAIN_ExitCode = 0;
        MAIN_QuitFlag = true;
        return 0;
    }
    g_particles.Clear();
    g_particles.Add("ps_torch", 98, 212, true);
    g_trail = g_particles.Add("ps_trail", 400, 470, true);
    // The music and the loading start together.
    SND_PlayMusic("music_1", -1000, -1000);
    g_loading = true;
    return 1;
}

int a13_update() {
    g_particles.Update();
    if (g_loading) {
        a0_loading_step();
        if (a0_options.loading_progress == 110) g_loading = false;
    }
    return 1;
}

int a13_draw() {
    VID_Draw(g_back, 0, 0, 0);
    g_particles.Render();
    g_demo.DrawOnPath();
    // The trail's emitter follows the sprite; its particles stay where they were born.
    g_particles.MoveTo(g_trail, g_demo.Line().GetX(), g_demo.Line().GetY(), false);
    FNT_Printer().FNT_PrintStatic("a13_loading");
    return 1;
}
