// The high scores (see a6_high_scores.h). The file is read at every opening
// and written at every closing; names are written as escaped Lua strings, so
// any name reads back as it was. Reading stops at the first row that is
// missing or mistyped, and the rows from there keep their defaults.
#include "game/screens/a6_high_scores.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_edit.h"
#include "engine/gui/gui_list.h"
#include "engine/gui/gui_static.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/snd.h"
#include "game/board/a1_sequences.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_save_text.h"
#include "game/shell/a0_user_file.h"

// Loads, shows, edits and saves the score tables held in a6_table. a6_put_result must follow
// a6_open, because the load there begins with a6_reset_table and would wipe a row added earlier.
// While g_editing is set, a6_input copies the edit box into the row chosen by g_edit_table and
// g_edit_row, and DrawTable leaves that name to the box. Every close ends in Close, which writes
// the table out before the window goes.
A6_HighScoreRow a6_table[A0_GAME_MODES][A6_ROWS];

namespace {

const char* const kFile = "high_scores.lua";

dialog_window g_dialog = dialog_window_of(6, "a6_high", nullptr, &a2_blocked);
CGuiButton g_ok;
CGuiList g_mode;
CGuiEdit g_put;
CFXSprite g_medals[3];
bool g_medals_loaded = false;
bool g_editing = false;
int g_edit_row = 0;
int g_edit_table = 0;

bool Ok() {
    a6_begin_close();
    return true;
}

const dialog_control kControls[] = {{&g_ok, Ok}};

int Long(const char* key) { return GUI_STATIC_GetLong(key, 0); }

int ShownTable() {
    // Until a6_create_controls has made the list, the mode in the options decides. The result is
    // used as an index, so a mode outside the tables becomes table 0.
    const int mode = g_mode.IsCreated() ? g_mode.GetSelected() : a0_options.game_mode;
    return mode >= 0 && mode < A0_GAME_MODES ? mode : 0;
}

int CurrentMode() {
    const int mode = a0_options.game_mode;
    return mode >= 0 && mode < A0_GAME_MODES ? mode : 0;
}

// With a start of 100 and a step of 20, row 3 stands at 160. The edit box uses the same sum, so it
// lines up with the printed rows.
int RowY(int row) { return Long("a6_text_start_y") + row * Long("a6_text_dy"); }

void PlaceEditBox() {
    g_put.SetPos(Long("a6_text_start_x") + Long("a6_text_name_dx"), RowY(g_edit_row));
}

// The column titles, the ten rows of the table shown, the medals and the
// name being entered.
void DrawTable() {
    const FNT_Printer print;
    print.FNT_PrintStaticWin(g_dialog.window, 0, "a6_title_name");
    print.FNT_PrintStaticWin(g_dialog.window, 0, "a6_title_score");
    const int table = ShownTable();
    const float x = static_cast<float>(Long("a6_text_start_x"));
    const float name_x = x + static_cast<float>(Long("a6_text_name_dx"));
    const float score_x = x + static_cast<float>(Long("a6_text_score_dx"));
    for (int i = 0; i < A6_ROWS; ++i) {
        const A6_HighScoreRow& row = a6_table[table][i];
        const float y = static_cast<float>(RowY(i));
        print.FNT_PrintStaticWinF(x, y, g_dialog.window, 0, "a6_index", i + 1);
        // The name under edit is skipped only in its own table and row, since g_put draws it
        // there.
        if (!(g_editing && table == g_edit_table && i == g_edit_row))
            print.FNT_PrintStaticWinF(name_x, y, g_dialog.window, 0, "a6_name", row.name);
        print.FNT_PrintStaticWinF(score_x, y, g_dialog.window, 0, "a6_score", row.score);
    }
    // Medal i belongs to row i; a row still at the default score of 0 gets none.
    for (int i = 0; i < 3; ++i)
        if (a6_table[table][i].score > 0) g_medals[i].Draw();
    if (g_editing) g_put.Draw();
}

void Close() {
    // A name still being typed is saved as the last a6_input left it.
    a6_save_high_scores();
    g_editing = false;
    dialog_close(g_dialog);
}

}  // namespace

void a6_reset_table() {
    const char* name = GUI_STATIC_GetText("a6_result_default_name", 0);
    for (auto& table : a6_table)
        for (A6_HighScoreRow& row : table) {
            a0_copy_text(row.name, name ? name : "");
            row.score = 0;
        }
}

void a6_load_high_scores() {
    a6_reset_table();
    const std::string path = a0_user_path(kFile);
    try {
        KVLE_LuaState file(KVLE_USER_FILE);
        file.DoFile(path.c_str());
        for (int r = 0; r < A6_ROWS; ++r) {
            char key[32];
            std::snprintf(key, sizeof key, "res_%i_%i", 0, r);
            // Row r is the global res_0_r, holding the name and then the score. A score refused by
            // a0_take_int ends the loop; a Lua error ends it through the catch below.
            const KVLE_LuaValue row = file.GetGlobal(key);
            // Both values are read before the row takes either.
            const std::string name = row.IndexByInt(1).ToStdString();
            int score = 0;
            if (!a0_take_int(row.IndexByInt(2), 0, A0_MAX_SCORE, kFile, key, &score)) break;
            a0_copy_text(a6_table[0][r].name, name);
            a6_table[0][r].score = score;
        }
    } catch (const KVLE_LuaError& e) {
        // The rows read so far stay; the next closing writes a whole file.
        a0_keep_unreadable("a6_load_high_scores", path, e);
    }
}

