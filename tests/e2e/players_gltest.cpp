// The players, their dialogs and the high scores in the real program,
// driven as a player would: players added through the name box, one renamed,
// one chosen, one deleted; and hand-written files whose names hold quotes,
// a backslash, a percent sign, a line break and non-ASCII letters. After a
// quit and a restart every name, profile and high-score row reads back as
// it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/core/main_param.h"
#include "engine/gui/gui_static.h"
#include "game/screens/a6_high_scores.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/e2e/game_runner.h"

namespace {

using e2e::Game;
using e2e::ReadFile;
using e2e::TempDir;

// Screen points of the sample data's controls: the main menu's player and
// high-score buttons; the players window (its panel at 120, 101) with its
// rows, Add, Rename, Delete, OK and Cancel; the name dialog's box and OK;
// the delete dialog's Yes; the high scores' OK; the close request's Yes.
const char* const kPlayerButton = "400 118";
const char* const kHighScoresButton = "300 565";
const char* const kAdd = "580 191";
const char* const kRename = "580 243";
const char* const kDelete = "580 295";
const char* const kPlayersOk = "312 497";
const char* const kPlayersCancel = "488 497";
const char* const kNameBox = "400 331";
const char* const kNameOk = "312 427";
const char* const kDeleteYes = "312 387";
const char* const kHighScoresOk = "400 497";
const char* const kQuitYes = "304 378";

std::string Row(int i) { return "310 " + std::to_string(201 + 28 * i); }

// The pointer rests on a control until its hover has run, then clicks it,
// and the dialogs' effects run out.
std::string Click(const std::string& at) { return "move " + at + "\nwait 12\nclick " + at + "\nwait 18\n"; }

// A long script runs slower on a loaded machine: it is given time enough.
int RunLong(Game& game, const std::string& script) { return Game::Wait(game.Start(script), 240); }

std::string Type(const std::string& keys) {
    std::string s;
    for (const char c : keys) {
        const std::string key = c == ' ' ? "SPACE" : c == '-' ? "MINUS" : c == '\b' ? "BACKSPACE" : std::string(1, c);
        s += "tap " + key + "\nwait 2\n";
    }
    return s;
}

const std::string kQuit = "close\nwait 30\n" + Click(kQuitYes) + "wait 30\n";

// The game's own readers on the files of a run's user folder.
struct Saved {
    std::vector<std::string> names;
    int active = -1;
    std::vector<int> slots;
    std::vector<std::string> score_names;
    std::vector<int> scores;
};
Saved Read(const Game& game) {
    testsupport::ScopedCwd cwd(OLTRAVIA_GAME_DIR);
    MAIN_ResetParams();
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, game.UserDir().c_str());
    INI_Init();
    GUI_STATIC_Init();
    a0_player_list = A0_PlayerList{};
    for (int i = 0; i < A0_PLAYERS; ++i) a0_player_list.slot[i] = i;
    a0_load_player_list();
    a6_load_high_scores();
    Saved s;
    s.active = a0_player_list.active;
    for (int i = 0; i < A0_PLAYERS && a0_player_list.is_live[i]; ++i) {
        s.names.push_back(a0_player_list.name[i]);
        s.slots.push_back(a0_player_list.slot[i]);
    }
    for (const A6_HighScoreRow& row : a6_table[0]) {
        s.score_names.push_back(row.name);
        s.scores.push_back(row.score);
    }
    INI_Close();
    return s;
}

