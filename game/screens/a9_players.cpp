// The players window (see a9_players.h). The list shown is always the
// player list itself, so what the name and delete dialogs change shows at
// once. Choosing a row makes that player active and reads the player's
// profile at once: the profile in memory always belongs to the active
// player, so a quit while the window is open saves every profile into its
// own player's file.
#include "game/screens/a9_players.h"

#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_static.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/snd.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_player_delete.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

bool a9_blocked = false;

namespace {

dialog_window g_dialog = dialog_window_of(9, "a9_player", "a9_text", &a2_blocked, &a9_blocked);
CGuiButton g_ok, g_cancel, g_add, g_delete, g_rename;
CFXSprite g_light;
bool g_light_loaded = false;
int g_entry_mode = 0;
int g_file_at_open = -1;  // profile file number of the player active at opening

bool HasActive() {
    const int a = a0_player_list.active;
    return a >= 0 && a < A0_PLAYERS && a0_player_list.is_live[a];
}

bool HasFreeEntry() {
    for (bool live : a0_player_list.is_live)
        if (!live) return true;
    return false;
}

int LiveRows() {
    int n = 0;
    while (n < A0_PLAYERS && a0_player_list.is_live[n]) ++n;
    return n;
}

int RowX() { return WIN_GetStartX(g_dialog.window) + GUI_STATIC_GetLong("a9_player_x", 0); }
int RowY() { return WIN_GetStartY(g_dialog.window) + GUI_STATIC_GetLong("a9_player_y", 0); }
int RowDy() { return GUI_STATIC_GetLong("a9_player_dy", 0); }

bool Ok() {
    a9_select_and_close();
    return true;
}
bool Cancel() {
    a9_restore_and_close();
    return true;
}
// Once the window closes (Esc in the same frame) no dialog opens over it.
bool Add() {
    if (!g_dialog.closing && HasFreeEntry()) a16_open(0);
    return true;
}
bool Delete() {
    if (!g_dialog.closing && HasActive()) a17_open();
    return true;
}
bool Rename() {
    if (!g_dialog.closing && HasActive()) a16_open(1);
    return true;
}

const dialog_control kControls[] = {{&g_ok, Ok}, {&g_cancel, Cancel}, {&g_add, Add}, {&g_delete, Delete},
                                    {&g_rename, Rename}};
constexpr int kControlCount = 5;

void CreateButtons(WIN_Num window) {
    g_ok.Create("a9_ok", window, -1000, -1000);
    g_cancel.Create("a9_cancel", window, -1000, -1000);
    g_add.Create("a9_add", window, -1000, -1000);
    g_delete.Create("a9_delete", window, -1000, -1000);
    g_rename.Create("a9_rename", window, -1000, -1000);
}

void Choose(int row) {
    if (row == a0_player_list.active) return;
    a0_player_list.active = row;
    a0_load_profile();
}

void SelectRows() {
    const int row = a9_row_at(CUR_GetX(), CUR_GetY(), RowX(), RowY(), RowDy(), g_light.GetW(), g_light.GetH(),
                              LiveRows());
    if (row < 0) return;
    WIN_ForbidMovable(g_dialog.window);
    if (ACT_IsDoublePress(a0_act_click)) {
        Choose(row);
        a9_select_and_close();
    } else if (ACT_IsUp(a0_act_click)) {
        Choose(row);
    }
}

// Each live player's name, and the highlight on the active one.
void DrawRows() {
    const FNT_Printer print;
    const int x = GUI_STATIC_GetLong("a9_player_x", 0), y = GUI_STATIC_GetLong("a9_player_y", 0);
    for (int i = 0; i < A0_PLAYERS && a0_player_list.is_live[i]; ++i) {
        print.FNT_PrintStaticWinF(static_cast<float>(x), static_cast<float>(y + i * RowDy()), g_dialog.window, 0,
                                  "a9_player", a0_player_list.name[i]);
        if (i == a0_player_list.active)
            g_light.DrawAt(static_cast<float>(RowX()), static_cast<float>(RowY() + i * RowDy()));
    }
}

}  // namespace

int a9_row_at(int px, int py, int x, int y, int dy, int w, int h, int rows) {
    for (int i = 0; i < rows && i < A0_PLAYERS; ++i) {
        const int left = x - w / 2, top = y + i * dy - h / 2;
        if (px > left && px < left + w && py > top && py < top + h) return i;
    }
    return -1;
}

int a9_open(int entry_mode) {
    MAIN_ScreenOn(9);
    if (!g_light_loaded) {
        if (!g_light.Load("a9_light")) {
            MAIN_ExitCode = 0;
            MAIN_QuitFlag = true;
            return 0;
        }
        g_light_loaded = true;
    }
    a0_save_profile();
    if (!dialog_open(g_dialog, CreateButtons)) return 0;
    g_entry_mode = entry_mode;
    g_file_at_open = HasActive() ? a0_player_list.slot[a0_player_list.active] : -1;
    // With nobody to choose, the add dialog opens at once; it blocks the
    // window itself, and not when it has no free entry and ends at once.
    if (!HasActive()) a16_open(0);
    // The click that opened the window does not count.
    ACT_IsUp(a0_act_click);
    ACT_IsDoublePress(a0_act_click);
    a2_blocked = true;
    MAIN_ResetTimer();
    return 1;
}

void a9_select_and_close() {
    if (g_dialog.closing) return;
    if (HasActive()) {
        a0_load_profile();
    } else if (g_entry_mode) {
        g_entry_mode = 0;
    } else {
        a0_player_list.active = -1;
    }
    a9_begin_close();
}

void a9_restore_and_close() {
    if (g_dialog.closing) return;
    if (!HasActive()) {
        a9_select_and_close();
        return;
    }
    for (int i = 0; i < A0_PLAYERS; ++i)
        if (a0_player_list.is_live[i] && a0_player_list.slot[i] == g_file_at_open) a0_player_list.active = i;
    a0_load_profile();
    a9_begin_close();
}

int a9_input() {
    dialog_input(g_dialog, a9_restore_and_close, kControls, kControlCount);
    // A button may have closed the window or opened a dialog over it.
    if (!dialog_ready(g_dialog) || WIN_IsMovableWork(g_dialog.window)) return 1;
    SelectRows();
    return 1;
}

int a9_update() { return dialog_update(g_dialog, a9_close); }

int a9_draw() { return dialog_draw(g_dialog, kControls, kControlCount, DrawRows); }

void a9_begin_close() {
    if (g_dialog.closing) return;
    dialog_begin_close(g_dialog);
}

void a9_close() {
    WIN_Delete(g_dialog.window, false);
    g_dialog.window = -1;
    a2_blocked = false;
    a2_create_buttons();
    if (g_entry_mode) a2_new_game(0);
    a0_save_player_list();
    MAIN_ScreenOff(9);
}
