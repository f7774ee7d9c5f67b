// Screenshots, the screen-mode switch, JPEG conversion and the wallpaper.
// (Interface only so far: nothing is written or switched.)
#include "engine/media/vid_shot.h"

void VID_Snapshot(const char*) {}
void VID_SetWindowed(bool) {}
int VID_ConvertJpg2Bmp(const char*, const char*) { return 0; }
int VID_SetWallpaper(const char*, int) { return 0; }
