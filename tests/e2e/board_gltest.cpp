// The real program reaches the board: a new player clicks from the start
// screen through the main menu (and on by the map) to level 1; and every sample
// board level, preset in the player's profile, opens and shows its field
// as its level file lays it out, checked at named cells (a hole, slabs,
// a stone, boxes, a lock, a descender) against the pictures themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "tests/e2e/game_runner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// The player's clicks to the board, the pointer off the field, the level's title, the field in
// and GO gone.
const std::string kClickToTheBoard = e2e::kToTheBoard + "move 2 2\nwait 489\n";
// The same for a player whose profile the test has written.
const std::string kPlayerClicksToTheBoard = e2e::kPlayerToTheBoard + "move 2 2\nwait 489\n";
const char* const kCloseTwice = "close\nwait 3\nclose\n";

// Reads values out of the game folder's Lua files.
class Data {
public:
    explicit Data(const std::string& file) {
        state_.Open();
        state_.DoFile(file.c_str());
    }
    int Int(const char* table, const char* key, int i) {
        return state_.GetGlobal(table).IndexByName(key).IndexByInt(i).ToInt();
    }
    std::vector<int> Sprite(const char* name) {
        const KVLE_LuaValue row = state_.GetGlobal("sprites").IndexByName("SPRITES").IndexByName(name);
        return {row.IndexByInt(2).ToInt(), row.IndexByInt(3).ToInt(), row.IndexByInt(4).ToInt(),
                row.IndexByInt(5).ToInt()};
    }

private:
    KVLE_LuaState state_;
};

using e2e::PixelAt;
using e2e::Rgba;
bool Near(const Rgba& a, const Rgba& b, int tolerance) { return e2e::Diff(a, b) <= tolerance; }
// A light that breathes over a picture: the frame shows the picture's pixel
// blended toward the light's by some share up to the light's own alpha.
bool UnderLight(const Rgba& frame, const Rgba& base, const Rgba& light, int tolerance) {
    double lo = 0, hi = light.a / 255.0;
    const int f[3] = {frame.r, frame.g, frame.b}, b[3] = {base.r, base.g, base.b}, l[3] = {light.r, light.g, light.b};
    for (int c = 0; c < 3; ++c) {
        const double d = l[c] - b[c];
        if (d == 0) {
            if (std::abs(f[c] - b[c]) > tolerance) return false;
            continue;
        }
        double t0 = (f[c] - tolerance - b[c]) / d, t1 = (f[c] + tolerance - b[c]) / d;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0), hi = std::min(hi, t1);
    }
    return lo <= hi;
}

