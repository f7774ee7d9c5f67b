// Particle systems drawn into a small offscreen frame and read back: where
// the particles land, their colour and size, and the sprite left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "platform/hge/hge.h"
#include "platform/hge/hge_objects.h"
#include "platform/hge/hge_particles.h"
#include "tests/support/headless_window.h"

namespace {

constexpr int kW = 64, kH = 48;

struct Box {
    int x0, y0, x1, y1;
    bool operator==(const Box& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "[" << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1 << ")";
}

struct Frame {
    std::string rgba;
    const unsigned char* At(int x, int y) const {
        return reinterpret_cast<const unsigned char*>(rgba.data()) + (static_cast<std::size_t>(y) * kW + x) * 4;
    }
    Box Lit() const {  // {0,0,0,0} when nothing is drawn
        Box b{kW, kH, 0, 0};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (At(x, y)[0] + At(x, y)[1] + At(x, y)[2] > 60) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
                }
        return b.x1 ? b : Box{0, 0, 0, 0};
    }
};

class ParticleRender : public testsupport::SuiteWindowTest<kW, kH> {
protected:
    void SetUp() override {
        SuiteWindowTest::SetUp();
        if (HasFatalFailure()) return;
        sprite_ = std::make_unique<HgeSprite>(0, 0, 0, 4, 4);
        sprite_->SetHotSpot(2, 2);  // centred, as the engine sets up particle sprites
        sprite_->SetColor(0xFF123456u);
    }

    Frame Draw(HgeParticleSystem& ps) {
        Frame f;
        EXPECT_TRUE(hge->Gfx_BeginScene());
        ps.Render();
        EXPECT_TRUE(hge->Gfx_ReadFrame(&f.rgba));
        hge->Gfx_EndScene();
        f.rgba.resize(kW * kH * 4);
        return f;
    }

    // Standing particles in one colour, all born in the first step.
    static HgeParticleInfo Still(HgeColor colour, float size = 1) {
        HgeParticleInfo in;
        in.emission = 500;
        in.particle_life_min = in.particle_life_max = 100;
        in.size_start = in.size_end = size;
        in.color_start = in.color_end = colour;
        return in;
    }

    std::unique_ptr<HgeSprite> sprite_;
};

TEST_F(ParticleRender, ParticlesAreDrawnAroundTheEmitterInTheirColour) {
    HgeParticleSystem ps(Still(HgeColor(1, 0, 0, 1)), sprite_.get(), 10);
    ps.Seed(1);
    ps.FireAt(20, 24);
    ps.Update(16);
    ASSERT_GT(ps.GetParticlesAlive(), 0);

    Frame f = Draw(ps);
    EXPECT_EQ(f.Lit(), (Box{18, 22, 22, 26}));
    const unsigned char* p = f.At(20, 24);
    EXPECT_GE(p[0], 250);
    EXPECT_LE(p[1], 5);
    EXPECT_LE(p[2], 5);
    EXPECT_EQ(sprite_->GetColor(0), 0xFF123456u);  // the shared sprite is left as it was
    EXPECT_EQ(sprite_->GetColor(3), 0xFF123456u);

    ps.MoveTo(44, 10, true);
    EXPECT_EQ(Draw(ps).Lit(), (Box{42, 8, 46, 12}));

    ps.Transpose(-10, 5);  // drawn elsewhere, simulated where it is
    EXPECT_EQ(Draw(ps).Lit(), (Box{32, 13, 36, 17}));
    ps.Transpose(0, 0);

    ps.Stop(true);
    EXPECT_EQ(Draw(ps).Lit(), (Box{0, 0, 0, 0}));
}

TEST_F(ParticleRender, SizeScalesTheSpriteAboutItsCentre) {
    HgeParticleSystem ps(Still(HgeColor(0, 1, 0, 1), 2.5f), sprite_.get(), 10);
    ps.FireAt(32, 24);
    ps.Update(16);
    EXPECT_EQ(Draw(ps).Lit(), (Box{27, 19, 37, 29}));
}

}  // namespace
