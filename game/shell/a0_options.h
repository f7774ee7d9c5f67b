// Options: volumes, mouse sensitivity, game mode, cursor choice and the loading progress. (Reading and writing options.lua come with the saves work.)
#pragma once

struct A0_Options {
    int sound_volume = 50;
    int music_volume = 50;
    float mouse_sensitivity = 2.0f;
    int game_mode = 0;
    bool is_cursor_system = true;
    int loading_progress = 0;
};

extern A0_Options a0_options;

void a0_load_options();
void a0_save_options();