TEST(PlayersEndToEnd, AddRenameChooseAndDeleteThroughTheDialogsReadBackAfterARestart) {
    TempDir home;
    Game game(home);
    std::string script = e2e::kToTheMainMenu;
    // With no player the players window opens with the name dialog over it:
    // a click into the box takes the offered name away.
    script += Click(kNameBox) + Type("ANNA 1") + "tap RETURN\nwait 60\n";
    for (const char* name : {"BOB-2", "CY 3"})
        script += Click(kPlayerButton) + Click(kAdd) + Click(kNameBox) + Type(name) + Click(kNameOk) + "wait 30\n";
    // ANNA 1 becomes ANNA X; BOB-2 is chosen and deleted; CY 3 is chosen.
    script += Click(kPlayerButton) + Click(Row(0)) + Click(kRename) + Type("\bX") + Click(kNameOk) +
              Click(kPlayersOk);
    script += Click(kPlayerButton) + Click(Row(1)) + Click(kDelete) + Click(kDeleteYes) + Click(Row(1)) +
              Click(kPlayersOk);
    script += "snapshot " + home / "menu.png" + "\n" + kQuit;
    ASSERT_EQ(RunLong(game, script), 0) << game.Log();

    const Saved first = Read(game);
    EXPECT_EQ(first.names, (std::vector<std::string>{"ANNA X", "CY 3"}));
    EXPECT_EQ(first.slots, (std::vector<int>{0, 2}));
    EXPECT_EQ(first.active, 1);
    const std::string profile_a = ReadFile(game.UserDir() + "/profile_0.lua");
    const std::string profile_c = ReadFile(game.UserDir() + "/profile_2.lua");
    EXPECT_FALSE(profile_a.empty());
    EXPECT_FALSE(profile_c.empty());

    // A restart, the players window opened and cancelled, the high scores looked at, a quit.
    ASSERT_EQ(RunLong(game, e2e::kToTheMainMenu + Click(kPlayerButton) + Click(kPlayersCancel) + Click(kHighScoresButton) +
                       Click(kHighScoresOk) + kQuit),
              0);
    const Saved second = Read(game);
    EXPECT_EQ(second.names, first.names);
    EXPECT_EQ(second.slots, first.slots);
    EXPECT_EQ(second.active, first.active);
    EXPECT_EQ(ReadFile(game.UserDir() + "/profile_0.lua"), profile_a);
    EXPECT_EQ(ReadFile(game.UserDir() + "/profile_2.lua"), profile_c);
    EXPECT_EQ(second.score_names, std::vector<std::string>(10, "Nobody"));
    EXPECT_EQ(game.Log().find("[ ERROR"), std::string::npos) << game.Log();
}

TEST(PlayersEndToEnd, HandWrittenNamesOfAnyKindReadBackExactly) {
    TempDir home;
    Game game(home);
    const std::vector<std::string> names = {"Anna \"the\" Great", "back\\slash", "100% %s %d %n", "line\nbreak",
                                            "\xCE\xA9\xCE\xBB\xCF\x84 \xC3\xB1 \xE6\x97\xA5"};
    std::string list = "active_num = 2;\nis_live = { 1,1,1,1,1,0,0,0,0,0 };\nname = { ";
    const std::vector<std::string> quoted = {"\"Anna \\\"the\\\" Great\"", "\"back\\\\slash\"", "\"100% %s %d %n\"",
                                             "\"line\\nbreak\"", "\"\xCE\xA9\xCE\xBB\xCF\x84 \xC3\xB1 \xE6\x97\xA5\""};
    for (const std::string& q : quoted) list += q + ",";
    list += "\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5,6,7,8,9 };\n";
    std::string scores;
    for (int r = 0; r < 10; ++r)
        scores += "res_0_" + std::to_string(r) + " = { " + quoted[r % 5] + ", " + std::to_string(1000 - r * 10) +
                  " };\n";
    testsupport::MakeDirs(game.UserDir());
    e2e::WriteFile(game.UserDir() + "/profile_list.lua", list);
    e2e::WriteFile(game.UserDir() + "/high_scores.lua", scores);

    const std::string shots = home / "shot";
    ASSERT_EQ(RunLong(game, e2e::kToTheMainMenu + Click(kPlayerButton) + "snapshot " + shots + "_players.png\n" +
                       Click(kPlayersOk) + Click(kHighScoresButton) + "snapshot " + shots + "_scores.png\n" +
                       Click(kHighScoresOk) + kQuit),
              0);
    const Saved s = Read(game);
    EXPECT_EQ(s.names, names);
    EXPECT_EQ(s.active, 2);
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(s.score_names[r], names[r % 5]) << r;
        EXPECT_EQ(s.scores[r], 1000 - r * 10) << r;
    }
    EXPECT_EQ(game.Log().find("broken"), std::string::npos) << game.Log();
}

}  // namespace
