// Particle systems. (The per-frame hook only so far.)
#include "engine/media/vid_ps.h"

void VID_AutoUpdateAllPS() {}
