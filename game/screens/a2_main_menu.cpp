// The main menu (see a2_main_menu.h).
#include "game/screens/a2_main_menu.h"

#include <cstdio>

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/core/fmt.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a18_help.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a21_wallpapers.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a5_options.h"
#include "game/screens/a6_high_scores.h"
#include "game/screens/a9_players.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

// Runs the menu through open, input, update, draw and close calls that share the sprites, buttons
// and cloud data below. a2_open must succeed first: it loads the sprites, reads the cloud table
// and creates the buttons that the per-frame functions use. a2_input turns at most one click per
// call into an action, which opens a window over the menu or starts a fade to another screen.
// a2_update moves the cloud positions, and a2_draw cuts the cloud sprites at them. A failed load
// or cloud table ends in Fatal, which raises the quit flag.
bool a2_blocked = false;

namespace {

constexpr const char* kModule = "A2";

// The ten buttons in the order they are tried, with the sound of a hover.
enum Button { kChangeName, kPlay, kOptions, kHiscores, kHelp, kExit, kWallpapers, kMyths, kTrophies, kCastle, kButtons };
struct ButtonRow {
    const char* key;
    const char* hover_sound;
};
// Indexed by Button, so the rows must stay in the order of the enum; a2_create_buttons and
// a2_input both look a button up by its position.
constexpr ButtonRow kButtonRows[kButtons] = {
    {"a2_change_name", "menu_move_normal"}, {"a2_play", "menu_move_big"},
    {"a2_options", "menu_move_normal"},     {"a2_hiscores", "menu_move_normal"},
    {"a2_help", "menu_move_normal"},        {"a2_exit", "menu_move_normal"},
    {"a2_wallpapers", "menu_move_big"},     {"a2_myths", "menu_move_big"},
    {"a2_trophies", "menu_move_big"},       {"a2_castle", "menu_move_big"},
};

// The 19 effect sprites in their loading order.
enum Sprite {
    kBack1, kBack2, kBack3, kBack4, kBack5, kBack6, kBack7, kBack8, kBack9, kBack10, kBack11,
    kLight, kCloud1, kCloud2,
    kDiademPlay, kDiademWallpapers, kDiademMyths, kDiademTrophies, kDiademCastle,
    kSprites
};
// Indexed by Sprite: a2_load pairs name i with sprite i, so a new name needs its enum value at the
// same place.
constexpr const char* kSpriteNames[kSprites] = {
    "a2_back_1", "a2_back_2", "a2_back_3", "a2_back_4", "a2_back_5", "a2_back_6", "a2_back_7",
    "a2_back_8", "a2_back_9", "a2_back_10", "a2_back_11", "a2_light", "a2_cloud_1", "a2_cloud_2",
    "a2_diadem_play", "a2_diadem_wallpapers", "a2_diadem_myths", "a2_diadem_trophies", "a2_diadem_castle",
};

// The cloud table of the game data, read once at each open.
struct Clouds {
    // Milliseconds per pixel, so a larger number makes a slower cloud.
    int vel_1, vel_2;
    // offset is how far neighbouring copies of the first cloud overlap, in pixels; limit_x1 is the
    // left edge of both cloud strips.
    float offset, y_1, y_2, limit_x1;
};

CFXSprite g_sprites[kSprites];
CGuiButton g_buttons[kButtons];
Clouds g_clouds{};
A2_CloudLayer g_layer_1{}, g_layer_2{};

// Returns 0 so that a caller can fail with "return Fatal()"; nothing stops here, only the quit
// flag is raised.
int Fatal() {
    MAIN_ExitCode = 0;
    MAIN_QuitFlag = true;
    return 0;
}

// Values read before a failure stay in g_clouds, so a caller must not go on after a 0; a2_open
// stops there.
int ReadClouds() {
    try {
        const KVLE_LuaValue t = a0_gamedata.GetGlobal("a2_mainmenu");
        g_clouds.vel_1 = t.IndexByName("cloud_1_vel").ToInt();
        g_clouds.vel_2 = t.IndexByName("cloud_2_vel").ToInt();
        g_clouds.offset = t.IndexByName("cloud_offset").ToFloat();
        g_clouds.y_1 = t.IndexByName("cloud_1_y").ToFloat();
        g_clouds.y_2 = t.IndexByName("cloud_2_y").ToFloat();
        g_clouds.limit_x1 = t.IndexByName("cloud_limit_x1").ToFloat();
    } catch (const KVLE_LuaError& e) {
        LOG_Message(LOG_ERROR, kModule, "a2_open", "a2_mainmenu: %s %s", e.Message().c_str(), e.Detail().c_str());
        return 0;
    }
    // A speed below 1 ms a pixel would never let the catch-up loop end.
    if (g_clouds.vel_1 < 1 || g_clouds.vel_2 < 1) {
        LOG_Message(LOG_ERROR, kModule, "a2_open", "a2_mainmenu: cloud speeds must be at least 1 (%i, %i)",
                    g_clouds.vel_1, g_clouds.vel_2);
        return 0;
    }
    return 1;
}

void Draw(Sprite s) { g_sprites[s].Draw(); }

// A piece [from, from + w) of a cloud sprite at (x, y).
void Piece(CFXSprite& sprite, int from, int w, float x, float y) {
    // The rectangle stays set on the sprite after the draw, so every piece sets its own, the
    // full-width one included.
    sprite.SetRect(from, 0, w, sprite.GetH());
    sprite.DrawAt(x, y);
}

// Copies of the sprite lie W - O apart and scroll left by p, the first one cut at x0. With W =
// 1000, O = 100 and p = 300, columns 300 to 999 go to x0 and columns 0 to 299 to x0 + 600, over
// the last 100 pixels of the first piece.
void DrawCloud1() {
    CFXSprite& s = g_sprites[kCloud1];
    const int W = s.GetW();
    const float x0 = g_clouds.limit_x1, y = g_clouds.y_1, O = g_clouds.offset;
    const float p = g_layer_1.position;
    if (p <= 0) {
        Piece(s, 0, W, x0, y);
        return;
    }
    const int pi = static_cast<int>(p);
    Piece(s, pi, W - pi, x0, y);
    Piece(s, 0, pi, x0 + W - p - O, y);
    // Past W - O the overlap of the next copy enters at the right: in the same numbers p = 950
    // puts 50 columns at x0 + 850, and both pieces end at x0 + 900. Without it the picture would
    // jump when the position wraps.
    if (p > W - O) Piece(s, 0, static_cast<int>(p - (W - O)), x0 + 2 * W - 2 * O - p, y);
}

// Copies lie exactly W apart here, so two pieces fill the strip: with W = 1000 and p = 300,
// columns 300 to 999 at x0 and 0 to 299 at x0 + 700.
void DrawCloud2() {
    CFXSprite& s = g_sprites[kCloud2];
    const int W = s.GetW();
    const float x0 = g_clouds.limit_x1, y = g_clouds.y_2;
    const float p = g_layer_2.position;
    if (p <= 0) {
        Piece(s, 0, W, x0, y);
        return;
    }
    const int pi = static_cast<int>(p);
    Piece(s, pi, W - pi, x0, y);
    Piece(s, 0, pi, x0 + W - p, y);
}

// Leaves for a full screen that keeps the menu behind it.
void LeaveFor(int transition) {
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, transition);
}

