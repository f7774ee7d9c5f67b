// The options window (see a5_options.h). The volumes follow the sliders while
// they are dragged, the tips and cursor choices apply at once, the window
// mode when the window closes, and the colour depth at the next start. The
// volumes, the cursor choice and the screen settings are written at
// shutdown; the tips choice is part of the player's profile.
#include "game/screens/a5_options.h"

#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_list.h"
#include "engine/gui/gui_slider.h"
#include "engine/gui/win.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"
#include "engine/media/snd.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_dispatch.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

bool a5_blocked = false;

namespace {

// Opened from the main menu or the in-game menu; both flags are set and
// cleared whichever opened it.
dialog_window g_dialog = dialog_window_of(5, "a5_options", nullptr, nullptr, &a5_blocked);
CGuiButton g_done;
CGuiSlider g_music;
CGuiSlider g_sound;
CGuiList g_mode;  // a5_fullscreen_no or a5_fullscreen_yes, by the mode in use
CGuiList g_quality;
CGuiList g_tip;
CGuiList g_cursor;
bool g_windowed_wanted = true;  // applied when the window closes
bool g_full_screen = false;     // the mode in use when the window opened

// The message box mode that says a restart is needed.
constexpr int kRestartNotice = 0;

void Hover(CGuiList& list) {
    if (list.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (list.IsMouseLeave()) CUR_SetNum("cursor_menu");
    if (list.IsHover()) WIN_ForbidMovable(g_dialog.window);
}

// A click on the list: true once it has played its sound.
bool Clicked(CGuiList& list) {
    list.Update();
    if (list.IsClicked()) {
        SND_Play("menu_in", -1000);
        return true;
    }
    Hover(list);
    return false;
}

// The slider while its knob is held: the volume follows it. True while dragged.
bool Slide(CGuiSlider& slider, int& volume, int sound_class) {
    slider.Update();
    if (slider.IsDragging()) {
        WIN_ForbidMovable(g_dialog.window);
        CUR_SetNum("cursor_menu_hand");
        if (slider.GetValue() != volume) {
            volume = slider.GetValue();
            SND_SetVolumeAll(sound_class, volume);
        }
    }
    if (slider.IsReleased()) CUR_SetNum("cursor_menu");
    if (slider.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        if (!slider.IsDragging()) CUR_SetNum("cursor_menu_active");
    }
    if (slider.IsMouseLeave() && !slider.IsDragging()) CUR_SetNum("cursor_menu");
    return slider.IsDragging();
}

void CreateControls(WIN_Num) { a5_create_controls(); }

// The texts naming the controls, the sliders and the lists; the button follows.
void DrawControls() {
    const WIN_Num window = g_dialog.window;
    const FNT_Printer printer;
    printer.FNT_PrintStaticWin(window, 0, "a5_music");
    printer.FNT_PrintStaticWin(window, 0, "a5_sound");
    printer.FNT_PrintStaticWin(window, 0, g_full_screen ? "a5_fullscreen2" : "a5_fullscreen");
    if (g_full_screen) printer.FNT_PrintStaticWin(window, 0, "a5_quality");
    printer.FNT_PrintStaticWin(window, 0, "a5_tip");
    printer.FNT_PrintStaticWin(window, 0, "a5_cursorsystem");
    g_music.Draw();
    g_sound.Draw();
    g_mode.Draw();
    if (g_full_screen) g_quality.Draw();
    g_tip.Draw();
    g_cursor.Draw();
}

const dialog_control kControls[] = {{&g_done, nullptr}};
constexpr int kControlCount = 1;

void Close() {
    dialog_close(g_dialog);
    a2_blocked = false;
    a4_blocked = false;
}

}  // namespace

void a5_create_controls() {
    const WIN_Num window = g_dialog.window;
    g_done.Create("a5_done", window, -1000, -1000);
    g_music.Create("a5_music", window, -1000, -1000);
    g_music.SetValue(a0_options.music_volume);
    g_sound.Create("a5_sound", window, -1000, -1000);
    g_sound.SetValue(a0_options.sound_volume);
    // Each list keeps the selection of its layout: item 0 is full screen.
    g_mode.Create(g_full_screen ? "a5_fullscreen_yes" : "a5_fullscreen_no", window, -1000, -1000);
    if (g_full_screen) {
        g_quality.Create("a5_quality", window, -1000, -1000);
        g_quality.SetSelected(MAIN_ScreenBpp == 32 ? 1 : 0);
    }
    g_tip.Create("a5_tip", window, -1000, -1000);
    g_tip.SetSelected(a0_profile.is_show_tips ? 0 : 1);
    g_cursor.Create("a5_cursorsystem", window, -1000, -1000);
    g_cursor.SetSelected(a0_options.is_cursor_system ? 0 : 1);
}

int a5_open() {
    g_full_screen = !MAIN_Windowed;
    if (!dialog_open(g_dialog, CreateControls)) return 0;
    g_windowed_wanted = MAIN_Windowed;
    a2_blocked = true;
    a4_blocked = true;
    MAIN_ResetTimer();
    return 1;
}

int a5_input() {
    const WIN_Num window = g_dialog.window;
    if (a5_blocked) WIN_ForbidMovable(window);
    if (!dialog_ready(g_dialog)) return 1;
    if (ACT_IsUp(a0_act_cancel)) {
        a5_begin_close();
        return 1;  // nothing else may act on a closing window
    }
    if (WIN_IsMovableDown(window)) CUR_SetNum("cursor_menu_hand");
    if (WIN_IsMovableUp(window)) CUR_SetNum("cursor_menu");
    if (WIN_IsMovableWork(window)) return 1;

    // The sound slider stays still while the music knob is held.
    bool dragging = Slide(g_music, a0_options.music_volume, SND_MUSIC_SAMPLE);
    if (!dragging) dragging = Slide(g_sound, a0_options.sound_volume, SND_EFFECT);
    if (dragging) return 1;

    if (Clicked(g_mode)) {
        g_windowed_wanted = g_mode.GetSelected() != 0;
        return 1;
    }
    if (g_full_screen && Clicked(g_quality)) {
        MAIN_ScreenBpp = g_quality.GetSelected() == 0 ? 16 : 32;
        a11_open(kRestartNotice, 0);  // blocks this window until it is read
        return 1;
    }
    if (Clicked(g_tip)) a0_profile.is_show_tips = !a0_profile.is_show_tips;
    if (Clicked(g_cursor)) {
        a0_options.is_cursor_system = g_cursor.GetSelected() == 0;
        INPUT_ShowSystemCursor(a0_options.is_cursor_system);
    }

    g_done.Update();
    if (g_done.IsClicked()) {
        SND_Play("menu_in", -1000);
        a5_begin_close();
        return 1;
    }
    if (g_done.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (g_done.IsMouseLeave()) CUR_SetNum("cursor_menu");
    if (g_done.IsHover()) WIN_ForbidMovable(window);
    return 1;
}

int a5_update() { return dialog_update(g_dialog, Close); }

int a5_draw() { return dialog_draw(g_dialog, kControls, kControlCount, DrawControls); }

void a5_begin_close() {
    if (g_dialog.closing) return;
    // The window mode changes now, also when the window is left by the cancel act.
    if (g_windowed_wanted != MAIN_Windowed) a0_set_windowed(g_windowed_wanted);
    dialog_begin_close(g_dialog);
}
