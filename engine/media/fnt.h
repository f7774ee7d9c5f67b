// Fonts and text printing. (Start-up and shutdown hooks only so far.)
#pragma once

int FNT_Init();
void FNT_ResetFX();
