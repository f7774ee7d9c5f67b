// The sample campaign as the game ships it: every board level's file and
// level tables, run in real Lua states and held to the rules the board relies
// on (valid codes, a connected field, a goal, urns that can get out, every key
// the level load needs), and the campaign as a whole using every code.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

// Each Lua file runs in a state of its own, and the checks then read its global tables through
// Push, either as single integers (Int) or as integer arrays (IntList). ReadLevel turns a level
// file into a Level grid. That has to come first, because CheckField walks the grid and
// CheckTables compares the campaign tables with the cells that exist. The fixture keeps the
// game-data state open for a whole test, and the first test gathers the codes of the board levels
// in two sets that it judges after its loop.
constexpr int kCols = 14;
constexpr int kRows = 10;

struct LuaCloser {
    // unique_ptr calls its deleter only for a non-null pointer, so lua_close is not reached with
    // null after RunFile has reset a failed state.
    void operator()(lua_State* L) const { lua_close(L); }
};
using LuaPtr = std::unique_ptr<lua_State, LuaCloser>;

// Hands back an open state whose globals are what the file defined, or null with the message in
// *error. Callers must test the pointer before they read from it.
LuaPtr RunFile(const std::string& path, std::string* error) {
    LuaPtr state(luaL_newstate());
    luaL_openlibs(state.get());
    if (luaL_dofile(state.get(), path.c_str()) != 0) {
        *error = lua_tostring(state.get(), -1);
        // The message text belongs to the Lua state, so it has to be copied into *error before
        // this closes the state.
        state.reset();
    }
    return state;
}

// One step of a path into the tables: a field name or an array index.
struct Key {
    // Both constructors are implicit so that a braced path can mix names and indices, as in
    // {"level_1", 2}. The name is only pointed to, so the caller's string must outlive the call. A
    // null name marks an index step.
    Key(const char* n) : name(n) {}
    Key(int i) : index(i) {}
    const char* name = nullptr;
    int index = 0;
};

// Pushes global[keys...], or nil as soon as a step finds no table.
void Push(lua_State* L, const char* global, std::initializer_list<Key> keys) {
    // Leaves exactly one value on the stack whichever way it ends, so each caller pops one. With
    // no keys that value is the global itself.
    lua_getglobal(L, global);
    for (const Key& k : keys) {
        // This is tested before every step because indexing a nil raises a Lua error, and no
        // protected call is active here to catch it. A missing table therefore reads as nil and
        // becomes an ordinary test failure.
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return;
        }
        if (k.name) {
            lua_getfield(L, -1, k.name);
        } else {
            lua_rawgeti(L, -1, k.index);
        }
        // Drops the parent table from under the value just read, which keeps the stack one deep
        // however long the path is.
        lua_remove(L, -2);
    }
}

bool IsInteger(lua_State* L, int index) {
    // lua_type is compared because lua_isnumber would also accept a string such as "5". 5.0 passes
    // and 5.5 does not.
    return lua_type(L, index) == LUA_TNUMBER && lua_tonumber(L, index) == std::floor(lua_tonumber(L, index));
}

