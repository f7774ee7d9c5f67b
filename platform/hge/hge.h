// The game-engine interface the engine runs on: one object from hgeCreate
// for the window, the frame loop, log, input events, timer, random numbers,
// scenes, quads and textures. Our own layer over SDL2 and OpenGL 3.3 core;
// state ids carry the numbers the engine passes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

constexpr int HGE_INTERFACE_VERSION = 0x160;
// The longest side of a frame the system makes: the window's frame is kept
// in three targets of its size, and 8192 covers the largest displays.
constexpr int HGE_MAX_SCREEN_SIDE = 8192;

enum HgeFuncState {
    HGE_STATE_FRAME_FUNC = 1,
    HGE_STATE_FOCUS_LOST_FUNC = 3,
    HGE_STATE_FOCUS_GAIN_FUNC = 4,
    HGE_STATE_EXIT_FUNC = 5,
};

enum HgeStringState {
    HGE_STATE_ICON = 6,      // resource number as decimal text: icons/<n>.png of the game folder
    HGE_STATE_TITLE = 7,
    HGE_STATE_LOG_FILE = 16, // setting it starts a new, empty log file
};

enum HgeIntState {
    HGE_STATE_SCREEN_WIDTH = 8,
    HGE_STATE_SCREEN_HEIGHT = 9,
    HGE_STATE_SCREEN_BPP = 10,
    HGE_STATE_FPS = 23,  // frames per second to pace at; -1 = the display's vertical sync
};

enum HgeBoolState {
    HGE_STATE_WINDOWED = 11,  // on a running system: switches live, keeping the context and textures
    HGE_STATE_USE_SOUND = 18,
    HGE_STATE_HIDE_MOUSE = 25,
};

enum HgeHandleState {
    HGE_STATE_HWND = 26,
};

enum HgeEventType {
    HGE_EVENT_KEY_DOWN = 1,
    HGE_EVENT_KEY_UP = 2,
    HGE_EVENT_BUTTON_DOWN = 3,
    HGE_EVENT_BUTTON_UP = 4,
    HGE_EVENT_WHEEL = 6,
};

// Mouse buttons travel as virtual-key codes.
enum HgeButton { HGE_BUTTON_LEFT = 1, HGE_BUTTON_RIGHT = 2, HGE_BUTTON_MIDDLE = 4 };

struct HgeInputEvent {
    int type = 0;   // HgeEventType
    int key = 0;    // Windows virtual-key code, or HgeButton
    int wheel = 0;  // signed whole wheel steps
    float x = 0;    // pointer position in game pixels when the event happened
    float y = 0;
};

using HgeCallback = bool (*)();

// A texture handle; 0 is none.
using HgeTexture = std::uintptr_t;

// Blend bits of a quad: bit 0 adds the vertex colour to the texture colour
// instead of multiplying; bit 1 blends by alpha instead of adding. 2 (multiply,
// alpha blend) is the default.
enum HgeBlend {
    HGE_BLEND_COLOR_ADD = 1,
    HGE_BLEND_ALPHA_BLEND = 2,
    HGE_BLEND_DEFAULT = HGE_BLEND_ALPHA_BLEND,
};

// Colours are 0xAARRGGBB.
struct HgeVertex {
    float x = 0, y = 0;  // frame pixels, y downward
    float z = 0;
    std::uint32_t col = 0xFFFFFFFFu;
    float tx = 0, ty = 0;  // texture coordinates 0..1
};

// Corners in the order top-left, top-right, bottom-right, bottom-left.
struct HgeQuad {
    HgeVertex v[4];
    HgeTexture tex = 0;  // 0: plain colour
    int blend = HGE_BLEND_DEFAULT;
};

class HGE {
public:
    HGE();
    ~HGE();
    HGE(const HGE&) = delete;
    HGE& operator=(const HGE&) = delete;

    void System_SetState(HgeFuncState state, HgeCallback fn);
    void System_SetState(HgeStringState state, const char* value);
    void System_SetState(HgeIntState state, int value);
    void System_SetState(HgeBoolState state, bool value);
    int System_GetState(HgeIntState state) const;
    bool System_GetState(HgeBoolState state) const;
    void* System_GetState(HgeHandleState state) const;  // the SDL_Window*

    bool System_Initiate();
    const char* System_GetErrorMessage() const;
    // Runs the frame loop until the frame function returns true or the exit
    // function lets the window close. False when the system was not initiated.
    bool System_Start();
    void System_Shutdown();
    // Appends one line, as plain text (never a format), to the log file.
    void System_Log(const char* text);
    // Writes the last finished frame as a 24-bit BMP: inside a scene the one
    // shown before it, outside a scene the one just shown. No name (nullptr
    // or empty): the first free "shotNNN.bmp" in the current folder.
    // False when nothing could be written.
    bool System_Snapshot(const char* filename = nullptr);
    void Release();

    // Resource packs are not supported: attaching fails cleanly.
    bool Resource_AttachPack(const char* file, const char* password);
    void Resource_RemovePack(const char* file);
    // Reads a whole file into memory; nullptr when it cannot be read.
    void* Resource_Load(const char* file, std::uint32_t* size);
    void Resource_Free(void* data);

    // Seconds of the current frame. The engine's frame clock hands its clamped
    // frame time over each frame, so effects and millisecond timers advance alike.
    float Timer_GetDelta() const;
    void Timer_SetDelta(float seconds);

    void Random_Seed(int seed);
    float Random_Float(float min, float max);
    int Random_Int(int min, int max);

    bool Input_GetEvent(HgeInputEvent* event);
    // Queues an event as if the player made it (the test drive and tests).
    void Input_InjectEvent(const HgeInputEvent& event);
    void Input_GetMousePos(float* x, float* y) const;  // game pixels, inside the frame
    // The pointer in game pixels from the frame's top-left corner, also when
    // it is outside the window (then it may be negative or past the frame).
    void Input_GetCursorPos(float* x, float* y) const;
    // Puts the pointer on a game pixel (the system cursor follows when it is shown).
    void Input_SetMousePos(float x, float y);

    bool Gfx_BeginScene(int target = 0);
    void Gfx_EndScene();
    // Queues one quad; quads are drawn in order, batched until the texture,
    // the blend or the transform changes, or the scene ends.
    void Gfx_RenderQuad(const HgeQuad* quad);
    // Quads queued since the scene began (benchmarks draw as many raw).
    int Gfx_GetSceneQuads() const;
    // Global transform of what follows: translate by (-x, -y), scale, rotate
    // (radians), then translate by (x + dx, y + dy). All zero: none.
    void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0,
                          float vscale = 0);
    // The frame as rows of RGBA (screen width x height), top row first.
    // Inside a scene it draws what is queued first; after Gfx_EndScene it
    // reads the frame just shown. False before System_Initiate.
    bool Gfx_ReadFrame(std::string* rgba);

    // Pictures in PNG, JPEG, BMP or TGA, told apart by their content; 0 on
    // failure. Only with an initiated system.
    HgeTexture Texture_Load(const char* file, std::uint32_t size = 0, bool mipmap = false);
    void Texture_Free(HgeTexture tex);
    // The texture's size in pixels (the picture's own size).
    int Texture_GetWidth(HgeTexture tex, bool original = false) const;
    int Texture_GetHeight(HgeTexture tex, bool original = false) const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The one interface object; nullptr for any other interface version.
HGE* hgeCreate(int version);
