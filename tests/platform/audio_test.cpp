// The audio mixer pulled by hand: decoding, voices, volume, pan, slides,
// pause, handles and module music, on sound files written into a temporary
// folder; and the SDL device on the dummy driver and on a driver that does
// not exist.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "tests/support/test_support.h"

namespace {

using audio::Handle;
using audio::Mixer;
using testsupport::TempDir;
using testsupport::WriteFile;
using Pcm = std::vector<std::int16_t>;

// Plays sounds written by the tests through a Mixer and checks the frames it returns. Apart from
// the thread and device tests no clock is involved: mixer time moves only when Pull calls Mix, so
// positions, slides and ends can be checked to the exact frame. A sample is loaded,
// SampleGetChannel gives a voice of it and ChannelPlay starts that voice, while a module's handle
// is played directly. The mixer's output is interleaved 16-bit stereo at this rate.
constexpr int kRate = audio::kRate;
// Ms(500) is 22050. At 44100 Hz the frame count is whole only for multiples of 10 ms, so Ms(250)
// twice makes Ms(500) exactly. Beyond 48 seconds the product would overflow an int.
constexpr int Ms(int ms) { return ms * kRate / 1000; }  // frames

// Interleaved sound data, written with libsndfile in any format it writes.
void WriteSound(const std::string& path, const Pcm& samples, int channels, int rate,
                int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // A failed open leaves no handle to ask, so the null argument fetches the error. ASSERT
    // returns from this function only, and the calling test goes on.
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // sf_writef_short counts frames, not single values, hence the division by the channels.
    EXPECT_EQ(sf_writef_short(f, samples.data(), static_cast<sf_count_t>(samples.size() / channels)),
              static_cast<sf_count_t>(samples.size() / channels));
    sf_close(f);
}

Pcm Constant(int frames, std::int16_t value) { return Pcm(static_cast<std::size_t>(frames) * 2, value); }

// Frame i holds i + 1 on both sides, so a frame tells the position it came from.
Pcm Ramp(int frames) {
    Pcm p(static_cast<std::size_t>(frames) * 2);
    // Counting from 1 keeps 0 free for silence. 16 bits limit a ramp to 32767 frames.
    for (int i = 0; i < frames; ++i) p[2 * i] = p[2 * i + 1] = static_cast<std::int16_t>(i + 1);
    return p;
}

// Mixes `frames` frames in device-sized blocks.
Pcm Pull(Mixer& m, int frames, int block = 1024) {
    Pcm out(static_cast<std::size_t>(frames) * 2);
    // Pull(m, 1500) mixes 1024 frames and then 476. The offset is doubled because a frame is two
    // values.
    for (int done = 0; done < frames; done += block) m.Mix(out.data() + 2 * done, std::min(block, frames - done));
    return out;
}

int Left(const Pcm& p, int frame) { return p[2 * static_cast<std::size_t>(frame)]; }
int Right(const Pcm& p, int frame) { return p[2 * static_cast<std::size_t>(frame) + 1]; }
// The block must not be empty, as there is no frame before the first.
int LastLeft(const Pcm& p) { return Left(p, static_cast<int>(p.size() / 2) - 1); }

double Rms(const Pcm& p, int side) {
    double sum = 0;
    // side is 0 for left and 1 for right; the sum is divided by the number of frames, so the block
    // must not be empty.
    for (std::size_t i = side; i < p.size(); i += 2) sum += static_cast<double>(p[i]) * p[i];
    return std::sqrt(sum / static_cast<double>(p.size() / 2));
}

bool Silent(const Pcm& p) {
    return std::all_of(p.begin(), p.end(), [](std::int16_t s) { return s == 0; });
}

// A four-channel ProTracker module: one looping square-wave sample, one
// pattern at speed 1 (a row a tick: 64 rows last 64 * 882 frames), a note on
// channel 0 only, which the Amiga panning puts hard left.
constexpr int kSongFrames = 64 * 882;

std::string ModFile() {
    // The parts sit at fixed places, so their sizes must hold: 20 bytes of title, 31 sample
    // headers of 30 bytes, 2 + 128 bytes of song data and the 4-byte tag make 1084, then come 1024
    // bytes of pattern and 32 of wave, 2140 in all.
    std::string mod(20, '\0');
    mod.replace(0, 4, "test");
    auto be16 = [&](int v) {
        // High byte first, whatever the machine: 16 becomes the bytes 0 and 16.
        mod += static_cast<char>(v >> 8);
        mod += static_cast<char>(v & 0xFF);
    };
    constexpr int kWaveBytes = 32;
    for (int s = 0; s < 31; ++s) {
        mod += std::string(22, '\0');
        // Only the first header describes a sound. The other 30 are written empty, with the repeat
        // length of 1 that stands for no loop.
        const bool used = s == 0;
        be16(used ? kWaveBytes / 2 : 0);  // length in words
        mod += '\0';                      // finetune
        mod += static_cast<char>(used ? 64 : 0);
        be16(0);                              // repeat offset
        be16(used ? kWaveBytes / 2 : 1);      // repeat length: the whole wave loops
    }
    mod += static_cast<char>(1);    // song length
    mod += static_cast<char>(127);  // restart
    mod += std::string(128, '\0');  // order 0 = pattern 0
    mod += "M.K.";
    // 64 rows of 4 channels with 4 bytes each. Zero bytes mean no note and no effect, so only the
    // first cell has to be filled.
    std::string pattern(64 * 4 * 4, '\0');
    const int period = 428;  // C-2
    const int sample = 1;
    // The sample number is split over bytes 0 and 2, the period over 0 and 1. Sample 1 and period
    // 428, which is 0x1AC, give the bytes 01 AC 1F 01, the last being the speed.
    pattern[0] = static_cast<char>((sample & 0xF0) | (period >> 8));
    pattern[1] = static_cast<char>(period & 0xFF);
    pattern[2] = static_cast<char>((sample & 0x0F) << 4 | 0xF);  // effect F: speed
    pattern[3] = static_cast<char>(1);
    mod += pattern;
    for (int i = 0; i < kWaveBytes; ++i) mod += static_cast<char>(i < kWaveBytes / 2 ? 100 : -100);
    return mod;
}

// Each test gets a folder and a mixer of its own without a device, so no other thread moves the
// mixer on.
class AudioFixture : public ::testing::Test {
protected:
    // Writes a 44.1 kHz stereo WAV and loads it as a sample.
    Handle LoadPcm(const Pcm& stereo, int max_voices = 1, bool loop = false) {
        // A number for each file, so a second sound does not overwrite the first.
        const std::string path = tmp / ("s" + std::to_string(files_++) + ".wav");
        WriteSound(path, stereo, 2, kRate);
        const Handle h = mixer.SampleLoad(path, max_voices, loop);
        // ASSERT cannot be used in a function that returns a value, so after a failed load the
        // test goes on with handle 0, which the mixer refuses.
        EXPECT_NE(h, 0u) << mixer.LastError();
        return h;
    }
    Handle PlayPcm(const Pcm& stereo, bool loop = false) {
        // The sample is loaded for this one voice, so two calls do not compete for a voice.
        const Handle v = mixer.SampleGetChannel(LoadPcm(stereo, 1, loop));
        EXPECT_TRUE(mixer.ChannelPlay(v, false));
        return v;
    }
    Handle LoadMod(bool loop) {
        const std::string path = tmp / "song.mod";
        WriteFile(path, ModFile());
        const Handle h = mixer.MusicLoad(path, loop);
        EXPECT_NE(h, 0u) << mixer.LastError();
        return h;
    }

