// Screen transitions (fades). (Frame hooks only so far.)
#pragma once

int SCRCONV_Init();
void SCRCONV_Update();
void SCRCONV_Render();
