// Particle systems: the file loader, the fixed-step simulation and drawing.
#include "platform/hge/hge_particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>

#include "platform/os/os.h"

// ---------------------------------------------------------------------------
// Particle file format
//
// Plain text, one setting per line: a key and its numbers separated by
// spaces or tabs. '#' starts a comment that runs to the end of the line;
// blank lines are ignored. An unknown key, a key given twice, a missing or
// extra number, a number that does not read as a whole or a value out of
// range makes the file fail with its line number. Keys left out keep their
// defaults. Keys marked "min max" also accept one number for both.
//
//   key             numbers          default    meaning
//   emission        n                0          particles per second (>= 0)
//   lifetime        s                -1         seconds of emission; -1 until stopped
//   particle_life   min max          1 1        seconds each particle lives (>= 0)
//   direction       deg              0          0 points right, 90 down the screen
//   spread          deg              0          full width of the cone (0..360)
//   relative        0|1              0          direction counts from the emitter's motion
//   speed           min max          0 0        px/s
//   gravity         min max          0 0        px/s², +y is down
//   radial          min max          0 0        px/s², + pushes away from the emitter
//   tangential      min max          0 0        px/s², + turns clockwise on screen
//   size_start      f                1          sprite scale at birth
//   size_end        f                1          sprite scale at death
//   size_var        0..1             0          birth value start + (end - start) * rand(0, var)
//   spin_start      rad/s            0          rotation speed at birth
//   spin_end        rad/s            0          rotation speed at death
//   spin_var        0..1             0          as size_var
//   color_start     a r g b          255 x4     0..255 each
//   color_end       a r g b          255 x4
//   color_var       0..1             0          as size_var, for r g b
//   alpha_var       0..1             0          as size_var, for a
//
// Sprite, blend and update rate are not in the file: the caller gives them.
// ---------------------------------------------------------------------------

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;

// One key: how many numbers it takes and where they go.
struct KeyRule {
    const char* key;
    int min_count, max_count;
    float lo, hi;  // allowed range of every number
    std::function<void(HgeParticleInfo&, const std::vector<float>&)> apply;
};

// Keys of "min max" pairs; one number sets both.
KeyRule Pair(const char* key, float HgeParticleInfo::*lo_field, float HgeParticleInfo::*hi_field, float lo,
             float hi) {
    return {key, 1, 2, lo, hi, [=](HgeParticleInfo& p, const std::vector<float>& v) {
                p.*lo_field = v[0];
                p.*hi_field = v.size() > 1 ? v[1] : v[0];
            }};
}

KeyRule Single(const char* key, float HgeParticleInfo::*field, float lo, float hi) {
    return {key, 1, 1, lo, hi, [=](HgeParticleInfo& p, const std::vector<float>& v) { p.*field = v[0]; }};
}

KeyRule Color(const char* key, HgeColor HgeParticleInfo::*field) {
    return {key, 4, 4, 0, 255, [=](HgeParticleInfo& p, const std::vector<float>& v) {
                p.*field = HgeColor(v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f, v[0] / 255.0f);
            }};
}

const std::vector<KeyRule>& Rules() {
    constexpr float kBig = 1e9f;
    using I = HgeParticleInfo;
    static const std::vector<KeyRule> rules = {
        Single("emission", &I::emission, 0, kBig),
        Single("lifetime", &I::lifetime, -1, kBig),
        Pair("particle_life", &I::particle_life_min, &I::particle_life_max, 0, kBig),
        Single("direction", &I::direction, -kBig, kBig),
        Single("spread", &I::spread, 0, 360),
        {"relative", 1, 1, 0, 1, [](I& p, const std::vector<float>& v) { p.relative = v[0] != 0; }},
        Pair("speed", &I::speed_min, &I::speed_max, -kBig, kBig),
        Pair("gravity", &I::gravity_min, &I::gravity_max, -kBig, kBig),
        Pair("radial", &I::radial_min, &I::radial_max, -kBig, kBig),
        Pair("tangential", &I::tangential_min, &I::tangential_max, -kBig, kBig),
        Single("size_start", &I::size_start, -kBig, kBig),
        Single("size_end", &I::size_end, -kBig, kBig),
        Single("size_var", &I::size_var, 0, 1),
        Single("spin_start", &I::spin_start, -kBig, kBig),
        Single("spin_end", &I::spin_end, -kBig, kBig),
        Single("spin_var", &I::spin_var, 0, 1),
        Color("color_start", &I::color_start),
        Color("color_end", &I::color_end),
        Single("color_var", &I::color_var, 0, 1),
        Single("alpha_var", &I::alpha_var, 0, 1),
    };
    return rules;
}

