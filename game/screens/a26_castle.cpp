// The castle screen (see a26_castle.h): the player's castle, each of its ten
// parts at its built level, in front of a sky of drifting clouds; after a
// level the smith's upgrade window over it, and the castle trophy once the
// last step is built.
#include "game/screens/a26_castle.h"

#include <cstdio>

#include "engine/core/cal.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/scrconv.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/ps_holder.h"
#include "engine/media/snd.h"
#include "game/screens/a27_upgrade.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_profile.h"

int a26_return_mode = 0;
bool a26_input_locked = false;

namespace {

constexpr int kScreen = 26;
constexpr int kSteps = 14;
constexpr int kCastleTrophy = 11;
constexpr int kClouds = 10;
constexpr float kWidth = 800;  // the cloud wrap's screen width
constexpr int kDrawOrder[A0_CASTLE_PARTS] = {4, 5, 6, 8, 7, 0, 9, 2, 3, 1};

struct castle_cloud {
    bool active = false;
    float x = 0, y = 0;
    float next_y = -2000;  // -2000: not chosen yet
    float y1 = 0, y2 = 0;
    float w = 0, h = 0;
    float limit = 0;
    float x1 = 0, x2 = 0;
    float speed = 0;
    float v1 = 0, v2 = 0;
    int alpha = 255, a1 = 0, a2 = 0;
    CFXSprite sprite;
    char sprite_name[200] = "";
};

bool g_trophy_wait = false;
int g_trophy_wait_ms = 0;
CFXSprite g_back;
CFXSprite g_parts[A0_CASTLE_PARTS];
CFXSprite g_old_part;
CGuiButton g_close;
castle_cloud g_clouds[kClouds];
CPSHolder g_particles;

void Fatal() {
    MAIN_QuitFlag = true;
    MAIN_ExitCode = 0;
}

bool LoadPart(int p) {
    char name[40];
    std::snprintf(name, sizeof name, "a26_part_%i_%i", p + 1, a0_profile.castle[p] + 1);
    return g_parts[p].Load(name) != 0;
}

// false after the fatal stop.
bool Load() {
    if (!g_back.Load("a26_back")) {
        Fatal();
        return false;
    }
    for (int p = 0; p < A0_CASTLE_PARTS; ++p) {
        g_parts[p].Free();
        if (a0_profile.castle[p] >= 0 && !LoadPart(p)) {
            Fatal();
            return false;
        }
    }
    a0_screen_loaded[kScreen] = 1;
    return true;
}

float Random(float a, float b) { return static_cast<float>(CAL_Random(static_cast<int>(a), static_cast<int>(b))); }

// Reads clouds[k] into c; false for a missing or mistyped entry.
bool ReadCloud(int k, castle_cloud& c) {
    try {
        const KVLE_LuaValue e = a0_gamedata.GetGlobal("a26_castle").IndexByName("clouds").IndexByInt(k);
        e.IndexByName("sprite").ToString(c.sprite_name);
        c.y1 = e.IndexByName("y1").ToFloat();
        c.y2 = e.IndexByName("y2").ToFloat();
        c.x1 = e.IndexByName("x1").ToFloat();
        c.x2 = e.IndexByName("x2").ToFloat();
        c.v1 = e.IndexByName("v1").ToFloat();
        c.v2 = e.IndexByName("v2").ToFloat();
        c.a1 = e.IndexByName("a1").ToInt();
        c.a2 = e.IndexByName("a2").ToInt();
        return true;
    } catch (const KVLE_LuaError&) {
        return false;
    }
}

// Clouds drawn from one picture hold one sprite: it is given back once.
void FreeClouds() {
    for (int k = 0; k < kClouds; ++k) {
        castle_cloud& c = g_clouds[k];
        const VID_SpriteId id = c.sprite.Sprite();
        for (int j = k + 1; j < kClouds; ++j)
            if (id >= 0 && g_clouds[j].sprite.Sprite() == id) g_clouds[j].sprite.Attach(-1);
        c.sprite.Free();
        c.active = false;
    }
}

void StartClouds() {
    FreeClouds();
    for (int k = 1; k <= kClouds; ++k) {
        castle_cloud& c = g_clouds[k - 1];
        if (!ReadCloud(k, c)) break;
        c.y = Random(c.y1, c.y2);
        c.next_y = -2000;
        c.limit = Random(c.x1, c.x2);
        c.speed = Random(c.v1, c.v2);
        c.alpha = CAL_Random(c.a1, c.a2);
        c.active = true;
        if (!c.sprite.Load(c.sprite_name)) {
            c.active = false;  // a cloud without its picture is left out
            continue;
        }
        c.w = static_cast<float>(c.sprite.GetW());
        c.h = static_cast<float>(c.sprite.GetH());
        c.x = Random(c.limit - c.w + 1, kWidth - c.w - 1);
        c.sprite.SetColor(c.alpha, 255, 255, 255);
    }
}

void MoveCloud(castle_cloud& c) {
    c.x -= static_cast<float>(MAIN_FrameDelta) * c.speed * 0.001f;
    if (c.x >= c.limit) return;
    if (c.next_y < -1000) c.next_y = Random(c.y1, c.y2);
    if (c.x + c.w < c.limit) {
        c.x = kWidth - (c.limit - c.x);
        c.y = c.next_y;
        c.next_y = -2000;
        c.limit = Random(c.x1, c.x2);
    }
}

void DrawCloud(castle_cloud& c) {
    c.sprite.DrawAt(c.x, c.y);
    if (c.x >= c.limit) return;
    // The part past the limit comes in again at the right edge, at the new height.
    const float gone = c.limit - c.x;
    c.sprite.SetRectF(0, 0, gone + 1, c.h);
    c.sprite.DrawAt(kWidth - gone, c.next_y);
    c.sprite.SetRectF(0, 0, c.w, c.h);
}

void Leave() {
    SND_Play("screen1", -1000);
    SCRCONV_StartHalo(0);
    SCRCONV_StartFadingDark(0, a26_return_mode == 1 ? 46 : 45);
}

int AllCastleTime() {
    try {
        return a0_gamedata.GetGlobal("trophies").IndexByName("allcastle_time").ToInt();
    } catch (const KVLE_LuaError&) {
        return 0;
    }
}

void Unload() {
    g_back.Free();
    for (CFXSprite& p : g_parts) p.Free();
    g_old_part.Free();
    FreeClouds();
}

}  // namespace

