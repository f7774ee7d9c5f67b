// GUI set-up and the per-frame ageing of named-value lookups. (Hooks only so far.)
#pragma once

int GUI_Init();
void GUI_Update();
void GUI_Free();
