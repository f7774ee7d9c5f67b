// Options (see a0_options.h). The file is Lua text, one statement a line;
// reading stops at the first missing or mistyped key and keeps what it read.
#include "game/shell/a0_options.h"

#include <cstdio>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/main_param.h"
#include "engine/input/input.h"

const float a0_mouse_steps[A0_MOUSE_STEPS] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

A0_Options a0_options;

void a0_set_option_defaults() {
    a0_options.sound_volume = 50;
    a0_options.music_volume = 50;
    a0_options.mouse_sensitivity = 2.0f;
    a0_options.game_mode = 0;
    a0_options.is_cursor_system = MAIN_Params.system_cursor == 1;
    INPUT_ShowSystemCursor(a0_options.is_cursor_system);
}

void a0_load_options() {
    try {
        KVLE_LuaState file;
        file.DoFile((std::string(MAIN_Params.user_dir) + "/options.lua").c_str());

        const int step = file.GetGlobal("mouse_sen").ToInt();
        if (step >= 1 && step <= A0_MOUSE_STEPS) a0_options.mouse_sensitivity = a0_mouse_steps[step - 1];
        const int sound = file.GetGlobal("sound_volume").ToInt();
        if (sound >= 0 && sound <= 100) a0_options.sound_volume = sound;
        const int music = file.GetGlobal("music_volume").ToInt();
        if (music >= 0 && music <= 100) a0_options.music_volume = music;
        if (file.GetGlobal("game_mode").ToInt() == 0) a0_options.game_mode = 0;
        a0_options.is_cursor_system = file.GetGlobal("is_cursor_system").ToBool();
        INPUT_ShowSystemCursor(a0_options.is_cursor_system);
    } catch (const KVLE_LuaError&) {
        // A missing or broken file leaves the rest at its defaults.
    }
}

void a0_save_options() {
    int step = 1;
    for (int i = 0; i < A0_MOUSE_STEPS; ++i)
        if (a0_mouse_steps[i] == a0_options.mouse_sensitivity) step = i + 1;

    char line[64];
    std::snprintf(line, sizeof line, "mouse_sen = %i;", step);
    INI_SetStr(line);
    std::snprintf(line, sizeof line, "sound_volume = %i;", a0_options.sound_volume);
    INI_SetStr(line);
    std::snprintf(line, sizeof line, "music_volume = %i;", a0_options.music_volume);
    INI_SetStr(line);
    std::snprintf(line, sizeof line, "game_mode = %i;", a0_options.game_mode);
    INI_SetStr(line);
    INI_SetStr(a0_options.is_cursor_system ? "is_cursor_system = true;" : "is_cursor_system = false;");
    INI_SaveFile("options.lua");
}
