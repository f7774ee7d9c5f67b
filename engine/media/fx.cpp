// Effects (see fx.h): the definition reader, the clock and the update, and
// the frame animation.
#include "engine/media/fx.h"

#include <lua.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/cal.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/media/vid.h"

namespace {

// Runs visual effects defined in the Lua table FX. Starting one stores its parameters, reads
// motion, curves, stop rules and an optional frame list into members and rewinds the clock;
// updates then advance time, motion and frames, and the getters work out position, scale and
// colour for the current moment. Two timers run side by side: frames count milliseconds of the
// engine's frame time, while the rest counts seconds that the pause curve can slow or halt. The
// value -1000 marks a parameter to be taken from the definition.
const char* const kCounterPrefix = "___SCNT_";
const char* const kNoFx = "no_fx";

bool IsDefault(float v) { return std::fabs(v + 1000.0f) < 0.0001f; }

// Raw reads of the table on the top of the stack.
// Pushes t[key] when it is a table; false (nothing pushed) otherwise.
bool PushTableField(lua_State* L, const char* key) {
    lua_pushstring(L, key);
    lua_rawget(L, -2);
    if (lua_istable(L, -1)) return true;
    lua_pop(L, 1);
    return false;
}

// Tells a missing entry from a zero, which LoadFrames needs to find the end of its list.
bool NumberAt(lua_State* L, int pos, double* out) {
    lua_rawgeti(L, -1, pos);
    const bool ok = lua_isnumber(L, -1) != 0;
    *out = ok ? lua_tonumber(L, -1) : 0;
    lua_pop(L, 1);
    return ok;
}


// Pushes FX[name] when it is a table; false (nothing pushed) otherwise.
bool PushDefinition(lua_State* L, const std::string& name) {
    if (!L) return false;
    lua_pushstring(L, "FX");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (lua_istable(L, -1)) return true;
    lua_pop(L, 1);
    return false;
}

// "___SCNT_<delay>_<count>_": each number up to the next "_" or the end.
void ParseCounterName(const std::string& name, int* delay, int* count) {
    // The name has to start with the prefix. "___SCNT_50_8_" leaves "50_8_", giving a delay of 50
    // and a count of 8; without a second number the count is 0.
    const std::string rest = name.substr(std::strlen(kCounterPrefix), 199);
    const char* p = rest.c_str();
    *delay = static_cast<int>(std::strtol(p, nullptr, 10));
    const char* sep = std::strchr(p, '_');
    *count = sep ? static_cast<int>(std::strtol(sep + 1, nullptr, 10)) : 0;
}

}  // namespace

CFX::CFX() {
    for (int i = 0; i < FX_MAX_FRAMES; ++i) min_delay_[i] = max_delay_[i] = delay_[i] = 0;
}

CFX::~CFX() = default;

CFX::CFX(const CFX& other) { *this = other; }

// Copies the running state too, so the copy carries on from the same moment. The motion is cloned,
// which keeps the two effects from moving each other. Members are listed by hand, so a new one has
// to be added here.
CFX& CFX::operator=(const CFX& other) {
    if (this == &other) return *this;
    frames_on_ = other.frames_on_;
    std::memcpy(min_delay_, other.min_delay_, sizeof min_delay_);
    std::memcpy(max_delay_, other.max_delay_, sizeof max_delay_);
    std::memcpy(delay_, other.delay_, sizeof delay_);
    default_min_ = other.default_min_;
    default_max_ = other.default_max_;
    loop_mode_ = other.loop_mode_;
    direction_ = other.direction_;
    first_ = other.first_;
    last_ = other.last_;
    start_frame_ = other.start_frame_;
    current_ = other.current_;
    stop_frame_ = other.stop_frame_;
    stop_count_ = other.stop_count_;
    steps_ = other.steps_;
    back_percent_ = other.back_percent_;
    accumulated_ = other.accumulated_;
    stop_hits_ = other.stop_hits_;
    frames_done_ = other.frames_done_;
    motion_ = other.motion_ ? other.motion_->Clone() : nullptr;
    pause_ = other.pause_;
    velocity_ = other.velocity_;
    angle_ = other.angle_;
    hscale_ = other.hscale_;
    vscale_ = other.vscale_;
    color_a_ = other.color_a_;
    color_r_ = other.color_r_;
    color_g_ = other.color_g_;
    color_b_ = other.color_b_;
    modules_ = other.modules_;
    name_ = other.name_;
    time_ = other.time_;
    pause_clock_ = other.pause_clock_;
    lifetime_ = other.lifetime_;
    restarts_ = other.restarts_;
    restarts_left_ = other.restarts_left_;
    std::memcpy(params_, other.params_, sizeof params_);
    stopflags_ = other.stopflags_;
    stopped_ = other.stopped_;
    return *this;
}

