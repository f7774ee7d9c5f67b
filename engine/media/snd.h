// Sound and music: up to 300 sounds named in sounds.SOUNDS and
// sounds_lang.SOUNDS, loaded on demand or per class. Class 0 are effects (a
// new voice for every play, at most 3 at once), class 1 music from a looping
// sample, class 2 module music; classes 1 and 2 share one volume, fade in and
// out, and SND_PlayMusic cross-fades between them. Output pauses while the
// window has no focus.
#pragma once

constexpr int SND_MAX_SOUNDS = 300;
constexpr int SND_NAME_SIZE = 200;

enum SND_Class { SND_EFFECT = 0, SND_MUSIC_SAMPLE = 1, SND_MUSIC_MODULE = 2 };

namespace audio {
class Mixer;
}

int SND_Init();
void SND_Shutdown();
void SND_Pause();
void SND_Resume();
int SND_FindSound(const char* name);
int SND_Load(const char* name);
void SND_LoadAll(int sound_class);
void SND_Play(const char* name, int fade_in_ms);
void SND_Stop(const char* name, int fade_out_ms);
bool SND_IsPlay(const char* name);
void SND_SetVolume(const char* name, int volume);
void SND_SetVolumeAll(int sound_class, int volume);
void SND_PlayMusic(const char* name, int fade_out_ms, int fade_in_ms);
void SND_StopMusic(int fade_out_ms);

bool SND_IsOn();
int SND_GetClassVolume(int sound_class);
// Whether SND_Init opens the audio device (the default). Tests that pull
// frames from the mixer themselves turn it off, so no device thread takes them.
void SND_UseDevice(bool use);
// The mixer the module plays through (tests pull frames from it).
audio::Mixer* SND_GetMixer();
// The effective volume 0..100 a sound's channel plays at now; -1 when it has none.
int SND_GetChannelVolume(const char* name);
