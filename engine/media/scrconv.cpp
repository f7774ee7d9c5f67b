// Screen transitions (fades). (Frame hooks only so far.)
#include "engine/media/scrconv.h"

int SCRCONV_Init() { return 1; }
void SCRCONV_Update() {}
void SCRCONV_Render() {}
bool SCRCONV_IsFadingDark() { return false; }
