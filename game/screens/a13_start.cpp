// Start screen (see a13_start.h).
#include "game/screens/a13_start.h"

#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"

bool a13_logos_running = false;
bool a13_loading = false;

namespace {
VID_SpriteId g_back = -1;
bool g_play_ready = false;
int g_waited = 0;
CFXSprite g_demo;
CPSHolder g_particles;
int g_trail = -1;

// The way on to the main menu, behind a dark fade.
void Leave() {
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, 4);
}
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
    a13_logos_running = false;
    a13_loading = false;
    g_play_ready = false;
    g_waited = 0;
    // No logos: the light fade leads straight to the loading.
    SCRCONV_StartFadingLight(0, 3);
    return 1;
}

void a13_close() {
    g_particles.Clear();
    g_demo.Free();
    if (g_back >= 0) VID_DeleteSprite(g_back);
    g_back = -1;
    MAIN_ScreenOff(13);
}

int a13_input() {
    if (SCRCONV_IsPlaying() || !g_play_ready) return 1;
    if (ACT_IsUp(a0_act_continue)) {
        SND_Play("menu_in", -1000);
        Leave();
    }
    return 1;
}

int a13_update() {
    g_particles.Update();
    if (SCRCONV_IsPlaying()) return 1;
    if (a13_loading) {
        a0_loading_step();
        if (a0_options.loading_progress == 110) {
            a0_options.loading_progress = 100;
            a13_loading = false;
            g_play_ready = true;
            CUR_SetVisible(true);
            CUR_SetPos(MAIN_ScreenW / 2, MAIN_ScreenH / 2);
        }
    } else if (g_play_ready) {
        g_waited += MAIN_FrameDelta;
        if (GUI_STATIC_GetLong("a13_time_go", 0) < g_waited) Leave();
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
