// The wallpapers (see a21_wallpapers.h): a thumbnail per wallpaper, owned
// ones selectable with a full-size preview, locked ones explained by the
// message box; the selected one is written as a bitmap in the user's folder
// and handed to the desktop in the chosen style. Opened with a wallpaper to
// unlock, it first shows that thumbnail bursting out of its lock.
#include "game/screens/a21_wallpapers.h"

#include <cstdio>
#include <cstring>

#include "engine/core/cal.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_list.h"
#include "engine/gui/gui_static.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "engine/media/vid_shot.h"
#include "game/board/a1_state.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_profile.h"

bool a21_blocked = false;
// Index of the chosen thumbnail, or -1 when no wallpaper is owned. It serves as an array index, so
// the code tests for a negative value first.
int a21_selected = -1;

namespace {

constexpr int kPieces = 50;

dialog_window g_dialog = dialog_window_of(21, "a21_wallpaper", nullptr, nullptr, &a21_blocked);
CGuiButton g_cancel, g_set, g_preview_button;
CGuiList g_mode;
CGuiButton g_thumb_buttons[A0_MAX_WALLPAPERS];

VID_SpriteId g_thumbs[A0_MAX_WALLPAPERS];
CFXSprite g_locked[A0_MAX_WALLPAPERS];
CFXSprite g_active, g_cursor, g_torch;
CFXSprite g_pieces[kPieces];
// True only once every picture has loaded; a21_unload_images clears it, so each opening after a
// close loads them afresh.
bool g_images = false;
CFX g_pause;
CPSHolder g_particles;
// Particle slot of each owned wallpaper; -1 marks a locked one, and the code that starts, stops or
// moves slots skips it.
int g_ps_slot[A0_MAX_WALLPAPERS];
int g_select_slot = -1;

int g_style = 0;
// Wallpaper to unlock in this opening. A value outside 0 to Count() - 1 means a plain opening
// without the burst.
int g_new_index = -1000;
// Stays true until the next opening and picks the window's text, while g_animating falls as soon
// as the last piece has finished.
bool g_unlocked_now = false;
bool g_animating = false;
bool g_sounds_played = false;
// While true, the preview takes over: a21_input listens only for the action that ends it, and
// a21_draw shows the picture instead of the window.
bool g_preview = false;
VID_SpriteId g_preview_sprite = -1;
bool g_hovered[A0_MAX_WALLPAPERS];
// The last set failed: the window says so instead of its usual texts.
bool g_set_failed = false;

int Count() { return a0_max_wallpapers(); }
// The range is tested before the profile is read, so -1 or an index past the end simply counts as
// not owned.
bool Owned(int i) { return i >= 0 && i < Count() && a0_profile.is_wallpaper[i]; }

// A failed picture is as fatal as in every dialog: the game ends unsaved.
int Fatal() {
    MAIN_ExitCode = 0;
    MAIN_QuitFlag = true;
    // Zero is also the failure result of a21_open, which returns this call directly.
    return 0;
}

// The place is read from the button at each use, so pictures, torches and particles share one
// source for their position.
int ThumbX(int i) { return g_thumb_buttons[i].GetDrawX(); }
int ThumbY(int i) { return g_thumb_buttons[i].GetDrawY(); }

// The unlock pause of this wallpaper still runs: it keeps its lock on.
bool PauseOf(int i) { return g_animating && i == g_new_index && !g_pause.IsFinished(); }

// The file name the static text gives, when it is a plain name in the
// user's folder: no folder part and no way up.
bool PlainName(const char* name) {
    // Null and empty are ruled out first because the searches need a real string. The last test
    // looks for two dots anywhere, so "a..b.bmp" is refused as well.
    return name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..");
}

void AddSelect() {
    if (a21_selected < 0) return;
    g_select_slot = g_particles.Add("a21_select", ThumbX(a21_selected), ThumbY(a21_selected), true);
}

// Moves the selection to i, which must be a valid index. Going from 2 to 5 restarts the particles
// of 2, stops those of 5, and replaces the selection effect with a new one at 5. The old selection
// effect must be stopped before AddSelect overwrites its slot number, or nothing could reach it
// any more.
void Select(int i) {
    if (a21_selected >= 0 && g_ps_slot[a21_selected] >= 0) g_particles.Start(g_ps_slot[a21_selected], -1000, -1000);
    a21_selected = i;
    if (g_ps_slot[i] >= 0) g_particles.StopPS(g_ps_slot[i], true);
    if (g_select_slot >= 0) g_particles.StopPS(g_select_slot, true);
    AddSelect();
}

// Only opens the message box; the picture is written and set by a21_apply_wallpaper, which this
// handler does not call.
bool Set() {
    a11_open(2, 0);
    return true;
}
bool Preview() {
    a21_preview_open();
    return true;
}
bool Cancel() {
    a21_begin_close();
    return true;
}

// The thumbnails and the style list are not in this table: a21_input and DrawThumbnails handle
// them on their own. The count 3 is written out in a21_input and a21_draw and must change along
// with the table.
const dialog_control kControls[] = {{&g_set, Set}, {&g_preview_button, Preview}, {&g_cancel, Cancel}};

void CreateControls(WIN_Num) { a21_create_controls(); }

// Updates the thumbnail buttons. A locked one reacts to a click alone; an owned one can be
// selected and keeps its hover mark between the enter and leave events.
void Thumbnails() {
    for (int i = 0; i < Count(); ++i) {
        CGuiButton& b = g_thumb_buttons[i];
        b.Update();
        if (b.IsHover()) WIN_ForbidMovable(g_dialog.window);
        if (!Owned(i)) {
            if (b.IsClicked()) {
                SND_Play("menu_in", -1000);
                a11_open(1, i);
                // The message box is open now, so the remaining thumbnails are left alone for this
                // frame.
                return;
            }
            continue;
        }
        if (b.IsClicked() && i != a21_selected) {
            SND_Play("menu_in", -1000);
            Select(i);
        }
        if (b.IsMouseEnter()) {
            g_hovered[i] = true;
            SND_Play("menu_move_normal", -1000);
            CUR_SetNum("cursor_menu_active");
        }
        if (b.IsMouseLeave()) {
            g_hovered[i] = false;
            CUR_SetNum("cursor_menu");
        }
    }
}

// Draws a text of several rows, whose number stands in a second entry: for "a21_text_open" it is
// "a21_text_open_num", and a value of 2 there prints rows 0 and 1.
void DrawTexts(const char* key) {
    char count_key[GUI_STATIC_NAME_SIZE];
    std::snprintf(count_key, sizeof count_key, "%s_num", key);
    const int n = GUI_STATIC_GetLong(count_key, 0);
    const FNT_Printer print;
    for (int i = 0; i < n; ++i) print.FNT_PrintStaticWin(g_dialog.window, i, key);
}

// The list and the thumbnails with their marks, torches and names; the
// window's texts; the particles and the pieces of an unlock.
void DrawThumbnails() {
    g_mode.Draw();
    for (int i = 0; i < Count(); ++i) g_thumb_buttons[i].Draw();
    const FNT_Printer print;
    const int ldx = GUI_STATIC_GetLong("a21_torch_left_dx", 0), ldy = GUI_STATIC_GetLong("a21_torch_left_dy", 0);
    const int rdx = GUI_STATIC_GetLong("a21_torch_right_dx", 0), rdy = GUI_STATIC_GetLong("a21_torch_right_dy", 0);
    for (int i = 0; i < Count(); ++i) {
        const int x = ThumbX(i), y = ThumbY(i);
        // a21_open marks a new wallpaper as owned at once, so the pause has to be asked too, or
        // the lock would be gone before the burst.
        const bool locked = !Owned(i) || PauseOf(i);
        if (locked)
            g_locked[i].DrawAtInt(x, y);
        else
            VID_DrawInt(g_thumbs[i], x, y, 0);
        // The selection mark wins over the hover mark, so a thumbnail never shows both.
        if (i == a21_selected)
            g_cursor.DrawAtInt(x, y);
        else if (g_hovered[i])
            g_active.DrawAtInt(x, y);
        g_torch.DrawAtInt(x + ldx, y + ldy);
        g_torch.DrawAtInt(x + rdx, y + rdy);
        print.FNT_PrintStaticWin(g_dialog.window, i, locked ? "a21_locked" : "a21_text");
    }
    // A failed set outranks the unlock text, and stays until a later set succeeds or the window is
    // opened again.
    DrawTexts(g_set_failed ? "a21_text_failed" : g_unlocked_now ? "a21_text_open" : "a21_text_close");
    for (int i = 0; i < Count(); ++i)
        if (g_ps_slot[i] >= 0) g_particles.MoveToInt(g_ps_slot[i], ThumbX(i), ThumbY(i), false);
    if (a21_selected >= 0 && g_select_slot >= 0)
        g_particles.MoveToInt(g_select_slot, ThumbX(a21_selected), ThumbY(a21_selected), false);
    g_particles.Render();
    // Drawing also moves the pieces along, so without this loop they would never finish and
    // a21_update would keep g_animating set.
    if (g_animating && g_pause.IsFinished())
        for (CFXSprite& p : g_pieces) p.DrawOnPath();
}

}  // namespace

