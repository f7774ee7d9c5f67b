// The mixer core (see audio.h): voices of decoded samples and module
// channels, each with a level, a pan and an optional slide, summed into
// 16-bit stereo on request. One mutex guards everything; the device callback
// holds it while it mixes, and files are decoded before it is taken.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/decode.h"

namespace audio {
namespace {

// Handle layout: the kind in the top two bits, a generation, an index. Only
// voice slots are reused, so only voices change generation; samples and
// modules always carry generation 1. After 1023 reuses of one slot a very
// old handle of it would be taken for a new one: an accepted risk.
constexpr int kIndexBits = 20;
constexpr int kGenBits = 10;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr std::uint32_t kGenMask = (1u << kGenBits) - 1;
constexpr std::size_t kMaxSlots = kIndexMask;  // per kind
constexpr int kMaxVoicesPerSample = 1024;

enum class Kind : std::uint32_t { kNone = 0, kSample = 1, kVoice = 2, kMusic = 3 };

Handle MakeHandle(Kind kind, std::uint32_t gen, std::size_t index) {
    return static_cast<std::uint32_t>(kind) << (kIndexBits + kGenBits) | (gen & kGenMask) << kIndexBits |
           (static_cast<std::uint32_t>(index) & kIndexMask);
}

struct HandleParts {
    Kind kind;
    std::uint32_t gen;
    std::size_t index;
};

HandleParts Split(Handle h) {
    return {static_cast<Kind>(h >> (kIndexBits + kGenBits)), (h >> kIndexBits) & kGenMask, h & kIndexMask};
}

std::uint32_t NextGen(std::uint32_t gen) {
    gen = (gen + 1) & kGenMask;
    return gen == 0 ? 1 : gen;  // 0 marks a slot that never held a voice
}

// kIdle: stopped (a voice slot in this state is free for a new voice);
// kReady: a voice handed out and not played yet, which holds its slot.
enum class Run { kIdle, kReady, kPlaying };

struct Slide {
    bool active = false;
    bool stop = false;  // a fade to 0 that ends with a stop
    double from = 0;
    double to = 0;
    std::int64_t elapsed = 0;  // frames mixed since it began
    std::int64_t total = 1;
    double At(std::int64_t t) const { return from + (to - from) * static_cast<double>(t) / static_cast<double>(total); }
};

// What voices and module channels share: state, volume, pan, slide.
struct Channel {
    Run run = Run::kIdle;
    double level = 100;  // 0..100, what is heard now (inside a slide too)
    // During a fade-to-stop a direct set may not touch the fade (the stop
    // must happen), so it lands here; the fade hands this level back to the
    // channel once it ends or is cancelled, and a channel played again after
    // a fade-out is not left silent.
    double after_fade = 100;
    int pan = 0;
    Slide slide;
};

bool FadingOut(const Channel& c) { return c.slide.active && c.slide.stop; }

void CancelSlide(Channel& c) {
    if (FadingOut(c)) c.level = c.after_fade;
    c.slide.active = false;
}

void Halt(Channel& c) {
    CancelSlide(c);
    c.run = Run::kIdle;
}

void SetLevel(Channel& c, int volume) {
    if (FadingOut(c)) {
        c.after_fade = volume;
        return;
    }
    c.slide.active = false;  // the latest word on the level wins
    c.level = volume;
}

void StartSlide(Channel& c, int target, int ms) {
    const std::int64_t frames = std::max<std::int64_t>(1, static_cast<std::int64_t>(ms) * kRate / 1000);
    if (target == -2) {
        if (ms <= 0 || c.run != Run::kPlaying) {
            Halt(c);
            return;
        }
        if (!FadingOut(c)) c.after_fade = c.level;  // a repeated fade-out keeps the first level
        c.slide = Slide{true, true, c.level, 0, 0, frames};
        return;
    }
    // Any other target is a level; out-of-range ones are clamped.
    const int to = std::clamp(target, 0, 100);
    if (ms <= 0) {
        c.slide.active = false;
        c.level = to;
        return;
    }
    c.slide = Slide{true, false, c.level, static_cast<double>(to), 0, frames};
}

// A balance law: the centre plays both sides at full gain, so volume 100
// with pan 0 hands a source through unchanged; panning only lowers the
// opposite side, reaching silence at +-100.
void PanGains(int pan, float* left, float* right) {
    *left = pan > 0 ? 1.0f - pan / 100.0f : 1.0f;
    *right = pan < 0 ? 1.0f + pan / 100.0f : 1.0f;
}

// Adds n frames of src into acc at the channel's level and pan, advancing
// its slide. Returns the frames used: fewer than n when a fade-to-stop ended
// on the way, which leaves the channel stopped.
int MixInto(Channel& c, const std::int16_t* src, int n, float* acc) {
    float gl, gr;
    PanGains(c.pan, &gl, &gr);
    int i = 0;
    if (c.slide.active) {
        Slide& s = c.slide;
        const int m = static_cast<int>(std::min<std::int64_t>(n, s.total - s.elapsed));
        // Per-frame gain by steps from the exact start of this stretch; the
        // rounding cannot build up past one block.
        const double g0 = s.At(s.elapsed) * 0.01;
        const double dg = (s.to - s.from) / static_cast<double>(s.total) * 0.01;
        for (; i < m; ++i) {
            const float g = static_cast<float>(g0 + dg * i);
            acc[2 * i] += src[2 * i] * g * gl;
            acc[2 * i + 1] += src[2 * i + 1] * g * gr;
        }
        s.elapsed += m;
        if (s.elapsed < s.total) {
            c.level = s.At(s.elapsed);
            return n;
        }
        s.active = false;
        if (s.stop) {
            c.level = c.after_fade;
            c.run = Run::kIdle;
            return m;
        }
        c.level = s.to;
    }
    const float g = static_cast<float>(c.level * 0.01);
    const float l = g * gl;
    const float r = g * gr;
    if (l == 0.0f && r == 0.0f) return n;
    for (; i < n; ++i) {
        acc[2 * i] += src[2 * i] * l;
        acc[2 * i + 1] += src[2 * i + 1] * r;
    }
    return n;
}

struct Sample {
    std::vector<std::int16_t> pcm;  // stereo at kRate
    std::int64_t frames = 0;
    int rate = kRate;
    int volume = 100;
    int pan = 0;
    int max_voices = 1;
    bool loop = false;
    std::size_t first_voice = 0;  // its slots in Impl::voices
};

struct Voice {
    Channel ch;
    std::uint32_t gen = 0;
    std::size_t sample = 0;
    std::int64_t pos = 0;     // next frame to play
    std::uint64_t stamp = 0;  // when it last (re)started: the smallest has played longest
};

struct Music {
    std::unique_ptr<detail::Module> module;
    Channel ch;
    bool loop = false;
};

}  // namespace

struct Mixer::Impl {
    mutable std::mutex mu;
    std::vector<Sample> samples;
    std::vector<Voice> voices;
    std::vector<Music> musics;
    std::vector<float> acc;             // the block being summed
    std::vector<std::int16_t> scratch;  // a module's rendered block
    std::uint64_t clock = 0;            // orders voice starts
    bool paused = false;
    Error error = kOk;

