// Windows (see win.h).
#include "engine/gui/win.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>

#include "engine/core/cal.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/core/main_param.h"
#include "engine/gui/scrconv.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"

// Builds windows from two data tables and runs them: sprite sets with their hit shapes, and
// descriptions that place the elements of one set. WIN_Init reads both tables, WIN_Add or WIN_Add2
// turns a description into a live window in the fixed array, and the slot index is the number the
// other calls take. WIN_Update moves the effects on and reads the pointer into flags that the
// query functions report, and WIN_Draw paints the elements. A window lives until WIN_Delete, which
// can also release the set's sprites once no other live window uses them. Sets, descriptions and
// elements are linked by name.
WIN_Res WIN_Resources[WIN_MAX_RES];
WIN_Desc WIN_Descs[WIN_MAX_DESC];
WIN_Window WIN_Windows[WIN_MAX_WINDOWS];

namespace {

constexpr const char* kModule = "Q_WINDOW";
constexpr const char* kResTable = "windows_res";
constexpr const char* kDescTable = "windows_sd";
constexpr int kFrameDelay = 101;  // ms per frame of a window's appear and vanish counters

// The pointer carries no size, so `out` must have room for WIN_NAME_SIZE bytes.
void Copy(char* out, const char* in) { MAIN_CopyText(out, WIN_NAME_SIZE, in); }

// Turns a window number into its slot. A number out of range or a free slot is logged under the
// caller's name and gives null, which callers must test before use.
WIN_Window* Live(WIN_Num num, const char* function) {
    if (num < 0 || num >= WIN_MAX_WINDOWS || !WIN_Windows[num].used) {
        LOG_Message(LOG_ERROR, kModule, function, "wrong num [%i]", num);
        return nullptr;
    }
    return &WIN_Windows[num];
}

// The description of a live window, reported as missing under `function`.
WIN_Desc* DescOf(const WIN_Window& w, const char* function) {
    const int d = WIN_FindDesc(w.desc_name);
    if (d < 0) {
        LOG_Message(LOG_ERROR, kModule, function, "sd window \"%s\" has not been found", w.desc_name);
        return nullptr;
    }
    return &WIN_Descs[d];
}

void ClearRes(WIN_Res& r) {
    r.used = r.loaded = false;
    r.name[0] = '\0';
    r.element_count = 0;
}

void ClearDesc(WIN_Desc& d) {
    d.used = false;
    d.name[0] = d.res_name[0] = '\0';
    d.start_x = d.start_y = 0;
    d.movable = d.check_borders = true;
    d.box_x = d.box_y = d.box_w = d.box_h = 0;
    d.element_count = 0;
}

// Drops press, drag and the one-frame events together, so a reused slot does not inherit a drag
// from the window before it.
void ClearPointer(WIN_Window& w) {
    w.pressed = w.over = w.drag_armed = w.drag_moving = false;
    w.released_outside = w.drag_began = w.drag_ended = false;
    w.last_x = w.last_y = 0;
}

void ClearWindow(WIN_Window& w) {
    w.used = false;
    w.desc_name[0] = w.res_name[0] = '\0';
    w.x = w.y = 0;
    w.movable = w.check_borders = false;
    w.border_left = w.border_top = w.border_w = w.border_h = 0;
    for (CFX& fx : w.fx) fx = CFX();
    w.act = -1;
    ClearPointer(w);
    w.own = CFX();
}

// Reads the shapes of one set entry: n rectangles from position 4 on, then m circles.
void ReadShapes(WIN_ResElement& e, const char* set, const char* group, int entry) {
    // Positions count from 1 as in the data, while the reader takes an index from 0, hence the
    // minus one. Position 1 is the sprite name, 2 and 3 are the two shape counts.
    auto num = [&](int pos) { return INI_GetInt(kResTable, set, group, pos - 1, entry); };
    const int n = num(2);
    const int m = num(3);
    // Negative counts become 0 and large ones are cut to the array size, so the loops below stay
    // within the fixed arrays.
    e.rect_count = n < 0 ? 0 : n > WIN_MAX_SHAPES ? WIN_MAX_SHAPES : n;
    e.circle_count = m < 0 ? 0 : m > WIN_MAX_SHAPES ? WIN_MAX_SHAPES : m;
    if (n > WIN_MAX_SHAPES || m > WIN_MAX_SHAPES)
        LOG_Message(LOG_ERROR, kModule, "WIN_Init",
                    "more than %i shapes of a kind on element \"%s\" of res window \"%s\", the first %i are kept",
                    WIN_MAX_SHAPES, e.sprite_name, set, WIN_MAX_SHAPES);
    for (int i = 0; i < e.rect_count; ++i) {
        const int at = 4 + i * 4;
        e.rects[i] = WIN_Rect{num(at), num(at + 1), num(at + 2), num(at + 3)};
    }
    // The circles follow every rectangle the entry gives, kept or not.
    const int circles_at = 4 + (n > 0 ? n : 0) * 4;
    for (int i = 0; i < e.circle_count; ++i) {
        // With two rectangles given, they start at positions 4 and 8 and the circles at 12, 15 and
        // so on, three numbers each.
        const int at = circles_at + i * 3;
        e.circles[i] = WIN_Circle{num(at), num(at + 1), num(at + 2)};
    }
}

void ReadRes(WIN_Res& r, const char* set) {
    ClearRes(r);
    Copy(r.name, set);
    bool full_logged = false;
    char group[INI_KEY_SIZE];
    for (int cont = 0;; cont = 1) {
        INI_NextKey(group, kResTable, set, cont);
        if (INI_Failed()) break;
        for (int entry = 0;; ++entry) {
            char sprite[WIN_NAME_SIZE];
            INI_GetStr(sprite, kResTable, set, group, 0, entry);
            if (INI_Failed()) break;
            if (r.element_count >= WIN_MAX_RES_ELEMENTS) {
                if (!full_logged)
                    LOG_Message(LOG_ERROR, kModule, "WIN_Init",
                                "more than %i elements in res window \"%s\", \"%s\" and later ones left out",
                                WIN_MAX_RES_ELEMENTS, set, sprite);
                full_logged = true;
                // Leaves only the current group. Later groups are still walked and stop at their
                // first entry, and the flag keeps the message to one per set.
                break;
            }
            WIN_ResElement& e = r.elements[r.element_count];
            Copy(e.sprite_name, sprite);
            // No sprite is held until WIN_LoadGraphics runs; reading the table gathers only names
            // and shapes.
            e.sprite = -1;
            ReadShapes(e, set, group, entry);
            r.element_count += 1;
        }
    }
    r.used = true;
    r.loaded = false;
}

// Whether windows_sd[desc][key] (pos 0) or windows_sd[desc][key][pos] holds
// anything: the bool reader answers false for a missing value too, so a
// quadruple cut short needs this check.
struct Presence {
    const char* desc;
    const char* key;
    int pos;
    bool found;
};

// Runs inside a protected call, so a Lua error raised by the lookups returns to HasValue as an
// error code. An early return leaves `found` at the false it was given.
int PresenceProtected(lua_State* L) {
    Presence* p = static_cast<Presence*>(lua_touserdata(L, 1));
    lua_getglobal(L, kDescTable);
    if (!lua_istable(L, -1)) return 0;
    lua_getfield(L, -1, p->desc);
    if (!lua_istable(L, -1)) return 0;
    lua_getfield(L, -1, p->key);
    if (p->pos > 0) {
        if (!lua_istable(L, -1)) return 0;
        lua_rawgeti(L, -1, p->pos);
    }
    p->found = !lua_isnil(L, -1);
    return 0;
}

bool HasValue(const char* desc, const char* key, int pos) {
    if (!INI_LuaState) return false;
    Presence p{desc, key, pos, false};
    // The old stack top is put back whatever happened, which also drops the error message a failed
    // call leaves on the stack.
    const int top = lua_gettop(INI_LuaState);
    const int rc = lua_cpcall(INI_LuaState, PresenceProtected, &p);
    lua_settop(INI_LuaState, top);
    return rc == 0 && p.found;
}

// Extends the box by the point (x, y).
void Extend(int x, int y, int* min_x, int* min_y, int* max_x, int* max_y) {
    if (x < *min_x) *min_x = x;
    if (y < *min_y) *min_y = y;
    if (x > *max_x) *max_x = x;
    if (y > *max_y) *max_y = y;
}

// Works out the rectangle around all shapes of the description's elements, relative to the window
// position. An unknown set gives a box of size 0; a known set with no shapes to measure gives 1 by
// 1. Elements that are not drawn count too. An element at (10, 20) with a rectangle 0, 0, 100, 50
// gives the box 10, 20, 100, 50.
void ComputeBox(WIN_Desc& d) {
    d.box_x = d.box_y = d.box_w = d.box_h = 0;
    const int set = WIN_FindRes(d.res_name);
    if (set < 0) return;
    d.box_w = d.box_h = 1;
    if (d.element_count == 0) return;
    // The maxima start at 0, so the right and bottom edges never lie left of or above the position.
    int min_x = 100000, min_y = 100000, max_x = 0, max_y = 0;
    bool found = false;
    for (int i = 0; i < d.element_count; ++i) {
        const WIN_DescElement& de = d.elements[i];
        const int k = WIN_FindResElement(d.res_name, de.sprite_name);
        // A name the set does not hold is passed over here; WIN_Add2 is where it makes the window
        // fail.
        if (k < 0) continue;
        const WIN_ResElement& e = WIN_Resources[set].elements[k];
        for (int j = 0; j < e.rect_count; ++j) {
            const WIN_Rect& r = e.rects[j];
            Extend(de.x + r.x, de.y + r.y, &min_x, &min_y, &max_x, &max_y);
            Extend(de.x + r.x + r.w, de.y + r.y + r.h, &min_x, &min_y, &max_x, &max_y);
            found = true;
        }
        for (int j = 0; j < e.circle_count; ++j) {
            const WIN_Circle& c = e.circles[j];
            Extend(de.x + c.x - c.r, de.y + c.y - c.r, &min_x, &min_y, &max_x, &max_y);
            Extend(de.x + c.x + c.r, de.y + c.y + c.r, &min_x, &min_y, &max_x, &max_y);
            found = true;
        }
    }
    if (!found) return;
    d.box_x = min_x;
    d.box_y = min_y;
    // Because the maximum starts at 0, a lone shape from x -100 to -50 gives a width of 100, not
    // 50.
    d.box_w = max_x - min_x;
    d.box_h = max_y - min_y;
}

// Reads one description; false leaves the entry free (a required key is missing).
bool ReadDesc(WIN_Desc& d, const char* name) {
    ClearDesc(d);
    Copy(d.name, name);
    INI_GetStr(d.res_name, kDescTable, name, "res_name", INI_NO_INDEX, INI_NO_INDEX);
    if (INI_Failed()) return false;
    d.start_x = INI_GetInt(kDescTable, name, "start_xy", 0, INI_NO_INDEX);
    if (INI_Failed()) return false;
    d.start_y = INI_GetInt(kDescTable, name, "start_xy", 1, INI_NO_INDEX);
    if (INI_Failed()) return false;
    d.movable = INI_GetBool(kDescTable, name, "is_movable", INI_NO_INDEX, INI_NO_INDEX);
    if (INI_Failed()) return false;
    d.check_borders = INI_GetBool(kDescTable, name, "is_movable_check_borders", INI_NO_INDEX, INI_NO_INDEX);
    if (INI_Failed()) return false;

    bool full_logged = false;
    for (int i = 0;; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "element%i", i);
        if (!HasValue(name, key, 0)) break;  // the first missing element key ends the list
        // Each element key holds a flat run of quadruples: sprite name, x, y, drawn. A missing
        // name ends the run, while a quadruple with another value missing is skipped and the next
        // one is tried.
        for (int q = 0;; ++q) {
            char sprite[WIN_NAME_SIZE];
            INI_GetStr(sprite, kDescTable, name, key, q * 4, INI_NO_INDEX);
            if (INI_Failed()) break;
            const int x = INI_GetInt(kDescTable, name, key, q * 4 + 1, INI_NO_INDEX);
            if (INI_Failed()) continue;
            const int y = INI_GetInt(kDescTable, name, key, q * 4 + 2, INI_NO_INDEX);
            if (INI_Failed()) continue;
            const bool drawn = INI_GetBool(kDescTable, name, key, q * 4 + 3, INI_NO_INDEX);
            // INI_GetBool takes an index from 0 and HasValue a Lua position from 1, so both mean
            // the same value: for q = 1 the flag is index 7 and position 8.
            if (INI_Failed() || !HasValue(name, key, q * 4 + 4)) continue;
            if (d.element_count >= WIN_MAX_DESC_ELEMENTS) {
                if (!full_logged)
                    LOG_Message(LOG_ERROR, kModule, "WIN_Init",
                                "more than %i elements in sd window \"%s\", \"%s\" and later ones left out",
                                WIN_MAX_DESC_ELEMENTS, name, sprite);
                full_logged = true;
                continue;
            }
            WIN_DescElement& e = d.elements[d.element_count++];
            Copy(e.sprite_name, sprite);
            e.x = x;
            e.y = y;
            e.drawn = drawn;
        }
    }
    d.used = true;
    // Needs the sprite sets to be in memory already, as the shapes come from them.
    ComputeBox(d);
    return true;
}

