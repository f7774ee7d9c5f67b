// Synthesises the sounds of the sample data set into GAME_FOLDER/sounds/.
// Usage: gen_sounds GAME_FOLDER
// Effects are short mono WAVs mixed from sine, square, triangle and noise
// voices under envelopes; "music_2" is an OGG Vorbis loop rendered so that
// its end runs into its start; "music_1", "music_endlevel" and
// "music_mosaic" are four-channel ProTracker modules written byte by byte.
// Random choices come from fixed seeds, so every build writes the same sounds.
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// xorshift32: the same numbers everywhere, unlike <random>'s distributions.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
    double Bipolar() { return Uniform() * 2.0 - 1.0; }

private:
    std::uint32_t state_;
};

// A seed per sound from its name, so reordering the tables changes nothing.
std::uint32_t SeedOf(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// "C", "F#", "Bb" and an octave digit: semitones from C of octave 0.
int NoteNumber(const std::string& text) {
    static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::size_t i = 0;
    if (text.empty() || text[0] < 'A' || text[0] > 'G') throw std::logic_error("bad note " + text);
    int n = kLetters[text[i++] - 'A'];
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        n += text[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') throw std::logic_error("bad note " + text);
    return n + 12 * (text[i] - '0');
}

// Equal-tempered frequency of a note name; A4 is 440 Hz.
double P(const char* note) { return 440.0 * std::pow(2.0, (NoteNumber(note) - 57) / 12.0); }

// ---------------------------------------------------------------------------
// Voices

enum class Wave { kSine, kTriangle, kSquare, kNoise };

struct Voice {
    Wave wave = Wave::kSine;
    double freq = 440.0;     // Hz; for noise the centre of its band
    double freq_end = 0.0;   // Hz at the end, reached by an exponential glide; 0 keeps freq
    double amp = 0.5;
    double attack = 0.002;   // s
    double decay = 0.0;      // s, time constant of an exponential fall; 0 holds the level
    double release = 0.01;   // s, linear fade before the end, so nothing ends in a click
    double q = 1.0;          // noise band: higher is narrower
    double vibrato = 0.0;    // semitones
    double vibrato_rate = 5.5;
    double tremolo = 0.0;    // depth 0..1
    double tremolo_rate = 0.0;

    Voice& Glide(double to) { freq_end = to; return *this; }
    Voice& Env(double a, double d, double r) { attack = a; decay = d; release = r; return *this; }
    Voice& Vibrato(double semitones, double rate) { vibrato = semitones; vibrato_rate = rate; return *this; }
    Voice& Tremolo(double depth, double rate) { tremolo = depth; tremolo_rate = rate; return *this; }
};

Voice Tone(Wave wave, double freq, double amp) {
    Voice v;
    v.wave = wave;
    v.freq = freq;
    v.amp = amp;
    return v;
}

Voice Noise(double centre, double amp, double q) {
    Voice v = Tone(Wave::kNoise, centre, amp);
    v.q = q;
    return v;
}

// Zavalishin's state-variable filter: it stays stable while its cutoff sweeps.
class BandPass {
public:
    double Process(double in, double freq, double q) {
        if (freq != freq_ || q != q_) {  // most bands hold still: keep the tan() off the hot path
            freq_ = freq;
            q_ = q;
            const double g = std::tan(kPi * std::min(freq, 0.45 * kRate) / kRate);
            k_ = 1.0 / q;
            a1_ = 1.0 / (1.0 + g * (g + k_));
            a2_ = g * a1_;
            a3_ = g * a2_;
        }
        const double v3 = in - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return k_ * v1;
    }

private:
    double freq_ = -1.0, q_ = -1.0;
    double k_ = 0.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// Square and triangle from their odd harmonics below the Nyquist guard:
// bright enough, and a glide never folds back into aliases.
double OddHarmonics(Wave wave, double phase, double freq) {
    double sum = 0.0;
    for (int k = 1; k <= 15 && k * freq < 0.45 * kRate; k += 2) {
        const double s = std::sin(2.0 * kPi * k * phase);
        if (wave == Wave::kSquare)
            sum += s / k;
        else
            sum += ((k / 2) % 2 ? -s : s) / (k * k);
    }
    return wave == Wave::kSquare ? sum * 4.0 / kPi : sum * 8.0 / (kPi * kPi);
}

// A mono buffer that grows as voices are mixed into it, with its own seed.
class Synth {
public:
    explicit Synth(std::uint32_t seed) : rng_(seed) {}

    Samples& Out() { return out_; }

    void Add(double start, double length, const Voice& v) {
        const auto first = static_cast<std::size_t>(std::lround(std::max(0.0, start) * kRate));
        const auto count = static_cast<std::size_t>(std::lround(length * kRate));
        if (out_.size() < first + count) out_.resize(first + count, 0.0f);
        const double end_freq = v.freq_end > 0.0 ? v.freq_end : v.freq;
        // The glide and the decay advance by a constant factor a sample.
        const double glide = count > 1 ? std::pow(end_freq / v.freq, 1.0 / (count - 1)) : 1.0;
        const double fall = v.decay > 0.0 ? std::exp(-1.0 / (v.decay * kRate)) : 1.0;
        double base = v.freq;
        double level = v.amp;
        BandPass band;
        double phase = 0.0;  // in cycles
        for (std::size_t i = 0; i < count; ++i, base *= glide, level *= fall) {
            const double t = static_cast<double>(i) / kRate;
            double f = base;
            if (v.vibrato > 0.0) f *= std::pow(2.0, v.vibrato / 12.0 * std::sin(2.0 * kPi * v.vibrato_rate * t));
            double s = 0.0;
            switch (v.wave) {
            case Wave::kSine: s = std::sin(2.0 * kPi * phase); break;
            case Wave::kTriangle:
            case Wave::kSquare: s = OddHarmonics(v.wave, phase, f); break;
            case Wave::kNoise: {
                // Scaled back to about the loudness of the white noise it came from.
                const double gain = std::min(20.0, std::sqrt(v.q * kRate / (kPi * f)));
                s = band.Process(rng_.Bipolar(), f, v.q) * gain;
                break;
            }
            }
            phase += f / kRate;
            phase -= std::floor(phase);
            double e = level;
            if (v.attack > 0.0 && t < v.attack) e *= t / v.attack;
            if (v.release > 0.0 && t > length - v.release) e *= std::max(0.0, (length - t) / v.release);
            if (v.tremolo > 0.0) e *= 1.0 - v.tremolo * 0.5 * (1.0 - std::cos(2.0 * kPi * v.tremolo_rate * t));
            out_[first + i] += static_cast<float>(s * e);
        }
    }

    // Struck bar: the partials of a glockenspiel, the high ones dying first.
    void Bell(double start, double freq, double amp, double decay) {
        static const double kRatio[4] = {1.0, 2.756, 5.404, 8.933};
        static const double kAmp[4] = {1.0, 0.45, 0.25, 0.12};
        static const double kDecay[4] = {1.0, 0.6, 0.4, 0.25};
        for (int i = 0; i < 4; ++i)
            if (freq * kRatio[i] < 0.45 * kRate)
                Add(start, decay * 5.0, Tone(Wave::kSine, freq * kRatio[i], amp * kAmp[i]).Env(0.001, decay * kDecay[i], 0.01));
    }

    // Plucked string, a lyre: harmonic partials with a bright, quick start.
    void Pluck(double start, double freq, double amp, double decay) {
        for (int k = 1; k <= 6; ++k)
            if (freq * k < 0.45 * kRate)
                Add(start, decay * 5.0, Tone(Wave::kSine, freq * k, amp / k).Env(0.001, decay / std::pow(k, 0.7), 0.01));
    }

    // Gong: crowded, inharmonic partials and a slow beat in the lowest.
    void Gong(double start, double freq, double amp, double decay) {
        static const double kRatio[6] = {1.0, 1.48, 1.97, 2.44, 2.91, 3.72};
        static const double kAmp[6] = {1.0, 0.6, 0.45, 0.3, 0.2, 0.15};
        static const double kDecay[6] = {1.0, 0.8, 0.7, 0.55, 0.45, 0.35};
        for (int i = 0; i < 6; ++i)
            Add(start, decay * 5.0, Tone(Wave::kSine, freq * kRatio[i], amp * kAmp[i]).Env(0.004, decay * kDecay[i], 0.02));
        Add(start, decay * 5.0, Tone(Wave::kSine, freq + 0.8, amp * 0.5).Env(0.004, decay, 0.02));
    }

    // Metal struck: a clank rather than a tone.
    void Metal(double start, double freq, double amp, double decay) {
        static const double kRatio[5] = {1.0, 1.47, 2.09, 2.56, 3.14};
        static const double kAmp[5] = {1.0, 0.7, 0.5, 0.4, 0.25};
        static const double kDecay[5] = {1.0, 0.8, 0.6, 0.5, 0.4};
        for (int i = 0; i < 5; ++i)
            Add(start, decay * 5.0, Tone(Wave::kSine, freq * kRatio[i], amp * kAmp[i]).Env(0.0005, decay * kDecay[i], 0.01));
    }

    // Air moving: a band of noise sweeping from one centre to another.
    void Whoosh(double start, double length, double from, double to, double amp) {
        Add(start, length, Noise(from, amp, 1.2).Glide(to).Env(length * 0.45, 0.0, length * 0.5));
    }

    // A low knock whose pitch drops, the body of every impact.
    void Thump(double start, double from, double to, double length, double amp) {
        Add(start, length, Tone(Wave::kSine, from, amp).Glide(to).Env(0.002, length * 0.35, length * 0.3));
    }

    // Many tiny noise bursts, thinning out: splinters, grit, fire.
    void Crackle(double start, double length, int count, double centre, double amp) {
        for (int i = 0; i < count; ++i) {
            const double u = rng_.Uniform();
            const double duration = 0.004 + 0.01 * rng_.Uniform();
            const double f = centre * std::pow(2.0, rng_.Bipolar());
            const double a = amp * (0.4 + 0.6 * rng_.Uniform()) * (1.0 - 0.7 * u);
            Add(start + u * length, duration, Noise(f, a, 1.5).Env(0.0003, duration * 0.3, duration * 0.4));
        }
    }

    // Short high blips at random pitches: glitter.
    void Sparkle(double start, double length, int count, double low, double high, double amp) {
        for (int i = 0; i < count; ++i) {
            const double t = start + rng_.Uniform() * length * 0.8;
            const double f = low * std::pow(high / low, rng_.Uniform());
            const double a = amp * (0.5 + 0.5 * rng_.Uniform());
            Add(t, 0.12, Tone(Wave::kSine, f, a).Env(0.001, 0.03, 0.03));
        }
    }

    // A soft horn for fanfares: triangle body, a little square edge, vibrato.
    void Brass(double start, double length, double freq, double amp) {
        Add(start, length, Tone(Wave::kTriangle, freq, amp * 0.65).Env(0.02, 0.0, 0.06).Vibrato(0.07, 5.5));
        Add(start, length, Tone(Wave::kSquare, freq, amp * 0.35).Env(0.03, 0.0, 0.06).Vibrato(0.07, 5.5));
    }

private:
    Samples out_;
    Rng rng_;
};

void Normalise(Samples& s, double peak) {
    double max = 0.0;
    for (float v : s) max = std::max(max, static_cast<double>(std::fabs(v)));
    if (max <= 0.0) return;
    const auto gain = static_cast<float>(peak / max);
    for (float& v : s) v *= gain;
}

// ---------------------------------------------------------------------------
// Effects. `peak` sets the loudness: hover ticks stay quiet, fanfares ring out.

struct Effect {
    const char* name;
    double peak;
    void (*make)(Synth&);
};

// One of the five turn sounds: a rising zap on its own degree of the scale.
void Turn(Synth& s, const char* note) {
    const double f = P(note);
    s.Whoosh(0.0, 0.22, 600.0, 2600.0 + f, 0.35);
    s.Add(0.0, 0.2, Tone(Wave::kSine, f, 0.5).Glide(f * 1.5).Env(0.005, 0.07, 0.05));
    s.Bell(0.05, f * 2.0, 0.25, 0.08);
}

const Effect kEffects[] = {
    // Menus and dialogs.
    {"menu_in", 0.6, [](Synth& s) {
         s.Add(0.0, 0.01, Noise(3000.0, 0.3, 1.0).Env(0.0005, 0.002, 0.004));
         s.Bell(0.0, P("E6"), 0.5, 0.07);
         s.Bell(0.055, P("B6"), 0.6, 0.12);
     }},
    {"menu_move_normal", 0.35, [](Synth& s) {
         s.Add(0.0, 0.045, Tone(Wave::kSine, 1900.0, 0.6).Glide(1400.0).Env(0.001, 0.012, 0.01));
     }},
    {"menu_move_big", 0.45, [](Synth& s) {
         s.Whoosh(0.0, 0.12, 1500.0, 4000.0, 0.25);
         s.Bell(0.0, P("A5"), 0.5, 0.06);
     }},
    {"tip", 0.5, [](Synth& s) {
         s.Bell(0.0, P("A5"), 0.5, 0.15);
         s.Bell(0.12, P("D6"), 0.5, 0.2);
     }},
    // Screen transitions: a rise into the dark, a fall out of it.
    {"screen1", 0.6, [](Synth& s) {
         s.Whoosh(0.0, 0.7, 300.0, 3500.0, 0.8);
         s.Sparkle(0.35, 0.4, 6, P("D6"), P("D7"), 0.25);
         s.Bell(0.45, P("D6"), 0.3, 0.25);
     }},
    {"screen2", 0.55, [](Synth& s) {
         s.Whoosh(0.0, 0.6, 3500.0, 250.0, 0.8);
         s.Thump(0.35, 110.0, 60.0, 0.3, 0.4);
     }},
    // The board: chains, turns and falls.
    {"cell_selected", 0.45, [](Synth& s) {
         s.Add(0.0, 0.1, Tone(Wave::kTriangle, P("D6"), 0.5).Env(0.001, 0.03, 0.02));
         s.Add(0.0, 0.1, Tone(Wave::kSine, P("D7"), 0.2).Env(0.001, 0.015, 0.02));
     }},
    {"turn_1", 0.55, [](Synth& s) { Turn(s, "D5"); }},
    {"turn_2", 0.55, [](Synth& s) { Turn(s, "F#5"); }},
    {"turn_3", 0.55, [](Synth& s) { Turn(s, "G5"); }},
    {"turn_4", 0.55, [](Synth& s) { Turn(s, "A5"); }},
    {"turn_5", 0.55, [](Synth& s) { Turn(s, "C6"); }},
    {"element_fall", 0.4, [](Synth& s) {
         s.Thump(0.0, 220.0, 90.0, 0.16, 0.7);
         s.Add(0.0, 0.03, Noise(1200.0, 0.3, 1.0).Env(0.0005, 0.008, 0.01));
     }},
    {"no_moves", 0.5, [](Synth& s) {
         s.Add(0.0, 0.22, Tone(Wave::kTriangle, P("A4"), 0.5).Env(0.01, 0.0, 0.06).Vibrato(0.1, 6.0));
         s.Add(0.2, 0.35, Tone(Wave::kTriangle, P("F4"), 0.5).Glide(P("E4")).Env(0.01, 0.0, 0.12));
     }},
    // Level start and end.
    {"start", 0.6, [](Synth& s) {
         const char* notes[] = {"D5", "F#5", "A5", "D6"};
         for (int i = 0; i < 4; ++i) {
             s.Bell(i * 0.08, P(notes[i]), 0.5, 0.15);
             s.Pluck(i * 0.08, P(notes[i]) / 2.0, 0.3, 0.12);
         }
     }},
    {"mosaic_start", 0.6, [](Synth& s) {
         // A harp run up the Hijaz scale.
         const char* notes[] = {"D5", "Eb5", "F#5", "G5", "A5", "Bb5", "C6", "D6"};
         for (int i = 0; i < 8; ++i) s.Pluck(i * 0.05, P(notes[i]), 0.5, 0.25);
     }},
    {"big_text_appear", 0.55, [](Synth& s) {
         s.Whoosh(0.0, 0.35, 400.0, 2500.0, 0.6);
         s.Bell(0.25, P("A5"), 0.35, 0.15);
     }},
    {"big_text_go", 0.7, [](Synth& s) {
         s.Whoosh(0.0, 0.25, 800.0, 5000.0, 0.5);
         s.Brass(0.1, 0.35, P("D5"), 0.3);
         s.Brass(0.1, 0.35, P("A5"), 0.25);
         s.Brass(0.1, 0.35, P("D6"), 0.2);
         s.Sparkle(0.15, 0.3, 5, P("D6"), P("A7"), 0.2);
     }},
    {"level_win", 0.8, [](Synth& s) {
         s.Brass(0.0, 0.12, P("D5"), 0.5);
         s.Brass(0.13, 0.12, P("F#5"), 0.5);
         s.Brass(0.26, 0.12, P("A5"), 0.5);
         s.Brass(0.39, 0.6, P("D6"), 0.5);
         s.Brass(0.39, 0.6, P("A5"), 0.35);
         s.Brass(0.39, 0.6, P("F#5"), 0.3);
         s.Sparkle(0.45, 0.5, 10, P("D6"), P("D8"), 0.2);
     }},
    {"lose_life", 0.55, [](Synth& s) {
         const char* notes[] = {"A4", "G4", "F#4", "Eb4"};
         for (int i = 0; i < 4; ++i)
             s.Add(i * 0.16, i == 3 ? 0.35 : 0.16,
                   Tone(Wave::kTriangle, P(notes[i]), 0.5).Env(0.01, 0.0, 0.05).Vibrato(i == 3 ? 0.15 : 0.0, 5.0));
     }},
    {"gameover", 0.6, [](Synth& s) {
         const char* notes[] = {"D4", "C4", "Bb3", "A3"};
         for (int i = 0; i < 4; ++i) {
             const double length = i == 3 ? 0.6 : 0.28;
             s.Add(i * 0.28, length, Tone(Wave::kTriangle, P(notes[i]), 0.5).Env(0.015, 0.0, 0.08));
             s.Add(i * 0.28, length, Tone(Wave::kSine, P(notes[i]) / 2.0, 0.3).Env(0.015, 0.0, 0.08));
         }
         s.Add(0.0, 1.44, Tone(Wave::kSine, P("D2"), 0.25).Env(0.1, 0.0, 0.3));
     }},
    {"gameover_2", 0.6, [](Synth& s) { s.Gong(0.0, P("D3"), 0.7, 0.6); }},
    // The level timer.
    {"time_warning", 0.5, [](Synth& s) {
         s.Add(0.0, 0.09, Tone(Wave::kSquare, P("A5"), 0.35).Env(0.002, 0.04, 0.02));
         s.Add(0.0, 0.09, Tone(Wave::kSine, P("A6"), 0.2).Env(0.002, 0.03, 0.02));
     }},
    {"time_bonus", 0.45, [](Synth& s) {
         s.Add(0.0, 0.05, Tone(Wave::kSquare, P("B5"), 0.4).Env(0.001, 0.0, 0.01));
         s.Add(0.05, 0.09, Tone(Wave::kSquare, P("E6"), 0.4).Env(0.001, 0.04, 0.02));
     }},
    {"time_add", 0.55, [](Synth& s) {
         s.Whoosh(0.0, 0.25, 800.0, 3000.0, 0.4);
         s.Bell(0.12, P("E6"), 0.5, 0.12);
         s.Bell(0.18, P("A6"), 0.4, 0.15);
     }},
    {"score_add", 0.5, [](Synth& s) {
         s.Bell(0.0, P("B5"), 0.5, 0.06);
         s.Bell(0.06, P("E6"), 0.6, 0.14);
         s.Sparkle(0.06, 0.15, 3, P("E7"), P("B7"), 0.15);
     }},
    // Heroes.
    {"hero_available", 0.55, [](Synth& s) {
         s.Sparkle(0.0, 0.5, 12, P("A5"), P("A7"), 0.3);
         s.Add(0.0, 0.5, Tone(Wave::kSine, P("D5"), 0.2).Glide(P("D6")).Tremolo(0.5, 16.0).Env(0.05, 0.0, 0.2));
     }},
    {"zeus_used", 0.8, [](Synth& s) {
         // Thunder: a crack, then the rumble.
         s.Crackle(0.0, 0.15, 25, 3000.0, 0.6);
         s.Add(0.0, 1.0, Noise(160.0, 0.9, 0.6).Env(0.005, 0.35, 0.3));
         s.Add(0.08, 0.8, Noise(80.0, 0.7, 0.5).Env(0.05, 0.3, 0.3));
         s.Thump(0.0, 90.0, 40.0, 0.5, 0.6);
     }},
    {"heroes_used", 0.65, [](Synth& s) {
         s.Add(0.0, 0.4, Tone(Wave::kSine, 400.0, 0.5).Glide(1600.0).Env(0.01, 0.15, 0.1));
         s.Add(0.0, 0.4, Tone(Wave::kSine, 600.0, 0.3).Glide(2400.0).Env(0.01, 0.15, 0.1));
         s.Sparkle(0.15, 0.3, 8, 2000.0, 6000.0, 0.25);
     }},
    {"heroes_used_2", 0.65, [](Synth& s) {
         s.Add(0.0, 0.4, Tone(Wave::kSine, 1600.0, 0.5).Glide(400.0).Tremolo(0.6, 20.0).Env(0.005, 0.2, 0.1));
         s.Add(0.0, 0.4, Tone(Wave::kTriangle, 800.0, 0.3).Glide(200.0).Env(0.005, 0.2, 0.1));
         s.Sparkle(0.0, 0.2, 6, 3000.0, 7000.0, 0.25);
     }},
    {"theseus_used", 0.65, [](Synth& s) {
         // A sword drawn through the air and ringing.
         s.Whoosh(0.0, 0.16, 1200.0, 7000.0, 0.7);
         s.Metal(0.1, 1400.0, 0.4, 0.12);
     }},
    {"heracles_used", 0.8, [](Synth& s) {
         s.Thump(0.0, 140.0, 45.0, 0.4, 0.9);
         s.Add(0.0, 0.12, Noise(600.0, 0.6, 0.8).Env(0.001, 0.03, 0.05));
         s.Crackle(0.02, 0.2, 10, 1500.0, 0.3);
     }},
    // Elements removed and collected.
    {"destroyer_delete_element", 0.5, [](Synth& s) {
         s.Add(0.0, 0.07, Tone(Wave::kSine, 900.0, 0.6).Glide(250.0).Env(0.001, 0.02, 0.02));
         s.Add(0.0, 0.02, Noise(2500.0, 0.4, 1.0).Env(0.0005, 0.005, 0.01));
     }},
    {"destroyer_delete", 0.75, [](Synth& s) {
         s.Add(0.0, 0.45, Noise(900.0, 0.8, 0.7).Glide(200.0).Env(0.002, 0.12, 0.15));
         s.Thump(0.0, 120.0, 45.0, 0.35, 0.7);
         s.Crackle(0.03, 0.3, 15, 2500.0, 0.3);
     }},
    {"bonus_delete", 0.6, [](Synth& s) {
         s.Sparkle(0.0, 0.45, 14, P("D6"), P("D8"), 0.35);
         s.Whoosh(0.0, 0.3, 2000.0, 6000.0, 0.25);
     }},
    {"emerald_appear", 0.55, [](Synth& s) {
         s.Bell(0.0, P("B6"), 0.5, 0.2);
         s.Bell(0.07, P("E7"), 0.4, 0.25);
         s.Add(0.0, 0.5, Tone(Wave::kSine, P("B7"), 0.12).Tremolo(0.6, 12.0).Env(0.05, 0.0, 0.2));
     }},
    {"emerald_delete", 0.55, [](Synth& s) {
         // Glass cracking, then ringing.
         s.Add(0.0, 0.05, Noise(5000.0, 0.7, 1.5).Env(0.0005, 0.012, 0.02));
         s.Crackle(0.0, 0.08, 6, 6000.0, 0.3);
         s.Bell(0.03, P("G#6"), 0.4, 0.12);
         s.Bell(0.05, P("D#7"), 0.3, 0.1);
     }},
    {"emerald_add", 0.55, [](Synth& s) {
         const char* notes[] = {"E6", "G#6", "B6", "E7"};
         for (int i = 0; i < 4; ++i) s.Bell(i * 0.05, P(notes[i]), 0.5, 0.1);
     }},
    {"opuscanec_delete", 0.6, [](Synth& s) {
         s.Whoosh(0.0, 0.3, 3000.0, 400.0, 0.6);
         s.Thump(0.22, 160.0, 70.0, 0.2, 0.5);
     }},
    {"tile_delete", 0.5, [](Synth& s) {
         s.Add(0.0, 0.08, Noise(2200.0, 0.8, 2.0).Env(0.0005, 0.02, 0.03));
         s.Add(0.0, 0.06, Tone(Wave::kTriangle, 700.0, 0.4).Glide(500.0).Env(0.001, 0.02, 0.02));
         s.Crackle(0.005, 0.08, 5, 3500.0, 0.2);
     }},
    {"tile_add", 0.45, [](Synth& s) {
         // A wood block: the board plays it three times in a row.
         s.Add(0.0, 0.07, Tone(Wave::kSine, 1100.0, 0.6).Env(0.0005, 0.015, 0.02));
         s.Add(0.0, 0.07, Tone(Wave::kSine, 1100.0 * 2.7, 0.25).Env(0.0005, 0.006, 0.02));
     }},
    // Locks, boxes and stones bursting into shards.
    {"lock_delete", 0.65, [](Synth& s) {
         s.Metal(0.0, 620.0, 0.6, 0.12);
         s.Metal(0.05, 910.0, 0.4, 0.1);
         s.Add(0.0, 0.04, Noise(4000.0, 0.5, 1.0).Env(0.0005, 0.01, 0.02));
         s.Crackle(0.0, 0.2, 8, 5000.0, 0.25);
     }},
    {"box_delete_1", 0.6, [](Synth& s) {
         s.Crackle(0.0, 0.22, 18, 1200.0, 0.5);
         s.Thump(0.0, 180.0, 80.0, 0.2, 0.5);
         s.Add(0.0, 0.15, Noise(700.0, 0.5, 1.0).Env(0.001, 0.05, 0.05));
     }},
    {"box_delete_2", 0.7, [](Synth& s) {
         s.Crackle(0.0, 0.35, 28, 900.0, 0.55);
         s.Thump(0.0, 140.0, 55.0, 0.3, 0.6);
         s.Add(0.0, 0.25, Noise(500.0, 0.6, 0.8).Env(0.001, 0.08, 0.08));
         s.Crackle(0.12, 0.25, 10, 2200.0, 0.3);
     }},
    {"stone_delete", 0.7, [](Synth& s) {
         s.Thump(0.0, 100.0, 45.0, 0.3, 0.6);
         s.Crackle(0.0, 0.45, 40, 700.0, 0.5);
         s.Add(0.0, 0.4, Noise(300.0, 0.5, 0.7).Env(0.002, 0.12, 0.1));
     }},
    // Mosaic levels.
    {"mosaic_piece_selected", 0.4, [](Synth& s) {
         s.Add(0.0, 0.05, Tone(Wave::kTriangle, 1500.0, 0.5).Env(0.0005, 0.012, 0.01));
         s.Add(0.0, 0.05, Tone(Wave::kSine, 2250.0, 0.3).Env(0.0005, 0.008, 0.01));
     }},
    {"mosaic_piece_fly", 0.45, [](Synth& s) { s.Whoosh(0.0, 0.28, 700.0, 2800.0, 0.7); }},
    {"mosaic_piece_add", 0.55, [](Synth& s) {
         s.Add(0.0, 0.05, Noise(1800.0, 0.6, 2.0).Env(0.0005, 0.012, 0.02));
         s.Thump(0.0, 300.0, 180.0, 0.06, 0.4);
         s.Bell(0.03, P("A6"), 0.3, 0.1);
     }},
    // The map, the level summary and the rewards screens.
    {"map_new_hero", 0.75, [](Synth& s) {
         s.Brass(0.0, 0.14, P("A4"), 0.5);
         s.Brass(0.15, 0.14, P("D5"), 0.5);
         s.Brass(0.30, 0.55, P("F#5"), 0.5);
         s.Brass(0.30, 0.55, P("A5"), 0.3);
         s.Brass(0.30, 0.55, P("D5"), 0.3);
         s.Sparkle(0.35, 0.4, 8, P("D6"), P("D8"), 0.2);
     }},
    {"ls_fire", 0.6, [](Synth& s) {
         // A torch catching.
         s.Add(0.0, 0.6, Noise(900.0, 0.5, 0.6).Env(0.08, 0.0, 0.3));
         s.Crackle(0.0, 0.6, 30, 2500.0, 0.45);
         s.Whoosh(0.0, 0.5, 300.0, 1500.0, 0.4);
     }},
    {"ls_fire_add", 0.55, [](Synth& s) {
         s.Crackle(0.0, 0.3, 14, 3000.0, 0.4);
         s.Add(0.0, 0.4, Tone(Wave::kSine, P("A5"), 0.3).Glide(P("A6")).Env(0.02, 0.15, 0.1));
     }},
    {"ls_new_hero", 0.7, [](Synth& s) {
         // A choir swelling on D major, three slightly detuned voices a note.
         const char* notes[] = {"D4", "F#4", "A4", "D5"};
         for (const char* n : notes)
             for (double detune : {0.996, 1.0, 1.004})
                 s.Add(0.0, 1.3, Tone(Wave::kSine, P(n) * detune, 0.2).Vibrato(0.08, 5.0).Env(0.35, 0.0, 0.45));
         s.Bell(0.3, P("D6"), 0.3, 0.3);
     }},
    {"ls_result", 0.5, [](Synth& s) {
         s.Whoosh(0.0, 0.18, 2500.0, 900.0, 0.5);
         s.Bell(0.12, P("D6"), 0.4, 0.12);
         s.Bell(0.18, P("A6"), 0.35, 0.15);
     }},
    {"wallpapers_new", 0.6, [](Synth& s) {
         const char* notes[] = {"D7", "A6", "F#6", "D6", "A5", "F#5", "D5"};
         for (int i = 0; i < 7; ++i) s.Bell(i * 0.07, P(notes[i]), 0.5, 0.15);
     }},
    {"wallpapers_new_2", 0.55, [](Synth& s) {
         for (const char* n : {"D5", "A5", "F#6"})
             s.Add(0.0, 0.8, Tone(Wave::kSine, P(n), 0.3).Tremolo(0.5, 9.0).Env(0.1, 0.0, 0.3));
         s.Sparkle(0.1, 0.6, 10, P("D6"), P("D8"), 0.2);
     }},
    {"myths_new", 0.65, [](Synth& s) {
         // The Hijaz colour: the flat second against the major third.
         s.Gong(0.0, P("D3"), 0.5, 0.5);
         s.Bell(0.1, P("D5"), 0.4, 0.4);
         s.Bell(0.25, P("Eb5"), 0.35, 0.4);
         s.Bell(0.4, P("F#5"), 0.35, 0.45);
         s.Bell(0.55, P("A5"), 0.4, 0.5);
     }},
    {"trophies_new", 0.75, [](Synth& s) {
         s.Brass(0.0, 0.1, P("D5"), 0.5);
         s.Brass(0.11, 0.1, P("D5"), 0.5);
         s.Brass(0.22, 0.1, P("D5"), 0.5);
         s.Brass(0.33, 0.5, P("A5"), 0.5);
         s.Brass(0.33, 0.5, P("F#5"), 0.3);
         s.Brass(0.33, 0.5, P("D5"), 0.3);
         s.Sparkle(0.38, 0.4, 8, P("A6"), P("A7"), 0.2);
     }},
    {"castle_new", 0.7, [](Synth& s) {
         // A stone set in place, and the castle's bell.
         s.Thump(0.0, 90.0, 40.0, 0.35, 0.8);
         s.Crackle(0.0, 0.2, 15, 800.0, 0.4);
         s.Gong(0.15, P("A3"), 0.4, 0.4);
         s.Bell(0.2, P("D6"), 0.35, 0.25);
     }},
};

// ---------------------------------------------------------------------------
// File writers

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

// `quality` 0..1 for Vorbis; a negative value leaves the format's default.
void WriteSndfile(const std::string& path, int format, int channels, const Samples& interleaved, double quality) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = format;
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    if (quality >= 0.0) sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    const auto frames = static_cast<sf_count_t>(interleaved.size() / channels);
    if (sf_writef_float(file.get(), interleaved.data(), frames) != frames)
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(file.get()));
    // Closing flushes the last pages, so its failure is a failed write too.
    const int closed = sf_close(file.release());
    if (closed != 0) throw std::runtime_error("cannot write " + path + ": " + sf_error_number(closed));
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) throw std::runtime_error("cannot read back " + path);
    return bytes;
}

