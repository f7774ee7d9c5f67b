// The sound module on the real mixer, pulled by hand (no device): voices,
// fades and cross-fades, volumes, failures and pause.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/main.h"
#include "engine/media/snd.h"
#include "platform/audio/audio.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::WriteFile;

// A mono WAV of `seconds` at a constant level.
void WriteLevelWav(const std::string& path, double seconds, std::int16_t level) {
    SF_INFO info{};
    // The files are written at audio::kRate, the rate Mix counts in, so seconds here and
    // milliseconds there measure the same time.
    info.samplerate = audio::kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // An ASSERT leaves only this helper, not the SetUp that called it.
    ASSERT_NE(f, nullptr);
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * audio::kRate), level);
    sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    sf_close(f);
}

// A row is path, class, loop flag and volume. Lua turns the doubled backslash into one, so click
// also covers a backslash path. SetUp never writes the file that broken names.
const char* const kData = R"(
screen = {}
sounds = { SOUNDS = {
  click = { "snd\\click.wav", 0, false, 100 },
  half = { "snd/click.wav", 0, false, 50 },
  theme_a = { "snd/loop.wav", 1, true, 100 },
  theme_b = { "snd/loop.wav", 1, true, 100 },
  theme_c = { "snd/loop.wav", 1, true, 100 },
  broken = { "snd/missing.wav", 0, false, 100 },
} }
sounds_lang = { SOUNDS = {} }
)";

// No device pulls the mixer here, so time passes only in Mix. Tests call SND_Init themselves
// because some must change MAIN_Params first.
class Snd : public testsupport::EngineFolderTest {
protected:
    void SetUp() override {
        UseFreshParams();
        testsupport::MakeDirs(game / "snd");
        // Two seconds outlast the short mixes, so no click voice ends by itself while voices are
        // counted.
        WriteLevelWav(game / "snd/click.wav", 2.0, 1000);
        // Shorter than the fades below, so a theme still playing after Mix(1000) has looped.
        WriteLevelWav(game / "snd/loop.wav", 0.5, 1000);
        StartSettings(kData);
        SND_UseDevice(false);
    }
    void TearDown() override {
        SND_Shutdown();
        EngineFolderTest::TearDown();
        SND_UseDevice(true);
    }
    // Mixes `ms` of audio and answers the loudest left sample.
    static int Mix(int ms) {
        // Two samples per frame: at a rate of 44100, 10 ms would be 441 frames and 882 samples.
        // Multiplying before dividing keeps parts of a second.
        std::vector<std::int16_t> out(static_cast<std::size_t>(audio::kRate) * ms / 1000 * 2);
        SND_GetMixer()->Mix(out.data(), static_cast<int>(out.size() / 2));
        int peak = 0;
        for (std::size_t i = 0; i < out.size(); i += 2) peak = std::max(peak, std::abs(int(out[i])));
        return peak;
    }
};

TEST_F(Snd, AnEffectPlaysOnAtMostThreeVoices) {
    ASSERT_EQ(SND_Init(), 1);
    SND_LoadAll(SND_EFFECT);
    SND_Play("click", -1);
    // One voice sets the reference, so the test needs no knowledge of the mixer's own gain.
    const int one = Mix(10);
    EXPECT_GT(one, 100);
    for (int i = 0; i < 3; ++i) SND_Play("click", -1);
    // Four voices would give 4 * one, far outside the tolerance of a tenth of one voice.
    EXPECT_NEAR(Mix(10), 3 * one, one / 10);  // the fourth play took over the oldest voice
}

TEST_F(Snd, VolumesOfSoundsAndClasses) {
    ASSERT_EQ(SND_Init(), 1);
    SND_LoadAll(SND_EFFECT);
    SND_SetVolumeAll(0, 80);
    SND_Play("half", -1);
    EXPECT_EQ(SND_GetChannelVolume("half"), 40);  // 50 % of a class at 80
    SND_SetVolumeAll(1, 120);
    EXPECT_EQ(SND_GetClassVolume(1), 100);
    EXPECT_EQ(SND_GetClassVolume(2), 100);
    // Set through type 2 and read through class 1: the two music classes share one volume. Values
    // are clamped, 120 to 100 and -5 to 0.
    SND_SetVolumeAll(2, -5);
    EXPECT_EQ(SND_GetClassVolume(1), 0);
    SND_SetVolumeAll(3, 50);
    EXPECT_NE(log.Text().find("Q_SND.SND_SetVolumeAll: illegal type [3]"), std::string::npos);
}

