// Decoders behind the mixer: whole sound files to stereo 16-bit PCM at kRate
// (libsndfile, resampled with libsamplerate) and module music rendered frame
// by frame at kRate (libxmp). Nothing here takes the mixer's lock; loading
// runs before it is taken.
#pragma once

#include <xmp.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/audio/audio.h"

namespace audio::detail {

struct DecodedSample {
    std::vector<std::int16_t> pcm;  // interleaved stereo at kRate
    std::int64_t frames = 0;
    int rate = kRate;  // the file's own rate
};

// Reads a whole file into `out`: kErrorFile when it cannot be opened,
// kErrorFormat when it holds nothing we can decode, kErrorMemory when it does
// not fit.
Error DecodeSample(const std::string& file, DecodedSample* out);

// A loaded module with its player running at kRate.
class Module {
public:
    // Loads and starts the player; on failure returns null and sets *error.
    static std::unique_ptr<Module> Load(const std::string& file, Error* error);

    // Renders up to `frames` stereo frames into `out` and returns how many it
    // wrote: fewer once the song has reached its end (when not looping; the
    // end is where the song would jump back to an earlier order).
    int Render(std::int16_t* out, int frames, bool loop);
    // Back to the first order, as if just loaded.
    bool Restart();
    bool Ended() const { return ended_; }

private:
    struct ContextFree {
        void operator()(std::remove_pointer_t<xmp_context>* ctx) const;
    };
    using Context = std::unique_ptr<std::remove_pointer_t<xmp_context>, ContextFree>;

    explicit Module(Context ctx) : ctx_(std::move(ctx)) {}
    bool StartPlayer();

    Context ctx_;
    std::vector<std::int16_t> frame_;  // the last frame libxmp rendered
    std::size_t frame_pos_ = 0;        // samples of frame_ already handed out
    bool ended_ = false;
};

}  // namespace audio::detail