// The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, unreflected, no final xor.
std::uint32_t OggCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= static_cast<std::uint32_t>(p[i]) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void PutLittleEndian32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// libsndfile gives an Ogg stream a random serial number; a fixed one keeps
// rebuilds byte-identical. Each page then needs its checksum again.
void FixOggSerial(const std::string& path, std::uint32_t serial) {
    std::vector<std::uint8_t> b = ReadBytes(path);
    std::size_t i = 0;
    while (i < b.size()) {
        if (i + 27 > b.size() || std::memcmp(&b[i], "OggS", 4) != 0 || i + 27 + b[i + 26] > b.size())
            throw std::runtime_error(path + " is not the Ogg stream just written");
        std::size_t length = 27 + b[i + 26];
        for (int s = 0; s < b[i + 26]; ++s) length += b[i + 27 + s];
        if (i + length > b.size()) throw std::runtime_error(path + " is not the Ogg stream just written");
        PutLittleEndian32(&b[i + 14], serial);
        PutLittleEndian32(&b[i + 22], 0);
        PutLittleEndian32(&b[i + 22], OggCrc(&b[i], length));
        i += length;
    }
    WriteBytes(path, b);
}

// ---------------------------------------------------------------------------
// "music_2": a looping sample. Everything is rendered on a circle of exactly
// the loop's length: tails that run past the end are folded onto the start,
// and the drone's frequencies are whole cycles per loop, so the seam is silent.