// Reads each key of a global table into the next slot. The slot advances only when `read` gives
// true, so rejected entries leave no gaps and the filled rows run from 0 to the returned count.
int LoadTable(const char* table, int capacity, bool (*read)(int slot, const char* key)) {
    int count = 0;
    char key[INI_KEY_SIZE];
    for (int cont = 0;; cont = 1) {
        INI_NextGlobalKey(key, table, cont);
        if (INI_Failed()) break;
        if (count >= capacity) {
            LOG_Message(LOG_ERROR, kModule, "WIN_Init",
                        "%s windows array is overfilled: \"%s\" and later ones left out",
                        table == kResTable ? "res" : "sd", key);
            break;
        }
        if (read(count, key)) count += 1;
    }
    return count;
}

bool ReadResAt(int slot, const char* key) {
    ReadRes(WIN_Resources[slot], key);
    return true;
}

bool ReadDescAt(int slot, const char* key) {
    if (ReadDesc(WIN_Descs[slot], key)) return true;
    ClearDesc(WIN_Descs[slot]);  // the entry stays free for the next description
    return false;
}

// A shape's place is window plus element plus shape offset: a window at x 100, an element at 10
// and a rectangle at 5 test from x 115. Elements with `drawn` off are tested too, so they can
// serve as unseen hit areas.
bool InAnyShape(const WIN_Window& w, const WIN_Desc& d, const WIN_Res& r, int px, int py) {
    for (int i = 0; i < d.element_count; ++i) {
        const int k = w.res_element[i];
        if (k < 0 || k >= r.element_count) continue;
        const WIN_ResElement& e = r.elements[k];
        const int ex = w.x + d.elements[i].x;
        const int ey = w.y + d.elements[i].y;
        for (int j = 0; j < e.rect_count; ++j) {
            const WIN_Rect& s = e.rects[j];
            if (CAL_IsPointInRect(px, py, ex + s.x, ey + s.y, s.w, s.h)) return true;
        }
        for (int j = 0; j < e.circle_count; ++j) {
            const WIN_Circle& c = e.circles[j];
            if (CAL_IsPointInCircle(px, py, ex + c.x, ey + c.y, c.r)) return true;
        }
    }
    return false;
}

