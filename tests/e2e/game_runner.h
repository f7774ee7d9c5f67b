// For end-to-end tests: the real program started on a game folder with its
// own home, runtime folder and drive script, the pictures it leaves, and
// the set-up the tests share (a written player, small levels of their own).
#pragma once

#include <signal.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/test_support.h"

namespace e2e {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// One run of the game with its own home, runtime folder and drive script.
class Game {
public:
    // The game runs in `folder` (the game folder of the build by default).
    explicit Game(const TempDir& home, std::string folder = OLTRAVIA_GAME_DIR)
        : home_(home.path()), folder_(std::move(folder)) {}

    pid_t Start(const std::string& script) {
        const std::string drive = home_ + "/drive-" + std::to_string(++runs_) + ".txt";
        drive_ = drive;
        WriteFile(drive, script);
        std::vector<std::string> env = {
            "HOME=" + home_,
            "XDG_RUNTIME_DIR=" + home_,
            "XDG_CONFIG_HOME=" + home_ + "/.config",
            "XDG_DATA_HOME=" + home_ + "/.local/share",
            "OLTRAVIA_DRIVE=" + drive,
            "SDL_VIDEODRIVER=offscreen",
            "SDL_AUDIODRIVER=dummy",
            "LP_NUM_THREADS=2",
        };
        for (const char* keep : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LD_LIBRARY_PATH"})
            if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
        for (const std::string& var : extra_env_) {
            const std::string name = var.substr(0, var.find('=') + 1);
            for (std::string& e : env)
                if (e.compare(0, name.size(), name) == 0) e = var;
            if (std::none_of(env.begin(), env.end(), [&](const std::string& e) { return e == var; })) env.push_back(var);
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(folder_.c_str()) != 0) ::_exit(97);
            std::vector<char*> envp;
            for (auto& e : env) envp.push_back(e.data());
            envp.push_back(nullptr);
            std::string prog = OLTRAVIA_GAME_DIR "/oltravia";
            char* argv[] = {prog.data(), nullptr};
            ::execve(prog.c_str(), argv, envp.data());
            ::_exit(98);
        }
        return pid;
    }

    // Exit status, or -1 when it did not end by itself in time (generous: a
    // loaded machine runs the fixed-clock frames slowly, a hang still ends).
    static int Wait(pid_t pid, int seconds = 240) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }

    int Run(const std::string& script) { return Wait(Start(script)); }
    // Adds lines to the script of the running game (carried out once the
    // earlier ones are done): a test's answer to what a snapshot showed.
    void Append(const std::string& lines) { std::ofstream(drive_, std::ios::app) << lines; }
    // NAME=value for the next runs, in place of the default of that name.
    void SetEnv(const std::string& var) { extra_env_.push_back(var); }

    std::string UserDir() const { return home_ + "/Documents/My Games/Quellmoor/Oltravia"; }
    std::string Log() const { return ReadFile(UserDir() + "/Oltravia.log"); }

private:
    std::string home_;
    std::string folder_;
    std::vector<std::string> extra_env_;
    int runs_ = 0;
    std::string drive_;
};

// The way a player goes from the start, as drive-script lines. Each key
// release takes a logo's hold away (during a fade or the loading a key does
// nothing, so a spare one is harmless); past the logos the loading bar is
// half full. Once the play picture shows, a click leads on, and the main
// menu's light fade is over when the lines end.
inline const std::string kPastTheLogos = "wait 36\ntap SPACE\nwait 40\ntap SPACE\nwait 40\ntap SPACE\nwait 75\n";
inline const std::string kToTheMainMenu = kPastTheLogos + "wait 65\nclick 400 300\nwait 70\n";
// From the main menu to the map. A new player finds the players window
// asking for a name: its "Player" is taken (OK), the window closed (OK),
// then Play, Normal, and the three pages of the opening comic. A player
// with a game in progress: Play and Continue. (A pointer rests on a button
// before its click, as a button takes no press while its hover strip runs.)
inline const std::string kNewPlayerEntered =
    "move 311 426\nwait 15\nclick 311 426\nwait 25\nmove 311 496\nwait 15\nclick 311 496\nwait 25\n";