TEST_F(Snd, PlayMusicCrossFades) {
    ASSERT_EQ(SND_Init(), 1);
    SND_PlayMusic("theme_a", 0, 0);
    EXPECT_EQ(SND_GetChannelVolume("theme_a"), 100);
    // The first time fades the old track out, the second fades the new one in. After 500 of 2000
    // ms theme_b stands at 25.
    SND_PlayMusic("theme_b", 1000, 2000);
    EXPECT_EQ(SND_GetChannelVolume("theme_b"), 0);
    Mix(500);
    EXPECT_TRUE(SND_IsPlay("theme_a"));
    EXPECT_NEAR(SND_GetChannelVolume("theme_b"), 25, 2);
    // The extra 10 ms carry the total to 1010, past the end of the one-second fade-out.
    Mix(510);
    EXPECT_FALSE(SND_IsPlay("theme_a"));  // faded out over one second, then stopped
    EXPECT_NEAR(SND_GetChannelVolume("theme_b"), 50, 2);
    Mix(1000);
    EXPECT_EQ(SND_GetChannelVolume("theme_b"), 100);
    EXPECT_TRUE(SND_IsPlay("theme_b"));
}

TEST_F(Snd, AskingForThePlayingMusicAgain) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        MAIN_Params.music_restart = restart ? 1 : 0;
        ASSERT_EQ(SND_Init(), 1);
        SND_PlayMusic("theme_a", 0, 2000);
        Mix(1000);
        // Asked again at 1000 of 2000 ms, when the level is 50.
        SND_PlayMusic("theme_a", 0, 2000);
        // Restarting plays at once at full level; otherwise the fade-in goes on.
        EXPECT_NEAR(SND_GetChannelVolume("theme_a"), restart ? 100 : 50, 2);
        // The second pass must not find theme_a still playing. TearDown shuts down once more, so
        // SND_Shutdown has to bear a repeated call.
        SND_Shutdown();
    }
}

TEST_F(Snd, EveryOtherMusicStopsEvenWithAStaleFlag) {
    ASSERT_EQ(SND_Init(), 1);
    // A plain SND_Play needs a loaded sound, while SND_PlayMusic is used in these tests without a
    // load before it.
    SND_Load("theme_a");
    SND_Load("theme_b");
    SND_Play("theme_a", 0);  // two tracks started by plain plays
    SND_Play("theme_b", 0);
    SND_PlayMusic("theme_c", 0, 0);
    Mix(10);
    EXPECT_FALSE(SND_IsPlay("theme_a"));
    EXPECT_FALSE(SND_IsPlay("theme_b"));
    EXPECT_TRUE(SND_IsPlay("theme_c"));
}

TEST_F(Snd, AVolumeSetDuringAFadeOutKeepsTheStop) {
    ASSERT_EQ(SND_Init(), 1);
    SND_PlayMusic("theme_a", 0, 0);
    SND_Stop("theme_a", 1000);
    // If the new volume simply replaced the running fade, the stop at its end would be lost and
    // theme_a would loop on.
    SND_SetVolumeAll(1, 60);
    Mix(1010);
    EXPECT_FALSE(SND_IsPlay("theme_a"));
}

TEST_F(Snd, PauseFreezesFadesAndResumeGoesOn) {
    ASSERT_EQ(SND_Init(), 1);
    SND_PlayMusic("theme_a", 0, 2000);
    Mix(1000);
    const int halfway = SND_GetChannelVolume("theme_a");
    SND_Pause();
    EXPECT_EQ(Mix(1000), 0);
    // This is the check that proves the freeze: had the paused second counted, the fade would
    // already have reached 100.
    EXPECT_EQ(SND_GetChannelVolume("theme_a"), halfway);
    EXPECT_TRUE(SND_IsPlay("theme_a"));
    SND_Resume();
    Mix(1000);
    EXPECT_EQ(SND_GetChannelVolume("theme_a"), 100);
}

TEST_F(Snd, MissingAndUnloadedSoundsSaySo) {
    ASSERT_EQ(SND_Init(), 1);
    SND_Play("nope", -1);
    SND_Play("click", -1);
    EXPECT_FALSE(SND_IsPlay("click"));
    // Three different refusals: a name without a row, a row not yet loaded, and a row whose file
    // is missing.
    EXPECT_EQ(SND_Load("broken"), 0);
    SND_LoadAll(SND_EFFECT);
    const std::string text = log.Text();
    for (const char* line : {"Q_SND.SND_Play: sound [nope] has not been found",
                             "Q_SND.SND_Play: sound [click] has not been loaded",
                             "Q_SND.SND_IsPlay: sound [click] has not been loaded",
                             "Q_SND.SND_Load: BASS_SampleLoad failed, BASS errorcode is 2. Sound [broken] has not been loaded",
                             "[ ERROR :( ] Q_SND.SND_LoadAll: some sounds was not loaded", "6 sounds has been found"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(Snd, DisabledSoundIsSilentAndSaysItOnce) {
    MAIN_Params.sound = false;
    EXPECT_EQ(SND_Init(), 1);
    const std::string after_init = log.Text();
    EXPECT_NE(after_init.find("Q_SND.SND_Init: sound is disabled"), std::string::npos);
    SND_LoadAll(SND_EFFECT);
    SND_Play("nope", -1);
    SND_PlayMusic("theme_a", 0, 0);
    EXPECT_FALSE(SND_IsPlay("theme_a"));
    EXPECT_EQ(Mix(10), 0);
    // Comparing the whole log means that even the complaint about the unknown name must stay away
    // once sound is disabled.
    EXPECT_EQ(log.Text(), after_init);
}

}  // namespace
