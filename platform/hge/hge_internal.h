// Inner state of the interface object, shared by the files that implement it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/hge/drive.h"
#include "platform/hge/hge.h"
#include "platform/hge/log_file.h"

struct SdlWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct SdlContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The game's frame (MAIN_ScreenW x MAIN_ScreenH) is drawn into an offscreen
// target and scaled, letterboxed, into the window; snapshots read it back.
class FrameTarget {
public:
    FrameTarget() = default;
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget() { Destroy(); }
    // A new target starts black.
    bool Create(int w, int h, std::string* error);
    void Destroy();
    void Bind() const;
    void Swap(FrameTarget& other) noexcept;
    // Scales the frame into the window's drawable area of dw x dh; the bars
    // around it are cleared when the scene begins.
    void Present(int dw, int dh) const;
    // The frame as rows of RGBA, top row first.
    bool Read(std::string* rgba) const;
    int w() const { return w_; }
    int h() const { return h_; }

private:
    unsigned fbo_ = 0;
    unsigned color_ = 0;
    int w_ = 0;
    int h_ = 0;
};

// Where the frame sits inside a window of ww x wh: offset and scale.
struct Letterbox {
    float x = 0, y = 0, scale = 1;
};
Letterbox FitFrame(int frame_w, int frame_h, int ww, int wh);

// One OpenGL object name, deleted with its owner. The context must be
// current then: System_Shutdown drops every one before the context goes.
class GlObject {
public:
    enum class Kind { kTexture, kBuffer, kVertexArray, kShader, kProgram };
    GlObject() = default;
    GlObject(Kind kind, unsigned name) : kind_(kind), name_(name) {}
    GlObject(GlObject&& o) noexcept : kind_(o.kind_), name_(std::exchange(o.name_, 0u)) {}
    GlObject& operator=(GlObject&& o) noexcept {
        if (this != &o) {
            Reset();
            kind_ = o.kind_;
            name_ = std::exchange(o.name_, 0u);
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Reset(); }
    void Reset();
    unsigned get() const { return name_; }

private:
    Kind kind_ = Kind::kTexture;
    unsigned name_ = 0;
};

// A loaded picture: its GL texture and its own size.
struct Texture {
    GlObject gl;
    int w = 0;
    int h = 0;
};

// x' = a x + b y + c, y' = d x + e y + f, in frame pixels.
struct Affine {
    float a = 1, b = 0, c = 0;
    float d = 0, e = 1, f = 0;
    bool operator==(const Affine& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && e == o.e && f == o.f;
    }
};
// The scene transform of Gfx_SetTransform; all zero is the identity.
Affine SceneTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale);

// Quads are gathered in one vertex buffer and drawn in as few calls as the
// changes of texture, blend and transform allow.
class Renderer {
public:
    static constexpr std::size_t kMaxQuads = 4096;  // 4 vertices each keep 16-bit indices

    bool Create(int frame_w, int frame_h, std::string* error);
    void Destroy();
    // A new scene starts untransformed with nothing queued.
    void BeginScene();
    // texture 0 samples white.
    void Add(const HgeQuad& quad, unsigned texture);
    void SetTransform(const Affine& t);
    // Draws what is queued into the bound frame target.
    void Flush();
    unsigned queued_texture() const { return batch_.empty() ? 0u : texture_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
    };

    GlObject program_, vao_, vbo_, ibo_, white_;
    int u_matrix_ = -1;
    int u_add_ = -1;
    int frame_w_ = 1, frame_h_ = 1;
    std::vector<Vertex> batch_;
    unsigned texture_ = 0;
    int blend_ = HGE_BLEND_DEFAULT;
    Affine transform_;
};

// A Windows virtual-key code for an SDL key event, 0 when it has none.
int VirtualKey(const SDL_Keysym& sym);

struct HGE::Impl {
    // states
    HgeCallback frame_func = nullptr;
    HgeCallback focus_lost_func = nullptr;
    HgeCallback focus_gain_func = nullptr;
    HgeCallback exit_func = nullptr;
    std::string icon;
    std::string title = "Oltravia";
    std::string log_path;
    int width = 800;
    int height = 600;
    int bpp = 32;
    int fps = 60;
    bool windowed = true;
    bool use_sound = false;
    bool hide_mouse = false;

    // system
    bool sdl_video = false;
    bool initiated = false;
    std::string error;
    std::unique_ptr<SDL_Window, SdlWindowDeleter> window;
    std::unique_ptr<void, SdlContextDeleter> gl;
    int window_w = 0, window_h = 0;  // the window's size before it went full screen
    // Two targets take turns: a scene draws into `frame` while `shown` keeps
    // the last finished frame, which a snapshot taken mid-scene writes.
    FrameTarget frame;
    FrameTarget shown;
    bool in_scene = false;
    int scene_quads = 0;
    Renderer render;
    std::map<HgeTexture, Texture> textures;
    HgeTexture next_texture = 1;  // handles are never reused, so a stale one finds nothing
    hge::LogFile log;

    // time
    float frame_seconds = 0;  // set by the engine's frame clock

    // input
    std::deque<HgeInputEvent> events;
    float mouse_x = 0;
    float mouse_y = 0;
    float wheel_rest = 0;  // fractional wheel motion not yet a whole step

    std::mt19937 rng{0x4f4c5456u};

    // test drive
    bool driven = false;
    drive::Drive drv;
    int fixed_ms = 16;

    void ApplyMouseVisibility();
    void PushEvent(int type, int key, int wheel);
    void HandleSdlEvent(const SDL_Event& e, bool* quit);
    bool AskExit();
    void WritePng(const std::string& file);
    // The first "shotNNN.bmp" (000 to 999) not yet in the current folder; empty when all are taken.
    static std::string FreeShotName();
    void ApplyWindowed();
    drive::Actions DriveActions(bool* quit);
};