inline const std::string kNewPlayerToTheMap =
    kNewPlayerEntered + "move 400 190\nwait 15\nclick 400 190\nwait 25\nmove 400 292\nwait 15\nclick 400 292\nwait 80\n"
                        "move 700 560\nwait 15\nclick 700 560\nwait 50\nclick 700 560\nwait 50\nclick 700 560\nwait 80\n";
inline const std::string kPlayerToTheMap =
    "move 400 190\nwait 20\nclick 400 190\nwait 40\nmove 311 386\nwait 20\nclick 311 386\nwait 100\n";
// From the map to the board of the current level: the map's Play button,
// and the short help, once open, closed by the back key, which starts the
// level. The board opens 46 frames after the last line.
inline const std::string kMapToTheBoard = "move 710 570\nwait 20\nclick 710 570\nwait 30\ntap ESCAPE\n";
// The whole way to level 1 of a new player, and to the level of a player
// whose profile a test has written (a game in progress).
inline const std::string kToTheBoard = kToTheMainMenu + kNewPlayerToTheMap + kMapToTheBoard;
inline const std::string kPlayerToTheBoard = kToTheMainMenu + kPlayerToTheMap + kMapToTheBoard;

// A picture as RGBA rows, or empty when it cannot be read.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
};
inline Picture LoadPicture(const std::string& file) {
    Picture p;
    int n = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &p.w, &p.h, &n, 4), stbi_image_free);
    if (data) p.px.assign(data.get(), data.get() + static_cast<std::size_t>(p.w) * p.h * 4);
    return p;
}
// One pixel of a picture, all zero outside it.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};
inline Rgba PixelAt(const Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.w || y >= p.h) return {};
    const std::size_t i = (static_cast<std::size_t>(y) * p.w + x) * 4;
    return {p.px[i], p.px[i + 1], p.px[i + 2], p.px[i + 3]};
}
// The largest difference of the colour channels.
inline int Diff(const Rgba& a, const Rgba& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
// Pixels inside a rectangle where two frames differ by more than 40 in a channel.
inline int PixelsChanged(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Diff(PixelAt(a, x, y), PixelAt(b, x, y)) > 40;
    return n;
}
inline const std::string kBackground = std::string(OLTRAVIA_GAME_DIR) + "/pictures/a13_back.png";

// Where a frame differs from the start screen's background: the centre of
// those pixels and their mean colour.
struct Difference {
    int count = 0;
    double x = 0, y = 0, r = 0, g = 0, b = 0;
};
inline Difference DifferenceFromBackground(const Picture& frame, const Picture& back) {
    Difference d;
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * frame.w + x) * 4;
            int diff = 0;
            for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(int(frame.px[i + c]) - back.px[i + c]));
            if (diff < 24) continue;
            ++d.count;
            d.x += x, d.y += y, d.r += frame.px[i], d.g += frame.px[i + 1], d.b += frame.px[i + 2];
        }
    if (d.count) d.x /= d.count, d.y /= d.count, d.r /= d.count, d.g /= d.count, d.b /= d.count;
    return d;
}

// Game data lines for tests that play without the tip window: with no tip
// records a requested tip never opens.
inline const char* const kNoTips = "a8_tip_data = nil\n";

// Game data that puts a plain black background behind every level and
// nothing over it, for tests that probe the field against black.
inline const std::string kPlainBackdrops =
    "for _, t in ipairs({ 'icarus', 'odysseus', 'achilles', 'jason', 'perseus', 'theseus', 'heracles', 'tantal' }) do\n"
    "  _G['levels_back_' .. t] = { back_sprite = 'plain_dim' }\n"
    "end\n";