    bool Ok() {
        error = kOk;
        return true;
    }
    bool Fail(Error e) {
        error = e;
        return false;
    }
    Handle NoHandle(Error e) {
        error = e;
        return 0;
    }

    Sample* FindSample(Handle h) {
        const HandleParts p = Split(h);
        if (p.kind != Kind::kSample || p.gen != 1 || p.index >= samples.size()) return nullptr;
        return &samples[p.index];
    }
    Voice* FindVoice(Handle h) {
        const HandleParts p = Split(h);
        if (p.kind != Kind::kVoice || p.gen == 0 || p.index >= voices.size() || voices[p.index].gen != p.gen)
            return nullptr;
        return &voices[p.index];
    }
    Music* FindMusic(Handle h) {
        const HandleParts p = Split(h);
        if (p.kind != Kind::kMusic || p.gen != 1 || p.index >= musics.size()) return nullptr;
        return &musics[p.index];
    }
    Channel* FindChannel(Handle h) {
        if (Voice* v = FindVoice(h)) return &v->ch;
        if (Music* m = FindMusic(h)) return &m->ch;
        return nullptr;
    }

    void MixVoice(Voice& v, int frames) {
        const Sample& s = samples[v.sample];
        int done = 0;
        while (done < frames && v.ch.run == Run::kPlaying) {
            const int n = static_cast<int>(std::min<std::int64_t>(frames - done, s.frames - v.pos));
            const int used = MixInto(v.ch, &s.pcm[static_cast<std::size_t>(v.pos * 2)], n, &acc[done * 2]);
            v.pos += used;
            done += used;
            if (v.pos >= s.frames) {
                v.pos = 0;
                if (!s.loop) Halt(v.ch);
            }
        }
    }

