// Level start and build on real Lua files: a small game-data script and
// level files written into a temporary game folder. The time limit and its
// fallbacks, the allowed types, the hero slots and the refill generator, a
// whole level's field, and every fatal stop with the key it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/kvle_lua.h"
#include "game/board/a1_level.h"
#include "game/board/a1_steps.h"
#include "game/board/a1_waves.h"
#include "game/board/a1m_rules.h"
#include "game/shell/a0_profile.h"
#include "tests/game/board/board_fixture.h"

namespace {

using testsupport::MakeDirs;
using testsupport::WriteFile;

// Lua lists count from 1 while the indices under test count from 0: difficulty 1 picks 110 from
// levels_timer_dif_per, and hero 3 picks 26 from geroy_kol_el. Level 3 appears in levels_elements
// alone, so loading it shows the fallbacks. The key in levels_bonus is spelled in capitals, unlike
// the others, and the fatal messages repeat that spelling.
const char* const kGameData = R"(
levels_mode = { level_2 = 1 }
levels_timer = { level_1 = 90 }
levels_timer_dif_per = { 130, 110, 80 }
a1_lap = { max_time_k = 2, time_k = { 1.0, 0.5 } }
levels_back = { level_1 = 3 }
levels_startxy = { level_1 = { 150, 70 } }
levels_music = { level_1 = "music_2" }
levels_lives = { level_1 = 1 }
levels_elements = { level_1 = { 3, 0, 1, 2 }, level_3 = { 1, 4 } }
levels_bonus = { LEVEL_1 = { scenarios = 2, turns = { 3, 5, 4, 8 },
  ver = { { 50, 0 }, { 30, 20 }, { 10, 10 }, { 11, 12 }, { 0, 40 } },
  destroyer = { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, { 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 } } } }
levels_bonus_max_kol = { level_1 = { 2, 2, 1, 1, 3 } }
levels_heroes = { level_1 = { 3, -1 } }
levels_fieldappear = { level_1 = { { 1, 0, 0 }, { 1, 0, 0 } } }
a1_constants = { time_do_pokaza_tiles = 8000, time_do_poyavlenie_tile = 40, time_do_ugasanie_tile = 40,
  geroy_elements = { 0, 1, 2, 3, 4, 5, 6, 0 }, geroy_kol_el = { 20, 22, 24, 26, 28, 30, 32, 34 },
  geroy_kol_molniy = { 1, 1, 2, 2, 2, 3, 3, 3 }, geroy_x = { 60, 61, 62 }, geroy_y = { 170, 300, 430 } }
)";

// A level file: rows of 14 numbers each; missing rows are holes.
std::string LevelFile(const std::vector<std::string>& map, const std::vector<std::string>& box) {
    // Writes one Lua table of ten rows named by prefix and row number. Short and missing rows are
    // filled up with `blank`, so "1 1 1" in MAP becomes 1, 1, 1 and eleven zeros. Rows longer than
    // 14 values are not cut.
    auto table = [](const char* name, const char* row, const std::vector<std::string>& rows, const char* blank) {
        std::string s = std::string(name) + " = {\n";
        for (int r = 0; r < 10; ++r) {
            std::string values = r < static_cast<int>(rows.size()) ? rows[r] : "";
            std::string list;
            int n = 0;
            for (std::size_t p = 0; p < values.size();) {
                const std::size_t q = values.find(' ', p);
                const std::string v = values.substr(p, q == std::string::npos ? std::string::npos : q - p);
                // Two spaces in a row give an empty piece, which is skipped and not counted in n.
                if (!v.empty()) list += (n++ ? ", " : "") + v;
                // The last value has no space after it. Without this break, npos + 1 would wrap p
                // to 0 and the row would be read again without end.
                if (q == std::string::npos) break;
                p = q + 1;
            }
            for (; n < 14; ++n) list += std::string(n ? ", " : "") + blank;
            s += "  " + std::string(row) + std::to_string(r) + " = { " + list + " },\n";
        }
        return s + "}\n";
    };
    // The blanks differ because 0 in MAP is a hole, while 0 in YASCHIK stands for a box; -1 there
    // leaves the cell to the fill.
    return table("MAP", "yy_", map, "0") + table("YASCHIK", "yaschik_", box, "-1");
}

