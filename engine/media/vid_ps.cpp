// Particle systems. (Start-up, shutdown and per-frame hooks only so far.)
#include "engine/media/vid_ps.h"

int VID_InitPS() { return 1; }
void VID_DeleteAllPS() {}
void VID_AutoUpdateAllPS() {}
