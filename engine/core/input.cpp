// Keyboard and mouse input over the platform's event queue. (Start-up hooks and the cursor switch only so far.)
#include "engine/core/input.h"

#include "engine/core/main.h"

int INPUT_Init() { return 1; }

// Until the input module lands, drop the queued events so they do not pile up.
void INPUT_Update() {
    HgeInputEvent e;
    while (MAIN_Hge && MAIN_Hge->Input_GetEvent(&e)) {
    }
}

void INPUT_Free() {}

void INPUT_ShowSystemCursor(bool show) {
    if (MAIN_Hge) MAIN_Hge->System_SetState(HGE_STATE_HIDE_MOUSE, !show);
}