constexpr double kLoopSeconds = 12.0;  // four bars at 80 beats a minute
constexpr double kBeat = 0.75;

struct Stereo {
    Samples left, right;

    // Equal-power pan, -1 left .. 1 right.
    void Mix(const Samples& mono, double pan, double gain) {
        const double angle = (pan + 1.0) * kPi / 4.0;
        const double l = std::cos(angle) * gain;
        const double r = std::sin(angle) * gain;
        for (std::size_t i = 0; i < mono.size(); ++i) {
            left[i % left.size()] += static_cast<float>(mono[i] * l);
            right[i % right.size()] += static_cast<float>(mono[i] * r);
        }
    }
};

double WholeCycles(double freq) { return std::round(freq * kLoopSeconds) / kLoopSeconds; }

Samples MusicLoop() {
    const auto n = static_cast<std::size_t>(kLoopSeconds * kRate);
    Stereo mix{Samples(n, 0.0f), Samples(n, 0.0f)};
    const std::uint32_t seed = SeedOf("music_2");

    // Drone on D and A, breathing twice a loop; no envelope, it never stops.
    struct DroneNote { const char* note; double amp, pan; };
    for (const DroneNote& d : {DroneNote{"D2", 0.25, -0.2}, DroneNote{"A2", 0.25, 0.2}, DroneNote{"D3", 0.12, 0.0}}) {
        Synth drone(seed);
        const double f = WholeCycles(P(d.note));
        drone.Add(0.0, kLoopSeconds, Tone(Wave::kSine, f, d.amp).Env(0.0, 0.0, 0.0).Tremolo(0.4, 2.0 / kLoopSeconds));
        drone.Add(0.0, kLoopSeconds, Tone(Wave::kSine, f * 2.0, 0.06).Env(0.0, 0.0, 0.0).Tremolo(0.6, 3.0 / kLoopSeconds));
        drone.Out().resize(n);  // rounding must not spill a sample past the seam
        mix.Mix(drone.Out(), d.pan, 1.0);
    }

    // Lyre arpeggios in eighths over Dm, C, G and Dm (D Dorian).
    const char* chords[4][8] = {
        {"D3", "A3", "D4", "F4", "A4", "F4", "D4", "A3"},
        {"C3", "G3", "C4", "E4", "G4", "E4", "C4", "G3"},
        {"G2", "D3", "G3", "B3", "D4", "B3", "G3", "D3"},
        {"D3", "A3", "D4", "F4", "A4", "E4", "D4", "A3"},
    };
    Synth lyre(seed + 1);
    for (int bar = 0; bar < 4; ++bar)
        for (int i = 0; i < 8; ++i) {
            const double t = (bar * 4 + i * 0.5) * kBeat;
            lyre.Pluck(t, P(chords[bar][i]), i == 0 ? 0.45 : 0.3, 0.35);
        }
    mix.Mix(lyre.Out(), -0.35, 1.0);

    // A slow aulos-like tune above, each note swelling in.
    struct Note { const char* name; double beat, beats; };
    const Note tune[] = {
        {"A4", 0, 2}, {"G4", 2, 1}, {"F4", 3, 1},
        {"E4", 4, 1.5}, {"G4", 5.5, 0.5}, {"E4", 6, 2},
        {"D4", 8, 1}, {"E4", 9, 1}, {"G4", 10, 1}, {"B4", 11, 1},
        {"A4", 12, 4},
    };
    Synth aulos(seed + 2);
    for (const Note& note : tune) {
        const double f = P(note.name);
        const Voice body = Tone(Wave::kTriangle, f, 0.22).Env(0.08, 0.0, 0.25).Vibrato(0.1, 5.0);
        aulos.Add(note.beat * kBeat, note.beats * kBeat, body);
        aulos.Add(note.beat * kBeat, note.beats * kBeat, Tone(Wave::kSine, f * 2.0, 0.05).Env(0.1, 0.0, 0.25));
        aulos.Add(note.beat * kBeat, note.beats * kBeat, Noise(f * 3.0, 0.015, 4.0).Env(0.05, 0.0, 0.2));
    }
    mix.Mix(aulos.Out(), 0.3, 1.0);

    // A soft frame drum: dum on the first beat, tek on the third.
    Synth drum(seed + 3);
    for (int bar = 0; bar < 4; ++bar) {
        drum.Thump(bar * 4 * kBeat, 95.0, 55.0, 0.3, 0.35);
        drum.Add((bar * 4 + 2) * kBeat, 0.06, Noise(2200.0, 0.06, 2.0).Env(0.0005, 0.02, 0.03));
    }
    mix.Mix(drum.Out(), 0.1, 1.0);

    Samples interleaved(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        interleaved[2 * i] = mix.left[i];
        interleaved[2 * i + 1] = mix.right[i];
    }
    Normalise(interleaved, 0.6);
    return interleaved;
}