// Turns pointer and button into the window's flags for one frame. The event flags are cleared
// first, so each lasts until the next WIN_Update of this window.
void Input(WIN_Window& w, const WIN_Desc& d) {
    w.over = false;
    w.released_outside = w.drag_began = w.drag_ended = false;
    const int px = CUR_GetX();
    const int py = CUR_GetY();
    const int set = WIN_FindRes(w.res_name);
    if (set >= 0) w.over = InAnyShape(w, d, WIN_Resources[set], px, py);

    if (ACT_IsDown(w.act)) {
        // Set wherever the pointer is, so a later release off the window is reported even when the
        // press began elsewhere. It comes before the movable test because fixed windows report
        // that release too.
        w.pressed = true;
        if (!w.movable) return;
        if (w.drag_armed) {
            // The first held frame over the window only arms the drag and notes the pointer; the
            // next one starts it, whether or not the pointer has moved. Armed at x 200 and held at
            // 207, the window moves by 7. Once armed, the pointer need not stay over the window,
            // so a fast move does not lose it.
            if (!w.drag_moving) {
                w.drag_moving = true;
                w.drag_began = true;
            }
            w.x += px - w.last_x;
            w.y += py - w.last_y;
        } else {
            // A button held elsewhere and then moved onto the window arms the drag too.
            if (!w.over) return;
            w.drag_armed = true;
        }
        w.last_x = px;
        w.last_y = py;
        return;
    }
    if (w.pressed) {
        w.pressed = false;
        if (!w.over) w.released_outside = true;
    }
    if (w.movable && w.drag_armed) {
        w.drag_armed = false;
        w.drag_moving = false;
        // Also set when the button was held for a single frame, so an end can come without a
        // `drag_began` before it.
        w.drag_ended = true;
        // The borders are applied at release, so a window may pass them during the drag. The
        // number is found from the slot's address, which means `w` must be an element of
        // WIN_Windows.
        WIN_CheckMovableBorders(static_cast<int>(&w - WIN_Windows));
    }
}

