// The executable: the game's program entry.
#include "engine/core/main.h"
#include "engine/run/main_run.h"
#include "game/shell/a0_main.h"

int main() {
    WinMain(nullptr, nullptr, nullptr, 0);
    return MAIN_ProcessStatus();  // a failed start or a fatal stop is no success to the shell
}
