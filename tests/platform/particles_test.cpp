// Particle systems without a window: emission counts, the fixed step, the
// emitter's moves and stops, particle motion and ageing, copies, and the
// particle file loader on real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/hge/hge_particles.h"
#include "tests/support/test_support.h"

namespace {

// A step of fps 4 is 0.25 s, exact in binary, so ages and sums stay exact.
constexpr float kFps = 4;

// A life of 100 s outlasts the longest run here (200 steps of 0.25 s, 50 s), so the alive count
// equals the number ever born. With no speed set, these particles stand still where they spawn.
HgeParticleInfo LongLived(float emission) {
    HgeParticleInfo in;
    in.emission = emission;
    in.particle_life_min = in.particle_life_max = 100;
    return in;
}

class ParticleTest : public ::testing::Test {
protected:
    // The system holds the address of the fixture's sprite, so it must not outlive the test. The
    // fixed seed makes the random draws repeat from run to run, which the tests that check how far
    // values spread rely on.
    HgeParticleSystem Make(const HgeParticleInfo& in, float fps = kFps) {
        HgeParticleSystem ps(in, &sprite_, fps);
        ps.Seed(7);
        return ps;
    }
    // Update takes at most one step per call and 16 is more than a step at every positive rate
    // used here, so n calls make exactly n steps whatever the fps.
    static void Steps(HgeParticleSystem& ps, int n) {
        for (int i = 0; i < n; ++i) ps.Update(16);  // a frame of 16 ms, as the engine hands it
    }
    HgeSprite sprite_{0, 0, 0, 4, 4};
};

using ParticleEmission = ParticleTest;
using ParticleStep = ParticleTest;
using ParticleEmitter = ParticleTest;
using ParticleMotion = ParticleTest;
using ParticleCopy = ParticleTest;

// At 7 a second and 3 fps each step owes 2.33 particles: the first step makes 2, and after the
// third the carried fractions have added up to all 7. Dropping the fraction would give only 6.
TEST_F(ParticleEmission, WholeParticlesPerStepWithTheFractionCarried) {
    const struct {
        float emission, fps;
        int steps, want;
    } cases[] = {
        {100, 50, 50, 100},   // 2 a step
        {30, 50, 50, 30},     // 0.6 a step: the fraction must carry over
        {25, 50, 3, 1},       // 0.5 a step: the second step makes the first
        {7, 3, 1, 2},         // 2.33: the rest waits
        {7, 3, 3, 7},
        {1000, 10, 1, 100},
        {0, 50, 20, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.emission) + "/s at " + std::to_string(k.fps) + " fps, " +
                     std::to_string(k.steps) + " steps");
        // A new system for each case, so no fraction or particle is left over from the case
        // before.
        HgeParticleSystem ps = Make(LongLived(k.emission), k.fps);
        ps.FireAt(0, 0);
        Steps(ps, k.steps);
        EXPECT_EQ(ps.GetParticlesAlive(), k.want);
    }
}

TEST_F(ParticleEmission, NoMoreThan500Alive) {
    // 100000 a second at 4 fps owes 25000 particles in the first step alone, far above the limit.
    HgeParticleSystem ps = Make(LongLived(100000));
    ps.FireAt(0, 0);
    Steps(ps, 1);
    EXPECT_EQ(ps.GetParticlesAlive(), HgeParticleSystem::kMaxParticles);
    // The pool is already full, so further steps must neither grow it nor replace what is there
    // with a larger count.
    Steps(ps, 3);
    // The literal pins the value of the limit, which comparing with kMaxParticles alone would not.
    EXPECT_EQ(ps.GetParticlesAlive(), 500);
    EXPECT_EQ(ps.Particles().size(), 500u);
}