// Whether a live window other than `skip` uses the set.
bool SetInUse(const char* res_name, int skip) {
    for (int i = 0; i < WIN_MAX_WINDOWS; ++i)
        if (i != skip && WIN_Windows[i].used && std::strcmp(WIN_Windows[i].res_name, res_name) == 0) return true;
    return false;
}

// Whether a loaded set other than `skip` holds the sprite.
bool SpriteInOtherSet(VID_SpriteId sprite, int skip) {
    for (int i = 0; i < WIN_MAX_RES; ++i) {
        const WIN_Res& r = WIN_Resources[i];
        if (i == skip || !r.used || !r.loaded) continue;
        for (int k = 0; k < r.element_count; ++k)
            if (r.elements[k].sprite == sprite) return true;
    }
    return false;
}

}  // namespace

int WIN_Init() {
    for (WIN_Res& r : WIN_Resources) ClearRes(r);
    for (WIN_Desc& d : WIN_Descs) ClearDesc(d);
    for (WIN_Window& w : WIN_Windows) ClearWindow(w);
    // Sets come before descriptions, because reading a description measures its box from the
    // shapes of its set.
    const int sets = LoadTable(kResTable, WIN_MAX_RES, ReadResAt);
    LOG_Message(LOG_INFO, kModule, "WIN_Init", "%i res windows has been loaded", sets);
    const int descs = LoadTable(kDescTable, WIN_MAX_DESC, ReadDescAt);
    LOG_Message(LOG_INFO, kModule, "WIN_Init", "%i sd windows has been loaded", descs);
    return 1;
}

