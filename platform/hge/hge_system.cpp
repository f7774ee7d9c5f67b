// The interface object's system side: states, window and GL context, the
// frame loop with its pacing and the test drive, log, events, timer,
// random numbers and resource files.
#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

#include "platform/hge/hge_internal.h"
#include "platform/os/os.h"

namespace {

// The one interface object, owned here. Release destroys it, so pointers handed out by hgeCreate
// are dead after that, and the next hgeCreate builds a fresh object.
std::unique_ptr<HGE> g_interface;

// Loaded resource blocks, owned here until Resource_Free.
std::map<const void*, std::vector<char>> g_resources;

void SetIcon(SDL_Window* window, const std::string& resource) {
    if (resource.empty()) return;
    const std::string file = "icons/" + resource + ".png";
    int w = 0, h = 0, n = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &w, &h, &n, 4), stbi_image_free);
    if (!pixels) return;  // a missing icon picture is no reason to stop
    // The surface only borrows the pixels, rows of w * 4 bytes, so they must outlive it. SDL keeps
    // its own copy of the icon, so both can go at the end.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

HGE* hgeCreate(int version) {
    if (version != HGE_INTERFACE_VERSION) return nullptr;
    if (!g_interface) g_interface = std::make_unique<HGE>();
    return g_interface.get();
}

HGE::HGE() : impl_(std::make_unique<Impl>()) {
    const char* drive_file = std::getenv("OLTRAVIA_DRIVE");
    // Decided once for the object's life; an empty variable counts as unset. The script itself is
    // read in System_Initiate.
    impl_->driven = drive_file && *drive_file;
}

// Runs before the members are destroyed, so the GL objects are still freed with their context
// current.
HGE::~HGE() { System_Shutdown(); }

void HGE::Release() { g_interface.reset(); }

void HGE::System_SetState(HgeFuncState state, HgeCallback fn) {
    switch (state) {
        case HGE_STATE_FRAME_FUNC: impl_->frame_func = fn; break;
        case HGE_STATE_FOCUS_LOST_FUNC: impl_->focus_lost_func = fn; break;
        case HGE_STATE_FOCUS_GAIN_FUNC: impl_->focus_gain_func = fn; break;
        case HGE_STATE_EXIT_FUNC: impl_->exit_func = fn; break;
    }
}

void HGE::System_SetState(HgeStringState state, const char* value) {
    const std::string v = value ? value : "";
    switch (state) {
        case HGE_STATE_ICON: impl_->icon = v; break;
        case HGE_STATE_TITLE:
            impl_->title = v;
            if (impl_->window) SDL_SetWindowTitle(impl_->window.get(), v.c_str());
            break;
        case HGE_STATE_LOG_FILE:
            impl_->log_path = v;
            // Takes effect at once, with or without a window. An empty value sends the log to
            // stderr.
            impl_->log.Open(v);
            break;
    }
}

// Values are only stored here. System_Initiate uses them for the window, the frame targets and the
// swap interval, while the loop's sleep reads fps anew each pass.
void HGE::System_SetState(HgeIntState state, int value) {
    switch (state) {
        case HGE_STATE_SCREEN_WIDTH: impl_->width = value; break;
        case HGE_STATE_SCREEN_HEIGHT: impl_->height = value; break;
        case HGE_STATE_SCREEN_BPP: impl_->bpp = value; break;
        case HGE_STATE_FPS: impl_->fps = value; break;
    }
}

void HGE::System_SetState(HgeBoolState state, bool value) {
    switch (state) {
        case HGE_STATE_WINDOWED:
            impl_->windowed = value;
            impl_->ApplyWindowed();
            break;
        case HGE_STATE_USE_SOUND: impl_->use_sound = value; break;
        case HGE_STATE_HIDE_MOUSE:
            impl_->hide_mouse = value;
            impl_->ApplyMouseVisibility();
            break;
    }
}

int HGE::System_GetState(HgeIntState state) const {
    switch (state) {
        case HGE_STATE_SCREEN_WIDTH: return impl_->width;
        case HGE_STATE_SCREEN_HEIGHT: return impl_->height;
        case HGE_STATE_SCREEN_BPP: return impl_->bpp;
        case HGE_STATE_FPS: return impl_->fps;
    }
    return 0;
}

bool HGE::System_GetState(HgeBoolState state) const {
    switch (state) {
        case HGE_STATE_WINDOWED: return impl_->windowed;
        case HGE_STATE_USE_SOUND: return impl_->use_sound;
        case HGE_STATE_HIDE_MOUSE: return impl_->hide_mouse;
    }
    return false;
}

void* HGE::System_GetState(HgeHandleState) const { return impl_->window.get(); }

