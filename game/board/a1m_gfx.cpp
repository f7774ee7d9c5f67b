// The mosaic's pictures, effects and drawing (see a1m_gfx.h).
#include "game/board/a1m_gfx.h"

#include <cstdio>

#include "engine/gui/fnt_static.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/win.h"
#include "game/board/a1_hud.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1m_play.h"

// Loads, frees and draws the pictures of one mosaic level. Loading builds file names and cell cuts
// from a1m_state, so the level's picture, set, grid and cell size must be known first. Drawing
// then reads the same grid together with the positions of the slide-in and flight effects, which
// the update step moves. It decides nothing about the rules: which parts are open, selected or
// flying comes from a1m_state, and the times and sequence flags come from a1_board.
A1M_Gfx a1m_gfx;

namespace {

// Indexed by A1M_Picture, so the order here must match the enum. An enum entry added without a
// name here would leave a null pointer at the end of the table.
const char* const kFixedNames[A1M_PICTURES] = {"a1m_back",
                                               "a1m_back_element_1",
                                               "a1m_back_element_2",
                                               "a1m_timer_back",
                                               "a1m_timer",
                                               "a1m_timer_warning",
                                               "a1m_timer_cover",
                                               "a1m_timer_point",
                                               "a1m_shadow_top",
                                               "a1m_shadow_big_top",
                                               "a1m_shadow_big_right",
                                               "a1m_shadow_small_top",
                                               "a1m_shadow_small_right"};

bool LoadOne(CFXSprite& s, const char* name) {
    if (s.Load(name)) return true;
    a1_fatal("a1m_load_graphics", "picture \"%s\" failed to load", name);
    return false;
}

// Pictures of one name share one sprite: it is freed once, the others let go.
void FreeShared(CFXSprite* first, CFXSprite* rest, int count) {
    first->Free();
    for (int i = 0; i < count; ++i) rest[i] = CFXSprite{};
}

// While this holds, a1m_swap_update does not advance the slide-in either, so the pieces first
// appear when the picture begins to move.
bool IntroFirstStep() { return a1_board.intro_running && a1_board.intro_step == 0; }

void DrawClosed(int src_col, int src_row, int x, int y) {
    a1m_gfx.closed[src_col][src_row].DrawAtInt(x, y);
    a1m_gfx.cover.DrawAtInt(x, y);
}

}  // namespace

int a1m_load_graphics() {
    A1M_Gfx& g = a1m_gfx;
    const A1M_State& s = a1m_state;
    WIN_LoadGraphics("WINDOW_TIP");
    // Set before the first picture loads, so that a load that stops halfway is still cleaned up by
    // a1m_free_graphics.
    g.loaded = true;
    for (int i = 0; i < A1M_PICTURES; ++i)
        if (!LoadOne(g.fixed[i], kFixedNames[i])) return 0;
    char name[48];
    std::snprintf(name, sizeof name, "a1m_mosaic_%i", s.picture);
    if (!LoadOne(g.mosaic, name)) return 0;
    std::snprintf(name, sizeof name, "a1m_mosaic_small_%i", s.picture);
    if (!LoadOne(g.mosaic_small, name)) return 0;
    for (int c = 0; c < s.w; ++c)
        for (int r = 0; r < s.h; ++r) {
            std::snprintf(name, sizeof name, "a1m_mosaic_close_%i", s.picture);
            if (!LoadOne(g.closed[c][r], name)) return 0;
            // Each cell has its own sprite of the same picture because the cut is kept in the
            // sprite. With cells of 80 x 60, closed[2][1] shows the rectangle 80 x 60 at (160,
            // 60).
            g.closed[c][r].SetRect(c * s.cell_w, r * s.cell_h, s.cell_w, s.cell_h);
            std::snprintf(name, sizeof name, "a1m_mosaic_open_%i", s.picture);
            if (!LoadOne(g.open[c][r], name)) return 0;
            g.open[c][r].SetRect(c * s.cell_w, r * s.cell_h, s.cell_w, s.cell_h);
        }
    std::snprintf(name, sizeof name, "a1m_cursor_%i", s.set);
    if (!LoadOne(g.cursor, name)) return 0;
    std::snprintf(name, sizeof name, "a1m_close_%i", s.set);
    return LoadOne(g.cover, name) ? 1 : 0;
}

int a1m_free_graphics() {
    A1M_Gfx& g = a1m_gfx;
    // The pictures go even when the button's do not: the result tells.
    const int button = GUI_BUTTON_FreeTypeSprites("a1m_stat_menu") ? 1 : 0;
    if (!g.loaded) return button;
    WIN_DeleteGraphics("WINDOW_TIP");
    for (CFXSprite& s : g.fixed) s.Free();
    g.mosaic.Free();
    g.mosaic_small.Free();
    // Covers the whole 10 x 10 table, not just the level's w x h, so the result does not depend on
    // the grid size held in a1m_state at this moment. The picture is freed through [0][0], the
    // other 99 are only reset.
    FreeShared(&g.closed[0][0], &g.closed[0][0] + 1, A1M_MAX_SIDE * A1M_MAX_SIDE - 1);
    FreeShared(&g.open[0][0], &g.open[0][0] + 1, A1M_MAX_SIDE * A1M_MAX_SIDE - 1);
    g.cursor.Free();
    g.cover.Free();
    g.loaded = false;
    return button;
}

