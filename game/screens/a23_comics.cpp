// The comics (see a23_comics.h): the pages of a campaign point's comic, full
// screen, turned with next and prev, each new page fading in over the old.
// The last page, or the cancel act, leaves for the map, the myths or the
// high scores, by the point.
#include "game/screens/a23_comics.h"

#include <cstdio>

#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fx.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_profile.h"

namespace {

int g_point = 0;
int g_comic = -1;
int g_page = 0;
int g_pages = 1;
VID_SpriteId g_page_sprite = -1;
VID_SpriteId g_old_page = -1;
bool g_changing = false;
CFX g_change;
CGuiButton g_next;
CGuiButton g_prev;
// The finish waits while another fade plays (the light fade that opened
// this screen, above all), so that its own fade is never refused.
bool g_finishing = false;

void DeleteSprite(VID_SpriteId& id) {
    if (id >= 0) VID_DeleteSprite(id);
    id = -1;
}

void Fatal() {
    MAIN_QuitFlag = true;
    MAIN_ExitCode = 0;
}

// The fade of the finish, once the screen transitions are free.
void TryFinish() {
    if (SCRCONV_IsPlaying()) return;
    g_finishing = false;
    int transition = 22;  // the map
    if (g_point == 0) {
        transition = 21;  // the map, with the help offered
    } else if (g_point >= GUI_STATIC_GetLong("a1_max_levels", 0)) {
        SND_Play("screen1", -1000);
        SCRCONV_StartHalo(0);
        transition = a0_profile.is_myth[A0_MYTHS - 1] ? 24 : 23;
    }
    SCRCONV_StartFadingDark(0, transition);
}

// The hover sounds and cursors of a button; true when it was clicked.
bool Clicked(CGuiButton& b) {
    b.Update();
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

}  // namespace

int a23_find_comics(int point) {
    g_page = 0;
    g_pages = 1;
    char key[32];
    std::snprintf(key, sizeof key, "level_%i", point);
    try {
        KVLE_LuaValue entry = a0_gamedata.GetGlobal("comics").IndexByName(key);
        const int comic = entry.IndexByInt(1).ToInt();
        g_pages = entry.IndexByInt(2).ToInt();
        return comic;
    } catch (const KVLE_LuaError&) {
        return -1;
    }
}

int a23_open(int point) {
    MAIN_ScreenOn(23);
    SND_PlayMusic("music_mosaic", -1000, -1000);
    a0_screen_loaded[23] = 1;
    g_next.Create("a23_next", -1, -1000, -1000);
    g_prev.Create("a23_prev", -1, -1000, -1000);
    CUR_SetNum("cursor_menu");
    g_page_sprite = -1;
    g_old_page = -1;
    g_changing = false;
    g_finishing = false;
    g_point = point;
    g_comic = a23_find_comics(point);
    if (g_comic < 0 || g_pages < 1 || a23_show_page() != 1) {
        a23_finish();
        return 1;
    }
    MAIN_ResetTimer();
    return 1;
}

int a23_show_page() {
    if (g_page_sprite >= 0) {
        DeleteSprite(g_old_page);  // a change still running ends here
        g_old_page = g_page_sprite;
        g_page_sprite = -1;
        g_change.StartByName("a23_change", -1000, -1000, -1000, -1000);
        g_changing = true;
    }
    char name[64];
    std::snprintf(name, sizeof name, "a23_comics_%i_%i", g_comic, g_page);
    g_page_sprite = VID_LoadSprite(name);
    if (g_page_sprite < 0) {
        Fatal();
        return 0;
    }
    return 1;
}

void a23_finish() {
    g_finishing = true;
    TryFinish();
}

void a23_close() {
    DeleteSprite(g_page_sprite);
    DeleteSprite(g_old_page);
    g_changing = false;
    g_finishing = false;
    MAIN_ScreenOff(23);
}

int a23_input() {
    if (g_changing || g_finishing) return 1;
    if (ACT_IsUp(a0_act_cancel)) {
        a23_finish();
        return 1;
    }
    if (Clicked(g_next)) {
        if (g_page < g_pages - 1) {
            ++g_page;
            if (a23_show_page() != 1) a23_finish();
        } else {
            a23_finish();
        }
        return 1;
    }
    // The previous page exists from the second page on.
    if (g_page > 0 && Clicked(g_prev)) {
        --g_page;
        if (a23_show_page() != 1) a23_finish();
    }
    return 1;
}

int a23_update() {
    if (g_finishing) TryFinish();
    if (g_changing) {
        g_change.Update(-1);
        if (g_change.IsFinished()) {
            g_changing = false;
            DeleteSprite(g_old_page);
        }
    }
    return 1;
}

int a23_draw() {
    if (g_changing && g_old_page >= 0) {
        VID_Draw(g_old_page, VID_GetDrawX(g_old_page), VID_GetDrawY(g_old_page), 0);
        if (g_page_sprite >= 0)
            VID_DrawEx(g_page_sprite, VID_GetDrawX(g_page_sprite), VID_GetDrawY(g_page_sprite), 0, 1, 0, 0,
                       g_change.GetAlpha(), 255, 255, 255);
    } else if (g_page_sprite >= 0) {
        VID_Draw(g_page_sprite, VID_GetDrawX(g_page_sprite), VID_GetDrawY(g_page_sprite), 0);
    }
    g_next.Draw();
    if (g_page > 0) g_prev.Draw();
    return 1;
}
