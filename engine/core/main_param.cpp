// Engine parameters with their built-in defaults.
#include "engine/core/main_param.h"

#include <cstring>

// The single parameter record, filled with defaults during static initialisation and then changed
// one field at a time by MAIN_SetParam. Texts go through MAIN_CopyText, which keeps them within
// their fields; numbers are stored as given.
MAIN_ParamValues MAIN_Params;

namespace {

// The record's text holds at most 254 characters before its NUL, whatever the caller left in it.
void CopyParamText(char* dest, int size, const MAIN_Param& p) {
    // Works on a copy whose last byte is forced to NUL, so the strlen in MAIN_CopyText stops
    // inside the array even if the caller filled all 255 bytes.
    char text[sizeof p.text];
    std::memcpy(text, p.text, sizeof text);
    text[sizeof text - 1] = '\0';
    MAIN_CopyText(dest, size, text);
}

// The constructor runs before main. A parameter set by another file's static initialiser could run
// earlier and be overwritten here, so set parameters from main onwards.
struct ParamDefaults {
    ParamDefaults() { MAIN_ResetParams(); }
} g_defaults;

}  // namespace

// A null source stores an empty text, and a size of zero or less leaves dest alone. With size 5,
// "abcdefg" is cut to "abcd" plus the NUL. The two buffers must not overlap, as memcpy is used.
void MAIN_CopyText(char* dest, int size, const char* src) {
    if (size <= 0) return;
    std::size_t n = src ? std::strlen(src) : 0;
    if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
    if (n) std::memcpy(dest, src, n);
    dest[n] = '\0';
}

// Sets every field of the record. A new field needs its default here as well as a case in
// MAIN_SetParam.
void MAIN_ResetParams() {
    MAIN_ParamValues& p = MAIN_Params;
    MAIN_CopyText(p.app_name, sizeof p.app_name, "q_engine_lib");
    MAIN_CopyText(p.title, sizeof p.title, "q_engine_lib");
    MAIN_CopyText(p.version, sizeof p.version, "0.0.0 build 0.0000.00.00");
    MAIN_CopyText(p.notice, sizeof p.notice, "a q_engine application");
    MAIN_CopyText(p.user_dir, sizeof p.user_dir, "userdata");
    p.screen_w = 800;
    p.screen_h = 600;
    p.screen_bpp = 16;
    p.windowed = true;
    p.fps = 60;
    p.release = false;
    p.log_fps = true;
    p.double_press_ms = 400;
    p.fade_out_ms = 3000;
    p.fade_in_ms = 5000;
    p.music_restart = 0;
    p.sound = true;
    p.system_cursor = 1;
    p.log_date = true;
    p.icon = -1;
    p.use_pack = false;
    MAIN_CopyText(p.pack_file, sizeof p.pack_file, "data.bee");
    p.dim_alpha = 128;
    p.dim_red = 0;
    p.dim_green = 0;
    p.dim_blue = 0;
    p.win_appear_speed = 4;
    p.win_vanish_speed = 4;
}

// Only the field of v that belongs to the id is read. A number left in value for a flag parameter
// is ignored, and the flag's own false is stored.
void MAIN_SetParam(int id, MAIN_Param v) {
    MAIN_ParamValues& p = MAIN_Params;
    switch (id) {
        case PARAM_APP_NAME: CopyParamText(p.app_name, sizeof p.app_name, v); break;
        case PARAM_TITLE: CopyParamText(p.title, sizeof p.title, v); break;
        case PARAM_VERSION: CopyParamText(p.version, sizeof p.version, v); break;
        case PARAM_NOTICE: CopyParamText(p.notice, sizeof p.notice, v); break;
        case PARAM_USER_DIR: CopyParamText(p.user_dir, sizeof p.user_dir, v); break;
        case PARAM_SCREEN_W: p.screen_w = v.value; break;
        case PARAM_SCREEN_H: p.screen_h = v.value; break;
        case PARAM_SCREEN_BPP: p.screen_bpp = v.value; break;
        case PARAM_WINDOWED: p.windowed = v.flag; break;
        case PARAM_FPS: p.fps = v.value; break;
        case PARAM_RELEASE: p.release = v.flag; break;
        case PARAM_LOG_FPS: p.log_fps = v.flag; break;
        case PARAM_DOUBLE_PRESS_MS: p.double_press_ms = v.value; break;
        case PARAM_FADE_OUT_MS: p.fade_out_ms = v.value; break;
        case PARAM_FADE_IN_MS: p.fade_in_ms = v.value; break;
        // Read from the flag, not from value, although the stored field is an integer.
        case PARAM_MUSIC_RESTART: p.music_restart = v.flag ? 1 : 0; break;
        case PARAM_SOUND: p.sound = v.flag; break;
        case PARAM_SYSTEM_CURSOR: p.system_cursor = v.value; break;
        case PARAM_LOG_DATE: p.log_date = v.flag; break;
        // Keeps the low 16 bits as a signed number: 65535 becomes -1, the same as the default.
        case PARAM_ICON: p.icon = static_cast<std::int16_t>(v.value & 0xFFFF); break;
        case PARAM_USE_PACK: p.use_pack = v.flag; break;
        case PARAM_PACK_FILE: CopyParamText(p.pack_file, sizeof p.pack_file, v); break;
        case PARAM_DIM_ALPHA: p.dim_alpha = v.value; break;
        case PARAM_DIM_RED: p.dim_red = v.value; break;
        case PARAM_DIM_GREEN: p.dim_green = v.value; break;
        case PARAM_DIM_BLUE: p.dim_blue = v.value; break;
        case PARAM_WIN_APPEAR_SPEED: p.win_appear_speed = v.value; break;
        case PARAM_WIN_VANISH_SPEED: p.win_vanish_speed = v.value; break;
        // The unused ids between the groups, such as 12 to 14 and 25 to 28, end here.
        default: break;
    }
}
