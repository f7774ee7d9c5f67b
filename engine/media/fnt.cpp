// Fonts and text printing. (Start-up and shutdown hooks only so far.)
#include "engine/media/fnt.h"

int FNT_Init() { return 1; }
void FNT_ResetFX() {}