    TempDir tmp;
    Mixer mixer;
    int files_ = 0;
};

using AudioDecode = AudioFixture;
using MixerVoices = AudioFixture;
using MixerVolume = AudioFixture;
using MixerSlide = AudioFixture;
using MixerPause = AudioFixture;
using MixerHandles = AudioFixture;
using MixerMusic = AudioFixture;

TEST_F(AudioDecode, FilesBecomeFramesAtTheMixRate) {
    struct Case {
        const char* name;
        int format;
        int rate;
        int channels;
        int frames;
        std::int64_t decoded;
    };
    // The decoded count is frames * 44100 / rate: 4800 frames at 48000 Hz make 4410, 1000 at 22050
    // Hz make 2000. The channel count does not enter, and frequency still reports the file's own
    // rate.
    const Case cases[] = {
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 1000, 1000},
        {"half_rate.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 1000, 2000},
        {"float48k.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, 4800, 4410},
        {"stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 1000, 1000},
        {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 4410, 4410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tmp / c.name;
        WriteSound(path, Pcm(static_cast<std::size_t>(c.frames) * c.channels, 1000), c.channels, c.rate, c.format);
        const Handle h = mixer.SampleLoad(path, 3, true);
        ASSERT_NE(h, 0u) << mixer.LastError();
        EXPECT_EQ(mixer.LastError(), audio::kOk);
        audio::SampleInfo info;
        // Marks the field, so a call that returns true without filling it in is caught.
        info.frames = -1;
        ASSERT_TRUE(mixer.SampleGetInfo(h, &info));
        EXPECT_EQ(info.frames, c.decoded);
        EXPECT_EQ(info.frequency, c.rate);
        EXPECT_EQ(info.volume, 100);
        EXPECT_EQ(info.pan, 0);
        EXPECT_EQ(info.max_voices, 3);
        EXPECT_TRUE(info.loop);
    }
}

TEST_F(AudioDecode, ALowRateToneKeepsItsLevelAndMonoPlaysOnBothSides) {
    // Bright tones of effects sampled at 8 kHz, at two thirds and three quarters of
    // that rate's limit. A straight line between samples takes several dB off them.
    constexpr int kFileRate = 8000;
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kAmplitude = 12000;
    for (double hz : {2000.0, 3000.0}) {
        SCOPED_TRACE(hz);
        Pcm mono(kFileRate);  // one second
        for (int i = 0; i < kFileRate; ++i)
            mono[i] = static_cast<std::int16_t>(std::lround(kAmplitude * std::sin(2 * kPi * hz * i / kFileRate)));
        const std::string path = tmp / ("tone" + std::to_string(static_cast<int>(hz)) + ".wav");
        WriteSound(path, mono, 1, kFileRate);
        const Handle v = mixer.SampleGetChannel(mixer.SampleLoad(path, 1, false));
        ASSERT_TRUE(mixer.ChannelPlay(v, false));
        // The 100 extra frames reach past the sound; the last check uses only the final 50 and
        // leaves 50 for the resampled tone to run out.
        const Pcm out = Pull(mixer, kRate + 100);
        // The middle of the tone, away from where it starts and stops.
        const Pcm middle(out.begin() + 2 * Ms(100), out.begin() + 2 * Ms(900));
        // A sine's RMS is its peak over the square root of 2, here about 8485. The 5 % allowed is
        // less than half a decibel.
        const double want = kAmplitude / std::sqrt(2.0);
        EXPECT_NEAR(Rms(middle, 0), want, 0.05 * want);
        EXPECT_NEAR(Rms(middle, 1), want, 0.05 * want);
        for (std::size_t i = 0; i < middle.size(); i += 2) ASSERT_EQ(middle[i], middle[i + 1]) << "frame " << i / 2;
        EXPECT_TRUE(Silent(Pcm(out.end() - 2 * 50, out.end()))) << "ended after one second";
    }
}

TEST_F(AudioDecode, UnreadableFilesAreRefusedWithTheirError) {
    WriteFile(tmp / "garbage.wav", std::string(4096, 'x'));
    WriteFile(tmp / "empty.ogg", "");
    // On Linux a folder can be opened for reading like a file, so an open that succeeds does not
    // prove there is a file.
    std::filesystem::create_directory(tmp / "folder.wav");
    WriteSound(tmp / "real.wav", Constant(100, 1), 2, kRate);
    struct Case {
        std::string file;
        audio::Error sample;
        audio::Error music;
    };
    const Case cases[] = {
        {tmp / "missing.wav", audio::kErrorFile, audio::kErrorFile},
        {tmp / "folder.wav", audio::kErrorFile, audio::kErrorFile},
        {tmp / "garbage.wav", audio::kErrorFormat, audio::kErrorFormat},
        {tmp / "empty.ogg", audio::kErrorFormat, audio::kErrorFormat},
        {tmp / "real.wav", audio::kOk, audio::kErrorFormat},  // a WAV is no module
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each LastError is read right after its call, because the next load replaces it: for
        // real.wav kOk turns into kErrorFormat.
        EXPECT_EQ(mixer.SampleLoad(c.file, 1, false) != 0, c.sample == audio::kOk);
        EXPECT_EQ(mixer.LastError(), c.sample);
        EXPECT_EQ(mixer.MusicLoad(c.file, false), 0u);
        EXPECT_EQ(mixer.LastError(), c.music);
    }
}

TEST_F(MixerVoices, AFourthPlayTakesOverTheLongestPlayingVoice) {
    const Handle s = LoadPcm(Ramp(1000), 3, true);
    Handle v[3];
    // The voices start 100 frames apart, so after the loop they have played 300, 200 and 100
    // frames.
    for (Handle& h : v) {
        h = mixer.SampleGetChannel(s);
        ASSERT_TRUE(mixer.ChannelPlay(h, false));
        Pull(mixer, 100);
    }
    EXPECT_NE(v[0], v[1]);
    EXPECT_NE(v[1], v[2]);
    EXPECT_NE(v[0], v[2]);
    // Only the first voice is heard from here on.
    mixer.ChannelSetVolume(v[1], 0);
    mixer.ChannelSetVolume(v[2], 0);
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 301);

    const Handle fourth = mixer.SampleGetChannel(s);
    EXPECT_EQ(fourth, v[0]);
    // The restart argument is false, but taking the voice over has already put it back to the
    // start.
    ASSERT_TRUE(mixer.ChannelPlay(fourth, false));
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 1);  // from the start again
    for (Handle h : v) EXPECT_EQ(mixer.ChannelIsActive(h), audio::kPlaying);

    // The next one takes the second voice, back at the sample's default volume.
    EXPECT_EQ(mixer.SampleGetChannel(s), v[1]);
    EXPECT_EQ(mixer.ChannelGetVolume(v[1]), 100);
}

TEST_F(MixerVoices, AStoppedVoiceFreesItsSlotAndItsHandleGoesStale) {
    const Handle s = LoadPcm(Ramp(1000), 3, true);
    Handle v[3];
    for (Handle& h : v) {
        h = mixer.SampleGetChannel(s);
        ASSERT_TRUE(mixer.ChannelPlay(h, false));
    }
    ASSERT_TRUE(mixer.ChannelStop(v[1]));
    // The stopped slot is used again before a playing voice is taken, and under a new handle, so
    // v[1] no longer reaches it.
    const Handle fresh = mixer.SampleGetChannel(s);
    for (Handle h : v) EXPECT_NE(fresh, h);
    EXPECT_EQ(mixer.ChannelIsActive(v[0]), audio::kPlaying);
    EXPECT_EQ(mixer.ChannelIsActive(v[2]), audio::kPlaying);
    EXPECT_FALSE(mixer.ChannelPlay(v[1], true));
    EXPECT_EQ(mixer.LastError(), audio::kErrorHandle);
    EXPECT_EQ(mixer.ChannelIsActive(v[1]), audio::kStopped);
    EXPECT_TRUE(mixer.ChannelPlay(fresh, false));
    EXPECT_EQ(mixer.LastError(), audio::kOk);
}

TEST_F(MixerVoices, ANonLoopingVoiceEndsByItselfALoopingOneWraps) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        const Handle v = PlayPcm(Ramp(1000), loop);
        // One frame is left here. The voice ends together with frame 1000, not at the pull after
        // it.
        EXPECT_EQ(LastLeft(Pull(mixer, 999)), 999);
        EXPECT_EQ(mixer.ChannelIsActive(v), audio::kPlaying);
        EXPECT_EQ(Left(Pull(mixer, 1), 0), 1000);
        EXPECT_EQ(mixer.ChannelIsActive(v), loop ? audio::kPlaying : audio::kStopped);
        const Pcm after = Pull(mixer, 10);
        // Looping goes from 1000 straight to 1, with no gap.
        EXPECT_EQ(Left(after, 0), loop ? 1 : 0);
        EXPECT_EQ(Left(after, 9), loop ? 10 : 0);
        mixer.ChannelStop(v);
    }
}