WIN_Num WIN_Add(const char* desc_name, int x, int y, bool centre) {
    const int d = WIN_FindDesc(desc_name);
    if (d < 0) {
        LOG_Message(LOG_ERROR, kModule, "WIN_Add", "sd window \"%s\" has not been found", desc_name ? desc_name : "");
        return -1;
    }
    return WIN_Add2(d, x, y, centre);
}

// Loads the set's sprites if needed, fills a free slot and gives its number, or -1 on failure. The
// slot is marked used only after every step that can fail, so a failed add just clears the effects
// and names it had written and the slot stays free.
WIN_Num WIN_Add2(int desc, int x, int y, bool centre) {
    if (desc < 0 || desc >= WIN_MAX_DESC || !WIN_Descs[desc].used) {
        LOG_Message(LOG_ERROR, kModule, "WIN_Add2", "wrong num [%i]", desc);
        return -1;
    }
    const WIN_Desc& d = WIN_Descs[desc];
    const int set = WIN_FindRes(d.res_name);
    if (set < 0) {
        LOG_Message(LOG_ERROR, kModule, "WIN_Add2", "res window \"%s\" has not been found", d.res_name);
        return -1;
    }
    if (!WIN_Resources[set].loaded && !WIN_LoadGraphics(d.res_name)) return -1;

    int num = -1;
    for (int i = 0; i < WIN_MAX_WINDOWS && num < 0; ++i)
        if (!WIN_Windows[i].used) num = i;
    if (num < 0) {
        LOG_Message(LOG_ERROR, kModule, "WIN_Add2", "array is overfilled");
        return -1;
    }
    WIN_Window& w = WIN_Windows[num];
    Copy(w.desc_name, d.name);
    Copy(w.res_name, d.res_name);
    w.x = d.start_x;
    w.y = d.start_y;
    w.movable = d.movable;
    w.check_borders = d.check_borders;
    // Only -1000 for both coordinates keeps the description's start position; a single -1000 is
    // taken as a real coordinate.
    if (!(x == -1000 && y == -1000)) {
        w.x = x;
        w.y = y;
    }
    const WIN_Res& r = WIN_Resources[set];
    for (int i = 0; i < d.element_count; ++i) {
        const int k = WIN_FindResElement(d.res_name, d.elements[i].sprite_name);
        if (k < 0) {
            LOG_Message(LOG_ERROR, kModule, "WIN_Add2", "incorrent element name [%i] \"%s\" of sd window \"%s\"", i,
                        d.elements[i].sprite_name, d.name);
            for (int j = 0; j < i; ++j) w.fx[j] = CFX();
            w.desc_name[0] = w.res_name[0] = '\0';
            return -1;
        }
        // The element's index in the set is kept, so hit tests and drawing need no search by name
        // each frame.
        w.res_element[i] = k;
        w.fx[i].StartFromSprite(r.elements[k].sprite, -1000);
    }
    // Every window has its own act for the left button, deleted with it in WIN_Delete.
    w.act = ACT_Create(0);
    if (w.act < 0) {
        for (int j = 0; j < d.element_count; ++j) w.fx[j] = CFX();
        w.desc_name[0] = w.res_name[0] = '\0';
        return -1;
    }
    ACT_Add(w.act, INPUT_MOUSE, INPUT_MOUSE_LEFT);
    // The borders are the screen size at this moment; code in this file does not update them
    // afterwards.
    w.border_left = 0;
    w.border_top = 0;
    w.border_w = MAIN_ScreenW;
    w.border_h = MAIN_ScreenH;
    ClearPointer(w);
    w.used = true;
    if (centre) {
        // Puts the middle of the box, not the window position, on the given point. With x 400,
        // box_x 10 and box_w 100, the window goes to 340 and the box spans 350 to 450.
        w.x -= d.box_x + d.box_w / 2;
        w.y -= d.box_y + d.box_h / 2;
    }
    w.own = CFX();
    w.own.SetFramesEx(0, 0, 0, kFrameDelay, 0, 100, 1, MAIN_Params.win_appear_speed, 1);
    return num;
}

