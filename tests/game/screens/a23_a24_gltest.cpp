// The comics and the myths on the sample data: where the comics' finish
// leads from each kind of campaign point (and that it waits for a fade
// already playing), page turning with its ignored clicks, and the myths'
// unlock, return mode and range of myth numbers, and the sealed myth's
// answer twice as loud as an owned one's, heard in the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/gui/scrconv.h"
#include "engine/media/snd.h"
#include "platform/audio/audio.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a24_myths.h"
#include "game/shell/a0_players.h"
#include "game/shell/a0_profile.h"
#include "tests/game/screens/screen_fixture.h"

namespace {

using screentest::ScreenTest;

constexpr int kNext[] = {700, 560};
constexpr int kPrev[] = {100, 560};
constexpr int kLastLevel = 24;

class Comics : public ScreenTest {
protected:
    void TearDown() override {
        a23_close();
        ScreenTest::TearDown();
    }
    // Frames until a dark fade starts (at most `limit`): its id, or -1.
    int FadeAfter(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (SCRCONV_IsFadingDark()) return SCRCONV.guid;
            if (!Frames()) return -1;
        }
        return SCRCONV_IsFadingDark() ? SCRCONV.guid : -1;
    }
    // Clicks on "next" until the comic leaves; the clicks it took, or -1.
    int NextsToTheEnd() {
        for (int clicks = 1; clicks <= 10; ++clicks) {
            Pointer(kNext[0], kNext[1]);
            if (!Frames(2) || !Click(kNext[0], kNext[1], 2)) return -1;
            if (SCRCONV_IsFadingDark()) return clicks;
            if (!Frames(kSettle)) return -1;
        }
        return -1;
    }
};

TEST_F(Comics, TheFinishLeadsByThePointAndWaitsForTheOpeningFade) {
    struct Case {
        const char* what;
        int point;
        bool ninth_myth_owned;
        int transition;
    } cases[] = {
        {"the opening comic, left by the back key: the map with help", 0, false, 21},
        {"a point without a comic: the map", 5, false, 22},
        {"the campaign's end, the last myth still to come", kLastLevel, false, 23},
        {"the campaign's end, the last myth owned: the high scores", kLastLevel, true, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCRCONV_Init();
        a0_profile.is_myth[8] = c.ninth_myth_owned;
        // The transition step opens the comics under its light fade.
        SCRCONV_StartFadingLight(0, 19);
        ASSERT_EQ(a23_open(c.point), 1);
        ASSERT_TRUE(MAIN_ScreenIsOn(23));
        if (c.point != 5) {
            ASSERT_TRUE(Frames(kSettle));
            ASSERT_TRUE(Escape());
        }
        EXPECT_EQ(FadeAfter(100), c.transition);
        a23_close();
    }
}

TEST_F(Comics, PagesTurnOnlyWhenNoChangeRunsAndPrevOnlyFromTheSecondPage) {
    ASSERT_EQ(a23_open(0), 1);
    ASSERT_TRUE(Frames(kSettle));
    // Three pages: "next" twice turns them, a third leaves.
    ASSERT_TRUE(Click(kPrev[0], kPrev[1], kSettle));  // on the first page "back" is not there
    ASSERT_TRUE(Click(kNext[0], kNext[1], 2));
    ASSERT_TRUE(Click(kNext[0], kNext[1], kSettle));  // during the page change: ignored
    ASSERT_TRUE(Click(kPrev[0], kPrev[1], kSettle));  // back to the first page
    EXPECT_FALSE(SCRCONV_IsPlaying());
    EXPECT_EQ(NextsToTheEnd(), 3);
    EXPECT_EQ(SCRCONV.guid, 21);
}

class Myths : public ScreenTest {
protected:
    void TearDown() override {
        a24_close();
        ScreenTest::TearDown();
    }
};

TEST_F(Myths, OpeningUnlocksOnlyMythsOneToNineAndSetsTheWayBack) {
    struct Case {
        int myth;
        int unlocked;  // index, -1 none
        int transition;
    } cases[] = {{0, -1, 29}, {3, 2, 29}, {9, 8, 32}, {10, -1, 29}, {-1, -1, 29}};
    a0_add_player("100% %s %n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.myth);
        SCRCONV_Init();
        std::memset(a0_profile.is_myth, 0, sizeof a0_profile.is_myth);
        std::memset(a0_profile.is_trophy, 0, sizeof a0_profile.is_trophy);
        ASSERT_EQ(a24_open(c.myth), 1);
        for (int i = 0; i < A0_MYTHS; ++i) EXPECT_EQ(a0_profile.is_myth[i], i == c.unlocked) << i;
        EXPECT_FALSE(a0_profile.is_trophy[0]) << "nothing past the myths is written";
        EXPECT_EQ(a24_return_mode, c.unlocked == 8 ? 3 : 0);
        ASSERT_TRUE(Frames(kSettle));
        ASSERT_TRUE(Escape(2));
        EXPECT_EQ(SCRCONV.guid, c.transition);
        a24_close();
        EXPECT_FALSE(MAIN_ScreenIsOn(24));
    }
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

// The loudest sample of the next `ms` of the mixer's output.
int Loudest(int ms) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(audio::kRate) * ms / 1000 * 2);
    SND_GetMixer()->Mix(out.data(), static_cast<int>(out.size() / 2));
    int peak = 0;
    for (const std::int16_t v : out) peak = std::max(peak, std::abs(int(v)));
    return peak;
}
// The mixer run until every sound started has ended.
bool Quiet() {
    for (int i = 0; i < 50; ++i)
        if (Loudest(200) == 0) return true;
    return false;
}

TEST_F(Myths, ASealedMythAnswersItsClickWithTheSoundTwice) {
    std::memset(a0_profile.is_myth, 0, sizeof a0_profile.is_myth);
    a0_profile.is_myth[0] = true;
    ASSERT_EQ(a24_open(0), 1);
    ASSERT_TRUE(Frames(kSettle));
    SND_StopMusic(0);
    // Each button is hovered first and its hover sound let die away, so the
    // click's sound is all there is to hear.
    auto click_heard = [&](int y) {
        Pointer(150, y);
        if (!Frames(kSettle) || !Quiet()) return -1;
        if (!Click(150, y)) return -1;
        return Loudest(150);
    };
    const int owned = click_heard(130), sealed = click_heard(230);
    ASSERT_GT(owned, 0);
    EXPECT_GT(sealed, owned * 3 / 2) << "two voices of the click at once";
    EXPECT_EQ(click_heard(130), owned) << "and an owned one again just once";
}

}  // namespace