TEST_F(ParticleEmission, TheSystemLifetimeEndsEmission) {
    HgeParticleInfo in = LongLived(100);
    in.lifetime = 0.5f;
    HgeParticleSystem ps = Make(in, 50);  // 25 steps of 2 particles
    ps.FireAt(0, 0);
    EXPECT_FLOAT_EQ(ps.GetAge(), 0);
    Steps(ps, 24);
    EXPECT_EQ(ps.GetParticlesAlive(), 48);
    // A step of 0.02 s is not exact in binary, so the summed age of 24 steps is compared with a
    // tolerance.
    EXPECT_NEAR(ps.GetAge(), 0.48f, 1e-4f);
    // The 25th step reaches 0.5 s. It still emits its 2 particles, and only then does the age turn
    // to the stopped mark.
    Steps(ps, 1);
    EXPECT_EQ(ps.GetParticlesAlive(), 50);
    EXPECT_EQ(ps.GetAge(), HgeParticleSystem::kAgeStopped);
    Steps(ps, 30);
    EXPECT_EQ(ps.GetParticlesAlive(), 50);  // the particles live on

    ps.Fire();  // a restart emits for another lifetime
    Steps(ps, 25);
    // Fire keeps the 50 particles already alive and adds 25 steps of 2, which makes 100.
    EXPECT_EQ(ps.GetParticlesAlive(), 100);
}

TEST_F(ParticleEmission, EndlessUntilStopped) {
    // 4 a second at 4 fps is one particle a step, so 200 steps give 200, below the limit of 500
    // and within the particles' life.
    HgeParticleSystem ps = Make(LongLived(4));
    EXPECT_EQ(ps.GetAge(), HgeParticleSystem::kAgeStopped);  // a new system is off
    Steps(ps, 3);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    ps.FireAt(0, 0);
    EXPECT_EQ(ps.GetAge(), HgeParticleSystem::kAgeEndless);
    Steps(ps, 200);
    EXPECT_EQ(ps.GetAge(), HgeParticleSystem::kAgeEndless);
    EXPECT_EQ(ps.GetParticlesAlive(), 200);
}

// A particle is born with age 0 and first ages in the step after. One born in step 1 reaches age 1
// in step 5 and is removed there, while step 5 bears another. After step 10 those of steps 7 to 10
// remain.
TEST_F(ParticleEmission, ParticlesDieAtTheEndOfTheirLife) {
    HgeParticleInfo in;
    in.emission = 4;  // one a step
    in.particle_life_min = in.particle_life_max = 1;  // four steps
    HgeParticleSystem ps = Make(in);
    ps.FireAt(0, 0);
    Steps(ps, 10);
    EXPECT_EQ(ps.GetParticlesAlive(), 4);  // steady: one born, one dies
    // The comparison is strict: a particle whose age equals its life is already gone.
    for (const auto& p : ps.Particles()) EXPECT_LT(p.age, p.life);
}