void a6_save_high_scores() {
    for (int r = 0; r < A6_ROWS; ++r) {
        const A6_HighScoreRow& row = a6_table[0][r];
        char head[32];
        std::snprintf(head, sizeof head, "res_%i_%i = { ", 0, r);
        const std::string line = head + a0_lua_string(row.name) + ", " + std::to_string(row.score) + " };";
        INI_SetStr(line.c_str());
    }
    INI_SetUserPath();
    INI_SaveFile(kFile);
}

int a6_load_medals() {
    // The flag is set only after all three have loaded, so a failed attempt starts again from the
    // first one.
    if (g_medals_loaded) return 1;
    const char* const names[3] = {"a6_medal_gold", "a6_medal_silver", "a6_medal_bronze"};
    for (int i = 0; i < 3; ++i)
        if (!g_medals[i].Load(names[i])) return 0;
    g_medals_loaded = true;
    return 1;
}

void a6_create_controls() {
    g_ok.Create("a6_ok", g_dialog.window, -1000, -1000);
    g_mode.Create("a6_mode", g_dialog.window, -1000, -1000);
    g_mode.SetSelected(a0_options.game_mode);
}

// With scores 900, 500, 500 a new 500 stops at row 1, the first row that is not strictly better. A
// score of 0 still takes a default row while one is left.
int a6_insert_score(int mode, const char* name, int score) {
    if (mode < 0 || mode >= A0_GAME_MODES) return -1;
    A6_HighScoreRow* table = a6_table[mode];
    int r = 0;
    while (r < A6_ROWS && table[r].score > score) ++r;
    if (r == A6_ROWS) return -1;
    // Rows move from the bottom up so that none is overwritten before it is copied: for r = 7 row
    // 9 takes row 8, then row 8 takes row 7.
    for (int k = A6_ROWS - 1; k > r; --k) table[k] = table[k - 1];
    a0_copy_text(table[r].name, name ? name : "");
    table[r].score = score;
    return r;
}

int a6_open() {
    MAIN_ScreenOn(6);
    if (!a6_load_medals()) {
        MAIN_ExitCode = 0;
        MAIN_QuitFlag = true;
        return 0;
    }
    g_editing = false;
    g_edit_row = g_edit_table = 0;
    if (!dialog_open(g_dialog, nullptr)) return 0;
    // The medals stay loaded between openings while the window does not, so each opening ties them
    // to the new window.
    for (CFXSprite& m : g_medals) m.SetWindow(g_dialog.window);
    a6_create_controls();
    a6_load_high_scores();
    MAIN_ResetTimer();
    return 1;
}

void a6_put_result() {
    const int mode = CurrentMode();
    // Taken before the profile calls below, so the row gets the score as it stood on entry.
    const int score = a0_profile.score[mode];
    // At the last lap the next one stays the last the profile can store.
    if (a1_campaign_finished)
        a0_next_lap_over_max(mode);
    else
        a0_continue_at_max_level(mode);

    const int active = a0_player_list.active;
    const char* name = active >= 0 && active < A0_PLAYERS ? a0_player_list.name[active] : "";
    const int r = a6_insert_score(mode, name, score);
    // A result below all ten rows changes nothing in the table and opens no edit box.
    if (r < 0) return;
    g_put.Create("a6_put", g_dialog.window, -1000, -1000);
    g_put.SetText(a6_table[mode][r].name);
    g_edit_row = r;
    g_edit_table = mode;
    PlaceEditBox();
    g_put.SetActive(true);
    g_editing = true;
}

int a6_input() {
    dialog_input(g_dialog, a6_begin_close, kControls, 1);
    if (!g_editing || !dialog_ready(g_dialog)) return 1;
    g_put.Update();
    // The row follows the box at every input step, so the text survives even if the window is
    // closed without the entry being confirmed.
    a0_copy_text(a6_table[g_edit_table][g_edit_row].name, g_put.GetText());
    PlaceEditBox();
    if (g_put.IsHover()) WIN_ForbidMovable(g_dialog.window);
    if (g_put.IsEntered()) {
        SND_Play("menu_in", -1000);
        g_editing = false;
    }
    return 1;
}

int a6_update() { return dialog_update(g_dialog, Close); }

int a6_draw() { return dialog_draw(g_dialog, kControls, 1, DrawTable); }

void a6_begin_close() {
    // A close already under way is not started a second time.
    if (g_dialog.closing) return;
    dialog_begin_close(g_dialog);
}

void a6_close() { Close(); }
