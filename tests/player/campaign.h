// The scripted player's campaign: the whole sample campaign played from
// the first start of the game to the high-score entry, through input only.
// Board turns go through the board's input hook (the player's hand); every
// other screen gets the pointer moves, clicks and keys a player would give,
// appended to the test drive's file while the game runs, aimed at the
// controls' places as the engine's window and widget tables hold them.
#pragma once

#include <string>
#include <vector>

namespace player {

struct CampaignResult {
    bool finished = false;            // the last level was won and the campaign's end reached
    bool high_score_entered = false;  // the high-score table took the typed name
    bool high_score_saved = false;    // and the saved table holds it after the game ended
    int levels_won = 0;
    int lives_lost = 0;
    std::vector<std::string> steps;   // one line a step, as printed
    std::vector<std::string> errors;  // the log's error lines
    std::string failure;              // why the run stopped short, empty when it did not
    bool Passed() const { return failure.empty() && finished && high_score_saved && errors.empty(); }
};

// Plays the campaign at `difficulty` (0 easy, 1 normal, 2 hard) in the game
// folder `game_folder`, printing each step as it comes. With `snapshots`
// set, a picture of every screen the player meets is left in that folder.
// It sets up a home of its own and runs the engine once, so a process
// calls it once.
CampaignResult PlayCampaign(const std::string& game_folder, int difficulty, const std::string& snapshots = "");

}  // namespace player
