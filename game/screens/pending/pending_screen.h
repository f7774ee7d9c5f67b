// Stand-ins for the screens that are not built yet. Each stands in with its
// real open, close and frame handlers: it turns its screen on and off and
// draws its name (full screens over a plain backdrop), so the game's flow
// between screens can be followed. A screen's own module replaces its file
// here (aN_pending.cpp) when it is built.
#pragma once

int pending_open(int id, const char* title, bool full);
void pending_close(int id);
int pending_draw(int id);
// A full screen leaves behind a dark fade with the transition id.
void pending_leave(int transition);
// A click released while no transition plays.
bool pending_clicked();
void pending_hint(const char* text);

// A dialog stand-in: open sets the parent's flag, a click or the cancel
// action closes it and clears the flag again.
int pending_dialog_open(int id, const char* title, bool* parent_blocked);
int pending_dialog_input(int id);
void pending_dialog_close(int id);