void WIN_Delete(WIN_Num num, bool release_graphics) {
    WIN_Window* w = Live(num, "WIN_Delete");
    if (!w) return;
    char res_name[WIN_NAME_SIZE];
    // The name is copied out first, because ClearWindow empties it and it is still needed to look
    // for other users of the set.
    Copy(res_name, w->res_name);
    ACT_Delete(w->act);
    ClearWindow(*w);
    if (release_graphics && !SetInUse(res_name, num)) WIN_DeleteGraphics(res_name);
}

// Moves the element effects on, reads the pointer, then steps the window's own appear or vanish
// counter and returns that step's result. False is also the answer for a wrong number or a lost
// description.
bool WIN_Update(WIN_Num num) {
    WIN_Window* w = Live(num, "WIN_Update");
    if (!w) return false;
    const int d = WIN_FindDesc(w->desc_name);
    if (d < 0) return false;
    for (int i = 0; i < WIN_Descs[d].element_count; ++i) {
        CFX& fx = w->fx[i];
        fx.Update(-1);
        // Element effects run for as long as the window lives.
        if (fx.IsFinished()) fx.Reload();
    }
    Input(*w, WIN_Descs[d]);
    return w->own.Update(-1);
}

int WIN_Draw(WIN_Num num, int mode) {
    WIN_Window* w = Live(num, "WIN_Draw");
    if (!w) return 0;
    const int desc = WIN_FindDesc(w->desc_name);
    const int set = WIN_FindRes(w->res_name);
    if (desc < 0 || set < 0) return 0;
    const WIN_Desc* d = &WIN_Descs[desc];
    // Mode 1 dims what is already on the screen, so it is drawn before the elements. It borrows
    // the first transition tile and is skipped when that tile is not loaded.
    if (mode == 1 && SCRCONV.tiles[0].loaded) {
        const VID_SpriteId tile = SCRCONV.tiles[0].sprite;
        int colors[16];
        for (int& c : colors) c = -1000;
        colors[0] = MAIN_Params.dim_alpha;
        colors[1] = MAIN_Params.dim_red;
        colors[2] = MAIN_Params.dim_green;
        colors[3] = MAIN_Params.dim_blue;
        VID_SetSpriteColor(tile, colors);
        VID_Draw(tile, 0, 0, 0);
        // The tile is shared, so the dimming colour must not stay on it after this draw.
        colors[0] = colors[1] = colors[2] = colors[3] = 255;
        VID_SetSpriteColor(tile, colors);
    }
    const WIN_Res& r = WIN_Resources[set];
    for (int i = 0; i < d->element_count; ++i) {
        const WIN_DescElement& e = d->elements[i];
        if (!e.drawn) continue;
        const int k = w->res_element[i];
        // The kept index is checked against the name again, so a set that has changed since the
        // window was added is not drawn with wrong sprites. A mismatch stops the drawing; elements
        // before it are already on the screen.
        if (k < 0 || k >= r.element_count || std::strcmp(r.elements[k].sprite_name, e.sprite_name) != 0) return 0;
        const CFX& fx = w->fx[i];
        VID_DrawEx(r.elements[k].sprite, static_cast<float>(w->x + e.x), static_cast<float>(w->y + e.y),
                   fx.GetCounter(), fx.GetHScale(), fx.GetVScale(), fx.GetAngle(), fx.GetAlpha(), fx.GetRed(),
                   fx.GetGreen(), fx.GetBlue());
    }
    return 1;
}

