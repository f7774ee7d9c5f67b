// The scripted player's surroundings: a home folder of its own with the
// test drive's file in it, the environment that points the game there and
// runs it headless, and the lines of the log it leaves.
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
// The lines of the game's log in `home` that hold `text`.
std::vector<std::string> LogLines(const std::string& home, const std::string& text);

}  // namespace player
