// The board's draw callback and its layer order (see a1_render.h).
#include "game/board/a1_render.h"

#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "game/board/a1_board.h"
#include "game/board/a1_bigtext.h"
#include "game/board/a1_bolt_draw.h"
#include "game/board/a1_field_draw.h"
#include "game/board/a1_flight_draw.h"
#include "game/board/a1_gfx.h"
#include "game/board/a1_hero_draw.h"
#include "game/board/a1_herotext.h"
#include "game/board/a1_hud_draw.h"
#include "game/board/a1_state.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_waves.h"

namespace {
constexpr int kCloseRequestScreen = 22;
constexpr int kInGameMenuScreen = 4;

A1_FieldShow Hidden() {
    A1_FieldShow s;
    s.shown = false;
    return s;
}
A1_FieldShow Dimmed(int alpha) {
    A1_FieldShow s;
    s.dimmed = true;
    s.alpha = alpha;
    return s;
}
}  // namespace

// The first test that matches decides, so a closed or unfocused window hides the field whatever
// the menu's slides are doing.
A1_FieldShow a1_field_show(const A1_FieldCover& c) {
    if (c.close_request_on || c.focus_lost) return Hidden();
    // With the menu on and its slide-in at alpha 120 the field is drawn dimmed at 120, and it is
    // hidden once the slide has finished. Before the slide-in starts, the later tests decide.
    if (c.menu_on && c.slide_in_started) return c.slide_in_finished ? Hidden() : Dimmed(c.slide_in_alpha);
    if (c.slide_out_running) return Dimmed(c.slide_out_alpha);
    // Tested after the slide-out, so a running slide-out shows its alpha even while the request is
    // still set.
    if (c.close_pending) return Hidden();
    return A1_FieldShow{};
}

int a1_board_render() {
    const A1_Board& b = a1_board;
    // This mode draws its whole frame itself; none of the layers or updates below run for it.
    if (b.level_mode == 1) {
        a1m_draw();
        return 1;
    }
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

    a1_backdrop_draw();
    a1_hud_draw();
    // Called outside the field's test, so it runs while the field is hidden too.
    a1_basket_update();
    a1_hero_panel_draw();
    if (show.shown) {
        if (show.dimmed) VID_SetGlobalColor(show.alpha, 255, 255, 255);
        // The level-start sequence's first step shows no field yet.
        if (!(b.intro_running && b.intro_step == 0)) {
            a1_field_tiles_draw();
            a1_show_tiles_draw();
            a1_field_elements_draw();
            a1_chain_arrows_draw();
            a1_tile_fly_draw();
        }
        // Reset before the layers below, or they would be dimmed along with the field.
        if (show.dimmed) VID_ResetGlobalColor();
    }
    a1_trail_particles.Render();
    a1_element_flight_draw();
    a1_shards_draw();
    a1_molniya_draw();
    a1_hero_shots_draw();
    a1_bigtext_draw();
    a1_hero_lightning_update();
    a1_fly_pool.Draw();
    a1_particles.Render();
    a1_herotext_draw();
    return 1;
}
