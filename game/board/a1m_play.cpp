// The mosaic's frame handlers (see a1_mosaic.h, a1m_play.h). The rules are
// in a1m_rules.cpp, the pictures in a1m_gfx.cpp.
//
// Update, in order: timer, swap, big texts, tips, the level-finish and
// level-start sequences, the level-end check, then the fly pool.
// Draw, in order: back, pieces (unless covered), HUD, big texts, fly pool.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/main.h"
#include "engine/gui/gui_static.h"
#include "engine/input/cur.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "game/board/a1_bigtext.h"
#include "game/board/a1_board.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_hud.h"
#include "game/board/a1_input.h"
#include "game/board/a1_random.h"
#include "game/board/a1_render.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "game/board/a1m_gfx.h"
#include "game/board/a1m_play.h"
#include "game/board/a1m_rules.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

// Runs a mosaic level: starting it, taking clicks, advancing it each frame and drawing it. The
// start reads the level's values, loads the pictures, resets and shuffles the pieces and then
// begins the intro, and each of these steps needs the ones before it. In play, a released click
// goes to the rules. If they report a swap, two flights start, and once both have landed the
// update lets the rules exchange the parts and plays the effects for the pieces that came into
// place. The grid lives in a1m_state, time and score in a1_board, and lasting progress in
// a0_profile.
CGuiButton a1m_stat_menu;

namespace {

constexpr int kCloseRequestScreen = 22;
constexpr int kInGameMenuScreen = 4;

// Index of the current mode in the profile's arrays of scores, lives, levels and difficulties.
int Mode() { return a0_options.game_mode; }
float Seconds() { return static_cast<float>(a1_frame_ms()) / 1000.0f; }
// The board counts levels from 0 and the tables from 1, so current_level 0 reads the entry of
// level 1.
A1_LevelKey Key() { return a1_level_key("level", a1_board.current_level + 1); }

// Screen corner of a cell at the picture's present position. With the picture at (100, 50) and
// cells of 80 x 60, cell (2, 1) starts at (260, 110).
void Corner(int col, int row, int& x, int& y) {
    int px = 0, py = 0;
    a1m_picture_corner(px, py);
    x = px + col * a1m_state.cell_w;
    y = py + row * a1m_state.cell_h;
}

void StartFly(CFX& fx, int x0, int y0, int x1, int y1) {
    fx.StartByName("a1m_select_done", -1000, -1000, -1000, -1000);
    fx.SetParamsAndStart(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1),
                         1);
    // The time scale follows the length of the path relative to a1m_normal_len. Both flights of a
    // swap cover the same distance and so get the same scale.
    const float distance = std::hypot(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0));
    fx.SetDelay(100000, a1m_fly_scale(distance, GUI_STATIC_GetDouble("a1m_normal_len", 0)));
}

// The placed piece's own part opens where the flight into its cell ended.
void PlacementEffects(int col, int row, const CFX& flight) {
    const A1M_State& s = a1m_state;
    const int x = static_cast<int>(flight.GetX()), y = static_cast<int>(flight.GetY());
    char name[48];
    a1_view().PlaySound("mosaic_piece_add");
    std::snprintf(name, sizeof name, "a1m_mosaic_close_%i", s.picture);
    const int id = a1_fly_pool.AddSprite(name, "a1m_mosaic_open", 0, x, y, -1000, -1000);
    // A piece that has just been placed shows the part of its own cell, so the cell's column and
    // row also give the cut in the picture.
    a1_fly_pool.SetRect(id, col * s.cell_w, row * s.cell_h, s.cell_w, s.cell_h);
    std::snprintf(name, sizeof name, "a1m_effect_%i", s.set);
    a1_fly_pool.AddSprite(name, "a1m_effect", 0, x, y, -1000, -1000);
}

