// The output device: SDL2 audio pulling frames from a Mixer (see audio.h).
#include <SDL.h>

#include "platform/audio/audio.h"

namespace audio {

int Device::CountDevices() {
    // The count needs the audio subsystem; bring it up only for the question
    // when nobody else holds it.
    const bool was_up = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!was_up && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const int n = SDL_GetNumAudioDevices(0);  // -1 when the driver cannot list them
    if (!was_up) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return n > 0 ? n : 0;
}

Device::~Device() { Close(); }

bool Device::Open(Mixer* mixer) {
    Close();
    if (!mixer) {
        error_ = kErrorInit;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = kErrorInit;
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Device::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts if the hardware wants another format,
    // so the callback always receives what the mixer renders.
    mixer_ = mixer;
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixer_ = nullptr;
        error_ = kErrorDevice;
        return false;
    }
    id_ = id;  // SDL opens it paused
    error_ = kOk;
    return true;
}

bool Device::Start() {
    if (id_ == 0) {
        error_ = kErrorStart;
        return false;
    }
    SDL_PauseAudioDevice(id_, 0);
    error_ = kOk;
    return true;
}

void Device::Stop() {
    if (id_ != 0) SDL_PauseAudioDevice(id_, 1);
}

void Device::Close() {
    if (id_ == 0) return;
    // Returns once the callback has finished, so the mixer may go after it.
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
    mixer_ = nullptr;
}

void Device::Callback(void* user, std::uint8_t* stream, int len) {
    auto* self = static_cast<Device*>(user);
    // Four bytes a frame: two 16-bit channels.
    self->mixer_->Mix(reinterpret_cast<std::int16_t*>(stream), len / 4);
}

}  // namespace audio
