// GUI set-up: every widget kind's tables (with the widgets' own work), then
// the named static values; the per-frame ageing of named-value lookups.
#pragma once

int GUI_Init();
void GUI_Update();
void GUI_Free();
