// Stand-in for screen 27, Castle upgrade (see pending_screen.h).
#include "game/screens/a27_upgrade.h"

#include "game/screens/pending/pending_screen.h"

// Shows the upgrade title as a dialog that blocks no parent and closes at once on a click or
// cancel.
int a27_open() { return pending_dialog_open(27, "Castle upgrade", nullptr); }
int a27_input() { return pending_dialog_input(27); }
int a27_update() { return 1; }
int a27_draw() { return pending_draw(27); }
void a27_begin_close() { pending_dialog_close(27); }