// A running window switches at once between a window and full screen on the
// desktop's own mode; the GL context, and with it every texture, stays.
void HGE::Impl::ApplyWindowed() {
    if (!window) return;
    SDL_Window* w = window.get();
    // The desktop mode's flag includes the plain full-screen bit, so the masked flags must equal
    // the whole value to count as already switched.
    const Uint32 want = windowed ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP);
    if ((SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == want) return;
    // The size must be read before the switch; afterwards it would be the full-screen size.
    if (!windowed) SDL_GetWindowSize(w, &window_w, &window_h);
    // On failure the state is read back from the window, so System_GetState reports the mode
    // really in use.
    if (SDL_SetWindowFullscreen(w, want) != 0) {
        // The mode stays as it was; the game goes on in it.
        windowed = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) == 0;
        return;
    }
    // Not every video driver gives the window its old size back.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (windowed && window_w > 0 && window_h > 0 && (ww != window_w || wh != window_h))
        SDL_SetWindowSize(w, window_w, window_h);
}

void HGE::Impl::ApplyMouseVisibility() {
    // Before the video system is up only the wish is kept; System_Initiate calls this again once
    // the window stands.
    if (sdl_video) SDL_ShowCursor(hide_mouse ? SDL_DISABLE : SDL_ENABLE);
}

bool HGE::System_Initiate() {
    Impl& s = *impl_;
    if (s.initiated) return true;
    // The script is loaded before SDL starts, so a broken one ends the process before a window
    // opens.
    if (s.driven) {
        const std::string file = std::getenv("OLTRAVIA_DRIVE");
        std::string error;
        if (!s.drv.Load(file, &error)) {
            // A broken script must not pass for a run: say which line and stop.
            std::fprintf(stderr, "OLTRAVIA_DRIVE: %s\n", error.c_str());
            std::exit(2);
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        s.error = std::string("can't start the video system: ") + SDL_GetError();
        return false;
    }
    // From here on a failure goes through System_Shutdown, which reads this flag to know that the
    // subsystems must be quit. It leaves the error text alone, so the caller can still read it.
    s.sdl_video = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (!s.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window.reset(SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                    s.height, flags));
    if (!s.window) {
        s.error = std::string("can't create the window: ") + SDL_GetError();
        System_Shutdown();
        return false;
    }
    SetIcon(s.window.get(), s.icon);
    s.gl.reset(SDL_GL_CreateContext(s.window.get()));
    if (!s.gl) {
        s.error = std::string("can't create an OpenGL 3.3 context: ") + SDL_GetError();
        System_Shutdown();
        return false;
    }
    SDL_GL_MakeCurrent(s.window.get(), s.gl.get());
    // Our own pacing runs the frame rate; -1 asks for the display's sync.
    SDL_GL_SetSwapInterval(!s.driven && s.fps == -1 ? 1 : 0);
    if (!s.frame.Create(s.width, s.height, &s.error) || !s.shown.Create(s.width, s.height, &s.error) ||
        !s.render.Create(s.width, s.height, &s.error)) {
        System_Shutdown();
        return false;
    }
    s.ApplyMouseVisibility();
    // Set last, so System_Start refuses an object that is only partly set up.
    s.initiated = true;
    return true;
}

const char* HGE::System_GetErrorMessage() const { return impl_->error.c_str(); }

// Copes with a half-finished start and with a second call, as each step is skipped or harmless
// when its object is absent. The order matters: GL objects, context, window, then the SDL
// subsystems.
void HGE::System_Shutdown() {
    Impl& s = *impl_;
    s.in_scene = false;  // the loop may have ended inside a scene
    if (s.gl) {
        // GL deletes act on the current context, so ours must be current before the textures and
        // targets go.
        SDL_GL_MakeCurrent(s.window.get(), s.gl.get());
        s.textures.clear();
        s.render.Destroy();
        s.frame.Destroy();
        s.shown.Destroy();
    }
    s.gl.reset();
    s.window.reset();
    if (s.sdl_video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    s.sdl_video = false;
    s.initiated = false;
}

void HGE::System_Log(const char* text) {
    impl_->log.Write(text ? text : "");
}

// Without an exit function the answer is yes; a function that returns false keeps the loop
// running.
bool HGE::Impl::AskExit() { return exit_func ? exit_func() : true; }

// The event takes the pointer position of this moment, so a click read later still tells where it
// happened.
void HGE::Impl::PushEvent(int type, int key, int wheel) {
    HgeInputEvent e;
    e.type = type;
    e.key = key;
    e.wheel = wheel;
    e.x = mouse_x;
    e.y = mouse_y;
    events.push_back(e);
}

void HGE::Impl::HandleSdlEvent(const SDL_Event& e, bool* quit) {
    // Turns window coordinates into frame coordinates. With box.x 100 and scale 2, a window x of
    // 300 becomes (300 - 100) / 2 = 100.
    auto map_pointer = [this](int wx, int wy) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        const Letterbox box = FitFrame(width, height, ww, wh);
        const float x = (wx - box.x) / box.scale;
        const float y = (wy - box.y) / box.scale;
        mouse_x = x;  // kept as it is: outside the frame counts as outside
        mouse_y = y;
    };
    switch (e.type) {
        case SDL_QUIT:
            if (AskExit()) *quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focus_lost_func) focus_lost_func();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && focus_gain_func) focus_gain_func();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;  // held keys repeat in the engine's own acts
            const int vk = VirtualKey(e.key.keysym);
            // A key for which VirtualKey gives 0 is dropped.
            if (vk) PushEvent(e.type == SDL_KEYDOWN ? HGE_EVENT_KEY_DOWN : HGE_EVENT_KEY_UP, vk, 0);
            break;
        }
        case SDL_MOUSEMOTION:
            map_pointer(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mapped before the push, so the event carries the click's own position even when no
            // motion event came first.
            map_pointer(e.button.x, e.button.y);
            int key = 0;
            if (e.button.button == SDL_BUTTON_LEFT) key = HGE_BUTTON_LEFT;
            if (e.button.button == SDL_BUTTON_RIGHT) key = HGE_BUTTON_RIGHT;
            if (e.button.button == SDL_BUTTON_MIDDLE) key = HGE_BUTTON_MIDDLE;
            if (key)
                PushEvent(e.type == SDL_MOUSEBUTTONDOWN ? HGE_EVENT_BUTTON_DOWN : HGE_EVENT_BUTTON_UP, key, 0);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float dy = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            wheel_rest += dy;
            // Fine wheels send fractions: three moves of 0.4 add up to 1.2, which gives one step
            // and leaves 0.2. The cast cuts toward zero, so -1.2 gives -1 and leaves -0.2.
            const int steps = static_cast<int>(wheel_rest);  // whole steps; the rest waits
            wheel_rest -= static_cast<float>(steps);
            if (steps) PushEvent(HGE_EVENT_WHEEL, 0, steps);
            break;
        }
        default:
            break;
    }
}

