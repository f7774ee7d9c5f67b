// The scripted player's surroundings: a home folder of its own with the
// test drive's file in it, the environment that points the game there and
// runs it headless, the game run with the player's hooks, and the lines of
// the log it leaves.
#pragma once

#include <string>
#include <vector>

namespace player {

// Makes a fresh home with a drive file that sets the frame time, points
// HOME, XDG_* and OLTRAVIA_DRIVE at it and enters `game_folder`. false
// with `failure` set when either cannot be done.
bool MakeHome(const std::string& game_folder, int frame_ms, std::string* home, std::string* failure);
// The drive file MakeHome wrote into `home`.
std::string DriveFile(const std::string& home);
// The game's folder of user files under `home`.
std::string UserFolder(const std::string& home);
// The game's own input and update, which the player's hooks call.
struct GameHooks {
    int (*input)() = nullptr;
    int (*update)() = nullptr;
};
// Sets the engine up for the game, puts `input` and `update` in place of
// the game's own (handed back in `game`) and runs the game to its end; the
// board's input is the engine's again afterwards.
void RunGame(int (*input)(), int (*update)(), GameHooks* game);

// The lines of the game's log in `home` that hold `text`.
std::vector<std::string> LogLines(const std::string& home, const std::string& text);

}  // namespace player
