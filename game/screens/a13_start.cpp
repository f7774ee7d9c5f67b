// The start screen (see a13_start.h).
#include "game/screens/a13_start.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "engine/media/fx.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"

// Steps through the start screen by flags: logos first, then loading, then the play picture.
// a13_update and a13_draw test the flags in that order, so an earlier phase hides the later ones.
// Input and update both stand still while a screen transition plays, which keeps a phase from
// moving on, or Leave from running again, during a fade. a13_open has to load the images before it
// picks its fade, because loading decides whether there are logos to show.
bool a13_logos_running = false;
bool a13_loading = false;
bool a13_play_ready = false;
bool a13_logos_done = false;
int a13_logo_index = 0;
int a13_logo_count = 0;

namespace {

int g_waited = 0;  // ms since loading ended
// One effect serves all logos and is started afresh for each; the other fades the play picture in
// over the loading text.
CFX g_logo_fx;
CFX g_play_fx;
CGuiButton g_play;
CFXSprite g_fill, g_frame, g_end, g_back;
CFXSprite g_logos[A13_MAX_LOGOS];

// The way on to the main menu, behind a dark fade.
void Leave() {
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, 4);
}

void StartLogo() { g_logo_fx.StartByName("a13_logo", -1000, -1000, -1000, -1000); }

void DrawLogos() {
    // The logo before stays fully opaque underneath while the next fades in over it, so the two
    // blend without the background showing. Its colour is set again because its own fade left its
    // last alpha on the sprite.
    if (a13_logo_index > 0) {
        CFXSprite& previous = g_logos[a13_logo_index - 1];
        previous.SetColor(255, 255, 255, 255);
        previous.Draw();
    }
    CFXSprite& logo = g_logos[a13_logo_index];
    // The first logo comes in with the screen's light fade.
    if (a13_logo_index > 0) logo.SetColor(std::clamp(g_logo_fx.GetAlpha(), 0, 255), 255, 255, 255);
    logo.Draw();
}

// A negative alpha leaves the font's colour alone; otherwise the alpha is set for this one print
// and replaced afterwards.
void PrintLoadingText(int alpha) {
    const char* font = GUI_STATIC_GetFont("a13_loading", 0);
    if (font && alpha >= 0) FNT_SetColor(font, alpha, -1000, -1000, -1000);
    FNT_Printer().FNT_PrintStatic("a13_loading");
    if (font && alpha >= 0) FNT_SetColor(font, -1000, -1000, -1000, -1000);
}

}  // namespace

int a13_bar_width(int w, int progress) {
    if (w <= 0) return 0;
    const int p = std::clamp(progress, 0, 100);
    // Multiplying before dividing keeps the fraction: a width of 150 at 33 percent gives 4950 /
    // 100 = 49, while 33 / 100 first would give 0.
    return std::min(w, w * p / 100);
}

int a13_load_images() {
    if (!g_fill.Load("a13_loading") || !g_frame.Load("a13_loading_bar") || !g_end.Load("a13_loading_end") ||
        !g_back.Load("a13_back")) {
        MAIN_ExitCode = 0;
        MAIN_QuitFlag = true;
        return 0;
    }
    a13_logo_count = 0;
    a13_logos_running = true;
    // Names count from 1 and the array from 0. Stopping at the first gap keeps the loaded logos in
    // entries 0 to a13_logo_count - 1, which a13_update relies on when it steps the index.
    for (int n = 1; n <= A13_MAX_LOGOS; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "a13_logo_%i", n);
        // A missing logo only ends the list: it is looked for before the
        // sprite loader would report it as an error.
        char texture[64];
        INI_GetStr(texture, sizeof texture, "sprites", "SPRITES", name, 0, INI_NO_INDEX);
        if (INI_Failed() || !g_logos[n - 1].Load(name)) break;
        ++a13_logo_count;
    }
    // Without logos the phase is skipped at once, and a13_open then starts the other light fade.
    if (a13_logo_count == 0) a13_logos_running = false;
    a0_screen_loaded[13] = 1;
    return 1;
}

void a13_unload_images() {
    g_fill.Free();
    g_frame.Free();
    g_end.Free();
    g_back.Free();
    for (CFXSprite& logo : g_logos) logo.Free();
    GUI_BUTTON_FreeTypeSprites("button_intro");
}