// ---------------------------------------------------------------------------
// ProTracker modules: 4 channels, "M.K.", patterns of 64 rows.

struct ModSample {
    std::string name;
    std::vector<std::int8_t> data;  // even length
    int volume = 64;                // 0..64
    std::size_t loop_start = 0;     // bytes
    std::size_t loop_length = 0;    // bytes; 0 plays once
};

struct Cell {
    int note = -1;    // 0 = C-1 .. 35 = B-3; -1 none
    int sample = 0;   // 1-based; 0 none
    int effect = 0;
    int param = 0;
    bool has_effect = false;
};

using Pattern = std::array<std::array<Cell, 4>, 64>;

struct Module {
    std::string title;
    std::vector<ModSample> samples;
    std::vector<Pattern> patterns;
    std::vector<int> order;
};

// Amiga periods of octaves 1 to 3 at finetune 0.
constexpr int kPeriods[36] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
};

void PutBigEndian16(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

std::vector<std::uint8_t> EncodeMod(const Module& m) {
    if (m.title.size() > 20) throw std::logic_error("module title too long: " + m.title);
    std::vector<std::uint8_t> out;
    PutText(out, m.title, 20);
    for (std::size_t i = 0; i < 31; ++i) {
        if (i < m.samples.size()) {
            const ModSample& s = m.samples[i];
            PutText(out, s.name, 22);
            PutBigEndian16(out, s.data.size() / 2);
            out.push_back(0);  // finetune
            out.push_back(static_cast<std::uint8_t>(s.volume));
            PutBigEndian16(out, s.loop_length ? s.loop_start / 2 : 0);
            PutBigEndian16(out, s.loop_length ? s.loop_length / 2 : 1);  // one word means no loop
        } else {
            PutText(out, "", 22);
            PutBigEndian16(out, 0);
            out.push_back(0);
            out.push_back(0);
            PutBigEndian16(out, 0);
            PutBigEndian16(out, 1);
        }
    }
    out.push_back(static_cast<std::uint8_t>(m.order.size()));
    out.push_back(127);
    for (std::size_t i = 0; i < 128; ++i) out.push_back(i < m.order.size() ? static_cast<std::uint8_t>(m.order[i]) : 0);
    PutText(out, "M.K.", 4);
    for (const Pattern& p : m.patterns)
        for (const auto& row : p)
            for (const Cell& c : row) {
                const int period = c.note >= 0 ? kPeriods[c.note] : 0;
                out.push_back(static_cast<std::uint8_t>((c.sample & 0xF0) | ((period >> 8) & 0x0F)));
                out.push_back(static_cast<std::uint8_t>(period & 0xFF));
                out.push_back(static_cast<std::uint8_t>(((c.sample & 0x0F) << 4) | (c.effect & 0x0F)));
                out.push_back(static_cast<std::uint8_t>(c.param));
            }
    for (const ModSample& s : m.samples)
        for (std::int8_t v : s.data) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Full scale: how loud an instrument plays is its sample volume's business.
std::vector<std::int8_t> To8Bit(Samples s) {
    Normalise(s, 126.0);
    std::vector<std::int8_t> out(s.size() + (s.size() % 2), 0);
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = static_cast<std::int8_t>(std::lround(s[i]));
    return out;
}

// The instruments are rendered at the rate a C-2 note plays (PAL clock over
// period 428), with one cycle every 32 samples: C-2 then sounds as C4.
constexpr double kModRate = 3546895.0 / 428.0;
constexpr int kModCycle = 32;

double ModCycles(int i) { return static_cast<double>(i) / kModCycle; }

ModSample Lyre() {
    const int n = 7458;  // 0.9 s
    Samples s(n, 0.0f);
    Rng rng(SeedOf("lyre"));
    for (int i = 0; i < n; ++i) {
        const double t = i / kModRate;
        double v = 0.0;
        for (int k = 1; k <= 8; ++k) v += std::sin(2.0 * kPi * k * ModCycles(i)) / k * std::exp(-t / (0.35 / std::pow(k, 0.8)));
        if (i < 60) v += rng.Bipolar() * 0.3 * (1.0 - i / 60.0);  // the pluck
        v *= std::min(1.0, (n - i) / (n * 0.15));                  // and no click where it stops
        s[i] = static_cast<float>(v);
    }
    ModSample out{"lyre", To8Bit(s), 48, 0, 0};
    out.data[0] = out.data[1] = 0;  // Amiga players repeat the first word after a one-shot
    return out;
}

ModSample Aulos() {
    // A reedy attack, then a loop of whole cycles so it sustains without a click.
    const int attack = kModCycle * 20;
    const int loop = kModCycle * 16;
    Samples s(attack + loop, 0.0f);
    Rng rng(SeedOf("aulos"));
    static const double kAmp[5] = {1.0, 0.5, 0.4, 0.2, 0.15};
    for (int i = 0; i < attack + loop; ++i) {
        double v = 0.0;
        for (int k = 1; k <= 5; ++k) v += kAmp[k - 1] * std::sin(2.0 * kPi * k * ModCycles(i));
        if (i < attack) v = v * (static_cast<double>(i) / attack) + rng.Bipolar() * 0.2 * (1.0 - static_cast<double>(i) / attack);
        s[i] = static_cast<float>(v);
    }
    return ModSample{"aulos", To8Bit(s), 28, static_cast<std::size_t>(attack), static_cast<std::size_t>(loop)};
}

ModSample Drum() {
    // A frame drum: a falling knock and the jingles' hiss.
    const int n = 2900;
    Samples s(n, 0.0f);
    Rng rng(SeedOf("defi"));
    double phase = 0.0;
    double hiss = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = i / kModRate;
        phase += (70.0 + 60.0 * std::exp(-t / 0.05)) / kModRate;
        const double noise = rng.Bipolar();
        hiss = noise - hiss * 0.5;  // tilted towards the highs
        const double v = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.09) + hiss * 0.35 * std::exp(-t / 0.04);
        s[i] = static_cast<float>(v);
    }
    ModSample out{"defi", To8Bit(s), 44, 0, 0};
    out.data[0] = out.data[1] = 0;
    return out;
}

