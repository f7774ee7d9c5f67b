// Mouse cursors (see cur.h).
#include "engine/input/cur.h"

#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/input/input.h"
#include "engine/media/fx.h"
#include "engine/media/vid.h"

namespace {

// Keeps the table of mouse cursors and draws the current one at the mouse position. CUR_Init fills
// g_cur from the ini and sets on only if every entry it reads loads and there is at least one;
// until then CUR_Update, CUR_Render and CUR_SetPos do nothing. INPUT_Update calls CUR_Update once
// the mouse has been read, which advances the current effect and copies the position for
// CUR_Render. A change of cursor passes its system_arrow flag to the input code, which decides
// whether the platform's arrow replaces the sprite.
struct Cursor {
    char name[CUR_NAME_SIZE];
    VID_SpriteId sprite = -1;
    int hot_x = 0, hot_y = 0;
    CFX effect;
    bool system_arrow = false;
};

struct CurState {
    bool on = false;
    bool visible = false;
    int x = 0, y = 0;
    int current = 0;
    Cursor cursors[CUR_MAX];
};

CurState g_cur;

void Reset() {
    g_cur.on = g_cur.visible = false;
    g_cur.x = g_cur.y = 0;
    g_cur.current = 0;
    for (Cursor& c : g_cur.cursors) {
        c.name[0] = '\0';
        c.sprite = -1;
        c.hot_x = c.hot_y = 0;
        c.system_arrow = false;
    }
}

}  // namespace

int CUR_Init() {
    Reset();
    char key[INI_KEY_SIZE];
    int count = 0;
    for (int k = 0;; ++k) {
        // Running out of keys is how the loop normally ends, so a failure here is no error, while
        // one in a field below stops the loading with on still false.
        INI_NextKey(key, "cursors", "CURSORS", k);
        if (INI_Failed()) break;
        if (count == CUR_MAX) {
            LOG_Message(LOG_ERROR, "Q_CUR", "CUR_Init", "mouse cursors array is overfilled: \"%s\" and later ones left out",
                        key);
            break;
        }
        Cursor& c = g_cur.cursors[count];
        char sprite[INI_KEY_SIZE];
        INI_GetStr(sprite, "cursors", "CURSORS", key, 0, INI_NO_INDEX);
        if (INI_Failed()) return 0;
        c.hot_x = INI_GetInt("cursors", "CURSORS", key, 1, INI_NO_INDEX);
        if (INI_Failed()) return 0;
        c.hot_y = INI_GetInt("cursors", "CURSORS", key, 2, INI_NO_INDEX);
        if (INI_Failed()) return 0;
        c.system_arrow = INI_GetBool("cursors", "CURSORS", key, 3, INI_NO_INDEX);
        if (INI_Failed()) return 0;
        c.sprite = VID_LoadSprite(sprite);
        if (VID_IsLoadFailed()) return 0;
        // The cursor animates by its frames when it has them, else by its line effect.
        c.effect.StartFromSprite(c.sprite, -1000);
        MAIN_CopyText(c.name, sizeof c.name, key);
        ++count;
    }
    LOG_Message(LOG_INFO, "Q_CUR", "CUR_Init", "%i mouse cursors has been loaded", count);
    // Having no cursors is a valid setup: on stays false, and CUR_SetNum then returns 1 for any
    // name.
    if (count == 0) return 1;
    g_cur.current = 0;
    g_cur.on = g_cur.visible = true;
    g_cur.x = INPUT_GetMouseX();
    g_cur.y = INPUT_GetMouseY();
    INPUT_AllowSystemCursor(g_cur.cursors[0].system_arrow);
    return 1;
}

void CUR_Update() {
    if (!g_cur.on) return;
    g_cur.cursors[g_cur.current].effect.Update(-1);
    g_cur.x = INPUT_GetMouseX();
    g_cur.y = INPUT_GetMouseY();
}

void CUR_Render() {
    if (!g_cur.on || !g_cur.visible || INPUT_IsSystemCursor()) return;
    const Cursor& c = g_cur.cursors[g_cur.current];
    // The hot spot lands on the mouse: with the mouse at (100, 80) and a hot spot of (4, 2), the
    // sprite is placed at (96, 78).
    VID_DrawFX(c.sprite, static_cast<float>(g_cur.x - c.hot_x), static_cast<float>(g_cur.y - c.hot_y), c.effect);
}

// Empty slots have sprite -1 and are passed over; of equal names the lowest index wins.
int CUR_Find(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < CUR_MAX; ++i)
        if (g_cur.cursors[i].sprite >= 0 && std::strcmp(g_cur.cursors[i].name, name) == 0) return i;
    return -1;
}

int CUR_SetNum(const char* name) {
    if (!g_cur.on) return 1;
    const int i = CUR_Find(name);
    if (i < 0) {
        LOG_Message(LOG_ERROR, "Q_CUR", "CUR_SetNum", "cursor not found [%s]", name ? name : "");
        return 0;
    }
    // Asking again for the current cursor, even every frame, must not restart its animation.
    if (i != g_cur.current) {
        g_cur.current = i;
        g_cur.cursors[i].effect.Reload();
        INPUT_AllowSystemCursor(g_cur.cursors[i].system_arrow);
    }
    return 1;
}

void CUR_SetPos(int x, int y) {
    if (!g_cur.on || INPUT_IsSystemCursor()) return;
    x = x < 0 ? 0 : x >= MAIN_ScreenW ? MAIN_ScreenW - 1 : x;
    y = y < 0 ? 0 : y >= MAIN_ScreenH ? MAIN_ScreenH - 1 : y;
    g_cur.x = x;
    g_cur.y = y;
    // The stored position serves the rest of this frame; the pointer itself must move too, or the
    // next INPUT_Update would read its old place and undo the change.
    INPUT_SetMousePos(x, y);
    INPUT_SetCursorPos(x, y);  // game pixels stand for the screen in both modes
}

void CUR_SetVisible(bool visible) {
    if (!g_cur.on) return;
    g_cur.visible = visible;
    // Hiding the cursor also ends the pointer's freedom, so in windowed mode UpdateMouse holds it
    // inside unless the system arrow is in use.
    INPUT_SetMouseFree(visible);
}

void CUR_SetMouseParam(float speed) { INPUT_SetMouseSpeed(speed); }
int CUR_GetX() { return g_cur.on ? g_cur.x : 0; }
int CUR_GetY() { return g_cur.on ? g_cur.y : 0; }
bool CUR_IsOn() { return g_cur.on; }
int CUR_GetCurrent() { return g_cur.current; }