int a13_open() {
    MAIN_ScreenOn(13);
    if (!a13_load_images()) return 0;
    a13_loading = false;
    a13_play_ready = false;
    g_play.Create("a13_play", -1000, -1000, -1000);
    g_waited = 0;
    a13_logos_done = false;
    a13_logo_index = 0;
    StartLogo();
    SCRCONV_StartFadingLight(0, a13_logos_running ? 1 : 3);
    return 1;
}

void a13_close() {
    a13_unload_images();
    MAIN_ScreenOff(13);
}

int a13_input() {
    if (SCRCONV_IsPlaying()) return 1;
    // Once the last logo has ended, neither branch applies until the play picture is ready, so a
    // key press has no effect in between.
    if (a13_logos_running && !a13_logos_done) {
        // The pause curve holds a logo; without it the logo runs on at once.
        if (ACT_IsUp(a0_act_continue)) g_logo_fx.SetDelay(1, 0);
    } else if (a13_play_ready && ACT_IsUp(a0_act_continue)) {
        SND_Play("menu_in", -1000);
        Leave();
    }
    return 1;
}

int a13_update() {
    if (SCRCONV_IsPlaying()) return 1;
    if (a13_logos_running) {
        g_logo_fx.Update(-1);
        if (a13_logos_done) {
            if (g_logo_fx.IsFinished()) SCRCONV_StartFadingDark(0, 2);
        } else if (g_logo_fx.IsFinished()) {
            // With three logos the index goes 0, 1, 2 and then stays at 2, so the last logo can
            // still be drawn while the dark fade runs.
            if (a13_logo_index + 1 < a13_logo_count) {
                ++a13_logo_index;
                StartLogo();
            } else {
                a13_logos_done = true;
            }
        }
    } else if (a13_loading) {
        a0_loading_step();
        // The value 110 marks the end of the loading steps. It is put back to 100 so that the
        // progress again reads as a full percentage.
        if (a0_options.loading_progress == 110) {
            a0_options.loading_progress = 100;
            a13_loading = false;
            a13_play_ready = true;
            CUR_SetVisible(true);
            CUR_SetPos(MAIN_ScreenW / 2, MAIN_ScreenH / 2);
            g_play_fx.StartByName("a13_play", -1000, -1000, -1000, -1000);
        }
    } else if (a13_play_ready) {
        // Counts only frames in the play phase outside a transition, and the screen leaves by
        // itself once the sum is greater than a13_time_go.
        g_waited += MAIN_FrameDelta;
        if (GUI_STATIC_GetLong("a13_time_go", 0) < g_waited) Leave();
        g_play_fx.Update(-1);
    }
    return 1;
}

int a13_draw() {
    if (a13_logos_running) {
        if (a13_logo_count > 0) DrawLogos();
        return 1;
    }
    g_back.Draw();
    const int w = g_fill.GetW(), h = g_fill.GetH();
    if (a13_loading) {
        const int d = a13_bar_width(w, a0_options.loading_progress);
        if (d > 0) {
            // Shows only the left d pixels of the fill, and the end piece is drawn d pixels right
            // of its own place so that it sits on the fill's edge.
            g_fill.SetRect(0, 0, d, h);
            g_fill.Draw();
            g_end.DrawAtInt(g_end.GetDrawX() + d, g_end.GetDrawY());
        }
    }
    if (a13_play_ready) {
        // The rectangle may still be the narrower one of the last loading frame, so it is widened
        // to the full bar again.
        g_fill.SetRect(0, 0, w, h);
        g_fill.Draw();
        if (g_play_fx.IsFinished()) {
            g_play.Draw();
        } else {
            // The picture and the loading text cross over: at alpha 100 the picture is drawn with
            // 100 and the text with 155. The global colour is reset before the text and the frame,
            // which must not take on the picture's alpha.
            const int alpha = std::clamp(g_play_fx.GetAlpha(), 0, 255);
            VID_SetGlobalColor(alpha, 255, 255, 255);
            g_play.Draw();
            VID_ResetGlobalColor();
            PrintLoadingText(255 - alpha);
        }
    } else {
        PrintLoadingText(-1);
    }
    g_frame.Draw();
    return 1;
}
