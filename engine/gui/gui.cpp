// GUI set-up (see gui.h).
#include "engine/gui/gui.h"

#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/gui_edit.h"
#include "engine/gui/gui_list.h"
#include "engine/gui/gui_slider.h"
#include "engine/gui/gui_static.h"

int GUI_Init() {
    // A widget table with a broken entry leaves that entry out and the game
    // starts; broken named values would leave every screen without its
    // constants and texts.
    GUI_BUTTON_Init();
    GUI_CHECK_Init();
    GUI_SLIDER_Init();
    GUI_LIST_Init();
    GUI_EDIT_Init();
    return GUI_STATIC_Init();
}

void GUI_Update() { GUI_STATIC_Update(); }

void GUI_Free() {}
