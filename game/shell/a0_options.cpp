// Options (see a0_options.h). The file is Lua text, one statement a line,
// read as a user file; reading stops at the first missing or mistyped key and
// keeps what it read, and a value out of its range is skipped.
#include "game/shell/a0_options.h"

#include <cstdio>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/kvle_lua.h"
#include "engine/core/main_param.h"
#include "engine/input/input.h"
#include "game/shell/a0_user_file.h"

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
    const char* const name = "options.lua";
    const std::string path = a0_user_path(name);
    try {
        KVLE_LuaState file(KVLE_USER_FILE);
        file.DoFile(path.c_str());

        int step = 0;
        if (a0_take_int(file.GetGlobal("mouse_sen"), 1, A0_MOUSE_STEPS, name, "mouse_sen", &step))
            a0_options.mouse_sensitivity = a0_mouse_steps[step - 1];
        a0_take_int(file.GetGlobal("sound_volume"), 0, 100, name, "sound_volume", &a0_options.sound_volume);
        a0_take_int(file.GetGlobal("music_volume"), 0, 100, name, "music_volume", &a0_options.music_volume);
        a0_take_int(file.GetGlobal("game_mode"), 0, 0, name, "game_mode", &a0_options.game_mode);
        a0_options.is_cursor_system = file.GetGlobal("is_cursor_system").ToBool();
        INPUT_ShowSystemCursor(a0_options.is_cursor_system);
    } catch (const KVLE_LuaError& e) {
        // The rest keeps its defaults; the file itself is kept aside before the quit writes them.
        a0_keep_unreadable("a0_load_options", path, e);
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
