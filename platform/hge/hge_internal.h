// Inner state of the interface object, shared by the files that implement it.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <string>

#include "platform/hge/drive.h"
#include "platform/hge/hge.h"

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
    bool Create(int w, int h, std::string* error);
    void Destroy();
    void Bind() const;
    // Scales the frame into the window's drawable area of dw x dh.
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
    FrameTarget frame;
    bool in_scene = false;
    std::unique_ptr<std::FILE, FileCloser> log;

    // time
    std::uint32_t last_tick = 0;
    int frame_ms = 0;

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
    drive::Actions DriveActions(bool* quit);
};