int a21_load_images() {
    if (g_images) return 1;
    char name[64];
    for (int i = 0; i < Count(); ++i) {
        std::snprintf(name, sizeof name, "a21_wallpaper_%i", i);
        g_thumbs[i] = VID_LoadSprite(name);
        if (VID_IsLoadFailed()) return 0;
        std::snprintf(name, sizeof name, "a21_wallpaper_locked_%i", i);
        if (!g_locked[i].Load(name)) return 0;
    }
    if (!g_active.Load("a21_wallpaper_active") || !g_cursor.Load("a21_wallpaper_cursor") || !g_torch.Load("a21_torch"))
        return 0;
    // Fifty pieces use at most three pictures: the first has one to itself, the others pick one of
    // two at random.
    for (int i = 0; i < kPieces; ++i)
        if (!g_pieces[i].Load(i == 0 ? "a21_piece_1" : CAL_RandomBool() ? "a21_piece_2" : "a21_piece_3")) return 0;
    g_images = true;
    return 1;
}

void a21_unload_images() {
    for (int i = 0; i < Count(); ++i) {
        if (g_thumbs[i] >= 0) VID_DeleteSprite(g_thumbs[i]);
        g_thumbs[i] = -1;
        g_locked[i].Free();
    }
    g_active.Free();
    g_cursor.Free();
    g_torch.Free();
    // The pieces share three sprites: each is deleted once.
    for (int i = 0; i < kPieces; ++i) {
        bool shared = false;
        for (int k = 0; k < i && !shared; ++k) shared = g_pieces[k].Sprite() == g_pieces[i].Sprite();
        if (shared) continue;
        const VID_SpriteId sprite = g_pieces[i].Sprite();
        // The id is saved before the piece lets go of it, because the loop below needs it to
        // detach the later holders. If pieces 1, 4 and 9 share a sprite, piece 1 frees it and 4
        // and 9 are set to -1.
        g_pieces[i].Free();
        for (int k = i + 1; k < kPieces; ++k)
            if (g_pieces[k].Sprite() == sprite) g_pieces[k].Attach(-1);
    }
    g_images = false;
}

