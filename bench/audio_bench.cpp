// Mixer load: 32 voices of a looping sample and one looping four-channel
// module, mixed for 10 s of audio in device-sized blocks. Prints the time
// taken and its fraction of real time (what the audio thread would spend),
// and the time the sample, recorded at 22050 Hz, took to load and resample.
// Usage: bench_audio [SECONDS]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kVoices = 32;
constexpr int kBlock = 1024;

void Put16(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& s, std::uint32_t v) {
    Put16(s, static_cast<int>(v & 0xFFFF));
    Put16(s, static_cast<int>(v >> 16));
}

// One second of a quiet 16-bit stereo chord at a rate effects often have:
// 32 of them sum to about full scale.
constexpr int kWavRate = 22050;

std::string Wav() {
    const int frames = kWavRate;
    std::string data;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kWavRate;
        const double v = 0.04 * std::sin(2 * kPi * 220 * t) + 0.02 * std::sin(2 * kPi * 330 * t);
        Put16(data, static_cast<int>(v * 32767));
        Put16(data, static_cast<int>(v * 0.8 * 32767));
    }
    std::string wav = "RIFF";
    Put32(wav, static_cast<std::uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 2);
    Put32(wav, kWavRate);
    Put32(wav, kWavRate * 4);
    Put16(wav, 4);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, static_cast<std::uint32_t>(data.size()));
    return wav + data;
}

// A ProTracker module: one looping sine sample, one pattern with a note on
// every channel every other row at the default speed.
std::string Mod() {
    std::string mod(20, '\0');
    auto be16 = [&](int v) {
        mod += static_cast<char>(v >> 8);
        mod += static_cast<char>(v & 0xFF);
    };
    constexpr int kWave = 256;
    for (int s = 0; s < 31; ++s) {
        mod += std::string(22, '\0');
        be16(s == 0 ? kWave / 2 : 0);
        mod += '\0';
        mod += static_cast<char>(s == 0 ? 64 : 0);
        be16(0);
        be16(s == 0 ? kWave / 2 : 1);
    }
    mod += static_cast<char>(1);
    mod += static_cast<char>(127);
    mod += std::string(128, '\0');
    mod += "M.K.";
    const int periods[] = {428, 381, 339, 320, 285, 254, 226, 214};
    for (int row = 0; row < 64; ++row)
        for (int ch = 0; ch < 4; ++ch) {
            const bool note = row % 2 == 0;
            const int period = note ? periods[(row / 2 + ch * 2) % 8] : 0;
            mod += static_cast<char>(period >> 8);
            mod += static_cast<char>(period & 0xFF);
            mod += static_cast<char>(note ? 1 << 4 : 0);
            mod += '\0';
        }
    for (int i = 0; i < kWave; ++i) mod += static_cast<char>(std::lround(100 * std::sin(2 * kPi * i / kWave)));
    return mod;
}

bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    std::string dir = (std::filesystem::temp_directory_path() / "oltravia-bench-audio-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const std::string wav = dir + "/tone.wav";
    const std::string mod = dir + "/song.mod";
    if (!Write(wav, Wav()) || !Write(mod, Mod())) {
        std::fprintf(stderr, "cannot write the test files\n");
        return 1;
    }

    audio::Mixer mixer;
    const auto load0 = std::chrono::steady_clock::now();
    const audio::Handle sample = mixer.SampleLoad(wav, kVoices, true);
    const double load_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - load0).count();
    const audio::Handle music = mixer.MusicLoad(mod, true);
    std::filesystem::remove_all(dir);
    if (!sample || !music) {
        std::fprintf(stderr, "load failed, error %d\n", static_cast<int>(mixer.LastError()));
        return 1;
    }
    for (int i = 0; i < kVoices; ++i) {
        const audio::Handle v = mixer.SampleGetChannel(sample);
        mixer.ChannelSetVolume(v, 20 + i * 2);
        mixer.ChannelSetPan(v, -100 + i * 200 / (kVoices - 1));
        mixer.ChannelPlay(v, false);
        // A quarter of them slide the whole time, which takes the slower path.
        if (i % 4 == 0) mixer.ChannelSlideVolume(v, 100, static_cast<int>(seconds * 1000));
    }
    mixer.ChannelPlay(music, false);

    const long frames = std::lround(seconds * audio::kRate);
    std::vector<std::int16_t> block(kBlock * 2);
    const auto t0 = std::chrono::steady_clock::now();
    for (long done = 0; done < frames; done += kBlock) {
        const int n = static_cast<int>(std::min<long>(kBlock, frames - done));
        mixer.Mix(block.data(), n);
    }
    const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("mixed %.2f s of audio (%d voices + 1 module, %d-frame blocks) in %.1f ms: %.2f%% of real time\n",
                seconds, kVoices, kBlock, taken * 1000, 100 * taken / seconds);
    std::printf("loaded 1 s of a %d Hz stereo sample, resampled to %d Hz, in %.1f ms\n", kWavRate, audio::kRate,
                load_ms);
    return 0;
}
