// The scripted player's campaign (see campaign.h). Each frame, after the
// game's own update, it looks which screen lies on top and, once the input
// it gave last has been carried out, gives the next: it finds the control a
// player would use on that screen in the engine's tables and appends the
// pointer's way there and the click to the drive's file. The board's turns
// are the hand's (board_hand.h); a mosaic is solved from its own piece
// table, each swap clicked at the two pieces' places on screen.
#include "tests/player/campaign.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <strings.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/kvle_lua.h"
#include "engine/core/main.h"
#include "engine/core/main_callbacks.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/gui_edit.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/media/vid.h"
#include "engine/run/main_run.h"
#include "game/board/a1_board.h"
#include "game/board/a1_input.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1_sequences.h"
#include "game/board/a1_state.h"
#include "game/board/a1m_gfx.h"
#include "game/board/a1m_rules.h"
#include "game/screens/a11_message_box.h"
#include "game/screens/a13_start.h"
#include "game/screens/a6_high_scores.h"
#include "game/screens/a25_trophies.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_main.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/player/board_hand.h"
#include "tests/player/player_home.h"

namespace player {
namespace {

// Frames of 32 ms, a machine running the game at about 30 frames a second:
// half the frames to draw of the drive's default, for the same play.
constexpr int kFrameMs = 32;
// A screen other than the board that stays on top this long waits for
// something the player cannot give.
constexpr int kStuckFrames = 4000;
// A board level played three times its limit and two minutes more is stuck.
constexpr int kSlackMs = 120000;
const char* const kPlayerName = "ARIADNE";
const char* const kHighScoreName = "THESEUS";

// The screens the player answers, the one drawn over the others first.
constexpr int kScreensOnTop[] = {10, 22, 16, 17, 12, 27, 8, 11, 20, 15, 18, 9, 21, 5, 4, 6,
                                 25, 24, 26, 7,  23, 1,  3, 2,  13};

const char* ScreenName(int id) {
    switch (id) {
        case 1: return "board";
        case 2: return "main menu";
        case 3: return "map";
        case 4: return "in-game menu";
        case 6: return "high scores";
        case 10: return "exit";
        case 22: return "close request";
        case 7: return "level summary";
        case 8: return "tip";
        case 9: return "players";
        case 11: return "message box";
        case 13: return "start";
        case 16: return "player name";
        case 18: return "help";
        case 20: return "difficulty";
        case 21: return "wallpapers";
        case 23: return "comic";
        case 24: return "myths";
        case 25: return "trophies";
        case 26: return "castle";
        case 27: return "upgrade";
        default: return "screen";
    }
}

struct Campaign {
    int difficulty = 1;
    std::string drive, snapshots;
    CampaignResult result;
    BoardHand hand;
    GameHooks game;

    long frame = 0;
    int busy = 0;          // frames the input given last still takes
    int top = 0;           // the screen on top
    int on_top = 0;        // frames it has been on top
    int act = 0;           // acts given to it since it came on top
    int snapshot = 0;
    bool shot = false;     // the screen on top has its snapshot

