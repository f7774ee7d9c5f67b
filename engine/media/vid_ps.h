// Particle systems. (Start-up, shutdown and per-frame hooks only so far.)
#pragma once

int VID_InitPS();
void VID_DeleteAllPS();
void VID_AutoUpdateAllPS();