void CastleCaption() {
    char text[SCRCONV_TEXT_SIZE];
    a0_gamedata.GetGlobal("texts").IndexByName("GUI").IndexByName("screen_loading").ToString(text);
    SCRCONV_SetText(400, 300, "font_medium_white", text);
}

void Action(int button) {
    switch (button) {
        case kChangeName: a9_open(0); break;
        case kPlay:
            // Must be set before a2_new_game, which looks up is_play for this mode.
            a0_options.game_mode = 0;
            a2_new_game(0);
            break;
        case kOptions: a5_open(); break;
        case kHiscores: a6_open(); break;
        case kHelp: a18_open(1); break;
        case kExit: a10_open(); break;
        case kWallpapers: a21_open(-1000); break;
        case kMyths: LeaveFor(27); break;
        case kTrophies: LeaveFor(34); break;
        case kCastle:
            SND_Play("screen1", -1000);
            SCRCONV_StartHalo(0);
            CastleCaption();
            // The number is a transition code, not a screen number: the castle itself is screen
            // 26.
            SCRCONV_StartFadingDark(0, 43);
            break;
        default: break;
    }
}

}  // namespace

// Time left over stays in the layer for the next call, so the speed does not depend on the frame
// rate. With vel 20, a layer holding 5 ms that gets 47 ms more moves 2 pixels and keeps 12 ms.
void a2_cloud_step(A2_CloudLayer& layer, int delta, int vel, float width, float wrap_to) {
    layer.time += delta;
    if (vel < 1) return;
    while (layer.time > vel) {
        layer.time -= vel;
        layer.position += 1;
        if (layer.position >= width) layer.position = wrap_to;
    }
}

int a2_load() {
    if (a0_screen_loaded[2]) {
        // a2_close drops the two textures but leaves the sprites loaded, so a later open has only
        // the textures to bring back.
        if (VID_LoadTexture("mainmenu_1") < 0 || VID_LoadTexture("mainmenu_2") < 0) return Fatal();
        return 1;
    }
    for (int i = 0; i < kSprites; ++i)
        if (!g_sprites[i].Load(kSpriteNames[i])) return Fatal();
    // Set after the last sprite, so a pass that failed halfway is not taken for a finished one.
    a0_screen_loaded[2] = 1;
    return 1;
}

