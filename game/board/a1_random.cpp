// The board's random and time sources (see a1_random.h).
#include "game/board/a1_random.h"

#include "engine/core/cal.h"
#include "engine/core/main.h"

namespace {
int EngineMs() { return MAIN_FrameDelta; }
// Both pointers start at the engine's functions and fall back to them on nullptr, so they are
// never null and the calls need no check or prior setup.
int (*g_random)(int, int) = CAL_Random;
int (*g_frame_ms)() = EngineMs;
}  // namespace

int a1_random(int a, int b) { return g_random(a, b); }
int a1_frame_ms() { return g_frame_ms(); }
void a1_random_use(int (*source)(int, int)) { g_random = source ? source : CAL_Random; }
void a1_frame_ms_use(int (*source)()) { g_frame_ms = source ? source : EngineMs; }
