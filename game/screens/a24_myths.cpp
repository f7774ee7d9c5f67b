// The myths (see a24_myths.h): nine myth buttons, chains over the myths not
// yet owned, the selected myth's picture and name. Opened with a myth it
// unlocks that myth first and presents it with particles, a halo and a
// sound. The ninth myth carries the active player's name.
#include "game/screens/a24_myths.h"

#include <cstdio>

#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_pool.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

// Lets the player browse the myths through one selection index, g_selected. a24_open marks a newly
// won myth as owned, loads the pictures, builds the captioned buttons and starts the effects;
// after that a24_input moves the selection, a24_update advances torches and halo, and a24_draw
// shows the outcome. The profile's is_myth table decides how a myth looks: picture and name, or
// chains and a locked text. Background and chain sprites outlive a24_close, which gives back two
// textures that a24_load takes again on the next open.
int a24_return_mode = 0;

namespace {

constexpr int kMyths = A0_MYTHS;
constexpr int kLastMyth = kMyths - 1;  // the campaign's own, named after the player

int g_selected = 0;
// True only once g_picture holds the picture of the selected, owned myth; a24_draw chooses between
// picture and locked text by it.
bool g_picture_shown = false;
CFXSprite g_picture;
CFXSprite g_back;
CFXSprite g_chains[kMyths][2];
CGuiButton g_close;
CGuiButton g_myths[kMyths];
CPSHolder g_torches;
CFXPool g_halo;

void Fatal() {
    MAIN_QuitFlag = true;
    MAIN_ExitCode = 0;
}

int ChainOffset(const char* key) { return a0_gamedata.GetGlobal("a24_myths").IndexByName(key).ToInt(); }

// The hover sounds and cursors of a button; true when it was clicked.
bool Clicked(CGuiButton& b) {
    b.Update();
    // A click returns before the hover checks, so that frame plays no hover sound and leaves the
    // cursor alone.
    if (b.IsClicked()) {
        SND_Play("menu_in", -1000);
        return true;
    }
    if (b.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (b.IsMouseLeave()) CUR_SetNum("cursor_menu");
    return false;
}

void Leave() {
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    // Mode 1 gives 30, mode 3 gives 32, and any other value, 2 included, falls back to 29.
    const int transition = a24_return_mode == 1 ? 30 : a24_return_mode == 3 ? 32 : 29;
    SCRCONV_StartFadingDark(0, transition);
}

}  // namespace

// Follows g_selected, so set that first. The old picture goes before the ownership test, which
// leaves nothing shown for a locked myth; that case still counts as success and returns 1. Index 8
// loads "a24_myth_9".
int a24_load_myth_picture() {
    g_picture.Free();
    g_picture_shown = false;
    if (!a0_profile.is_myth[g_selected]) return 1;
    char name[32];
    std::snprintf(name, sizeof name, "a24_myth_%i", g_selected + 1);
    if (g_picture.Load(name) != 1) {
        Fatal();
        return 0;
    }
    g_picture_shown = true;
    return 1;
}

int a24_load() {
    if (a0_screen_loaded[24]) {
        // The sprites stay; only their large textures were given back.
        if (VID_LoadTexture("myths") < 0 || VID_LoadTexture("myths_back") < 0) {
            Fatal();
            return 0;
        }
    }
    if (a24_load_myth_picture() != 1) return 0;
    if (!a0_screen_loaded[24]) {
        if (g_back.Load("a24_back") != 1) {
            Fatal();
            return 0;
        }
        // Each pair is taken by reference to an array of two, so the loads reach the sprites in
        // g_chains itself.
        for (CFXSprite(&pair)[2] : g_chains)
            for (CFXSprite& chain : pair)
                if (chain.Load("a24_chain") != 1) {
                    Fatal();
                    return 0;
                }
        // Set only after the background and both chains of every myth have loaded, since later
        // opens skip those loads on the strength of this flag.
        a0_screen_loaded[24] = 1;
    }
    return 1;
}

void a24_create_buttons() {
    g_close.Create("a24_close", -1, -1000, -1000);
    KVLE_LuaValue texts = a0_gamedata.GetGlobal("texts").IndexByName("GUI");
    for (int i = 0; i < kMyths; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "a24_myth_%i", i + 1);
        g_myths[i].Create(name, -1, -1000, -1000);
        char caption[GUI_NAME_SIZE];
        // The button's own name doubles as the key of its caption, so an owned myth finds its text
        // under "a24_myth_1" and so on. Captions are fixed here, which is why a24_open must mark
        // the new myth as owned beforehand.
        texts.IndexByName(a0_profile.is_myth[i] ? name : "a24_myth_locked").ToString(caption);
        g_myths[i].SetText(caption);
    }
    // The player's name is shown as it was typed, never read as a format.
    if (a0_player_list.active >= 0) g_myths[kLastMyth].SetText(a0_player_list.name[a0_player_list.active]);
}

