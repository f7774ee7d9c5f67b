// The effect pool on a real engine data file and a headless frame: slots and
// ids, start delays, self-removal on both clocks, the refusals, and texts
// formatted once with their percent signs kept.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "engine/gui/fx_pool.h"
#include "engine/gui/gui_static.h"
#include "engine/media/vid.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/headless_window.h"
#include "tests/support/test_support.h"

namespace {

// Each row serves one case: "gliding" carries "short" as its own line effect, "lost" names a
// texture that the table does not declare, and "bonus" has both a number and a literal percent
// sign in its format. "lasting" runs 100000 ms, far beyond the few hundred ms that these tests
// advance, so its items go only by Remove or Clear.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { white = "pics/white.png" } }
sprites = { SPRITES = {
  plain = { "white", 0, 0, 8, 8, 1, "", 0, 0, 0, "", 0, 0 },
  gliding = { "white", 0, 0, 8, 8, 1, "", 0, 0, 0, "short", 0, 0 },
  lost = { "nowhere", 0, 0, 8, 8, 1, "", 0, 0, 0, "", 0, 0 },
} }
FX = {
  short = { stopflags = 1, lifetime = 50 },
  lasting = { stopflags = 1, lifetime = 100000 },
  moving = { stopflags = 2, motion = { type = 1 }, velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
}
gui_static_text = { DATA = {
  bonus = { { 0, 0, 2, "font_bonus", "+%d%%" } },
  says = { { 0, 0, 1, "font_says", "%s" } },
} }
)";

class FxPool : public testsupport::EngineFolderTest {
protected:
    static constexpr int kW = 64, kH = 48;
    // Held by pointer so that TearDown can destroy the pool at a chosen moment, before the sprite
    // module and the engine go down.
    std::unique_ptr<CFXPool> pool = std::make_unique<CFXPool>();

