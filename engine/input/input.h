// Keyboard and mouse input: the platform's event queue turned into key,
// button and wheel states by engine key index (0..143, in the order of the
// keyboard's scan codes), the mouse position in screen pixels, holding the
// mouse inside the window while the game's cursor is used, and the system
// arrow switch.
#pragma once

constexpr int INPUT_KEYS = 144;
constexpr int INPUT_STATES = 150;
constexpr int INPUT_ANY_KEY = -100;

enum INPUT_Device { INPUT_KEYBOARD = 1, INPUT_NO_DEVICE = 2, INPUT_MOUSE = 3 };
enum INPUT_MouseCode { INPUT_MOUSE_LEFT = 4, INPUT_MOUSE_RIGHT = 5, INPUT_MOUSE_MIDDLE = 6, INPUT_WHEEL_UP = 7, INPUT_WHEEL_DOWN = 8 };

extern const int INPUT_Key[INPUT_KEYS];  // engine key index -> Windows virtual-key code
extern int INPUT_KeyState[4][INPUT_STATES];

int INPUT_Init();
void INPUT_Update();
void INPUT_Free();
int INPUT_GetMouseX();
int INPUT_GetMouseY();
void INPUT_SetMousePos(int x, int y);
void INPUT_SetCursorPos(int x, int y);
void INPUT_ShowSystemCursor(bool show);
void INPUT_AllowSystemCursor(bool allow);
bool INPUT_IsSystemCursor();
void INPUT_SetMouseSpeed(float speed);
float INPUT_GetMouseSpeed();
void INPUT_SetMouseFree(bool free);
// The first engine index of a virtual-key code, -1 when it has none.
int INPUT_IndexOfKey(int vk);