TEST_F(MixerVoices, PlayResumesWhereItStoppedOrRestarts) {
    const Handle v = PlayPcm(Ramp(1000));
    Pull(mixer, 100);
    // As long as nothing else takes the slot, a stopped voice keeps its handle and its position,
    // so frame 101 follows although 50 silent frames were pulled in between.
    ASSERT_TRUE(mixer.ChannelStop(v));
    EXPECT_EQ(mixer.ChannelIsActive(v), audio::kStopped);
    EXPECT_TRUE(Silent(Pull(mixer, 50)));
    ASSERT_TRUE(mixer.ChannelPlay(v, false));
    EXPECT_EQ(Left(Pull(mixer, 10), 0), 101);
    ASSERT_TRUE(mixer.ChannelPlay(v, true));
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 1);
    // A voice that ran to its end plays again from the start.
    Pull(mixer, 2000);
    ASSERT_EQ(mixer.ChannelIsActive(v), audio::kStopped);
    ASSERT_TRUE(mixer.ChannelPlay(v, false));
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 1);
}

TEST_F(MixerVoices, SampleStopEndsEveryVoiceOfTheSampleOnly) {
    // Three voices of 1000 and the 7 of the other sample add up to 3007, so each part can be told
    // from the sum.
    const Handle s = LoadPcm(Constant(1000, 1000), 3, true);
    const Handle other = PlayPcm(Constant(1000, 7), true);
    Handle v[3];
    for (Handle& h : v) {
        h = mixer.SampleGetChannel(s);
        mixer.ChannelPlay(h, false);
    }
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 3007);
    ASSERT_TRUE(mixer.SampleStop(s));
    for (Handle h : v) EXPECT_EQ(mixer.ChannelIsActive(h), audio::kStopped);
    EXPECT_EQ(mixer.ChannelIsActive(other), audio::kPlaying);
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 7);
}

