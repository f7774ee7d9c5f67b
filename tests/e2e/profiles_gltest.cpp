// The real program and the player's save files: a first start writes the
// options and an empty player list, players and a profile made by the game's
// own operations read back unchanged through a quit and a second start, and
// hostile save files never run, hang, stop the start or lose a player.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

// Every file under `dir` but those under `except`, with its text.
std::map<std::string, std::string> Tree(const std::string& dir, const std::string& except) {
    std::map<std::string, std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string path = e.path();
        if (path.compare(0, except.size(), except) == 0 || !e.is_regular_file()) continue;
        const std::string name = e.path().filename();
        if (name.compare(0, 6, "drive-") == 0 || name == "Oltravia.lock") continue;  // the runner's, the lock's
        out[path] = ReadFile(path);
    }
    return out;
}

// The text of a precompiled chunk of `source`, as a full Lua saves one.
std::string Precompiled(const std::string& source) {
    std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), lua_close);
    std::string out;
    luaL_loadstring(L.get(), source.c_str());
    lua_dump(
        L.get(),
        [](lua_State*, const void* p, std::size_t n, void* ud) {
            static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
            return 0;
        },
        &out);
    return out;
}

TEST(SaveFiles, HostileFilesNeitherRunNorHangNorLosePlayers) {
    enum After { kUnchanged, kDefaults, kRewritten };  // the hostile file after the quit
    const struct {
        const char* name;
        const char* file;
        // The hostile text, from the good text and a path outside the user's folder.
        std::function<std::string(const std::string& good, const std::string& outside)> text;
        bool broken;
        After after;
    } cases[] = {
        {"a command", "options.lua",
         [](auto& good, auto& outside) { return "os.execute('touch " + outside + "')\n" + good; }, true, kDefaults},
        {"a file write", "profile_list.lua",
         [](auto& good, auto& outside) { return good + "io.open('" + outside + "', 'w'):write('x')\n"; }, true,
         kUnchanged},
        {"another file run", "profile_0.lua",
         [](auto& good, auto& outside) { return "dofile('" + outside + "')\n" + good; }, true, kRewritten},
        {"precompiled", "profile_0.lua", [](auto& good, auto&) { return Precompiled(good); }, true, kRewritten},
        {"a loop", "profile_list.lua", [](auto& good, auto&) { return good + "while true do end\n"; }, true,
         kUnchanged},
        {"a loop in screen.lua", "screen.lua", [](auto&, auto&) { return std::string("while 1 do end\n"); }, true,
         kRewritten},
        {"a looping finalizer", "profile_0.lua",
         [](auto& good, auto&) {
             return good + "getmetatable(newproxy(true)).__gc = function() while true do end end\n";
         },
         true, kRewritten},
        {"cut short", "profile_list.lua", [](auto& good, auto&) { return good.substr(0, good.size() / 2); }, true,
         kUnchanged},
        {"garbage", "profile_list.lua", [](auto&, auto&) { return std::string("\x00\xff{{\x1b", 5); }, true,
         kUnchanged},
        {"huge and negative slots", "profile_list.lua",
         [](auto& good, auto&) {
             return good.substr(0, good.find("slot = ")) + "slot = { 2147483647,-1,0,0,0,0,0,0,0,0 };\n";
         },
         false, kRewritten},
        {"huge and negative counters", "profile_0.lua",
         [](auto& good, auto&) {
             return good + "stat_elements = 2147483647;\nstat_no_heroes = -1;\ncastle_upgrade = 1e300;\n";
         },
         false, kRewritten},
        {"not a number", "options.lua",
         [](auto& good, auto&) { return good + "sound_volume = 0/0;\nmusic_volume = -(0/0);\n"; }, false,
         kRewritten},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        Game game(home);
        MakePlayers(game);
        game.Put("screen.lua", "screen.SCREEN = { is_windowed = 1, bpp = 32, w = 800, h = 600 }\n");
        const auto made = game.SaveFiles();
        const std::string outside = home / "ran";
        const std::string good = game.Saved(c.file);
        const std::string hostile = c.text(good, outside);
        game.Put(c.file, hostile);
        const auto others = Tree(home.path(), game.UserDir());

        ASSERT_EQ(game.Run(kQuit), 0);
        const std::string log = game.Log();
        EXPECT_NE(log.find("A0_Open: done"), std::string::npos) << log;
        EXPECT_FALSE(testsupport::Exists(outside)) << "the file ran a command";
        EXPECT_EQ(Tree(home.path(), game.UserDir()), others) << "nothing outside the user's folder changes";
        if (c.broken) {
            EXPECT_EQ(game.Saved(std::string(c.file) + ".broken"), hostile);
            EXPECT_NE(log.find(std::string(c.file) + " can't be read, kept as .broken: "), std::string::npos) << log;
        } else {
            EXPECT_FALSE(testsupport::Exists(game.UserDir() + "/" + c.file + ".broken"));
        }
        // Every other file, and the players' names, are there as they were.
        for (const auto& [name, text] : made) {
            if (name != c.file && name != "screen.lua") {
                EXPECT_EQ(game.Saved(name), text) << name;
            }
        }
        const std::string after = game.Saved(c.file);
        switch (c.after) {
            case kUnchanged: EXPECT_EQ(after, hostile); break;
            case kDefaults: EXPECT_EQ(after, kDefaultOptions); break;
            case kRewritten: EXPECT_NE(after, hostile); break;
        }
        // A list that could not be read stays as it was until the players change.
        if (c.after == kUnchanged) continue;
        const std::string list = game.Saved("profile_list.lua");
        EXPECT_NE(list.find("Anna \\\"the\\\" Great\\\\"), std::string::npos) << list;
        EXPECT_NE(list.find("line two"), std::string::npos) << list;
    }
}

}  // namespace