// A game folder of links to the built one, but for a level 1 of its own and
// the built game data with a test's lines added after it (later assignments
// win, so a few lines change what a test needs).

// An empty level keeps the campaign's level files.
class LevelFolder {
public:
    LevelFolder(const std::string& level, const std::string& more_data) {
        namespace fs = std::filesystem;
        for (const auto& e : fs::directory_iterator(OLTRAVIA_GAME_DIR)) {
            const std::string name = e.path().filename();
            if ((name != "config" || level.empty()) && name != "q_gamedata.lua")
                fs::create_symlink(e.path(), fs::path(dir_.path()) / name);
        }
        if (!level.empty()) {
            testsupport::MakeDirs(dir_ / "config/levels");
            testsupport::WriteFile(dir_ / "config/levels/level_1.lua", level);
        }
        testsupport::WriteFile(dir_ / "q_gamedata.lua", testsupport::ReadFile(std::string(OLTRAVIA_GAME_DIR) +
                                                                             "/q_gamedata.lua") +
                                                         kPlainBackdrops + more_data);
    }
    std::string path() const { return dir_.path(); }

private:
    testsupport::TempDir dir_;
};

// ---- Shared set-up of the tests that play a level: a written player, a
// small level of the test's own, the cells' points and kept snapshots ----

// A player "Tester" in slot 0 with a game in progress, as the profile on
// disk holds it. Levels count from 0; tips lists the tips still to see.
struct PlayerProfile {
    int level = 0;
    int max_level = -1;  // -1: the level played
    int score = 0;
    int lives = 5;
    int difficulty = 1;
    bool show_tips = false;
    bool show_help = false;
    std::vector<int> tips;
};
inline std::vector<int> AllTips() {
    std::vector<int> all(37);
    for (int i = 0; i < 37; ++i) all[i] = i;
    return all;
}
inline std::string ProfileText(const PlayerProfile& p) {
    auto flags = [](int n, const std::vector<int>& on) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += std::string(i ? "," : "") + (std::find(on.begin(), on.end(), i) != on.end() ? "true" : "false");
        return s;
    };
    const int max_level = p.max_level < 0 ? p.level : p.max_level;
    return "is_wallpaper = { true,false,false,false,false };\n"
           "is_myth = { " +
           flags(9, {}) +
           " };\n"
           "is_trophy = { " +
           flags(20, {}) +
           " };\n"
           "is_show_tips = " +
           std::to_string(p.show_tips) + ";\nis_show_help = " + std::to_string(p.show_help) +
           ";\ncastle_upgrade = 0;\ncastle = { -1,-1,-1,-1,-1,-1,-1,-1,-1,-1 };\n"
           "stat_emeralds_score = 0;\nstat_elements = 0;\nstat_no_reshuffles = 0;\nstat_no_heroes = 0;\n"
           "is_tip = { " +
           flags(37, p.tips) +
           " };\n"
           "is_play_0 = 1;\ndif_0 = " +
           std::to_string(p.difficulty) +
           ";\nlap_0 = 0;\navatar_num_0 = 0;\n"
           "max_level_0 = " +
           std::to_string(max_level) + ";\nlevel_0 = " + std::to_string(p.level) +
           ";\nscore_0 = " + std::to_string(p.score) + ";\nlives_0 = " + std::to_string(p.lives) + ";\n";
}
// The player list with "Tester" alone and active, and its profile.
inline void WritePlayer(const Game& game, const PlayerProfile& p = {}) {
    testsupport::MakeDirs(game.UserDir());
    WriteFile(game.UserDir() + "/profile_list.lua",
              "active_num = 0;\nis_live = { 1,0,0,0,0,0,0,0,0,0 };\n"
              "name = { \"Tester\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5,6,7,8,9 };\n");
    WriteFile(game.UserDir() + "/profile_0.lua", ProfileText(p));
}

