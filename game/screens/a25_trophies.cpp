// The trophies screen (see a25_trophies.h): the hall of the twenty trophies,
// owned ones as pictures with a tooltip under the pointer, a large
// presentation of a trophy just awarded or clicked, and the award of the
// last trophy once every other one is owned.
#include "game/screens/a25_trophies.h"

#include <cstdio>

#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "engine/media/fx.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_profile.h"

// Switches the hall between browsing and presenting by g_show.presenting. While browsing,
// a25_input hands over to BrowseInput, which tracks the hovered trophy or presents a clicked one;
// while presenting, only the continue act is heard, and a25_update times the appearance and the
// disappearance. When a presentation ends, a25_update may award the last trophy and start another
// one. The pictures are loaded on the first successful open and kept, while the torches are added
// on each open and cleared by a25_close.
int a25_return_mode = 0;

namespace {

constexpr int kScreen = 25;
constexpr int kLast = A0_TROPHIES - 1;  // given once every other trophy is owned
// The longest either phase may last; a text effect that finishes sooner ends it early. With 16 ms
// frames the limit is met on frame 35, at 560 ms.
constexpr int kPhaseMs = 550;

// The stages run in order: appearing, waiting for the continue act once appear_done is set, then
// dismissing. Assigning a default value ends a presentation, so a new field needs a default that
// means idle.
struct Presentation {
    int shown = -1;
    bool presenting = false;
    bool appear_done = false;
    bool dismissing = false;
    bool just_awarded = false;
    int appear_ms = 0;
    int disappear_ms = 0;
};
Presentation g_show;
int g_hovered = -1;
// Set while the pointer is over no trophy, so that the next hover starts the tip's effects from
// the beginning.
bool g_tip_again = false;

CGuiButton g_close;
CGuiButton g_buttons[A0_TROPHIES];
CFXSprite g_pictures[A0_TROPHIES];
CFXSprite g_back, g_element1, g_element2, g_light1, g_light2, g_tip_back, g_show_back;
CFXSprite g_presented;
CFX g_tip_fx;
CFX g_text_fx;
CPSHolder g_torches;

// Every picture of the hall, once; false after the fatal stop.
bool Load() {
    if (a0_screen_loaded[kScreen]) return true;
    bool ok = true;
    char name[40];
    for (int i = 0; i < A0_TROPHIES; ++i) {
        std::snprintf(name, sizeof name, "a25_trophy_open_%i", i + 1);
        // Load stands left of the && so that it runs even after an earlier failure; the other way
        // round, the first failure would skip the remaining pictures.
        ok = g_pictures[i].Load(name) && ok;
    }
    ok = g_back.Load("a25_back") && ok;
    ok = g_element1.Load("a25_element1") && ok;
    ok = g_element2.Load("a25_element2") && ok;
    // Both lights use one picture but need separate sprites, as each runs its own effect.
    ok = g_light1.Load("a25_light") && ok;
    ok = g_light2.Load("a25_light") && ok;
    ok = g_tip_back.Load("a25_tip_back") && ok;
    ok = g_show_back.Load("a25_show_back") && ok;
    if (!ok) {
        MAIN_QuitFlag = true;
        MAIN_ExitCode = 0;
        return false;
    }
    a0_screen_loaded[kScreen] = 1;
    return true;
}

void CreateButtons() {
    g_close.Create("a25_close", -1000, -1000, -1000);
    char name[32];
    for (int i = 0; i < A0_TROPHIES; ++i) {
        std::snprintf(name, sizeof name, "a25_trophy_%i", i + 1);
        g_buttons[i].Create(name, -1000, -1000, -1000);
    }
}

void StartAppear() {
    g_presented.SetFXName("a25_show_trophy_appear", false);
    g_light1.SetFXName("a25_show_light_1", false);
    g_light2.SetFXName("a25_show_light_2", false);
    g_show_back.SetFXName("a25_show_back_appear", false);
    g_text_fx.StartByName("a25_show_text_appear", -1000, -1000, -1000, -1000);
}

// Restarting g_text_fx matters beyond the looks: a25_update ends the dismissal when that effect
// finishes, so one left finished from the appearance would end it at once.
void StartDisappear() {
    g_presented.SetFXName("a25_show_trophy_disappear", false);
    g_light1.SetFXName("a25_show_light_1_disappear", false);
    g_light2.SetFXName("a25_show_light_2_disappear", false);
    g_show_back.SetFXName("a25_show_back_disappear", false);
    g_text_fx.StartByName("a25_show_text_disappear", -1000, -1000, -1000, -1000);
}

// Shows trophy t large; a picture that does not load leaves the panel and
// its texts alone.
void Present(int t, bool awarded) {
    // A full reset clears the timers and flags of the presentation before, so the new one starts
    // at its appearance.
    g_show = Presentation{};
    g_show.shown = t;
    g_show.presenting = true;
    g_show.just_awarded = awarded;
    g_hovered = -1;
    char name[40];
    std::snprintf(name, sizeof name, "a25_trophy_show_%i", t + 1);
    // Freed first, so a failed load cannot leave the previous trophy's picture on the panel.
    g_presented.Free();
    g_presented.Load(name);
    StartAppear();
    if (awarded) g_torches.Add("a25_trophy_torch_new_trophy", -1000, -1000, true);
}

bool AllButLastOwned() {
    for (int i = 0; i < kLast; ++i)
        if (!a0_profile.is_trophy[i]) return false;
    return true;
}

// Modes 0 to 3 index the table, so mode 3 gives 41; a value outside that range gets the entry of
// mode 0.
int ReturnTransition() {
    static const int kIds[4] = {36, 37, 39, 41};
    return a25_return_mode >= 0 && a25_return_mode < 4 ? kIds[a25_return_mode] : kIds[0];
}

void Leave() {
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, ReturnTransition());
}

