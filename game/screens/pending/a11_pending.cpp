// Stand-in for screen 11, Message (see pending_screen.h).
#include "game/screens/a11_message_box.h"

#include "game/screens/pending/pending_screen.h"

// Shows the message screen as a titled dialog that blocks no parent, remembering the mode it was
// opened with; both close functions end it at once.
int a11_mode = 0;
bool a11_blocked = false;
bool a11_skip_start_box = false;
int a11_open(int mode, int) {
    a11_mode = mode;
    return pending_dialog_open(11, "Message", nullptr);
}
int a11_input() { return pending_dialog_input(11); }
int a11_update() { return 1; }
int a11_draw() { return pending_draw(11); }
void a11_begin_close() { pending_dialog_close(11); }
void a11_close() { pending_dialog_close(11); }