// The order matters: SetParams looks up the default position under name_, and Start hands params_
// to the motion.
void CFX::StartByName(const char* name, float x, float y, float p3, float p4) {
    name_ = name ? name : "";
    SetParams(x, y, p3, p4);
    Start();
}

// With pos {10, 20} in the definition, (-1000, 50) becomes (10, 50). Without a pos list the -1000
// stays as it is.
void CFX::SetParams(float x, float y, float p3, float p4) {
    const float given[4] = {x, y, p3, p4};
    lua_State* L = INI_LuaState;
    const bool has_def = name_ != kNoFx && PushDefinition(L, name_);
    const bool has_pos = has_def && PushTableField(L, "pos");
    for (int i = 0; i < 4; ++i) {
        params_[i] = given[i];
        if (has_pos && IsDefault(given[i])) params_[i] = static_cast<float>(LUA_GetIntAt(L, i + 1));
    }
    if (has_pos) lua_pop(L, 1);
    if (has_def) lua_pop(L, 1);
}

void CFX::StartFromSprite(int sprite, int kind) {
    char name[VID_FX_NAME_SIZE] = "";
    VID_GetFXName(name, sizeof name, sprite, kind);
    name_ = name;
    SetParams(-1000, -1000, -1000, -1000);
    Start();
}

// Kind 1 reads the definition again, kind 2 rewinds what is already loaded, and other kinds just
// store the parameters for the next start.
void CFX::SetParamsAndStart(float x, float y, float p3, float p4, int kind) {
    SetParams(x, y, p3, p4);
    if (kind == 1) Start();
    if (kind == 2) Restart();
}

void CFX::Start() {
    frames_on_ = false;
    pause_.clear();
    for (FXCurve* c : {&velocity_, &angle_, &hscale_, &vscale_, &color_a_, &color_r_, &color_g_, &color_b_})
        *c = FXCurve();
    modules_.clear();

    if (name_.compare(0, std::strlen(kCounterPrefix), kCounterPrefix) == 0) {
        int delay = 0, count = 0;
        ParseCounterName(name_, &delay, &count);
        SetFrames(count, delay);
        return;
    }
    // "no_fx" names the empty effect: nothing to read, and nothing to report.
    if (name_ == kNoFx) {
        stopflags_ = restarts_ = 0;
        lifetime_ = 0;
        Restart();
        return;
    }
    lua_State* L = INI_LuaState;
    if (!PushDefinition(L, name_)) {
        LOG_Message(LOG_ERROR, "CFX", "Start", "fx not found: %s", name_.c_str());
        return;
    }
    ReadDefinition(L);
    lua_pop(L, 1);
    Restart();
}

