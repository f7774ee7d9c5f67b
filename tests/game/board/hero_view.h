// For tests of the heroes, field waves, big texts and pop-ups: a view that
// records the shots, trails, cursors, wave effects, show-tiles flashes,
// big-text and pop-up effects the rules start, lets a test say which have
// finished and what the pointer does over the hero buttons; a pointer and
// clicks in place of the mouse; and the game data these rules read on top
// of the flights' (shards, lock and box pictures, the shot offset).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/board/a1_board.h"
#include "game/board/a1_input.h"
#include "tests/game/board/flight_view.h"

namespace boardtest {

struct ShotRec {
    int index;
    std::string sprite, fx;
    int x0, y0, x1, y1;
};
struct WaveRec {
    int cell;
    std::string fx;
    int delay;
    bool box, lock;
};

class HeroView : public FlightView {
public:
    std::vector<ShotRec> shots;
    std::set<int> shots_landed;  // shot records whose path has ended
    std::vector<std::string> cursors;
    std::vector<std::pair<std::string, int>> trails;  // name, handle
    std::vector<int> trails_stopped;
    std::vector<WaveRec> waves, shows;
    bool waves_ended = false;
    std::set<int> shows_ended;
    std::vector<std::pair<int, std::string>> bigtext_fx, popup_fx;
    std::set<int> bigtexts_ended, popups_ended;
    bool over[3] = {}, clicked[3] = {};
    int button_updates[3] = {};
    int buttons_created = 0;

    bool ShotStart(int i, const char* sprite, const char* fx, int x0, int y0, int x1, int y1) override {
        shots.push_back({i, sprite, fx, x0, y0, x1, y1});
        shots_landed.erase(i);
        return refuse != sprite;
    }
    bool ShotStep(int i) override { return shots_landed.count(i) > 0; }
    void ShotPos(int i, int& x, int& y) override {
        for (auto it = shots.rbegin(); it != shots.rend(); ++it)
            if (it->index == i) {
                x = it->x1;
                y = it->y1;
                return;
            }
    }
    int TrailStart(const char* name, int, int) override {
        trails.emplace_back(name, next_handle);
        return next_handle++;
    }
    void TrailStop(int h) override { trails_stopped.push_back(h); }
    void Cursor(const char* name) override { cursors.emplace_back(name); }
    void WaveEffect(int cell, const char* fx, int delay, bool box, bool lock) override {
        waves.push_back({cell, fx, delay, box, lock});
    }
    bool WaveEnded(int) override { return waves_ended; }
    bool ShowCellStart(int cell, const char* fx, int, int, int delay) override {
        shows.push_back({cell, fx, delay, false, false});
        return refuse != "Spr_Pokaz_Tiles";
    }
    bool ShowCellDraw(int cell) override { return shows_ended.count(cell) == 0; }
    void BigTextStart(int slot, const char* fx) override {
        bigtext_fx.emplace_back(slot, fx);
        bigtexts_ended.erase(slot);
    }
    bool BigTextStep(int slot) override { return bigtexts_ended.count(slot) > 0; }
    void HeroButtonsCreate() override { ++buttons_created; }
    void HeroButton(int slot, bool& o, bool& c) override {
        ++button_updates[slot];
        o = over[slot];
        c = clicked[slot];
    }
    void PopupStart(int i, const char* fx) override {
        popup_fx.emplace_back(i, fx);
        popups_ended.erase(i);
    }
    bool PopupStep(int i) override { return popups_ended.count(i) > 0; }

    // Shots started at this cell.
    int ShotsAt(int col, int row) const {
        int n = 0;
        for (const ShotRec& s : shots) n += s.x1 == a1_cell(col, row).x && s.y1 == a1_cell(col, row).y;
        return n;
    }
    void LandAll() {
        for (const ShotRec& s : shots) shots_landed.insert(s.index);
    }
};

// The pointer, and which buttons were released this frame.
class PointerInput : public A1_InputSource {
public:
    int x = 0, y = 0;
    bool up[6] = {}, down[6] = {};
    bool Down(A1_Act a) override { return down[a]; }
    bool Up(A1_Act a) override { return up[a]; }
    bool Chord(int) override { return false; }
    int X() override { return x; }
    int Y() override { return y; }
};

inline const char* HeroData() {
    return R"(
a1_constants.geroy_sprite_d = { 7, 8 }
a1_constants.time_do_poyavlenie_tile = 50
a1_constants.time_do_ugasanie_tile = 30
a1_constants.time_do_ris_pokaz_tile = 20
a1_constants.herotext_xy = { { 200, 170 }, { 200, 300 }, { 200, 430 } }
a1_constants.herotext_click_xy = { { 210, 190 }, { 210, 320 }, { 210, 450 } }
a1_constants.herotext_text_dxy = { -116, -10 }
a1_constants.herotext_time = 600
trophies = { turnlightning = 5 }
levels_fieldappear = { level_1 = { { 1, 0, 0 }, { 1, 13, 9 } } }
)";
}

class HeroTest : public FlightTest {
protected:
    HeroView hv;
    PointerInput input;

    void SetUp() override {
        FlightTest::SetUp();
        a1_view_use(&hv);
        a1_input_use(&input);
        Data(HeroData());
        a1_icarus_targeting = a1_perseus_targeting = false;
    }
    void TearDown() override {
        a1_input_use(nullptr);
        a1_icarus_targeting = a1_perseus_targeting = false;
        FlightTest::TearDown();
    }
    // Slot s holds the hero, charged (or not), with n shots.
    static void Hero(int s, int hero, int shots = 1, bool charged = true) {
        A1_HeroSlot& h = a1_board.heroes[s];
        h.active = true;
        h.hero = hero;
        h.lightnings = shots;
        h.needed = 10;
        h.fill = charged ? 10 : 3;
        h.ready = charged;
        h.x = 60;
        h.y = 170 + 130 * s;
    }
    // A released left click on the cell.
    void ClickCell(int col, int row) {
        input.x = a1_cell(col, row).x;
        input.y = a1_cell(col, row).y;
    }
};

}  // namespace boardtest
