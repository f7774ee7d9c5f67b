// The game's side of the engine: nine callback slots the game overwrites
// before MAIN_Run; a slot it leaves keeps its default.
#pragma once

struct MAIN_CallbackTable {
    int (*open)();                // 0: 1 = start-up succeeded
    int (*shutdown)(int code);    // 1: 1 = the engine may free everything
    bool (*close_request)();      // 2: true = the window may close
    int (*input)();               // 3: 1 = go on
    int (*update)();              // 4: 1 = go on
    int (*draw)();                // 5: 1 = go on
    void (*focus_lost)();         // 6
    void (*focus_gained)();       // 7
    void (*transition)(int id);   // 8: a fade with this transition id has ended
};

extern MAIN_CallbackTable MAIN_Callbacks;

// Puts every slot back to its default.
void MAIN_ResetCallbacks();