// Leaves the normal bar up while more than a1m_timer_warning ms remain. Below that it switches to
// the warning once and restarts the warning clock each time it runs out. The timer_warning flag
// marks that entry, and is cleared again if the remaining time rises above the limit.
void WarningUpdate() {
    A1_Board& b = a1_board;
    CFX& fx = a1m_gfx.warning_fx;
    fx.Update(Seconds());
    if (b.time_limit_ms - b.elapsed_ms > a1_named_int("a1m_timer_warning", 0)) {
        // Has to follow the Update above, which may have moved the effect to another frame. The
        // HUD picks the warning bar whenever the frame is not 0.
        fx.SetFrame(0);
        b.timer_warning = false;
        return;
    }
    if (!b.timer_warning) {
        fx.SetFrame(1);
        b.timer_warning = true;
        a1_view().WarningClockStart();
    }
    if (a1_view().WarningClockStep()) {
        a1_view().WarningClockStart();
        // Silent once the time is fully used up. The equality works because a1m_timer_step stops
        // elapsed_ms exactly at the limit.
        if (b.elapsed_ms != b.time_limit_ms) a1_view().PlaySound("time_warning");
    }
}

// Win or loss, outside the start and finish sequences.
void EndCheck() {
    const A1_Board& b = a1_board;
    if (a1_sequence_running()) return;
    // The win is tested first, so a last piece that lands in the frame in which the time runs out
    // still wins the level.
    if (a1m_all_placed())
        a1_level_end_begin(0);
    else if (b.elapsed_ms >= b.time_limit_ms)
        a1_level_end_begin(1);
}

// The pieces, tinted while the in-game menu slides, unless something covers them.
void DrawPiecesUnlessCovered() {
    const A1_Board& b = a1_board;
    A1_FieldCover cover;
    cover.close_request_on = MAIN_ScreenIsOn(kCloseRequestScreen);
    cover.focus_lost = MAIN_FocusLostFlag;
    cover.menu_on = MAIN_ScreenIsOn(kInGameMenuScreen);
    cover.slide_in_started = b.menu_slide_in_started;
    cover.slide_in_finished = a1_menu_in_fx.IsFinished();
    cover.slide_in_alpha = a1_menu_in_fx.GetAlpha();
    cover.slide_out_running = b.menu_slide_out_running;
    cover.slide_out_alpha = a1_menu_out_fx.GetAlpha();
    cover.close_pending = b.menu_close_request;
    const A1_FieldShow show = a1_field_show(cover);
    if (!show.shown) return;
    if (show.dimmed) VID_SetGlobalColor(show.alpha, 255, 255, 255);
    a1m_draw_pieces();
    // The tint is global: without this reset the HUD, big texts and flying sprites drawn next
    // would be tinted too.
    if (show.dimmed) VID_ResetGlobalColor();
}

}  // namespace

// ---------------------------------------------------------------------------
// The level's start
// ---------------------------------------------------------------------------

void a1m_begin() {
    // a1m_pieces_reset touches only the piece table, so a selection or swap left from the last
    // level has to be dropped here.
    a1m_state.selected = false;
    a1m_state.swap_running = false;
    a1m_start();
}

// Reads time limit, picture, set, music, awards and grid size for the current level. A missing
// required value makes it return early with later values unset, which is why a1m_start asks
// a1_stopped before going on.
void a1m_load_level() {
    A1_Board& b = a1_board;
    A1M_State& s = a1m_state;
    const A1_LevelKey key = Key();
    int timer = 0, percent = 0;
    a1_read_int({"levels_timer", key.text}, timer);
    // The difficulty is stored from 0 but its percent entries are numbered from 1.
    if (!a1_need_int({"levels_timer_dif_per", a0_profile.dif[Mode()] + 1}, percent)) return;
    b.time_limit_ms = a1m_time_limit_ms(timer, percent);
    // Set before the reads, whose results are not checked, so that the last level's picture and
    // set do not carry over.
    s.picture = 1;
    s.set = 0;
    a1_read_int({"levels_mosaic", key.text, 1}, s.picture);
    a1_read_int({"levels_mosaic", key.text, 2}, s.set);
    b.music[0] = '\0';
    a1_read_text({"levels_music", key.text}, b.music, sizeof b.music);
    b.lives_award = 0;
    // The number of the level's picture doubles as the number of the wallpaper it awards. Avatar
    // and trophy are set to -1.
    b.award_wallpaper = s.picture;
    b.award_avatar = b.award_trophy = -1;
    if (!a1_need_int({"a1_mosaic", "piece", s.set, "cell_w"}, s.cell_w) ||
        !a1_need_int({"a1_mosaic", "piece", s.set, "cell_h"}, s.cell_h) ||
        !a1_need_int({"a1_mosaic", "piece", s.set, "w"}, s.w) || !a1_need_int({"a1_mosaic", "piece", s.set, "h"}, s.h))
        return;
    // The piece tables hold 10 x 10.
    if (s.w < 1 || s.h < 1 || s.w > A1M_MAX_SIDE || s.h > A1M_MAX_SIDE)
        a1_fatal("a1m_load_level", "a1_mosaic.piece[%i]: %i x %i pieces, a mosaic holds 1 to %i a side", s.set, s.w,
                 s.h, A1M_MAX_SIDE);
}