    void MixMusic(Music& m, int frames) {
        int want = frames;
        // Render no further than a fade-out reaches, so a resume goes on
        // from where the fade ended.
        if (FadingOut(m.ch))
            want = static_cast<int>(std::min<std::int64_t>(want, m.ch.slide.total - m.ch.slide.elapsed));
        scratch.resize(static_cast<std::size_t>(want) * 2);
        const int got = m.module->Render(scratch.data(), want, m.loop);
        MixInto(m.ch, scratch.data(), got, acc.data());
        if (got < want) Halt(m.ch);  // the song is over
    }
};

Mixer::Mixer() : impl_(std::make_unique<Impl>()) {}
Mixer::~Mixer() = default;

Handle Mixer::SampleLoad(const std::string& file, int max_voices, bool loop) {
    detail::DecodedSample decoded;
    const Error e = detail::DecodeSample(file, &decoded);
    std::lock_guard<std::mutex> lock(impl_->mu);
    if (e != kOk) return impl_->NoHandle(e);
    max_voices = std::clamp(max_voices, 1, kMaxVoicesPerSample);
    if (impl_->samples.size() >= kMaxSlots || impl_->voices.size() + max_voices > kMaxSlots)
        return impl_->NoHandle(kErrorMemory);
    try {
        Sample s;
        s.pcm = std::move(decoded.pcm);
        s.frames = decoded.frames;
        s.rate = decoded.rate;
        s.max_voices = max_voices;
        s.loop = loop;
        s.first_voice = impl_->voices.size();
        const std::size_t index = impl_->samples.size();
        impl_->voices.resize(impl_->voices.size() + max_voices);
        for (int i = 0; i < max_voices; ++i) impl_->voices[s.first_voice + i].sample = index;
        impl_->samples.push_back(std::move(s));
        impl_->Ok();
        return MakeHandle(Kind::kSample, 1, index);
    } catch (const std::bad_alloc&) {
        return impl_->NoHandle(kErrorMemory);
    }
}

bool Mixer::SampleGetInfo(Handle sample, SampleInfo* info) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    const Sample* s = impl_->FindSample(sample);
    if (!s || !info) return impl_->Fail(kErrorHandle);
    info->frequency = s->rate;
    info->volume = s->volume;
    info->pan = s->pan;
    info->max_voices = s->max_voices;
    info->loop = s->loop;
    info->frames = s->frames;
    return impl_->Ok();
}

bool Mixer::SampleSetInfo(Handle sample, const SampleInfo& info) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    Sample* s = impl_->FindSample(sample);
    if (!s) return impl_->Fail(kErrorHandle);
    s->volume = std::clamp(info.volume, 0, 100);
    s->pan = std::clamp(info.pan, -100, 100);
    return impl_->Ok();
}

Handle Mixer::SampleGetChannel(Handle sample) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    const Sample* s = impl_->FindSample(sample);
    if (!s) return impl_->NoHandle(kErrorHandle);
    const auto first = impl_->voices.begin() + static_cast<std::ptrdiff_t>(s->first_voice);
    const auto last = first + s->max_voices;
    auto it = std::find_if(first, last, [](const Voice& v) { return v.ch.run == Run::kIdle; });
    Run run = Run::kReady;
    if (it != last) {
        it->gen = NextGen(it->gen);  // a new voice: the slot's old handle goes stale
    } else {
        it = std::min_element(first, last, [](const Voice& a, const Voice& b) { return a.stamp < b.stamp; });
        run = it->ch.run;  // taken over in place, still playing if it was
    }
    Voice& v = *it;
    v.ch = Channel{};
    v.ch.run = run;
    v.ch.level = v.ch.after_fade = s->volume;
    v.ch.pan = s->pan;
    v.pos = 0;
    v.stamp = ++impl_->clock;
    impl_->Ok();
    return MakeHandle(Kind::kVoice, v.gen, static_cast<std::size_t>(it - impl_->voices.begin()));
}

bool Mixer::SampleStop(Handle sample) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    const Sample* s = impl_->FindSample(sample);
    if (!s) return impl_->Fail(kErrorHandle);
    for (int i = 0; i < s->max_voices; ++i) Halt(impl_->voices[s->first_voice + i].ch);
    return impl_->Ok();
}

