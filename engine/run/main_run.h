// Start-up, the frame function, the focus and exit hooks and the orderly
// shutdown: the one module that starts, drives and frees every layer of the
// engine. The state they fill in is in engine/core/main.h.
#pragma once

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
