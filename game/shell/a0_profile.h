// The active player's profile: campaign position, score and lives,
// difficulty, earned wallpapers, myths, trophies, castle parts, tips still to
// show and the statistics for trophies; its resets, and its save file
// profile_<slot>.lua in the user-data folder.
#pragma once

constexpr int A0_GAME_MODES = 1;
constexpr int A0_MAX_WALLPAPERS = 20;
constexpr int A0_MYTHS = 9;
constexpr int A0_TROPHIES = 20;
constexpr int A0_CASTLE_PARTS = 10;
constexpr int A0_TIPS = 37;
constexpr int A0_MAX_SCORE = 10000000;  // scores stay below this
constexpr int A0_MAX_LIVES = 100;       // lives stay below this

struct A0_Profile {
    // Per game mode.
    bool is_play[A0_GAME_MODES];
    int dif[A0_GAME_MODES];
    int lap[A0_GAME_MODES];
    int avatar_num[A0_GAME_MODES];
    int max_level[A0_GAME_MODES];
    int level[A0_GAME_MODES];
    int score[A0_GAME_MODES];
    int lives[A0_GAME_MODES];

    int stat_emeralds_score;
    int stat_no_reshuffles;
    int stat_no_heroes;
    int stat_elements;
    int castle[A0_CASTLE_PARTS];
    int castle_upgrade;
    bool is_wallpaper[A0_MAX_WALLPAPERS];
    bool is_myth[A0_MYTHS];
    bool is_trophy[A0_TROPHIES];
    bool is_show_tips;
    bool is_show_help;
    bool is_tip[A0_TIPS];
};

extern A0_Profile a0_profile;

// The number of wallpapers of the game data, within the profile's room.
int a0_max_wallpapers();

void a0_reset_profile(int mode, bool full);
void a0_new_profile();
void a0_reset_progress(int mode);
void a0_continue_at_max_level(int mode);
void a0_next_lap(int mode);
void a0_next_lap_over_max(int mode);
void a0_start_at_level(int mode, int n);
void a0_set_level(int mode, int n);

void a0_save_profile();
// 1 = read, or no player; 0 = the file could not be read: the player keeps
// the name with a fresh profile, and the file is kept as "<name>.broken".
int a0_load_profile();