// A song written as text, one string per channel and section. Tokens:
// a note "D2", "F#1", "Bb3" (octaves 1-3), "." a rest, "^" a cut (volume 0);
// ":n" makes the token last n rows, "@v" plays the note at volume v (0..64).
struct Song {
    std::string title;
    int speed = 6;           // ticks per row
    int tempo = 125;         // beats a minute for the tick clock
    int rows = 64;           // rows used of each pattern; fewer breaks early
    std::array<int, 4> instruments{};     // sample per channel, 1-based
    std::array<int, 4> channel_volume{};  // 0 keeps the sample's own volume
    std::vector<std::array<const char*, 4>> sections;
    std::vector<int> order;
};

void SetEffect(Pattern& p, int row, int effect, int param) {
    for (Cell& c : p[row])
        if (!c.has_effect) {
            c.effect = effect;
            c.param = param;
            c.has_effect = true;
            return;
        }
    throw std::logic_error("no free effect column");
}

void ParseTrack(Pattern& p, int channel, const std::string& text, const Song& song) {
    int row = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string token = text.substr(i, end - i);
        i = end;
        const std::size_t colon = token.find(':');
        const std::size_t at = token.find('@');
        const std::string name = token.substr(0, std::min(colon, at));
        const int rows = colon == std::string::npos ? 1 : std::stoi(token.substr(colon + 1));
        int volume = song.channel_volume[channel] > 0 ? song.channel_volume[channel] : -1;
        if (at != std::string::npos) volume = std::stoi(token.substr(at + 1));
        if (row + rows > song.rows) throw std::logic_error(song.title + ": a track runs past its pattern");
        Cell& c = p[row][channel];
        if (name == "^") {
            c.effect = 0xC;
            c.param = 0;
            c.has_effect = true;
        } else if (name != ".") {
            const int note = NoteNumber(name) - 12;  // octave 1 is the table's first
            if (note < 0 || note >= 36) throw std::logic_error(song.title + ": note out of range " + name);
            c.note = note;
            c.sample = song.instruments[channel];
            if (volume >= 0) {
                c.effect = 0xC;
                c.param = volume;
                c.has_effect = true;
            }
        }
        row += rows;
    }
}

