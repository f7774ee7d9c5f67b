// The engine's main module: single-instance guard, start-up, the frame
// function, the frame clock, per-screen flags, focus and exit hooks, and the
// orderly shutdown.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/main_callbacks.h"
#include "engine/core/main_param.h"
#include "platform/hge/hge.h"

constexpr int MAIN_SCREEN_IDS = 50;

extern HGE* MAIN_Hge;
extern void* MAIN_Hwnd;
extern void* MAIN_Instance;
extern std::int32_t MAIN_ScreenW;
extern std::int32_t MAIN_ScreenH;
extern std::int32_t MAIN_ScreenBpp;
extern bool MAIN_Windowed;
extern bool MAIN_QuitFlag;
// Cleared by MAIN_Close once the engine is shut down (set again by Q_Open):
// objects that outlive it, such as module statics, then leave it alone.
extern bool MAIN_EngineAlive;
extern std::int32_t MAIN_ExitCode;
extern bool MAIN_FocusLostFlag;
extern std::int32_t MAIN_FrameDelta;
extern bool MAIN_ScreenFlags[MAIN_SCREEN_IDS][3];

int MAIN_Run(void* instance, void* prev_instance, char* command_line, int show_command);
// The process's exit status after MAIN_Run: 0 after a normal end, 1 after a
// start-up that failed or a run stopped by a failure (one whose exit code
// said to save nothing).
int MAIN_ProcessStatus();
bool Q_Open(void* instance);
bool MAIN_Frame();
bool MAIN_Close();
bool MAIN_ExitHook();
bool MAIN_FocusLost();
bool MAIN_FocusGain();

void MAIN_ScreenInit();
void MAIN_ScreenOn(int id);
void MAIN_ScreenOff(int id);
bool MAIN_ScreenIsOn(int id);
bool MAIN_ScreenIsInputOn(int id);
bool MAIN_ScreenIsUpdateOn(int id);
bool MAIN_ScreenIsDrawOn(int id);

// The frame clock, in integer milliseconds of the system counter.
void MAIN_TimerInit();
void MAIN_UpdateTime();
void MAIN_ResetTimer();
void MAIN_TimerShutdown();
// The same steps at a given counter reading.
void MAIN_TimerInitAt(std::uint32_t now);
void MAIN_UpdateTimeAt(std::uint32_t now);
std::int32_t MAIN_GetFps();
std::int32_t MAIN_GetEngineTime();
void MAIN_Sleep(int ms);

// The user-data folder for a run: in release mode under the documents or
// application-data folder, else (or when neither can be written) "userdata"
// in the current directory, which is then created.
std::string MAIN_ChooseUserDir(bool release, const std::string& current_dir, const std::string& app_name);
