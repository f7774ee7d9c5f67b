// Our own audio mixer: samples decoded whole with libsndfile (WAV, OGG, FLAC,
// MP3) and resampled with libsamplerate, module music rendered with libxmp
// (MOD, XM, IT, S3M), voices and channels with volume, pan and volume
// slides, pause and resume of all output. `Mixer` is a pure core that
// renders on request, so tests pull frames from it without a device;
// `Device` plays a mixer through SDL2 audio.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace audio {

constexpr int kRate = 44100;  // frames per second; output is stereo 16-bit

// Handles carry a generation: a handle of a freed or reused slot is refused.
using Handle = std::uint32_t;  // 0 = none

// Error codes, as the last failing call left them.
enum Error {
    kOk = 0,
    kErrorMemory = 1,
    kErrorFile = 2,      // the file cannot be opened
    kErrorHandle = 5,    // not a valid handle
    kErrorFormat = 6,    // not a format we decode
    kErrorInit = 8,      // no device
    kErrorStart = 9,     // the device would not start
    kErrorNoChannel = 18,
    kErrorDevice = 23,   // the device cannot be opened
};

struct SampleInfo {
    int frequency = kRate;  // the file's own rate
    int volume = 100;       // default volume of new voices, 0..100
    int pan = 0;            // default pan, -100 (left) .. 100 (right)
    int max_voices = 1;
    bool loop = false;
    std::int64_t frames = 0;  // decoded length, at kRate
};

enum ChannelState { kStopped = 0, kPlaying = 1, kPaused = 3 };

class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Samples: decoded whole (and resampled to kRate) before the mixer is locked.
    Handle SampleLoad(const std::string& file, int max_voices, bool loop);
    bool SampleGetInfo(Handle sample, SampleInfo* info);
    bool SampleSetInfo(Handle sample, const SampleInfo& info);  // volume and pan only
    // A voice of the sample at its default volume and pan: a new one while
    // fewer than max_voices exist, else the one that has played longest.
    Handle SampleGetChannel(Handle sample);
    bool SampleStop(Handle sample);  // every voice of the sample

    // Module music: one looping (or not) channel that is its own handle.
    Handle MusicLoad(const std::string& file, bool loop);

    bool ChannelPlay(Handle channel, bool restart);
    bool ChannelStop(Handle channel);
    // 0..100. A set never cancels a pending fade-out-then-stop.
    bool ChannelSetVolume(Handle channel, int volume);
    int ChannelGetVolume(Handle channel);  // the current level 0..100 (also during a slide); -1 on a bad handle
    // Slides the volume linearly from its current level over `ms` of mixer
    // time; a target of -2 fades to 0 and then stops the channel. A new slide
    // replaces the old one; a restart cancels it.
    bool ChannelSlideVolume(Handle channel, int target, int ms);
    bool ChannelSetPan(Handle channel, int pan);
    ChannelState ChannelIsActive(Handle channel);

    // Pausing freezes everything: voices, modules and slides; paused
    // channels still count as playing.
    void Pause();
    void Resume();
    bool IsPaused() const;

    // Renders `frames` stereo frames (interleaved int16) and advances mixer time.
    void Mix(std::int16_t* out, int frames);

    Error LastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays a mixer on the default SDL audio device at kRate, stereo, 16-bit.
class Device {
public:
    Device() = default;
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static int CountDevices();  // output devices SDL knows
    // Opens the device and starts it paused; false (with LastError) when there
    // is none, as on a machine without sound.
    bool Open(Mixer* mixer);
    bool Start();  // unpauses the device
    void Stop();   // pauses the device
    void Close();  // safe without Open
    bool IsOpen() const { return id_ != 0; }
    Error LastError() const { return error_; }

private:
    static void Callback(void* user, std::uint8_t* stream, int len);
    std::uint32_t id_ = 0;
    Mixer* mixer_ = nullptr;
    Error error_ = kOk;
};

}  // namespace audio