TEST_F(MixerVolume, LevelAndPanScaleEachSide) {
    struct Case {
        int volume;
        int pan;
        int left;
        int right;
    };
    // Pan lowers only the side it moves away from: 50 % volume at pan -50 leaves 8000 on the left
    // and halves the right again to 4000.
    const Case cases[] = {
        {100, 0, 16000, 16000}, {50, 0, 8000, 8000},    {0, 0, 0, 0},         {100, -100, 16000, 0},
        {100, 100, 0, 16000},   {100, 50, 8000, 16000}, {50, -50, 8000, 4000}, {25, 0, 4000, 4000},
    };
    const Handle s = LoadPcm(Constant(1000, 16000), 1, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        // The sample has one voice, so each round takes over the voice of the round before.
        const Handle v = mixer.SampleGetChannel(s);
        mixer.ChannelPlay(v, true);
        ASSERT_TRUE(mixer.ChannelSetVolume(v, c.volume));
        ASSERT_TRUE(mixer.ChannelSetPan(v, c.pan));
        EXPECT_EQ(mixer.ChannelGetVolume(v), c.volume);
        const Pcm out = Pull(mixer, 10);
        EXPECT_NEAR(Left(out, 5), c.left, 1);
        EXPECT_NEAR(Right(out, 5), c.right, 1);
    }
}

