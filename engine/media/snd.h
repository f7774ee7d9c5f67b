// Sound and music. (Start-up, shutdown, pause and volume hooks only so far.)
#pragma once

int SND_Init();
void SND_Shutdown();
void SND_Pause();
void SND_Resume();
void SND_SetVolumeAll(int sound_class, int volume);
void SND_StopMusic(int fade_ms);
