// The engine state every layer reads: the HGE interface, the window, the
// screen mode and the run flags. Start-up fills them in (engine/run).
#include "engine/core/main.h"

HGE* MAIN_Hge = nullptr;
void* MAIN_Hwnd = nullptr;
void* MAIN_Instance = nullptr;
std::int32_t MAIN_ScreenW = 0;
std::int32_t MAIN_ScreenH = 0;
std::int32_t MAIN_ScreenBpp = 0;
bool MAIN_Windowed = false;
bool MAIN_QuitFlag = false;
bool MAIN_EngineAlive = true;
std::int32_t MAIN_ExitCode = 0;
bool MAIN_FocusLostFlag = false;
