// Particles against the floor: 50 instances of about 200 live particles each,
// updated and rendered every frame through the particle module, beside the
// same number of quads through a minimal raw OpenGL batch in the same context.
// Usage: bench_ps [FRAMES]   (headless: SDL_VIDEODRIVER=offscreen)
#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/raw_batch.h"
#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "engine/media/vid_ps.h"

namespace {

using Clock = std::chrono::steady_clock;

void Write(const std::string& path, const char* text) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
}

// Returns the mean wall time of one frame in milliseconds. Five untimed calls come first, so
// one-off costs of the first frames stay out of the mean. The callable has to wait for the GPU
// itself, otherwise the clock would see little more than the submission of commands.
template <typename F>
double MsPerFrame(int frames, F frame) {
    for (int i = 0; i < 5; ++i) frame();
    const auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
    constexpr int kInstances = 50;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    char dir_template[] = "/tmp/oltravia-bench-XXXXXX";
    const std::string dir = ::mkdtemp(dir_template);
    // The files below are written under bare names, so the process has to be in the scratch folder
    // first.
    if (::chdir(dir.c_str()) != 0) return 1;
    // 250 a second living 0.8 s: about 200 alive once running.
    Write("p.ps", "emission 250\nlifetime -1\nparticle_life 0.8 0.8\nspread 360\nspeed 20 60\nsize_start 0.5\n");
    // The names chain together: row o of ORIGINAL_PS names p, and row p of SOURCE_PS names the
    // p.ps file just written and the sprite particle_0. Renaming one means changing the others,
    // and the "o" passed to VID_CreatePS.
    Write("q_engine_data.lua",
          "screen = {}\n"
          "sprites = { SPRITES = { particle_0 = { \"\", 8, 8, 255, 255, 255, 255, -1000, -1000, -1000, -1000,"
          " -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 } } }\n"
          "ps = { COMMON = { num_sprites = 1 }, SOURCE_PS = { p = { \"p.ps\", \"particle_0\", 50, 1 } },\n"
          "       ORIGINAL_PS = { o = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, \"p\", 0, 0 } } }\n");

    MAIN_Params.release = true;
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, dir.c_str());
    MAIN_Hge = hgeCreate(HGE_INTERFACE_VERSION);
    MAIN_Hge->System_SetState(HGE_STATE_LOG_FILE, (dir + "/bench.log").c_str());
    MAIN_Hge->System_SetState(HGE_STATE_WINDOWED, true);
    if (!MAIN_Hge->System_Initiate()) {
        std::fprintf(stderr, "bench_ps: %s\n", MAIN_Hge->System_GetErrorMessage());
        return 1;
    }
    INI_Init();
    VID_Init();
    int ids[kInstances];
    for (int i = 0; i < kInstances; ++i) {
        // Lays the instances out in ten columns 75 px apart and five rows 110 px apart: i = 23
        // lands at x = 40 + 3 * 75 = 265, y = 60 + 2 * 110 = 280.
        ids[i] = VID_CreatePS("o", 40 + (i % 10) * 75, 60 + (i / 10) * 110);
        VID_StartPS(ids[i], -1000, -1000);
    }
    MAIN_FrameDelta = 16;
    // 60 steps of 16 ms make 0.96 s, longer than the 0.8 s a particle lives, so births and deaths
    // balance before the count is taken.
    for (int f = 0; f < 60; ++f)
        for (int id : ids) VID_UpdatePS(id);  // run up to the steady count
    // Counted once, ahead of the timing: about 50 * 200 = 10000. This sum becomes the quad count
    // of the raw batch, which keeps the two sides comparable.
    int alive = 0;
    for (int id : ids) alive += VID_GetParticlesAlivePS(id);

    const double ps = MsPerFrame(frames, [&] {
        MAIN_Hge->Gfx_BeginScene(0);
        for (int id : ids) {
            VID_UpdatePS(id);
            VID_RenderPS(id, -1000, -1000);
        }
        MAIN_Hge->Gfx_EndScene();
        // Waits for the GPU inside the timed frame, as RawBatch::Frame does at its end.
        glFinish();
    });
    // Built after System_Initiate, since its constructor already makes OpenGL calls and needs a
    // current context.
    bench::RawBatch raw(alive);
    const double floor = MsPerFrame(frames, [&] { raw.Frame(alive, 4); });  // particles draw at half of 8 px

    std::printf("%d instances, %d live particles, %d frames\n", kInstances, alive, frames);
    std::printf("update + render  %8.3f ms a frame\n", ps);
    std::printf("raw GL batch     %8.3f ms a frame\n", floor);
    std::printf("ratio            %8.2f\n", ps / floor);

    // Taken down in the reverse of the set-up order: video, settings, then the engine underneath
    // them.
    VID_Destroy();
    INI_Close();
    MAIN_Hge->System_Shutdown();
    MAIN_Hge->Release();
    // The files go first because rmdir removes only an empty folder.
    for (const char* f : {"p.ps", "q_engine_data.lua", "bench.log"}) std::remove((dir + "/" + f).c_str());
    ::rmdir(dir.c_str());
    return 0;
}