class Level : public boardtest::BoardTest {
protected:
    // a1_tuning_use keeps working on this state through a pointer, so it belongs to the fixture
    // and outlives each load in a test.
    KVLE_LuaState data;

    // Puts profile slot 0 on level_1 (level 0), lap 0 with factor 1.0 and difficulty 1 with 110
    // percent. The score 1234 is there to be found again as the shown score.
    void SetUp() override {
        BoardTest::SetUp();
        MakeDirs(game / "config/levels");
        a0_reset_profile(0, false);
        a0_profile.dif[0] = 1;
        a0_profile.lap[0] = 0;
        a0_profile.level[0] = 0;
        a0_profile.score[0] = 1234;
    }
    // The game data, with `tweak` run after it (Lua statements).
    void Data(const std::string& tweak = "") {
        // The tweak runs after the base script and overrides what it set. Each call writes the
        // whole base text again, so a value removed for one case is back for the next.
        WriteFile(game / "gamedata.lua", std::string(kGameData) + tweak);
        data.Open();
        data.DoFile("gamedata.lua");
        a1_tuning_use(&data);
    }
    void Level1(const std::vector<std::string>& map, const std::vector<std::string>& box) {
        WriteFile(game / "config/levels/level_1.lua", LevelFile(map, box));
    }
    // A fatal stop raises the quit flag, leaves exit code 0 and logs the reason. Loops over
    // several cases must lower the flag themselves, or an earlier stop would satisfy this check.
    void ExpectFatal(const std::string& says) {
        EXPECT_TRUE(MAIN_QuitFlag);
        EXPECT_EQ(MAIN_ExitCode, 0) << "nothing is saved";
        EXPECT_NE(log.Text().find(says), std::string::npos) << log.Text();
    }
};

TEST(TimeLimit, SecondsTimesPercentTimesLapFactorTruncated) {
    struct Case {
        int timer, percent;
        float factor;
        int ms;
    };
    // 90 s at 110 percent is 99 s, or 99000 ms. The last case tells truncation from rounding: 3 s
    // * 1.3 * 0.333 is 1298.7 ms and must give 1298.
    const Case cases[] = {{90, 110, 1.0f, 99000}, {90, 100, 0.85f, 76500}, {7, 33, 1.0f, 2310},
                          {1, 1, 0.5f, 5},        {0, 130, 1.0f, 0},       {3, 130, 0.333f, 1298}};
    for (const Case& c : cases) EXPECT_EQ(a1_time_limit_ms(c.timer, c.percent, c.factor), c.ms) << c.timer;
    EXPECT_EQ(a1_lap_index(0, 2), 0);
    EXPECT_EQ(a1_lap_index(1, 2), 1);
    EXPECT_EQ(a1_lap_index(2, 2), 1) << "bounded below max_time_k";
    EXPECT_EQ(a1_lap_index(7, 2), 1);
}

TEST_F(Level, ParametersAndTheirFallbacks) {
    Data();
    a1_level_params_load();
    ASSERT_FALSE(MAIN_QuitFlag) << log.Text();
    // 90 s * 110 percent * the first lap factor 1.0.
    EXPECT_EQ(a1_board.time_limit_ms, 99000);
    EXPECT_EQ(a1_board.backdrop, 3);
    EXPECT_EQ(a1_board.start_x, 150);
    EXPECT_EQ(a1_board.start_y, 70);
    EXPECT_STREQ(a1_board.music, "music_2");
    EXPECT_EQ(a1_board.lives_award, 1);
    // The first number of levels_elements.level_1 is the count; the types follow it.
    EXPECT_EQ(a1_board.allowed_count, 3);
    EXPECT_EQ(a1_board.award_trophy, -1);

    // With max_time_k = 2, lap 5 falls back to index 1, whose factor 0.5 halves 99000 to 49500.
    a0_profile.lap[0] = 5;  // laps past the factors use the last one
    a1_level_params_load();
    EXPECT_EQ(a1_board.time_limit_ms, 49500);

    // A fresh board keeps the values just loaded for level 1 from passing as fallbacks.
    a1_board = A1_Board{};
    a1_board.current_level = 2;  // level 3 is only in levels_elements
    a1_level_params_load();
    ASSERT_FALSE(MAIN_QuitFlag) << log.Text();
    // The default goes through the same formula, and the lap is still 5: 300 s * 110 percent * 0.5
    // is 165 s.
    EXPECT_EQ(a1_board.time_limit_ms, 165000) << "a level without time is given the default, not lost at once";
    EXPECT_NE(log.Text().find("levels_timer.level_3: no time limit, 300 s are given"), std::string::npos)
        << log.Text();
    EXPECT_EQ(a1_board.backdrop, 0);
    EXPECT_EQ(a1_board.start_x, 0);
    EXPECT_EQ(a1_board.start_y, 0);
    EXPECT_STREQ(a1_board.music, "");
    EXPECT_EQ(a1_board.lives_award, 0);
}