Module BuildModule(const Song& song) {
    Module m;
    m.title = song.title;
    m.samples = {Lyre(), Aulos(), Drum()};
    for (const auto& section : song.sections) {
        Pattern p{};
        for (int ch = 0; ch < 4; ++ch) ParseTrack(p, ch, section[ch], song);
        m.patterns.push_back(p);
    }
    for (Pattern& p : m.patterns)
        if (song.rows < 64) SetEffect(p, song.rows - 1, 0xD, 0);  // break to the next order
    SetEffect(m.patterns[song.order[0]], 0, 0xF, song.speed);
    SetEffect(m.patterns[song.order[0]], 0, 0xF, song.tempo);
    m.order = song.order;
    return m;
}

constexpr int kLyre = 1, kAulos = 2, kDrum = 3;

// Level music in D Hijaz (D Eb F# G A Bb C), 16 rows a bar.
Song Music1() {
    Song s;
    s.title = "oltravia hijaz";
    s.speed = 6;
    s.tempo = 100;
    s.instruments = {kAulos, kLyre, kLyre, kDrum};
    s.channel_volume[2] = 34;
    const char* drum =
        "C2:4 A3@24:2 A3@16:2 C2:2 C2:2 A3@24:4 C2:4 A3@24:2 A3@16:2 C2:2 C2:2 A3@24:4 "
        "C2:4 A3@24:2 A3@16:2 C2:2 C2:2 A3@24:4 C2:4 A3@24:2 A3@16:2 C2:2 C2:2 A3@24:4";
    s.sections = {
        {"D1:48 A1:16",
         "D2:4 Eb2:2 F#2:2 G2:4 A2:4 Bb2:2 A2:2 G2:4 F#2:4 G2:4 A2:4 Bb2:2 A2:2 G2:2 F#2:2 Eb2:4 D2:12 .:4",
         "D1:4 A1:4 D1:4 A1:4 D1:4 A1:4 D1:4 A1:4 D1:4 A1:4 Eb1:4 Bb1:4 D1:4 A1:4 D2:8", drum},
        {"G1:32 D1:32",
         "A2:4 D3:4 C3:2 Bb2:2 A2:4 G2:2 A2:2 Bb2:4 A2:4 G2:4 F#2:4 G2:2 F#2:2 Eb2:4 F#2:4 G2:8 F#2:4 .:4",
         "G1:4 D2:4 G1:4 D2:4 G1:4 D2:4 G1:4 D2:4 D1:4 A1:4 D1:4 A1:4 C1:4 G1:4 D1:4 A1:4", drum},
        {"C1:16 D1:16 Eb1:16 D1:16",
         "D3:4 C3:2 Bb2:2 A2:4 G2:4 F#2:4 G2:2 A2:2 Bb2:4 A2:4 G2:2 F#2:2 Eb2:4 F#2:4 Eb2:4 D2:12 ^:4",
         "C1:4 G1:4 C1:4 G1:4 D1:4 A1:4 D1:4 A1:4 Eb1:4 Bb1:4 Eb1:4 Bb1:4 D1:4 A1:4 D1:8", drum},
    };
    s.order = {0, 1, 0, 2};
    return s;
}

