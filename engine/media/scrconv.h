// Screen transitions (fades). (Frame hooks only so far.)
#pragma once

int SCRCONV_Init();
void SCRCONV_Update();
void SCRCONV_Render();
// True while a fade to dark plays (the game ignores input then).
bool SCRCONV_IsFadingDark();
