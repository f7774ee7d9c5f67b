// GUI set-up (see gui.h). The widget tables join here as the widgets arrive.
#include "engine/gui/gui.h"

#include "engine/media/gui_static.h"

int GUI_Init() { return GUI_STATIC_Init(); }

void GUI_Update() { GUI_STATIC_Update(); }

void GUI_Free() {}