// Scripted input joins the same queue as SDL's. The actions keep `this` and the quit pointer, so
// they must not outlive either.
drive::Actions HGE::Impl::DriveActions(bool* quit) {
    drive::Actions a;
    a.fixed_ms = [this](int ms) { fixed_ms = ms; };
    // Script positions are already frame coordinates, so no letterbox is applied; later button and
    // wheel events carry them.
    a.move = [this](int x, int y) {
        mouse_x = static_cast<float>(x);
        mouse_y = static_cast<float>(y);
    };
    a.button = [this](int b, bool down) { PushEvent(down ? HGE_EVENT_BUTTON_DOWN : HGE_EVENT_BUTTON_UP, b, 0); };
    a.key = [this](int k, bool down) { PushEvent(down ? HGE_EVENT_KEY_DOWN : HGE_EVENT_KEY_UP, k, 0); };
    a.wheel = [this](int n) { PushEvent(HGE_EVENT_WHEEL, 0, n); };
    a.focus = [this](bool gained) {
        HgeCallback fn = gained ? focus_gain_func : focus_lost_func;
        if (fn) fn();
    };
    a.snapshot = [this](const std::string& file) { WritePng(file); };
    a.close = [this, quit]() {
        if (AskExit()) *quit = true;
    };
    return a;
}

// One pass runs the script, SDL events, the fixed clock, the frame function and the pacing, in
// that order. The result is false only when System_Initiate has not succeeded; the window is left
// open at the end.
bool HGE::System_Start() {
    Impl& s = *impl_;
    if (!s.initiated) return false;
    using clock = std::chrono::steady_clock;
    bool quit = false;
    const drive::Actions actions = s.DriveActions(&quit);
    while (!quit) {
        const auto frame_start = clock::now();
        if (s.driven) {
            // Comes before the frame function, so input scripted for a frame can be read in that
            // same frame.
            s.drv.BeforeFrame(actions);
            if (!s.drv.Error().empty()) {
                std::fprintf(stderr, "OLTRAVIA_DRIVE: %s\n", s.drv.Error().c_str());
                std::exit(2);
            }
            if (quit) break;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) s.HandleSdlEvent(e, &quit);
        if (quit) break;

        // A driven run moves its clock by a set step per pass, however long the pass really took.
        if (s.driven) os::AdvanceFixedClock(static_cast<std::uint32_t>(s.fixed_ms));

        // A true result ends the loop at once, without asking the exit function.
        if (s.frame_func && s.frame_func()) break;
        if (s.driven) {
            s.drv.AfterFrame();
        } else if (s.fps > 0) {
            // At 60 fps the frame is due 1000000 / 60 = 16666 microseconds after its start. A late
            // frame does not sleep, and the next counts from its own start, so lost time is not
            // made up.
            const auto due = frame_start + std::chrono::microseconds(1000000 / s.fps);
            std::this_thread::sleep_until(due);
        }
    }
    return true;
}

