// GUI set-up and the per-frame ageing of named-value lookups. (Hooks only so far.)
#include "engine/gui/gui.h"

int GUI_Init() { return 1; }
void GUI_Update() {}
void GUI_Free() {}
