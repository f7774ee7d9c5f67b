// Start screen (see a13_start.h).
#include "game/screens/a13_start.h"

#include "engine/core/main.h"

int a13_open() {
    MAIN_ScreenOn(13);
    return 1;
}