TEST_F(ParticleStep, OneStepPerCallOnceAStepIsOwed) {
    // Each case: the times handed to Update at 4 fps and the steps each
    // call must take (seen as one new particle per step).
    const struct {
        const char* name;
        std::vector<float> times;
        std::vector<int> steps;
    } cases[] = {
        {"16 ms frame", {16}, {1}},
        {"empty frame", {0}, {0}},
        {"negative time", {-5}, {0}},
        {"less than a step", {0.1f}, {0}},
        {"two halves", {0.125f, 0.125f}, {0, 1}},
        {"a long frame is still one step", {1000, 0.1f}, {1, 0}},
        {"the rest carries", {0.3f, 0.2f, 0.2f}, {1, 1, 0}},
        {"frames in a row", {16, 0, 16, 16}, {1, 0, 1, 1}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Emission equal to the rate gives one particle a step, so the number of births is the
        // number of steps.
        HgeParticleSystem ps = Make(LongLived(kFps));
        ps.FireAt(0, 0);
        for (std::size_t i = 0; i < k.times.size(); ++i) {
            // The difference counts births only because no particle dies during a case.
            const int before = ps.GetParticlesAlive();
            ps.Update(k.times[i]);
            EXPECT_EQ(ps.GetParticlesAlive() - before, k.steps[i]) << "call " << i;
        }
    }
}

// A rate of 0 or below has no usable step length. The system can still be fired, but no update may
// emit anything.
TEST_F(ParticleStep, ANonPositiveRateNeverSteps) {
    for (float fps : {0.0f, -10.0f}) {
        HgeParticleSystem ps = Make(LongLived(100), fps);
        ps.FireAt(0, 0);
        Steps(ps, 5);
        EXPECT_EQ(ps.GetParticlesAlive(), 0) << fps;
    }
}

TEST_F(ParticleEmitter, StopWithKillEmptiesAndWithoutLetsThemLiveOut) {
    HgeParticleInfo in;
    in.emission = 4;
    in.particle_life_min = in.particle_life_max = 1;
    HgeParticleSystem ps = Make(in);

    ps.FireAt(0, 0);
    Steps(ps, 2);
    // The two particles were born in steps 1 and 2. They reach their life of 1 s in steps 5 and 6,
    // the third and fourth after the stop, so the counts read before each step are 2, 2, 2, 1 and
    // then 0.
    ps.Stop(false);
    EXPECT_EQ(ps.GetAge(), HgeParticleSystem::kAgeStopped);
    std::vector<int> alive;
    for (int i = 0; i < 4; ++i) {
        alive.push_back(ps.GetParticlesAlive());
        Steps(ps, 1);
    }
    alive.push_back(ps.GetParticlesAlive());
    EXPECT_EQ(alive, (std::vector<int>{2, 2, 2, 1, 0}));

    ps.FireAt(0, 0);
    Steps(ps, 3);
    ps.Stop(true);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    // Steps after the kill show that the emitter is off as well as emptied.
    Steps(ps, 3);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
}

TEST_F(ParticleEmitter, MoveToShiftsTheParticlesOnlyWhenAsked) {
    // 8 a second at 4 fps is two particles a step, so three steps give the 6 checked below.
    HgeParticleSystem ps = Make(LongLived(8));
    ps.FireAt(10, 10);
    Steps(ps, 3);
    ps.Stop(false);
    // This must be a copy, not a reference, since MoveTo changes the particles in place.
    const auto before = ps.Particles();
    ASSERT_EQ(before.size(), 6u);

    // The shift is the emitter's own displacement, (30 - 10, 50 - 10), so each particle moves by
    // (20, 40) and not to the new position.
    ps.MoveTo(30, 50, true);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(ps.Particles()[i].x, before[i].x + 20);
        EXPECT_FLOAT_EQ(ps.Particles()[i].y, before[i].y + 40);
    }
    float x, y;
    ps.GetPosition(&x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 50);

    // Without the flag only the emitter moves: the particles keep the (20, 40) of the first move
    // and gain nothing from this one.
    ps.MoveTo(-100, 0, false);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(ps.Particles()[i].x, before[i].x + 20);
        EXPECT_FLOAT_EQ(ps.Particles()[i].y, before[i].y + 40);
    }
}

TEST_F(ParticleEmitter, MovingARunningEmitterSpawnsAlongTheWay) {
    HgeParticleSystem ps = Make(LongLived(400));  // 100 a step, standing still
    ps.FireAt(0, 20);
    Steps(ps, 1);
    // Clears the first step's particles, so that every one checked below was born on the way. Fire
    // without a position then restarts at (0, 20).
    ps.Stop(true);
    ps.Fire();
    ps.MoveTo(50, 20, false);
    ps.MoveTo(100, 20, false);  // two moves in a frame: the whole way counts
    Steps(ps, 1);
    // The limits tell the whole way from its last part: if only the second move counted, no x
    // would be below 50 and the check for lo under 20 would fail. The 100 births are enough to
    // reach both outer fifths.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& p : ps.Particles()) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 100);
        EXPECT_FLOAT_EQ(p.y, 20);
        lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    }
    EXPECT_LT(lo, 20);
    EXPECT_GT(hi, 80);

    // Standing still again, the next step spawns on the spot.
    const std::size_t old = ps.Particles().size();
    // New particles are appended and none die here, so those from index `old` on are the births of
    // this step.
    Steps(ps, 1);
    for (std::size_t i = old; i < ps.Particles().size(); ++i) EXPECT_FLOAT_EQ(ps.Particles()[i].x, 100);
}