int a2_open(int code) {
    MAIN_ScreenOn(2);
    if (!a2_load()) return 0;
    // ReadClouds only reports its failure, so the stop is made here; a2_load has already made its
    // own.
    if (!ReadClouds()) return Fatal();
    if (code != 13) SND_PlayMusic("music_1", -1000, -1000);
    CUR_SetVisible(true);
    CUR_SetNum("cursor_menu");
    // Cleared before a9_open below, because a dialog over the menu sets it.
    a2_blocked = false;
    a2_create_buttons();
    if (a0_player_list.active < 0) a9_open(0);
    g_layer_1 = A2_CloudLayer{};
    g_layer_2 = A2_CloudLayer{};
    MAIN_ResetTimer();
    return 1;
}

void a2_close() {
    VID_DeleteTexture("mainmenu_1");
    VID_DeleteTexture("mainmenu_2");
    MAIN_ScreenOff(2);
}

void a2_create_buttons() {
    for (int i = 0; i < kButtons; ++i) g_buttons[i].Create(kButtonRows[i].key, -1000, -1000, -1000);
    const int active = a0_player_list.active;
    char caption[GUI_NAME_SIZE];
    if (active < 0) {
        const char* none = GUI_STATIC_GetText("a2_change_name", 1);
        std::snprintf(caption, sizeof caption, "%s", none ? none : "");
    } else {
        const char* format = GUI_STATIC_GetText("a2_change_name", 0);
        const FMT_Arg args[] = {FMT_MakeArg(static_cast<const char*>(a0_player_list.name[active]))};
        // Without a format text the caption is the bare name. The result is copied through "%s",
        // so a percent sign in it stays plain text, and it is cut to the size of the caption.
        const std::string text = FNT_FormatBounded(format ? format : "%s", args, 1, "a2_create_buttons");
        std::snprintf(caption, sizeof caption, "%s", text.c_str());
    }
    g_buttons[kChangeName].SetText(caption);
}

void a2_new_game(int step) {
    if (step == 0) {
        // The missing player is caught before the profile is consulted; after that a set is_play
        // leads to a15 and a clear one to a20.
        if (a0_player_list.active < 0)
            a9_open(1);
        else if (a0_profile.is_play[a0_options.game_mode])
            a15_open();
        else
            a20_open();
    } else if (step == 1) {
        SND_Play("screen1", -1000);
        SCRCONV_StartHalo(0);
        if (MAIN_ScreenIsOn(15)) {
            a15_close();
            a11_close();
        }
        SCRCONV_StartFadingDark(0, a23_find_comics(0) >= 0 ? 18 : 6);
    }
}

int a2_input() {
    // Returning before the buttons are updated keeps them from reacting while a dialog is up.
    if (a2_blocked) return 1;
    if (ACT_IsUp(a0_act_cancel)) {
        a10_open();
        return 1;
    }
    for (int i = 0; i < kButtons; ++i) {
        CGuiButton& b = g_buttons[i];
        b.Update();
        if (b.IsClicked()) {
            SND_Play("menu_in", -1000);
            Action(i);
            // The action may have opened a dialog or begun a fade, so the remaining buttons are
            // not tried in this call.
            return 1;
        }
        if (b.IsMouseEnter()) {
            SND_Play(kButtonRows[i].hover_sound, -1000);
            CUR_SetNum("cursor_menu_active");
        }
        if (b.IsMouseLeave()) CUR_SetNum("cursor_menu");
    }
    return 1;
}

int a2_update() {
    // The wrap position must show the same picture as the full width. At p = W the second copy of
    // the first cloud starts at x0 - O, which puts column O at x0, just as p = O does. The second
    // cloud's copies are W apart, so 0 fits there.
    a2_cloud_step(g_layer_1, MAIN_FrameDelta, g_clouds.vel_1, static_cast<float>(g_sprites[kCloud1].GetW()),
                  g_clouds.offset);
    a2_cloud_step(g_layer_2, MAIN_FrameDelta, g_clouds.vel_2, static_cast<float>(g_sprites[kCloud2].GetW()), 0);
    return 1;
}

int a2_draw() {
    // These pieces lie behind the clouds; the backgrounds and diadems drawn after the clouds cover
    // them, and the buttons come on top.
    for (Sprite s : {kBack6, kBack7, kBack8, kLight, kBack9, kBack10}) Draw(s);
    DrawCloud1();
    DrawCloud2();
    for (Sprite s : {kBack1, kBack2, kBack3, kBack4, kBack5, kBack11, kDiademPlay, kDiademWallpapers, kDiademMyths,
                     kDiademTrophies, kDiademCastle})
        Draw(s);
    for (CGuiButton& b : g_buttons) b.Draw();
    return 1;
}
