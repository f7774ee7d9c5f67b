// Motion modules (see fx_motion.h): the straight line, the heading-driven
// free motion, the Catmull-Rom spline with its two path builders, and the
// registry that makes a module from an effect's motion table.
#include "engine/core/ini.h"
#include "engine/media/fx_motion.h"

#include <lua.hpp>

#include <cmath>
#include <climits>
#include <utility>

namespace {

constexpr float kDegToRad = 0.017453292f;



float Distance(const FXPoint& a, const FXPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::unique_ptr<CFXMotionModule> MakeLine(lua_State*) { return std::make_unique<CFXMotionLine>(); }

std::unique_ptr<CFXMotionModule> MakeDirection(lua_State* L) {
    // Only the function is kept: the module runs the heading on its own clock.
    return std::make_unique<CFXMotionDirection>(FX_ReadCurve(L).func);
}

std::unique_ptr<CFXMotionModule> MakeStartPath(lua_State* L) {
    std::vector<FXPoint> offsets;
    if (lua_istable(L, -1)) {
        lua_pushstring(L, "start_path");
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            const int n = static_cast<int>(lua_objlen(L, -1) / 2);  // an odd last value is ignored
            offsets.reserve(n);
            for (int k = 0; k < n; ++k) {
                lua_rawgeti(L, -1, 2 * k + 1);
                lua_rawgeti(L, -2, 2 * k + 2);
                offsets.push_back({static_cast<float>(lua_tonumber(L, -2)), static_cast<float>(lua_tonumber(L, -1))});
                lua_pop(L, 2);
            }
        }
        lua_pop(L, 1);
    }
    return std::make_unique<CFXMotionStartPath>(std::move(offsets));
}

std::unique_ptr<CFXMotionModule> MakeRandomArc(lua_State* L) {
    const float rmin = static_cast<float>(LUA_GetFloatField(L, "rmin"));
    const float rmax = static_cast<float>(LUA_GetFloatField(L, "rmax"));
    const float dir = static_cast<float>(LUA_GetFloatField(L, "angle_dir"));
    const float spread = static_cast<float>(LUA_GetFloatField(L, "angle_spread"));
    return std::make_unique<CFXMotionRandomArc>(rmin, rmax, dir, spread);
}

}  // namespace

// --- Line ---------------------------------------------------------------

void CFXMotionLine::Start(float sx, float sy, float ex, float ey) {
    start_x_ = sx;
    start_y_ = sy;
    end_x_ = ex;
    end_y_ = ey;
    travelled_ = 0;
    const float dx = ex - sx, dy = ey - sy;
    length_ = std::sqrt(dx * dx + dy * dy);
    if (length_ > 0) {
        unit_x_ = dx / length_;
        unit_y_ = dy / length_;
        angle_ = std::atan2(dx, dy);
    } else {
        unit_x_ = unit_y_ = angle_ = 0;
    }
}

void CFXMotionLine::Update(float dt, float speed) {
    travelled_ += dt * speed;
    if (travelled_ > length_) travelled_ = length_;  // no lower bound: a negative speed backs off the start
}

// --- Direction ------------------------------------------------------------

void CFXMotionDirection::Start(float sx, float sy, float, float) {
    x_ = sx;
    y_ = sy;
    time_ = 0;
}

float CFXMotionDirection::Heading() const { return heading_ ? heading_(time_) : 0; }

void CFXMotionDirection::Update(float dt, float speed) {
    time_ += dt;
    const float heading = Heading() * kDegToRad;
    const float step = dt * speed;
    x_ += std::cos(heading) * step;
    y_ += std::sin(heading) * step;
}

float CFXMotionDirection::GetAngle() const { return Heading(); }

// --- Spline -----------------------------------------------------------------

void CFXMotionSpline::SetPoints(std::vector<FXPoint> points) {
    points_ = std::move(points);
    cumulative_.clear();
    total_ = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        total_ += Distance(points_[i - 1], points_[i]);
        cumulative_.push_back(total_);
    }
    Reset();
}

void CFXMotionSpline::Reset() {
    segment_ = 0;
    t_ = 0;
    finished_ = false;
}

float CFXMotionSpline::SegmentLength(int segment) const {
    return cumulative_[segment] - (segment > 0 ? cumulative_[segment - 1] : 0);
}

FXPoint CFXMotionSpline::At(int segment, float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const FXPoint& p0 = points_[segment > 0 ? segment - 1 : 0];
    const FXPoint& p1 = points_[segment];
    const FXPoint& p2 = points_[segment + 1];
    const FXPoint& p3 = points_[segment + 2 <= last ? segment + 2 : last];
    const float t2 = t * t, t3 = t2 * t;
    auto blend = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - 3 * c + d - a) * t3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