TEST_F(ParticleEmitter, FireAtLeavesNoTrail) {
    HgeParticleSystem ps = Make(LongLived(400));
    ps.FireAt(0, 0);
    Steps(ps, 1);
    // A jump by FireAt must not count as a move: the next births belong at (200, 100), not on the
    // line from the origin.
    ps.FireAt(200, 100);  // while running
    EXPECT_EQ(ps.GetAge(), HgeParticleSystem::kAgeEndless);
    // The first 100 particles stay at the origin, so only those after them are checked.
    const std::size_t old = ps.Particles().size();
    Steps(ps, 1);
    ASSERT_GT(ps.Particles().size(), old);
    for (std::size_t i = old; i < ps.Particles().size(); ++i) {
        EXPECT_FLOAT_EQ(ps.Particles()[i].x, 200);
        EXPECT_FLOAT_EQ(ps.Particles()[i].y, 100);
    }

    // A stopped emitter moved and fired again starts clean as well.
    ps.Stop(true);
    // The move happens while the emitter is off, so Fire must forget it. Otherwise births would be
    // spread between x 200 and -50.
    ps.MoveTo(-50, 0, false);
    ps.Fire();
    Steps(ps, 1);
    for (const auto& p : ps.Particles()) EXPECT_FLOAT_EQ(p.x, -50);
}

// Angles are in degrees and y grows downwards, so they turn clockwise on screen. -90 and 270 must
// give the same direction.
TEST_F(ParticleMotion, DirectionZeroIsRightAndNinetyIsDown) {
    const struct {
        float direction, vx, vy;
    } cases[] = {{0, 10, 0}, {90, 0, 10}, {180, -10, 0}, {270, 0, -10}, {-90, 0, -10}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.direction);
        HgeParticleInfo in = LongLived(4);
        in.direction = k.direction;
        in.speed_min = in.speed_max = 10;
        HgeParticleSystem ps = Make(in);
        ps.FireAt(0, 0);
        // The first step only bears the particle at the origin and the second moves it: 10 px/s
        // over 0.25 s is 2.5 px. front() is the oldest particle, the one that has moved.
        Steps(ps, 2);  // the first particle has moved one step
        const auto& p = ps.Particles().front();
        EXPECT_NEAR(p.vx, k.vx, 1e-4f);
        EXPECT_NEAR(p.vy, k.vy, 1e-4f);
        EXPECT_NEAR(p.x, k.vx * 0.25f, 1e-4f);
        EXPECT_NEAR(p.y, k.vy * 0.25f, 1e-4f);
    }
}

// A spread of 60 about 90 must give 60 to 120. Taken as a half width it would reach from 30 to
// 150.
TEST_F(ParticleMotion, SpreadIsTheFullWidthAroundTheDirection) {
    // 2000 a second at 4 fps makes 500 in one step, as many as the limit allows, so the draws fill
    // the whole range.
    HgeParticleInfo in = LongLived(2000);
    in.direction = 90;
    in.spread = 60;
    in.speed_min = in.speed_max = 1;
    HgeParticleSystem ps = Make(in);
    ps.FireAt(0, 0);
    Steps(ps, 1);
    float lo = 1e9f, hi = -1e9f;
    for (const auto& p : ps.Particles()) {
        const float deg = std::atan2(p.vy, p.vx) * 180 / 3.14159265f;
        lo = std::min(lo, deg), hi = std::max(hi, deg);
    }
    EXPECT_GE(lo, 60 - 1e-3f);
    EXPECT_LE(hi, 120 + 1e-3f);
    // Draws within 3 degrees of both edges show that the full width is used, not just kept within.
    EXPECT_LT(lo, 63);
    EXPECT_GT(hi, 117);
}

