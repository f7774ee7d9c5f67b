// Input actions (acts): up to 1000 actions with up to eight key or mouse
// bindings each, polled once per frame for a press (with auto-repeat), a
// release or a double press.
#pragma once

constexpr int ACT_MAX = 1000;
constexpr int ACT_MAX_BINDINGS = 8;

using ACT_Act = int;

void ACT_Init();
ACT_Act ACT_Create(int repeat_ms);
void ACT_Delete(ACT_Act act);
int ACT_Add(ACT_Act act, int device, int key);
bool ACT_IsDown(ACT_Act act);
bool ACT_IsUp(ACT_Act act);
bool ACT_IsDoublePress(ACT_Act act);
void ACT_SetFirstRepeatTime(ACT_Act act, int ms);
void ACT_ResetFull(ACT_Act act);
void ACT_ResetAll();