    void SetUp() override {
        UseFreshParams();
        testsupport::MakeDirs(game / "pics");
        // Opaque white, 4 bytes a pixel, so a drawn sprite stands out from the black background in
        // Lit.
        const std::vector<unsigned char> white(8 * 8 * 4, 255);
        ASSERT_NE(stbi_write_png((game / "pics/white.png").c_str(), 8, 8, 4, white.data(), 8 * 4), 0);
        // The picture is already on disk here, before the settings and then the sprite module
        // start up and need it.
        StartSettings(kData);
        ASSERT_TRUE(testsupport::StartWindow(MAIN_Hge, kW, kH)) << MAIN_Hge->System_GetErrorMessage();
        ASSERT_TRUE(VID_Init());
        ASSERT_TRUE(GUI_STATIC_Init());
        SetFrameTime(16);
    }
    void TearDown() override {
        // The pool goes first, while the sprites and the engine its items use still exist. The
        // frame delta is a global, so it is put back to 0 for whichever test runs next.
        pool.reset();
        VID_Destroy();
        MAIN_Hge->System_Shutdown();
        EngineFolderTest::TearDown();
        MAIN_FrameDelta = 0;
    }
    // The engine's frame time as both clocks read it.
    void SetFrameTime(int ms) {
        // The same step in two units: whole milliseconds here, seconds as a float for the engine
        // timer, so 16 becomes 0.016.
        MAIN_FrameDelta = ms;
        MAIN_Hge->Timer_SetDelta(ms * 0.001f);
    }
    void Updates(int n) {
        for (int i = 0; i < n; ++i) pool->Update();
    }
    // One pool draw on black; the frame it gives.
    std::string DrawFrame() {
        EXPECT_TRUE(MAIN_Hge->Gfx_BeginScene(0));
        pool->Draw();
        std::string rgba;
        // The pixels are read back while the scene is still open, before Gfx_EndScene.
        EXPECT_TRUE(MAIN_Hge->Gfx_ReadFrame(&rgba));
        MAIN_Hge->Gfx_EndScene();
        return rgba;
    }
    static bool Lit(const std::string& frame, int x, int y) {
        // Tests the red byte alone: pixel (22, 32) starts at byte (32 * 64 + 22) * 4 = 8280. The
        // cast matters where char is signed, since 255 would otherwise read as -1 and never pass
        // 200.
        return static_cast<unsigned char>(frame[(static_cast<std::size_t>(y) * kW + x) * 4]) > 200;
    }
    int AddLasting() { return pool->AddText("lasting", 0, 0, 0, -1000, -1000, 0, "says", "x"); }
};

TEST_F(FxPool, HundredSlotsTakeIdsInTurnAndTheFirstFreeSlotIsReused) {
    for (int i = 1; i <= FX_POOL_SLOTS; ++i) ASSERT_EQ(AddLasting(), i);
    EXPECT_EQ(AddLasting(), -1);
    // A full pool refuses pictures as well as texts; both kinds share the same slots.
    EXPECT_EQ(pool->AddSprite("plain", "lasting", 0, 0, 0, -1000, -1000), -1);
    EXPECT_EQ(pool->IndexOf(50), 49);

    pool->Remove(50);
    EXPECT_FALSE(pool->Exists(50));
    EXPECT_EQ(AddLasting(), 101);  // a refused add takes no id
    EXPECT_EQ(pool->IndexOf(101), 49);
    pool->Remove(12345);  // nobody's: nothing changes
    EXPECT_EQ(AddLasting(), -1);

    pool->Clear();
    EXPECT_FALSE(pool->Exists(1));
    // Clear also restarts the numbering: without that the next id would be 102.
    EXPECT_EQ(AddLasting(), 1);
    EXPECT_EQ(pool->IndexOf(1), 0);
}

TEST_F(FxPool, IdsWrapFromTheLastToZero) {
    // 999999998 is the last id before the wrap, and its successor is 0, not 1.
    const int cases[][2] = {{0, 1}, {1, 2}, {999999997, 999999998}, {999999998, 0}};
    for (const auto& c : cases) EXPECT_EQ(CFXPool::NextId(c[0]), c[1]) << c[0];
}

TEST_F(FxPool, ADelayedItemWaitsUntilItsTimeIsExceededAndIsNeitherAdvancedNorDrawn) {
    const int text = pool->AddText("lasting", 300, 0, 0, -1000, -1000, 0, "says", "x");
    const int picture = pool->AddSprite("plain", "lasting", 300, 20, 30, -1000, -1000);
    const int at_once = pool->AddText("lasting", 0, 0, 0, -1000, -1000, 0, "says", "x");
    const int exact = pool->AddText("lasting", 32, 0, 0, -1000, -1000, 0, "says", "x");
    // These references stay in use across the updates below, so the test relies on a waiting item
    // keeping its slot.
    const CFXPool::Slot& t = *pool->GetSlot(pool->IndexOf(text));
    const CFXPool::Slot& e = *pool->GetSlot(pool->IndexOf(exact));
    EXPECT_FALSE(pool->GetSlot(pool->IndexOf(at_once))->delayed);

    for (int i = 1; i <= 18; ++i) {
        pool->Update();
        // At 16 ms an update, the 32 ms delay is only equalled by the second update; the third
        // brings 48 and releases the item.
        EXPECT_EQ(e.delayed, i < 3) << "waiting as long as the delay is not yet exceeded, update " << i;
        EXPECT_FALSE(Lit(DrawFrame(), 22, 32)) << "update " << i;
    }
    EXPECT_TRUE(t.delayed);
    // 18 updates of 16 ms make 288, still within 300; the 19th makes 304 and exceeds it.
    EXPECT_EQ(t.waited, 288);
    // Waiting does not use up the effect's own time.
    EXPECT_FLOAT_EQ(t.effect.Time(), 0);

    pool->Update();
    EXPECT_FALSE(t.delayed);
    EXPECT_EQ(t.waited, 304);
    EXPECT_GT(t.effect.Time(), 0);  // it runs from this same update on
    EXPECT_TRUE(Lit(DrawFrame(), 22, 32));
    EXPECT_TRUE(pool->Exists(picture));
}

TEST_F(FxPool, FinishedItemsFreeTheirSlotsEachOnItsOwnClock) {
    const int text = pool->AddText("short", 0, 0, 0, -1000, -1000, 0, "says", "x");
    // An empty effect name makes the picture take the line effect of its sprite row, here "short".
    const int own_line = pool->AddSprite("gliding", "", 0, 20, 30, -1000, -1000);
    const int named = pool->AddSprite("plain", "short", 0, 40, 10, -1000, -1000);
    const int keeps = AddLasting();

    // A picture runs in Draw only (50 ms: finished in the 4th draw); the
    // sprite's own line effect follows the path given.
    const std::string first = DrawFrame();
    EXPECT_TRUE(Lit(first, 22, 32));
    EXPECT_TRUE(Lit(first, 42, 12));
    DrawFrame();
    DrawFrame();
    // A text runs in Update only.
    EXPECT_TRUE(pool->Exists(text));
    // Three updates bring the text to 48 of its 50 ms; the fourth reaches 64 and frees the slot.
    // The three draws before did not count for it.
    Updates(3);
    EXPECT_TRUE(pool->Exists(text));
    Updates(1);
    EXPECT_FALSE(pool->Exists(text));
    // 160 ms of updates leave both pictures alone, as they have had only three draws, or 48 ms.
    Updates(10);
    EXPECT_TRUE(pool->Exists(own_line));
    EXPECT_TRUE(pool->Exists(named));
    DrawFrame();
    EXPECT_FALSE(pool->Exists(own_line));
    EXPECT_FALSE(pool->Exists(named));
    EXPECT_EQ(pool->IndexOf(named), -1);

    const std::string after = DrawFrame();
    EXPECT_FALSE(Lit(after, 22, 32));
    EXPECT_FALSE(Lit(after, 42, 12));
    pool->Remove(text);  // a finished id removes nothing else
    pool->Remove(own_line);
    EXPECT_TRUE(pool->Exists(keeps));
    // The removed pictures left their sprite in the table.
    const VID_SpriteId plain = VID_LoadSprite("plain");  // the row already loaded
    ASSERT_GE(plain, 0);
    EXPECT_TRUE(VID_Sprites[plain].used);
    EXPECT_EQ(log.Text().find("VID_DeleteSprite"), std::string::npos);
}

TEST_F(FxPool, RefusedItemsLeaveTheirSlotFreeAndTakeNoId) {
    EXPECT_EQ(pool->AddText("lasting", 0, 0, 0, -1000, -1000, 0, "nowhere", 1), -1);
    EXPECT_NE(log.Text().find("[ ERROR :( ] Q_GUI_STATIC.GUI_STATIC_ConvertNameText: static not found [nowhere_0]"),
              std::string::npos)
        << log.Text();
    // A text has no sprite row to take an effect from, so an empty effect name is refused.
    EXPECT_EQ(pool->AddText("", 0, 0, 0, -1000, -1000, 0, "bonus", 1), -1);
    EXPECT_EQ(pool->AddSprite("lost", "lasting", 0, 0, 0, -1000, -1000), -1);
    EXPECT_EQ(pool->AddSprite("unknown", "lasting", 0, 0, 0, -1000, -1000), -1);
    for (int i = 0; i < FX_POOL_SLOTS; ++i) ASSERT_FALSE(pool->GetSlot(i)->used) << i;
    EXPECT_EQ(pool->GetSlot(FX_POOL_SLOTS), nullptr);
    // Still id 1: none of the four refusals advanced the counter.
    EXPECT_EQ(AddLasting(), 1);
}

TEST_F(FxPool, TextsAreFormattedOnceAndKeepTheirPercentSigns) {
    const int bonus = pool->AddText("lasting", 0, 10, 20, -1000, -1000, 0, "bonus", 50);
    // The argument holds percent signs of its own; a second formatting pass would treat its "%d"
    // as a placeholder with no value to fill it.
    const int says = pool->AddText("lasting", 0, 0, 0, -1000, -1000, 0, "says", "100% sure %d");
    const CFXPool::Slot& b = *pool->GetSlot(pool->IndexOf(bonus));
    EXPECT_STREQ(b.text, "+50%");
    EXPECT_STREQ(b.font, "font_bonus");
    EXPECT_EQ(b.align, GUI_STATIC_AlignToFnt(2));
    EXPECT_EQ(b.kind, FX_POOL_TEXT);
    EXPECT_FLOAT_EQ(b.effect.GetX(), 10);
    EXPECT_FLOAT_EQ(b.effect.GetY(), 20);
    EXPECT_STREQ(pool->GetSlot(pool->IndexOf(says))->text, "100% sure %d");

    // Cut to 999 bytes before a character that would not fit whole.
    const std::string long_text = std::string(998, 'a') + "\xC3\xA9";
    const int cut = pool->AddText("lasting", 0, 0, 0, -1000, -1000, 0, "says", long_text);
    EXPECT_EQ(std::string(pool->GetSlot(pool->IndexOf(cut))->text), std::string(998, 'a'));

    DrawFrame();  // the texts go to the font module as they stand
    EXPECT_TRUE(pool->Exists(bonus));
}

TEST_F(FxPool, AReusedSlotKeepsNothingOfItsLastItem) {
    const int moving = pool->AddText("moving", 0, 0, 0, 40, 0, 0, "says", "x");
    // Makes sure the first item really has a motion, or the null check after the reuse would prove
    // nothing.
    ASSERT_NE(pool->GetSlot(0)->effect.Motion(), nullptr);
    pool->Remove(moving);
    // Id 2 in slot 0: the slot is reused while the numbering goes on.
    ASSERT_EQ(pool->AddText("lasting", 0, 10, 20, -1000, -1000, 0, "says", "x"), 2);
    EXPECT_EQ(pool->GetSlot(0)->effect.Motion(), nullptr);
    EXPECT_FLOAT_EQ(pool->GetSlot(0)->effect.GetX(), 10);
}

}  // namespace