void a21_create_controls() {
    g_cancel.Create("a21_cancel", g_dialog.window, -1000, -1000);
    g_set.Create("a21_set", g_dialog.window, -1000, -1000);
    g_preview_button.Create("a21_preview", g_dialog.window, -1000, -1000);
    g_mode.Create("a21_mode", g_dialog.window, -1000, -1000);
    char name[64];
    for (int i = 0; i < Count(); ++i) {
        std::snprintf(name, sizeof name, "a21_wallpaper_%i", i);
        g_thumb_buttons[i].Create(name, g_dialog.window, -1000, -1000);
    }
}

// Opens the window in a fixed order: pictures, then window and buttons, then the unlock, the
// selection and the particles. The later steps read thumbnail positions, which need the buttons to
// exist.
int a21_open(int new_index) {
    MAIN_ScreenOn(21);
    for (VID_SpriteId& t : g_thumbs) t = -1;
    if (!a21_load_images()) return Fatal();
    if (!dialog_open(g_dialog, CreateControls)) return 0;
    g_style = 0;
    a21_selected = 0;
    for (int i = 0; i < A0_MAX_WALLPAPERS; ++i) {
        g_hovered[i] = false;
        g_ps_slot[i] = -1;
    }
    g_select_slot = -1;
    g_preview = false;
    g_unlocked_now = false;
    g_animating = false;
    g_set_failed = false;
    g_new_index = new_index;

    if (new_index >= 0 && new_index < Count()) {
        a0_profile.is_wallpaper[new_index] = true;
        g_unlocked_now = true;
        g_animating = true;
        g_pause.StartByName("a21_pause_pieces", -1000, -1000, -1000, -1000);
        const int tx = ThumbX(new_index), ty = ThumbY(new_index);
        char name[32];
        for (int i = 0; i < kPieces; ++i) {
            // The first piece has a fixed effect; for the others a drawn 3 gives "a21_piece_4".
            std::snprintf(name, sizeof name, "a21_piece_%i", i == 0 ? 1 : CAL_Random(0, 6) + 1);
            // The start is scattered over the thumbnail: with its corner at 200, 100 and draws of
            // 50 and 40, the piece starts at 250, 140.
            g_pieces[i].SetFX(name, false, tx + CAL_Random(6, 106), ty + CAL_Random(3, 76), -1000, -1000);
        }
    }
    // Without wallpaper 0 the first owned one is selected: owning 2 and 4 gives 2, owning none
    // leaves -1. A wallpaper just unlocked overrides this.
    if (!Owned(0)) {
        a21_selected = -1;
        for (int i = 0; i < Count() && a21_selected < 0; ++i)
            if (Owned(i)) a21_selected = i;
    }
    if (g_unlocked_now) a21_selected = new_index;

    AddSelect();
    for (int i = 0; i < Count(); ++i) {
        if (!Owned(i)) continue;
        g_ps_slot[i] = g_particles.Add("a21_ps", ThumbX(i), ThumbY(i), true);
        // The selected thumbnail gets its slot too, only stopped, so Select can start it when the
        // selection moves on.
        if (i == a21_selected) g_particles.StopPS(g_ps_slot[i], true);
    }
    // Both flags hold until a21_close clears them.
    a1_board_paused = true;
    a2_blocked = true;
    g_sounds_played = false;
    MAIN_ResetTimer();
    return 1;
}