// A whole token as a finite number; "1.5x", "nan" and "" are not numbers.
bool ReadNumber(const std::string& token, float* out) {
    char* end = nullptr;
    const float v = std::strtof(token.c_str(), &end);
    if (token.empty() || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

std::string FormatNumber(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// Frees what the resource loader handed out, on every path.
struct ResourceDeleter {
    HGE* hge;
    void operator()(void* data) const { hge->Resource_Free(data); }
};

}  // namespace

bool HgeParticleSystem::Parse(const std::string& text, const std::string& name, HgeParticleInfo* info,
                              std::string* error) {
    HgeParticleInfo parsed;
    std::set<std::string> seen;
    auto fail = [&](int line, const std::string& why) {
        if (error) *error = name + ":" + std::to_string(line) + ": " + why;
        return false;
    };
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        const auto& rules = Rules();
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const KeyRule& r) { return key == r.key; });
        if (rule == rules.end()) return fail(number, "unknown key \"" + key + "\"");
        if (!seen.insert(key).second) return fail(number, "\"" + key + "\" is given twice");
        std::vector<float> values;
        for (std::string word; words >> word;) {
            float v;
            if (!ReadNumber(word, &v)) return fail(number, "\"" + key + "\": \"" + word + "\" is not a number");
            if (v < rule->lo || v > rule->hi)
                return fail(number, "\"" + key + "\": " + word + " is outside " + FormatNumber(rule->lo) + ".." +
                                        FormatNumber(rule->hi));
            values.push_back(v);
        }
        const int n = static_cast<int>(values.size());
        if (n < rule->min_count || n > rule->max_count) {
            const std::string want = rule->min_count == rule->max_count
                                         ? std::to_string(rule->min_count)
                                         : std::to_string(rule->min_count) + " or " + std::to_string(rule->max_count);
            return fail(number, "\"" + key + "\" takes " + want + " number(s), not " + std::to_string(n));
        }
        rule->apply(parsed, values);
        // Values that only make sense together are checked where they are given.
        if (key == "lifetime" && values[0] != -1 && values[0] <= 0)
            return fail(number, "\"lifetime\" is -1 (until stopped) or above 0");
        if (n == 2 && values[0] > values[1]) return fail(number, "\"" + key + "\": min is above max");
    }
    *info = parsed;
    return true;
}

std::unique_ptr<HgeParticleSystem> HgeParticleSystem::Load(const std::string& file, HgeSprite* sprite, float fps,
                                                           std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (!(fps > 0)) return fail("particle file \"" + file + "\": fps must be above 0");
    HGE* hge = hgeCreate(HGE_INTERFACE_VERSION);
    std::uint32_t size = 0;
    std::unique_ptr<void, ResourceDeleter> data(hge->Resource_Load(file.c_str(), &size), ResourceDeleter{hge});
    if (!data) return fail("particle file \"" + file + "\" cannot be read");
    HgeParticleInfo info;
    if (!Parse(std::string(static_cast<const char*>(data.get()), size), file, &info, error)) return nullptr;
    return std::make_unique<HgeParticleSystem>(info, sprite, fps);
}

HgeParticleSystem::HgeParticleSystem(const HgeParticleInfo& info, HgeSprite* sprite, float fps)
    : info_(info), sprite_(sprite), fps_(fps), rng_(os::RandomSeed()) {}

std::unique_ptr<HgeParticleSystem> HgeParticleSystem::Clone(float fps) const {
    return std::make_unique<HgeParticleSystem>(info_, sprite_, fps);
}

void HgeParticleSystem::FireAt(float x, float y) {
    Stop(false);
    MoveTo(x, y, false);  // a stopped emitter moves without a trail
    Fire();
}

void HgeParticleSystem::Fire() { age_ = info_.lifetime == -1 ? kAgeEndless : 0; }

void HgeParticleSystem::Stop(bool kill) {
    age_ = kAgeStopped;
    if (kill) particles_.clear();
}

void HgeParticleSystem::MoveTo(float x, float y, bool move_particles) {
    if (move_particles) {
        const float dx = x - x_, dy = y - y_;
        for (Particle& p : particles_) p.x += dx, p.y += dy;
        prev_x_ += dx, prev_y_ += dy;
    } else if (age_ == kAgeStopped) {
        prev_x_ = x, prev_y_ = y;
    }
    // Otherwise the last step's position stays, so the next step spreads its
    // particles over the whole way travelled since then.
    x_ = x, y_ = y;
}

void HgeParticleSystem::Update(float t) {
    if (!(fps_ > 0) || !(t > 0)) return;
    const double step = 1.0 / fps_;
    time_owed_ += t;
    if (time_owed_ < step) return;
    // One step a call whatever the time: the engine calls once a frame with
    // milliseconds and relies on exactly one step for any non-empty frame.
    Step(static_cast<float>(step));
    time_owed_ = std::fmod(time_owed_ - step, step);
}