// Drawing and the click test both take the corner from here, so a click hits the piece under the
// pointer even while the picture is still sliding.
void a1m_picture_corner(int& x, int& y) {
    x = static_cast<int>(a1m_gfx.picture_fx.GetX());
    y = static_cast<int>(a1m_gfx.picture_fx.GetY());
}

void a1m_draw_pieces() {
    if (IntroFirstStep()) return;
    A1M_Gfx& g = a1m_gfx;
    const A1M_State& s = a1m_state;
    int px = 0, py = 0;
    a1m_picture_corner(px, py);
    for (int r = 0; r < s.h; ++r)
        for (int c = 0; c < s.w; ++c) {
            // The two cells of a running swap stay empty here. Their pieces are drawn after the
            // grid, at the flight positions, so that they pass over the other pieces.
            if (s.swap_running && ((c == s.sel_col && r == s.sel_row) || (c == s.target_col && r == s.target_row)))
                continue;
            const A1M_Piece& p = s.pieces[c][r];
            const int x = px + c * s.cell_w, y = py + r * s.cell_h;
            if (p.placed)
                g.open[p.src_col][p.src_row].DrawAtInt(x, y);
            else
                DrawClosed(p.src_col, p.src_row, x, y);
        }
    if (s.selected && !s.swap_running) g.cursor.DrawAtInt(px + s.sel_col * s.cell_w, py + s.sel_row * s.cell_h);
    if (s.swap_running) {
        // The parts are exchanged only in a1m_swap_finish, so during the flight each cell still
        // names the part that is leaving it.
        const A1M_Piece& a = s.pieces[s.sel_col][s.sel_row];
        const A1M_Piece& b = s.pieces[s.target_col][s.target_row];
        DrawClosed(a.src_col, a.src_row, static_cast<int>(g.fly[0].GetX()), static_cast<int>(g.fly[0].GetY()));
        DrawClosed(b.src_col, b.src_row, static_cast<int>(g.fly[1].GetX()), static_cast<int>(g.fly[1].GetY()));
    }
    g.mosaic_small.DrawAtInt(static_cast<int>(g.small_fx.GetX()), static_cast<int>(g.small_fx.GetY()));
    // End kind 0 is the win: the whole picture is drawn last and hides the seams between the
    // pieces.
    if (a1_board.end_running && a1_board.end_kind == 0) g.mosaic.DrawAtInt(px, py);
}

void a1m_draw_hud() {
    A1M_Gfx& g = a1m_gfx;
    const A1_Board& b = a1_board;
    g.fixed[A1M_BACK_ELEMENT_1].Draw();
    g.fixed[A1M_BACK_ELEMENT_2].Draw();
    a1m_stat_menu.Draw();
    char score[16];
    a1_padded(b.total_score, 7, score, sizeof score);
    FNT_Printer().FNT_PrintStatic("a1m_score", score);
    FNT_Printer().FNT_PrintStatic("a1m_timer");
    FNT_Printer().FNT_PrintStatic("a1m_level");
    if (a1_sequence_running()) g.warning_fx.SetFrame(0);
    g.fixed[A1M_TIMER_BACK].Draw();
    CFXSprite& bar = g.fixed[A1M_TIMER];
    // The width is worked out from the normal bar even when the warning picture is the one shown.
    const int width = a1m_timer_bar_width(b.time_limit_ms, b.elapsed_ms, bar.GetW());
    if (width > 0) {
        CFXSprite& shown = g.warning_fx.GetFrame() != 0 ? g.fixed[A1M_TIMER_WARNING] : bar;
        const int x = shown.GetDrawX(), y = shown.GetDrawY();
        shown.SetRect(0, 0, width, shown.GetH());
        shown.DrawAtInt(x, y);
        shown.SetRect(-1000, -1000, -1000, -1000);
        CFXSprite& point = g.fixed[A1M_TIMER_POINT];
        // The point's right edge sits on the end of the visible bar: with the bar at x 100, a
        // width of 150 and a point 10 wide, it is drawn at 240.
        point.DrawAtInt(bar.GetDrawX() + width - point.GetW(), bar.GetDrawY());
    }
    for (int p : {A1M_TIMER_COVER, A1M_SHADOW_BIG_TOP, A1M_SHADOW_BIG_RIGHT, A1M_SHADOW_TOP, A1M_SHADOW_SMALL_TOP,
                  A1M_SHADOW_SMALL_RIGHT})
        g.fixed[p].Draw();
}
