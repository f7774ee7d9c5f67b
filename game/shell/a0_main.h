// The game's frame around the engine: program entry, the open, shutdown and
// close-request callbacks, and the loading ladder the start screen climbs.
#pragma once

constexpr int A0_SCREEN_LOADED_FLAGS = 500;
extern unsigned char a0_screen_loaded[A0_SCREEN_LOADED_FLAGS];

int WinMain(void* instance, void* prev_instance, char* command_line, int show_command);
int A0_Open();
int a0_shutdown(int exit_code);
bool a0_close_request();
int a0_loading_step();
// Fills the engine's callback table and sets the game's engine parameters.
void a0_configure_engine();
