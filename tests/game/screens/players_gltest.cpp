// The players window and its name and delete dialogs on the sample data,
// driven frame by frame through the game's own dispatch with the pointer,
// the left button and keys: names typed into the box are judged as they
// close, the smallest free profile file is reused, a full list adds nothing,
// Esc wins over OK, cancel after a delete keeps the current choice, and a
// quit while another player is chosen leaves every profile file as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_edit.h"
#include "engine/gui/win.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_player_delete.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a9_players.h"
#include "game/shell/a0_dispatch.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "engine/gui/gui_static.h"
#include "tests/game/screens/dialog_fixture.h"

namespace {

// Fixture that plays the part of the user: Click, ClickButton, Type and Escape all come down to
// Frame, which feeds one pointer state in and then runs the game's input and update steps, without
// drawing. Live sets the player list up beforehand, and Names and Active read the outcome straight
// from a0_player_list.
class PlayersWindow : public testsupport::DialogTest {
protected:
    // The screen table must be in place before a frame is dispatched. The two blocked flags are
    // globals, so a value left by an earlier test would otherwise carry over into this one.
    void SetUp() override {
        DialogTest::SetUp();
        a0_screens = a0_game_screens();
        a2_blocked = a9_blocked = false;
    }
    // Live players with these names on files 0, 1, ..., each profile's
    // score its index times 100; the first active with its profile read.
    static void Live(const std::vector<std::string>& names) {
        // Adding a player makes it the active one, so the score and the save in the same pass go
        // to that player's own file. With A, B and C the files hold 0, 100 and 200.
        for (std::size_t i = 0; i < names.size(); ++i) {
            a0_add_player(names[i].c_str());
            a0_profile.score[0] = static_cast<int>(i) * 100;
            a0_save_profile();
        }
        // After the loop the last player added is active, so the choice is moved back to the first
        // and its profile read again. Without the load, a0_profile would still hold the last
        // player's score.
        a0_player_list.active = names.empty() ? -1 : 0;
        a0_load_profile();
    }
    // Stops at the first entry that is not live, so it counts on live players standing at the
    // front of the list. The bound is tested first, which keeps a full list from reading past the
    // end.
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int i = 0; i < A0_PLAYERS && a0_player_list.is_live[i]; ++i) out.push_back(a0_player_list.name[i]);
        return out;
    }
    static std::string Active() {
        const int a = a0_player_list.active;
        return a >= 0 ? a0_player_list.name[a] : "(none)";
    }

    // A failed ASSERT returns from this helper only; the test is marked as failed but its next
    // line still runs.
    void Frame(int x, int y, bool down) {
        Input(x, y, down);
        ASSERT_EQ(a0_input(), 1);
        ASSERT_EQ(a0_update(), 1);
    }
    void Frames(int n, int x = 5, int y = 5) {
        for (int i = 0; i < n; ++i) Frame(x, y, false);
    }
    // The pointer rests on (x, y) until the control's hover has run, then
    // the button goes down for a few frames and comes up.
    void Click(int x, int y) {
        // The press spans several frames and the release comes on a frame of its own, so one click
        // takes 32 frames in all: 25 of hover, 4 down, 1 up and 2 after.
        Frames(25, x, y);
        for (int i = 0; i < 4; ++i) Frame(x, y, true);
        Frame(x, y, false);
        Frames(2, x, y);
    }
    // The centre of a placed button in the live window of that layout.
    static void ButtonAt(const char* button, const char* window, int& x, int& y) {
        // The result of the search is used as an index as it is, so the name must be one that the
        // loaded layout has. The position comes back through references because ASSERT_GE can
        // stand only in a function returning void.
        const GUI_BUTTON_Local& b = GUI_BUTTON_Locals[GUI_BUTTON_FindLocal(button)];
        int w = -1;
        // Button positions are relative to their window, so the window in use is looked up by its
        // layout name and its origin added.
        for (int i = 0; i < WIN_MAX_WINDOWS; ++i)
            if (WIN_Windows[i].used && std::strcmp(WIN_Windows[i].desc_name, window) == 0) w = i;
        ASSERT_GE(w, 0) << window;
        x = WIN_GetStartX(w) + b.x;
        y = WIN_GetStartY(w) + b.y;
    }
    void ClickButton(const char* button, const char* window) {
        int x = 0, y = 0;
        ButtonAt(button, window, x, y);
        Click(x, y);
    }
    void ClickNameBox() {
        const GUI_EDIT_Local& e = GUI_EDIT_Locals[GUI_EDIT_FindLocal("a16_add_name")];
        int w = -1;
        for (int i = 0; i < WIN_MAX_WINDOWS; ++i)
            if (WIN_Windows[i].used && std::strcmp(WIN_Windows[i].desc_name, "a16_player_add") == 0) w = i;
        ASSERT_GE(w, 0);
        Click(WIN_GetStartX(w) + e.x, WIN_GetStartY(w) + e.y);
    }
    // Keys as the box takes them: letters, digits, space, minus; '\b' is Backspace.
    void Type(const std::string& text) {
        for (const char c : text) {
            // Letter keys are numbered by their capitals, so "anna" and "ANNA" press the same
            // keys; digits pass through toupper unchanged.
            const int vk = c == ' ' ? 0x20 : c == '-' ? 0xBD : c == '\b' ? 0x08 : std::toupper(c);
            // Each key gets a frame down and a frame up. Without the released frame, the double N
            // of "anna" would look like one key held.
            Key(vk, true);
            Frames(1);
            Key(vk, false);
            Frames(1);
        }
    }
    void Escape() {
        Key(testsupport::kEscape, true);
        Frames(1);
        Key(testsupport::kEscape, false);
        Frames(1);
    }
};