// Only restarts the window's own counter. The window stays live, still takes input and can still
// be drawn until WIN_Delete is called.
void WIN_Vanish(WIN_Num num) {
    WIN_Window* w = Live(num, "WIN_Vanish");
    if (!w) return;
    // Backward from frame 0: it wraps to the last frame and is done when back on 0.
    w->own.SetFramesEx(0, 1, 0, kFrameDelay, 0, 0, 1, MAIN_Params.win_vanish_speed, 1);
}

int WIN_LoadGraphics(const char* res_name) {
    const int set = WIN_FindRes(res_name);
    if (set < 0) {
        LOG_Message(LOG_ERROR, kModule, "WIN_LoadGraphics", "res window \"%s\" has not been found",
                    res_name ? res_name : "");
        return 0;
    }
    WIN_Res& r = WIN_Resources[set];
    if (r.loaded) return 1;
    for (int k = 0; k < r.element_count; ++k) {
        WIN_ResElement& e = r.elements[k];
        e.sprite = VID_LoadSprite(e.sprite_name);
        if (e.sprite < 0) {
            LOG_Message(LOG_ERROR, kModule, "WIN_LoadGraphics", "sprite \"%s\" has not been loaded", e.sprite_name);
            // The set stays marked as not loaded, so the next call begins again with the first
            // element.
            return 0;
        }
    }
    r.loaded = true;
    return 1;
}

int WIN_DeleteGraphics(const char* res_name) {
    const int set = WIN_FindRes(res_name);
    if (set < 0) {
        LOG_Message(LOG_ERROR, kModule, "WIN_DeleteGraphics", "res window \"%s\" has not been found",
                    res_name ? res_name : "");
        return 0;
    }
    WIN_Res& r = WIN_Resources[set];
    if (!r.loaded) return 1;
    // Unmarked before the loop, so the set no longer counts as a loaded holder of its sprites.
    r.loaded = false;
    for (int k = 0; k < r.element_count; ++k) {
        const VID_SpriteId sprite = r.elements[k].sprite;
        if (sprite < 0) continue;
        // A sprite named twice in this set, or also held by another loaded set, is one
        // row of the sprite table: it goes once, and only when nothing else still draws it.
        bool earlier = false;
        // For sprites 7, 7, 9 the first 7 and the 9 may be deleted, and the second 7 is skipped as
        // seen earlier.
        for (int j = 0; j < k && !earlier; ++j) earlier = r.elements[j].sprite == sprite;
        if (!earlier && !SpriteInOtherSet(sprite, set)) VID_DeleteSprite(sprite);
    }
    // Cleared in a second pass, because the search for earlier duplicates above still needs the
    // old ids.
    for (int k = 0; k < r.element_count; ++k) r.elements[k].sprite = -1;
    return 1;
}

