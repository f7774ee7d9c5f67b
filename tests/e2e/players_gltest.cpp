// The players, their dialogs and the high scores in the real program,
// driven as a player would: players added through the name box, one renamed,
// one chosen, one deleted; and hand-written files whose names hold quotes,
// a backslash, a percent sign, a line break and non-ASCII letters. After a
// quit and a restart every name, profile and high-score row reads back as
// it was.
#include <gtest/gtest.h>

#include <string>
#include <utility>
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
int RunLong(Game& game, const std::string& script, int seconds = 240) {
    return Game::Wait(game.Start(script), seconds);
}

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

// Level 1 of the playing run: three plain cells along the bottom row for a
// chain that scores, and one tiled cell away from them, so the level is not
// won; red only, and three seconds on the clock.
const std::string kLevel = e2e::LevelText({{9, "1,1,1,0,0,0,2,0,0,0,0,0,0,0"}});
const char* const kLevelData = R"(
levels_elements.level_1 = { 1, 0 }
levels_bonus_max_kol.level_1 = { 0, 0, 0, 0, 0 }
levels_startxy.level_1 = { 300, 70 }
levels_fieldappear.level_1 = { { 2, 0, 9, 6, 9 }, { 2, 0, 9, 6, 9 } }
levels_timer.level_1 = 3
)";

// A player with no game in progress from the main menu to the field of
// level 1: Play, Normal, the opening comic's three pages, the map and its
// help, and the level's start (as the shared ways to the field wait it).
const std::string kNewGameToTheField =
    "move 400 190\nwait 15\nclick 400 190\nwait 25\nmove 400 292\nwait 15\nclick 400 292\nwait 80\n"
    "move 700 560\nwait 15\nclick 700 560\nwait 50\nclick 700 560\nwait 50\nclick 700 560\nwait 80\n" +
    e2e::kMapToTheBoard + "move 2 2\nwait 409\n";

// Dark pixels (the rows' text) inside a rectangle.
int DarkTextIn(const e2e::Picture& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const e2e::Rgba c = e2e::PixelAt(p, x, y);
            n += c.r < 110 && c.g < 110 && c.b < 110;
        }
    return n;
}

TEST(PlayersEndToEnd, AddRenameChooseDeletePlayAndEnterAHighScoreReadBackAfterARestart) {
    TempDir home;
    e2e::LevelFolder folder(kLevel, std::string(e2e::kNoTips) + kLevelData);
    Game game(home, folder.path());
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
    ASSERT_EQ(RunLong(game, script + kQuit), 0) << game.Log();

    const Saved first = Read(game);
    EXPECT_EQ(first.names, (std::vector<std::string>{"ANNA X", "CY 3"}));
    EXPECT_EQ(first.slots, (std::vector<int>{0, 2}));
    EXPECT_EQ(first.active, 1);
    const std::string profile_a = ReadFile(game.UserDir() + "/profile_0.lua");
    EXPECT_FALSE(profile_a.empty());
    EXPECT_FALSE(ReadFile(game.UserDir() + "/profile_2.lua").empty());
    EXPECT_EQ(game.Log().find("[ ERROR"), std::string::npos) << game.Log();

    // A restart: CY 3 starts a new game, scores with a chain on level 1 and
    // runs out of time five times. Game over opens the high scores, whose
    // two best rows stay above the result and the rest move down; the name
    // is edited in its row: CY 3 taken away, then shift for a capital.
    std::vector<std::pair<std::string, int>> rows = {{"Zeus", 9000000}, {"Hera", 8999999}};
    for (int r = 2; r < 10; ++r) rows.push_back({"Low " + std::to_string(r), 1});
    std::string scores;
    for (int r = 0; r < 10; ++r)
        scores += "res_0_" + std::to_string(r) + " = { \"" + rows[r].first + "\", " + std::to_string(rows[r].second) +
                  " };\n";
    e2e::WriteFile(game.UserDir() + "/high_scores.lua", scores);
    const std::string editing = home / "editing.png";
    script = e2e::kToTheMainMenu + kNewGameToTheField + e2e::ChainAlongRow(9, 3) + "move 2 2\n";
    for (int life = 0; life < 4; ++life) script += "wait 750\nclick 780 590\nmove 2 2\n";
    script += "wait 700\n" + Type("\b\b\b\b") + "key down SHIFT\ntap C\nkey up SHIFT\nwait 2\n" +
              Type("Y-3 TOP 10") + "wait 20\nsnapshot " + editing + "\ntap RETURN\nwait 20\n" + Click(kHighScoresOk);
    // The longest run here (some 6500 frames): twice the time of the others.
    ASSERT_EQ(RunLong(game, script + kQuit, 480), 0) << game.Log();

    const Saved played = Read(game);
    EXPECT_EQ(played.names, first.names);
    EXPECT_EQ(played.slots, first.slots);
    EXPECT_EQ(played.active, first.active);
    EXPECT_EQ(ReadFile(game.UserDir() + "/profile_0.lua"), profile_a) << "only the player who played changes";
    const std::string profile_c = ReadFile(game.UserDir() + "/profile_2.lua");
    EXPECT_NE(profile_c.find("score_0 = 0;"), std::string::npos) << "the next game starts afresh\n" << profile_c;
    ASSERT_EQ(played.scores.size(), 10u);
    EXPECT_EQ(played.score_names[2], "Cy-3 top 10");
    EXPECT_GT(played.scores[2], 1) << "the chain's points";
    rows.insert(rows.begin() + 2, {played.score_names[2], played.scores[2]});
    rows.pop_back();
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(played.score_names[r], rows[r].first) << r;
        EXPECT_EQ(played.scores[r], rows[r].second) << r;
    }
    EXPECT_EQ(game.Log().find("[ ERROR"), std::string::npos) << game.Log();
    // The box stands in the edited row, the typed name in it.
    const e2e::Picture shot = e2e::LoadPicture(editing);
    ASSERT_EQ(shot.w, 800);
    EXPECT_GT(DarkTextIn(shot, 226, 232, 350, 250), 40) << "the typed name in the box";

    // A restart, the players window opened and cancelled, the high scores
    // looked at, a quit: everything reads back as it was.
    ASSERT_EQ(RunLong(game, e2e::kToTheMainMenu + Click(kPlayerButton) + Click(kPlayersCancel) +
                                Click(kHighScoresButton) + Click(kHighScoresOk) + kQuit),
              0);
    const Saved again = Read(game);
    EXPECT_EQ(again.names, played.names);
    EXPECT_EQ(again.slots, played.slots);
    EXPECT_EQ(again.active, played.active);
    EXPECT_EQ(again.score_names, played.score_names);
    EXPECT_EQ(again.scores, played.scores);
    EXPECT_EQ(ReadFile(game.UserDir() + "/profile_0.lua"), profile_a);
    EXPECT_EQ(ReadFile(game.UserDir() + "/profile_2.lua"), profile_c);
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
    // A name used as a format would make the checked formatter complain.
    EXPECT_EQ(game.Log().find("[ ERROR"), std::string::npos) << game.Log();
}

}  // namespace