// The level's values come first because the picture names and cuts are built from them. The finish
// and intro states are reset before the intro begins, so that it starts from a clean state.
void a1m_start() {
    A1_Board& b = a1_board;
    a1m_load_level();
    if (a1_stopped()) return;
    std::memcpy(a1_level_music, b.music, sizeof a1_level_music);
    SND_PlayMusic(b.music, -1000, -1000);
    if (!a1m_load_graphics()) return;
    a1m_stat_start();
    a1m_reset_pieces();
    a1_bigtext_clear_all();
    a1_level_finish_reset();
    a1_level_intro_reset();
    a1_level_intro_begin(0);
}

// Takes score and lives from the profile; a1m_progress_store writes them back. With both timer
// flags false, a1m_timer_step leaves elapsed_ms at 0 until one of them is set.
void a1m_stat_start() {
    A1_Board& b = a1_board;
    b.total_score = a0_profile.score[Mode()];
    b.lives = a0_profile.lives[Mode()];
    a1m_stat_menu.Create("a1m_stat_menu", -1000, -1000, -1000);
    b.elapsed_ms = 0;
    b.timer_growth = false;
    b.timer_running = false;
    b.level_score = 0;
    b.play_time_ms = 0;
    a1m_gfx.warning_fx.StartByName("a1m_timer_warning", -1000, -1000, -1000, -1000);
    b.timer_warning = false;
}

void a1m_reset_pieces() {
    a1m_pieces_reset();
    // Starts one slide-in from four named numbers: the prefix a1m_mosaic_start gives
    // a1m_mosaic_start_x1 and _y1 for the start, _x2 and _y2 for the end.
    auto start = [](CFX& fx, const char* name, const char* prefix) {
        char x1[48], y1[48], x2[48], y2[48];
        std::snprintf(x1, sizeof x1, "%s_x1", prefix);
        std::snprintf(y1, sizeof y1, "%s_y1", prefix);
        std::snprintf(x2, sizeof x2, "%s_x2", prefix);
        std::snprintf(y2, sizeof y2, "%s_y2", prefix);
        fx.StartByName(name, -1000, -1000, -1000, -1000);
        fx.SetParamsAndStart(static_cast<float>(a1_named_int(x1, 0)), static_cast<float>(a1_named_int(y1, 0)),
                             static_cast<float>(a1_named_int(x2, 0)), static_cast<float>(a1_named_int(y2, 0)), 1);
    };
    start(a1m_gfx.picture_fx, "a1m_mosaic_in", "a1m_mosaic_start");
    start(a1m_gfx.small_fx, "a1m_mosaic_small_in", "a1m_mosaic_small_start");
    // Relies on the reset at the top: the shuffle's promise that no paired piece is in place holds
    // only if every piece starts with its own part.
    a1m_shuffle();
}

// ---------------------------------------------------------------------------
// Play: the click, the swap, the timer, the menu tablet
// ---------------------------------------------------------------------------

void a1m_select_piece() {
    A1M_State& s = a1m_state;
    if (s.swap_running || !a1_input().Up(A1_ACT_CLICK)) return;
    int px = 0, py = 0, col = 0, row = 0;
    a1m_picture_corner(px, py);
    if (!a1m_cell_at(px, py, a1_input().X(), a1_input().Y(), col, row)) return;
    const int sel_col = s.sel_col, sel_row = s.sel_row;
    const A1M_Click click = a1m_click(col, row);
    if (click == A1M_CLICK_NONE) return;
    a1_view().PlaySound("mosaic_piece_selected");
    if (click == A1M_CLICK_SELECT) a1m_gfx.cursor.RestartFX();
    // A dropped selection ends here with only the sound. A swap goes on to start the flights,
    // fly[0] from the selected cell to the clicked one and fly[1] back.
    if (click != A1M_CLICK_SWAP) return;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Corner(sel_col, sel_row, x0, y0);
    Corner(col, row, x1, y1);
    StartFly(a1m_gfx.fly[0], x0, y0, x1, y1);
    StartFly(a1m_gfx.fly[1], x1, y1, x0, y0);
    a1_view().PlaySound("mosaic_piece_fly");
}

