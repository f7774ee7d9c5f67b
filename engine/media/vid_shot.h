// The video module's services that reach outside the frame: the screenshot,
// the live switch between window and full screen, JPEG to BMP conversion
// and the desktop wallpaper.
#pragma once

// name nullptr: the platform picks a free name (release mode: always the application's own).
void VID_Snapshot(const char* name);
void VID_SetWindowed(bool windowed);
int VID_ConvertJpg2Bmp(const char* texture_name, const char* out_name);
int VID_SetWallpaper(const char* name, int style);
