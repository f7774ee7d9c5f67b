// The scripted player's surroundings (see player_home.h).
#include "tests/player/player_home.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/main_callbacks.h"
#include "engine/run/main_run.h"
#include "game/board/a1_input.h"
#include "game/shell/a0_main.h"

namespace player {

// Gives a scripted run a throwaway home, wraps the game's callbacks and reads back its log.
// MakeHome has to come before RunGame, because the engine starts under the environment and drive
// file it prepares. Those variables and the current folder belong to the whole process and stay
// changed after the run. The drive file and log are found again from the home path alone.
bool MakeHome(const std::string& game_folder, int frame_ms, std::string* home, std::string* failure) {
    char home_template[] = "/tmp/oltravia-player-XXXXXX";
    const char* made = ::mkdtemp(home_template);
    if (!made) {
        *failure = "no home folder";
        return false;
    }
    *home = made;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game runs; a frame_ms of 16 gives "fixed_ms 16".
    std::ofstream(DriveFile(*home)) << "fixed_ms " << frame_ms << "\n";
    ::setenv("HOME", home->c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home->c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (*home + "/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (*home + "/.local/share").c_str(), 1);
    ::setenv("OLTRAVIA_DRIVE", DriveFile(*home).c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    std::filesystem::current_path(game_folder, ec);
    if (ec) {
        *failure = "no game folder " + game_folder;
        // PlayLevel returns at once on failure, so the new home is removed here.
        std::filesystem::remove_all(*home, ec);
        return false;
    }
    return true;
}

std::string DriveFile(const std::string& home) { return home + "/drive.txt"; }

std::string UserFolder(const std::string& home) { return home + "/Documents/My Games/Quellmoor/Oltravia"; }

void RunGame(int (*input)(), int (*update)(), GameHooks* game) {
    a0_configure_engine();
    game->input = MAIN_Callbacks.input;
    game->update = MAIN_Callbacks.update;
    MAIN_Callbacks.input = input;
    MAIN_Callbacks.update = update;
    MAIN_Run(nullptr, nullptr, nullptr, 0);
    a1_input_use(nullptr);
}

// A missing log fails the first getline and gives an empty list.
std::vector<std::string> LogLines(const std::string& home, const std::string& text) {
    std::vector<std::string> lines;
    std::ifstream in(UserFolder(home) + "/Oltravia.log");
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace player