TEST_F(MixerVolume, SampleDefaultsApplyToNewVoicesOnly) {
    const Handle s = LoadPcm(Constant(1000, 10000), 2, true);
    const Handle before = mixer.SampleGetChannel(s);
    mixer.ChannelPlay(before, false);
    audio::SampleInfo info;
    ASSERT_TRUE(mixer.SampleGetInfo(s, &info));
    info.volume = 30;
    info.pan = -100;
    info.frames = 1;  // only volume and pan are taken
    ASSERT_TRUE(mixer.SampleSetInfo(s, info));
    EXPECT_EQ(mixer.ChannelGetVolume(before), 100);
    const Handle after = mixer.SampleGetChannel(s);
    mixer.ChannelPlay(after, false);
    EXPECT_EQ(mixer.ChannelGetVolume(after), 30);
    const Pcm out = Pull(mixer, 4);
    // 10000 from the old voice on both sides, plus 30 % of 10000 from the new one on the left
    // only.
    EXPECT_NEAR(Left(out, 2), 13000, 1);
    EXPECT_NEAR(Right(out, 2), 10000, 1);
    ASSERT_TRUE(mixer.SampleGetInfo(s, &info));
    EXPECT_EQ(info.volume, 30);
    EXPECT_EQ(info.pan, -100);
    EXPECT_EQ(info.frames, 1000);
}

TEST_F(MixerVolume, VoicesSumAndSaturateAtSixteenBits) {
    struct Case {
        std::int16_t a, b;
        int sum;
    };
    // Without the limit 60000 would wrap to -5536 in 16 bits.
    for (const Case& c : {Case{10000, 5000, 15000}, Case{30000, 30000, 32767}, Case{-30000, -30000, -32768}}) {
        SCOPED_TRACE(c.sum);
        const Handle x = PlayPcm(Constant(100, c.a), true);
        const Handle y = PlayPcm(Constant(100, c.b), true);
        const Pcm out = Pull(mixer, 2);
        EXPECT_EQ(Left(out, 1), c.sum);
        EXPECT_EQ(Right(out, 1), c.sum);
        // The voices loop, so without the stops they would be added to the next case.
        mixer.ChannelStop(x);
        mixer.ChannelStop(y);
    }
}

TEST_F(MixerSlide, ReachesItsTargetLinearlyOverMixerTime) {
    struct Case {
        int from, to;
    };
    for (const Case& c : {Case{0, 100}, Case{100, 20}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const Handle v = PlayPcm(Constant(1000, 20000), true);
        mixer.ChannelSetVolume(v, c.from);
        ASSERT_TRUE(mixer.ChannelSlideVolume(v, c.to, 1000));
        EXPECT_EQ(mixer.ChannelGetVolume(v), c.from);
        const Pcm first = Pull(mixer, Ms(500));
        // At 20000, one percent of volume is 200. From 100 to 20 the level passes 60 half way,
        // heard as 12000, and ends at 20, heard as 4000.
        EXPECT_NEAR(Left(first, 0), 200 * c.from, 1);
        EXPECT_EQ(mixer.ChannelGetVolume(v), (c.from + c.to) / 2);
        EXPECT_NEAR(LastLeft(first), 100 * (c.from + c.to), 10);
        const Pcm second = Pull(mixer, Ms(500));
        EXPECT_EQ(mixer.ChannelGetVolume(v), c.to);
        EXPECT_NEAR(LastLeft(second), 200 * c.to, 10);
        EXPECT_NEAR(LastLeft(Pull(mixer, Ms(100))), 200 * c.to, 1);
        EXPECT_EQ(mixer.ChannelIsActive(v), audio::kPlaying);
        mixer.ChannelStop(v);
    }
}

TEST_F(MixerSlide, ANewSlideReplacesTheOldOneAndARestartCancelsIt) {
    const Handle v = PlayPcm(Constant(1000, 20000), true);
    mixer.ChannelSetVolume(v, 0);
    mixer.ChannelSlideVolume(v, 100, 1000);
    Pull(mixer, Ms(500));
    ASSERT_TRUE(mixer.ChannelSlideVolume(v, 0, 500));  // from 50, where it is now
    Pull(mixer, Ms(250));
    EXPECT_EQ(mixer.ChannelGetVolume(v), 25);
    // The restart drops the slide where it stands, so the volume stays at 25 for the second that
    // follows.
    ASSERT_TRUE(mixer.ChannelPlay(v, true));
    Pull(mixer, Ms(1000));
    EXPECT_EQ(mixer.ChannelGetVolume(v), 25);
    // A slide without time lands at once.
    ASSERT_TRUE(mixer.ChannelSlideVolume(v, 70, 0));
    EXPECT_EQ(mixer.ChannelGetVolume(v), 70);
}

TEST_F(MixerSlide, AFadeToStopEndsTheChannelAtItsEnd) {
    const Handle v = PlayPcm(Constant(1000, 20000), true);
    mixer.ChannelSetVolume(v, 80);
    // The target -2 asks for a fade to silence and then a stop; after half the time 80 has come
    // down to 40.
    ASSERT_TRUE(mixer.ChannelSlideVolume(v, -2, 1000));
    Pull(mixer, Ms(500));
    EXPECT_EQ(mixer.ChannelGetVolume(v), 40);
    // Stops one frame short, to show that the voice ends with the last frame of the fade and not a
    // block earlier.
    Pull(mixer, Ms(500) - 1);
    EXPECT_EQ(mixer.ChannelIsActive(v), audio::kPlaying);
    Pull(mixer, 1);
    EXPECT_EQ(mixer.ChannelIsActive(v), audio::kStopped);
    EXPECT_TRUE(Silent(Pull(mixer, 100)));
    // Without time it stops at once.
    ASSERT_TRUE(mixer.ChannelPlay(v, true));
    ASSERT_TRUE(mixer.ChannelSlideVolume(v, -2, 0));
    EXPECT_EQ(mixer.ChannelIsActive(v), audio::kStopped);
}

TEST_F(MixerSlide, ASetDuringAFadeToStopNeverCancelsTheStop) {
    const Handle v = PlayPcm(Constant(1000, 20000), true);
    mixer.ChannelSetVolume(v, 80);
    mixer.ChannelSlideVolume(v, -2, 1000);
    Pull(mixer, Ms(500));
    // Succeeds, but the value only waits: it becomes the volume when the fade is over or a restart
    // cancels it.
    ASSERT_TRUE(mixer.ChannelSetVolume(v, 100));
    EXPECT_EQ(mixer.ChannelGetVolume(v), 40);  // the fade goes on as it was
    Pull(mixer, Ms(250));
    EXPECT_EQ(mixer.ChannelGetVolume(v), 20);
    Pull(mixer, Ms(250));
    EXPECT_EQ(mixer.ChannelIsActive(v), audio::kStopped);
    // The set is the level once the fade is over: played again it is heard.
    EXPECT_EQ(mixer.ChannelGetVolume(v), 100);
    mixer.ChannelPlay(v, true);
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 20000);

    // A restart during the fade cancels it and takes the set level.
    mixer.ChannelSlideVolume(v, -2, 1000);
    Pull(mixer, Ms(500));
    mixer.ChannelSetVolume(v, 0);
    mixer.ChannelPlay(v, true);
    // Starts from the 0 set before, so 30 half way proves both the waiting level and the new
    // slide.
    mixer.ChannelSlideVolume(v, 60, 1000);
    Pull(mixer, Ms(500));
    EXPECT_EQ(mixer.ChannelGetVolume(v), 30);
    // Past the end of both slides: the stop of the cancelled fade must not come back.
    Pull(mixer, Ms(1000));
    EXPECT_EQ(mixer.ChannelIsActive(v), audio::kPlaying);
}

