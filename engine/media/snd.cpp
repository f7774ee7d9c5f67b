// Sound and music. (Start-up, shutdown, pause and volume hooks only so far.)
#include "engine/media/snd.h"

int SND_Init() { return 1; }
void SND_Shutdown() {}
void SND_Pause() {}
void SND_Resume() {}
void SND_SetVolumeAll(int, int) {}
void SND_StopMusic(int) {}
