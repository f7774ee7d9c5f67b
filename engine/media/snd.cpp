// Sound and music: silent until the mixer lands (every call does nothing).
#include "engine/media/snd.h"

int SND_Init() { return 1; }
void SND_Shutdown() {}
void SND_Pause() {}
void SND_Resume() {}
int SND_FindSound(const char*) { return -1; }
int SND_Load(const char*) { return 0; }
void SND_LoadAll(int) {}
void SND_Play(const char*, int) {}
void SND_Stop(const char*, int) {}
bool SND_IsPlay(const char*) { return false; }
void SND_SetVolume(const char*, int) {}
void SND_SetVolumeAll(int, int) {}
void SND_PlayMusic(const char*, int, int) {}
void SND_StopMusic(int) {}
void SND_UseDevice(bool) {}
bool SND_IsOn() { return false; }
int SND_GetClassVolume(int) { return 0; }
audio::Mixer* SND_GetMixer() { return nullptr; }
int SND_GetChannelVolume(const char*) { return -1; }
