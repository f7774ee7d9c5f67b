// The name dialog (see a16_player_name.h). The name is judged once, when the
// closing begins: a name no other player has, not empty and not blanks only,
// is taken; anything else leaves the list as it was.
#include "game/screens/a16_player_name.h"

#include <cstring>

#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_edit.h"
#include "engine/gui/gui_static.h"
#include "engine/media/snd.h"
#include "game/screens/a9_players.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_save_text.h"

namespace {

dialog_window g_dialog = dialog_window_of(16, "a16_player_add", nullptr, &a9_blocked);
CGuiButton g_ok, g_cancel;
CGuiEdit g_name_box;
int g_mode = 0;
int g_slot = -1;
char g_name[A0_NAME_SIZE] = "";
char g_initial[A0_NAME_SIZE] = "";
bool g_added = false;

const char* DefaultName() {
    const char* name = GUI_STATIC_GetText("a16_default_name", 0);
    return name ? name : "";
}

bool Ok() {
    a16_begin_close(0);
    return true;
}
bool Cancel() {
    a0_copy_text(g_name, g_initial);
    a16_begin_close(1);
    return true;
}
void CancelAct() { Cancel(); }

const dialog_control kControls[] = {{&g_ok, Ok}, {&g_cancel, Cancel}};

void CreateControls(WIN_Num) {}

// The add mode's texts and the name box.
void DrawTextsAndBox() {
    if (g_mode == 0) {
        const int texts = GUI_STATIC_GetLong("a16_player_add_num", 0);
        const FNT_Printer print;
        for (int i = 0; i < texts; ++i) print.FNT_PrintStaticWin(g_dialog.window, i, "a16_player_add");
    }
    g_name_box.Draw();
}

void Close() {
    const bool added = g_added;
    dialog_close(g_dialog);  // clears a9_blocked
    g_added = false;
    if (added) a9_select_and_close();
}

}  // namespace

void a16_create_controls() {
    g_ok.Create("a16_add_ok", g_dialog.window, -1000, -1000);
    g_cancel.Create("a16_add_cancel", g_dialog.window, -1000, -1000);
    g_name_box.Create("a16_add_name", g_dialog.window, -1000, -1000);
    g_name_box.SetText(g_name);
    g_name_box.Center();
    g_name_box.SetActive(true);
    g_name_box.SetKeys(true, false, false, true);
    g_name_box.SetCase(false, true);
}

int a16_open(int mode) {
    if (!dialog_open(g_dialog, CreateControls)) return 0;
    g_added = false;
    g_mode = mode;
    if (mode == 0) {
        g_slot = -1;
        for (int i = 0; i < A0_PLAYERS && g_slot < 0; ++i)
            if (!a0_player_list.is_live[i]) g_slot = i;
        if (g_slot < 0) {
            dialog_close(g_dialog);
            return 1;
        }
        // The default may be a long text; the name field takes what fits.
        a0_copy_text(g_name, DefaultName());
    } else {
        g_slot = a0_player_list.active;
        if (g_slot < 0 || g_slot >= A0_PLAYERS) {
            dialog_close(g_dialog);
            return 1;
        }
        a0_copy_text(g_name, a0_player_list.name[g_slot]);
    }
    a0_copy_text(g_initial, g_name);
    a16_create_controls();
    a9_blocked = true;
    MAIN_ResetTimer();
    return 1;
}

void a16_begin_close(int cancelled) {
    // Decided once: Esc and OK in the same frame do not take the name.
    if (g_dialog.closing) return;
    dialog_begin_close(g_dialog);
    const bool valid = !cancelled && a0_is_player_name_free(g_slot, g_name);
    if (!valid) {
        a0_copy_text(g_name, g_initial);
        return;
    }
    if (g_mode == 0) {
        g_added = a0_add_player(g_name) >= 0;
    } else {
        a0_rename_player(g_slot, g_name);
    }
}

int a16_input() {
    dialog_input(g_dialog, CancelAct, kControls, 2);
    if (!dialog_ready(g_dialog) || WIN_IsMovableWork(g_dialog.window)) return 1;
    g_name_box.Update();
    // The offered name goes on the first click into the box.
    if (g_name_box.IsClicked() && std::strcmp(g_name_box.GetText(), DefaultName()) == 0) g_name_box.SetText("");
    a0_copy_text(g_name, g_name_box.GetText());
    if (g_name_box.IsHover()) WIN_ForbidMovable(g_dialog.window);
    if (g_name_box.IsEntered()) {
        SND_Play("menu_in", -1000);
        a16_begin_close(0);
    }
    return 1;
}

int a16_update() { return dialog_update(g_dialog, Close); }

int a16_draw() { return dialog_draw(g_dialog, kControls, 2, DrawTextsAndBox); }
