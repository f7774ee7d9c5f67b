// Particle systems: one emitter with its own parameters, up to 500 live
// particles, a fixed update rate and its own random generator. The
// parameters come from a small text file (format beside the loader).
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/hge/hge_objects.h"

// Emitter and particle parameters, in the units of the text file. Angles
// are degrees here (0 points right, 90 down the screen); spin is radians/s.
struct HgeParticleInfo {
    float emission = 0;            // particles per second
    float lifetime = -1;           // seconds of emission; -1: until stopped
    float particle_life_min = 1, particle_life_max = 1;  // seconds
    float direction = 0;           // degrees
    float spread = 0;              // degrees, full width around the direction
    bool relative = false;         // direction is measured from the emitter's motion
    float speed_min = 0, speed_max = 0;            // px/s
    float gravity_min = 0, gravity_max = 0;        // px/s², +y is down
    float radial_min = 0, radial_max = 0;          // px/s², away from the emitter
    float tangential_min = 0, tangential_max = 0;  // px/s², clockwise on screen
    float size_start = 1, size_end = 1, size_var = 0;  // sprite scale
    float spin_start = 0, spin_end = 0, spin_var = 0;  // radians/s
    HgeColor color_start{1, 1, 1, 1}, color_end{1, 1, 1, 1};  // 0..1 per channel
    float color_var = 0, alpha_var = 0;
};

class HgeParticleSystem {
public:
    static constexpr int kMaxParticles = 500;
    // Ages GetAge() reports besides seconds.
    static constexpr float kAgeStopped = -2;
    static constexpr float kAgeEndless = -1;

    // Reads a particle file through the interface's resource loader (so "\"
    // separators work). nullptr on an unreadable file or a bad line, with the
    // reason in *error (when given) naming the file and the line.
    static std::unique_ptr<HgeParticleSystem> Load(const std::string& file, HgeSprite* sprite, float fps,
                                                   std::string* error);
    // Parses the text of a particle file; `name` only labels the errors.
    static bool Parse(const std::string& text, const std::string& name, HgeParticleInfo* info,
                      std::string* error);

    // The sprite is not owned and must outlive the system. An fps that is
    // not above 0 never takes a step.
    HgeParticleSystem(const HgeParticleInfo& info, HgeSprite* sprite, float fps);

    // A new system with these parameters and sprite at another rate: no
    // particles, emitter off, a fresh random sequence.
    std::unique_ptr<HgeParticleSystem> Clone(float fps) const;

    // Restarts the emitter at (x, y) without a trail from the old spot.
    void FireAt(float x, float y);
    // Restarts the emitter where it is: age 0, or endless for lifetime -1.
    void Fire();
    // Emitter off; with kill the live particles go too.
    void Stop(bool kill = false);
    // With move_particles everything shifts together; without, only the
    // emitter moves and the next step spawns along the way it travelled.
    void MoveTo(float x, float y, bool move_particles = false);
    // An offset for drawing only; the simulation does not see it.
    void Transpose(float dx, float dy) { tx_ = dx, ty_ = dy; }

    // Adds t to the time owed; once a whole step (1/fps) is owed, takes
    // exactly one step and keeps less than a step owed. The engine hands
    // milliseconds here, so every frame with time in it is one step.
    void Update(float t);
    // Draws each live particle with the sprite, in its own colour, size and
    // rotation. The sprite's blend is used as it is; its colour is restored.
    void Render();

    void Seed(unsigned seed) { rng_.seed(seed); }

    int GetParticlesAlive() const { return static_cast<int>(particles_.size()); }
    // kAgeStopped, kAgeEndless, or seconds since the emitter was fired.
    float GetAge() const { return age_; }
    void GetPosition(float* x, float* y) const { *x = x_, *y = y_; }
    float GetFps() const { return fps_; }
    HgeSprite* GetSprite() const { return sprite_; }

    // Parameter changes affect this system only.
    void SetEmission(float per_second) { info_.emission = per_second; }
    float GetEmission() const { return info_.emission; }
    float GetLifetime() const { return info_.lifetime; }
    const HgeParticleInfo& Info() const { return info_; }
    void SetInfo(const HgeParticleInfo& info) { info_ = info; }

    // Live particles, for inspection.
    struct Particle {
        float x, y;
        float vx, vy;
        float gravity, radial, tangential;
        float rot, spin, spin_delta;
        float size, size_delta;
        HgeColor color, color_delta;
        float age, life;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

private:
    void Step(float dt);
    void Spawn(int count, float motion_angle);
    float Rand(float lo, float hi);

    HgeParticleInfo info_;
    HgeSprite* sprite_;
    float fps_;
    std::mt19937 rng_;
    std::vector<Particle> particles_;
    float age_ = kAgeStopped;
    double time_owed_ = 0;      // time handed to Update not yet stepped
    double emission_owed_ = 0;  // fraction of a particle carried to the next step
    float x_ = 0, y_ = 0;
    float prev_x_ = 0, prev_y_ = 0;  // emitter position at the last step
    float motion_angle_ = 0;         // radians, the last direction the emitter moved
    float tx_ = 0, ty_ = 0;
};
