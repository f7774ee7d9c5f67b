// Random numbers, the random tick and geometry (see cal.h).
#include "engine/core/cal.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/main.h"
#include "platform/os/os.h"

namespace {
constexpr int kTickMs = 100;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Milliseconds gathered towards the next tick, including what the last one left over.
int g_tick_ms = 0;
bool g_tick = false;
}  // namespace

// Also clears the tick state, so the first tick comes only after a full 100 ms of frames.
void CAL_InitRandom() {
    std::srand(os::RandomSeed());
    g_tick_ms = 0;
    g_tick = false;
}

// Meant for one call a frame; the tick then holds until the next call. The remainder is carried
// over: at 16 ms a frame the seventh call reaches 112, ticks and keeps 12. A 250 ms frame ticks
// once and leaves 150, so the next call ticks as well.
void CAL_UpdateTick() {
    g_tick_ms += MAIN_FrameDelta;
    if (g_tick_ms >= kTickMs) {
        g_tick_ms -= kTickMs;
        g_tick = true;
    } else {
        g_tick = false;
    }
}

bool CAL_IsTick() { return g_tick; }

// a is included and b is not: CAL_Random(1, 4) gives 1, 2 or 3. An empty or reversed range gives
// a.
int CAL_Random(int a, int b) {
    if (a >= b) return a;
    // The span may pass the int range (a = INT_MIN, b = INT_MAX): count in long long.
    const long long span = static_cast<long long>(b) - a;
    return static_cast<int>(a + std::rand() % span);
}

bool CAL_RandomBool() { return std::rand() % 2 == 0; }

// On a tick, true about once in n for a k from 0 to n - 1. With n of 0 or less the draw counts as
// 0, so only k = 0 succeeds.
bool CAL_RandomChance(int n, int k) {
    if (!g_tick) return false;
    return (n > 0 ? std::rand() % n : 0) == k;
}

// All four edges belong to the rectangle: left = 0 and w = 10 accept x = 10.
bool CAL_IsPointInRect(int x, int y, int left, int top, int w, int h) {
    return left <= x && x <= left + w && top <= y && y <= top + h;
}

bool CAL_IsPointInCircle(int x, int y, int cx, int cy, int r) {
    const long long dx = static_cast<long long>(x) - cx;
    const long long dy = static_cast<long long>(y) - cy;
    if (dx <= -2000 || dx >= 2000 || dy <= -2000 || dy >= 2000 || r < 0 || r >= 2000) {
        LOG_Message(LOG_WARNING, "Q_CAL", "CAL_IsPointInCircle", "invalid parameter: x=%i, y=%i, x1=%i, y1=%i, r=%i",
                    x, y, cx, cy, r);
        return false;
    }
    // Compares squares to avoid a root. A point exactly on the circle is outside, so r = 0
    // contains nothing.
    return dx * dx + dy * dy < static_cast<long long>(r) * r;
}

double CAL_GetDistance(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// Degrees from the first point to the second, growing clockwise on screen because y runs downward:
// straight down is 90. Coinciding points give 180.
double CAL_GetAngle(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    if (dy == 0) return dx <= 0 ? 180.0 : 0.0;
    if (dx == 0) return dy < 0 ? 270.0 : 90.0;
    double a;
    // The smaller side is divided by the larger, so the ratio stays within 1, and the angle is
    // then measured from the nearest axis. For dx = -1, dy = 2 the other branch gives 90 + 26.57 =
    // 116.57.
    if (std::fabs(dy) < std::fabs(dx)) {
        const double e = std::atan(std::fabs(dy) / std::fabs(dx)) * kDegreesPerRadian;
        if (dx > 0 && dy > 0)
            a = e;
        else if (dx < 0 && dy > 0)
            a = 180.0 - e;
        else if (dx < 0)
            a = 180.0 + e;
        else
            a = 360.0 - e;
    } else {
        const double f = std::atan(std::fabs(dx) / std::fabs(dy)) * kDegreesPerRadian;
        if (dy > 0 && dx > 0)
            a = 90.0 - f;
        else if (dy > 0)
            a = 90.0 + f;
        else if (dx < 0)
            a = 270.0 - f;
        else
            a = 270.0 + f;
    }
    if (a >= 360.0) a -= 360.0;
    if (a < 0) a += 360.0;
    return a;
}

// Exact halves go down: 2.5 gives 2, 2.6 gives 3 and -2.5 gives -3.
int CAL_Round(double v) {
    const double f = std::floor(v);
    return static_cast<int>(f) + (v - f > 0.5 ? 1 : 0);
}

bool CAL_IsEqual(float a, float b) { return std::fabs(a - b) < 0.0001f; }
