// The dialog skeleton on the sample data: its lifecycle (opening, open,
// closing, closed) with the parent's flag and its own, the cancel action and
// the buttons in each state, a missing window, and the close request built
// on it over the screens that quit without asking.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "game/screens/a22_close_request.h"
#include "game/screens/dialog_window.h"
#include "tests/game/screens/dialog_fixture.h"

namespace {

constexpr int kScreen = 30;  // a screen id no dialog of the game uses

bool g_parent = false;
bool g_own = false;
int g_yes_clicks = 0;
int g_closes = 0;
dialog_window g_dialog = dialog_window_of(kScreen, "a22_closerequest", "a22_sure", &g_parent, &g_own);
CGuiButton g_yes;
CGuiButton g_no;

void Create(WIN_Num window) {
    g_yes.Create("a22_yes", window, -1000, -1000);
    g_no.Create("a22_no", window, -1000, -1000);
}
bool Yes() {
    ++g_yes_clicks;
    return false;
}
bool No() {
    dialog_begin_close(g_dialog);
    return true;
}
void Cancel() { dialog_begin_close(g_dialog); }
void Close() {
    ++g_closes;
    dialog_close(g_dialog);
}
const dialog_control kControls[] = {{&g_yes, Yes}, {&g_no, No}};

class DialogWindow : public testsupport::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        g_parent = false;
        g_own = true;  // left set by an earlier run: the open clears it
        g_yes_clicks = g_closes = 0;
        g_dialog.window_key = "a22_closerequest";
    }
    // One frame of the test dialog: the pointer at (x, y), the button held or
    // not, and Esc released in it when `escape`.
    void Frame(int x, int y, bool down, bool escape = false) {
        if (escape) {
            // Esc goes down in a frame of its own and comes up in this one.
            Key(testsupport::kEscape, true);
            Input(x, y, held_);
            Handlers();
            Key(testsupport::kEscape, false);
        }
        Input(x, y, down);
        Handlers();
    }
    void Handlers() {
        if (MAIN_ScreenIsInputOn(kScreen)) dialog_input(g_dialog, Cancel, kControls, 2);
        if (MAIN_ScreenIsUpdateOn(kScreen)) dialog_update(g_dialog, Close);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(5, 5, false);
    }
    int yes_x = 0, yes_y = 0;
};

TEST_F(DialogWindow, Lifecycle) {
    ASSERT_EQ(dialog_open(g_dialog, Create), 1);
    EXPECT_TRUE(MAIN_ScreenIsOn(kScreen));
    EXPECT_TRUE(g_parent) << "the parent is blocked from the open on";
    EXPECT_FALSE(g_own);
    EXPECT_TRUE(g_dialog.opening);
    testsupport::DialogTest::Inside(g_yes, yes_x, yes_y);

    // Opening (250 ms): the cancel action and a click are ignored.
    Frame(5, 5, false, true);
    Frame(yes_x, yes_y, true);
    Frame(yes_x, yes_y, false);
    EXPECT_TRUE(g_dialog.opening);
    EXPECT_FALSE(g_dialog.closing);
    EXPECT_EQ(g_yes_clicks, 0);
    Frames(20);
    ASSERT_FALSE(g_dialog.opening);

    // Open: a click acts.
    Frame(yes_x, yes_y, true);
    Frame(yes_x, yes_y, false);
    EXPECT_EQ(g_yes_clicks, 1);

    // Blocked by a dialog over it: no click, no cancel.
    g_own = true;
    Frame(yes_x, yes_y, true);
    Frame(yes_x, yes_y, false, true);
    EXPECT_EQ(g_yes_clicks, 1);
    EXPECT_FALSE(g_dialog.closing);
    g_own = false;

    // Esc released together with a click: the dialog closes, the button stays still.
    for (int i = 0; i < 5; ++i) Frame(yes_x, yes_y, true);  // the button's pressed look has settled
    Frame(yes_x, yes_y, false, true);
    EXPECT_TRUE(g_dialog.closing);
    EXPECT_EQ(g_yes_clicks, 1);

    // Closing (200 ms): a second begin-close changes nothing, a cancel is ignored.
    dialog_begin_close(g_dialog);
    Frame(5, 5, false, true);
    EXPECT_TRUE(g_dialog.closing);
    EXPECT_EQ(g_closes, 0);
    EXPECT_TRUE(g_parent);
    Frames(30);
    EXPECT_EQ(g_closes, 1) << "closed once, when the effect ended";
    EXPECT_FALSE(MAIN_ScreenIsOn(kScreen));
    EXPECT_FALSE(g_parent);
    EXPECT_EQ(g_dialog.window, -1);
}

TEST_F(DialogWindow, AClickOnAButtonNeverDragsTheWindow) {
    ASSERT_EQ(dialog_open(g_dialog, Create), 1);
    Frames(20);
    testsupport::DialogTest::Inside(g_yes, yes_x, yes_y);
    const int x = WIN_GetStartX(g_dialog.window), y = WIN_GetStartY(g_dialog.window);
    Frame(yes_x, yes_y, false);
    Frame(yes_x, yes_y, true);
    // Held and moved, but never off the button.
    for (int i = 1; i <= 5; ++i) Frame(yes_x + 8 * i, yes_y + 4 * i, true);
    Frame(yes_x + 40, yes_y + 20, false);
    EXPECT_EQ(WIN_GetStartX(g_dialog.window), x);
    EXPECT_EQ(WIN_GetStartY(g_dialog.window), y);
}

TEST_F(DialogWindow, AMissingWindowIsLoggedAndEndsTheGameWithoutSaving) {
    g_dialog.window_key = "no_such_window";
    EXPECT_EQ(dialog_open(g_dialog, Create), 0);
    EXPECT_FALSE(MAIN_ScreenIsOn(kScreen));
    EXPECT_FALSE(g_parent);
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
    EXPECT_NE(log.Text().find("no window \"no_such_window\" in a0_main_data.WINDOWS"), std::string::npos)
        << log.Text();
}

// Which screens make a close of the program window quit at once.
TEST_F(DialogWindow, TheCloseRequestAsksUnlessTheStartScreenOrTheExitConfirmationIsOn) {
    struct Case {
        int screen_on;  // 0: none
        bool asks;
    } cases[] = {{0, true}, {2, true}, {3, true}, {1, true}, {13, false}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen_on);
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 0;
        if (c.screen_on) MAIN_ScreenOn(c.screen_on);
        EXPECT_EQ(a22_open(), 1);
        EXPECT_EQ(MAIN_ScreenIsOn(22), c.asks);
        EXPECT_EQ(MAIN_QuitFlag, !c.asks);
        EXPECT_EQ(MAIN_ExitCode, c.asks ? 0 : 1) << "a quit without asking saves";
        for (int id = 0; id < MAIN_SCREEN_IDS; ++id) MAIN_ScreenOff(id);
    }
}

}  // namespace