// The array at global[keys...] when it is a table of integers only.
bool IntList(lua_State* L, const char* global, std::initializer_list<Key> keys, std::vector<int>* out) {
    Push(L, global, keys);
    // The output is emptied even when the read then fails, so a reused vector cannot keep an
    // earlier row. After a failure it may hold the integers that came before the bad entry. An
    // empty table succeeds with an empty list, which is why callers check the size too.
    out->clear();
    bool ok = lua_istable(L, -1);
    if (ok) {
        const int n = static_cast<int>(lua_objlen(L, -1));
        for (int i = 1; i <= n && ok; ++i) {
            lua_rawgeti(L, -1, i);
            ok = IsInteger(L, -1);
            if (ok) out->push_back(static_cast<int>(lua_tonumber(L, -1)));
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    return ok;
}

bool Int(lua_State* L, const char* global, std::initializer_list<Key> keys, int* out) {
    Push(L, global, keys);
    const bool ok = IsInteger(L, -1);
    // On failure *out keeps its old value. Callers that reuse one variable must test the result
    // first, as the && chains below do.
    if (ok) *out = static_cast<int>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return ok;
}

// The accepted codes have gaps: 8 to 10 and 322 to 329, for example, are refused. The campaign
// test scans -1 to 341 through this function, so a code above 341 also needs that scan widened.
bool IsYaschikCode(int v) {
    return v == -1 || (v >= 0 && v <= 7) || v == 11 || v == 12 || (v >= 100 && v <= 106) ||
           (v >= 200 && v <= 202) || v == 300 || v == 301 || (v >= 310 && v <= 321) || (v >= 330 && v <= 341);
}

bool IsBox(int yaschik) { return yaschik >= 0 && yaschik <= 5; }
constexpr int kStone = 6;
constexpr int kDescender = 7;

// The board's neighbour rule: odd columns sit half a cell lower.
std::vector<std::pair<int, int>> Neighbours(int col, int row) {
    // Only the second cell in each side column depends on parity. From (2, 3) the side cells are
    // rows 3 and 2 of columns 1 and 3; from (3, 3) they are rows 3 and 4 of columns 2 and 4. The
    // relation is mutual: (2, 3) and (3, 2) each list the other.
    const int side = (col % 2 == 0) ? row - 1 : row + 1;
    const std::pair<int, int> all[] = {{col + 1, row}, {col + 1, side}, {col - 1, row},
                                       {col - 1, side}, {col, row - 1}, {col, row + 1}};
    std::vector<std::pair<int, int>> in_field;
    for (const auto& p : all) {
        // Dropping cells outside the grid here lets GroupSize index its arrays without a bounds
        // check.
        if (p.first >= 0 && p.first < kCols && p.second >= 0 && p.second < kRows) in_field.push_back(p);
    }
    return in_field;
}

// The arrays are indexed [row][col], while the functions take (col, row). Swapping them can run
// past the ten rows.
struct Level {
    int map[kRows][kCols] = {};
    int yaschik[kRows][kCols] = {};
    bool Exists(int col, int row) const { return map[row][col] != 0; }
};

// Cells reachable from (col, row) through existing cells that `keep` accepts.
int GroupSize(const Level& lv, int col, int row, bool (*keep)(const Level&, int, int), bool seen[kRows][kCols]) {
    std::vector<std::pair<int, int>> todo{{col, row}};
    // The start cell is counted without asking `keep`, so the caller must have checked it. Marks
    // stay in the caller's array, so a later call with the same array does not enter a group
    // already counted.
    seen[row][col] = true;
    int size = 0;
    while (!todo.empty()) {
        // Takes a copy of the pair, since a reference into the vector would dangle after pop_back.
        const auto [c, r] = todo.back();
        todo.pop_back();
        ++size;
        for (const auto& [nc, nr] : Neighbours(c, r)) {
            if (!seen[nr][nc] && keep(lv, nc, nr)) {
                // Marking on push rather than on pop keeps a cell with several visited neighbours
                // from being queued and counted twice.
                seen[nr][nc] = true;
                todo.push_back({nc, nr});
            }
        }
    }
    return size;
}

bool AnyCell(const Level& lv, int c, int r) { return lv.Exists(c, r); }
bool TakesColours(const Level& lv, int c, int r) {
    const int y = lv.yaschik[r][c];
    // Boxes (0 to 5), stones (6) and descenders (7) are ruled out; the other codes on an existing
    // cell count as able to hold a colour.
    return lv.Exists(c, r) && !IsBox(y) && y != kStone && y != kDescender;
}

std::string LevelPath(int n) {
    return testsupport::SourceDataDir() + "/config/levels/level_" + std::to_string(n) + ".lua";
}

// Reads MAP and YASCHIK: ten rows of exactly fourteen integers each.
::testing::AssertionResult ReadLevel(int n, Level* lv) {
    std::string error;
    LuaPtr file = RunFile(LevelPath(n), &error);
    if (!file) return ::testing::AssertionFailure() << error;
    std::vector<int> row;
    for (int r = 0; r < kRows; ++r) {
        const std::string map_key = "yy_" + std::to_string(r);
        const std::string box_key = "yaschik_" + std::to_string(r);
        if (!IntList(file.get(), "MAP", {map_key.c_str()}, &row) || row.size() != kCols)
            return ::testing::AssertionFailure() << "MAP." << map_key << " is not 14 integers";
        // `row` is shared by both reads, so the MAP values must be copied out before the YASCHIK
        // read overwrites them.
        for (int c = 0; c < kCols; ++c) lv->map[r][c] = row[c];
        if (!IntList(file.get(), "YASCHIK", {box_key.c_str()}, &row) || row.size() != kCols)
            return ::testing::AssertionFailure() << "YASCHIK." << box_key << " is not 14 integers";
        for (int c = 0; c < kCols; ++c) lv->yaschik[r][c] = row[c];
    }
    return ::testing::AssertionSuccess();
}

void CheckField(const Level& lv, std::set<int>* map_codes, std::set<int>* yaschik_codes) {
    int cells = 0, goal = 0;
    int first_col = -1, first_row = -1;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const int m = lv.map[r][c], y = lv.yaschik[r][c];
            const std::string at = " at col " + std::to_string(c) + ", row " + std::to_string(r);
            map_codes->insert(m);
            yaschik_codes->insert(y);
            EXPECT_TRUE(m >= 0 && m <= 4) << "MAP code " << m << at;
            EXPECT_TRUE(IsYaschikCode(y)) << "YASCHIK code " << y << at;
            if (m == 0) {
                EXPECT_EQ(y, -1) << "a YASCHIK code on a hole" << at;
                continue;
            }
            ++cells;
            // A cell adds its MAP code minus one, and a descender below adds one more. Codes 1 and
            // 3 plus one descender give 0 + 2 + 1 = 3, while a field of plain 1s gives 0 and
            // fails.
            goal += m - 1;
            if (first_col < 0) first_col = c, first_row = r;
            if (y == kDescender) {
                ++goal;
                // It leaves once it falls onto row 9 or onto a cell over a hole,
                // so it needs a cell below it, and no stone, which chains never take.
                EXPECT_TRUE(r + 1 < kRows && lv.Exists(c, r + 1)) << "an urn that can never fall" << at;
                for (int below = r + 1; below < kRows && lv.Exists(c, below); ++below)
                    EXPECT_NE(lv.yaschik[below][c], kStone) << "a stone under the urn" << at;
            }
        }
    }
    // Besides setting a minimum, this returns before the flood fill when no cell exists. first_col
    // and first_row would then still be -1 and index outside the arrays.
    ASSERT_GE(cells, 3);
    EXPECT_GT(goal, 0);
    bool seen[kRows][kCols] = {};
    // The fill starts from one cell, so it matches the total only if it reaches them all: islands
    // of 60 and 40 cells give 60 against 100.
    EXPECT_EQ(GroupSize(lv, first_col, first_row, AnyCell, seen), cells) << "the field is not connected";

    // The settle step needs a move: three connected cells that can hold colours.
    bool seen_colour[kRows][kCols] = {};
    int largest = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (!seen_colour[r][c] && TakesColours(lv, c, r))
                largest = std::max(largest, GroupSize(lv, c, r, TakesColours, seen_colour));
    EXPECT_GE(largest, 3);
}