// A level file: the MAP rows and YASCHIK rows given by their index (14
// numbers each, as the file writes them); the other rows hold no cell and
// nothing in it.
inline std::string LevelText(const std::vector<std::pair<int, std::string>>& cells,
                             const std::vector<std::pair<int, std::string>>& contents = {}) {
    auto row = [](const std::vector<std::pair<int, std::string>>& rows, int y, const char* none) {
        for (const auto& r : rows)
            if (r.first == y) return r.second;
        return std::string(none);
    };
    std::string s = "MAP = {\n";
    for (int y = 0; y < 10; ++y)
        s += "  yy_" + std::to_string(y) + " = { " + row(cells, y, "0,0,0,0,0,0,0,0,0,0,0,0,0,0") + " },\n";
    s += "}\nYASCHIK = {\n";
    for (int y = 0; y < 10; ++y)
        s += "  yaschik_" + std::to_string(y) + " = { " +
             row(contents, y, "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1") + " },\n";
    return s + "}\n";
}

// Three cells along the bottom row, each under one tile layer: one chain
// along them wins the level.
inline const std::string kOneChainLevel =
    LevelText({{8, "1,1,1,0,0,0,0,0,0,0,0,0,0,0"}, {9, "2,2,2,0,0,0,0,0,0,0,0,0,0,0"}});

// Game data that makes the named levels ("level_1", ...) deal red only,
// with no bonus, their field at (300, 70) and in at once.
inline std::string RedOnlyLevels(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& k : keys) list += (list.empty() ? "\"" : ", \"") + k + "\"";
    return "for _, key in ipairs({ " + list +
           " }) do\n"
           "  levels_elements[key] = { 1, 0 }\n"
           "  levels_bonus_max_kol[key] = { 0, 0, 0, 0, 0 }\n"
           "  levels_startxy[key] = { 300, 70 }\n"
           "  levels_fieldappear[key] = { { 1, 0, 9 }, { 1, 0, 9 } }\n"
           "end\n";
}

// Cell centres of a field that starts at (300, 70), where the test levels
// put it (levels_startxy); odd columns stand half a cell lower.
inline int CellX(int col) { return 300 + 44 * col; }
inline int CellY(int col, int row) { return 70 + 50 * row + (col % 2 ? 26 : 0); }
inline std::string CellAt(int col, int row) {
    return std::to_string(CellX(col)) + " " + std::to_string(CellY(col, row));
}
// Drive lines that drag a chain through the cells (col, row) in order and let go.
inline std::string DragChain(const std::vector<std::pair<int, int>>& cells) {
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i)
        s += "move " + CellAt(cells[i].first, cells[i].second) + (i == 0 ? "\npress left\nwait 3\n" : "\nwait 3\n");
    return s + "release left\n";
}
// The chain of the first `n` cells of a row, from column 0.
inline std::string ChainAlongRow(int row, int n) {
    std::vector<std::pair<int, int>> cells;
    for (int col = 0; col < n; ++col) cells.emplace_back(col, row);
    return DragChain(cells);
}

// With OLTRAVIA_KEEP_SHOTS=<folder>, the snapshots are copied there for a look.
inline void KeepShots(const std::vector<std::string>& shots) {
    namespace fs = std::filesystem;
    if (const char* keep = std::getenv("OLTRAVIA_KEEP_SHOTS"))
        for (const std::string& shot : shots)
            if (fs::exists(shot))
                fs::copy_file(shot, fs::path(keep) / fs::path(shot).filename(), fs::copy_options::overwrite_existing);
}

// The way to the board with the pointer off the field, on until the
// level's title has gone and the field is in: for a new player, and for
// the player a test has written.
inline const std::string kToTheField = kToTheBoard + "move 2 2\nwait 409\n";
inline const std::string kPlayerToTheField = kPlayerToTheBoard + "move 2 2\nwait 409\n";

// The end of a drive script: the close request, and its confirmation.
inline const char* const kCloseTwice = "close\nwait 3\nclose\n";

}  // namespace e2e