TEST_F(MixerPause, FreezesOutputVoicesAndSlides) {
    // The ramp is heard on the left only, the sliding level on the right.
    const Handle ramp = PlayPcm(Ramp(30000));
    mixer.ChannelSetPan(ramp, -100);
    const Handle sliding = PlayPcm(Constant(1000, 20000), true);
    mixer.ChannelSetPan(sliding, 100);
    mixer.ChannelSetVolume(sliding, 0);
    mixer.ChannelSlideVolume(sliding, 100, 1000);
    Pull(mixer, Ms(250));
    mixer.Pause();
    EXPECT_TRUE(mixer.IsPaused());
    EXPECT_TRUE(Silent(Pull(mixer, Ms(2000))));  // longer than the ramp has left
    EXPECT_EQ(mixer.ChannelIsActive(ramp), audio::kPlaying);
    EXPECT_EQ(mixer.ChannelGetVolume(sliding), 25);
    mixer.Resume();
    EXPECT_FALSE(mixer.IsPaused());
    EXPECT_EQ(Left(Pull(mixer, 1), 0), Ms(250) + 1);
    // One frame of this quarter second was pulled above, so the total is 500 ms: the ramp stands
    // at 22050 and the slide at 50.
    const Pcm rest = Pull(mixer, Ms(250) - 1);
    EXPECT_EQ(mixer.ChannelGetVolume(sliding), 50);
    EXPECT_NEAR(Right(rest, Ms(250) - 2), 10000, 10);
    EXPECT_EQ(LastLeft(rest), Ms(500));
}

TEST_F(MixerHandles, WrongAndStaleHandlesAreRefused) {
    const Handle sample = LoadPcm(Constant(100, 1), 1, false);
    const Handle music = LoadMod(true);
    const Handle stale = mixer.SampleGetChannel(sample);
    mixer.ChannelStop(stale);
    const Handle voice = mixer.SampleGetChannel(sample);  // the same slot, a new voice
    ASSERT_NE(voice, stale);

    // Voice calls refuse a handle of another kind as they refuse an old one. The last value is the
    // live voice's handle with its low 20 bits filled.
    for (const Handle h : {Handle{0}, sample, stale, Handle{0xDEADBEEF}, voice | 0x000FFFFF}) {
        SCOPED_TRACE(h);
        auto refused = [&](bool ok) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(mixer.LastError(), audio::kErrorHandle);
        };
        refused(mixer.ChannelPlay(h, true));
        refused(mixer.ChannelStop(h));
        refused(mixer.ChannelSetVolume(h, 50));
        refused(mixer.ChannelSlideVolume(h, 50, 10));
        refused(mixer.ChannelSetPan(h, 50));
        // The argument is evaluated before the lambda reads LastError. Calls that return no bool
        // are compared with their refusal value, here -1.
        refused(mixer.ChannelGetVolume(h) != -1);
        refused(mixer.ChannelIsActive(h) != audio::kStopped);
    }
    // The music handle is wrong for the sample calls, but the channel calls take it, as
    // ChannelSetVolume shows below.
    for (const Handle h : {Handle{0}, voice, music, Handle{0xDEADBEEF}}) {
        SCOPED_TRACE(h);
        audio::SampleInfo info;
        auto refused = [&](bool ok) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(mixer.LastError(), audio::kErrorHandle);
        };
        refused(mixer.SampleGetInfo(h, &info));
        refused(mixer.SampleSetInfo(h, info));
        refused(mixer.SampleGetChannel(h) != 0);
        refused(mixer.SampleStop(h));
    }
    // A call that works leaves no error behind.
    EXPECT_TRUE(mixer.ChannelPlay(voice, false));
    EXPECT_EQ(mixer.LastError(), audio::kOk);
    EXPECT_TRUE(mixer.ChannelSetVolume(music, 50));
    EXPECT_EQ(mixer.LastError(), audio::kOk);
}