// A missing or mistyped entry gives 0, which puts the tip right at the pointer instead of stopping
// the game.
int TrophyInt(const char* key) {
    try {
        return a0_gamedata.GetGlobal("trophies").IndexByName(key).ToInt();
    } catch (const KVLE_LuaError&) {
        return 0;
    }
}

// n counts from 1, so the trophy at index 0 asks for entry 1. Without a usable entry the picture
// keeps scale 1.
float TrophyScale(int n) {
    try {
        return a0_gamedata.GetGlobal("trophies").IndexByName("trophy_scale").IndexByInt(n).ToFloat();
    } catch (const KVLE_LuaError&) {
        return 1.0f;
    }
}

void BrowseInput() {
    if (ACT_IsUp(a0_act_cancel)) {
        Leave();
        return;
    }
    g_close.Update();
    if (g_close.IsClicked()) {
        SND_Play("menu_in", -1000);
        Leave();
        return;
    }
    if (g_close.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (g_close.IsMouseLeave()) CUR_SetNum("cursor_menu");
    bool any = false;
    for (int i = 0; i < A0_TROPHIES; ++i) {
        CGuiButton& b = g_buttons[i];
        b.Update();
        // Only owned trophies open on a click, but the hover code below has no such test, so the
        // others show their tip as well.
        if (b.IsClicked() && a0_profile.is_trophy[i]) {
            SND_Play("menu_in", -1000);
            Present(i, false);
            return;
        }
        if (!b.IsHover()) continue;
        any = true;
        // The effects start only when the hovered trophy changes or the pointer comes back;
        // starting them on every frame would hold the tip at its first moment.
        if (i != g_hovered || g_tip_again) {
            g_hovered = i;
            g_tip_fx.StartByName("a25_tip", -1000, -1000, -1000, -1000);
            g_tip_back.SetFXName("a25_tip_back", false);
        }
        g_tip_again = false;
    }
    if (!any) {
        g_hovered = -1;
        g_tip_again = true;
        g_tip_fx.SetDelay(0, 0);
        g_tip_back.Line().SetDelay(0, 0);
    }
}

}  // namespace