// A failed ASSERT leaves only this function, skipping its later checks, and the caller goes on to
// the next level.
void CheckTables(lua_State* L, int n, const Level& lv) {
    const std::string key = "level_" + std::to_string(n);
    const std::string bonus_key = "LEVEL_" + std::to_string(n);
    const char* k = key.c_str();
    int v = 0;
    std::vector<int> list;

    EXPECT_TRUE(Int(L, "levels_timer", {k}, &v) && v > 0) << "levels_timer";
    EXPECT_TRUE(Int(L, "levels_back", {k}, &v) && v >= 0 && v <= 7) << "levels_back";
    EXPECT_TRUE(Int(L, "levels_lives", {k}, &v) && v >= 0) << "levels_lives";
    Push(L, "levels_music", {k});
    EXPECT_TRUE(lua_type(L, -1) == LUA_TSTRING && lua_objlen(L, -1) > 0) << "levels_music";
    lua_pop(L, 1);

    // Every used cell's hexagon (58 x 50) lies between the hero panel, the top and
    // bottom bars and the timer tube.
    ASSERT_TRUE(IntList(L, "levels_startxy", {k}, &list) && list.size() == 2) << "levels_startxy";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            if (!lv.Exists(c, r)) continue;
            // The full 14 by 10 grid fits at one start only, (150, 70). Column 13 is then centred
            // at 722 and ends at 751, and row 9 of an odd column is centred at 546 and ends at
            // 571.
            const int x = list[0] + 44 * c, y = list[1] + 50 * r + (c % 2 ? 26 : 0);
            EXPECT_TRUE(x - 29 >= 121 && x + 29 <= 751 && y - 25 >= 45 && y + 25 <= 571)
                << "cell " << c << ", " << r << " is drawn off the board's area";
        }

    // Kept apart from `list`, which later reads overwrite, because the hero check at the end needs
    // these colours again.
    std::vector<int> elements;
    ASSERT_TRUE(IntList(L, "levels_elements", {k}, &elements) && !elements.empty()) << "levels_elements";
    const int count = elements[0];
    // The first entry is the count and the colours follow, so {4, 0, 1, 2, 3} has size 5.
    EXPECT_TRUE(count >= 1 && count <= 12 && static_cast<int>(elements.size()) == count + 1) << "levels_elements";
    for (size_t i = 1; i < elements.size(); ++i) EXPECT_TRUE(elements[i] >= 0 && elements[i] <= 6);

    for (int list_no : {1, 2}) {
        ASSERT_TRUE(IntList(L, "levels_fieldappear", {k, list_no}, &list) && !list.empty()) << "levels_fieldappear";
        EXPECT_TRUE(list[0] >= 1 && static_cast<int>(list.size()) == 1 + 2 * list[0]) << "levels_fieldappear";
        // Column and row pairs follow the count: {2, 0, 0, 13, 9} names cells (0, 0) and (13, 9).
        // The size check above does not stop the function, so the i + 1 bound keeps a list of the
        // wrong length from being read past its end.
        for (size_t i = 1; i + 1 < list.size(); i += 2) {
            const int c = list[i], r = list[i + 1];
            EXPECT_TRUE(c >= 0 && c < kCols && r >= 0 && r < kRows && lv.Exists(c, r))
                << "a wave starts on no cell: " << c << ", " << r;
        }
    }

    // A failed read at a phase change stops the game, so every phase must be there.
    const char* b = bonus_key.c_str();
    int phases = 0;
    ASSERT_TRUE(Int(L, "levels_bonus", {b, "scenarios"}, &phases) && phases >= 1) << "levels_bonus scenarios";
    ASSERT_TRUE(IntList(L, "levels_bonus", {b, "turns"}, &list) && static_cast<int>(list.size()) >= 2 * phases);
    // Each phase owns two neighbouring entries, the second not below the first. In {1, 10, 11,
    // 50}, phase 0 reads 1 and 10, and phase 1 reads 11 and 50.
    for (int p = 0; p < phases; ++p) EXPECT_TRUE(list[2 * p] >= 1 && list[2 * p + 1] >= list[2 * p]) << "turns";
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_TRUE(IntList(L, "levels_bonus", {b, "ver", kind}, &list) && static_cast<int>(list.size()) >= phases)
            << "ver " << kind;
    for (int set = 1; set <= 2; ++set) {
        ASSERT_TRUE(IntList(L, "levels_bonus", {b, "destroyer", set}, &list) && list.size() == 12) << "destroyer";
        int sum = 0;
        for (int w : list) sum += w;
        EXPECT_GT(sum, 0) << "destroyer " << set;  // a zero sum deals only the all-lines bonus
    }
    EXPECT_TRUE(IntList(L, "levels_bonus_max_kol", {k}, &list) && list.size() == 5) << "levels_bonus_max_kol";

    ASSERT_TRUE(IntList(L, "levels_heroes", {k}, &list) && list.size() == 2) << "levels_heroes";
    for (int id : list) {
        // Negative ids stand for an empty place and are skipped. 0 is not skipped, so it fails the
        // range check.
        if (id <= -1) continue;
        EXPECT_TRUE(id >= 1 && id <= 7) << "hero " << id;
        int colour = -1;
        // The Lua array starts at 1 and is read at id + 1, so hero 1 uses entry 2. If the read
        // fails, colour stays -1, which matches no valid element.
        EXPECT_TRUE(Int(L, "a1_constants", {"geroy_elements", id + 1}, &colour));
        bool dealt = false;
        // Starts at 1 to leave out the count, which could otherwise pass for a colour.
        for (size_t i = 1; i < elements.size(); ++i) dealt = dealt || elements[i] == colour;
        EXPECT_TRUE(dealt) << "hero " << id << " collects colour " << colour << ", which the level never deals";
    }
}