TEST_F(PlayersWindow, WithNoPlayersTheAddDialogOpensAtOnceAndTheDefaultNameAddsAPlayer) {
    // An empty list makes the players window open the add dialog over itself, so each blocked flag
    // shows that the screen beneath has stopped taking input.
    ASSERT_EQ(a9_open(0), 1);
    EXPECT_TRUE(MAIN_ScreenIsOn(16));
    EXPECT_TRUE(a9_blocked);
    EXPECT_TRUE(a2_blocked);
    Frames(20);
    ClickButton("a16_add_ok", "a16_player_add");
    Frames(30);
    EXPECT_EQ(Names(), std::vector<std::string>{"Player"});
    EXPECT_EQ(Active(), "Player");
    EXPECT_FALSE(MAIN_ScreenIsOn(16));
    EXPECT_FALSE(MAIN_ScreenIsOn(9)) << "the players window accepted the new player";
    EXPECT_FALSE(a2_blocked);
    EXPECT_TRUE(testsupport::Exists(user / "profile_0.lua"));
    EXPECT_NE(testsupport::ReadFile(user / "profile_list.lua").find("\"Player\""), std::string::npos);
}

// Mode 0 adds a player and mode 1 renames the active one, which Live leaves as the first. The box
// then opens with "ANNA", so four Backspaces empty it. Typed names come out in capitals, and the
// comparison respects case: "ANNA" is refused beside "ANNA" but accepted beside "Anna". The
// trailing blank of "BO B-2 " is kept, while a name of blanks alone is refused.
TEST_F(PlayersWindow, TheNameIsJudgedWhenTheDialogCloses) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        int mode;
        bool clear;  // click into the box first (the default goes)
        std::string keys;
        std::vector<std::string> after;
    } cases[] = {
        {"the untouched default", {"ANNA"}, 0, false, "", {"ANNA", "Player"}},
        {"the default a player already has", {"Player"}, 0, false, "", {"Player"}},
        {"a name another player has", {"ANNA"}, 0, true, "anna", {"ANNA"}},
        {"a name differing in letter case", {"Anna"}, 0, true, "anna", {"Anna", "ANNA"}},
        {"letters, digits, minus and spaces", {"Anna"}, 0, true, "Bo b-2 ", {"Anna", "BO B-2 "}},
        {"blanks only", {"Anna"}, 0, true, "   ", {"Anna"}},
        {"an empty name", {"Anna"}, 0, true, "", {"Anna"}},
        {"a new name", {"ANNA", "BOB"}, 1, false, "\b\b\b\bZOE", {"ZOE", "BOB"}},
        {"another's name on rename", {"ANNA", "BOB"}, 1, false, "\b\b\b\bBOB", {"ANNA", "BOB"}},
        {"an empty name on rename", {"ANNA", "BOB"}, 1, false, "\b\b\b\b", {"ANNA", "BOB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty list; otherwise the players of the case before would
        // still be there.
        a0_init_players();
        Live(c.before);
        ASSERT_EQ(a16_open(c.mode), 1);
        Frames(20);
        if (c.clear) ClickNameBox();
        Type(c.keys);
        ClickButton("a16_add_ok", "a16_player_add");
        Frames(30);
        EXPECT_EQ(Names(), c.after);
        EXPECT_FALSE(MAIN_ScreenIsOn(16));
        EXPECT_FALSE(a9_blocked);
        MAIN_ScreenOff(9);  // an add accepts in the players window, which is not open here
    }
}

TEST_F(PlayersWindow, ALongDefaultNameIsCutToTheNameField) {
    // The table holds only a pointer, so long_name has to live until the dialog has finished with
    // it.
    GUI_STATIC_Text& text = GUI_STATIC_Texts[GUI_STATIC_ConvertNameText("a16_default_name", 0)];
    const char* const kept = text.text;
    const std::string long_name(999, 'W');
    text.text = long_name.c_str();
    ASSERT_EQ(a16_open(0), 1);
    Frames(20);
    ClickButton("a16_add_ok", "a16_player_add");
    Frames(30);
    // Put back before the next ASSERT, which could leave the test with the shared table pointing
    // into a destroyed string.
    text.text = kept;
    ASSERT_EQ(Names().size(), 1u);
    // Strictly less, because the field also needs room for the closing zero. The line after it
    // checks that nothing but the start of the long name got in.
    EXPECT_LT(Names()[0].size(), static_cast<std::size_t>(A0_NAME_SIZE));
    EXPECT_EQ(Names()[0], std::string(Names()[0].size(), 'W'));
}

TEST_F(PlayersWindow, ANewPlayerTakesTheSmallestFreeProfileFile) {
    Live({"A", "B", "C"});
    // This leaves A on file 0 and C on file 2, so the smallest free number is 1. D then stands
    // third in the list, at index 2, yet its slot is 1: list position and file number are separate
    // things.
    a0_delete_player(1);  // B had file 1
    ASSERT_EQ(a16_open(0), 1);
    Frames(20);
    ClickNameBox();
    Type("D");
    ClickButton("a16_add_ok", "a16_player_add");
    Frames(30);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(a0_player_list.slot[2], 1);
    EXPECT_EQ(Active(), "D");
    EXPECT_EQ(a0_profile.score[0], 0) << "a fresh profile";
    // B had saved a score of 100 in this same file, so finding 0 shows that it was written anew
    // for D.
    EXPECT_NE(testsupport::ReadFile(user / "profile_1.lua").find("score_0 = 0;"), std::string::npos);
}

TEST_F(PlayersWindow, AddingToAFullListClosesAtOnce) {
    Live({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    // The open still returns 1: a full list is no failure, the dialog just does not stay on
    // screen.
    ASSERT_EQ(a16_open(0), 1);
    EXPECT_FALSE(MAIN_ScreenIsOn(16));
    EXPECT_FALSE(a9_blocked);
    EXPECT_EQ(Names().size(), 10u);
    EXPECT_EQ(Active(), "A");
}

TEST_F(PlayersWindow, EscapeReleasedWithOkAddsNoPlayer) {
    Live({"ANNA"});
    ASSERT_EQ(a16_open(0), 1);
    Frames(20);
    int x = 0, y = 0;
    ButtonAt("a16_add_ok", "a16_player_add", x, y);
    // The click is spelled out by hand because Escape has to go down while the button is still
    // held, and both must come up in the same frame. That frame carries an OK and a cancel
    // together, and the cancel must win.
    Frames(25, x, y);
    for (int i = 0; i < 5; ++i) Frame(x, y, true);
    Key(testsupport::kEscape, true);
    Frame(x, y, true);
    Key(testsupport::kEscape, false);
    Frame(x, y, false);
    Frames(30);
    EXPECT_EQ(Names(), std::vector<std::string>{"ANNA"});
    EXPECT_FALSE(MAIN_ScreenIsOn(16));
}

// Cancel normally returns to the player who was active at the open, here A. Once A is deleted
// there is nobody to return to, so B, who became active through the deletion, has to stay, with
// the 100 from its own file loaded.
TEST_F(PlayersWindow, CancelAfterDeletingThePlayerActiveAtOpenKeepsTheCurrentChoice) {
    Live({"A", "B", "C"});
    ASSERT_EQ(a9_open(0), 1);
    Frames(20);
    ClickButton("a9_delete", "a9_player");
    ASSERT_TRUE(MAIN_ScreenIsOn(17));
    Frames(20);
    ClickButton("a17_yes", "a17_player_delete");
    Frames(30);
    EXPECT_FALSE(MAIN_ScreenIsOn(17));
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C"}));
    ClickButton("a9_cancel", "a9_player");
    Frames(30);
    EXPECT_FALSE(MAIN_ScreenIsOn(9));
    EXPECT_EQ(Active(), "B");
    EXPECT_EQ(a0_profile.score[0], 100) << "B's own profile";
}

TEST_F(PlayersWindow, RowsChooseAndCancelGoesBackToThePlayerActiveAtOpen) {
    Live({"A", "B", "C"});
    ASSERT_EQ(a9_open(0), 1);
    Frames(20);
    const int w = [] {
        for (int i = 0; i < WIN_MAX_WINDOWS; ++i)
            if (WIN_Windows[i].used && std::strcmp(WIN_Windows[i].desc_name, "a9_player") == 0) return i;
        return -1;
    }();
    ASSERT_GE(w, 0);
    // Rows are dy apart starting from the first, so row n lies at row_y + n * dy; 2 * dy reaches
    // C, whose score is 200.
    const int row_x = WIN_GetStartX(w) + GUI_STATIC_GetLong("a9_player_x", 0);
    const int row_y = WIN_GetStartY(w) + GUI_STATIC_GetLong("a9_player_y", 0);
    const int dy = GUI_STATIC_GetLong("a9_player_dy", 0);
    Click(row_x, row_y + 2 * dy);
    EXPECT_EQ(Active(), "C");
    EXPECT_EQ(a0_profile.score[0], 200);
    EXPECT_TRUE(MAIN_ScreenIsOn(9)) << "a single click only chooses";
    ClickButton("a9_cancel", "a9_player");
    Frames(30);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(a0_profile.score[0], 0);

    // A double click accepts at once.
    ASSERT_EQ(a9_open(0), 1);
    Frames(20);
    // Click is not used here, since its 25 frames of hover would separate the two presses. After
    // one rest on the row, both presses and releases fall within four frames.
    Frames(25, row_x, row_y + dy);
    Frame(row_x, row_y + dy, true);
    Frame(row_x, row_y + dy, false);
    Frame(row_x, row_y + dy, true);
    Frame(row_x, row_y + dy, false);
    Frames(30);
    EXPECT_FALSE(MAIN_ScreenIsOn(9));
    EXPECT_EQ(Active(), "B");
    EXPECT_EQ(a0_profile.score[0], 100);
}

TEST_F(PlayersWindow, AQuitWhileAnotherPlayerIsChosenLeavesEveryProfileAsItWas) {
    Live({"A", "B"});
    ASSERT_EQ(a9_open(0), 1);
    const std::string a = testsupport::ReadFile(user / "profile_0.lua");
    const std::string b = testsupport::ReadFile(user / "profile_1.lua");
    // The scores 0 and 100 make the files differ. If they were equal, one profile written into the
    // other's file would go unnoticed.
    ASSERT_NE(a, b);
    Frames(20);
    const int w = [] {
        for (int i = 0; i < WIN_MAX_WINDOWS; ++i)
            if (WIN_Windows[i].used && std::strcmp(WIN_Windows[i].desc_name, "a9_player") == 0) return i;
        return -1;
    }();
    Click(WIN_GetStartX(w) + GUI_STATIC_GetLong("a9_player_x", 0),
          WIN_GetStartY(w) + GUI_STATIC_GetLong("a9_player_y", 0) + GUI_STATIC_GetLong("a9_player_dy", 0));
    ASSERT_EQ(Active(), "B");
    // At this point B is in memory while the window is still open and nothing has been accepted,
    // so a save under the wrong player would show in one of the two files.
    a0_shutdown(1);
    EXPECT_EQ(testsupport::ReadFile(user / "profile_0.lua"), a);
    EXPECT_EQ(testsupport::ReadFile(user / "profile_1.lua"), b);

    // Deleting the active player and quitting writes nothing into the others' files.
    ClickButton("a9_delete", "a9_player");
    Frames(20);
    ClickButton("a17_yes", "a17_player_delete");
    Frames(30);
    ASSERT_EQ(Names(), std::vector<std::string>{"A"});
    a0_shutdown(1);
    EXPECT_EQ(testsupport::ReadFile(user / "profile_0.lua"), a);
}

}  // namespace