// The emitter's move (0, -5) points to -90 degrees and direction 0 adds nothing to it, so the
// velocity is (0, -10). The length of the move does not matter: the speed still comes from
// speed_min and speed_max.
TEST_F(ParticleMotion, RelativeDirectionFollowsTheEmittersMotion) {
    HgeParticleInfo in = LongLived(4);
    in.relative = true;
    in.direction = 0;  // straight along the motion
    in.speed_min = in.speed_max = 10;
    HgeParticleSystem ps = Make(in);
    ps.FireAt(0, 0);
    // The move must come after FireAt, which forgets earlier motion, and before the step that
    // bears the particle.
    ps.MoveTo(0, -5, false);  // moving up the screen
    Steps(ps, 1);
    const auto& p = ps.Particles().back();
    EXPECT_NEAR(p.vx, 0, 1e-4f);
    EXPECT_NEAR(p.vy, -10, 1e-4f);
}

// Each acceleration of 8 acts for one step of 0.25 s and so changes the velocity by 2. The
// particle lies at (2.5, 0) from the emitter, so radial acts along +x and makes 12 or 8, while
// tangential acts at a right angle to it, along +y.
TEST_F(ParticleMotion, AccelerationsPullTheRightWay) {
    // One particle moving right at 10 px/s, one step after birth, on an
    // emitter left behind at the origin.
    const struct {
        const char* name;
        float gravity, radial, tangential;
        float vx, vy;
    } cases[] = {
        {"none", 0, 0, 0, 10, 0},
        {"gravity is +y down", 8, 0, 0, 10, 2},
        {"radial pushes away", 0, 8, 0, 12, 0},
        {"negative radial pulls in", 0, -8, 0, 8, 0},
        {"tangential turns clockwise", 0, 0, 8, 10, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        HgeParticleInfo in = LongLived(4);
        in.speed_min = in.speed_max = 10;
        in.gravity_min = in.gravity_max = k.gravity;
        in.radial_min = in.radial_max = k.radial;
        in.tangential_min = in.tangential_max = k.tangential;
        HgeParticleSystem ps = Make(in);
        ps.FireAt(0, 0);
        Steps(ps, 1);
        // Stopped so that the next step bears no second particle, which keeps index 0 the only
        // one.
        ps.Stop(false);
        // The particle must stay behind. Moved along with the emitter, it would sit exactly on it,
        // and there would be no outward direction.
        ps.MoveTo(-2.5f, 0, false);  // the particle now sits to the emitter's right
        Steps(ps, 1);
        ASSERT_EQ(ps.GetParticlesAlive(), 1);
        EXPECT_NEAR(ps.Particles()[0].vx, k.vx, 1e-4f);
        EXPECT_NEAR(ps.Particles()[0].vy, k.vy, 1e-4f);
    }
}

// With a life of 1 s, two steps after birth bring the age to 0.5. Every value is then midway: size
// 1 to 3 gives 2, spin 0 to 4 gives 2, and red, blue and alpha are 0.5.
TEST_F(ParticleMotion, SizeSpinAndColourRunFromStartToEndOverTheLife) {
    HgeParticleInfo in;
    in.emission = 4;
    in.particle_life_min = in.particle_life_max = 1;
    in.size_start = 1, in.size_end = 3;
    in.spin_start = 0, in.spin_end = 4;
    in.color_start = HgeColor(1, 0, 0, 1);
    in.color_end = HgeColor(0, 0, 1, 0);
    HgeParticleSystem ps = Make(in);
    ps.FireAt(0, 0);
    Steps(ps, 1);
    ps.Stop(false);
    const auto& born = ps.Particles()[0];
    EXPECT_FLOAT_EQ(born.size, 1);
    EXPECT_FLOAT_EQ(born.spin, 0);
    // The packed colour is alpha, red, green, blue from the top byte down, so opaque red is FF FF
    // 00 00.
    EXPECT_EQ(born.color.GetHWColor(), 0xFFFF0000u);
    Steps(ps, 2);  // half its life
    const auto& half = ps.Particles()[0];
    EXPECT_FLOAT_EQ(half.size, 2);
    EXPECT_FLOAT_EQ(half.spin, 2);
    // The rotation advances by the spin held before each step, not by the one the step ends with,
    // which would give 0.75.
    EXPECT_FLOAT_EQ(half.rot, 0.25f);  // 0 then 1 rad/s over two quarter seconds
    EXPECT_NEAR(half.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(half.color.b, 0.5f, 1e-5f);
    EXPECT_NEAR(half.color.a, 0.5f, 1e-5f);
}

// The variation moves a particle's starting value towards the end value by a random share of up to
// var. For size that is 1 + 0.5 * (3 - 1) = 2 at most. One step is enough, since only values at
// birth are looked at.
TEST_F(ParticleMotion, VariationStartsPartWayToTheEnd) {
    HgeParticleInfo in = LongLived(400);
    in.size_start = 1, in.size_end = 3, in.size_var = 0.5f;
    in.color_start = HgeColor(0, 0, 0, 1), in.color_end = HgeColor(1, 1, 1, 0);
    // A full variation lets the colour start anywhere from black to white, while alpha must hold
    // its start value of 1.
    in.color_var = 1, in.alpha_var = 0;
    HgeParticleSystem ps = Make(in);
    ps.FireAt(0, 0);
    Steps(ps, 1);
    float lo = 1e9f, hi = -1e9f;
    for (const auto& p : ps.Particles()) {
        EXPECT_GE(p.size, 1);
        EXPECT_LE(p.size, 2);  // at most half way with var 0.5
        lo = std::min(lo, p.size), hi = std::max(hi, p.size);
        EXPECT_FLOAT_EQ(p.color.a, 1);          // no alpha variation
        EXPECT_FLOAT_EQ(p.color.r, p.color.g);  // one draw for r, g and b
    }
    EXPECT_LT(lo, 1.1f);
    EXPECT_GT(hi, 1.9f);
}

TEST_F(ParticleMotion, TheSeedFixesTheSequence) {
    HgeParticleInfo in = LongLived(40);
    in.spread = 360;
    in.speed_min = 0, in.speed_max = 50;
    auto run = [&](unsigned seed) {
        // Built directly rather than with Make, which would always seed with 7.
        HgeParticleSystem ps(in, &sprite_, kFps);
        ps.Seed(seed);
        ps.FireAt(0, 0);
        // Three steps of 10 births. The last 10 still sit at x 0, so it is the earlier ones,
        // already moved, that make two seeds differ.
        Steps(ps, 3);
        std::vector<float> xs;
        for (const auto& p : ps.Particles()) xs.push_back(p.x);
        return xs;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST_F(ParticleCopy, CloneKeepsParametersAndSpriteButStartsEmpty) {
    HgeParticleInfo in = LongLived(40);
    in.spread = 45;
    HgeParticleSystem ps = Make(in, 30);
    ps.FireAt(5, 5);
    Steps(ps, 2);

    // The source is running with live particles at this point, which shows that the clone takes
    // over neither them nor the running state.
    auto copy = ps.Clone(60);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetParticlesAlive(), 0);
    EXPECT_EQ(copy->GetAge(), HgeParticleSystem::kAgeStopped);
    EXPECT_EQ(copy->GetFps(), 60);
    EXPECT_EQ(copy->GetSprite(), &sprite_);
    EXPECT_EQ(copy->Info().spread, 45);

    // Setting the clone's emission to 0 leaves the source at 40, so the two do not share their
    // parameters.
    copy->SetEmission(0);  // the copy's own parameters
    EXPECT_EQ(copy->GetEmission(), 0);
    EXPECT_EQ(ps.GetEmission(), 40);
    copy->FireAt(0, 0);
    Steps(*copy, 5);
    EXPECT_EQ(copy->GetParticlesAlive(), 0);
}

// --- the particle file -----------------------------------------------------

class ParticleFile : public ::testing::Test {
protected:
    // Returns the full path, as the error messages begin with it and the tests compare against it.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir_ / name;
        testsupport::WriteFile(path, text);
        return path;
    }
    testsupport::TempDir dir_;
    HgeSprite sprite_{0, 0, 0, 4, 4};
};

// Beyond the keys, the text covers what the reader must accept: CRLF line ends, comments on their
// own line and after a value, an empty line, tabs between numbers and a last line without an end.
TEST_F(ParticleFile, ReadsEveryKey) {
    const std::string path = Write("all.ps",
                                   "# every key\r\n"
                                   "emission 120   # per second\r\n"
                                   "lifetime 2.5\r\n"
                                   "particle_life 0.5 1.5\r\n"
                                   "\r\n"
                                   "direction 270\r\n"
                                   "spread 30\r\n"
                                   "relative 1\r\n"
                                   "speed\t40\t70\r\n"
                                   "gravity -30 -10\r\n"
                                   "radial 5\r\n"  // one number: min and max
                                   "tangential -2 3\r\n"
                                   "size_start 1.2\r\n"
                                   "size_end 0.3\r\n"
                                   "size_var 0.2\r\n"
                                   "spin_start -1\r\n"
                                   "spin_end 4\r\n"
                                   "spin_var 0.5\r\n"
                                   "color_start 255 255 0 51\r\n"
                                   "color_end 0 0 102 255\r\n"
                                   "color_var 0.1\r\n"
                                   "alpha_var 0.7");  // no final line end
    std::string error;
    auto ps = HgeParticleSystem::Load(path, &sprite_, 50, &error);
    ASSERT_TRUE(ps) << error;
    const HgeParticleInfo& in = ps->Info();
    EXPECT_EQ(in.emission, 120);
    EXPECT_EQ(in.lifetime, 2.5f);
    EXPECT_EQ(in.particle_life_min, 0.5f);
    EXPECT_EQ(in.particle_life_max, 1.5f);
    EXPECT_EQ(in.direction, 270);
    EXPECT_EQ(in.spread, 30);
    EXPECT_TRUE(in.relative);
    EXPECT_EQ(in.speed_min, 40);
    EXPECT_EQ(in.speed_max, 70);
    EXPECT_EQ(in.gravity_min, -30);
    EXPECT_EQ(in.gravity_max, -10);
    EXPECT_EQ(in.radial_min, 5);
    EXPECT_EQ(in.radial_max, 5);
    EXPECT_EQ(in.tangential_min, -2);
    EXPECT_EQ(in.tangential_max, 3);
    EXPECT_EQ(in.size_start, 1.2f);
    EXPECT_EQ(in.size_end, 0.3f);
    EXPECT_EQ(in.size_var, 0.2f);
    EXPECT_EQ(in.spin_start, -1);
    EXPECT_EQ(in.spin_end, 4);
    EXPECT_EQ(in.spin_var, 0.5f);
    // The four numbers in the file run alpha, red, green, blue: 255 255 0 51 packs to FF FF 00 33,
    // and 0 0 102 255 to 00 00 66 FF.
    EXPECT_EQ(in.color_start.GetHWColor(), 0xFFFF0033u);  // a r g b
    EXPECT_EQ(in.color_end.GetHWColor(), 0x000066FFu);
    EXPECT_EQ(in.color_var, 0.1f);
    EXPECT_EQ(in.alpha_var, 0.7f);
    EXPECT_EQ(ps->GetFps(), 50);
    EXPECT_EQ(ps->GetSprite(), &sprite_);
    // Loading does not start the system: it emits nothing until it is fired.
    EXPECT_EQ(ps->GetAge(), HgeParticleSystem::kAgeStopped);
    EXPECT_EQ(ps->GetParticlesAlive(), 0);
}

TEST_F(ParticleFile, MissingKeysTakeTheDefaults) {
    // A file with nothing but comments and blank lines is valid. Passing null for the error is
    // allowed too.
    auto ps = HgeParticleSystem::Load(Write("empty.ps", "# nothing set\n\n   \n"), &sprite_, 30, nullptr);
    ASSERT_TRUE(ps);
    const HgeParticleInfo& in = ps->Info();
    EXPECT_EQ(in.emission, 0);
    // -1 means endless: the system runs until it is stopped.
    EXPECT_EQ(in.lifetime, -1);
    EXPECT_EQ(in.particle_life_min, 1);
    EXPECT_EQ(in.particle_life_max, 1);
    EXPECT_EQ(in.direction, 0);
    EXPECT_EQ(in.spread, 0);
    EXPECT_FALSE(in.relative);
    EXPECT_EQ(in.speed_max, 0);
    EXPECT_EQ(in.size_start, 1);
    EXPECT_EQ(in.size_end, 1);
    EXPECT_EQ(in.color_start.GetHWColor(), 0xFFFFFFFFu);
    EXPECT_EQ(in.color_end.GetHWColor(), 0xFFFFFFFFu);
}

TEST_F(ParticleFile, BadLinesAreRefusedWithTheirNumber) {
    const struct {
        const char* text;
        int line;
        const char* why;
    } cases[] = {
        {"emision 10\n", 1, "unknown key \"emision\""},
        {"# ok\nemission ten\n", 2, "\"ten\" is not a number"},
        {"emission 1.5x\n", 1, "not a number"},
        {"emission nan\n", 1, "not a number"},
        {"emission\n", 1, "takes 1 number"},
        {"emission 1 2\n", 1, "takes 1 number"},
        {"\n\ncolor_start 255 0 0\n", 3, "takes 4 number"},
        {"speed 1 2 3\n", 1, "takes 1 or 2"},
        {"color_end 255 0 256 0\n", 1, "outside 0..255"},
        {"color_var 1.5\n", 1, "outside 0..1"},
        {"relative 2\n", 1, "outside 0..1"},
        {"emission -1\n", 1, "outside"},
        {"spread 400\n", 1, "outside 0..360"},
        {"particle_life 2 1\n", 1, "min is above max"},
        {"lifetime 0\n", 1, "-1 (until stopped) or above 0"},
        {"lifetime -0.5\n", 1, "-1 (until stopped) or above 0"},
        {"emission 5\nspeed 1\nemission 6\n", 3, "given twice"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        const std::string path = Write("bad.ps", k.text);
        std::string error;
        EXPECT_FALSE(HgeParticleSystem::Load(path, &sprite_, 30, &error));
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the message begins with "path:line: ".
        EXPECT_EQ(error.rfind(path + ":" + std::to_string(k.line) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(k.why), std::string::npos) << error;
    }
}

TEST_F(ParticleFile, UnreadableFileOrRateIsRefused) {
    std::string error;
    const std::string missing = dir_ / "missing.ps";
    EXPECT_FALSE(HgeParticleSystem::Load(missing, &sprite_, 30, &error));
    // No line was read, so this message carries no line number and is compared whole.
    EXPECT_EQ(error, "particle file \"" + missing + "\" cannot be read");

    const std::string good = Write("good.ps", "emission 5\n");
    // The file itself is good, so the refusal can only come from the rate. The constructor accepts
    // a rate of 0 and never steps, but the loader refuses it.
    EXPECT_FALSE(HgeParticleSystem::Load(good, &sprite_, 0, &error));
    EXPECT_NE(error.find("fps must be above 0"), std::string::npos) << error;
    EXPECT_FALSE(HgeParticleSystem::Load(missing, &sprite_, 30, nullptr));  // no error wanted
}

// The file is written with forward slashes and opened with backslashes, so the loader has to treat
// both as separators on each platform.
TEST_F(ParticleFile, DataPathsWithBackslashesLoad) {
    testsupport::MakeDirs(dir_ / "fx/fire");
    Write("fx/fire/torch.ps", "emission 60\n");
    // The path to load is relative, so the working directory has to be the one the file was
    // written under.
    testsupport::ScopedCwd cwd(dir_.path());
    std::string error;
    auto ps = HgeParticleSystem::Load("fx\\fire\\torch.ps", &sprite_, 30, &error);
    ASSERT_TRUE(ps) << error;
    EXPECT_EQ(ps->GetEmission(), 60);
}

}  // namespace
