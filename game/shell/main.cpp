// The executable: the game's program entry.
#include "game/shell/a0_main.h"

int main() {
    WinMain(nullptr, nullptr, nullptr, 0);
    return 0;
}
