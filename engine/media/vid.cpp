// Textures and sprites. (Start-up and shutdown hooks only so far.)
#include "engine/media/vid.h"

int VID_Init() { return 1; }
void VID_Destroy() {}
void VID_UpdateMemStats() {}