// Expects the definition on top of the Lua stack and leaves it there; each sub-table is pushed,
// read and popped before the next.
void CFX::ReadDefinition(lua_State* L) {
    stopflags_ = LUA_NumberToInt(LUA_GetFloatField(L, "stopflags"));
    restarts_ = LUA_NumberToInt(LUA_GetFloatField(L, "restarts"));
    lifetime_ = static_cast<float>(LUA_GetFloatField(L, "lifetime") * 0.001);
    if (PushTableField(L, "motion")) {
        std::unique_ptr<CFXMotionModule> module = CFXMotionFactory::Instance().Create(L);
        lua_pop(L, 1);
        if (module) {
            motion_ = std::move(module);
            motion_->Start(params_[0], params_[1], params_[2], params_[3]);
        }
    }
    if (PushTableField(L, "pause")) {
        pause_ = FX_ReadCurve(L).func;
        lua_pop(L, 1);
    }
    const std::pair<const char*, FXCurve*> curves[] = {
        {"velocity", &velocity_}, {"angle", &angle_},     {"hscale", &hscale_},   {"vscale", &vscale_},
        {"color_a", &color_a_},   {"color_r", &color_r_}, {"color_g", &color_g_}, {"color_b", &color_b_},
    };
    for (const auto& [key, curve] : curves) {
        // An absent key leaves the empty curve set by Start, for which the getters return their
        // fallback.
        if (!PushTableField(L, key)) continue;
        *curve = FX_ReadCurve(L);
        lua_pop(L, 1);
    }
    if (PushTableField(L, "additional_modules")) {
        const int n = static_cast<int>(lua_objlen(L, -1));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            if (lua_istable(L, -1)) {
                char name[200] = "";
                LUA_GetStringField(name, sizeof name, L, "name");
                if (PushTableField(L, "func")) {
                    FXCurve curve = FX_ReadCurve(L);
                    lua_pop(L, 1);
                    modules_.emplace(name, std::move(curve));  // a name given twice keeps its first curve
                }
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    if (PushTableField(L, "counter")) {
        LoadFrames(L);
        lua_pop(L, 1);
    }
}

void CFX::Restart() {
    time_ = 0;
    pause_clock_ = 0;
    restarts_left_ = restarts_;
    if (motion_) motion_->Start(params_[0], params_[1], params_[2], params_[3]);
    stopped_ = false;
}

// While a frame animation is on, frames_done_ takes the place of stopped_. Bit 1 of stopflags ends
// the effect by lifetime and bit 2 by the end of its motion; with 3, whichever comes first
// decides.
bool CFX::IsFinished() const {
    if (frames_on_ ? frames_done_ : stopped_) return true;
    if ((stopflags_ & 1) && time_ >= lifetime_) return true;
    if ((stopflags_ & 2) && motion_ && !motion_->IsMoving()) return true;
    return false;
}

bool CFX::Update(float dt) {
    if (dt == -1) dt = MAIN_Hge ? MAIN_Hge->Timer_GetDelta() : MAIN_FrameDelta * 0.001f;
    UpdateFrames();
    if (stopped_) return true;
    // An effect that has already ended with no restarts left returns false here, so an end by
    // lifetime or motion is reported as true in one call and not again.
    if (IsFinished() && restarts_left_ == 0) return false;
    // This clock gets the unscaled time: if the pause slowed it as well, a scale of 0 would hold
    // it still and the pause could not end.
    pause_clock_ += dt;
    if (pause_) dt *= pause_(pause_clock_);
    time_ += dt;
    if (motion_) motion_->Update(dt, GetVelocity());
    if (!IsFinished()) return false;
    if (restarts_left_ == 0) return true;
    // Restart refills restarts_left_, so the count is saved first. With restarts at 2 it goes 2,
    // 1, 0, which makes three runs; a negative count is left as it is and restarts without end.
    const int left = restarts_left_;
    Restart();
    restarts_left_ = left > 0 ? left - 1 : left;
    return false;
}

bool CFX::IsPaused() const { return pause_ && pause_(pause_clock_) == 0.0f; }

void CFX::SetDelay(float ms, float scale) {
    const float until = ms * 0.001f;
    // Two points share the time until, so the scale jumps to 1 instead of sloping. With 500 ms and
    // scale 0 the effect stands still for the first 0.5 s of pause_clock_, which counts from the
    // last Restart.
    pause_ = PieceLinearFuntion({{0, scale}, {until, scale}, {until, 1.0f}});
}

// Picks the curve's input: time for param 0, motion progress for param 1, otherwise 0. A period
// wraps it, so 2.5 with a period of 1 becomes 0.5.
float CFX::Evaluate(const FXCurve& curve, float fallback) const {
    if (!curve.func) return fallback;
    float t = 0;
    if (curve.param == 0) t = time_;
    if (curve.param == 1) t = motion_ ? motion_->GetProgress() : 0;
    if (curve.period > 0) t = std::fmod(t, curve.period);
    return curve.func(t);
}

float CFX::GetX() const { return motion_ ? motion_->GetX() : params_[0]; }
float CFX::GetY() const { return motion_ ? motion_->GetY() : params_[1]; }
float CFX::GetVelocity() const { return Evaluate(velocity_, 0); }
float CFX::GetAngle() const { return Evaluate(angle_, 0); }
float CFX::GetHScale() const { return Evaluate(hscale_, 1); }
// Falls back to the horizontal curve, so a definition with hscale alone scales evenly both ways.
float CFX::GetVScale() const { return vscale_.func ? Evaluate(vscale_, 1) : Evaluate(hscale_, 1); }
int CFX::GetAlpha() const { return static_cast<int>(Evaluate(color_a_, 255)); }
int CFX::GetRed() const { return static_cast<int>(Evaluate(color_r_, 255)); }
int CFX::GetGreen() const { return static_cast<int>(Evaluate(color_g_, 255)); }
int CFX::GetBlue() const { return static_cast<int>(Evaluate(color_b_, 255)); }

float CFX::GetModuleValue(const char* name) const {
    const auto it = modules_.find(name ? name : "");
    return it == modules_.end() ? 0.0f : Evaluate(it->second, 0);
}

// ---- frame animation ----

void CFX::LoadFrames(lua_State* L) {
    // The list is positional: eight settings, the random flag at 9, the default delay at 10 and,
    // if random, its upper bound at 11. Then come groups of frame and delay, or of frame, lowest
    // and highest delay when random.
    loop_mode_ = LUA_GetIntAt(L, 1);
    direction_ = LUA_GetIntAt(L, 2);
    first_ = LUA_GetIntAt(L, 3);
    last_ = LUA_GetIntAt(L, 4);
    start_frame_ = LUA_GetIntAt(L, 5);
    stop_frame_ = LUA_GetIntAt(L, 6);
    stop_count_ = LUA_GetIntAt(L, 7);
    steps_ = LUA_GetIntAt(L, 8);
    lua_rawgeti(L, -1, 9);
    // Lua treats the number 0 as true, so a numeric flag is compared with 0 instead of going
    // through lua_toboolean.
    const bool random = lua_isboolean(L, -1) ? lua_toboolean(L, -1) != 0
                                              : lua_isnumber(L, -1) && LUA_NumberToInt(lua_tonumber(L, -1)) != 0;
    lua_pop(L, 1);
    default_min_ = LUA_GetIntAt(L, 10);
    default_max_ = random ? LUA_GetIntAt(L, 11) : default_min_;
    for (int f = 0; f < FX_MAX_FRAMES; ++f) {
        min_delay_[f] = default_min_;
        max_delay_[f] = default_max_;
    }
    int pos = random ? 12 : 11;
    back_percent_ = 100;
    bool percent_read = false;
    for (int group = 0; group < FX_MAX_FRAMES; ++group) {
        double frame = 0;
        if (!NumberAt(L, pos, &frame)) break;
        const int f = LUA_NumberToInt(frame);
        // A frame number of 1000 or more is a marker, and the entry after it is the backward
        // percentage: a list ending in 3, 80, 1000, 50 gives frame 3 a delay of 80 and sets
        // back_percent_ to 50.
        if (f >= 1000) {
            double percent = 100;
            if (NumberAt(L, pos + 1, &percent)) back_percent_ = LUA_NumberToInt(percent);
            percent_read = true;
            break;
        }
        const int lo = LUA_GetIntAt(L, pos + 1);
        const int hi = random ? LUA_GetIntAt(L, pos + 2) : lo;
        // Moves on before the range check, so that a skipped group does not shift the reading of
        // those after it.
        pos += random ? 3 : 2;
        if (f < 0 || f >= FX_MAX_FRAMES) {
            LOG_Message(LOG_WARNING, "CFX", "LoadFrames", "frame %i of \"%s\" is outside 0..99: skipped", f,
                        name_.c_str());
            continue;
        }
        min_delay_[f] = lo;
        max_delay_[f] = hi;
    }
    if (!percent_read) {
        double percent = 100;
        if (NumberAt(L, pos, &percent)) back_percent_ = LUA_NumberToInt(percent);
    }
    current_ = start_frame_;
    frames_on_ = true;
    accumulated_ = 0;
    stop_hits_ = 0;
    frames_done_ = false;
    RollDelays();
}

// A count of 8 plays frames 0 to 7 forward and starts over at 0; with no stop frame set, the
// animation does not end by itself.
void CFX::SetFrames(int count, int delay_ms) {
    if (count > FX_MAX_FRAMES) {
        LOG_Message(LOG_WARNING, "CFX", "SetFrames", "%i frames asked for, %i used", count, FX_MAX_FRAMES);
        count = FX_MAX_FRAMES;
    }
    loop_mode_ = direction_ = 0;
    first_ = 0;
    last_ = count - 1;
    start_frame_ = current_ = 0;
    stop_frame_ = FX_NO_STOP_FRAME;
    stop_count_ = 0;
    steps_ = 1;
    back_percent_ = 100;
    default_min_ = default_max_ = delay_ms;
    for (int f = 0; f < FX_MAX_FRAMES; ++f) min_delay_[f] = max_delay_[f] = delay_[f] = delay_ms;
    accumulated_ = stop_hits_ = 0;
    frames_done_ = false;
    frames_on_ = true;
    RollDelays();
}

// SetFrames resets the whole animation, so it has to run before the other settings are stored. A
// start or stop frame outside the count is ignored.
void CFX::SetFramesEx(int loop_mode, int direction, int first, int delay_ms, int start, int stop_frame,
                      int stop_count, int count, int steps) {
    SetFrames(count, delay_ms);
    if (start >= 0 && start <= count - 1) current_ = start;
    direction_ = direction;
    if (stop_frame >= 0 && stop_frame <= count - 1) {
        stop_frame_ = stop_frame;
        stop_count_ = stop_count;
        stop_hits_ = 0;
    }
    loop_mode_ = loop_mode;
    first_ = first;
    steps_ = steps;
}

// UpdateFrames calls this after a turn at either end, once direction_ has its new value, so the
// backward run gets its own speed: at 50 percent a delay of 80 becomes 40.
void CFX::RollDelays() {
    for (int f = 0; f < FX_MAX_FRAMES; ++f) {
        int d = CAL_Random(min_delay_[f], max_delay_[f] + 1);
        if (direction_ == 1 && back_percent_ != 100) d = d * back_percent_ / 100;
        // A delay below 1 ms would never let the counter catch up with the clock.
        delay_[f] = d < 1 ? 1 : d;
    }
}

int CFX::DelayOf(int frame) const { return (frame >= 0 && frame < FX_MAX_FRAMES) ? delay_[frame] : delay_[0]; }

// Spends the gathered milliseconds frame by frame and keeps the rest. With delays of 50 and 120
// gathered, two advances leave 20; exactly 50 is not yet enough for one.
void CFX::UpdateFrames() {
    if (!frames_on_ || frames_done_) return;
    accumulated_ += MAIN_FrameDelta;
    if (accumulated_ <= DelayOf(current_)) return;
    int k;
    do {
        k = current_;
        accumulated_ -= DelayOf(k);
        for (int s = 0; s < steps_; ++s) {
            if (direction_ == 0) {
                if (++current_ > last_) {
                    // Mode 0 wraps round. Mode 1 turns back and steps past the end frame so that
                    // it is not shown twice: frames 0 to 3 run 0, 1, 2, 3, 2, 1, 0, 1.
                    if (loop_mode_ == 0) current_ = first_;
                    else if (loop_mode_ == 1) direction_ = 1, current_ = last_ - 1;
                    RollDelays();
                }
            } else {
                if (--current_ < first_) {
                    if (loop_mode_ == 0) current_ = last_;
                    else if (loop_mode_ == 1) direction_ = 0, current_ = first_ + 1;
                    RollDelays();
                }
            }
            // Counts arrivals at the stop frame, checked after each single step so that larger
            // strides cannot jump over it. With stop_count_ at 2 the second arrival ends the
            // animation.
            if (stop_frame_ != FX_NO_STOP_FRAME && current_ == stop_frame_ && ++stop_hits_ >= stop_count_) {
                frames_done_ = true;
                return;
            }
        }
    } while (accumulated_ > DelayOf(k));
}

// A frame outside first_ to last_ is ignored. The time already gathered is kept, so the new frame
// may be shown for less than its full delay.
void CFX::SetFrame(int frame) {
    if (frames_on_ && frame >= first_ && frame <= last_) current_ = frame;
}
