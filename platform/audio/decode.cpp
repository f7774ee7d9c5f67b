// Sound-file decoding with libsndfile and module rendering with libxmp (see decode.h).
#include "platform/audio/decode.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "platform/os/os.h"

namespace audio::detail {
namespace {

struct SndfileClose {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileClose>;

// Stereo separation of module channels in percent. libxmp pans MOD channels
// hard left and right as an Amiga did, which sounds odd on headphones.
constexpr int kModuleSeparation = 30;

bool IsReadableFile(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(os::NativePath(file), ec);
}

std::int16_t ToPcm16(float v) {
    // libsndfile normalises integer PCM to [-1, 1) by 1/32768, so scaling
    // back by 32768 returns 16-bit sources exactly.
    const float s = std::round(v * 32768.0f);
    return static_cast<std::int16_t>(std::clamp(s, -32768.0f, 32767.0f));
}

// Reads every frame as float stereo. The header's frame count is only a
// hint (compressed formats may deliver fewer), so read until the end.
std::vector<float> ReadStereo(SNDFILE* sf, int channels, sf_count_t frames_hint) {
    constexpr sf_count_t kChunk = 4096;
    std::vector<float> in(static_cast<std::size_t>(kChunk * channels));
    std::vector<float> stereo;
    if (frames_hint > 0) stereo.reserve(static_cast<std::size_t>(std::min<sf_count_t>(frames_hint, 1 << 24) * 2));
    for (;;) {
        const sf_count_t got = sf_readf_float(sf, in.data(), kChunk);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* f = &in[static_cast<std::size_t>(i * channels)];
            stereo.push_back(f[0]);
            stereo.push_back(channels > 1 ? f[1] : f[0]);  // mono plays on both sides
        }
    }
    return stereo;
}

// Band-limited conversion of stereo frames to kRate, once at load: a
// straight line between samples dulls the bright tones of low-rate effects.
// The length is the input's duration at kRate, whatever the converter's
// rounding at the end.
Error Resample(const std::vector<float>& in, int rate, std::vector<float>* out) {
    const double ratio = static_cast<double>(kRate) / rate;
    if (!src_is_valid_ratio(ratio)) return kErrorFormat;
    const long in_frames = static_cast<long>(in.size() / 2);
    const long out_frames = static_cast<long>((static_cast<std::int64_t>(in_frames) * kRate + rate / 2) / rate);
    out->assign(static_cast<std::size_t>(out_frames + 64) * 2, 0.0f);
    SRC_DATA data{};
    data.data_in = in.data();
    data.data_out = out->data();
    data.input_frames = in_frames;
    data.output_frames = out_frames + 64;
    data.src_ratio = ratio;
    // The ratio is checked above: what is left to fail is memory.
    if (src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 2) != 0) return kErrorMemory;
    out->resize(static_cast<std::size_t>(out_frames) * 2);  // a frame short at the end stays silent
    return kOk;
}

}  // namespace

Error DecodeSample(const std::string& file, DecodedSample* out) {
    if (!IsReadableFile(file)) return kErrorFile;
    SF_INFO info{};
    Sndfile sf(sf_open(os::NativePath(file).c_str(), SFM_READ, &info));
    if (!sf) return sf_error(nullptr) == SF_ERR_SYSTEM ? kErrorFile : kErrorFormat;
    if (info.channels < 1 || info.samplerate <= 0) return kErrorFormat;
    try {
        std::vector<float> stereo = ReadStereo(sf.get(), info.channels, info.frames);
        if (stereo.empty()) return kErrorFormat;
        if (info.samplerate != kRate) {
            std::vector<float> converted;
            const Error e = Resample(stereo, info.samplerate, &converted);
            if (e != kOk) return e;
            stereo = std::move(converted);
        }
        out->pcm.resize(stereo.size());
        std::transform(stereo.begin(), stereo.end(), out->pcm.begin(), ToPcm16);
    } catch (const std::bad_alloc&) {
        return kErrorMemory;
    }
    out->frames = static_cast<std::int64_t>(out->pcm.size() / 2);
    out->rate = info.samplerate;
    return kOk;
}

void Module::ContextFree::operator()(std::remove_pointer_t<xmp_context>* ctx) const {
    // Frees the player and the module as well.
    xmp_free_context(ctx);
}

std::unique_ptr<Module> Module::Load(const std::string& file, Error* error) {
    if (!IsReadableFile(file)) {
        *error = kErrorFile;
        return nullptr;
    }
    Context ctx(xmp_create_context());
    if (!ctx) {
        *error = kErrorMemory;
        return nullptr;
    }
    const int r = xmp_load_module(ctx.get(), os::NativePath(file).c_str());
    if (r != 0) {
        *error = r == -XMP_ERROR_SYSTEM ? kErrorFile : kErrorFormat;
        return nullptr;
    }
    std::unique_ptr<Module> m(new Module(std::move(ctx)));
    if (!m->StartPlayer()) {
        *error = kErrorMemory;
        return nullptr;
    }
    *error = kOk;
    return m;
}

bool Module::StartPlayer() {
    if (xmp_start_player(ctx_.get(), kRate, 0) != 0) return false;
    xmp_set_player(ctx_.get(), XMP_PLAYER_MIX, kModuleSeparation);
    frame_.clear();
    frame_pos_ = 0;
    ended_ = false;
    return true;
}

bool Module::Restart() {
    // A fresh player, so tempo, effects and the loop counter that marks the
    // end of a song played once all start as they did after loading.
    xmp_end_player(ctx_.get());
    return StartPlayer();
}

int Module::Render(std::int16_t* out, int frames, bool loop) {
    int done = 0;
    while (done < frames && !ended_) {
        if (frame_pos_ == frame_.size()) {
            xmp_frame_info fi;
            if (xmp_play_frame(ctx_.get()) != 0) {
                ended_ = true;
                break;
            }
            xmp_get_frame_info(ctx_.get(), &fi);
            // The frame that raised the counter already belongs to the next
            // pass through the song.
            if (!loop && fi.loop_count > 0) {
                ended_ = true;
                break;
            }
            const auto* pcm = static_cast<const std::int16_t*>(fi.buffer);
            frame_.assign(pcm, pcm + fi.buffer_size / static_cast<int>(sizeof(std::int16_t)));
            frame_pos_ = 0;
            if (frame_.empty()) continue;
        }
        const std::size_t n =
            std::min<std::size_t>((frame_.size() - frame_pos_) / 2, static_cast<std::size_t>(frames - done));
        std::memcpy(out + done * 2, frame_.data() + frame_pos_, n * 2 * sizeof(std::int16_t));
        frame_pos_ += n * 2;
        done += static_cast<int>(n);
    }
    return done;
}

}  // namespace audio::detail