class SampleCampaign : public ::testing::Test {
protected:
    // Runs before each test, so no test sees another's Lua state. A failed ASSERT here makes gtest
    // skip the test body, so the tests can use `game` without a null check.
    void SetUp() override {
        std::string error;
        game = RunFile(testsupport::SourceDataDir() + "/q_gamedata.lua", &error);
        ASSERT_TRUE(game) << error;
        LuaPtr engine = RunFile(testsupport::SourceDataDir() + "/q_engine_data.lua", &error);
        ASSERT_TRUE(engine) << error;
        // Only this number is needed from the engine data, so that state is local and closes when
        // SetUp returns.
        ASSERT_TRUE(Int(engine.get(), "gui_static_long", {"STATIC", "a1_max_levels", 1, 1}, &levels));
    }
    bool IsMosaic(int n) {
        int mode = 0;
        // A missing levels_mode entry counts as not mosaic, so such a level is held to the full
        // board checks. The temporary key string lives until the whole expression ends, which
        // covers the read.
        return Int(game.get(), "levels_mode", {("level_" + std::to_string(n)).c_str()}, &mode) && mode == 1;
    }

    LuaPtr game;
    int levels = 0;
};

TEST_F(SampleCampaign, EveryBoardLevelCanBeBuiltAndWonAndTogetherTheyUseEveryCode) {
    std::set<int> map_codes, yaschik_codes;
    int board_levels = 0;
    for (int n = 1; n <= levels; ++n) {
        if (IsMosaic(n)) continue;
        SCOPED_TRACE("level " + std::to_string(n));
        ++board_levels;
        Level lv;
        // An unreadable level ends the whole test, since the code totals after the loop would be
        // incomplete without it.
        ASSERT_TRUE(ReadLevel(n, &lv));
        CheckField(lv, &map_codes, &yaschik_codes);
        CheckTables(game.get(), n, lv);
    }
    // A fixed count, so adding or removing a board level, or changing a level's mode, means
    // updating it.
    EXPECT_EQ(board_levels, 21);

    std::set<int> all_yaschik;
    for (int v = -1; v <= 341; ++v)
        if (IsYaschikCode(v)) all_yaschik.insert(v);
    EXPECT_EQ(map_codes, (std::set<int>{0, 1, 2, 3, 4}));
    for (int v : all_yaschik) EXPECT_EQ(yaschik_codes.count(v), 1u) << "no level uses YASCHIK code " << v;
}