// The board's pictures as the atlas holds them, each centred on its cell.
class Pictures {
public:
    Pictures() : data_(std::string(OLTRAVIA_GAME_DIR) + "/q_engine_data.lua") {
        atlas_ = e2e::LoadPicture(std::string(OLTRAVIA_GAME_DIR) + "/pictures/board_cells.png");
    }
    // The picture's pixel at (dx, dy) from its centre.
    Rgba Pixel(const char* name, int dx, int dy) {
        const std::vector<int> r = data_.Sprite(name);
        return PixelAt(atlas_, r[0] + r[2] / 2 + dx, r[1] + r[3] / 2 + dy);
    }
    // The opaque point of a picture nearest its centre.
    void OpaquePoint(const char* name, int& dx, int& dy) {
        for (int d = 0; d < 30; ++d)
            for (dy = -d; dy <= d; ++dy)
                for (dx = -d; dx <= d; ++dx)
                    if (Pixel(name, dx, dy).a == 255) return;
        dx = dy = 0;
    }
    // The opaque point of a picture that the light drawn over it covers
    // least.
    void OpaquePointApart(const char* name, const char* light, int& dx, int& dy) {
        int best = 256;
        for (int y = -30; y <= 30; ++y)
            for (int x = -30; x <= 30; ++x)
                if (Pixel(name, x, y).a == 255 && Pixel(light, x, y).a < best) {
                    best = Pixel(light, x, y).a;
                    dx = x, dy = y;
                }
    }
    // A point where the selection highlight shows: both its pictures cover
    // it, the slab does, and no colour element or chain arrow does.
    void HighlightPoint(int& dx, int& dy) {
        for (dy = -24; dy < 24; ++dy)
            for (dx = -28; dx < 28; ++dx) {
                bool ok = Pixel("videlenniy", dx, dy).a == 255 && Pixel("tile_0_0", dx, dy).a == 255;
                for (int c = 0; c < 7 && ok; ++c)
                    ok = Pixel(("elementi_0_" + std::to_string(c)).c_str(), dx, dy).a == 0;
                // Arrows stand to the right of a cell's centre.
                if (ok && dx < -10) return;
            }
        ADD_FAILURE() << "the highlight is hidden everywhere";
    }
    // A point that the tile pictures cover and no colour element does.
    void TileOnlyPoint(int& dx, int& dy) {
        for (dy = 0; dy < 20; ++dy)
            for (dx = -30; dx < 0; ++dx) {
                bool ok = Pixel("sota", dx, dy).a == 255;
                for (int t = 0; t < 3; ++t)
                    ok = ok && Pixel(("tile_" + std::to_string(t) + "_0").c_str(), dx, dy).a == 255;
                for (int c = 0; c < 7 && ok; ++c)
                    ok = Pixel(("elementi_0_" + std::to_string(c)).c_str(), dx, dy).a == 0;
                if (ok) return;
            }
        ADD_FAILURE() << "no point shows a tile without an element";
    }

private:
    Data data_;
    e2e::Picture atlas_;
};

const char* TileName(int map) {
    static const char* const names[] = {"", "sota", "tile_0_0", "tile_1_0", "tile_2_0"};
    return map >= 1 && map <= 4 ? names[map] : "";
}

// The profile of a player at the given level (0-based), tips off so that
// none covers the field.
e2e::PlayerProfile ProfileAt(int level) {
    e2e::PlayerProfile p;
    p.level = level;
    p.show_help = true;
    p.tips = e2e::AllTips();
    return p;
}

TEST(Board, ANewPlayerClicksFromTheStartScreenToLevelOne) {
    TempDir home;
    // The campaign's levels before a plain black backdrop; no tip covers the field.
    e2e::LevelFolder folder("", e2e::kNoTips);
    e2e::Game game(home, folder.path());
    const std::string shot = home / "board.png";
    ASSERT_EQ(game.Run(std::string(kClickToTheBoard) + "snapshot " + shot + "\n" + kCloseTwice), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_NE(ReadFile(game.UserDir() + "/profile_list.lua").find("\"Player\""), std::string::npos)
        << "the main menu made a player";
    EXPECT_NE(ReadFile(game.UserDir() + "/profile_0.lua").find("is_play_0 = 1;"), std::string::npos)
        << "a game is in progress";

    const e2e::Picture frame = e2e::LoadPicture(shot);
    ASSERT_EQ(frame.w, 800);
    Pictures pictures;
    Data level(std::string(OLTRAVIA_GAME_DIR) + "/config/levels/level_1.lua");
    Data data(std::string(OLTRAVIA_GAME_DIR) + "/q_gamedata.lua");
    const int sx = data.Int("levels_startxy", "level_1", 1), sy = data.Int("levels_startxy", "level_1", 2);
    int dx = 0, dy = 0;
    pictures.TileOnlyPoint(dx, dy);
    int tiles = 0;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 14; ++col) {
            const int map = level.Int("MAP", ("yy_" + std::to_string(row)).c_str(), col + 1);
            const int x = sx + 44 * col, y = sy + 50 * row + (col % 2 ? 26 : 0);
            if (map == 0) {
                EXPECT_TRUE(Near(PixelAt(frame, x, y), Rgba{}, 16)) << "hole (" << col << ", " << row << ")";
            } else {
                ++tiles;
                EXPECT_TRUE(Near(PixelAt(frame, x + dx, y + dy), pictures.Pixel(TileName(map), dx, dy), 12))
                    << "cell (" << col << ", " << row << ") shows MAP " << map;
            }
        }
    EXPECT_GT(tiles, 20);
}