// The level-end tune: brighter, a quick syrtos in D major.
Song MusicEndLevel() {
    Song s;
    s.title = "oltravia syrtos";
    s.speed = 4;
    s.tempo = 125;
    s.instruments = {kAulos, kLyre, kLyre, kDrum};
    s.channel_volume[2] = 34;
    const char* drum =
        "C2:4 A3@20:2 A3@20:2 C2:4 A3@28:4 C2:4 A3@20:2 A3@20:2 C2:4 A3@28:4 "
        "C2:4 A3@20:2 A3@20:2 C2:4 A3@28:4 C2:4 A3@20:2 A3@20:2 C2:4 A3@28:4";
    s.sections = {
        {"D1:64",
         "D2:2 F#2:2 A2:2 D3:2 C3:2 A2:2 B2:4 A2:2 G2:2 F#2:2 G2:2 A2:8 "
         "B2:2 C3:2 D3:2 B2:2 A2:2 G2:2 F#2:4 G2:2 F#2:2 E2:2 F#2:2 D2:8",
         "D1:6 A1:2 D1:4 A1:4 D1:6 A1:2 D1:4 A1:4 G1:6 D2:2 G1:4 D2:4 D1:6 A1:2 D1:4 A1:4", drum},
        {"D1:32 C1:16 D1:16",
         "A2:2 D3:2 F#3:4 E3:2 D3:2 C3:4 D3:2 C3:2 A2:2 C3:2 D3:8 "
         "F#3:2 E3:2 D3:2 C3:2 A2:2 G2:2 A2:4 F#2:2 G2:2 A2:2 F#2:2 D2:8",
         "D1:6 A1:2 D1:4 A1:4 C1:6 G1:2 C1:4 G1:4 D1:6 A1:2 D1:4 A1:4 D1:6 A1:2 D1:4 A1:4", drum},
    };
    s.order = {0, 1};
    return s;
}