TEST_F(Level, AllowedTypesAreTheOnesReadAtMostTwelve) {
    struct Case {
        const char* list;
        int count;
    };
    // The first list asks for 14 types and is cut at 12. The second asks for 5 but holds 2, so the
    // count comes from what was read. The third asks for 1, so its trailing 5 is ignored.
    const Case cases[] = {
        {"{ 14, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6 }", 12},
        {"{ 5, 3, 4 }", 2},
        {"{ 1, 6, 5 }", 1},
    };
    for (const Case& c : cases) {
        a1_board = A1_Board{};
        Data(std::string("levels_elements.level_1 = ") + c.list + "\n");
        a1_level_params_load();
        EXPECT_FALSE(MAIN_QuitFlag) << c.list;
        EXPECT_EQ(a1_board.allowed_count, c.count) << c.list;
    }
    // The board still holds the last case, { 1, 6, 5 }, whose single type is 6.
    EXPECT_EQ(a1_board.allowed[0], 6);
    // Both ways to end with nothing: a count of zero, and a count of 3 with no types behind it. An
    // empty list of types is fatal, as the fill would have nothing to draw from.
    for (const char* none : {"{ 0 }", "{ 3 }"}) {
        MAIN_QuitFlag = false;
        Data(std::string("levels_elements.level_1 = ") + none + "\n");
        a1_level_params_load();
        ExpectFatal("levels_elements.level_1: no element types");
    }
}

