// For tests of flights, tiles, shards and hits: a view that also records
// what the rules start on the drawing side (paths, own motions, particles
// in either holder) and lets a test say which motions have finished, and
// a small game-data script with the values these rules read.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "tests/game/board/board_fixture.h"

namespace boardtest {

struct PathRec {
    A1_Mover mover;
    int index;
    std::string fx;
    int x0, y0, x1, y1;
};
struct ParticleRec {
    A1_Holder holder;
    std::string name;
    int x, y;
};

class FlightView : public RecordingView {
public:
    std::vector<PathRec> paths;
    std::vector<PathRec> motions;  // own motions: x0, y0 the start
    std::vector<ParticleRec> held;  // particles in either holder, with their holder
    std::vector<std::pair<A1_Holder, int>> stopped_particles;
    std::map<std::pair<int, int>, int> delays;
    std::set<std::pair<int, int>> finished;  // (mover, index) whose motion has ended
    std::map<std::pair<int, int>, std::pair<int, int>> own_pos;
    int castle_emeralds = 0;
    int next_handle = 10;

    void PathStart(A1_Mover m, int index, const char* fx, int x0, int y0, int x1, int y1) override {
        paths.push_back({m, index, fx, x0, y0, x1, y1});
        finished.erase({m, index});
    }
    void PathDelay(A1_Mover m, int index, int ms) override { delays[{m, index}] = ms; }
    bool PathStep(A1_Mover m, int index) override { return finished.count({m, index}) > 0; }
    // A path stands at its end point.
    void PathPos(A1_Mover m, int index, int& x, int& y) override {
        for (auto it = paths.rbegin(); it != paths.rend(); ++it)
            if (it->mover == m && it->index == index) {
                x = it->x1;
                y = it->y1;
                return;
            }
    }
    void OwnMotion(A1_Mover m, int index, const char* fx, int x, int y) override {
        motions.push_back({m, index, fx, x, y, 0, 0});
        finished.erase({m, index});
        own_pos[{m, index}] = {x, y};
    }
    bool OwnMotionDone(A1_Mover m, int index) override { return finished.count({m, index}) > 0; }
    void OwnMotionStop(A1_Mover m, int index) override { finished.insert({m, index}); }
    void OwnMotionPos(A1_Mover m, int index, int& x, int& y) override {
        x = own_pos[{m, index}].first;
        y = own_pos[{m, index}].second;
    }
    int Particle(A1_Holder h, const char* name, int x, int y) override {
        held.push_back({h, name, x, y});
        return next_handle++;
    }
    void ParticleStop(A1_Holder h, int handle) override { stopped_particles.push_back({h, handle}); }
    void CastleEmerald() override { ++castle_emeralds; }

    void Finish(A1_Mover m, int index) { finished.insert({m, index}); }
    const PathRec* LastPath(A1_Mover m, int index) const {
        for (auto it = paths.rbegin(); it != paths.rend(); ++it)
            if (it->mover == m && it->index == index) return &*it;
        return nullptr;
    }
    bool Started(const std::string& name) const {
        for (const ParticleRec& p : held)
            if (p.name == name) return true;
        return false;
    }
};

// The game-data values the rules read (cells are 44 apart from x 0, rows
// 50 apart from y 0, as a fixture builds them).
inline const char* FlightData() {
    return R"(
a1_constants = {
  timer_interface_xy = { 776, 260 }, score_interface_xy = { 700, 21 }, izumrud_interface_xy = { 405, 21 },
  score_korzina_xy = { 776, 508 }, geroy_el_d = { 2, 3 }, geroy_molniya_d = { 5, -5 },
  opuscanec_dxy = { 0, 60 }, opuscanec_line_x = { 0, 200 }, opuscanec_line_y = { 500, 500 },
  opuscanec_line_w = 100, opuscanec_line_h = 100,
  tile_line_max_areas = 2, tile_line_x = { 0, 100 }, tile_line_y = { 0, 0 }, tile_line_w = 99, tile_line_h = 600,
  max_lines_elements = 8, no_moves_pause = 700, bonus_time = 15000, geroy_tesey_time = 20000,
  SCORE_DLYA_CASTLE = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1500 },
  IZ_SCORE_ZA_IZUMR = { 5, 10, 20 }, max_izumrud_score = 1500,
  max_oskolkov_zamka = 3, max_lines_oskolkov_zamka = 1, max_sprites_oskolkov_zamka = 4,
  max_oskolkov_yaschika = 2, max_lines_oskolkov_yaschika = 8, max_sprites_oskolkov_yaschika = 4,
  max_oskolkov_kamen = 6, max_lines_oskolkov_kamen = 8, max_sprites_oskolkov_kamen = 4,
}
a1_score = {
  max_score = 9999999, SCORE_ZA_IZUMR = { 100, 200, 300 }, OPUSKANEC_OCHKI = 250,
  SCORE_TILE = { 20, 45, 75, 110, 150, 200, 260 }, MAX_SCORES_TILE = 7,
  SCORE_YASCHIK = 30, SCORE_ZA_YASCHIK = { 20, 30, 40, 50 }, SCORE_ZA_ZAMOK = { 40, 80 },
}
)";
}

class FlightTest : public BoardTest {
protected:
    FlightView fv;
    std::unique_ptr<KVLE_LuaState> data;

    void SetUp() override {
        BoardTest::SetUp();
        a1_view_use(&fv);
        Data();
    }
    // The game data, with `tweak` run after it (Lua statements).
    void Data(const std::string& tweak = "") {
        testsupport::WriteFile(game / "flightdata.lua", std::string(FlightData()) + tweak);
        a1_tuning_use(nullptr);
        data = std::make_unique<KVLE_LuaState>();
        data->Open();
        data->DoFile("flightdata.lua");
        a1_tuning_use(data.get());
    }
};

}  // namespace boardtest