// The mosaic tune: a kalamatianos in 7/8 (3+2+2), A minor; each pattern
// holds eight bars of seven rows and breaks after row 55.
Song MusicMosaic() {
    Song s;
    s.title = "oltravia 7/8 dance";
    s.speed = 5;
    s.tempo = 125;
    s.rows = 56;
    s.instruments = {kAulos, kLyre, kLyre, kDrum};
    s.channel_volume[2] = 30;
    const char* drum =
        "C2:3 A3@20:2 A3@24:2 C2:3 A3@20:2 A3@24:2 C2:3 A3@20:2 A3@24:2 C2:3 A3@20:2 A3@24:2 "
        "C2:3 A3@20:2 A3@24:2 C2:3 A3@20:2 A3@24:2 C2:3 A3@20:2 A3@24:2 C2:3 A3@20:2 A3@24:2";
    s.sections = {
        {"A1:56",
         "A2:3 B2:2 C3:2 D3:3 C3:2 B2:2 C3:3 B2:2 A2:2 B2:3 G#2:2 E2:2 "
         "A2:3 B2:2 C3:2 E3:3 D3:2 C3:2 B2:3 C3:2 B2:2 A2:7",
         "A1:3 E2:2 E2:2 D1:3 A1:2 A1:2 A1:3 E2:2 E2:2 E1:3 B1:2 B1:2 "
         "A1:3 E2:2 E2:2 A1:3 E2:2 E2:2 E1:3 B1:2 B1:2 A1:3 E2:2 E2:2", drum},
        {"A1:14 D1:14 E1:14 A1:14",
         "E3:3 E3:2 D3:2 C3:3 D3:2 E3:2 F3:3 E3:2 D3:2 E3:7 "
         "D3:3 C3:2 B2:2 C3:3 B2:2 A2:2 G#2:3 A2:2 B2:2 A2:7",
         "A1:3 E2:2 E2:2 C1:3 G1:2 G1:2 D1:3 A1:2 A1:2 E1:3 B1:2 B1:2 "
         "D1:3 A1:2 A1:2 A1:3 E2:2 E2:2 E1:3 B1:2 B1:2 A1:3 E2:2 E2:2", drum},
    };
    s.order = {0, 1, 0, 1};
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/sounds";
    try {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) throw std::runtime_error("cannot make the folder " + folder + ": " + error.message());

        for (const Effect& e : kEffects) {
            Synth synth(SeedOf(e.name));
            e.make(synth);
            Normalise(synth.Out(), e.peak);
            WriteSndfile(folder + "/" + e.name + ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, synth.Out(), -1.0);
        }
        WriteSndfile(folder + "/music_2.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, MusicLoop(), 0.5);
        FixOggSerial(folder + "/music_2.ogg", SeedOf("music_2"));
        WriteBytes(folder + "/music_1.mod", EncodeMod(BuildModule(Music1())));
        WriteBytes(folder + "/music_endlevel.mod", EncodeMod(BuildModule(MusicEndLevel())));
        WriteBytes(folder + "/music_mosaic.mod", EncodeMod(BuildModule(MusicMosaic())));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