int a24_open(int myth) {
    MAIN_ScreenOn(24);
    SND_PlayMusic("music_mosaic", -1000, -1000);
    g_picture_shown = false;
    g_selected = 0;
    // Only the nine myths of the profile's table can be unlocked.
    const bool unlock = myth >= 1 && myth <= kMyths;
    if (unlock) {
        g_selected = myth - 1;
        // Marked before a24_load, which would otherwise treat the new myth as locked and load no
        // picture. The mark stays even when that load fails.
        a0_profile.is_myth[g_selected] = true;
    }
    if (a24_load() != 1) return 0;
    CUR_SetVisible(true);
    CUR_SetNum("cursor_menu");
    a24_create_buttons();
    if (unlock) {
        if (g_picture_shown) g_picture.SetFXName("a24_open_myth", false);
        g_torches.Add("a24_open_myth", -1000, -1000, true);
        g_torches.Add("a24_torch_open_myth", -1000, -1000, true);
        g_halo.AddSprite("scrconv_halo_2", "a24_halo", 0, -1000, -1000, -1000, -1000);
        SND_Play("myths_new", -1000);
    }
    // Every open overwrites the mode, so a caller that wants 1 has to set it after a24_open
    // returns.
    a24_return_mode = g_selected == kLastMyth ? 3 : 0;
    g_torches.Add("a24_torch_left", -1000, -1000, true);
    g_torches.Add("a24_torch_right", -1000, -1000, true);
    MAIN_ResetTimer();
    return 1;
}

void a24_close() {
    VID_DeleteTexture("myths");
    VID_DeleteTexture("myths_back");
    g_picture.Free();
    g_picture_shown = false;
    // Emptied because a24_open adds its torches anew each time.
    g_torches.Clear();
    g_halo.Clear();
    MAIN_ScreenOff(24);
}

int a24_input() {
    if (ACT_IsUp(a0_act_cancel)) {
        Leave();
        return 1;
    }
    if (Clicked(g_close)) {
        Leave();
        return 1;
    }
    for (int i = 0; i < kMyths; ++i) {
        if (!Clicked(g_myths[i])) continue;
        if (!a0_profile.is_myth[i]) SND_Play("menu_in", -1000);  // a sealed myth answers twice
        // Selecting a locked myth is allowed: its load clears the picture and a24_draw prints the
        // locked text. Clicking the current myth again reloads nothing.
        if (i != g_selected) {
            g_selected = i;
            if (a24_load_myth_picture() != 1) return 1;
        }
    }
    return 1;
}

int a24_update() {
    g_torches.Update();
    g_halo.Update();
    return 1;
}

int a24_draw() {
    const FNT_Printer printer;
    g_back.Draw();
    printer.FNT_PrintStaticN(0, "a24_title");
    printer.FNT_PrintStaticN(1, "a24_title");
    if (!g_picture_shown) {
        printer.FNT_PrintStaticN(g_selected, "a24_myth_close");
    } else {
        g_picture.Draw();
        // The name is printed with the picture's own effect, so both change together. The effect
        // is reset afterwards, or the texts printed later would take it on too.
        FNT_SetFX(&g_picture.Line());
        if (g_selected == kLastMyth) {
            const char* player = a0_player_list.active >= 0 ? a0_player_list.name[a0_player_list.active] : "";
            printer.FNT_PrintStaticN(g_selected, "a24_myth_name", player);
        } else {
            printer.FNT_PrintStaticN(g_selected, "a24_myth_name");
        }
        FNT_SetFX(nullptr);
    }
    g_close.Draw();
    const int dx1 = ChainOffset("chain1_dx"), dy1 = ChainOffset("chain1_dy");
    const int dx2 = ChainOffset("chain2_dx"), dy2 = ChainOffset("chain2_dy");
    for (int i = 0; i < kMyths; ++i) {
        g_myths[i].Draw();
        if (a0_profile.is_myth[i]) continue;
        // The chains hang from the button's current draw position, so a moved button keeps them:
        // at x 100 with chain1_dx 5 the first chain is drawn at 105.
        const int x = g_myths[i].GetDrawX(), y = g_myths[i].GetDrawY();
        g_chains[i][0].DrawAtInt(x + dx1, y + dy1);
        g_chains[i][1].DrawAtInt(x + dx2, y + dy2);
    }
    g_halo.Draw();
    g_torches.Render();
    return 1;
}
