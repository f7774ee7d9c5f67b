// Particle systems and holders on real data and particle files: loading and
// its stops, lifetimes, steps, jitter, holders with delayed starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/cal.h"
#include "engine/media/ps_holder.h"
#include "engine/media/vid.h"
#include "engine/media/vid_ps.h"
#include "tests/engine/engine_folder.h"

namespace {

using testsupport::WriteFile;

// Plain particle sprites: no texture, so no window is needed.
const char* const kData = R"(
screen = {}
sprites = { SPRITES = {
  particle_0 = { "", 4, 4, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 },
} }
ps = {
  COMMON = { num_sprites = 1 },
  SOURCE_PS = {
    steady = { "steady.ps", "particle_0", 50, 1 },
  },
  ORIGINAL_PS = {
    timed = { 10, 20, 500, 0, false, -1, 0, 0, 1, 0, "steady", 0, 0 },
    soft = { 10, 20, 100, 0, true, -1, 0, 0, 1, 0, "steady", 0, 0 },
    endless = { 10, 20, 0, 0, true, -1, 0, 0, 1, 0, "steady", 0, 0, "steady", 5, 5 },
    shaky = { 100, 100, 0, 0, false, 1, 10, 10, 1, 0, "steady", 0, 0 },
    later = { 0, 0, 0, 0, false, -1, 0, 0, 1, 500, "steady", 0, 0 },
    broken = { 0, 0, 0, 0, false, -1, 0, 0, 1, 0, "steady", 0, 0, "nowhere", 0, 0 },
  },
}
)";

// 50 particles a second living 0.3 s: one step spawns one.
const char* const kSteady = "emission 50\nlifetime -1\nparticle_life 0.3 0.3\nspeed 0 0\n";

class VidPS : public testsupport::EngineFolderTest {
protected:
    void SetUp() override {
        UseFreshParams();
        WriteFile(game / "steady.ps", kSteady);
        StartSettings(kData);
        ASSERT_TRUE(VID_Init());
        MAIN_FrameDelta = 16;
        MAIN_QuitFlag = false;
    }
    void TearDown() override {
        VID_Destroy();
        EngineFolderTest::TearDown();
        MAIN_FrameDelta = 0;
    }
    static int Frames(int id, int n) {
        for (int i = 0; i < n; ++i) VID_UpdatePS(id);
        return VID_GetParticlesAlivePS(id);
    }
};

TEST_F(VidPS, LoadsSpritesSourcesAndOriginals) {
    const std::string text = log.Text();
    EXPECT_NE(text.find("Q_VID_PS.VID_InitPS: 1 ps sprites has been loaded"), std::string::npos);
    EXPECT_NE(text.find("Q_VID_PS.VID_InitPS: 1 source ps has been loaded"), std::string::npos);
    EXPECT_NE(text.find("Q_VID_PS.VID_InitPS: 6 ps has been loaded"), std::string::npos);
    EXPECT_EQ(VID_CreatePS("nope", 0, 0), -1);
    EXPECT_NE(log.Text().find("original ps \"nope\" not found"), std::string::npos);
    EXPECT_EQ(VID_CreatePS("broken", 0, 0), -1);  // its second source is missing; the first copy is freed
    EXPECT_NE(log.Text().find("source ps \"nowhere\" not found"), std::string::npos);
}

TEST_F(VidPS, OneStepEachFrameThatHasTime) {
    const int id = VID_CreatePS("endless", -1000, -1000);
    ASSERT_GE(id, 0);
    EXPECT_EQ(VID_GetParticlesAlivePS(id), 0);
    VID_StartPS(id, -1000, -1000);
    EXPECT_EQ(Frames(id, 5), 10);  // two systems, one particle a step each
    MAIN_FrameDelta = 0;
    EXPECT_EQ(Frames(id, 5), 10);
    float x = 0, y = 0;
    ASSERT_TRUE(VID_GetSystemPosPS(id, 1, &x, &y));
    EXPECT_FLOAT_EQ(x, 15);  // the original's position plus the source's offset
    EXPECT_FLOAT_EQ(y, 25);
}