    // What the steps report.
    bool board_ending = false;
    int level = 0, level_mode = 0, time_left_ms = 0;
    bool level_won = false;
    int summary_level = 0;  // the level whose summary was reported
    int tips = 0, comic_pages = 0;
    bool myths[9] = {};
    bool trophies[A0_TROPHIES] = {};
    int trophy_shown = -1;
    bool campaign_end_seen = false;  // the last level's win routed to the campaign's end
    bool high_scores_open = false;
    bool leaving = false;  // the campaign is over: to the exit
};
Campaign g_c;

void Step(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::printf("%s\n", line);
    std::fflush(stdout);
    g_c.result.steps.push_back(line);
}

void Fail(const std::string& why) {
    if (g_c.result.failure.empty()) g_c.result.failure = why;
    MAIN_QuitFlag = true;
}

// ---------------------------------------------------------------------------
// Input through the drive
// ---------------------------------------------------------------------------

// Appends drive lines that take `frames` frames, and waits for them.
void Give(const std::string& lines, int frames) {
    std::ofstream(g_c.drive, std::ios::app) << lines;
    g_c.busy = frames + 4;
    ++g_c.act;
}

// A button rests under the pointer before its click: it takes no press
// while its hover strip runs.
void ClickAt(int x, int y) {
    std::ostringstream s;
    s << "move " << x << ' ' << y << "\nwait 15\nclick " << x << ' ' << y << "\nwait 2\n";
    Give(s.str(), 40);
}

void Tap(const char* key) { Give(std::string("tap ") + key + "\nwait 2\n", 6); }

void Type(const char* text, int backspaces) {
    std::string lines;
    for (int i = 0; i < backspaces; ++i) lines += "tap BACK\nwait 1\n";
    for (const char* c = text; *c; ++c) lines += std::string("tap ") + *c + "\nwait 1\n";
    Give(lines, 3 * (backspaces + static_cast<int>(std::strlen(text))) + 4);
}

// ---------------------------------------------------------------------------
// Where the controls are: the placed widget, its type's hit rectangle and
// the live window it sits in
// ---------------------------------------------------------------------------

struct Spot {
    bool found = false;
    int x = 0, y = 0;
};

// The window of the description the dialog opened, or -1 (no window).
int LiveWindow(const char* desc) {
    if (!desc) return -1;
    for (int i = WIN_MAX_WINDOWS - 1; i >= 0; --i)
        if (WIN_Windows[i].used && std::strcmp(WIN_Windows[i].desc_name, desc) == 0) return i;
    return -2;
}

Spot Centre(int x, int y, int placement, int w, int h, const GUI_HitRect& hit, const char* desc) {
    Spot s;
    const int window = LiveWindow(desc);
    if (window == -2) return s;
    int draw_x = placement == 0 ? x - w / 2 : x, draw_y = placement == 0 ? y - h / 2 : y;
    if (window >= 0) {
        draw_x += WIN_Windows[window].x;
        draw_y += WIN_Windows[window].y;
    }
    s.found = true;
    s.x = draw_x + hit.x + hit.w / 2;
    s.y = draw_y + hit.y + hit.h / 2;
    return s;
}

// The middle of a placed widget's hit rectangle: the widget by name from
// its table, its type's sprite and hit rectangle. `placement` below 0 is
// the widget's own; a screen that moves the widget elsewhere names the point.
template <typename Local, int NL, typename Type, int NT, typename SpriteOf, typename HitOf>
Spot WidgetSpot(const Local (&locals)[NL], const Type (&types)[NT], const char* name, const char* desc,
                int placement, SpriteOf sprite_of, HitOf hit_of, const int* moved_to = nullptr) {
    const int l = GUI_FindRow(locals, name);
    if (l < 0) return {};
    const Local& local = locals[l];
    const int t = GUI_FindRow(types, local.type);
    if (t < 0 || !types[t].sprites_loaded) return {};
    const VID_SpriteId sprite = sprite_of(types[t]);
    return Centre(moved_to ? moved_to[0] : local.x, moved_to ? moved_to[1] : local.y,
                  placement < 0 ? local.placement : placement, VID_GetW(sprite), VID_GetH(sprite), hit_of(types[t]),
                  desc);
}

Spot ButtonSpot(const char* name, const char* desc, const int* moved_to = nullptr) {
    return WidgetSpot(
        GUI_BUTTON_Locals, GUI_BUTTON_Types, name, desc, -1, [](const GUI_BUTTON_Type& t) { return t.sprite1; },
        [](const GUI_BUTTON_Type& t) { return t.head.hit; }, moved_to);
}

// An edit box's point is its middle once the screen centres it.
Spot EditSpot(const char* name, const char* desc) {
    return WidgetSpot(
        GUI_EDIT_Locals, GUI_EDIT_Types, name, desc, 0, [](const GUI_EDIT_Type& t) { return t.box; },
        [](const GUI_EDIT_Type& t) { return t.hit; });
}

Spot CheckSpot(const char* name, const char* desc) {
    return WidgetSpot(
        GUI_CHECK_Locals, GUI_CHECK_Types, name, desc, -1, [](const GUI_CHECK_Type& t) { return t.normal[0]; },
        [](const GUI_CHECK_Type& t) { return t.head.hit; });
}

void Click(const Spot& s, const char* what) {
    if (!s.found) {
        Fail(std::string("no ") + what + " on the " + ScreenName(g_c.top));
        return;
    }
    ClickAt(s.x, s.y);
}
void ClickButton(const char* name, const char* desc) { Click(ButtonSpot(name, desc), name); }

// ---------------------------------------------------------------------------
// What the player does on each screen
// ---------------------------------------------------------------------------

int TopScreen() {
    for (int id : kScreensOnTop)
        if (MAIN_ScreenIsOn(id)) return id;
    return 0;
}

void StartScreen() {
    // The logos give way to a key; the play picture to a click.
    if (a13_play_ready)
        ClickAt(400, 300);
    else
        Tap("SPACE");
}

void PlayerName() {
    // The offered name goes on the first click into the box.
    if (g_c.act == 0) {
        Click(EditSpot("a16_add_name", "a16_player_add"), "name box");
    } else if (g_c.act == 1) {
        Type(kPlayerName, 0);
    } else {
        ClickButton("a16_add_ok", "a16_player_add");
        if (g_c.act == 3) Step("player: %s", kPlayerName);
    }
}

void MainMenu() {
    if (g_c.leaving)
        ClickButton("a2_exit", nullptr);
    else
        ClickButton("a2_play", nullptr);
}

void Comic() {
    if (g_c.act == 0) {
        g_c.comic_pages = 0;
        Step("comic: %s", g_c.campaign_end_seen ? "the campaign's end" : "opened");
    }
    ++g_c.comic_pages;
    ClickButton("a23_next", nullptr);
}

// The lit point of the current level on the map.
void Map() {
    const A3_MapCoords& m = a3_map_coords;
    const int c = a0_profile.level[a0_options.game_mode];
    if (c < 0 || c >= A3_MAX_LEVELS) {
        Fail("no current level on the map");
        return;
    }
    ClickAt(m.level_x[c] + m.cursor_check_dx + m.cursor_check_w / 2,
            m.level_y[c] + m.cursor_check_dy + m.cursor_check_h / 2);
}

// The tip window puts its OK where the tips' common data says.
Spot TipOk(const char* desc) {
    try {
        const KVLE_LuaValue xy =
            a0_gamedata.GetGlobal("a8_tip_data").IndexByName("COMMON").IndexByName("button_ok_xy");
        const int at[2] = {xy.IndexByInt(1).ToInt(), xy.IndexByInt(2).ToInt()};
        return ButtonSpot("a8_ok", desc, at);
    } catch (const KVLE_LuaError&) {
        return {};
    }
}

void Tip() {
    // The third tip is the last: its box turns tips off before OK.
    if (g_c.act == 0) ++g_c.tips;
    if (g_c.tips == 3 && g_c.act == 0) {
        Click(CheckSpot("a8_show", LiveWindow("a8_tip") >= 0 ? "a8_tip" : "a8_tip_big"), "tips box");
        Step("tip %i: tips turned off", g_c.tips);
        return;
    }
    if (g_c.act == 0 && g_c.tips < 3) Step("tip %i: OK", g_c.tips);
    Click(TipOk(LiveWindow("a8_tip") >= 0 ? "a8_tip" : "a8_tip_big"), "tip's OK");
}

void MessageBox() {
    const char* box = a11_mode == 8 || a11_mode == 9 || a11_mode == 10 ? "a11_info_mosaic"
                      : a11_mode == 4                                 ? "a11_info_customlevel"
                                                                      : "a11_info";
    switch (a11_mode) {
        case 0: ClickButton("a11_restart_ok", box); break;
        case 1: case 3: ClickButton("a11_wallpaper_ok", box); break;
        case 2: case 5: ClickButton("a11_map_yes", box); break;
        case 4: ClickButton("a11_replay", box); break;
        case 8: ClickButton("a11_mosaic_start_play", box); break;
        case 9: ClickButton("a11_mosaic_win_ok", box); break;  // "Open" stands at the same place
        case 10: ClickButton("a11_mosaic_lose_replay", box); break;
        default: Fail("a message box of mode " + std::to_string(a11_mode)); break;
    }
}

void Upgrade() {
    if (g_c.act == 0) {
        ClickButton("a27_select_2", "a27_upgrade");
    } else {
        if (g_c.act == 1)
            Step("upgrade: option %i chosen, castle part %i to step %i", a27_chosen + 1,
                 a27_chosen >= 0 ? a27_option_part[a27_chosen] : -1, a27_chosen >= 0 ? a27_option_level[a27_chosen] : -1);
        ClickButton("a27_ok", "a27_upgrade");
    }
}

void HighScores() {
    if (g_c.act == 0) {
        // The row being entered holds the player's name, the box takes keys.
        Type(kHighScoreName, static_cast<int>(std::strlen(kPlayerName)) + 2);
    } else if (g_c.act == 1) {
        Tap("RETURN");
    } else {
        if (g_c.act == 2) {
            const int mode = a0_options.game_mode;
            // The box types small letters without Shift.
            int row = -1;
            for (int r = 0; r < A6_ROWS && row < 0; ++r)
                if (strcasecmp(a6_table[mode][r].name, kHighScoreName) == 0) row = r;
            g_c.result.high_score_entered = row >= 0;
            if (row >= 0)
                Step("high score: \"%s\" in row %i, %i points", a6_table[mode][row].name, row + 1,
                     a6_table[mode][row].score);
            else
                Step("high score: %s is not in the table", kHighScoreName);
            g_c.leaving = true;
        }
        ClickButton("a6_ok", "a6_high");
    }
}

// The next swap that puts a piece in place: the piece on (col, row) shows
// the part of another cell; swapped there, it is placed.
bool NextSwap(int& col, int& row, int& to_col, int& to_row) {
    const A1M_State& s = a1m_state;
    for (int r = 0; r < s.h; ++r)
        for (int c = 0; c < s.w; ++c) {
            const A1M_Piece& p = s.pieces[c][r];
            if (p.placed || (p.src_col == c && p.src_row == r)) continue;
            col = c, row = r, to_col = p.src_col, to_row = p.src_row;
            return true;
        }
    return false;
}

void Mosaic() {
    const A1_Board& b = a1_board;
    const A1M_State& s = a1m_state;
    if (b.intro_running || b.end_running || b.board_paused || s.swap_running || !a1m_slide_in_done()) return;
    int col = 0, row = 0, to_col = 0, to_row = 0;
    if (!NextSwap(col, row, to_col, to_row)) return;
    int px = 0, py = 0;
    a1m_picture_corner(px, py);
    auto centre = [&](int c, int r, int& x, int& y) {
        x = px + c * s.cell_w + s.cell_w / 2;
        y = py + r * s.cell_h + s.cell_h / 2;
    };
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    centre(col, row, x0, y0);
    centre(to_col, to_row, x1, y1);
    std::ostringstream lines;
    // A selection left from before is dropped by clicking it again.
    if (s.selected) lines << "click " << (px + s.sel_col * s.cell_w + s.cell_w / 2) << ' '
                          << (py + s.sel_row * s.cell_h + s.cell_h / 2) << "\nwait 3\n";
    lines << "move " << x0 << ' ' << y0 << "\nwait 2\nclick " << x0 << ' ' << y0 << "\nwait 4\nmove " << x1 << ' '
          << y1 << "\nwait 2\nclick " << x1 << ' ' << y1 << "\nwait 3\n";
    Give(lines.str(), 24);
}

void Act() {
    Campaign& c = g_c;
    switch (c.top) {
        case 13: StartScreen(); break;
        case 9: ClickButton("a9_ok", "a9_player"); break;
        case 16: PlayerName(); break;
        case 2: MainMenu(); break;
        case 15: ClickButton("a15_continue", "a15_continue"); break;
        case 20: ClickButton(("a20_dif_" + std::to_string(c.difficulty)).c_str(), "a20_dif"); break;
        case 23: Comic(); break;
        case 3: Map(); break;
        case 18: ClickButton("a18_ok", "a18_help"); break;
        case 8: Tip(); break;
        case 11: MessageBox(); break;
        case 1:
            if (a1_level_mode == 1) Mosaic();
            break;
        case 4: ClickButton("a4_resume", "a4_ingame"); break;
        case 7: ClickButton("a7_ok", "a7_levelsummary"); break;
        // A presented trophy goes on a click anywhere; the hall is left by its close medallion.
        case 25:
            if (a25_shown_trophy() >= 0)
                ClickAt(400, 570);
            else
                ClickButton("a25_close", nullptr);
            break;
        case 24: ClickButton("a24_close", nullptr); break;
        case 26:
            if (!a26_input_locked && c.on_top > 60) ClickButton("a26_close", nullptr);
            break;
        case 27: Upgrade(); break;
        case 6: HighScores(); break;
        case 21: ClickButton("a21_cancel", "a21_wallpaper"); break;
        case 10: ClickButton(c.leaving ? "a10_yes" : "a10_no", "a10_exit"); break;
        // Someone closed the window: the run ends there.
        case 22:
            Fail("the window was closed");
            ClickButton("a22_yes", "a22_closerequest");
            break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// The steps the run reports
// ---------------------------------------------------------------------------

void WatchBoard() {
    Campaign& c = g_c;
    const A1_Board& b = a1_board;
    // The board is off while full screens visit (trophies, castle): its
    // finish goes on when it comes back.
    // A mosaic's end is told by its message boxes.
    if (!MAIN_ScreenIsOn(1) || a1_level_mode != 0) return;
    if (b.end_running && !c.board_ending) {
        c.level = a1_current_level + 1;
        c.level_mode = a1_level_mode;
        c.level_won = b.end_kind == 0 && b.goal_reached;
        c.time_left_ms = b.time_limit_ms - b.elapsed_ms;
        if (!c.level_won) {
            ++c.result.lives_lost;
            Step("level %2i: %s after %.1f s, %i lives left", c.level, b.end_kind == 2 ? "game over" : "life lost",
                 b.play_time_ms / 1000.0, b.lives);
        }
    }
    c.board_ending = b.end_running;
}

void WatchScreens(int was_top) {
    Campaign& c = g_c;
    // The summary comes back after a myth it led to: one win a level.
    if (c.top == 7 && was_top != 7 && c.level != c.summary_level) {
        c.summary_level = c.level;
        ++c.result.levels_won;
        Step("level %2i: won, %5.1f s left, level score %6i, total %7i, %3i turns so far", c.level,
             c.time_left_ms / 1000.0, a1_board.level_score, a0_profile.score[a0_options.game_mode], c.hand.Turns());
    }
    if (c.top == 11 && was_top != 11 && a11_mode == 9) {
        ++c.result.levels_won;
        Step("level %2i: mosaic won, %5.1f s left", a1_current_level + 1,
             (a1_board.time_limit_ms - a1_board.elapsed_ms) / 1000.0);
    }
    if (c.top == 11 && was_top != 11 && a11_mode == 10) {
        ++c.result.lives_lost;
        Step("level %2i: mosaic lost, replayed", a1_current_level + 1);
    }
    if (c.top == 11 && was_top != 11 && a11_mode == 8) Step("level %2i: mosaic start", a1_current_level + 1);
    if (was_top == 23 && c.top != 23) Step("comic: %i pages read", c.comic_pages);
    if (c.top == 25 && a25_shown_trophy() >= 0 && a25_shown_trophy() != c.trophy_shown) {
        c.trophy_shown = a25_shown_trophy();
        Step("trophy %i presented", c.trophy_shown + 1);
    }
    if (c.top != 25) c.trophy_shown = -1;
    if (c.top == 26 && was_top != 26) Step("castle");
    if (c.top == 24 && was_top != 24) {
        int opened = 0;
        for (int i = 0; i < 9; ++i)
            if (a0_profile.is_myth[i] && !c.myths[i]) opened = i + 1;
        for (int i = 0; i < 9; ++i) c.myths[i] = a0_profile.is_myth[i];
        if (opened)
            Step("myth %i unlocked", opened);
        else
            Step("myths opened");
    }
    if (a1_campaign_finished && !c.campaign_end_seen) {
        c.campaign_end_seen = true;
        c.result.finished = true;
        Step("campaign: the last level is won");
    }
    if (c.top == 6 && was_top != 6) {
        if (!c.campaign_end_seen) Fail("the high scores came before the campaign's end (game over?)");
        c.high_scores_open = true;
    }
}

void Snapshot() {
    if (g_c.snapshots.empty()) return;
    char name[64];
    std::snprintf(name, sizeof name, "/%03i-%s.png", ++g_c.snapshot, ScreenName(g_c.top));
    std::string file = g_c.snapshots + name;
    for (char& ch : file)
        if (ch == ' ') ch = '_';
    std::ofstream(g_c.drive, std::ios::app) << "snapshot " << file << "\n";
}

// ---------------------------------------------------------------------------
// The hooks
// ---------------------------------------------------------------------------

int Input() {
    Campaign& c = g_c;
    // The hand plays board levels; the mosaic and every other screen take
    // the engine's input, which the drive feeds.
    if (MAIN_ScreenIsOn(1) && a1_level_mode == 0) {
        a1_input_use(&c.hand);
        c.hand.Steer(c.top == 1);
    } else {
        a1_input_use(nullptr);
        c.hand.Drop();
    }
    return c.game.input();
}

int Update() {
    const int r = g_c.game.update();
    Campaign& c = g_c;
    ++c.frame;
    WatchBoard();
    const int top = TopScreen();
    const int was_top = c.top;
    if (top != c.top) {
        c.top = top;
        c.on_top = 0;
        c.act = 0;
        c.shot = false;
    }
    ++c.on_top;
    WatchScreens(was_top);
    if (c.top == 1) {
        const A1_Board& b = a1_board;
        if (a1_level_mode == 0 && b.play_time_ms > 3LL * b.time_limit_ms + kSlackMs)
            Fail("level " + std::to_string(a1_current_level + 1) + " neither ended nor went on");
        if (a1_level_mode == 1 && c.on_top > 3 * b.time_limit_ms / kFrameMs + kSlackMs / kFrameMs)
            Fail("the mosaic of level " + std::to_string(a1_current_level + 1) + " did not end");
    } else if (c.on_top > kStuckFrames) {
        Fail(std::string("stuck on the ") + ScreenName(c.top));
    }
    if (c.busy > 0) {
        --c.busy;
        return r;
    }
    if (SCRCONV_IsPlaying() || c.on_top < 30) return r;
    // The picture of a screen as the player first acts on it; the board's
    // once the level has begun.
    if (!c.shot && (c.top != 1 || c.on_top > 600)) {
        c.shot = true;
        Snapshot();
        c.busy = 2;
        return r;
    }
    Act();
    return r;
}

bool SavedHighScore(const std::string& home) {
    std::ifstream in(UserFolder(home) + "/high_scores.lua");
    std::stringstream text;
    text << in.rdbuf();
    std::string saved = text.str();
    for (char& ch : saved) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return saved.find(std::string("\"") + kHighScoreName + "\"") != std::string::npos;
}

}  // namespace

CampaignResult PlayCampaign(const std::string& game_folder, int difficulty, const std::string& snapshots) {
    CampaignResult failed;
    std::string home;
    if (!MakeHome(game_folder, kFrameMs, &home, &failed.failure)) return failed;

    g_c = Campaign{};
    g_c.difficulty = difficulty;
    g_c.drive = DriveFile(home);
    g_c.snapshots = snapshots;
    RunGame(Input, Update, &g_c.game);

    CampaignResult& res = g_c.result;
    if (res.failure.empty() && MAIN_ProcessStatus() != 0) res.failure = "the game stopped (see its log)";
    if (res.failure.empty() && !g_c.leaving) res.failure = "the game ended before the high scores";
    res.high_score_saved = SavedHighScore(home);
    if (res.failure.empty() && !res.high_score_saved) res.failure = "the high score is not in the saved table";
    res.errors = LogLines(home, "[ ERROR");
    std::error_code ec;
    if (!snapshots.empty())
        std::filesystem::copy_file(UserFolder(home) + "/Oltravia.log", snapshots + "/Oltravia.log",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::remove_all(home, ec);
    return res;
}

}  // namespace player