// Moves the slide-ins, then a running swap. The exchange waits for both flights, so clicks stay
// blocked until the second one lands.
void a1m_swap_update() {
    A1M_Gfx& g = a1m_gfx;
    const A1_Board& b = a1_board;
    if (!(b.intro_running && b.intro_step == 0)) {
        g.picture_fx.Update(Seconds());
        g.small_fx.Update(Seconds());
    }
    if (!a1m_state.swap_running) return;
    g.fly[0].Update(Seconds());
    g.fly[1].Update(Seconds());
    if (!g.fly[0].IsFinished() || !g.fly[1].IsFinished()) return;
    int cols[2], rows[2];
    const int placed = a1m_swap_finish(cols, rows);
    for (int i = 0; i < placed; ++i) {
        // The selected cell received the flight back from the target.
        const bool selected_cell = cols[i] == a1m_state.sel_col && rows[i] == a1m_state.sel_row;
        // For a swap of selected (1, 0) with target (3, 2), a piece placed in (1, 0) came with
        // fly[1] and one placed in (3, 2) with fly[0]. The effect starts where that flight
        // stopped.
        PlacementEffects(cols[i], rows[i], selected_cell ? g.fly[1] : g.fly[0]);
    }
}

void a1m_timer_update() {
    a1m_timer_step(a1_frame_ms(), a1_named_int("a1m_timer_growth_k", a0_profile.dif[Mode()]), a1_sequence_running());
    WarningUpdate();
}

void a1m_stat_menu_input() {
    a1m_stat_menu.Update();
    if (a1m_stat_menu.IsClicked()) {
        a1_view().PlaySound("menu_in");
        a4_open();
    }
    if (a1m_stat_menu.IsMouseEnter()) {
        a1_view().PlaySound("menu_move_normal");
        CUR_SetNum("cursor_menu_active");
    }
    if (a1m_stat_menu.IsMouseLeave()) CUR_SetNum("cursor_menu");
}

// ---------------------------------------------------------------------------
// The frame handlers
// ---------------------------------------------------------------------------

void a1m_input() {
    a1m_stat_menu_input();
    a1m_select_piece();
}

void a1m_update() {
    a1m_timer_update();
    // Runs after the timer and before EndCheck, so pieces placed in this frame count in the same
    // frame's win test.
    a1m_swap_update();
    a1_bigtext_update();
    a1_tips_check();
    a1_level_end_update();
    a1_level_intro_update();
    a1_level_end_check();
    EndCheck();
    a1_fly_pool.Update();
}

int a1m_render() {
    a1m_gfx.fixed[A1M_BACK].Draw();
    DrawPiecesUnlessCovered();
    a1m_draw_hud();
    a1_bigtext_draw();
    a1_fly_pool.Draw();
    return 1;
}

void a1m_draw() { a1m_render(); }

void a1m_close() {
    a1m_free_graphics();
    a1_fly_pool.Clear();
}

// The highest level only ever rises. On lap 0 the current level is then set to it, so replaying a
// lower level loses nothing: storing 5 with a highest level of 12 gives level 12 on lap 0, but
// level 5 on a later lap.
void a1m_progress_store(int level) {
    const int m = Mode();
    a0_profile.level[m] = level;
    if (a0_profile.max_level[m] < level) a0_profile.max_level[m] = level;
    a0_profile.lives[m] = a1_board.lives;
    a0_profile.score[m] = a1_board.total_score;
    if (a0_profile.lap[m] == 0) a0_profile.level[m] = a0_profile.max_level[m];
}

// Both effects stand still during the intro's first step, so this cannot turn true before they
// have been allowed to move.
bool a1m_slide_in_done() { return a1m_gfx.picture_fx.IsFinished() && a1m_gfx.small_fx.IsFinished(); }
