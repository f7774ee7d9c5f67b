// Textures and sprites. (Start-up and shutdown hooks only so far.)
#pragma once

int VID_Init();
void VID_Destroy();
void VID_UpdateMemStats();
