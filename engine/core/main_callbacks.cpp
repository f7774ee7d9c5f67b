// The game-callback table and its defaults.
#include "engine/core/main_callbacks.h"

namespace {
// Stub callbacks that report success or do nothing, so every slot can be called before the game
// fills it.
int DefaultOpen() { return 1; }
int DefaultShutdown(int) { return 1; }
bool DefaultCloseRequest() { return true; }
int DefaultFrameStep() { return 1; }
void DefaultNotice() {}
void DefaultTransition(int) {}
}  // namespace

// Filled by position, so the order must follow the struct's fields.
MAIN_CallbackTable MAIN_Callbacks = {DefaultOpen,      DefaultShutdown,  DefaultCloseRequest,
                                     DefaultFrameStep, DefaultFrameStep, DefaultFrameStep,
                                     DefaultNotice,    DefaultNotice,    DefaultTransition};

// Also drops callbacks the game has installed, so call it before installing them.
void MAIN_ResetCallbacks() {
    MAIN_Callbacks = {DefaultOpen,      DefaultShutdown, DefaultCloseRequest, DefaultFrameStep, DefaultFrameStep,
                      DefaultFrameStep, DefaultNotice,   DefaultNotice,       DefaultTransition};
}