TEST_F(MixerMusic, TheGeneratedModulePlaysOnBothSides) {
    const Handle m = LoadMod(true);
    EXPECT_EQ(mixer.ChannelIsActive(m), audio::kStopped);
    EXPECT_TRUE(Silent(Pull(mixer, 1000)));
    ASSERT_TRUE(mixer.ChannelPlay(m, false));
    EXPECT_EQ(mixer.ChannelIsActive(m), audio::kPlaying);
    const Pcm out = Pull(mixer, Ms(500));
    const double left = Rms(out, 0);
    const double right = Rms(out, 1);
    EXPECT_GT(left, 1000);
    // The note sits on an Amiga left channel; with the separation lowered
    // the right side hears it too, more quietly.
    EXPECT_GT(right, 0.3 * left);
    EXPECT_LT(right, left);
}

TEST_F(MixerMusic, LoopsWhenAskedAndStopsAtTheEndOtherwise) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        const Handle m = LoadMod(loop);
        mixer.ChannelPlay(m, false);
        // A song lasts 56448 frames, 1.28 seconds. This stops 100 ms before its end, and the next
        // pull goes 100 ms past it.
        Pull(mixer, kSongFrames - Ms(100));
        EXPECT_EQ(mixer.ChannelIsActive(m), audio::kPlaying);
        Pull(mixer, Ms(200));
        EXPECT_EQ(mixer.ChannelIsActive(m), loop ? audio::kPlaying : audio::kStopped);
        const Pcm later = Pull(mixer, kSongFrames);
        EXPECT_EQ(Silent(later), !loop);
        EXPECT_EQ(mixer.ChannelIsActive(m), loop ? audio::kPlaying : audio::kStopped);
        // Played again after its end, it starts from the top, and ends again.
        ASSERT_TRUE(mixer.ChannelPlay(m, false));
        EXPECT_FALSE(Silent(Pull(mixer, Ms(100))));
        // A full song length on top of the 100 ms above, so a song without loop has ended again.
        Pull(mixer, kSongFrames);
        EXPECT_EQ(mixer.ChannelIsActive(m), loop ? audio::kPlaying : audio::kStopped);
        mixer.ChannelStop(m);
    }
}

TEST_F(MixerMusic, RestartPlaysFromTheTopAndStopResumesWhereItLeft) {
    // A second mixer plays the same song straight through as the reference.
    Mixer straight;
    WriteFile(tmp / "ref.mod", ModFile());
    const Handle ref = straight.MusicLoad(tmp / "ref.mod", true);
    straight.ChannelPlay(ref, false);
    // The reference is mixed in one stretch and compared for equality with parts pulled
    // separately, so the sound must not depend on how the pulls are cut into blocks.
    const Pcm whole = Pull(straight, Ms(300));
    auto part = [&](int from, int frames) {
        return Pcm(whole.begin() + 2 * from, whole.begin() + 2 * (from + frames));
    };

    const Handle m = LoadMod(true);
    mixer.ChannelPlay(m, false);
    Pull(mixer, Ms(100));
    mixer.ChannelStop(m);
    EXPECT_TRUE(Silent(Pull(mixer, Ms(50))));
    mixer.ChannelPlay(m, false);
    // The 50 ms of silence do not count: the music goes on at 100 ms.
    EXPECT_EQ(Pull(mixer, Ms(100)), part(Ms(100), Ms(100)));
    mixer.ChannelPlay(m, true);
    EXPECT_EQ(Pull(mixer, Ms(100)), part(0, Ms(100)));
}