TEST_F(FxPool, AnItemsPositionFollowsItsEffectAndAGoneItemHasNone) {
    // The two paths run in opposite directions, the picture up from y 40 to 0 and the text down
    // from 5 to 45, so the signs below differ.
    const int picture = pool->AddSprite("plain", "moving", 0, 10, 40, 10, 0);
    const int text = pool->AddText("moving", 0, 30, 5, 30, 45, 0, "says", "x");
    float x = -1, y = -1;
    ASSERT_EQ(pool->GetPos(picture, x, y), 1);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 40);

    DrawFrame();     // a picture moves as it is drawn, 100 px/s for 16 ms
    pool->Update();  // a text as the pool updates
    ASSERT_EQ(pool->GetPos(picture, x, y), 1);
    EXPECT_NEAR(y, 40 - 1.6f, 0.01f);
    ASSERT_EQ(pool->GetPos(text, x, y), 1);
    EXPECT_FLOAT_EQ(x, 30);
    // One step of 100 * 0.016 = 1.6 px; a text that also advanced in Draw would have moved 3.2.
    EXPECT_NEAR(y, 5 + 1.6f, 0.01f);

    pool->Remove(picture);
    // Marker values: a failed GetPos returns 0 and must leave the caller's coordinates untouched.
    x = y = -7;
    EXPECT_EQ(pool->GetPos(picture, x, y), 0);
    EXPECT_EQ(pool->GetPos(12345, x, y), 0);
    EXPECT_FLOAT_EQ(x, -7);
    EXPECT_FLOAT_EQ(y, -7);
}
