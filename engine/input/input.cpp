// Keyboard and mouse input (see input.h).
#include "engine/input/input.h"

#include <cstring>

#include "engine/core/main.h"
#include "engine/input/cur.h"

// Drains the platform's event queue into INPUT_KeyState, which the acts read, and keeps the mouse
// position. INPUT_Update works in a fixed order: events, wheel, the keys forced up, the pointer,
// and last CUR_Update, which copies the position just read. This table turns the virtual-key code
// of an event into the engine index under which its state is stored. The system arrow counts as in
// use only while g_shown and g_allowed are both true. With MAIN_Hge null, no events are read and
// the pointer is neither read nor moved.
const int INPUT_Key[INPUT_KEYS] = {
    0x1B, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,  // 0..9
    0x30, 0xBD, 0xBB, 0x08, 0x09, 0x51, 0x57, 0x45, 0x52, 0x54,  // 10..19
    0x59, 0x55, 0x49, 0x4F, 0x50, 0xDB, 0xDD, 0x0D, 0x11, 0x41,  // 20..29
    0x53, 0x44, 0x46, 0x47, 0x48, 0x4A, 0x4B, 0x4C, 0xBA, 0xDE,  // 30..39
    0xC0, 0x10, 0xDC, 0x5A, 0x58, 0x43, 0x56, 0x42, 0x4E, 0x4D,  // 40..49
    0xBC, 0xBE, 0xBF, 0x10, 0x6A, 0x12, 0x20, 0x14, 0x70, 0x71,  // 50..59
    0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x90, 0x91,  // 60..69
    0x67, 0x68, 0x69, 0x6D, 0x64, 0x65, 0x66, 0x6B, 0x61, 0x62,  // 70..79
    0x63, 0x60, 0x6E, 0x7B, 0x7A, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B,  // 80..89
    0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B,  // 90..99
    0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x0D, 0x11, 0x7B, 0x7B, 0x7B,  // 100..109
    0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x6F, 0x7B, 0x12, 0x13, 0x24,  // 110..119
    0x26, 0x22, 0x25, 0x27, 0x23, 0x28, 0x21, 0x2D, 0x2E, 0x5B,  // 120..129
    0x5C, 0x5D, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x7B,  // 130..139
    0x7B, 0x7B, 0x7B, 0x7B,                                      // 140..143
};

int INPUT_KeyState[4][INPUT_STATES];