TEST_F(MixerMusic, VolumePanAndFadeApplyToTheModule) {
    Mixer full;
    WriteFile(tmp / "ref.mod", ModFile());
    const Handle ref = full.MusicLoad(tmp / "ref.mod", true);
    full.ChannelPlay(ref, false);
    const Pcm loud = Pull(full, Ms(100));

    const Handle m = LoadMod(true);
    mixer.ChannelSetVolume(m, 50);
    mixer.ChannelSetPan(m, -100);
    mixer.ChannelPlay(m, false);
    const Pcm quiet = Pull(mixer, Ms(100));
    // Pan -100 mutes the right side although the module has sound there, and half the volume
    // halves the left to within rounding.
    for (int i = 0; i < Ms(100); i += 97) {
        EXPECT_NEAR(Left(quiet, i), Left(loud, i) / 2.0, 1) << i;
        EXPECT_EQ(Right(quiet, i), 0) << i;
    }

    ASSERT_TRUE(mixer.ChannelSlideVolume(m, -2, 500));
    // A module's fade ends on the exact frame, like that of a sample voice.
    Pull(mixer, Ms(500) - 1);
    EXPECT_EQ(mixer.ChannelIsActive(m), audio::kPlaying);
    Pull(mixer, 1);
    EXPECT_EQ(mixer.ChannelIsActive(m), audio::kStopped);
}

TEST(MixerThreads, CallsAreSafeWhileAnotherThreadMixes) {
    TempDir tmp;
    Mixer mixer;
    for (int i = 0; i < 8; ++i) WriteSound(tmp / (std::to_string(i) + ".wav"), Constant(2000, 100), 2, kRate);
    WriteFile(tmp / "song.mod", ModFile());
    std::atomic<bool> done{false};
    // Up to the join below only EXPECT may be used: a failed ASSERT would leave the test while the
    // thread is joinable, and its destructor would end the program.
    std::thread device([&] {
        Pcm block(2048);
        while (!done) mixer.Mix(block.data(), 1024);
    });
    std::vector<Handle> voices;
    for (int i = 0; i < 8; ++i) {
        const Handle s = mixer.SampleLoad(tmp / (std::to_string(i) + ".wav"), 3, i % 2 == 0);
        EXPECT_NE(s, 0u);
        // Four plays on three voices, so the last may have to take one over, while the 5 ms fades
        // end voices between the main thread's calls.
        for (int k = 0; k < 4; ++k) {
            const Handle v = mixer.SampleGetChannel(s);
            EXPECT_TRUE(mixer.ChannelPlay(v, true));
            mixer.ChannelSlideVolume(v, -2, 5);
            voices.push_back(v);
        }
    }
    const Handle m = mixer.MusicLoad(tmp / "song.mod", true);
    EXPECT_TRUE(mixer.ChannelPlay(m, true));
    // The results are not checked, since a voice may have ended or been taken over by now.
    for (Handle v : voices) mixer.ChannelSetVolume(v, 30);
    mixer.Pause();
    mixer.Resume();
    done = true;
    device.join();
    EXPECT_EQ(mixer.ChannelIsActive(m), audio::kPlaying);
}

TEST(AudioDevice, DummyDriverOpensPullsTheMixerAndClosesTwice) {
    EXPECT_GE(audio::Device::CountDevices(), 0);
    TempDir tmp;
    Mixer mixer;
    WriteSound(tmp / "short.wav", Constant(Ms(50), 100), 2, kRate);
    const Handle v = mixer.SampleGetChannel(mixer.SampleLoad(tmp / "short.wav", 1, false));
    mixer.ChannelPlay(v, false);

    // Declared after the mixer and so destroyed before it, since the open device pulls from it.
    audio::Device device;
    ASSERT_TRUE(device.Open(&mixer)) << device.LastError();
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.LastError(), audio::kOk);
    ASSERT_TRUE(device.Start());
    // The callback mixes: the short sound runs to its end on its own.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.ChannelIsActive(v) == audio::kPlaying && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(mixer.ChannelIsActive(v), audio::kStopped);
    device.Stop();
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    // Closing twice is allowed, and a closed device refuses to start.
    device.Close();
    EXPECT_FALSE(device.Start());
    EXPECT_EQ(device.LastError(), audio::kErrorStart);
    // It opens again after a close.
    EXPECT_TRUE(device.Open(&mixer));
}

TEST(AudioDevice, AnUnknownDriverFailsAndLeavesTheMixerWorking) {
    // Set before the first device call of the test, for SDL reads the variable when it starts its
    // audio.
    testsupport::ScopedEnv env{{"SDL_AUDIODRIVER", "nosuchdriver"}};
    EXPECT_EQ(audio::Device::CountDevices(), 0);
    Mixer mixer;
    audio::Device device;
    EXPECT_FALSE(device.Open(&mixer));
    // Either error will do, as SDL may refuse at its start or when the device is opened.
    EXPECT_TRUE(device.LastError() == audio::kErrorInit || device.LastError() == audio::kErrorDevice)
        << device.LastError();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(device.Start());
    device.Stop();
    device.Close();
    device.Close();

    TempDir tmp;
    WriteSound(tmp / "a.wav", Constant(10, 123), 2, kRate);
    const Handle v = mixer.SampleGetChannel(mixer.SampleLoad(tmp / "a.wav", 1, false));
    // The mixer needs no device: pulled by hand, it still plays.
    mixer.ChannelPlay(v, false);
    EXPECT_EQ(Left(Pull(mixer, 1), 0), 123);
}

}  // namespace
