// Motion modules made from real Lua motion tables: each kind run to its
// end, the spline advance on degenerate paths and steps too small for its
// parameter, clones that carry their state, and the factory's refusals.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/fx_motion.h"

namespace {

constexpr float kPi = 3.14159265f;

std::vector<std::pair<float, float>> g_draws;

float RecordingRandom(float min, float max) {
    g_draws.emplace_back(min, max);
    return min;
}

class FxMotion : public ::testing::Test {
protected:
    void SetUp() override {
        L = luaL_newstate();
        ASSERT_NE(L, nullptr);
        luaL_openlibs(L);
        g_draws.clear();
        FX_SetRandomSource(RecordingRandom);
    }
    void TearDown() override {
        FX_SetRandomSource(nullptr);
        lua_close(L);
    }

    // Runs a chunk that returns the motion table and makes the module,
    // checking that the factory leaves the stack as it found it.
    std::unique_ptr<CFXMotionModule> Make(const std::string& chunk) {
        EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0) << lua_tostring(L, -1);
        const int top = lua_gettop(L);
        const int type = lua_type(L, -1);
        std::unique_ptr<CFXMotionModule> m = CFXMotionFactory::Instance().Create(L);
        EXPECT_EQ(lua_gettop(L), top) << chunk;
        EXPECT_EQ(lua_type(L, -1), type) << chunk;
        lua_settop(L, 0);
        return m;
    }

    lua_State* L = nullptr;
};

// Steps the module until it stops moving, with a bound so that a module
// that never ends fails instead of looping; answers the positions.
std::vector<FXPoint> RunToEnd(CFXMotionModule& m, float dt, float speed, int max_steps = 10000) {
    std::vector<FXPoint> trail{{m.GetX(), m.GetY()}};
    for (int i = 0; i < max_steps && m.IsMoving(); ++i) {
        m.Update(dt, speed);
        trail.push_back({m.GetX(), m.GetY()});
    }
    EXPECT_FALSE(m.IsMoving()) << "still moving after " << max_steps << " steps";
    return trail;
}

TEST_F(FxMotion, LineMovesAlongItsAxisAndStopsAtTheEnd) {
    auto m = Make("return { type = 1 }");
    ASSERT_NE(m, nullptr);
    m->Start(0, 0, 100, 0);
    EXPECT_TRUE(m->IsMoving());
    m->Update(1, 50);
    EXPECT_FLOAT_EQ(m->GetX(), 50);
    EXPECT_FLOAT_EQ(m->GetY(), 0);
    EXPECT_FLOAT_EQ(m->GetProgress(), 0.5f);
    EXPECT_TRUE(m->IsMoving());
    m->Update(2, 50);
    EXPECT_FLOAT_EQ(m->GetX(), 100);
    EXPECT_FLOAT_EQ(m->GetProgress(), 1);
    EXPECT_FALSE(m->IsMoving());

    // A restart begins again from the start.
    m->Start(10, 10, 10, 50);
    EXPECT_FLOAT_EQ(m->GetY(), 10);
    m->Update(1, 20);
    EXPECT_FLOAT_EQ(m->GetX(), 10);
    EXPECT_FLOAT_EQ(m->GetY(), 30);
}