TEST_F(Level, StartBuildsTheWholeLevel) {
    Data();
    // In the map, 0 is a hole and a larger number counts layers, where 1 adds nothing to the goal.
    // The box rows put a descender (7) at (8, 0); in row 1 they put boxes (0 and 3), a stone (6),
    // a lock (11), a start-empty cell (335) and an element of type 0 (100), in that column order.
    Level1(
        {
            "1 1 1 1 2 3 4 0 1",
            "1 1 1 1 1 1 1 0 1",
            "1 1 1 1 1 1 1 0 1",
        },
        {
            "-1 -1 -1 -1 -1 -1 -1 -1 7",
            "0 3 6 11 335 100 -1 -1 -1",
        });
    boardtest::RandomScript() = {1};  // the first phase lasts 3 + 1 turns
    a1_level_start();
    ASSERT_FALSE(MAIN_QuitFlag) << log.Text();
    const A1_Board& b = a1_board;
    EXPECT_TRUE(a0_profile.is_play[0]);
    // The cells with 2, 3 and 4 in row 0 give 1, 2 and 3 layers to break; the descender adds the
    // last 1.
    EXPECT_EQ(b.goal_total, 1 + 2 + 3 + 1) << "tile layers and the descender";
    EXPECT_EQ(b.turn_state, A1_TURN_IDLE);
    EXPECT_EQ(b.shown_score, 1234);
    EXPECT_EQ(view.music, std::vector<std::string>{"music_2"});
    EXPECT_EQ(view.board_pictures, 1);

    // The fill: every open cell holds an element but boxes and the start-empty cell.
    EXPECT_FALSE(a1_cell(0, 1).has_element);
    EXPECT_FALSE(a1_cell(1, 1).has_element);
    EXPECT_FALSE(a1_cell(4, 1).has_element);
    EXPECT_TRUE(a1_cell(3, 1).has_element) << "the locked cell gets its element from the fill";
    EXPECT_EQ(a1_cell(3, 1).lock_level, 1);
    EXPECT_EQ(a1_element(5, 1).type, 0);
    EXPECT_EQ(a1_element(8, 0).type, A1_DESCENDER);
    EXPECT_EQ(a1_element(2, 1).type, A1_STONE);
    // Catches an element on a hole and a type outside the level's list, which allows 0, 1 and 2.
    // Stones and descenders come from the box rows and are let through.
    for (int row = 0; row < A1_ROWS; ++row)
        for (int col = 0; col < A1_COLS; ++col) {
            const A1_Cell& c = a1_cell(col, row);
            if (c.has_element) {
                EXPECT_TRUE(c.exists) << col << "," << row;
                const int t = a1_element(col, row).type;
                EXPECT_TRUE(t <= 2 || t == A1_STONE || t == A1_DESCENDER) << "allowed types only, at " << col;
            }
        }

    // Hero slots: slot 0 always hero 0, slot 1 the level's hero 3, slot 2 none.
    EXPECT_TRUE(b.heroes[0].active);
    EXPECT_EQ(b.heroes[0].hero, 0);
    EXPECT_EQ(b.heroes[0].needed, 20);
    EXPECT_TRUE(b.heroes[1].active);
    EXPECT_EQ(b.heroes[1].hero, 3);
    EXPECT_EQ(b.heroes[1].colour, 3);
    // Hero 3 reads entry 4 of the per-hero lists: 26 elements and 2 lightnings. The position goes
    // by slot instead, so slot 1 takes entry 2 of geroy_x and geroy_y.
    EXPECT_EQ(b.heroes[1].needed, 26);
    EXPECT_EQ(b.heroes[1].lightnings, 2);
    EXPECT_EQ(b.heroes[1].x, 61);
    EXPECT_EQ(b.heroes[1].y, 300);
    EXPECT_FALSE(b.heroes[2].active);
    // Each slot owns a run of A1_HERO_PICTURES pictures, so the index is slot * A1_HERO_PICTURES +
    // picture. The empty slot 2 must have no name set.
    EXPECT_EQ(view.Last(A1_PIC_HERO, 1 * A1_HERO_PICTURES + 0), "geroy_elementi_slot_3");
    EXPECT_EQ(view.Last(A1_PIC_HERO, 1 * A1_HERO_PICTURES + 6), "Ahilles");
    EXPECT_EQ(view.Last(A1_PIC_HERO, 0 * A1_HERO_PICTURES + 6), "Zevs");
    EXPECT_EQ(view.Last(A1_PIC_HERO, 2 * A1_HERO_PICTURES + 0), "");
    EXPECT_EQ(view.Last(A1_PIC_STONE_LIGHT, 4), "kamen_light_4");

    // The refill generator: phase 1 at once, its chances, the caps and weights.
    EXPECT_EQ(b.refill.phase_count, 2);
    EXPECT_EQ(b.refill.phase, 1);
    EXPECT_EQ(b.refill.phase_length, 4);
    // Phase 1 takes the first number of each pair in ver, here 50 from the first pair and 11 from
    // the fourth. The phase length 4 above is the low bound 3 of turns plus the scripted 1.
    EXPECT_EQ(b.refill.chance[0], 50);
    EXPECT_EQ(b.refill.chance[3], 11);
    EXPECT_EQ(b.refill.cap[4], 3);
    // The two weight lists are the two rows of destroyer; the last entry of one and the first of
    // the other show that they are not mixed up.
    EXPECT_EQ(b.refill.weight1[11], 12);
    EXPECT_EQ(b.refill.weight2[0], 21);
    EXPECT_EQ(b.show_tiles_base_ms, 8000);
}

TEST_F(Level, TheAppearWaveIsArmedOnlyWhenTheFieldAppears) {
    Data();
    Level1({"1 1 1"}, {});
    // The steps are called one by one, because a1_level_start would leave no moment to look at the
    // board before the field appears.
    a1_level_prepare();
    a1_level_load();
    ASSERT_FALSE(MAIN_QuitFlag) << log.Text();
    EXPECT_FALSE(a1_board.field_wave);
    a1_field_appear();
    EXPECT_TRUE(a1_board.field_wave);
}

