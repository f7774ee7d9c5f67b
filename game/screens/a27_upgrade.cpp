// The castle upgrade window (see a27_upgrade.h): the smith offers two
// choices for the next step of the castle, each a part and the level it
// would reach; the one chosen (the first unless another is clicked) is built
// when the window has closed, by OK and by the cancel action alike.
#include "game/screens/a27_upgrade.h"

#include <cstdio>

#include "engine/core/kvle_lua.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/fx_sprite.h"
#include "engine/gui/gui_button.h"
#include "game/screens/a26_castle.h"
#include "game/screens/dialog_window.h"
#include "game/shell/a0_gamedata.h"
#include "game/shell/a0_profile.h"

int a27_option_part[2] = {1, 1};
int a27_option_level[2] = {1, 1};
int a27_chosen = 0;

namespace {

constexpr int kScreen = 27;
constexpr int kSteps = 14;
constexpr int kMaxLevel = 14;  // a part's level is kept 0-based below this

dialog_window g_dialog = dialog_window_of(kScreen, "a27_upgrade", "a27_title", &a26_input_locked);
CGuiButton g_ok, g_option[2];
CFXSprite g_gefest, g_back, g_select, g_cursor, g_icon[2];
int g_hovered = -1;

void Fatal() {
    MAIN_QuitFlag = true;
    MAIN_ExitCode = 0;
}

// The step's two choices, with the levels some steps take from the
// castle's state; false (logged) for an entry that is missing or names no
// part or level of the castle.
bool ReadOffers() {
    const int s = a0_profile.castle_upgrade + 1;
    if (s < 1 || s > kSteps) {
        LOG_Message(LOG_ERROR, "A27", "a27_load", "no upgrade step after step %i", s - 1);
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        try {
            const KVLE_LuaValue o =
                a0_gamedata.GetGlobal("a26_castle").IndexByName("upgrade").IndexByInt(s).IndexByInt(i + 1);
            a27_option_part[i] = o.IndexByInt(1).ToInt();
            a27_option_level[i] = o.IndexByInt(2).ToInt();
        } catch (const KVLE_LuaError& e) {
            LOG_Message(LOG_ERROR, "A27", "a27_load", "a26_castle.upgrade[%i][%i]: %s", s, i + 1, e.Message().c_str());
            return false;
        }
        if (a27_option_part[i] < 1 || a27_option_part[i] > A0_CASTLE_PARTS || a27_option_level[i] < 1 ||
            a27_option_level[i] > kMaxLevel) {
            LOG_Message(LOG_ERROR, "A27", "a27_load",
                        "a26_castle.upgrade[%i][%i] = { %i, %i } is no castle part and level", s, i + 1,
                        a27_option_part[i], a27_option_level[i]);
            return false;
        }
    }
    struct Override {
        int step, part;    // part tested, 0-based
        int levels[2][2];  // by its level 0 and 1
    };
    static const Override kOverrides[] = {
        {3, 4, {{3, 4}, {5, 6}}}, {11, 0, {{1, 2}, {3, 4}}}, {13, 3, {{3, 4}, {5, 6}}}};
    for (const Override& o : kOverrides) {
        const int built = a0_profile.castle[o.part];
        if (s != o.step || built < 0 || built > 1) continue;
        a27_option_level[0] = o.levels[built][0];
        a27_option_level[1] = o.levels[built][1];
    }
    return true;
}

bool LoadIcon(int i) {
    char name[40];
    std::snprintf(name, sizeof name, "a27_icon_%i_%i", a27_option_part[i], a27_option_level[i]);
    return g_icon[i].Load(name) != 0;
}

// false after the fatal stop.
bool Load() {
    bool ok = g_gefest.Load("a27_gefest") && g_select.Load("a27_select") && g_cursor.Load("a27_cursor") &&
              g_back.Load("a27_back_1");
    ok = ok && ReadOffers() && LoadIcon(0) && LoadIcon(1);
    if (!ok) {
        Fatal();
        return false;
    }
    g_gefest.SetWindow(g_dialog.window);
    g_back.SetWindow(g_dialog.window);
    return true;
}

void FreeSprites() {
    for (CFXSprite* s : {&g_gefest, &g_back, &g_select, &g_cursor, &g_icon[0], &g_icon[1]}) s->Free();
}

void CreateButtons(WIN_Num window) {
    g_ok.Create("a27_ok", window, -1000, -1000);
    g_option[0].Create("a27_select_1", window, -1000, -1000);
    g_option[1].Create("a27_select_2", window, -1000, -1000);
}

bool Ok() {
    a27_begin_close();
    return true;
}

bool Choose(int i) {
    a27_chosen = i;
    g_select.RestartFX();
    g_hovered = i;
    return false;
}
bool ChooseFirst() { return Choose(0); }
bool ChooseSecond() { return Choose(1); }

const dialog_control kControls[] = {{&g_ok, Ok}, {&g_option[0], ChooseFirst}, {&g_option[1], ChooseSecond}};

void Extra() {
    g_gefest.Draw();
    g_back.Draw();
    for (int i = 0; i < 2; ++i) g_icon[i].DrawAtInt(g_option[i].GetDrawX(), g_option[i].GetDrawY());
    const CGuiButton& chosen = g_option[a27_chosen];
    g_select.DrawAtInt(chosen.GetDrawX(), chosen.GetDrawY());
    if (g_hovered >= 0) g_cursor.DrawAtInt(g_option[g_hovered].GetDrawX(), g_option[g_hovered].GetDrawY());
}

// The close: the window goes, then the chosen part is built.
void ApplyUpgrade() {
    dialog_close(g_dialog);  // clears the castle's input lock
    FreeSprites();
    if (a0_profile.castle_upgrade < kSteps) a0_profile.castle_upgrade += 1;
    const int p = a27_option_part[a27_chosen], l = a27_option_level[a27_chosen];
    a0_profile.castle[p - 1] = l - 1;
    a26_build_part(p - 1);
}

}  // namespace

int a27_open() {
    a27_chosen = 0;
    g_hovered = -1;
    if (!dialog_open(g_dialog, nullptr)) return 0;
    if (!Load()) return 0;
    CreateButtons(g_dialog.window);
    MAIN_ResetTimer();
    return 1;
}

int a27_input() {
    dialog_input(g_dialog, a27_begin_close, kControls, 3);
    if (!dialog_ready(g_dialog)) return 1;
    g_hovered = -1;
    for (int i = 0; i < 2; ++i)
        if (g_option[i].IsHover()) g_hovered = i;
    return 1;
}

int a27_update() { return dialog_update(g_dialog, ApplyUpgrade); }
int a27_draw() { return dialog_draw(g_dialog, kControls, 3, Extra); }
void a27_begin_close() { dialog_begin_close(g_dialog); }