void CFXMotionSpline::Update(float dt, float speed) {
    // Before the first Start there is no path to follow.
    if (finished_ || points_.size() < 2) return;
    const float d = dt * speed;
    if (!(d > 0)) return;
    const int segments = static_cast<int>(cumulative_.size());
    const FXPoint from = At(segment_, t_);

    // Settles on the first segment from the current one that has a length
    // and sets the step for it; a segment of length 0 (two equal points)
    // has no step to give and is passed over. False once past the end.
    float h = 0;
    auto enter_segment = [&]() {
        for (; segment_ < segments; ++segment_, t_ = 0) {
            const float length = SegmentLength(segment_);
            if (length > 0) {
                h = d / (length * 10);
                return true;
            }
        }
        finished_ = true;
        return false;
    };

    if (!enter_segment()) return;
    for (;;) {
        // A step below the resolution of t (a very slow point on a long
        // segment) would never add up to d: stay where the pass got to.
        const float next = t_ + h;
        if (!(next > t_)) return;
        t_ = next;
        if (t_ > 1) {
            ++segment_;
            t_ = 0;  // the overshoot past the segment's end is dropped
            if (!enter_segment()) return;
        }
        if (Distance(from, At(segment_, t_)) >= d) return;
    }
}

float CFXMotionSpline::GetX() const {
    if (points_.empty()) return 0;
    return finished_ || points_.size() < 2 ? points_.back().x : At(segment_, t_).x;
}

float CFXMotionSpline::GetY() const {
    if (points_.empty()) return 0;
    return finished_ || points_.size() < 2 ? points_.back().y : At(segment_, t_).y;
}

float CFXMotionSpline::GetAngle() const {
    if (finished_ || points_.size() < 2) return 0;
    const FXPoint a = At(segment_, t_);
    const FXPoint b = At(segment_, t_ + 0.01f);
    return std::atan2(b.y - a.y, b.x - a.x);
}

float CFXMotionSpline::GetProgress() const {
    if (finished_) return 1;
    // A path of length 0 has gone nowhere until it is finished.
    if (!(total_ > 0)) return 0;
    const float before = segment_ > 0 ? cumulative_[segment_ - 1] : 0;
    return (before + SegmentLength(segment_) * t_) / total_;
}

// --- Paths ------------------------------------------------------------------

void CFXMotionStartPath::Start(float sx, float sy, float ex, float ey) {
    std::vector<FXPoint> points;
    points.reserve(offsets_.size() + 2);
    points.push_back({sx, sy});
    for (const FXPoint& o : offsets_) points.push_back({sx + o.x, sy + o.y});
    points.push_back({ex, ey});
    SetPoints(std::move(points));
}

CFXMotionRandomArc::CFXMotionRandomArc(float rmin, float rmax, float angle_dir_deg, float angle_spread_deg) {
    // Two draws in this order, once: every restart follows the same arc.
    radius_factor_ = FX_Random(rmin, rmax);
    const float dir = angle_dir_deg * kDegToRad;
    const float half = angle_spread_deg * kDegToRad * 0.5f;
    angle_offset_ = FX_Random(dir - half, dir + half);
}

void CFXMotionRandomArc::Start(float sx, float sy, float ex, float ey) {
    const FXPoint start{sx, sy}, end{ex, ey};
    const float dist = Distance(start, end);
    // From the end toward the start, turned by the offset: 180 degrees
    // points back along the line, 90 or 270 bend the path to one side.
    const float theta = std::atan2(sy - ey, sx - ex) + angle_offset_;
    const FXPoint middle{sx + radius_factor_ * dist * std::cos(theta), sy + radius_factor_ * dist * std::sin(theta)};
    SetPoints({start, middle, end});
}

// --- Factory ----------------------------------------------------------------

CFXMotionFactory::CFXMotionFactory() {
    Register(1, MakeLine);
    Register(2, MakeDirection);
    Register(3, MakeStartPath);
    Register(4, MakeRandomArc);
}

CFXMotionFactory& CFXMotionFactory::Instance() {
    static CFXMotionFactory factory;
    return factory;
}

void CFXMotionFactory::Register(int type, Maker maker) { makers_[type] = std::move(maker); }

std::unique_ptr<CFXMotionModule> CFXMotionFactory::Create(lua_State* L) {
    if (!lua_istable(L, -1) || !lua_checkstack(L, 4)) return nullptr;
    const auto found = makers_.find(LUA_NumberToInt(LUA_GetFloatField(L, "type")));
    if (found == makers_.end() || !found->second) return nullptr;
    // The makers take whatever `data` holds; one that is not a table reads
    // as an empty one (a heading of 0, no offsets, all arc bounds 0).
    lua_pushstring(L, "data");
    lua_rawget(L, -2);
    std::unique_ptr<CFXMotionModule> module = found->second(L);
    lua_pop(L, 1);
    return module;
}