TEST_F(Level, AMosaicLevelIsHandedOverWithoutAField) {
    Data("a1_mosaic = { piece = { [0] = { w = 4, h = 4, cell_w = 100, cell_h = 75 } } }");
    // Level index 1 is level_2, which levels_mode sets to mode 1. No level file is written here,
    // so a start that tried to read one would log a dofile error instead of the picture's.
    a0_profile.level[0] = 1;
    a1_level_start();
    EXPECT_EQ(a1_board.level_mode, 1);
    EXPECT_EQ(view.board_pictures, 0);
    // The mosaic reads its own layout; this folder has none of its pictures.
    EXPECT_EQ(a1m_state.w, 4);
    ExpectFatal("a1m_load_graphics: picture \"a1m_back\" failed to load");
}

TEST_F(Level, MissingFileOrKeyIsAFatalStopThatSaysWhy) {
    Data();
    a1_level_start();
    ExpectFatal("error dofile: config/levels/level_1.lua");

    struct Case {
        const char* tweak;
        const char* says;
    };
    // Each tweak damages one key, and the message must name it with its full path and its index
    // counted from 1. A short list is reported at the first entry needed: { 1 } still serves hero
    // 0, so geroy_kol_molniy fails at 4 for hero 3. Even with levels_heroes gone altogether, the
    // path goes down to the entry.
    const Case cases[] = {
        {"levels_timer_dif_per = nil", "levels_timer_dif_per[2]"},
        {"a1_lap.time_k = { }", "a1_lap.time_k[1]"},
        {"levels_elements.level_1 = nil", "levels_elements.level_1[1]"},
        {"a1_constants.time_do_pokaza_tiles = nil", "a1_constants.time_do_pokaza_tiles"},
        {"levels_bonus.LEVEL_1.scenarios = nil", "levels_bonus.LEVEL_1.scenarios"},
        {"levels_bonus.LEVEL_1.ver[5] = nil", "levels_bonus.LEVEL_1.ver[5][1]"},
        {"levels_bonus_max_kol.level_1 = { 1, 2 }", "levels_bonus_max_kol.level_1[3]"},
        {"levels_bonus.LEVEL_1.destroyer[2][12] = 'many'", "levels_bonus.LEVEL_1.destroyer[2][12]"},
        {"levels_heroes = nil", "levels_heroes.level_1[1]"},
        {"a1_constants.geroy_kol_molniy = { 1 }", "a1_constants.geroy_kol_molniy[4]"},
        {"levels_heroes.level_1 = { 9, -1 }", "levels_heroes.level_1[1]: no hero 9"},
    };
    // From here on the level file is good, so the tweak is the one thing left to stop the start.
    Level1({"1 1 1"}, {});
    for (const Case& c : cases) {
        MAIN_QuitFlag = false;
        // Starting from 1 proves that the stop itself sets the exit code to 0.
        MAIN_ExitCode = 1;
        Data(std::string(c.tweak) + "\n");
        a1_level_start();
        ExpectFatal(c.says);
    }
}

TEST_F(Level, BrokenLevelFilesAreRefused) {
    Data();
    struct Case {
        std::string file;
        const char* says;
    };
    // The second and third files are valid Lua with a line added that spoils one row or one value.
    // Entry 14 of yy_9 is the very last map value, so the check must reach the end of the grid
    // even where the cells are holes.
    const Case cases[] = {
        {"MAP = {", "error dofile: config/levels/level_1.lua"},
        {LevelFile({"1 1 1"}, {}) + "YASCHIK.yaschik_4 = nil\n", "YASCHIK.yaschik_4[1] missing or not a number"},
        {LevelFile({"1 1 1"}, {}) + "MAP.yy_9[14] = 'x'\n", "MAP.yy_9[14] missing or not a number"},
        {LevelFile({"0 1 0 1"}, {}), "2 cells, a level needs at least 3"},
    };
    for (const Case& c : cases) {
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        WriteFile(game / "config/levels/level_1.lua", c.file);
        a1_level_start();
        ExpectFatal(c.says);
    }
}

TEST_F(Level, AFailedBoardPictureStopsTheStart) {
    Data();
    Level1({"1 1 1"}, {});
    // The fake view fails this one picture by name; the field and the data are good, so the log
    // must name that picture.
    view.refuse = "kamen_light_2";
    a1_level_start();
    ExpectFatal("picture \"kamen_light_2\" failed to load");
}

}  // namespace
