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

namespace {

using Clock = std::chrono::steady_clock;

struct Vertex {
    float x, y, u, v;
    std::uint32_t col;
};

const char* kVs = R"(#version 330 core
layout(location = 0) in vec2 pos; layout(location = 1) in vec2 uv; layout(location = 2) in vec4 col;
uniform vec2 size; out vec2 v_uv; out vec4 v_col;
void main() { v_uv = uv; v_col = col; gl_Position = vec4(pos.x / size.x * 2.0 - 1.0, 1.0 - pos.y / size.y * 2.0, 0, 1); })";
const char* kFs = R"(#version 330 core
in vec2 v_uv; in vec4 v_col; uniform sampler2D tex; out vec4 o;
void main() { o = texture(tex, v_uv) * v_col; })";

GLuint Compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
}

// The floor: one buffer upload and one draw call for all quads.
class RawBatch {
public:
    explicit RawBatch(int quads) : vertices_(static_cast<std::size_t>(quads) * 4) {
        prog_ = glCreateProgram();
        glAttachShader(prog_, Compile(GL_VERTEX_SHADER, kVs));
        glAttachShader(prog_, Compile(GL_FRAGMENT_SHADER, kFs));
        glLinkProgram(prog_);
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
        for (int i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
        std::vector<GLuint> idx;
        for (int q = 0; q < quads; ++q)
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(q * 4 + k);
        glGenBuffers(1, &ebo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(GLuint), idx.data(), GL_STATIC_DRAW);
        const std::uint32_t white = 0xFFFFFFFFu;
        glGenTextures(1, &tex_);
        glBindTexture(GL_TEXTURE_2D, tex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glBindVertexArray(0);
        // Draw into a frame target as the game does, not into the window.
        glGenTextures(1, &target_tex_);
        glBindTexture(GL_TEXTURE_2D, target_tex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 800, 600, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_tex_, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    void Frame(int quads, int w, int h) {
        for (int q = 0; q < quads; ++q) {
            const float x = static_cast<float>((q * 37) % (w - 32)), y = static_cast<float>((q * 53) % (h - 32));
            Vertex* v = &vertices_[static_cast<std::size_t>(q) * 4];
            v[0] = {x, y, 0, 0, 0xFFFFFFFFu};
            v[1] = {x + 32, y, 1, 0, 0xFFFFFFFFu};
            v[2] = {x + 32, y + 32, 1, 1, 0xFFFFFFFFu};
            v[3] = {x, y + 32, 0, 1, 0xFFFFFFFFu};
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(prog_);
        glUniform2f(glGetUniformLocation(prog_, "size"), static_cast<float>(w), static_cast<float>(h));
        glBindVertexArray(vao_);
        glBindTexture(GL_TEXTURE_2D, tex_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glFinish();
    }

private:
    std::vector<Vertex> vertices_;
    GLuint prog_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, tex_ = 0, target_tex_ = 0, fbo_ = 0;
};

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
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    char dir_template[] = "/tmp/oltravia-bench-XXXXXX";
    const std::string dir = ::mkdtemp(dir_template);
    if (::chdir(dir.c_str()) != 0) return 1;
    std::vector<std::uint32_t> px(32 * 32, 0xFFFFFFFFu);
    stbi_write_png("white.png", 32, 32, 4, px.data(), 32 * 4);
    std::FILE* f = std::fopen("q_engine_data.lua", "w");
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
    const VID_SpriteId s = VID_LoadSprite("s");
    const int w = 800, h = 600;

    const double vid = MsPerFrame(frames, [&] {
        MAIN_Hge->Gfx_BeginScene(0);
        for (int q = 0; q < sprites; ++q)
            VID_DrawEx(s, static_cast<float>((q * 37) % (w - 32)), static_cast<float>((q * 53) % (h - 32)), 0, 1, 1,
                       0, 255, 255, 255, 255);
        MAIN_Hge->Gfx_EndScene();
        glFinish();
    });
    RawBatch raw(sprites);
    const double floor = MsPerFrame(frames, [&] { raw.Frame(sprites, w, h); });

    std::printf("%d sprites of 32x32, %d frames\n", sprites, frames);
    std::printf("VID_DrawEx      %8.3f ms a frame\n", vid);
    std::printf("raw GL batch    %8.3f ms a frame\n", floor);
    std::printf("ratio           %8.2f\n", vid / floor);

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
