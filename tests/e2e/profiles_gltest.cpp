// The real program and the player's save files: a first start writes the
// options and an empty player list, players and a profile made by the game's
// own operations read back unchanged through a quit and a second start, and
// hand-broken save files never stop the game from starting.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/gui/gui_static.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// A run of the game, and the player's save files it leaves.
class Game : public e2e::Game {
public:
    explicit Game(const TempDir& home) : e2e::Game(home) {}

    std::string Saved(const std::string& name) const { return ReadFile(UserDir() + "/" + name); }
    void Put(const std::string& name, const std::string& text) const {
        testsupport::MakeDirs(UserDir());
        WriteFile(UserDir() + "/" + name, text);
    }
    // Every save file of the user's folder by name, with its text.
    std::map<std::string, std::string> SaveFiles() const {
        std::map<std::string, std::string> out;
        for (auto& e : std::filesystem::directory_iterator(UserDir())) {
            const std::string name = e.path().filename();
            if (name != "Oltravia.log" && name != "screen.lua") out[name] = ReadFile(e.path());
        }
        return out;
    }
};

const char* const kQuit = "wait 5\nclose\n";  // over the start screen a close quits at once, saving

const char* const kDefaultOptions =
    "mouse_sen = 6;\nsound_volume = 50;\nmusic_volume = 50;\ngame_mode = 0;\nis_cursor_system = true;\n";
const char* const kEmptyList =
    "active_num = -1;\n"
    "is_live = { 0,0,0,0,0,0,0,0,0,0 };\n"
    "name = { \"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\" };\n"
    "slot = { 0,1,2,3,4,5,6,7,8,9 };\n";

TEST(SaveFiles, AFirstStartRunsWithTheDefaultsAndSavesThemOnQuit) {
    TempDir home;
    Game game(home);
    ASSERT_EQ(game.Run(kQuit), 0);
    EXPECT_NE(game.Log().find("A0_Open: done"), std::string::npos) << game.Log();
    EXPECT_EQ(game.SaveFiles(),
              (std::map<std::string, std::string>{{"options.lua", kDefaultOptions}, {"profile_list.lua", kEmptyList}}));
}

// Players and a profile made with the game's own operations, on the sample
// data's named values, written into the game's user-data folder.
void MakePlayers(const Game& game) {
    testsupport::ScopedCwd cwd(OLTRAVIA_GAME_DIR);
    MAIN_ResetParams();
    testsupport::MakeDirs(game.UserDir());
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, game.UserDir().c_str());
    INI_Init();
    ASSERT_FALSE(INI_Failed());
    ASSERT_EQ(GUI_STATIC_Init(), 1);

    a0_options.sound_volume = 30;
    a0_options.music_volume = 0;
    a0_options.mouse_sensitivity = a0_mouse_steps[8];
    a0_options.is_cursor_system = false;
    a0_init_players();
    ASSERT_EQ(a0_add_player("Anna \"the\" Great\\"), 0);
    ASSERT_EQ(a0_add_player("Bob"), 1);
    ASSERT_EQ(a0_add_player("\xCE\x9F\xCE\xBB\xCF\x84 %s\nline two"), 2);
    a0_delete_player(1);  // Bob's file 1 stays behind; the third player is now entry 1
    a0_player_list.active = 0;
    A0_Profile& p = a0_profile;
    p.is_play[0] = true;
    p.dif[0] = 2;
    p.lap[0] = 1;
    p.avatar_num[0] = 3;
    p.max_level[0] = 17;
    p.level[0] = 15;
    p.score[0] = 123456;
    p.lives[0] = 7;
    p.stat_emeralds_score = 80;
    p.stat_elements = 900;
    p.stat_no_reshuffles = 2;
    p.stat_no_heroes = 1;
    p.castle[0] = 2;
    p.castle[9] = 0;
    p.castle_upgrade = 3;
    p.is_wallpaper[0] = false;
    p.is_wallpaper[4] = true;
    p.is_myth[8] = true;
    p.is_trophy[19] = true;
    p.is_show_tips = false;
    p.is_show_help = false;
    p.is_tip[36] = false;
    a0_save_profile();
    a0_save_options();
    a0_save_player_list();
    INI_Close();
}

TEST(SaveFiles, PlayersAndTheirProfileReadBackUnchangedThroughQuitAndRestart) {
    TempDir home;
    Game game(home);
    MakePlayers(game);
    const auto made = game.SaveFiles();
    ASSERT_EQ(made.size(), 5u);  // options, the list, profiles 0..2 (Bob's left behind)
    ASSERT_NE(made.at("profile_0.lua").find("score_0 = 123456;"), std::string::npos);

    ASSERT_EQ(game.Run(kQuit), 0);
    EXPECT_EQ(game.SaveFiles(), made);
    ASSERT_EQ(game.Run(kQuit), 0);
    EXPECT_EQ(game.SaveFiles(), made);
    EXPECT_NE(game.Log().find("A0_Open: done"), std::string::npos);
}

TEST(SaveFiles, HandBrokenFilesNeverStopTheStart) {
    TempDir home;
    Game game(home);
    MakePlayers(game);
    const std::string anna = game.Saved("profile_0.lua");
    const std::string third = game.Saved("profile_2.lua");
    // A broken options file, and the active player's profile cut short.
    game.Put("options.lua", "mouse_sen = = 9;\n");
    game.Put("profile_0.lua", anna.substr(0, anna.size() / 2));
    ASSERT_EQ(game.Run(kQuit), 0);
    EXPECT_NE(game.Log().find("A0_Open: done"), std::string::npos) << game.Log();
    EXPECT_EQ(game.Saved("options.lua"), kDefaultOptions);
    // The broken player is gone; the next one is active with its own progress.
    EXPECT_EQ(game.Saved("profile_list.lua"),
              "active_num = 0;\n"
              "is_live = { 1,0,0,0,0,0,0,0,0,0 };\n"
              "name = { \"\xCE\x9F\xCE\xBB\xCF\x84 %s\\nline two\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\" };\n"
              "slot = { 2,3,4,5,6,7,8,9,9,9 };\n");
    EXPECT_EQ(game.Saved("profile_0.lua"), anna.substr(0, anna.size() / 2)) << "the broken file stays as it was";
    EXPECT_EQ(game.Saved("profile_2.lua"), third);

    // A list that is not text at all.
    game.Put("profile_list.lua", std::string("\x00\xff{{\x1b", 5));
    ASSERT_EQ(game.Run(kQuit), 0);
    EXPECT_NE(game.Log().find("A0_Open: done"), std::string::npos) << game.Log();
    EXPECT_EQ(game.Saved("profile_list.lua"), kEmptyList);
}

}  // namespace