// Gives the current position, including any drag or centring, not the start position of the
// description. A wrong number gives 0, which can also be a real position.
int WIN_GetStartX(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_GetStartX");
    return w ? w->x : 0;
}

int WIN_GetStartY(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_GetStartY");
    return w ? w->y : 0;
}

int WIN_GetDescW(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_GetDescW");
    if (!w) return 0;
    const WIN_Desc* d = DescOf(*w, "WIN_GetDescW");
    return d ? d->box_w : 0;
}

int WIN_GetDescH(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_GetDescH");
    if (!w) return 0;
    const WIN_Desc* d = DescOf(*w, "WIN_GetDescH");
    return d ? d->box_h : 0;
}

// Reports a flag set by the last WIN_Update, so it should be read after that call in the same
// frame.
bool WIN_IsCursorUpOutOfWindow(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_IsCursorUpOutOfWindow");
    return w && w->released_outside;
}

bool WIN_IsMovableDown(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_IsMovableDown");
    return w && w->drag_began;
}

// True from the second held frame of a drag until release, unlike the start and end events, which
// last for one update.
bool WIN_IsMovableWork(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_IsMovableWork");
    return w && w->drag_moving;
}

bool WIN_IsMovableUp(WIN_Num num) {
    const WIN_Window* w = Live(num, "WIN_IsMovableUp");
    return w && w->drag_ended;
}

// Drops the drag where the window stands: this call raises no end event and does not apply the
// borders.
void WIN_ForbidMovable(WIN_Num num) {
    WIN_Window* w = Live(num, "WIN_ForbidMovable");
    if (!w) return;
    w->drag_armed = false;
    w->drag_moving = false;
}

// Pushes the window back so that its box, not its position, lies within the borders. With borders
// 0 to 800, box_x 10 and box_w 100, x -50 becomes -10 and x 750 becomes 690. Windows whose
// description turns border checks off are left alone.
void WIN_CheckMovableBorders(WIN_Num num) {
    WIN_Window* w = Live(num, "WIN_CheckMovableBorders");
    if (!w) return;
    const WIN_Desc* d = DescOf(*w, "WIN_CheckMovableBorders");
    if (!d || !w->check_borders) return;
    const int bx = d->box_x, by = d->box_y, bw = d->box_w, bh = d->box_h;
    if (w->x + bx < w->border_left) w->x = w->border_left - bx;
    if (w->y + by < w->border_top) w->y = w->border_top - by;
    // Right and bottom last: a window larger than the borders ends up aligned right and bottom.
    if (w->x + bx + bw > w->border_left + w->border_w) w->x = w->border_left + w->border_w - bw - bx;
    if (w->y + by + bh > w->border_top + w->border_h) w->y = w->border_top + w->border_h - bh - by;
}

int WIN_FindDesc(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < WIN_MAX_DESC; ++i)
        if (WIN_Descs[i].used && std::strcmp(WIN_Descs[i].name, name) == 0) return i;
    return -1;
}

int WIN_FindRes(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < WIN_MAX_RES; ++i)
        if (WIN_Resources[i].used && std::strcmp(WIN_Resources[i].name, name) == 0) return i;
    return -1;
}

// Gives the first element with that sprite name, so when a set names a sprite twice, the shapes of
// the later entry are not reached through this search.
int WIN_FindResElement(const char* res_name, const char* sprite_name) {
    const int set = WIN_FindRes(res_name);
    if (set < 0 || !sprite_name) return -1;
    const WIN_Res& r = WIN_Resources[set];
    for (int k = 0; k < r.element_count; ++k)
        if (std::strcmp(r.elements[k].sprite_name, sprite_name) == 0) return k;
    return -1;
}
