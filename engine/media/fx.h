// Effects: one running animation bound to a definition of the FX table. It
// has its own clock in seconds, a pause curve that scales the clock, eight
// property curves (velocity, angle, scales, colour) and named extra curves,
// an optional motion module, an optional frame animation on the engine's
// frame time in milliseconds, a lifetime, stop conditions and restarts.
#pragma once

#include <boost/function.hpp>

#include <map>
#include <memory>
#include <string>

#include "engine/media/fx_curve.h"
#include "engine/media/fx_motion.h"

struct lua_State;

constexpr int FX_MAX_FRAMES = 100;
constexpr int FX_NO_STOP_FRAME = -10000;

class CFX {
public:
    CFX();
    ~CFX();
    // Copies carry their own motion module.
    CFX(const CFX& other);
    CFX& operator=(const CFX& other);

    void StartByName(const char* name, float x, float y, float p3, float p4);
    void SetParams(float x, float y, float p3, float p4);
    void Start();
    void Reload() { Start(); }
    void StartFromSprite(int sprite, int kind);
    void SetParamsAndStart(float x, float y, float p3, float p4, int kind);
    void Restart();
    void Stop() { stopped_ = true; }
    // dt in seconds; -1 takes the engine's frame time.
    bool Update(float dt = -1);
    bool IsFinished() const;
    bool IsPaused() const;
    void SetDelay(float ms, float scale);

    float GetX() const;
    float GetY() const;
    float GetVelocity() const;
    float GetAngle() const;
    float GetHScale() const;
    float GetVScale() const;
    int GetAlpha() const;
    int GetRed() const;
    int GetGreen() const;
    int GetBlue() const;
    float GetModuleValue(const char* name) const;
    int GetCounter() const { return GetFrame(); }

    // Frame animation.
    void LoadFrames(lua_State* L);  // the counter array on the top of the stack
    void SetFrames(int count, int delay_ms);
    void SetFramesEx(int loop_mode, int direction, int first, int delay_ms, int start, int stop_frame, int stop_count,
                     int count, int steps);
    void UpdateFrames();
    void RollDelays();
    int GetFrame() const { return frames_on_ ? current_ : 0; }
    void SetFrame(int frame);
    bool HasFrames() const { return frames_on_; }
    bool IsFramesFinished() const { return frames_done_; }
    void ResetFrames() { frames_on_ = false; }

    const std::string& Name() const { return name_; }
    float Time() const { return time_; }
    int RestartsLeft() const { return restarts_left_; }
    bool IsStopped() const { return stopped_; }
    const CFXMotionModule* Motion() const { return motion_.get(); }

private:
    float Evaluate(const FXCurve& curve, float fallback) const;
    void ReadDefinition(lua_State* L);
    int DelayOf(int frame) const;

    // frame animation
    bool frames_on_ = false;
    int min_delay_[FX_MAX_FRAMES];
    int max_delay_[FX_MAX_FRAMES];
    int delay_[FX_MAX_FRAMES];
    int default_min_ = 0, default_max_ = 0;
    int loop_mode_ = 0, direction_ = 0;
    int first_ = 0, last_ = 0, start_frame_ = 0, current_ = 0;
    int stop_frame_ = FX_NO_STOP_FRAME, stop_count_ = 0;
    int steps_ = 1, back_percent_ = 100;
    int accumulated_ = 0, stop_hits_ = 0;
    bool frames_done_ = false;

    std::unique_ptr<CFXMotionModule> motion_;
    boost::function<float(float)> pause_;
    FXCurve velocity_, angle_, hscale_, vscale_, color_a_, color_r_, color_g_, color_b_;
    std::map<std::string, FXCurve> modules_;
    std::string name_;
    float time_ = 0;
    float pause_clock_ = 0;
    float lifetime_ = 0;
    int restarts_ = 0;
    int restarts_left_ = 0;
    float params_[4] = {0, 0, 0, 0};
    int stopflags_ = 0;
    bool stopped_ = true;
};
