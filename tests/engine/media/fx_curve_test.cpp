// Effect curves read from real Lua tables: both evaluators across their
// points, the x and period units, the -10000 bound inheritance against a
// scripted random source, and the tables that give no curve.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/main.h"
#include "engine/media/fx_curve.h"

namespace {

// The draws the code under test asked for, and what to answer (min when
// nothing is queued).
std::vector<std::pair<float, float>> g_draws;
std::deque<float> g_answers;

float ScriptedRandom(float min, float max) {
    g_draws.emplace_back(min, max);
    if (g_answers.empty()) return min;
    const float v = g_answers.front();
    g_answers.pop_front();
    return v;
}

class FxCurve : public ::testing::Test {
protected:
    void SetUp() override {
        L = luaL_newstate();
        ASSERT_NE(L, nullptr);
        luaL_openlibs(L);
        g_draws.clear();
        g_answers.clear();
        FX_SetRandomSource(ScriptedRandom);
    }
    void TearDown() override {
        FX_SetRandomSource(nullptr);
        lua_close(L);
    }

    // Runs a chunk that returns the curve table and reads it, checking that
    // the read leaves the stack as it found it.
    FXCurve Read(const std::string& chunk) {
        EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0) << lua_tostring(L, -1);
        const int top = lua_gettop(L);
        FXCurve curve = FX_ReadCurve(L);
        EXPECT_EQ(lua_gettop(L), top) << chunk;
        lua_settop(L, 0);
        return curve;
    }

    lua_State* L = nullptr;
};

struct EvalCase {
    const char* chunk;
    std::vector<std::pair<float, float>> t_expected;  // evaluated in this order on one curve
};

TEST_F(FxCurve, EvaluatesBothKindsAcrossThePoints) {
    const std::vector<EvalCase> cases = {
        // Kind 1: before, between and after the points.
        {"return { type = 1, param = 0, data = { 0,0,0, 1000,255,255 } }",
         {{-1, 0}, {0, 0}, {0.5f, 127.5f}, {1, 255}, {3, 255}}},
        {"return { type = 1, data = { 500,7,7 } }", {{0, 7}, {0.5f, 7}, {9, 7}}},
        {"return { type = 1, data = {} }", {{0, 0}, {1, 0}}},
        {"return { type = 1 }", {{0, 0}}},
        // Out of order in the data: evaluated as if sorted by x.
        {"return { type = 1, data = { 1000,100,100, 0,0,0, 500,80,80 } }", {{0.25f, 40}, {0.75f, 90}, {2, 100}}},
        // Equal x is a vertical step; which y is on which side is the data order.
        {"return { type = 1, data = { 0,0,0, 1000,0,0, 1000,255,255 } }", {{0.5f, 0}, {0.999f, 0}, {1, 255}}},
        {"return { type = 1, data = { 0,0,0, 1000,255,255, 1000,0,0 } }", {{0.5f, 127.5f}, {1, 0}}},
        // Long enough that an unstable sort would reorder the equal-x runs:
        // x alternates 0, 1000 and y counts 1..40 in data order.
        {"local d = {} for i = 1, 40 do d[#d+1] = (i % 2 == 0) and 1000 or 0; d[#d+1] = i; d[#d+1] = i end "
         "return { type = 1, data = d }",
         {{-1, 1}, {0.5f, 39 + 0.5f * (2 - 39)}, {2, 40}}},
        // Kind 2: the start value before the points, trapezoids between, the
        // last rate going on after them.
        {"return { type = 2, start_value = 10, data = { 0,2,2, 1000,2,2 } }",
         {{-1, 10}, {0, 10}, {0.5f, 11}, {1, 12}, {2, 14}}},
        {"return { type = 2, data = { 0,0,0, 1000,2,2 } }", {{0.5f, 0.25f}, {1, 1}, {2, 3}}},
        {"return { type = 2, data = { 1000,2,2, 0,0,0 } }", {{0.5f, 0.25f}, {2, 3}}},
        {"return { type = 2, start_value = 5, data = { 1000,3,3 } }", {{0, 5}, {1, 5}, {3, 11}}},
        {"return { type = 2, start_value = 4 }", {{-1, 4}, {1, 4}}},
        {"return { type = 2, data = { 0,1,1, 1000,1,1, 1000,3,3 } }", {{0.5f, 0.5f}, {1, 1}, {2, 4}}},
    };
    for (const EvalCase& c : cases) {
        FXCurve curve = Read(c.chunk);
        ASSERT_FALSE(curve.func.empty()) << c.chunk;
        for (const auto& [t, expected] : c.t_expected) {
            EXPECT_NEAR(curve.func(t), expected, 1e-3f) << c.chunk << " at t = " << t;
        }
    }
}

