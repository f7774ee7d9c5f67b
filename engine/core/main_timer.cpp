// The frame clock: clamped frame times, engine time and the FPS average.
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "platform/os/os.h"

std::int32_t MAIN_FrameDelta = 0;

namespace {
std::int32_t g_engine_time = 0;
std::uint32_t g_last = 0;
std::int32_t g_fps = 0;
std::int32_t g_fps_samples = 0;
std::int32_t g_fps_sum = 0;
std::int32_t g_frames_this_second = 0;
std::int32_t g_ms_this_second = 0;
}  // namespace

void MAIN_TimerInitAt(std::uint32_t now) {
    g_last = now;
    g_engine_time = MAIN_FrameDelta = g_fps = g_fps_samples = g_fps_sum = 0;
    g_frames_this_second = g_ms_this_second = 0;
}

// The system timer runs at 1 ms resolution here without asking.
void MAIN_TimerInit() { MAIN_TimerInitAt(os::TimeGetTime()); }

void MAIN_UpdateTimeAt(std::uint32_t now) {
    const std::uint32_t step = now < g_last ? 0 : now - g_last;  // a wrapped counter counts 0
    g_last = now;
    MAIN_FrameDelta = step > 500 ? 0 : step > 50 ? 50 : static_cast<std::int32_t>(step);
    g_engine_time += MAIN_FrameDelta;
    // Effects read the platform's frame time: it is this one.
    if (MAIN_Hge) MAIN_Hge->Timer_SetDelta(static_cast<float>(MAIN_FrameDelta) * 0.001f);

    g_frames_this_second += 1;
    g_ms_this_second += MAIN_FrameDelta;
    if (g_ms_this_second > 1000) {
        g_ms_this_second -= 1000;
        g_fps = (g_fps + g_frames_this_second) / 2;
        g_frames_this_second = 0;
        if (MAIN_Params.log_fps) LOG_Print("FPS=%i", g_fps);
        g_fps_samples += 1;
        g_fps_sum += g_fps;
    }
    if (g_fps > 500) MAIN_Sleep(1);
}

void MAIN_UpdateTime() { MAIN_UpdateTimeAt(os::TimeGetTime()); }

void MAIN_ResetTimer() { g_last = os::TimeGetTime(); }

void MAIN_TimerShutdown() {
    LOG_PrintRaw("\nAVERAGE FPS: %i fps\n", g_fps_sum / (g_fps_samples ? g_fps_samples : 1));
}

std::int32_t MAIN_GetFps() { return g_fps; }
std::int32_t MAIN_GetEngineTime() { return g_engine_time; }
void MAIN_Sleep(int ms) { os::SleepMs(ms); }
