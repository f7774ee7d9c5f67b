// The tip window (screen 8): one record of a8_tip_data with its texts,
// pictures and layout, shown over the running level, placed by the quadrant
// of the spot it points at with an arrow, closed by OK, Esc or a click
// outside it, with a box that switches all tips off.
#include "game/screens/a8_tip.h"

#include <lua.hpp>

#include <cstring>
#include <string>

#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/gui/fnt_static.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/win.h"
#include "engine/input/act.h"
#include "engine/input/cur.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/board/a1_state.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_actions.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_profile.h"

namespace {

constexpr int kScreen = 8;
// The cap bounds both the array and the reading loop, so entries of a record past the twentieth
// are never read.
constexpr int kTexts = 20;
constexpr int kImages = 5;
constexpr int kTextSize = 1000;  // 999 characters and the end
// Same value as the defaults in tip_request: a coordinate equal to it means the caller gave no
// point.
constexpr int kNone = -1000;

// One line of prose; x and y are offsets from the window's corner, and align already holds the
// printer's value (1 or 2), not the record's.
struct TipText {
    char font[kTextSize];
    char text[kTextSize];
    int x, y, align;
};
struct TipImage {
    char sprite[kTextSize];
    int x, y;
    CFXSprite picture;
    bool own;  // loaded by the tip, so the tip frees it
};

dialog_window g_dialog = dialog_window_of(kScreen, nullptr, nullptr, nullptr);
int g_tip = 0;
// Read from the record at opening and used at closing, where it decides whether the tip's flag in
// the profile is cleared.
bool g_show_always = false;
bool g_has_arrow = false;
// Screen coordinates, unlike the texts and pictures: the arrow keeps pointing at its spot when the
// window is dragged.
int g_arrow_x = 0, g_arrow_y = 0;
int g_arrow_angle = 0;
TipText g_texts[kTexts];
int g_text_count = 0;
TipImage g_images[kImages];
int g_image_count = 0;
CFXSprite g_arrow;
// The arrow is loaded with the first tip and kept for later ones; FreeImages leaves it alone.
bool g_arrow_loaded = false;
CFX g_arrow_fx;
// Sum of the frame deltas since the window opened, compared with g_close_by_click_time.
int g_open_time = 0;
bool g_close_by_click = false;
int g_close_by_click_time = 0;
bool g_check = false;
CGuiButton g_ok;
CGuiCheck g_show;

// ---------------------------------------------------------------------------
// Reading the tip record
// ---------------------------------------------------------------------------

KVLE_LuaValue TipData() { return a0_gamedata.GetGlobal("a8_tip_data"); }
// A missing key ends in a KVLE_LuaError, which callers must catch.
KVLE_LuaValue Common(const char* key) { return TipData().IndexByName("COMMON").IndexByName(key); }

// A record's flag; a missing one is false.
bool Flag(const KVLE_LuaValue& record, const char* key) {
    try {
        return record.IndexByName(key).ToBool();
    } catch (const KVLE_LuaError&) {
        return false;
    }
}

struct Pair {
    int x, y;
};
// Filled by Prepare, because the button it places exists only once a8_open has its window.
Pair g_ok_pos{0, 0};
Pair CommonPair(const char* key) {
    const KVLE_LuaValue v = Common(key);
    return {v.IndexByInt(1).ToInt(), v.IndexByInt(2).ToInt()};
}

// Each entry is read straight into the next free slot, and the count grows only after its last
// field. If the third entry breaks off halfway, its slot holds leftovers but the count stays 2, so
// drawing never reaches it.
void ReadTexts(const KVLE_LuaValue& record, Pair start, const char* font) {
    g_text_count = 0;
    try {
        const KVLE_LuaValue texts = record.IndexByName("texts");
        for (int i = 1; i <= kTexts; ++i) {
            const KVLE_LuaValue e = texts.IndexByInt(i);
            TipText& t = g_texts[g_text_count];
            e.IndexByInt(1).ToString(t.font);
            t.x = e.IndexByInt(2).ToInt();
            t.y = e.IndexByInt(3).ToInt();
            // The record's 0 becomes 1 and any other number becomes 2.
            t.align = e.IndexByInt(4).ToInt() == 0 ? 1 : 2;
            e.IndexByInt(5).ToString(t.text);
            if (t.font[0] == '\0') MAIN_CopyText(t.font, sizeof t.font, font);
            // -1 stands for the common start, on each axis separately, so a text cannot be placed
            // at an offset of exactly -1.
            if (t.x == -1) t.x = start.x;
            if (t.y == -1) t.y = start.y;
            ++g_text_count;
        }
    } catch (const KVLE_LuaError&) {
        // The list ends at its first missing or incomplete entry.
    }
}

// Works like ReadTexts: the list ends at its first bad entry. Only name and place are set here;
// LoadImages fills in the picture and who owns it.
void ReadImages(const KVLE_LuaValue& record) {
    g_image_count = 0;
    try {
        const KVLE_LuaValue images = record.IndexByName("images");
        for (int i = 1; i <= kImages; ++i) {
            const KVLE_LuaValue e = images.IndexByInt(i);
            TipImage& m = g_images[g_image_count];
            e.IndexByInt(1).ToString(m.sprite);
            m.x = e.IndexByInt(2).ToInt();
            m.y = e.IndexByInt(3).ToInt();
            ++g_image_count;
        }
    } catch (const KVLE_LuaError&) {
    }
}

// ---------------------------------------------------------------------------
// The tip's pictures
// ---------------------------------------------------------------------------

bool SpriteExists(const char* name) {
    for (const VID_Sprite& s : VID_Sprites)
        if (s.used && std::strcmp(s.name, name) == 0) return true;
    return false;
}

// Frees the pictures the tip loaded; a picture that was there before (a
// board sprite named by a tip) stays for its owner.
void FreeImages() {
    for (int i = 0; i < g_image_count; ++i) {
        TipImage& m = g_images[i];
        if (m.own) m.picture.Free();
        m.picture = CFXSprite();
        m.own = false;
    }
    // With the count at zero a second call does nothing.
    g_image_count = 0;
}

// Stops at the first picture that fails and leaves the earlier ones loaded; the caller must then
// run FreeImages, as a8_open does.
bool LoadImages() {
    for (int i = 0; i < g_image_count; ++i) {
        TipImage& m = g_images[i];
        // Asked before Load, since the question is whether the picture was there before this tip
        // wanted it.
        m.own = !SpriteExists(m.sprite);
        if (!m.picture.Load(m.sprite)) {
            // Nothing was loaded, so FreeImages must not try to free it.
            m.own = false;
            return false;
        }
    }
    // Needed even by a tip without an arrow: if this load fails, that tip is dropped too.
    if (!g_arrow_loaded) {
        if (!g_arrow.Load("a8_arrow")) return false;
        g_arrow_loaded = true;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------

// The record's own target, [2] and [3] of arrow_xy, each defaulting to the
// screen centre.
int OwnTarget(const KVLE_LuaValue& record, int n, int fallback) {
    try {
        return record.IndexByName("arrow_xy").IndexByInt(n).ToInt();
    } catch (const KVLE_LuaError&) {
        return fallback;
    }
}

// Reads what the window needs and works out where it goes; false when a
// common key is missing (nothing has been turned on yet).
bool Prepare(const KVLE_LuaValue& record, tip_request r, char (&layout)[WIN_NAME_SIZE], int& x, int& y) {
    try {
        // Read first, so the common layout must exist even when the record names its own.
        char default_layout[WIN_NAME_SIZE];
        Common("window").ToString(default_layout);
        int tx = r.x, ty = r.y;
        // One missing coordinate discards both: a request for (300, -1000) takes x and y from the
        // record, or the screen centre where that has none.
        if (tx == kNone || ty == kNone) {
            tx = OwnTarget(record, 2, MAIN_ScreenW / 2);
            ty = OwnTarget(record, 3, MAIN_ScreenH / 2);
        }
        try {
            g_has_arrow = record.IndexByName("arrow_xy").IndexByInt(1).ToBool();
        } catch (const KVLE_LuaError&) {
            g_has_arrow = false;
        }
        try {
            record.IndexByName("window").ToString(layout);
        } catch (const KVLE_LuaError&) {
            MAIN_CopyText(layout, sizeof layout, default_layout);
        }

        // On a 1024 x 768 screen the target (700, 200) lies right of 512 and above 384, giving
        // quadrant 2. The number then picks the arrow's angle and the window's offset.
        const int q = a8_quadrant(tx, ty, MAIN_ScreenW, MAIN_ScreenH);
        const Pair pointer = CommonPair("arrow_pointer_d");
        g_arrow_x = tx + pointer.x;
        g_arrow_y = ty + pointer.y;
        g_arrow_angle = Common("arrow_angle").IndexByInt(q).ToInt();
        const std::string corner_key = "arrow_d_" + std::to_string(q);
        const Pair d = CommonPair(corner_key.c_str());

        if (g_has_arrow) {
            // Added once only to learn its size.
            const WIN_Num probe = WIN_Add(layout, 0, 0, false);
            if (probe < 0) return false;
            const int w = WIN_GetDescW(probe), h = WIN_GetDescH(probe);
            WIN_Delete(probe, false);
            // For a target in the right half the window extends to the left, so its width is taken
            // off. With the arrow at 700, an offset of -20 and a width of 300, x is 380 and the
            // right edge lands at 680.
            x = g_arrow_x + d.x - (q == 2 || q == 3 ? w : 0);
            // The same for the lower half, where the window extends upwards by its height.
            y = g_arrow_y + d.y - (q == 3 || q == 4 ? h : 0);
        } else {
            x = tx;
            y = ty;
        }

        g_ok_pos = CommonPair("button_ok_xy");
        const Pair start = CommonPair("text_start_xy");
        char font[kTextSize];
        Common("font").ToString(font);
        ReadTexts(record, start, font);
        ReadImages(record);
        const KVLE_LuaValue common = TipData().IndexByName("COMMON");
        g_close_by_click = Flag(common, "is_close_by_click");
        g_check = Flag(common, "is_check");
        try {
            g_close_by_click_time = common.IndexByName("close_by_click_time").ToInt();
        } catch (const KVLE_LuaError&) {
            // Without a delay, a click outside counts as soon as any time has passed.
            g_close_by_click_time = 0;
        }
        return true;
    } catch (const KVLE_LuaError&) {
        return false;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The screen
// ---------------------------------------------------------------------------

int a8_quadrant(int x, int y, int screen_w, int screen_h) {
    // Integer halves: for an odd width of 1025 the centre line is 512.
    const int cx = screen_w / 2, cy = screen_h / 2;
    if (x > cx && y < cy) return 2;
    if (x > cx && y > cy) return 3;
    if (x < cx && y > cy) return 4;
    return 1;
}

// Everything that can fail comes before the board is paused. Data is read first, with no screen
// on; then the screen goes on, and pictures and window are made, which a failure undoes.
int a8_open(tip_request r) {
    if (r.tip < 0 || r.tip >= A0_TIPS) return 0;
    try {
        char name[WIN_NAME_SIZE];
        // Lua lists start at 1, so tip 0 is the first name.
        Common("names").IndexByInt(r.tip + 1).ToString(name);
        const KVLE_LuaValue record = TipData().IndexByName(name);
        if (!lua_istable(a0_gamedata.Lua(), record.Index())) return 0;  // no such tip
        const bool not_off = Flag(record, "is_not_off");
        g_show_always = Flag(record, "is_show_always");
        g_tip = r.tip;
        // Answers success without a window; a8_close never runs, so the tip's flag in the profile
        // stays as it was.
        if (!a0_profile.is_show_tips && !not_off) return 1;

        char layout[WIN_NAME_SIZE];
        int x = 0, y = 0;
        if (!Prepare(record, r, layout, x, y)) return 0;

        MAIN_ScreenOn(kScreen);
        a0_screen_loaded[kScreen] = 1;
        // A tip whose pictures fail is dropped as if it had not been asked for.
        const WIN_Num window = LoadImages() ? WIN_Add(layout, x, y, !g_has_arrow) : -1;
        if (window < 0) {
            // Also covers a window that failed after all pictures had loaded.
            FreeImages();
            MAIN_ScreenOff(kScreen);
            return 0;
        }
        g_dialog.window = window;
        g_dialog.opening = true;
        g_dialog.closing = false;
        g_dialog.effect.StartByName("window_open", -1000, -1000, -1000, -1000);
        CUR_SetNum("cursor_menu");

        g_ok.Create("a8_ok", window, -1000, -1000);
        g_ok.SetPos(g_ok_pos.x, g_ok_pos.y);
        g_show.Create("a8_show", window, -1000, -1000);
        // The box is the inverse of the setting: ticked (1) when tips are off.
        g_show.SetState(a0_profile.is_show_tips ? 0 : 1);

        SND_Play("tip", -1000);
        // Only now that the window is up does the board's turn wait for it.
        a1_board_paused = true;
        a1_turn_state = A1_TURN_FALL;
        g_open_time = 0;
        g_arrow_fx.StartByName("a8_arrow", -1000, -1000, -1000, -1000);
        MAIN_ResetTimer();
        return 1;
    } catch (const KVLE_LuaError&) {
        return 0;
    }
}

int a8_input() {
    dialog_window& d = g_dialog;
    // Ignoring input during both animations keeps a closing window from starting its close again.
    if (d.opening || d.closing) return 1;
    if (ACT_IsUp(a0_act_cancel)) {
        a8_begin_close();
        return 1;
    }
    if (WIN_IsMovableDown(d.window)) CUR_SetNum("cursor_menu_hand");
    if (WIN_IsMovableUp(d.window)) CUR_SetNum("cursor_menu");
    // While the window is being dragged, neither the controls nor a click outside are looked at.
    if (WIN_IsMovableWork(d.window)) return 1;

    g_ok.Update();
    if (g_ok.IsClicked()) {
        SND_Play("menu_in", -1000);
        a8_begin_close();
        return 1;
    }
    if (g_ok.IsMouseEnter()) {
        SND_Play("menu_move_normal", -1000);
        CUR_SetNum("cursor_menu_active");
    }
    if (g_ok.IsMouseLeave()) CUR_SetNum("cursor_menu");
    // A press on a control never drags the window.
    if (g_ok.IsHover()) WIN_ForbidMovable(d.window);

    // The delay must be exceeded, not just reached: with 500, a click at exactly 500 is ignored.
    if (g_close_by_click && g_open_time > g_close_by_click_time && WIN_IsCursorUpOutOfWindow(d.window)) {
        a8_begin_close();
        return 1;
    }
    if (g_check) {
        g_show.Update();
        if (g_show.IsClicked()) {
            SND_Play("menu_in", -1000);
            // A ticked box means tips off.
            a0_profile.is_show_tips = g_show.GetState() == 0;
        }
        if (g_show.IsMouseEnter()) {
            SND_Play("menu_move_normal", -1000);
            CUR_SetNum("cursor_menu_active");
        }
        if (g_show.IsMouseLeave()) CUR_SetNum("cursor_menu");
        if (g_show.IsHover()) WIN_ForbidMovable(d.window);
    }
    return 1;
}

int a8_update() {
    dialog_update(g_dialog, a8_close);
    // dialog_update is handed a8_close, which turns the screen off; after that there is no tip
    // left to advance.
    if (!MAIN_ScreenIsOn(kScreen)) return 1;
    g_open_time += MAIN_FrameDelta;
    g_arrow_fx.Update(-1);
    return 1;
}

int a8_draw() {
    dialog_window& d = g_dialog;
    const bool fading = d.opening || d.closing;
    // The effect's alpha applies to everything drawn until the reset below; without that reset,
    // later drawing would fade as well.
    if (fading) VID_SetGlobalColor(d.effect.GetAlpha(), 255, 255, 255);
    WIN_Draw(d.window, 0);
    if (g_has_arrow)
        g_arrow.DrawFull(static_cast<float>(g_arrow_x), static_cast<float>(g_arrow_y), g_arrow_fx.GetFrame(),
                         g_arrow_fx.GetHScale(), g_arrow_fx.GetVScale(), static_cast<float>(g_arrow_angle),
                         g_arrow_fx.GetAlpha(), 255, 255, 255);
    // Asked anew each frame, so texts and pictures follow a dragged window.
    const int wx = WIN_GetStartX(d.window), wy = WIN_GetStartY(d.window);
    for (int i = 0; i < g_image_count; ++i) g_images[i].picture.DrawAtInt(wx + g_images[i].x, wy + g_images[i].y);
    const FNT_Printer printer;
    // A tip's text is prose: the checked formatter prints a stray % as it stands.
    for (int i = 0; i < g_text_count; ++i) {
        const TipText& t = g_texts[i];
        printer.FNT_PrintfObj(wx + t.x, wy + t.y, t.font, t.align, t.text);
    }
    g_ok.Draw();
    if (g_check) g_show.Draw();
    if (fading) VID_ResetGlobalColor();
    return 1;
}

// Only starts the closing effect. Window and pictures must stay until a8_close, because a8_draw
// still shows them during the fade.
void a8_begin_close() {
    g_dialog.closing = true;
    g_dialog.effect.StartByName("window_close", -1000, -1000, -1000, -1000);
}

void a8_close() {
    WIN_Delete(g_dialog.window, false);
    g_dialog.window = -1;
    // Must happen before another tip is read: ReadImages zeroes the count, and pictures this tip
    // owns could then no longer be found to free.
    FreeImages();
    a1_board_paused = false;
    // The flag is cleared at closing, not at opening, and g_tip must still be the index that
    // a8_open checked.
    if (!g_show_always) a0_profile.is_tip[g_tip] = false;
    MAIN_ScreenOff(kScreen);
}