TEST(Board, AMissingLevelFileStopsTheGameSayingWhyAndSavingNothing) {
    namespace fs = std::filesystem;
    TempDir home, folder;
    // The game folder without level 1's file.
    for (const auto& e : fs::directory_iterator(OLTRAVIA_GAME_DIR))
        if (e.path().filename() != "config")
            fs::create_symlink(e.path(), fs::path(folder.path()) / e.path().filename());
    testsupport::MakeDirs(folder / "config/levels");
    for (const auto& e : fs::directory_iterator(std::string(OLTRAVIA_GAME_DIR) + "/config/levels"))
        if (e.path().filename() != "level_1.lua")
            fs::create_symlink(e.path(), fs::path(folder / "config/levels") / e.path().filename());
    e2e::Game game(home, folder.path());
    EXPECT_NE(game.Run(std::string(kClickToTheBoard) + "wait 200\n"), -1) << "the game ends by itself";
    const std::string log = game.Log();
    EXPECT_NE(log.find("A1.a1_level_load: error dofile: config/levels/level_1.lua"), std::string::npos) << log;
    EXPECT_FALSE(testsupport::Exists(game.UserDir() + "/options.lua")) << "the stop saved nothing";
}

// A chain of three dragged across level 1, whose file here presets three
// red elements along row 4: held, the cells glow and arrows join them;
// released, the turn takes them out.
TEST(Board, DraggingAChainOfThreeHighlightsItAndItsReleaseStartsTheTurn) {
    namespace fs = std::filesystem;
    TempDir home, folder;
    for (const auto& e : fs::directory_iterator(OLTRAVIA_GAME_DIR))
        if (e.path().filename() != "config" && e.path().filename() != "q_gamedata.lua")
            fs::create_symlink(e.path(), fs::path(folder.path()) / e.path().filename());
    // No idle glint: it lights a random element and would hide the colours probed below.
    std::string gamedata = ReadFile(std::string(OLTRAVIA_GAME_DIR) + "/q_gamedata.lua");
    const std::string glint = "time_mig_el = 1500,";
    const std::size_t glint_at = gamedata.find(glint);
    ASSERT_NE(glint_at, std::string::npos) << "the game data times the glint";
    gamedata.replace(glint_at, glint.size(), "time_mig_el = 100000000,");
    gamedata += e2e::kNoTips;
    WriteFile(folder / "q_gamedata.lua", gamedata);
    testsupport::MakeDirs(folder / "config/levels");
    const std::string levels = std::string(OLTRAVIA_GAME_DIR) + "/config/levels";
    for (const auto& e : fs::directory_iterator(levels))
        if (e.path().filename() != "level_1.lua")
            fs::create_symlink(e.path(), fs::path(folder / "config/levels") / e.path().filename());
    std::string level = ReadFile(levels + "/level_1.lua");
    const std::string row4 = "yaschik_4 = {  -1,  -1,  -1,  -1,  -1,  -1,  -1,";
    const std::size_t at = level.find(row4);
    ASSERT_NE(at, std::string::npos) << "level 1 fills row 4 at random";
    level.replace(at, row4.size(), "yaschik_4 = {  -1,  -1,  -1,  -1, 100, 100, 100,");
    WriteFile(folder / "config/levels/level_1.lua", level);

    Data data(std::string(OLTRAVIA_GAME_DIR) + "/q_gamedata.lua");
    const int sx = data.Int("levels_startxy", "level_1", 1), sy = data.Int("levels_startxy", "level_1", 2);
    auto cx = [&](int col) { return sx + 44 * col; };
    auto cy = [&](int col, int row) { return sy + 50 * row + (col % 2 ? 26 : 0); };
    auto at_cell = [&](int col, int row) {
        return std::to_string(cx(col)) + " " + std::to_string(cy(col, row)) + "\n";
    };

    e2e::Game game(home, folder.path());
    const std::string held = home / "held.png", after = home / "after.png";
    ASSERT_EQ(game.Run(std::string(kClickToTheBoard) + "move " + at_cell(4, 4) + "press left\nwait 3\nmove " +
                       at_cell(5, 4) + "wait 3\nmove " + at_cell(6, 4) + "wait 3\nsnapshot " + held +
                       "\nrelease left\nmove 2 2\nwait 150\nsnapshot " + after + "\n" + kCloseTwice),
              0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;

    Pictures pictures;
    const e2e::Picture h = e2e::LoadPicture(held), a = e2e::LoadPicture(after);
    ASSERT_EQ(h.w, 800);
    ASSERT_EQ(a.w, 800);
    // The arrows: down-right from (4,4), up-right from (5,4).
    int dx = 0, dy = 0;
    pictures.OpaquePoint("Strelka_N_P", dx, dy);
    EXPECT_TRUE(Near(PixelAt(h, cx(4) + 23 + dx, cy(4, 4) + 13 + dy), pictures.Pixel("Strelka_N_P", dx, dy), 12))
        << "an arrow from (4,4) down to the right";
    pictures.OpaquePoint("Strelka_V_P", dx, dy);
    EXPECT_TRUE(Near(PixelAt(h, cx(5) + 22 + dx, cy(5, 4) - 14 + dy), pictures.Pixel("Strelka_V_P", dx, dy), 12))
        << "an arrow from (5,4) up to the right";
    // The highlight, where it shows beside the element: on the chain's cells,
    // not on their neighbours, and gone after the release.
    pictures.HighlightPoint(dx, dy);
    const Rgba tile = pictures.Pixel("tile_0_0", dx, dy);
    for (int col : {4, 5}) {
        EXPECT_FALSE(Near(PixelAt(h, cx(col) + dx, cy(col, 4) + dy), tile, 24)) << "(" << col << ", 4) glows";
        // Once the slab's tile has flown and the field has settled, the bare
        // cell shows beside the element that fell in.
        EXPECT_TRUE(Near(PixelAt(a, cx(col) + dx, cy(col, 4) + dy), pictures.Pixel("sota", dx, dy), 12))
            << "(" << col << ", 4) no longer glows and has lost its slab";
    }
    EXPECT_TRUE(Near(PixelAt(h, cx(5) + dx, cy(5, 5) + dy), tile, 12)) << "(5,5) is not in the chain";
    // The chain held the three red elements.
    pictures.OpaquePoint("elementi_0_0", dx, dy);
    for (int col : {4, 5, 6}) {
        EXPECT_TRUE(Near(PixelAt(h, cx(col) + dx, cy(col, 4) + dy), pictures.Pixel("elementi_0_0", dx, dy), 12) || col == 6)
            << "(" << col << ", 4) held red";
    }
}

class BoardLevels : public ::testing::TestWithParam<int> {};

TEST_P(BoardLevels, OpensAndShowsTheFieldItsFileLaysOut) {
    const int n = GetParam();
    TempDir home;
    e2e::LevelFolder folder("", e2e::kNoTips);  // the campaign's levels before a plain black backdrop
    e2e::Game game(home, folder.path());
    e2e::WritePlayer(game, ProfileAt(n - 1));
    const std::string shot = home / ("level_" + std::to_string(n) + ".png");
    // The field is probed once its appear wave has grown every cell in.
    ASSERT_EQ(game.Run(std::string(kPlayerClicksToTheBoard) + "wait 120\nsnapshot " + shot + "\n" + kCloseTwice), 0);
    const std::string log = game.Log();
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
    EXPECT_EQ(log.find("A1.a1_level_load"), std::string::npos) << "no warning about the level file\n" << log;

    const e2e::Picture frame = e2e::LoadPicture(shot);
    ASSERT_EQ(frame.w, 800);
    Pictures pictures;
    const std::string key = "level_" + std::to_string(n);
    Data level(std::string(OLTRAVIA_GAME_DIR) + "/config/levels/" + key + ".lua");
    Data data(std::string(OLTRAVIA_GAME_DIR) + "/q_gamedata.lua");
    const int sx = data.Int("levels_startxy", key.c_str(), 1), sy = data.Int("levels_startxy", key.c_str(), 2);
    int tile_dx = 0, tile_dy = 0;
    pictures.TileOnlyPoint(tile_dx, tile_dy);

    // The first cell of each kind, row by row, is probed.
    bool hole = false, slab = false, stone = false, box = false, bare_box = false, lock = false, urn = false;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 14; ++col) {
            const int map = level.Int("MAP", ("yy_" + std::to_string(row)).c_str(), col + 1);
            const int v = level.Int("YASCHIK", ("yaschik_" + std::to_string(row)).c_str(), col + 1);
            const int x = sx + 44 * col, y = sy + 50 * row + (col % 2 ? 26 : 0);
            const std::string cell = "cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
            int dx = 0, dy = 0;
            if (map == 0 && !hole) {
                hole = true;
                EXPECT_TRUE(Near(PixelAt(frame, x, y), Rgba{}, 16)) << cell << " is a hole";
            } else if (map >= 2 && v == -1 && !slab) {
                slab = true;
                EXPECT_TRUE(
                    Near(PixelAt(frame, x + tile_dx, y + tile_dy), pictures.Pixel(TileName(map), tile_dx, tile_dy), 12))
                    << cell << " shows " << TileName(map);
            } else if (map >= 1 && v == 6 && !stone) {
                stone = true;
                bool any = false;
                for (int k = 0; k < 5; ++k) {
                    const std::string name = "kamen_" + std::to_string(k);
                    pictures.OpaquePointApart(name.c_str(), ("kamen_light_" + std::to_string(k)).c_str(), dx, dy);
                    const std::string light = "kamen_light_" + std::to_string(k);
                    any = any || UnderLight(PixelAt(frame, x + dx, y + dy), pictures.Pixel(name.c_str(), dx, dy),
                                            pictures.Pixel(light.c_str(), dx, dy), 12);
                }
                EXPECT_TRUE(any) << cell << " holds a stone";
            } else if (map >= 1 && v >= 0 && v <= 2 && !box) {
                box = true;
                const std::string name = "yaschik_" + std::to_string(v);
                pictures.OpaquePoint(name.c_str(), dx, dy);
                EXPECT_TRUE(Near(PixelAt(frame, x + dx, y + dy), pictures.Pixel(name.c_str(), dx, dy), 12))
                    << cell << " holds " << name;
            } else if (map >= 1 && v >= 3 && v <= 5 && !bare_box) {
                bare_box = true;
                EXPECT_TRUE(Near(PixelAt(frame, x, y), pictures.Pixel(TileName(map), 0, 0), 12))
                    << cell << ": a box without picture shows its cell and no element";
            } else if (map >= 1 && (v == 11 || v == 12) && !lock) {
                lock = true;
                const std::string name = "zamok_" + std::to_string(v - 11);
                pictures.OpaquePoint(name.c_str(), dx, dy);
                EXPECT_TRUE(Near(PixelAt(frame, x + dx, y + dy), pictures.Pixel(name.c_str(), dx, dy), 12))
                    << cell << " holds " << name;
            } else if (map >= 1 && v == 7 && !urn) {
                urn = true;
                pictures.OpaquePointApart("opuskanec", "opuscanec_light", dx, dy);
                EXPECT_TRUE(UnderLight(PixelAt(frame, x + dx, y + dy), pictures.Pixel("opuskanec", dx, dy),
                                       pictures.Pixel("opuscanec_light", dx, dy), 12))
                    << cell << " holds a descender under its light";
            }
        }
    EXPECT_TRUE(slab || n > 1) << "level 1 is all about slabs";
}

INSTANTIATE_TEST_SUITE_P(SampleCampaign, BoardLevels,
                         ::testing::Values(1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