namespace {

int g_mouse_x = 0, g_mouse_y = 0;
float g_mouse_speed = 2.0f;
bool g_mouse_free = true;
bool g_shown = true;    // the player's choice
bool g_allowed = true;  // the current engine cursor's own flag
int g_wheel_up = 0, g_wheel_down = 0;

constexpr int kWheelCap = 15;

// Called after one of the two arrow flags is set, with the other one's value. Setting a flag to
// false hides the arrow at once; setting it to true shows the arrow only if the other is true, and
// otherwise leaves the state as it was.
void ApplyArrow(bool flag_just_set, bool other) {
    if (!MAIN_Hge) return;
    if (!flag_just_set)
        MAIN_Hge->System_SetState(HGE_STATE_HIDE_MOUSE, true);
    else if (other)
        MAIN_Hge->System_SetState(HGE_STATE_HIDE_MOUSE, false);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Keys that never read as down: the locks, F12, the Windows keys and the spare indices.
bool NeverDown(int i) {
    return i == 57 || i == 68 || i == 69 || i == 83 || (i >= 86 && i <= 104) || (i >= 107 && i <= 114) || i == 116 ||
           (i >= 129 && i <= 143);
}

void UpdateMouse() {
    if (!MAIN_Hge) return;
    const int w = MAIN_ScreenW, h = MAIN_ScreenH;
    float fx = 0, fy = 0;
    MAIN_Hge->Input_GetCursorPos(&fx, &fy);
    const int cx = static_cast<int>(fx), cy = static_cast<int>(fy);
    if (!MAIN_Windowed) {
        g_mouse_x = Clamp(cx, 0, w - 1);
        g_mouse_y = Clamp(cy, 0, h - 1);
        return;
    }
    // The frame's top-left corner is the client area's origin.
    if (cx > 0 && cx < w && cy > 0 && cy < h) {
        g_mouse_x = Clamp(cx, 0, w - 1);
        g_mouse_y = Clamp(cy, 0, h - 1);
        return;
    }
    // Outside the window a free pointer, or the system arrow, leaves the last position inside
    // standing.
    if (g_mouse_free || INPUT_IsSystemCursor()) return;
    // Hold the pointer one pixel inside the window.
    const int px = Clamp(cx, 1, w - 1), py = Clamp(cy, 1, h - 1);
    // The lower limit is 1 because the test above takes 0 as outside. With w = 800, a pointer at
    // -5 is put at 1 and reads as inside next frame; one at 900 is put at 799.
    g_mouse_x = Clamp(px, 0, w - 1);
    g_mouse_y = Clamp(py, 0, h - 1);
    INPUT_SetCursorPos(g_mouse_x, g_mouse_y);
}

}  // namespace

// Some codes stand in the table more than once and the first index wins: 0x0D is at 27 and 105, so
// its state is kept at 27.
int INPUT_IndexOfKey(int vk) {
    for (int i = 0; i < INPUT_KEYS; ++i)
        if (INPUT_Key[i] == vk) return i;
    return -1;
}

int INPUT_Init() {
    g_mouse_x = g_mouse_y = 0;
    g_mouse_speed = 2.0f;
    g_mouse_free = true;
    g_allowed = true;
    if (MAIN_Params.system_cursor == 1) {
        g_shown = true;
        ApplyArrow(true, g_allowed);
    } else {
        // Anything but 1 hides the arrow: the game's own cursor is drawn.
        g_shown = false;
        ApplyArrow(false, g_allowed);
    }
    // The position and g_allowed must be set before this call, since CUR_Init reads the one and
    // replaces the other with cursor 0's flag. Its result is not used: keys and mouse work without
    // cursors.
    CUR_Init();
    std::memset(INPUT_KeyState, 0, sizeof INPUT_KeyState);
    g_wheel_up = g_wheel_down = 0;
    return 1;
}

void INPUT_Update() {
    HgeInputEvent e;
    while (MAIN_Hge && MAIN_Hge->Input_GetEvent(&e)) {
        switch (e.type) {
            case HGE_EVENT_KEY_DOWN:
            case HGE_EVENT_KEY_UP: {
                const int i = INPUT_IndexOfKey(e.key);
                // Codes missing from INPUT_Key are dropped. The last event of a key in the queue
                // decides its state for the frame.
                if (i >= 0) INPUT_KeyState[INPUT_KEYBOARD][i] = e.type == HGE_EVENT_KEY_DOWN ? 1 : 0;
                break;
            }
            case HGE_EVENT_BUTTON_DOWN:
            case HGE_EVENT_BUTTON_UP: {
                const int code = e.key == HGE_BUTTON_LEFT     ? INPUT_MOUSE_LEFT
                                 : e.key == HGE_BUTTON_RIGHT  ? INPUT_MOUSE_RIGHT
                                 : e.key == HGE_BUTTON_MIDDLE ? INPUT_MOUSE_MIDDLE
                                                              : -1;
                if (code >= 0) INPUT_KeyState[INPUT_MOUSE][code] = e.type == HGE_EVENT_BUTTON_DOWN ? 1 : 0;
                break;
            }
            case HGE_EVENT_WHEEL:
                if (e.wheel > 0) {
                    g_wheel_up += e.wheel;
                    // Turning the wheel back discards notches still waiting in the other
                    // direction.
                    g_wheel_down = 0;
                } else if (e.wheel < 0) {
                    g_wheel_down -= e.wheel;
                    g_wheel_up = 0;
                }
                break;
            default:
                break;
        }
    }
    if (g_wheel_up > kWheelCap) g_wheel_up = kWheelCap;
    if (g_wheel_down > kWheelCap) g_wheel_down = kWheelCap;
    // One notch is spent per frame. Three notches in one event read as down for three frames, so
    // an act polled by ACT_IsDown reports three presses with a repeat time of 0, but one with -1.
    INPUT_KeyState[INPUT_MOUSE][INPUT_WHEEL_UP] = g_wheel_up > 0 ? (--g_wheel_up, 1) : 0;
    INPUT_KeyState[INPUT_MOUSE][INPUT_WHEEL_DOWN] = g_wheel_down > 0 ? (--g_wheel_down, 1) : 0;
    // Runs after the events, so that a lock key pressed this frame can't satisfy an any-key
    // binding.
    for (int i = 0; i < INPUT_KEYS; ++i)
        if (NeverDown(i)) INPUT_KeyState[INPUT_KEYBOARD][i] = 0;
    UpdateMouse();
    CUR_Update();
}

void INPUT_Free() {}

int INPUT_GetMouseX() { return g_mouse_x; }
int INPUT_GetMouseY() { return g_mouse_y; }

// Changes only the stored position; INPUT_SetCursorPos moves the pointer, from which the next
// update reads again.
void INPUT_SetMousePos(int x, int y) {
    g_mouse_x = Clamp(x, 0, MAIN_ScreenW - 1);
    g_mouse_y = Clamp(y, 0, MAIN_ScreenH - 1);
}

// Game pixels stand for the screen: the frame's top-left is the client area's origin.
void INPUT_SetCursorPos(int x, int y) {
    if (MAIN_Hge) MAIN_Hge->Input_SetMousePos(static_cast<float>(x), static_cast<float>(y));
}

void INPUT_ShowSystemCursor(bool show) {
    g_shown = show;
    ApplyArrow(show, g_allowed);
}

void INPUT_AllowSystemCursor(bool allow) {
    g_allowed = allow;
    ApplyArrow(allow, g_shown);
}

// While this is true the engine cursor isn't drawn, CUR_SetPos does nothing and the pointer isn't
// held in the window.
bool INPUT_IsSystemCursor() { return g_shown && g_allowed; }
void INPUT_SetMouseSpeed(float speed) { g_mouse_speed = speed < 0 ? 0 : speed; }
float INPUT_GetMouseSpeed() { return g_mouse_speed; }
void INPUT_SetMouseFree(bool free) { g_mouse_free = free; }
