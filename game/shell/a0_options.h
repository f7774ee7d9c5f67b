// Options: volumes, mouse sensitivity, game mode, cursor choice and the
// loading progress; read from and written to options.lua in the user-data
// folder.
#pragma once

constexpr int A0_MOUSE_STEPS = 10;
// Mouse sensitivity of steps 1..10 as stored in the file (entry 0 = step 1).
extern const float a0_mouse_steps[A0_MOUSE_STEPS];

struct A0_Options {
    int sound_volume = 50;
    int music_volume = 50;
    float mouse_sensitivity = 2.0f;
    int game_mode = 0;
    bool is_cursor_system = true;
    int loading_progress = 0;
};

extern A0_Options a0_options;

// The defaults of a first start; the cursor choice is applied at once.
void a0_set_option_defaults();
void a0_load_options();
void a0_save_options();
