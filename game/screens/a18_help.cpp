// The help window (screen 18): the short help the map shows before a level
// (mode 0; its close starts the level) and the full help of the menus
// (mode 1, with the credits). Two small looping demos show how a chain is
// drawn: three elements that burst, and four over tiles that fly into a
// basket. A check box switches the help before levels off.
#include "game/screens/a18_help.h"

#include <cstdio>

#include "engine/core/cal.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_pool.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/media/fx.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_profile.h"

bool a18_blocked = false;
int a18_demo_steps[2] = {0, 0};

namespace {

// ---------------------------------------------------------------------------
// The demo sprites, in their load order
// ---------------------------------------------------------------------------

enum Sprite {
    // demo 0
    kBack1, kBack2_1, kCursor1, kMouseUp1, kMouseDown1,
    kElement1_1, kElement1_2, kElement1_3,
    kCell1_1, kCell1_2, kCell1_3,
    kLight1_1, kLight1_2, kLight1_3,
    kArrow1_1, kArrow1_2,
    // demo 1
    kBack2, kBack2_2, kCursor2, kMouseUp2, kMouseDown2,
    kElement2_1, kElement2_2, kElement2_3, kElement2_4,
    kCell2_1, kCell2_2, kCell2_3, kCell2_4,
    kLight2_1, kLight2_2, kLight2_3, kLight2_4,
    kArrow2_1, kArrow2_2, kArrow2_3,
    kTile2_1, kTile2_2, kTile2_3, kTile2_4,
    kBasket2,
    // pictures
    kPicture1, kPicture2, kPicture3,
    kSprites
};

const char* const kSpriteNames[kSprites] = {
    "a18_back_1", "a18_back2_1", "a18_cursor_1", "a18_mouse_up_1", "a18_mouse_down_1",
    "a18_element_1_1", "a18_element_1_2", "a18_element_1_3",
    "a18_selected_cell_1_1", "a18_selected_cell_1_2", "a18_selected_cell_1_3",
    "a18_selected_light_1_1", "a18_selected_light_1_2", "a18_selected_light_1_3",
    "a18_arrow_1_1", "a18_arrow_1_2",
    "a18_back_2", "a18_back2_2", "a18_cursor_2", "a18_mouse_up_2", "a18_mouse_down_2",
    "a18_element_2_1", "a18_element_2_2", "a18_element_2_3", "a18_element_2_4",
    "a18_selected_cell_2_1", "a18_selected_cell_2_2", "a18_selected_cell_2_3", "a18_selected_cell_2_4",
    "a18_selected_light_2_1", "a18_selected_light_2_2", "a18_selected_light_2_3", "a18_selected_light_2_4",
    "a18_arrow_2_1", "a18_arrow_2_2", "a18_arrow_2_3",
    "a18_tile_2_1", "a18_tile_2_2", "a18_tile_2_3", "a18_tile_2_4",
    "a18_basket_2",
    "a18_back_3_1", "a18_back_3_2", "a18_back_3_3",
};

// Per demo: its sprites and the effect of each step.
struct Demo {
    int back, back2, cursor, mouse_up, mouse_down;
    int element, cell, light, arrow, tile;  // first of each run
    int elements;
    int last_step;
    const char* steps[9];
};
const Demo kDemos[2] = {
    {kBack1, kBack2_1, kCursor1, kMouseUp1, kMouseDown1, kElement1_1, kCell1_1, kLight1_1, kArrow1_1, -1, 3, 7,
     {"a18_0_0_appear_mouse_cursor", "a18_0_1_wait", "a18_0_2_move", "a18_0_3_move", "a18_0_4_wait",
      "a18_0_5_wait", "a18_0_6_disappear_mouse_cursor", "a18_0_7_appear_elements", nullptr}},
    {kBack2, kBack2_2, kCursor2, kMouseUp2, kMouseDown2, kElement2_1, kCell2_1, kLight2_1, kArrow2_1, kTile2_1, 4, 8,
     {"a18_1_0_appear_mouse_cursor", "a18_1_1_wait", "a18_1_2_move", "a18_1_3_move", "a18_1_4_move",
      "a18_1_5_wait", "a18_1_6_wait", "a18_1_7_disappear_mouse_cursor", "a18_1_8_appear_elements"}},
};

// ---------------------------------------------------------------------------
// Module statics
// ---------------------------------------------------------------------------

dialog_window g_dialog = dialog_window_of(18, "a18_help", nullptr, nullptr, &a18_blocked);
int g_mode = 1;
CGuiButton g_ok;
CGuiButton g_credits;
CGuiCheck g_show;
CFX g_cursor[2];
CFXPool g_bursts;
CFXPool g_tiles;
CFXSprite g_sprites[kSprites];
// A close whose dark fade must wait for a playing transition to end.
bool g_close_waits = false;

bool CheckClicked() {
    a0_profile.is_show_help = g_show.GetState() == 0;
    return true;
}
bool CreditsClicked() {
    a12_open();
    return true;
}
bool OkClicked() {
    a18_begin_close();
    return true;
}

// The input order: the check box, the credits (full help only), the OK button.
const dialog_control kFull[] = {{nullptr, CheckClicked, &g_show}, {&g_credits, CreditsClicked}, {&g_ok, OkClicked}};
const dialog_control kShort[] = {{nullptr, CheckClicked, &g_show}, {&g_ok, OkClicked}};

const dialog_control* Controls(int& count) {
    if (g_mode == 1) {
        count = 3;
        return kFull;
    }
    count = 2;
    return kShort;
}

int WinX() { return WIN_GetStartX(g_dialog.window); }
int WinY() { return WIN_GetStartY(g_dialog.window); }

void Burst(const Demo& demo) {
    for (int i = 0; i < demo.elements; ++i) {
        const int s = demo.element + i;
        char effect[32];
        std::snprintf(effect, sizeof effect, "Razlet_El_Tiles_%i", CAL_Random(1, 6));
        g_bursts.AddSprite(kSpriteNames[s], effect, 0, WinX() + static_cast<int>(VID_GetDrawX(g_sprites[s].Sprite())),
                           WinY() + static_cast<int>(VID_GetDrawY(g_sprites[s].Sprite())), -1000, -1000);
    }
}

void TilesFly(const Demo& demo) {
    int bx = 0, by = 0;
    try {
        const KVLE_LuaValue xy = a0_gamedata.GetGlobal("a18_help").IndexByName("basket_xy");
        bx = xy.IndexByInt(1).ToInt();
        by = xy.IndexByInt(2).ToInt();
    } catch (const KVLE_LuaError& e) {
        LOG_Message(LOG_ERROR, "A18", "a18_start_step", "a18_help.basket_xy: %s", e.Message().c_str());
    }
    for (int i = 0; i < demo.elements; ++i) {
        const int s = demo.tile + i;
        g_tiles.AddSprite(kSpriteNames[s], "a18_1_tile_fly", 0, WinX() + static_cast<int>(VID_GetDrawX(g_sprites[s].Sprite())),
                          WinY() + static_cast<int>(VID_GetDrawY(g_sprites[s].Sprite())), WinX() + bx, WinY() + by);
    }
    g_sprites[kBasket2].SetFXName("a18_1_basket_appear", false);
}

// Draws a sprite at its own place, or at the cursor effect's place, with the
// effect's alpha or fully opaque.
void Put(int s, const CFX* at, const CFX* alpha) {
    CFXSprite& sp = g_sprites[s];
    sp.SetColor(alpha ? alpha->GetAlpha() : 255, 255, 255, 255);
    if (at)
        sp.DrawAt(at->GetX(), at->GetY());
    else
        sp.Draw();
}

void DrawRun(int first, int n, const CFX* alpha = nullptr) {
    for (int i = 0; i < n; ++i) Put(first + i, nullptr, alpha);
}

// Cells and lights pairwise, the first n of them.
void DrawSelection(const Demo& demo, int n) {
    for (int i = 0; i < n; ++i) {
        Put(demo.cell + i, nullptr, nullptr);
        Put(demo.light + i, nullptr, nullptr);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Handlers and the demos
// ---------------------------------------------------------------------------

void a18_create_controls(int window) {
    g_ok.Create(g_mode == 1 ? "a18_ok" : "a18_ok2", window, -1000, -1000);
    g_show.Create("a18_show", window, -1000, -1000);
    g_show.SetState(a0_profile.is_show_help ? 0 : 1);
    g_credits.Create("a18_credits", window, -1000, -1000);
}

// The sprites stay loaded after the first open; later opens take their
// texture again. Either failing is a fault of the game's data.
int a18_load_images() {
    if (a0_screen_loaded[18]) {
        if (VID_LoadTexture("help") < 0) {
            LOG_Message(LOG_ERROR, "A18", "a18_load_images", "texture \"help\" has not been loaded");
            MAIN_ExitCode = 0;
            MAIN_QuitFlag = true;
            return 0;
        }
        for (CFXSprite& s : g_sprites) s.SetWindow(g_dialog.window);
        return 1;
    }
    for (int i = 0; i < kSprites; ++i) {
        if (g_sprites[i].Load(kSpriteNames[i]) != 1) {
            LOG_Message(LOG_ERROR, "A18", "a18_load_images", "sprite \"%s\" has not been loaded", kSpriteNames[i]);
            MAIN_ExitCode = 0;
            MAIN_QuitFlag = true;
            return 0;
        }
        g_sprites[i].SetWindow(g_dialog.window);
    }
    a0_screen_loaded[18] = 1;
    return 1;
}

void a18_start_step(int demo) {
    const Demo& d = kDemos[demo];
    g_cursor[demo].StartByName(d.steps[a18_demo_steps[demo]], -1000, -1000, -1000, -1000);
    if (demo == 0 && a18_demo_steps[0] == 5) Burst(d);
    if (demo == 1 && a18_demo_steps[1] == 6) {
        Burst(d);
        TilesFly(d);
    }
}

void a18_advance_steps(int demo) {
    CFX& fx = g_cursor[demo];
    fx.Update(-1);
    if (!fx.IsFinished()) return;
    a18_demo_steps[demo] = a18_demo_steps[demo] >= kDemos[demo].last_step ? 0 : a18_demo_steps[demo] + 1;
    a18_start_step(demo);
}

void a18_draw_demo(int demo) {
    const Demo& d = kDemos[demo];
    const CFX& fx = g_cursor[demo];
    const int step = a18_demo_steps[demo];
    Put(d.back, nullptr, nullptr);
    Put(d.back2, nullptr, nullptr);
    const int n = d.elements;
    // The pointer over the chain: where its step moves it, or its own place.
    auto pointer = [&](bool down, bool at_effect, bool faded) {
        Put(d.cursor, at_effect ? &fx : nullptr, faded ? &fx : nullptr);
        Put(down ? d.mouse_down : d.mouse_up, at_effect ? &fx : nullptr, faded ? &fx : nullptr);
    };
    // The chain being drawn: from step 1 the selection grows by a cell a step
    // (steps 1 and 2 both hold the first), the pointer pressed and, from step
    // 2, moving.
    const int chain_end = demo == 0 ? 4 : 5;
    if (step <= chain_end) {
        if (d.tile >= 0) DrawRun(d.tile, n);
        const int selected = step == 0 ? 0 : step == 1 ? 1 : step - 1;
        DrawSelection(d, selected);
        DrawRun(d.element, n);
        DrawRun(d.arrow, selected > 1 ? selected - 1 : 0);
        pointer(step != 0, step >= 2, step == 0);
        return;
    }
    if (demo == 0) {
        if (step == 5) pointer(false, true, false);
        if (step == 6) pointer(false, true, true);
        if (step == 7) DrawRun(d.element, n, &fx);
        return;
    }
    switch (step) {
        case 6:
            Put(kBasket2, nullptr, nullptr);
            g_tiles.Draw();
            pointer(false, true, false);
            break;
        case 7:
            Put(kBasket2, nullptr, nullptr);
            pointer(false, true, true);
            break;
        default:  // 8
            DrawRun(d.tile, n, &fx);
            DrawRun(d.element, n, &fx);
            break;
    }
}

namespace {

void DrawAll() {
    const FNT_Printer p;
    const WIN_Num w = g_dialog.window;
    p.FNT_PrintStaticWin(w, 0, g_mode == 1 ? "a18_show_help" : "a18_show_shorthelp");
    g_ok.Draw();
    g_show.Draw();
    if (g_mode == 1) g_credits.Draw();
    a18_draw_demo(0);
    a18_draw_demo(1);
    for (int s : {kPicture1, kPicture2, kPicture3}) Put(s, nullptr, nullptr);
    p.FNT_PrintStaticWin(w, 0, "a18_text_1");
    p.FNT_PrintStaticWin(w, 0, "a18_text_2");
    p.FNT_PrintStaticWin(w, 0, "a18_text_3");
    g_bursts.Draw();
}

void Cancel() { a18_begin_close(); }

}  // namespace

int a18_open(int mode) {
    g_mode = mode == 0 ? 0 : 1;
    g_close_waits = false;
    // The sprites are bound to the window, so the window comes first; the
    // controls follow once the mode is known.
    // Here the byte tells whether the sprites are loaded, so it is set by
    // the loading alone, not by the window's open.
    const unsigned char sprites_loaded = a0_screen_loaded[18];
    if (dialog_open(g_dialog, nullptr) != 1) return 0;
    a0_screen_loaded[18] = sprites_loaded;
    if (a18_load_images() != 1) return 0;
    a18_create_controls(g_dialog.window);
    a2_blocked = a3_blocked = a4_blocked = true;
    a18_demo_steps[0] = a18_demo_steps[1] = 0;
    a18_start_step(0);
    a18_start_step(1);
    MAIN_ResetTimer();
    return 1;
}

int a18_input() {
    if (g_close_waits) return 1;
    int count = 0;
    const dialog_control* controls = Controls(count);
    return dialog_input(g_dialog, Cancel, controls, count);
}

int a18_update() {
    if (g_close_waits) {
        if (!SCRCONV_IsPlaying()) a18_close();
        return 1;
    }
    if (a18_blocked) return 1;  // the credits lie over it: everything stands still
    dialog_update(g_dialog, a18_close);
    if (!MAIN_ScreenIsOn(18)) return 1;
    g_bursts.Update();
    g_tiles.Update();
    a18_advance_steps(0);
    a18_advance_steps(1);
    return 1;
}

int a18_draw() {
    if (g_close_waits) return 1;  // the window has vanished already
    return dialog_draw(g_dialog, nullptr, 0, DrawAll);
}

void a18_begin_close() { dialog_begin_close(g_dialog); }

void a18_close() {
    // The short help's close starts the level: a fade refused because
    // another transition still plays would lose it, so the close waits.
    if (g_mode == 0 && SCRCONV_IsPlaying()) {
        g_close_waits = true;
        return;
    }
    g_close_waits = false;
    WIN_Delete(g_dialog.window, false);
    g_dialog.window = -1;
    g_dialog.opening = g_dialog.closing = false;
    VID_DeleteTexture("help");
    g_bursts.Clear();
    g_tiles.Clear();
    if (g_mode == 1) {
        a2_blocked = a4_blocked = false;
    } else {
        a3_blocked = false;
        SND_Play("screen1", -1000);
        SCRCONV_StartHalo(0);
        SCRCONV_StartFadingDark(0, 9);
    }
    MAIN_ScreenOff(18);
}
