// Sprite drawing against the floor: N 32 x 32 sprites a frame through
// VID_DrawEx, and the same quads through a minimal raw OpenGL batch in the
// same context. Prints both frame times and their ratio.
// Usage: bench_vid_draw [SPRITES] [FRAMES]   (headless: SDL_VIDEODRIVER=offscreen)
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/media/vid.h"
#include "bench/raw_batch.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the mean time of one frame in milliseconds, measured over the whole run rather than
// frame by frame, so the clock's own cost hardly counts.
template <typename F>
double MsPerFrame(int frames, F frame) {
    for (int i = 0; i < 5; ++i) frame();  // warm up
    const auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int sprites = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    // The final 0 keeps a value already in the environment, so another video driver can be chosen
    // from the command line.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    char dir_template[] = "/tmp/oltravia-bench-XXXXXX";
    const std::string dir = ::mkdtemp(dir_template);
    if (::chdir(dir.c_str()) != 0) return 1;
    // Opaque white: every byte is 0xFF, so the byte order of the pixels does not matter. The row
    // stride passed below is 32 * 4 = 128 bytes.
    std::vector<std::uint32_t> px(32 * 32, 0xFFFFFFFFu);
    stbi_write_png("white.png", 32, 32, 4, px.data(), 32 * 4);
    std::FILE* f = std::fopen("q_engine_data.lua", "w");
    // The sprite row s names the texture white, whose row names the PNG just written.
    // VID_LoadSprite below asks for that same s.
    std::fputs("screen = {}\ntextures = { TEXTURES = { white = \"white.png\" } }\n"
               "sprites = { SPRITES = { s = { \"white\", 0, 0, 32, 32, 1, \"\", 0, 0, 0, \"\", 0, 0 } } }\n",
               f);
    std::fclose(f);

    MAIN_Params.release = true;  // as the game runs: no statistics
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, dir.c_str());
    MAIN_Hge = hgeCreate(HGE_INTERFACE_VERSION);
    MAIN_Hge->System_SetState(HGE_STATE_LOG_FILE, (dir + "/bench.log").c_str());
    MAIN_Hge->System_SetState(HGE_STATE_WINDOWED, true);
    if (!MAIN_Hge->System_Initiate()) {
        std::fprintf(stderr, "bench_vid_draw: %s\n", MAIN_Hge->System_GetErrorMessage());
        return 1;
    }
    INI_Init();
    VID_Init();
    // Looked up once before the clock starts, so the timed frames hold drawing alone.
    const VID_SpriteId s = VID_LoadSprite("s");
    const int w = 800, h = 600;

    // Uses the same position formula and 32 px size as RawBatch::Frame, so both sides cover the
    // same pixels with the same overlap. For q = 100 both draw at x = 3700 % 768 = 628, y = 5300 %
    // 568 = 188. Change one formula and the other has to follow.
    const double vid = MsPerFrame(frames, [&] {
        MAIN_Hge->Gfx_BeginScene(0);
        for (int q = 0; q < sprites; ++q)
            VID_DrawEx(s, static_cast<float>((q * 37) % (w - 32)), static_cast<float>((q * 53) % (h - 32)), 0, 1, 1,
                       0, 255, 255, 255, 255);
        MAIN_Hge->Gfx_EndScene();
        // Makes the frame time include the GPU's work, matching the glFinish inside
        // RawBatch::Frame.
        glFinish();
    });
    // The capacity equals the count drawn, so the upload carries no unused vertices.
    bench::RawBatch raw(sprites);
    const double floor = MsPerFrame(frames, [&] { raw.Frame(sprites, 32); });

    std::printf("%d sprites of 32x32, %d frames\n", sprites, frames);
    std::printf("VID_DrawEx      %8.3f ms a frame\n", vid);
    std::printf("raw GL batch    %8.3f ms a frame\n", floor);
    // Above 1 the engine's path costs more than the raw batch; 2 means twice the time.
    std::printf("ratio           %8.2f\n", vid / floor);

    // Reverse of the set-up order, with the engine interface released last.
    VID_Destroy();
    INI_Close();
    MAIN_Hge->System_Shutdown();
    MAIN_Hge->Release();
    std::remove((dir + "/white.png").c_str());
    std::remove((dir + "/q_engine_data.lua").c_str());
    std::remove((dir + "/bench.log").c_str());
    ::rmdir(dir.c_str());
    return 0;
}