Handle Mixer::MusicLoad(const std::string& file, bool loop) {
    Error e = kOk;
    std::unique_ptr<detail::Module> module = detail::Module::Load(file, &e);
    std::lock_guard<std::mutex> lock(impl_->mu);
    if (!module) return impl_->NoHandle(e);
    if (impl_->musics.size() >= kMaxSlots) return impl_->NoHandle(kErrorMemory);
    try {
        Music m;
        m.module = std::move(module);
        m.loop = loop;
        impl_->musics.push_back(std::move(m));
    } catch (const std::bad_alloc&) {
        return impl_->NoHandle(kErrorMemory);
    }
    impl_->Ok();
    return MakeHandle(Kind::kMusic, 1, impl_->musics.size() - 1);
}

bool Mixer::ChannelPlay(Handle channel, bool restart) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    if (Voice* v = impl_->FindVoice(channel)) {
        if (restart) {
            v->pos = 0;
            CancelSlide(v->ch);
        }
        if (restart || v->ch.run != Run::kPlaying) v->stamp = ++impl_->clock;
        v->ch.run = Run::kPlaying;
        return impl_->Ok();
    }
    if (Music* m = impl_->FindMusic(channel)) {
        // A song that ran to its end starts again from the top.
        if ((restart || m->module->Ended()) && !m->module->Restart()) {
            Halt(m->ch);
            return impl_->Fail(kErrorMemory);
        }
        if (restart) CancelSlide(m->ch);
        m->ch.run = Run::kPlaying;
        return impl_->Ok();
    }
    return impl_->Fail(kErrorHandle);
}

bool Mixer::ChannelStop(Handle channel) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    Channel* c = impl_->FindChannel(channel);
    if (!c) return impl_->Fail(kErrorHandle);
    Halt(*c);
    return impl_->Ok();
}

bool Mixer::ChannelSetVolume(Handle channel, int volume) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    Channel* c = impl_->FindChannel(channel);
    if (!c) return impl_->Fail(kErrorHandle);
    SetLevel(*c, std::clamp(volume, 0, 100));
    return impl_->Ok();
}

int Mixer::ChannelGetVolume(Handle channel) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    const Channel* c = impl_->FindChannel(channel);
    if (!c) {
        impl_->Fail(kErrorHandle);
        return -1;
    }
    impl_->Ok();
    return static_cast<int>(std::lround(c->level));
}

bool Mixer::ChannelSlideVolume(Handle channel, int target, int ms) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    Channel* c = impl_->FindChannel(channel);
    if (!c) return impl_->Fail(kErrorHandle);
    StartSlide(*c, target, ms);
    return impl_->Ok();
}

bool Mixer::ChannelSetPan(Handle channel, int pan) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    Channel* c = impl_->FindChannel(channel);
    if (!c) return impl_->Fail(kErrorHandle);
    c->pan = std::clamp(pan, -100, 100);
    return impl_->Ok();
}

ChannelState Mixer::ChannelIsActive(Handle channel) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    const Channel* c = impl_->FindChannel(channel);
    if (!c) {
        impl_->Fail(kErrorHandle);
        return kStopped;
    }
    impl_->Ok();
    // A pause of the mixer is not the channel's: it still counts as playing.
    return c->run == Run::kPlaying ? kPlaying : kStopped;
}

void Mixer::Pause() {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->paused = true;
    impl_->Ok();
}

void Mixer::Resume() {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->paused = false;
    impl_->Ok();
}

bool Mixer::IsPaused() const {
    std::lock_guard<std::mutex> lock(impl_->mu);
    return impl_->paused;
}

void Mixer::Mix(std::int16_t* out, int frames) {
    if (!out || frames <= 0) return;
    std::lock_guard<std::mutex> lock(impl_->mu);
    const std::size_t n = static_cast<std::size_t>(frames) * 2;
    if (impl_->paused) {
        std::fill(out, out + n, std::int16_t{0});
        return;
    }
    impl_->acc.assign(n, 0.0f);
    for (Voice& v : impl_->voices)
        if (v.ch.run == Run::kPlaying) impl_->MixVoice(v, frames);
    for (Music& m : impl_->musics)
        if (m.ch.run == Run::kPlaying) impl_->MixMusic(m, frames);
    for (std::size_t i = 0; i < n; ++i) {
        const float s = std::clamp(impl_->acc[i], -32768.0f, 32767.0f);
        out[i] = static_cast<std::int16_t>(std::lrint(s));
    }
}

Error Mixer::LastError() const {
    std::lock_guard<std::mutex> lock(impl_->mu);
    return impl_->error;
}

}  // namespace audio