float HgeParticleSystem::Rand(float lo, float hi) {
    if (!(lo < hi)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void HgeParticleSystem::Step(float dt) {
    // Existing particles first, so newborn ones start exactly on the emitter.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            p = particles_.back();  // order does not matter; keep removal cheap
            particles_.pop_back();
            continue;
        }
        float rx = p.x - x_, ry = p.y - y_;
        const float dist = std::sqrt(rx * rx + ry * ry);
        if (dist > 0) rx /= dist, ry /= dist;
        else rx = ry = 0;  // on the emitter: no direction to push along
        // Tangential is the radial direction turned a quarter clockwise (y down).
        const float ax = rx * p.radial - ry * p.tangential;
        const float ay = ry * p.radial + rx * p.tangential + p.gravity;
        p.vx += ax * dt, p.vy += ay * dt;
        p.x += p.vx * dt, p.y += p.vy * dt;
        p.rot += p.spin * dt;
        p.spin += p.spin_delta * dt;
        p.size += p.size_delta * dt;
        p.color = p.color + p.color_delta * dt;
        ++i;
    }

    const float mx = x_ - prev_x_, my = y_ - prev_y_;
    if (mx != 0 || my != 0) motion_angle_ = std::atan2(my, mx);
    if (age_ != kAgeStopped) {
        // Whole particles now, the fraction later, so any rate comes out
        // right on average; the tiny bias keeps sums like 0.6 x 5 at 3.
        const double owed = static_cast<double>(info_.emission) * dt + emission_owed_;
        const double whole = std::floor(owed + 1e-6);
        emission_owed_ = std::max(0.0, owed - whole);
        Spawn(static_cast<int>(whole), motion_angle_);
    }
    prev_x_ = x_, prev_y_ = y_;

    // The emitter ages after it emitted, so a lifetime of k steps emits in
    // exactly k steps; the slack absorbs rounding in sums of 1/fps.
    if (age_ >= 0) {
        age_ += dt;
        if (info_.lifetime > 0 && age_ >= info_.lifetime - dt * 1e-3f) age_ = kAgeStopped;
    }
}

void HgeParticleSystem::Spawn(int count, float motion_angle) {
    const HgeParticleInfo& in = info_;
    const float base = in.direction * kDegToRad + (in.relative ? motion_angle : 0.0f);
    const float half_spread = in.spread * kDegToRad / 2;
    for (int n = 0; n < count && particles_.size() < static_cast<std::size_t>(kMaxParticles); ++n) {
        Particle p{};
        // Along the way the emitter came since the last step: a moving
        // emitter leaves an even trail rather than clumps.
        const float along = Rand(0, 1);
        p.x = prev_x_ + (x_ - prev_x_) * along;
        p.y = prev_y_ + (y_ - prev_y_) * along;
        p.life = Rand(in.particle_life_min, in.particle_life_max);
        const float angle = base + Rand(-half_spread, half_spread);
        const float speed = Rand(in.speed_min, in.speed_max);
        p.vx = std::cos(angle) * speed, p.vy = std::sin(angle) * speed;
        p.gravity = Rand(in.gravity_min, in.gravity_max);
        p.radial = Rand(in.radial_min, in.radial_max);
        p.tangential = Rand(in.tangential_min, in.tangential_max);
        // Each value starts part of the way to its end and reaches the end
        // exactly when the particle dies.
        const float inv_life = p.life > 0 ? 1 / p.life : 0;
        p.size = in.size_start + (in.size_end - in.size_start) * Rand(0, in.size_var);
        p.size_delta = (in.size_end - p.size) * inv_life;
        p.spin = in.spin_start + (in.spin_end - in.spin_start) * Rand(0, in.spin_var);
        p.spin_delta = (in.spin_end - p.spin) * inv_life;
        const HgeColor span = in.color_end - in.color_start;
        const float cv = Rand(0, in.color_var), av = Rand(0, in.alpha_var);
        p.color = HgeColor(in.color_start.r + span.r * cv, in.color_start.g + span.g * cv,
                           in.color_start.b + span.b * cv, in.color_start.a + span.a * av);
        p.color_delta = (in.color_end - p.color) * inv_life;
        particles_.push_back(p);
    }
}

void HgeParticleSystem::Render() {
    if (!sprite_ || particles_.empty()) return;
    // The sprite is shared with other systems and code: put its colours back.
    std::uint32_t saved[4];
    for (int c = 0; c < 4; ++c) saved[c] = sprite_->GetColor(c);
    for (const Particle& p : particles_) {
        sprite_->SetColor(p.color.GetHWColor());
        sprite_->RenderEx(p.x + tx_, p.y + ty_, p.rot, p.size);
    }
    for (int c = 0; c < 4; ++c) sprite_->SetColor(saved[c], c);
}
