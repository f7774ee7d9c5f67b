// Stand-ins for screen 2, the main menu, and screen 3, the map (see
// pending_screen.h). A click on the main menu starts the active player's
// current level (making a player when there is none) through the game's own
// transitions: on to the map, and from there, once it is lit, on to the
// board. A click on the map does the same.
#include <cstdio>

#include "engine/gui/gui_static.h"
#include "engine/gui/scrconv.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/pending/pending_screen.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"

bool a2_blocked = false;
bool a3_blocked = false;
bool a3_help_offered = false;

namespace {
bool g_play_on_map = false;  // the main menu asked for the level
}

int a2_open(int) {
    a2_blocked = false;
    return pending_open(2, "Main menu", true);
}
void a2_close() { pending_close(2); }
int a2_input() {
    if (a2_blocked || !pending_clicked()) return 1;
    if (a0_player_list.active < 0) {
        const char* name = GUI_STATIC_GetText("a16_default_name", 0);
        a0_add_player(name && *name ? name : "Player");
    }
    g_play_on_map = true;
    pending_leave(6);
    return 1;
}
int a2_update() { return 1; }
int a2_draw() {
    pending_draw(2);
    pending_hint("Click to play");
    return 1;
}
void a2_create_buttons() {}
void a2_new_game(int) {}

int a3_open() {
    a3_blocked = false;
    a3_help_offered = true;
    return pending_open(3, "The map", true);
}
void a3_close() { pending_close(3); }
void a3_start_level() { pending_leave(9); }
int a3_input() {
    if (!a3_blocked && pending_clicked()) a3_start_level();
    return 1;
}
int a3_update() {
    if (g_play_on_map && !SCRCONV_IsPlaying()) {
        g_play_on_map = false;
        a3_start_level();
    }
    return 1;
}
int a3_draw() {
    pending_draw(3);
    char text[64];
    std::snprintf(text, sizeof text, "Click to play level %i", a0_profile.level[a0_options.game_mode] + 1);
    pending_hint(text);
    return 1;
}