TEST_F(FxMotion, LineAngleIsMeasuredFromDownTowardRight) {
    struct Case {
        float ex, ey, angle;
    };
    const Case cases[] = {{100, 0, kPi / 2}, {0, 100, 0}, {0, -100, kPi}, {-100, 0, -kPi / 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        CFXMotionLine line;
        line.Start(0, 0, c.ex, c.ey);
        EXPECT_NEAR(line.GetAngle(), c.angle, 1e-5f) << c.ex << "," << c.ey;
    }
}

TEST_F(FxMotion, LineWithStartAtEndNeverMoves) {
    CFXMotionLine line;
    line.Start(30, 40, 30, 40);
    EXPECT_FALSE(line.IsMoving());
    line.Update(1, 100);
    EXPECT_FALSE(line.IsMoving());
    EXPECT_FLOAT_EQ(line.GetX(), 30);
    EXPECT_FLOAT_EQ(line.GetY(), 40);
    EXPECT_EQ(line.GetProgress(), 0);
}

TEST_F(FxMotion, DirectionFollowsTheHeadingOnItsOwnClock) {
    // Heading 90 degrees: straight down, whatever the end point.
    auto down = Make("return { type = 2, data = { type = 1, data = { 0,90,90 } } }");
    ASSERT_NE(down, nullptr);
    down->Start(10, 20, 500, 500);
    EXPECT_FALSE(down->IsMoving());
    down->Update(1, 10);
    EXPECT_NEAR(down->GetX(), 10, 1e-4f);
    EXPECT_NEAR(down->GetY(), 30, 1e-4f);
    EXPECT_FLOAT_EQ(down->GetAngle(), 90);
    EXPECT_FALSE(down->IsMoving());
    EXPECT_EQ(down->GetProgress(), 0);

    // The heading is read at the module's time, which a restart sets back to 0.
    auto turning = Make("return { type = 2, data = { type = 1, data = { 0,0,0, 1000,90,90 } } }");
    ASSERT_NE(turning, nullptr);
    turning->Start(0, 0, 0, 0);
    turning->Update(0.5f, 0);
    EXPECT_FLOAT_EQ(turning->GetAngle(), 45);
    turning->Start(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(turning->GetAngle(), 0);

    // No curve table: heading 0, to the right.
    for (const char* chunk : {"return { type = 2 }", "return { type = 2, data = 'x' }", "return { type = 2, data = {} }"}) {
        auto plain = Make(chunk);
        ASSERT_NE(plain, nullptr) << chunk;
        plain->Start(0, 0, 0, 0);
        plain->Update(1, 10);
        EXPECT_NEAR(plain->GetX(), 10, 1e-5f) << chunk;
        EXPECT_NEAR(plain->GetY(), 0, 1e-5f) << chunk;
    }
}

TEST_F(FxMotion, StartPathRisesThroughItsOffsetThenReachesTheEnd) {
    auto m = Make("return { type = 3, data = { start_path = { 0, -50 } } }");
    ASSERT_NE(m, nullptr);
    m->Start(0, 0, 100, 0);
    EXPECT_EQ(m->GetProgress(), 0);
    float min_y = 0, last_progress = 0;
    for (int i = 0; i < 1000 && m->IsMoving(); ++i) {
        m->Update(0.1f, 20);
        min_y = std::min(min_y, m->GetY());
        EXPECT_GE(m->GetProgress(), last_progress);
        last_progress = m->GetProgress();
    }
    ASSERT_FALSE(m->IsMoving());
    EXPECT_NEAR(min_y, -50, 0.5f);
    EXPECT_FLOAT_EQ(m->GetX(), 100);
    EXPECT_FLOAT_EQ(m->GetY(), 0);
    EXPECT_EQ(m->GetProgress(), 1);
    EXPECT_EQ(m->GetAngle(), 0);

    // A restart, and a Reset, follow the path again from its start.
    m->Start(0, 0, 100, 0);
    EXPECT_TRUE(m->IsMoving());
    EXPECT_FLOAT_EQ(m->GetY(), 0);
    m->Update(1, 20);
    auto& spline = dynamic_cast<CFXMotionSpline&>(*m);
    spline.Reset();
    EXPECT_TRUE(m->IsMoving());
    EXPECT_EQ(m->GetProgress(), 0);
    EXPECT_FLOAT_EQ(m->GetX(), 0);
}

TEST_F(FxMotion, StartPathReadsOffsetsInPairs) {
    // The odd last value is dropped, so both give the same path.
    auto a = Make("return { type = 3, data = { start_path = { 30, -50 } } }");
    auto b = Make("return { type = 3, data = { start_path = { 30, -50, 7 } } }");
    ASSERT_TRUE(a && b);
    a->Start(0, 0, 100, 0);
    b->Start(0, 0, 100, 0);
    const std::vector<FXPoint> ta = RunToEnd(*a, 0.1f, 30), tb = RunToEnd(*b, 0.1f, 30);
    ASSERT_EQ(ta.size(), tb.size());
    for (std::size_t i = 0; i < ta.size(); ++i) {
        EXPECT_FLOAT_EQ(ta[i].x, tb[i].x);
        EXPECT_FLOAT_EQ(ta[i].y, tb[i].y);
    }
}

TEST_F(FxMotion, SplineAngleFollowsThePath) {
    struct Case {
        float ex, ey, angle;
    };
    for (const Case& c : {Case{100, 0, 0}, Case{0, 100, kPi / 2}, Case{0, -100, -kPi / 2}}) {
        CFXMotionStartPath m({});
        m.Start(0, 0, c.ex, c.ey);
        m.Update(0.1f, 100);
        EXPECT_NEAR(m.GetAngle(), c.angle, 1e-3f) << c.ex << "," << c.ey;
    }
}

TEST_F(FxMotion, RandomArcDrawsOnceAndAtHalfBackwardIsTheStraightLine) {
    auto m = Make("return { type = 4, data = { rmin = 0.5, rmax = 0.5, angle_dir = 180, angle_spread = 0 } }");
    ASSERT_NE(m, nullptr);
    const float dir = 180 * 0.017453292f;
    EXPECT_EQ(g_draws, (std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {dir, dir}}));

    for (int run = 0; run < 2; ++run) {  // a restart makes no new draw and the same path
        m->Start(0, 0, 100, 0);
        const std::vector<FXPoint> trail = RunToEnd(*m, 0.05f, 40);
        float nearest_mid = 1e9f;
        for (std::size_t i = 0; i < trail.size(); ++i) {
            EXPECT_NEAR(trail[i].y, 0, 1e-3f);
            if (i > 0) {
                EXPECT_GE(trail[i].x, trail[i - 1].x);  // never back behind the start
            }
            nearest_mid = std::min(nearest_mid, std::fabs(trail[i].x - 50));
        }
        EXPECT_LE(nearest_mid, 2.0f);
        EXPECT_FLOAT_EQ(m->GetX(), 100);
        EXPECT_EQ(m->GetProgress(), 1);
        EXPECT_EQ(g_draws.size(), 2u);
    }
}

TEST_F(FxMotion, RandomArcDrawsItsOffsetAcrossTheSpread) {
    auto m = Make("return { type = 4, data = { rmin = 0.2, rmax = 0.8, angle_dir = 90, angle_spread = 60 } }");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(g_draws.size(), 2u);
    EXPECT_FLOAT_EQ(g_draws[0].first, 0.2f);
    EXPECT_FLOAT_EQ(g_draws[0].second, 0.8f);
    EXPECT_NEAR(g_draws[1].first, 60 * kPi / 180, 1e-5f);
    EXPECT_NEAR(g_draws[1].second, 120 * kPi / 180, 1e-5f);

    // Drawn 0.2 and 60 degrees (the source answers min): the middle point
    // is 20 from the start, turned 60 degrees from pointing back along the
    // line, so the path bends to negative y.
    m->Start(0, 0, 100, 0);
    float min_y = 0;
    for (const FXPoint& p : RunToEnd(*m, 0.05f, 40)) min_y = std::min(min_y, p.y);
    EXPECT_LT(min_y, -10);
}

TEST_F(FxMotion, SplineDoesNotMoveForSpeedOrTimeNotAbove0) {
    const std::pair<float, float> steps[] = {{1, 0}, {1, -50}, {-1, 50}, {0, 50}};
    for (const auto& [dt, speed] : steps) {
        CFXMotionStartPath m({});
        m.Start(0, 0, 100, 0);
        m.Update(0.5f, 50);
        const float x = m.GetX(), progress = m.GetProgress();
        m.Update(dt, speed);
        EXPECT_EQ(m.GetX(), x) << dt << " x " << speed;
        EXPECT_EQ(m.GetProgress(), progress) << dt << " x " << speed;
        EXPECT_TRUE(m.IsMoving());
    }
}

TEST_F(FxMotion, SplineStepBelowTheResolutionOfItsParameterEndsThePass) {
    // Halfway along a very long segment a step this small cannot change t;
    // the pass ends where it was instead of looping for ever.
    CFXMotionStartPath m({});
    m.Start(0, 0, 1e6f, 0);
    m.Update(1, 5e5f);
    const float x = m.GetX();
    ASSERT_GT(x, 1e5f);
    m.Update(0.016f, 1e-4f);
    EXPECT_EQ(m.GetX(), x);
    EXPECT_TRUE(m.IsMoving());
    m.Update(1, 1000);  // a normal step still moves
    EXPECT_GT(m.GetX(), x);
}

TEST_F(FxMotion, SplinePassesOverSegmentsOfLength0) {
    struct Case {
        const char* name;
        std::vector<FXPoint> offsets;
        float ex, ey;
    };
    const Case cases[] = {
        {"first", {{0, 0}}, 100, 0},
        {"middle", {{50, 0}, {50, 0}}, 100, 0},
        {"last", {{100, 0}}, 100, 0},
        {"only", {}, 0, 0},
        {"all", {{0, 0}, {0, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        CFXMotionStartPath m(c.offsets);
        m.Start(0, 0, c.ex, c.ey);
        EXPECT_EQ(m.GetProgress(), 0) << c.name;  // also for a path of total length 0
        for (const FXPoint& p : RunToEnd(m, 0.1f, 30)) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
        }
        EXPECT_FLOAT_EQ(m.GetX(), c.ex) << c.name;
        EXPECT_FLOAT_EQ(m.GetY(), c.ey) << c.name;
        EXPECT_EQ(m.GetProgress(), 1) << c.name;
    }
}

TEST_F(FxMotion, CloneCarriesTheStateAndThenGoesItsOwnWay) {
    const char* const chunks[] = {
        "return { type = 1 }",
        "return { type = 2, data = { type = 1, data = { 0,0,0, 1000,90,90 } } }",
        "return { type = 3, data = { start_path = { 0, -50 } } }",
        "return { type = 4, data = { rmin = 0.5, rmax = 0.5, angle_dir = 90, angle_spread = 0 } }",
    };
    for (const char* chunk : chunks) {
        auto m = Make(chunk);
        ASSERT_NE(m, nullptr) << chunk;
        m->Start(0, 0, 100, 0);
        m->Update(0.5f, 40);
        const std::size_t draws = g_draws.size();
        auto c = m->Clone();
        EXPECT_EQ(g_draws.size(), draws) << chunk;  // no new draw
        EXPECT_EQ(c->GetX(), m->GetX()) << chunk;
        EXPECT_EQ(c->GetY(), m->GetY()) << chunk;
        EXPECT_EQ(c->GetProgress(), m->GetProgress()) << chunk;
        EXPECT_EQ(c->GetAngle(), m->GetAngle()) << chunk;
        // The same step from the same state lands in the same place...
        c->Update(0.5f, 40);
        m->Update(0.5f, 40);
        EXPECT_EQ(c->GetX(), m->GetX()) << chunk;
        EXPECT_EQ(c->GetY(), m->GetY()) << chunk;
        // ...and stepping the copy leaves the original alone.
        const float x = m->GetX(), y = m->GetY();
        c->Update(0.5f, 40);
        EXPECT_EQ(m->GetX(), x) << chunk;
        EXPECT_EQ(m->GetY(), y) << chunk;
        EXPECT_TRUE(c->GetX() != x || c->GetY() != y) << chunk;
    }
}

TEST_F(FxMotion, FactoryMakesTheRegisteredKindsOnly) {
    auto kind = [](const CFXMotionModule* m) -> std::string {
        if (!m) return "none";
        if (dynamic_cast<const CFXMotionLine*>(m)) return "line";
        if (dynamic_cast<const CFXMotionDirection*>(m)) return "direction";
        if (dynamic_cast<const CFXMotionStartPath*>(m)) return "start path";
        if (dynamic_cast<const CFXMotionRandomArc*>(m)) return "random arc";
        return "other";
    };
    const std::pair<const char*, const char*> cases[] = {
        {"return { type = 1 }", "line"},
        {"return { type = 2, data = { type = 1, data = { 0,5,5 } } }", "direction"},
        {"return { type = 3 }", "start path"},
        {"return { type = 4, data = 7 }", "random arc"},
        {"return { type = 0 }", "none"},
        {"return { type = 5, data = {} }", "none"},
        {"return { type = -1 }", "none"},
        {"return {}", "none"},
        {"return 1", "none"},
        {"return nil", "none"},
        {"return setmetatable({}, { __index = function() error('read through a metamethod') end })", "none"},
    };
    for (const auto& [chunk, expected] : cases) {
        EXPECT_EQ(kind(Make(chunk).get()), expected) << chunk;
    }
}

TEST_F(FxMotion, RandomArcWithoutDataHasAllBounds0) {
    auto m = Make("return { type = 4 }");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(g_draws, (std::vector<std::pair<float, float>>{{0, 0}, {0, 0}}));
    // Factor 0 puts the middle on the start: the path still ends at the end.
    m->Start(0, 0, 100, 0);
    RunToEnd(*m, 0.1f, 50);
    EXPECT_FLOAT_EQ(m->GetX(), 100);
}

}  // namespace