TEST_F(FxCurve, ScalesXAndPeriodByParam) {
    struct Case {
        const char* chunk;
        int param;
        float period;
        float t, expected;
    };
    const Case cases[] = {
        {"return { type = 1, data = { 0,0,0, 1000,10,10 }, period = 500 }", 0, 0.5f, 0.25f, 2.5f},
        {"return { type = 1, param = 1, data = { 0,0,0, 100,10,10 }, period = 50 }", 1, 0.5f, 0.25f, 2.5f},
    };
    for (const Case& c : cases) {
        FXCurve curve = Read(c.chunk);
        EXPECT_EQ(curve.param, c.param) << c.chunk;
        EXPECT_NEAR(curve.period, c.period, 1e-6f) << c.chunk;
        ASSERT_FALSE(curve.func.empty());
        EXPECT_NEAR(curve.func(c.t), c.expected, 1e-4f) << c.chunk;
    }
}

TEST_F(FxCurve, MinusTenThousandRepeatsThePreviousBound) {
    using Draws = std::vector<std::pair<float, float>>;
    const std::pair<const char*, Draws> cases[] = {
        {"return { 0,0,100, 500,-10000,-10000, 900,50,-10000 }", {{0, 100}, {0, 100}, {50, 100}}},
        // A run repeats the last real bound, not -10000.
        {"return { 0,1,2, 1,-10000,-10000, 2,-10000,-10000 }", {{1, 2}, {1, 2}, {1, 2}}},
        // In the first triple it is an ordinary value.
        {"return { 0,-10000,5, 1,-10000,-10000 }", {{-10000, 5}, {-10000, 5}}},
    };
    for (const auto& [chunk, draws] : cases) {
        g_draws.clear();
        ASSERT_EQ(luaL_dostring(L, chunk), 0);
        FX_ReadCurvePoints(L, 1);
        lua_settop(L, 0);
        EXPECT_EQ(g_draws, draws) << chunk;
    }
}

TEST_F(FxCurve, PointsTakeTheDrawsInDataOrder) {
    g_answers = {7, 8, 9};
    // Out of order on purpose (the sort comes later, at evaluation); the two
    // values past the last full triple are ignored.
    ASSERT_EQ(luaL_dostring(L, "return { 400,1,2, 100,3,4, 200,5,6, 9,9 }"), 0);
    const int top = lua_gettop(L);
    const std::vector<FXPoint> points = FX_ReadCurvePoints(L, 0.5f);
    EXPECT_EQ(lua_gettop(L), top);
    ASSERT_EQ(points.size(), 3u);
    const float xs[] = {200, 50, 100}, ys[] = {7, 8, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(points[i].x, xs[i]);
        EXPECT_FLOAT_EQ(points[i].y, ys[i]);
    }
    EXPECT_EQ(g_draws, (std::vector<std::pair<float, float>>{{1, 2}, {3, 4}, {5, 6}}));
}

TEST_F(FxCurve, OtherTypesAndMissingTablesGiveNoCurve) {
    const char* const chunks[] = {
        "return { type = 3, data = { 0,1,1 } }",
        "return { data = { 0,1,1 } }",
        "return 5",
        "return nil",
        // Reads are raw: a metamethod that raises is never called.
        "return setmetatable({}, { __index = function() error('read through a metamethod') end })",
    };
    for (const char* chunk : chunks) EXPECT_TRUE(Read(chunk).func.empty()) << chunk;

    // A raw type with a data table behind a raising metamethod: a curve without points.
    FXCurve curve =
        Read("return setmetatable({ type = 1 }, { __index = function() error('read through a metamethod') end })");
    ASSERT_FALSE(curve.func.empty());
    EXPECT_EQ(curve.func(1), 0);
}

TEST(FxRandom, UsesTheTestSourceThenThePlatformThenMin) {
    FX_SetRandomSource(nullptr);
    ASSERT_EQ(MAIN_Hge, nullptr);
    EXPECT_EQ(FX_Random(3, 7), 3);

    MAIN_Hge = hgeCreate(HGE_INTERFACE_VERSION);
    ASSERT_NE(MAIN_Hge, nullptr);
    const float v = FX_Random(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 7);
    FX_SetRandomSource([](float, float) { return 42.0f; });
    EXPECT_EQ(FX_Random(3, 7), 42);
    FX_SetRandomSource(nullptr);
    MAIN_Hge->Release();
    MAIN_Hge = nullptr;
}

}  // namespace
