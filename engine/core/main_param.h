// Engine parameters, set by id by the game before start-up, and the values
// every engine module reads directly.
#pragma once

#include <cstdint>

enum MAIN_ParamId {
    PARAM_APP_NAME = 0,
    PARAM_TITLE = 1,
    PARAM_VERSION = 2,
    PARAM_NOTICE = 3,
    PARAM_USER_DIR = 4,
    PARAM_SCREEN_W = 5,
    PARAM_SCREEN_H = 6,
    PARAM_SCREEN_BPP = 7,
    PARAM_WINDOWED = 8,
    PARAM_FPS = 9,
    PARAM_RELEASE = 10,
    PARAM_LOG_FPS = 11,
    PARAM_DOUBLE_PRESS_MS = 15,
    PARAM_FADE_OUT_MS = 16,
    PARAM_FADE_IN_MS = 17,
    PARAM_MUSIC_RESTART = 18,
    PARAM_SOUND = 19,
    PARAM_SYSTEM_CURSOR = 20,
    PARAM_LOG_DATE = 21,
    PARAM_ICON = 22,
    PARAM_USE_PACK = 23,
    PARAM_PACK_FILE = 24,
    PARAM_DIM_ALPHA = 29,
    PARAM_DIM_RED = 30,
    PARAM_DIM_GREEN = 31,
    PARAM_DIM_BLUE = 32,
    PARAM_WIN_APPEAR_SPEED = 33,
    PARAM_WIN_VANISH_SPEED = 34,
};

// One parameter value; each id reads exactly one of the three fields.
struct MAIN_Param {
    std::int32_t value = 0;
    bool flag = false;
    char text[255] = {0};
};

constexpr int MAIN_PARAM_TEXT_SIZE = 1000;  // texts keep up to 999 characters
constexpr int MAIN_PARAM_PATH_SIZE = 260;   // the pack file name keeps up to 259

struct MAIN_ParamValues {
    char app_name[MAIN_PARAM_TEXT_SIZE];
    char title[MAIN_PARAM_TEXT_SIZE];
    char version[MAIN_PARAM_TEXT_SIZE];
    char notice[MAIN_PARAM_TEXT_SIZE];
    char user_dir[MAIN_PARAM_TEXT_SIZE];
    std::int32_t screen_w;
    std::int32_t screen_h;
    std::int32_t screen_bpp;
    bool windowed;
    std::int32_t fps;
    bool release;
    bool log_fps;
    std::int32_t double_press_ms;
    std::int32_t fade_out_ms;
    std::int32_t fade_in_ms;
    std::int32_t music_restart;  // 0 or 1
    bool sound;
    std::int32_t system_cursor;
    bool log_date;
    std::int16_t icon;
    bool use_pack;
    char pack_file[MAIN_PARAM_PATH_SIZE];
    std::int32_t dim_alpha;
    std::int32_t dim_red;
    std::int32_t dim_green;
    std::int32_t dim_blue;
    std::int32_t win_appear_speed;
    std::int32_t win_vanish_speed;
};

extern MAIN_ParamValues MAIN_Params;

// Stores one parameter; an id that is not a parameter changes nothing.
void MAIN_SetParam(int id, MAIN_Param value);
// Puts every parameter back to its built-in default.
void MAIN_ResetParams();

// Bounded text copy into a fixed field: at most size-1 characters, always ended.
void MAIN_CopyText(char* dest, int size, const char* src);