int a26_open(int offer_upgrade) {
    MAIN_ScreenOn(kScreen);
    SND_PlayMusic("music_mosaic", -1000, -1000);
    if (!Load()) return 0;
    CUR_SetVisible(true);
    CUR_SetNum("cursor_menu");
    a26_input_locked = false;
    g_close.Create("a26_close", -1000, -1000, -1000);
    a26_return_mode = 0;
    if (offer_upgrade && a0_profile.castle_upgrade < kSteps) {
        a26_input_locked = true;
        if (!a27_open()) return 0;
    }
    g_trophy_wait = false;
    g_trophy_wait_ms = 0;
    StartClouds();
    MAIN_ResetTimer();
    return 1;
}

void a26_build_part(int p) {
    if (p < 0 || p >= A0_CASTLE_PARTS) return;
    // The old picture fades out over the new one; it is given back when the
    // next build takes its place, or when the screen closes.
    g_old_part.Free();
    if (g_parts[p].Sprite() >= 0) {
        g_old_part.Attach(g_parts[p].Sprite());
        g_old_part.SetFXName("a26_old_part_disappear", false);
        g_parts[p].Attach(-1);  // the old part owns the picture now
    }
    if (!LoadPart(p)) {
        Fatal();
        return;
    }
    g_parts[p].SetFXName("a26_new_part_appear", false);
    SND_Play("castle_new", -1000);
    if (a0_profile.castle_upgrade == kSteps && !a0_profile.is_trophy[kCastleTrophy]) {
        g_trophy_wait = true;
        g_trophy_wait_ms = 0;
    }
}

bool a26_cloud_active(int k) { return k >= 0 && k < kClouds && g_clouds[k].active; }

void a26_close() {
    Unload();
    g_particles.Clear();
    MAIN_ScreenOff(kScreen);
}

int a26_input() {
    if (a26_input_locked || g_trophy_wait || SCRCONV_IsPlaying()) return 1;
    if (ACT_IsUp(a0_act_cancel)) {
        Leave();
        return 1;
    }
    g_close.Update();
    if (g_close.IsClicked()) {
        SND_Play("menu_in", -1000);
        Leave();
        return 1;
    }
    if (g_close.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (g_close.IsMouseLeave()) CUR_SetNum("cursor_menu");
    return 1;
}

int a26_update() {
    g_particles.Update();
    if (g_trophy_wait) {
        g_trophy_wait_ms += MAIN_FrameDelta;
        if (g_trophy_wait_ms > AllCastleTime()) {
            g_trophy_wait = false;
            g_trophy_wait_ms = 0;
            SND_Play("screen1", -1000);
            SCRCONV_StartHalo(0);
            SCRCONV_StartFadingDark(0, 40);  // the trophies screen awards the castle trophy and comes back
            return 1;
        }
    }
    for (castle_cloud& c : g_clouds)
        if (c.active) MoveCloud(c);
    return 1;
}

int a26_draw() {
    g_back.Draw();
    for (castle_cloud& c : g_clouds)
        if (c.active) DrawCloud(c);
    g_old_part.Draw();
    for (int p : kDrawOrder) g_parts[p].Draw();
    g_close.Draw();
    g_particles.Render();
    return 1;
}