TEST_F(SampleCampaign, MosaicLevelsAndCampaignWideTablesArePresent) {
    for (int n : {6, 12, 18}) {
        SCOPED_TRACE("level " + std::to_string(n));
        const std::string key = "level_" + std::to_string(n);
        EXPECT_TRUE(IsMosaic(n));
        int v = 0, set = -1;
        EXPECT_TRUE(Int(game.get(), "levels_timer", {key.c_str()}, &v) && v > 0);
        EXPECT_TRUE(Int(game.get(), "levels_mosaic", {key.c_str(), 1}, &v) && v >= 1);
        ASSERT_TRUE(Int(game.get(), "levels_mosaic", {key.c_str(), 2}, &set));
        // The set number read from the level is used as an index here, so a level naming a set
        // that does not exist is caught.
        Push(game.get(), "a1_mosaic", {"piece", set});
        EXPECT_TRUE(lua_istable(game.get(), -1)) << "no piece set " << set;
        lua_pop(game.get(), 1);
    }
    std::vector<int> percent;
    EXPECT_TRUE(IntList(game.get(), "levels_timer_dif_per", {}, &percent) && percent.size() == 3);
    int laps = 0;
    ASSERT_TRUE(Int(game.get(), "a1_lap", {"max_time_k"}, &laps) && laps >= 1);
    for (int k = 1; k <= laps; ++k) {
        Push(game.get(), "a1_lap", {"time_k", k});
        // Only the type is checked, so a fractional factor is accepted, which Int would refuse.
        EXPECT_EQ(lua_type(game.get(), -1), LUA_TNUMBER) << "a1_lap.time_k[" << k << "]";
        lua_pop(game.get(), 1);
    }
}

TEST_F(SampleCampaign, EveryChainLengthScoresAndEveryEmeraldCanBeMade) {
    lua_State* L = game.get();
    int max = 0, v = 0;
    ASSERT_TRUE(Int(L, "a1_score", {"MAX_SCORES_ZA_EL"}, &max) && max >= 3);
    for (int n = 1; n <= max; ++n)
        EXPECT_TRUE(Int(L, "a1_score", {"SCORE_ZA_EL", n}, &v) && v > 0) << "SCORE_ZA_EL[" << n << "]";
    for (const char* key : {"SCORE_ZA_OD_EL", "SCORE_ZA_KAMEN", "SCORE_ZA_BON", "max_score"})
        EXPECT_TRUE(Int(L, "a1_score", {key}, &v) && v > 0) << key;
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Int(L, "a1_score", {"SCORE_ZA_IZUMR", i}, &v) && v > 0);
    // A chain counts at most max elements, so the turn compared is at most max - 1.
    int previous = 1;
    for (const char* key : {"kol_dlya_izumr_1", "kol_dlya_izumr_2", "kol_dlya_izumr_3"}) {
        ASSERT_TRUE(Int(L, "a1_constants", {key}, &v)) << key;
        // Thresholds must rise strictly from at least 2, so the third is at least 4. With the
        // upper bound below, MAX_SCORES_ZA_EL must in effect be 5 or more, although the first
        // check asks only for 3.
        EXPECT_GT(v, previous) << key;
        EXPECT_LE(v, max - 1) << key << " can never be reached";
        previous = v;
    }
    EXPECT_TRUE(Int(L, "trophies", {"turnlightning"}, &v) && v > 0);
}

}  // namespace
