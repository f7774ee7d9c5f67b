// Particle systems. (The per-frame hook only so far.)
#pragma once

void VID_AutoUpdateAllPS();