TEST_F(VidPS, Lifetimes) {
    const int timed = VID_CreatePS("timed", 0, 0);
    VID_StartPS(timed, -1000, 50);
    Frames(timed, 31);  // 496 ms
    EXPECT_TRUE(VID_IsLivePS(timed));
    EXPECT_FALSE(VID_IsLifeTimeOverPS(timed));
    Frames(timed, 1);  // 512 ms: a hard end is done at once
    EXPECT_FALSE(VID_IsLivePS(timed));
    EXPECT_TRUE(VID_IsLifeTimeOverPS(timed));

    const int soft = VID_CreatePS("soft", 0, 0);
    VID_StartPS(soft, 0, 0);
    Frames(soft, 7);  // 112 ms: emission stops, the particles live on
    EXPECT_TRUE(VID_IsLivePS(soft));
    EXPECT_GT(VID_GetParticlesAlivePS(soft), 0);
    Frames(soft, 25);
    EXPECT_EQ(VID_GetParticlesAlivePS(soft), 0);
    EXPECT_FALSE(VID_IsLivePS(soft));

    const int endless = VID_CreatePS("endless", 0, 0);
    VID_StartPS(endless, 0, 0);
    Frames(endless, 200);
    EXPECT_TRUE(VID_IsLivePS(endless));
    EXPECT_FALSE(VID_IsLifeTimeOverPS(endless));
    VID_StopPS(endless, false);  // stopped: live until the last particle dies
    EXPECT_TRUE(VID_IsLivePS(endless));
    Frames(endless, 30);
    EXPECT_FALSE(VID_IsLivePS(endless));
}

TEST_F(VidPS, JitterMovesOnlyOnTicksAndMovingKeepsItsOffset) {
    const int id = VID_CreatePS("shaky", -1000, -1000);
    VID_StartPS(id, -1000, -1000);
    CAL_InitRandom();
    int moved = 0;
    float x = 0, y = 0;
    for (int frame = 0; frame < 300; ++frame) {
        CAL_UpdateTick();
        VID_UpdatePS(id);
        ASSERT_TRUE(VID_GetSystemPosPS(id, 0, &x, &y));
        EXPECT_GE(x, 95);  // centred: offsets -5 .. 4
        EXPECT_LE(x, 104);
        if (!CAL_IsTick()) continue;
        ++moved;
    }
    EXPECT_GT(moved, 40);
    ASSERT_TRUE(VID_GetSystemPosPS(id, 0, &x, &y));
    VID_MovePS(id, 200, 300, false);
    float nx = 0, ny = 0;
    VID_GetSystemPosPS(id, 0, &nx, &ny);
    EXPECT_FLOAT_EQ(nx - x, 100);
    EXPECT_FLOAT_EQ(ny - y, 200);
}

TEST_F(VidPS, HolderStartsLateStopsSoftlyAndClears) {
    CPSHolder holder;
    const int late = holder.Add("later", 0, 0, false);
    ASSERT_EQ(late, 0);
    EXPECT_TRUE(holder.IsDelayed(late));
    int update = 0;
    while (holder.IsDelayed(late) && update < 100) {
        holder.Update();
        ++update;
    }
    EXPECT_EQ(update, 32);  // 32 x 16 ms first exceeds 500 ms
    EXPECT_GE(holder.Instance(late), 0);

    const int now = holder.Add("endless", 0, 0, false);
    for (int i = 0; i < 5; ++i) holder.Update();
    holder.Stop(now, false);
    EXPECT_TRUE(holder.IsUsed(now));
    for (int i = 0; i < 30; ++i) holder.Update();
    EXPECT_FALSE(holder.IsUsed(now));  // freed once its particles had died

    const int waiting = holder.Add("later", 0, 0, true);
    EXPECT_TRUE(holder.IsDelayed(waiting));
    holder.Clear();
    EXPECT_FALSE(holder.IsUsed(waiting));
    EXPECT_FALSE(holder.IsUsed(late));
}

TEST_F(VidPS, HolderHasTwoHundredSlots) {
    CPSHolder holder;
    for (int i = 0; i < PS_HOLDER_SLOTS; ++i) ASSERT_EQ(holder.Add("later", 0, 0, true), i);
    EXPECT_EQ(holder.Add("later", 0, 0, true), -1);
    EXPECT_EQ(holder.Add("nope", 0, 0, true), -1);
}

TEST_F(VidPS, AHolderThatOutlivesTheEngineTouchesNothing) {
    auto holder = std::make_unique<CPSHolder>();
    holder->Add("endless", 0, 0, true);
    VID_DeleteAllPS();
    const std::string before = log.Text();
    holder.reset();
    EXPECT_EQ(log.Text(), before);  // no "wrong ps" from a table that is gone
}

TEST_F(VidPS, LoadingStops) {
    VID_Destroy();
    // A source whose particle file cannot be read ends source loading, and says why.
    WriteFile(game / "steady.ps", "emission fast\n");
    INI_Close();
    StartSettings(kData);
    ASSERT_TRUE(VID_Init());
    EXPECT_NE(log.Text().find("Q_VID_PS.VID_InitPS: source ps \"steady\": "), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("0 source ps has been loaded"), std::string::npos);
    VID_Destroy();
    // A missing particle sprite ends the game.
    INI_Close();
    StartSettings("screen = {}\nps = { COMMON = { num_sprites = 2 } }\nsprites = { SPRITES = {} }\n");
    EXPECT_FALSE(VID_Init());
    EXPECT_TRUE(MAIN_QuitFlag);
    EXPECT_EQ(MAIN_ExitCode, 0);
}

}  // namespace