void a21_preview_open() {
    if (a21_selected < 0) return;
    char name[64];
    std::snprintf(name, sizeof name, "a21_wallpaper_preview_%i", a21_selected);
    g_preview_sprite = VID_LoadSprite(name);
    if (VID_IsLoadFailed()) {
        g_preview_sprite = -1;
        Fatal();
        return;
    }
    g_preview = true;
    ACT_IsUp(a0_act_continue);  // the click on the button does not end the preview
}

// Returns 1 in every case; the outcome is left in g_set_failed, or shown by the message box on
// success. Wallpaper 3 is taken from texture "w_3".
int a21_apply_wallpaper() {
    if (a21_selected < 0) return 1;
    char texture[32];
    std::snprintf(texture, sizeof texture, "w_%i", a21_selected);
    const char* name = GUI_STATIC_GetText("a21_wallpaper_name", 0);
    bool done = false;
    if (!PlainName(name)) {
        LOG_Message(LOG_ERROR, "A21", "a21_apply_wallpaper", "\"%s\" is not a plain file name", name ? name : "");
    } else {
        // Success is told only when the picture was written and the desktop took it.
        done = VID_ConvertJpg2Bmp(texture, name) == 1 && VID_SetWallpaper(name, g_style) == 1;
    }
    g_set_failed = !done;
    if (done) a11_open(3, 0);
    return 1;
}

int a21_input() {
    if (g_preview) {
        if (ACT_IsUp(a0_act_continue)) {
            VID_DeleteSprite(g_preview_sprite);
            g_preview_sprite = -1;
            g_preview = false;
        }
        return 1;
    }
    dialog_input(g_dialog, a21_begin_close, kControls, 3);
    // The buttons handled just above may have started the close or opened the preview, and during
    // a drag of the window the thumbnails must not react.
    if (!dialog_ready(g_dialog) || WIN_IsMovableWork(g_dialog.window) || g_preview) return 1;
    Thumbnails();
    if (!dialog_ready(g_dialog)) return 1;
    g_mode.Update();
    if (g_mode.IsClicked()) {
        SND_Play("menu_in", -1000);
        const int s = g_mode.GetSelected();
        // Any other result of the list leaves the style as it was.
        if (s >= 0 && s <= 2) g_style = s;
    }
    if (g_mode.IsHover()) WIN_ForbidMovable(g_dialog.window);
    return 1;
}

int a21_update() {
    dialog_update(g_dialog, a21_close);
    // dialog_update may have just run a21_close, which cleared the particles and freed the
    // sprites, so nothing below may touch them.
    if (!MAIN_ScreenIsOn(21)) return 1;
    g_particles.Update();
    if (g_animating) {
        g_pause.Update(-1);
        if (g_pause.IsFinished()) {
            if (!g_sounds_played) {
                SND_Play("wallpapers_new", -1000);
                SND_Play("wallpapers_new_2", -1000);
                g_sounds_played = true;
            }
            // The pieces' effects advance as they are drawn.
            bool running = false;
            // The burst lasts until the slowest piece is done.
            for (CFXSprite& p : g_pieces) running = running || !p.Line().IsFinished();
            g_animating = running;
        }
    }
    return 1;
}

int a21_draw() {
    if (g_preview) {
        const float scale = static_cast<float>(GUI_STATIC_GetDouble("a21_preview_scale", 0));
        VID_DrawEx(g_preview_sprite, VID_GetDrawX(g_preview_sprite), VID_GetDrawY(g_preview_sprite), 0, scale, scale, 0,
                   255, 255, 255, 255);
        const FNT_Printer print;
        print.FNT_PrintStatic("a21_preview_press");
        return 1;
    }
    return dialog_draw(g_dialog, kControls, 3, DrawThumbnails);
}

void a21_begin_close() { dialog_begin_close(g_dialog); }

// Runs from dialog_update once the closing is over, and also drops a preview still loaded. The
// screen is turned off here, which is what a21_update checks afterwards.
void a21_close() {
    if (g_preview_sprite >= 0) VID_DeleteSprite(g_preview_sprite);
    g_preview_sprite = -1;
    g_preview = false;
    WIN_Delete(g_dialog.window, false);
    g_dialog.window = -1;
    a21_unload_images();
    a1_board_paused = false;
    a2_blocked = false;
    g_particles.Clear();
    MAIN_ScreenOff(21);
}
