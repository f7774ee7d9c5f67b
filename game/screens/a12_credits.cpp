// The credits (screen 12), over the full help: the credit lines drift one
// after another along one path inside the window, fading in and out, and
// the whole run starts again once every line has finished. The help stands
// still while they are open.
#include "game/screens/a12_credits.h"

#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_static.h"
#include "engine/media/fnt.h"
#include "engine/media/fx.h"
#include "game/screens/a18_help.h"
#include "game/screens/dialog_window.h"

// Plays the credit lines as one effect per line, all started together with growing delays.
// a12_open counts the lines and starts them, a12_update moves each on and marks it when finished,
// and DrawLines prints those still running at their effect's position and alpha. The line count
// bounds every loop over the effects, so it has to be set before a12_restart_lines is called.
int a12_line_count = 0;

namespace {

dialog_window g_dialog = dialog_window_of(12, "a12_credits", nullptr, &a18_blocked);
CGuiButton g_ok;
CFX g_lines[A12_MAX_LINES];
bool g_running[A12_MAX_LINES];

void CreateButtons(WIN_Num window) { g_ok.Create("a12_ok", window, -1000, -1000); }

bool Ok() {
    a12_begin_close();
    return true;
}

void Close() { dialog_close(g_dialog); }

void DrawLines() {
    const FNT_Printer p;
    for (int i = 0; i < a12_line_count; ++i) {
        const CFX& fx = g_lines[i];
        if (!g_running[i] || fx.IsPaused() || fx.GetAlpha() <= 0) continue;
        const char* font = GUI_STATIC_GetFont("a12_string", i);
        if (!font) continue;
        // The alpha is set on the font and not on the printed line, so it is set again right after
        // printing; otherwise this line's fade would stay on the font.
        FNT_SetColor(font, fx.GetAlpha(), -1000, -1000, -1000);
        p.FNT_PrintStaticEx(fx.GetX(), fx.GetY(), font, FNT_ALIGN_CENTER, g_dialog.window, i, "a12_string");
        FNT_SetColor(font, -1000, -1000, -1000, -1000);
    }
}

const dialog_control kControls[] = {{&g_ok, Ok}};

}  // namespace

// Stops at the first entry that does not fit: if entries 0 to 2 have x 1 and entry 3 does not, the
// result is 3, whatever entry 4 holds.
int a12_count_lines() {
    int n = 0;
    while (n < A12_MAX_LINES && GUI_STATIC_GetText("a12_string", n) && GUI_STATIC_GetX("a12_string", n) == 1) ++n;
    return n;
}

void a12_restart_lines() {
    int delay = 0;
    for (int i = 0; i < a12_line_count; ++i) {
        CFX& fx = g_lines[i];
        fx.StartByName("a12_string", -1000, -1000, -1000, -1000);
        // Every line takes entry 0 of the path texts, so all share one path and differ only in
        // their delay. A step of 500 gives delays of 0, 500 and 1000.
        fx.SetParamsAndStart(static_cast<float>(GUI_STATIC_GetLong("a12_string_x", 0)),
                             static_cast<float>(GUI_STATIC_GetLong("a12_string_y", 0)),
                             static_cast<float>(GUI_STATIC_GetLong("a12_string_x2", 0)),
                             static_cast<float>(GUI_STATIC_GetLong("a12_string_y2", 0)), 1);
        fx.SetDelay(static_cast<float>(delay), 0);
        g_running[i] = true;
        delay += GUI_STATIC_GetLong("a12_stop_time_d", 0);
    }
}

int a12_open() {
    if (dialog_open(g_dialog, CreateButtons) != 1) return 0;
    a12_line_count = a12_count_lines();
    a12_restart_lines();
    MAIN_ResetTimer();
    return 1;
}

int a12_input() { return dialog_input(g_dialog, a12_begin_close, kControls, 1); }

int a12_update() {
    dialog_update(g_dialog, Close);
    // dialog_update may have closed the window, and then the lines need no more work.
    if (!MAIN_ScreenIsOn(12)) return 1;
    // Stays false when no line is left running, which restarts the run in the same frame. With no
    // lines at all, the restart loops over nothing.
    bool any = false;
    for (int i = 0; i < a12_line_count; ++i) {
        if (!g_running[i]) continue;
        g_lines[i].Update(-1);
        if (g_lines[i].IsFinished())
            g_running[i] = false;
        else
            any = true;
    }
    // Every line has run: the credits begin again.
    if (!any) a12_restart_lines();
    return 1;
}

int a12_draw() { return dialog_draw(g_dialog, kControls, 1, DrawLines); }

void a12_begin_close() { dialog_begin_close(g_dialog); }
