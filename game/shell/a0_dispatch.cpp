// Screen dispatch (see a0_dispatch.h). Until the dispatch work lands, the
// start screen is the one screen drawn, and the cursor over it.
#include "game/shell/a0_dispatch.h"

#include "engine/core/act.h"
#include "engine/core/cur.h"
#include "engine/core/main.h"
#include "engine/media/vid_shot.h"
#include "game/screens/a13_start.h"
#include "game/shell/a0_actions.h"

int a0_input() {
    if (ACT_IsUp(a0_act_screenshot)) VID_Snapshot(nullptr);
    if (ACT_IsUp(a0_act_windowed)) VID_SetWindowed(!MAIN_Windowed);
    return 1;
}
int a0_update() {
    if (MAIN_ScreenIsUpdateOn(13)) a13_update();
    return 1;
}

int a0_draw() {
    if (MAIN_ScreenIsDrawOn(13)) a13_draw();
    CUR_Render();  // the cursor is drawn over everything
    return 1;
}