int a25_open(int trophy) {
    MAIN_ScreenOn(kScreen);
    SND_PlayMusic("music_mosaic", -1000, -1000);
    // A failed load returns before the award below, so the profile is not changed.
    if (!Load()) return 0;
    CUR_SetVisible(true);
    CUR_SetNum("cursor_menu");
    CreateButtons();
    // Reset on every open, so a caller that wants another destination sets the mode after this
    // call.
    a25_return_mode = 0;
    g_torches.Add("a25_torch_left", -1000, -1000, true);
    g_torches.Add("a25_torch_right", -1000, -1000, true);
    g_show = Presentation{};
    // Any index outside the table only browses. A trophy already owned is still presented as new
    // when it is passed in.
    if (trophy >= 0 && trophy < A0_TROPHIES) {
        Present(trophy, true);
        a0_profile.is_trophy[trophy] = true;
        SND_Play("trophies_new", -1000);
    }
    g_hovered = -1;
    g_tip_again = false;
    MAIN_ResetTimer();
    return 1;
}

// Still gives the trophy while it disappears; -1 returns only when a25_update has ended the
// presentation.
int a25_shown_trophy() { return g_show.presenting ? g_show.shown : -1; }

void a25_close() {
    g_torches.Clear();
    MAIN_ScreenOff(kScreen);
}

int a25_input() {
    if (SCRCONV_IsPlaying()) return 1;
    if (!g_show.presenting) {
        BrowseInput();
        return 1;
    }
    // The continue act counts only after the appearance is over, and only once, since a second one
    // would restart the disappearance.
    if (g_show.appear_done && !g_show.dismissing && ACT_IsUp(a0_act_continue)) {
        g_show.dismissing = true;
        g_show.disappear_ms = 0;
        StartDisappear();
    }
    return 1;
}

int a25_update() {
    g_torches.Update();
    if (!g_show.presenting) return 1;
    g_text_fx.Update(-1);
    if (!g_show.appear_done) {
        g_show.appear_ms += MAIN_FrameDelta;
        if (g_show.appear_ms >= kPhaseMs || g_text_fx.IsFinished()) {
            g_show.appear_done = true;
            g_show.appear_ms = 0;
        }
        // Returning here keeps the two phases in separate frames, even if the continue act has
        // been given already.
        return 1;
    }
    if (!g_show.dismissing) return 1;
    g_show.disappear_ms += MAIN_FrameDelta;
    if (g_show.disappear_ms < kPhaseMs && !g_text_fx.IsFinished()) return 1;
    g_show = Presentation{};
    g_presented.Free();
    // Checked after every presentation, including one opened by a click. The ownership test keeps
    // the last trophy from being presented again when its own presentation ends.
    if (!a0_profile.is_trophy[kLast] && AllButLastOwned()) {
        Present(kLast, true);
        a0_profile.is_trophy[kLast] = true;
    }
    return 1;
}

int a25_draw() {
    const FNT_Printer printer;
    g_back.Draw();
    printer.FNT_PrintStaticN(0, "a25_title");
    printer.FNT_PrintStaticN(1, "a25_title");
    for (int i = 0; i < A0_TROPHIES; ++i)
        if (a0_profile.is_trophy[i]) g_pictures[i].DrawExInt(-1000, -1000, -1000, TrophyScale(i + 1), -1000);
    g_close.Draw();
    g_element1.Draw();
    g_element2.Draw();
    g_torches.Render();
    if (g_show.presenting) {
        g_show_back.DrawOnPath();
        g_light1.Draw();
        g_light2.Draw();
        g_presented.DrawOnPath();
        FNT_SetFX(&g_text_fx);
        printer.FNT_PrintStaticN(0, g_show.just_awarded ? "a25_show_new" : "a25_show");
        printer.FNT_PrintStaticN(g_show.shown, "a25_trophy_desc");
        FNT_SetFX(nullptr);
        // Leaving here keeps the tooltip from being drawn over the presentation.
        return 1;
    }
    if (g_hovered >= 0) {
        // The tip's text effect advances here and not in a25_update, so it moves only while a tip
        // is drawn.
        g_tip_fx.Update(-1);
        const int x = CUR_GetX(), y = CUR_GetY();
        g_tip_back.DrawAtInt(x + TrophyInt("tip_back_dx"), y + TrophyInt("tip_back_dy"));
        FNT_SetFX(&g_tip_fx);
        printer.FNT_PrintStaticAt(x + TrophyInt("tip_text_dx"), y + TrophyInt("tip_text_dy"), g_hovered,
                                  "a25_trophy_tip");
        FNT_SetFX(nullptr);
    }
    return 1;
}
