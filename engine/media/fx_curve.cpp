// Effect curves (see fx_curve.h): reading the point tables from Lua, the
// two evaluators, and the random source the reads draw from.
#include "engine/core/ini.h"
#include "engine/media/fx_curve.h"

#include <lua.hpp>

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/main.h"

namespace {

// A bound of -10000 in a later triple means "the previous triple's bound".
constexpr lua_Number kInheritBound = -10000;

FX_RandomSource g_random_source = nullptr;

// Sorting compares x only, so that points sharing an x keep their data
// order: that order is what turns two such points into a vertical step.
bool ByX(const FXPoint& a, const FXPoint& b) { return a.x < b.x; }

// The first point whose x is strictly greater than t.
std::vector<FXPoint>::const_iterator UpperBoundX(const std::vector<FXPoint>& points, float t) {
    return std::upper_bound(points.begin(), points.end(), t,
                            [](float value, const FXPoint& p) { return value < p.x; });
}




float UnitOf(int param) {
    switch (param) {
        case 0: return 0.001f;  // milliseconds of effect time to seconds
        case 1: return 0.01f;   // percent of motion progress to 0..1
        default: return 1.0f;   // the effect evaluates such a curve at 0 only, so any unit gives the same value
    }
}

}  // namespace

void FX_SetRandomSource(FX_RandomSource source) { g_random_source = source; }

float FX_Random(float min, float max) {
    if (g_random_source) return g_random_source(min, max);
    if (MAIN_Hge) return MAIN_Hge->Random_Float(min, max);
    return min;
}

float PieceLinearFuntion::Evaluate(float t) {
    if (!sorted_) {
        std::stable_sort(points_.begin(), points_.end(), ByX);
        sorted_ = true;
    }
    if (points_.empty()) return 0;
    const auto b = UpperBoundX(points_, t);
    if (b == points_.begin()) return b->y;
    if (b == points_.end()) return points_.back().y;
    // b is the first point beyond t and a is at or before t, so x_b > x_a.
    const auto a = b - 1;
    return a->y + (t - a->x) / (b->x - a->x) * (b->y - a->y);
}

float PieceLinearDerivateFuntion::Evaluate(float t) {
    if (!table_built_) {
        std::stable_sort(points_.begin(), points_.end(), ByX);
        // The integral up to each point, by trapezoids.
        values_.assign(points_.size(), start_value_);
        for (std::size_t i = 1; i < points_.size(); ++i) {
            values_[i] = values_[i - 1] + (points_[i - 1].y + points_[i].y) * (points_[i].x - points_[i - 1].x) * 0.5f;
        }
        table_built_ = true;
    }
    if (points_.empty()) return start_value_;
    const auto b = UpperBoundX(points_, t);
    if (b == points_.begin()) return start_value_;
    if (b == points_.end()) return values_.back() + (t - points_.back().x) * points_.back().y;  // the last rate goes on
    const std::size_t i = static_cast<std::size_t>(b - points_.begin());
    const FXPoint& a = points_[i - 1];
    const float dx = t - a.x;
    const float y_t = a.y + dx / (b->x - a.x) * (b->y - a.y);
    return values_[i - 1] + dx * (a.y + y_t) * 0.5f;
}

std::vector<FXPoint> FX_ReadCurvePoints(lua_State* L, float unit) {
    std::vector<FXPoint> points;
    if (!lua_istable(L, -1) || !lua_checkstack(L, 2)) return points;
    const std::size_t n = lua_objlen(L, -1) / 3;  // values past the last full triple are ignored
    points.reserve(n);
    lua_Number prev_min = 0, prev_max = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int base = static_cast<int>(3 * k);
        const float x = static_cast<float>(LUA_GetFloatAt(L, base + 1)) * unit;
        lua_Number min = LUA_GetFloatAt(L, base + 2);
        lua_Number max = LUA_GetFloatAt(L, base + 3);
        if (k > 0) {
            // Against the previous triple after its own replacement, so a run
            // of -10000 keeps repeating the last real bound.
            if (min == kInheritBound) min = prev_min;
            if (max == kInheritBound) max = prev_max;
        }
        prev_min = min;
        prev_max = max;
        points.push_back({x, FX_Random(static_cast<float>(min), static_cast<float>(max))});
    }
    return points;
}

FXCurve FX_ReadCurve(lua_State* L) {
    FXCurve curve;
    if (!lua_istable(L, -1) || !lua_checkstack(L, 2)) return curve;
    const int type = LUA_NumberToInt(LUA_GetFloatField(L, "type"));
    curve.param = LUA_NumberToInt(LUA_GetFloatField(L, "param"));
    const float unit = UnitOf(curve.param);
    curve.period = static_cast<float>(LUA_GetFloatField(L, "period")) * unit;
    // The points are read (and drawn) whatever the type, so the draws of the
    // curves read after this one do not depend on its type.
    lua_pushstring(L, "data");
    lua_rawget(L, -2);
    std::vector<FXPoint> points = FX_ReadCurvePoints(L, unit);
    lua_pop(L, 1);
    const float start_value = static_cast<float>(LUA_GetFloatField(L, "start_value"));
    if (type == 1) {
        curve.func = PieceLinearFuntion(std::move(points));
    } else if (type == 2) {
        curve.func = PieceLinearDerivateFuntion(std::move(points), start_value);
    }
    return curve;
}