bool HGE::Resource_AttachPack(const char*, const char*) { return false; }
void HGE::Resource_RemovePack(const char*) {}

// The returned pointer is also the key for Resource_Free, so the caller must hand back exactly
// this address.
void* HGE::Resource_Load(const char* file, std::uint32_t* size) {
    std::unique_ptr<std::FILE, FileCloser> f(os::FileOpen(file ? file : "", "rb"));
    if (!f) return nullptr;
    std::vector<char> data;
    char buf[65536];
    // A count of 0 means the end or an error; the ferror test after the loop tells them apart, and
    // a partial read is dropped.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) data.insert(data.end(), buf, buf + n);
    if (std::ferror(f.get())) return nullptr;
    data.push_back('\0');  // text files can be read as C strings
    // The added zero byte is not counted, so an empty file gives a valid pointer and size 0.
    if (size) *size = static_cast<std::uint32_t>(data.size() - 1);
    void* key = data.data();
    // Moving a vector keeps its buffer, so the address taken just before stays right.
    g_resources[key] = std::move(data);
    return key;
}

// Null or an address not in the map frees nothing.
void HGE::Resource_Free(void* data) { g_resources.erase(data); }

float HGE::Timer_GetDelta() const { return impl_->frame_seconds; }
void HGE::Timer_SetDelta(float seconds) { impl_->frame_seconds = seconds; }

void HGE::Random_Seed(int seed) {
    // Seed 0 asks for a random start; any other value gives a repeatable series.
    impl_->rng.seed(seed ? static_cast<std::uint32_t>(seed) : os::RandomSeed());
}

float HGE::Random_Float(float min, float max) {
    // Written as a negation so that NaN limits also end here. No number is drawn, so the series
    // does not advance.
    if (!(min < max)) return min;
    return std::uniform_real_distribution<float>(min, max)(impl_->rng);
}

int HGE::Random_Int(int min, int max) {
    // The distribution needs min <= max. Both ends can come up: 1 and 6 give 1 to 6.
    if (min >= max) return min;
    return std::uniform_int_distribution<int>(min, max)(impl_->rng);
}

bool HGE::Input_GetEvent(HgeInputEvent* event) {
    Impl& s = *impl_;
    if (s.events.empty()) return false;
    *event = s.events.front();
    s.events.pop_front();
    return true;
}

// The event keeps the position its sender gave it, unlike those from PushEvent.
void HGE::Input_InjectEvent(const HgeInputEvent& event) { impl_->events.push_back(event); }

void HGE::Input_GetCursorPos(float* x, float* y) const {
    const Impl& s = *impl_;
    *x = s.mouse_x;
    *y = s.mouse_y;
    // While the window has the pointer, motion events keep the stored position fresh; in a driven
    // run the script's position must stand.
    if (s.driven || !s.window || SDL_GetMouseFocus() == s.window.get()) return;
    // Headless drivers have no desktop pointer to ask: the last position stands.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return;
    // Outside the window SDL sends no motion: ask where the pointer is on the desktop.
    int gx = 0, gy = 0, wx = 0, wy = 0, ww = 0, wh = 0;
    // Desktop position less window origin gives window coordinates, then the letterbox is undone:
    // (500 - 100 - 40) / 1.5 = 240. The stored position is not changed.
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(s.window.get(), &wx, &wy);
    SDL_GetWindowSize(s.window.get(), &ww, &wh);
    const Letterbox box = FitFrame(s.width, s.height, ww, wh);
    *x = (gx - wx - box.x) / box.scale;
    *y = (gy - wy - box.y) / box.scale;
}

// Unlike Input_GetCursorPos, this stays inside the frame: at width 800, 812.5 becomes 799 and -3
// becomes 0.
void HGE::Input_GetMousePos(float* x, float* y) const {
    *x = std::fmin(std::fmax(impl_->mouse_x, 0.0f), static_cast<float>(impl_->width - 1));
    *y = std::fmin(std::fmax(impl_->mouse_y, 0.0f), static_cast<float>(impl_->height - 1));
}

void HGE::Input_SetMousePos(float x, float y) {
    Impl& s = *impl_;
    // Stored at once, so a read sees the new position before any motion event from the warp is
    // handled.
    s.mouse_x = x;
    s.mouse_y = y;
    if (s.driven || !s.window) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(s.window.get(), &ww, &wh);
    const Letterbox box = FitFrame(s.width, s.height, ww, wh);
    // The reverse of the mapping for mouse events: 40 + 240 * 1.5 = 400. The cast drops fractions
    // of a window pixel.
    SDL_WarpMouseInWindow(s.window.get(), static_cast<int>(box.x + x * box.scale), static_cast<int>(box.y + y * box.scale));
}
