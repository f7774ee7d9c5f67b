// Input actions (see act.h).
#include "engine/input/act.h"

#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/input/input.h"

namespace {

// Turns the key states that INPUT_Update leaves in INPUT_KeyState into presses, auto-repeats,
// releases and double presses of numbered actions. An ACT_Act is an index into g_acts; each query
// looks it up through Get, tests its bindings and moves its state on by one poll, adding
// MAIN_FrameDelta to a timer where it measures time. Queries therefore have side effects and
// belong once in a frame, after INPUT_Update. ACT_IsDown and ACT_IsUp share held and
// release_required, while ACT_IsDoublePress keeps its own dp_ fields.
struct Binding {
    int device;
    int key;
};

struct ActRecord {
    bool used;
    int count;
    Binding bindings[ACT_MAX_BINDINGS];
    // -1 gives one press per hold, 0 a press on every poll, a positive value the milliseconds
    // between repeats.
    int repeat_ms;
    int first_repeat_ms;
    bool first_repeat_pending;
    int repeat_timer;
    bool held;
    bool any_key;
    bool any_key_held;
    // While set, a key that is down counts for nothing; ACT_IsDown or ACT_IsUp clears it on
    // finding the keys up.
    bool release_required;
    bool dp_armed;
    bool dp_pressed;
    int dp_timer;
    int dp_window;
};

ActRecord g_acts[ACT_MAX];

ActRecord* Get(ACT_Act act, const char* function) {
    if (act < 0 || act >= ACT_MAX || !g_acts[act].used) {
        LOG_Message(LOG_ERROR, "Q_ACT", function, "wrong act [%i]", act);
        return nullptr;
    }
    return &g_acts[act];
}

bool AnyKeyboardKeyDown() {
    for (int i = 0; i < INPUT_KEYS; ++i)
        if (INPUT_KeyState[INPUT_KEYBOARD][i] == 1) return true;
    return false;
}

bool StateDown(int device, int key) {
    if (device < 0 || device > 3 || key < 0 || key >= INPUT_STATES) return false;
    return INPUT_KeyState[device][key] == 1;
}

bool BindingDown(const Binding& b) {
    if (b.key == INPUT_ANY_KEY) return b.device == INPUT_KEYBOARD && AnyKeyboardKeyDown();
    return StateDown(b.device, b.key);
}

bool AnyBindingDown(const ActRecord& a) {
    for (int i = 0; i < a.count; ++i)
        if (BindingDown(a.bindings[i])) return true;
    return false;
}

bool RealKeyBindingDown(const ActRecord& a) {
    for (int i = 0; i < a.count; ++i)
        if (a.bindings[i].key != INPUT_ANY_KEY && StateDown(a.bindings[i].device, a.bindings[i].key)) return true;
    return false;
}

}  // namespace

void ACT_Init() {
    for (ActRecord& a : g_acts) a = ActRecord{};
}

ACT_Act ACT_Create(int repeat_ms) {
    for (int i = 0; i < ACT_MAX; ++i) {
        if (g_acts[i].used) continue;
        ActRecord& a = g_acts[i];
        a = ActRecord{};
        a.used = true;
        a.repeat_ms = a.first_repeat_ms = repeat_ms < 0 ? -1 : repeat_ms;
        a.dp_window = MAIN_Params.double_press_ms;
        a.first_repeat_pending = true;
        // A key already held when the act is made must be let go before it counts as a press.
        a.release_required = true;
        return i;
    }
    LOG_Message(LOG_ERROR, "Q_ACT", "ACT_Create", "array is overfilled");
    return -1;
}

void ACT_Delete(ACT_Act act) {
    if (ActRecord* a = Get(act, "ACT_Delete")) a->used = false;
}

// Returns the number of bindings after the call: 0 for a wrong act, and the unchanged count when
// the list is full.
int ACT_Add(ACT_Act act, int device, int key) {
    ActRecord* a = Get(act, "ACT_Add");
    if (!a) return 0;
    if (a->count >= ACT_MAX_BINDINGS) {
        LOG_Message(LOG_ERROR, "Q_ACT", "ACT_Add", "act [%i] has %i bindings already: binding %i:%i refused", act,
                    ACT_MAX_BINDINGS, device, key);
        return a->count;
    }
    a->bindings[a->count++] = {device, key};
    if (device == INPUT_KEYBOARD && key == INPUT_ANY_KEY) a->any_key = true;
    return a->count;
}

bool ACT_IsDown(ACT_Act act) {
    ActRecord* a = Get(act, "ACT_IsDown");
    if (!a) return false;
    if (!AnyBindingDown(*a)) {
        a->repeat_timer = a->first_repeat_ms + 1;
        a->release_required = false;
        a->held = false;
        a->first_repeat_pending = true;
        return false;
    }
    if (a->release_required) return false;
    if (!a->held) {
        a->held = true;
        a->repeat_timer = 0;
        return true;
    }
    if (a->repeat_ms == -1) return false;
    if (a->repeat_ms == 0) return true;
    a->repeat_timer += MAIN_FrameDelta;
    // The timer must pass the limit, not just reach it. With a first time of 400, a repeat of 100
    // and 50 ms frames, it stands at 400 on the eighth frame after the press and reports on the
    // ninth, then on every third.
    const int limit = a->first_repeat_pending ? a->first_repeat_ms : a->repeat_ms;
    if (a->repeat_timer > limit) {
        a->repeat_timer = 0;
        a->first_repeat_pending = false;
        return true;
    }
    return false;
}

bool ACT_IsUp(ACT_Act act) {
    ActRecord* a = Get(act, "ACT_IsUp");
    if (!a) return false;
    if (RealKeyBindingDown(*a)) {
        if (a->release_required) return false;
        a->held = true;
        a->repeat_timer = 0;
        return false;
    }
    // First poll with the real keys up after a hold. ACT_IsDown clears held too when it finds the
    // keys up, so calling it earlier in the frame uses up this release.
    if (a->held) {
        a->held = false;
        a->repeat_timer = a->first_repeat_ms + 1;
        return true;
    }
    if (a->any_key) {
        if (AnyKeyboardKeyDown()) {
            if (a->release_required) return false;
            a->any_key_held = true;
            a->repeat_timer = 0;
            return false;
        }
        a->release_required = false;
        if (a->any_key_held) {
            a->any_key_held = false;
            a->repeat_timer = a->first_repeat_ms + 1;
            return true;
        }
        return false;
    }
    a->release_required = false;
    return false;
}

bool ACT_IsDoublePress(ACT_Act act) {
    ActRecord* a = Get(act, "ACT_IsDown");  // reported under the down query's name
    if (!a) return false;
    // Time is counted before the keys are read, so a late press starts a new pair: with a window
    // of 300, one that comes at 320 ms only sets dp_pressed.
    if (a->dp_armed) {
        a->dp_timer += MAIN_FrameDelta;
        if (a->dp_timer > a->dp_window) a->dp_armed = a->dp_pressed = false, a->dp_timer = 0;
    }
    if (!AnyBindingDown(*a)) {
        if (a->dp_pressed) a->dp_armed = true, a->dp_pressed = false, a->dp_timer = 0;
        return false;
    }
    if (a->dp_armed) {
        a->dp_armed = a->dp_pressed = false;
        a->dp_timer = 0;
        return true;
    }
    a->dp_pressed = true;
    return false;
}

void ACT_SetFirstRepeatTime(ACT_Act act, int ms) {
    ActRecord* a = Get(act, "ACT_SetFirstRepeatTime");
    if (!a) return;
    a->first_repeat_ms = ms < 0 ? -1 : ms;
    a->repeat_timer = 0;
}

// Keeps bindings and repeat times but drops a press in progress: a key still held gives nothing in
// ACT_IsDown or ACT_IsUp until it is let go and pressed again.
void ACT_ResetFull(ACT_Act act) {
    ActRecord* a = Get(act, "ACT_ResetFull");
    if (!a) return;
    a->repeat_timer = 0;
    a->held = a->any_key_held = false;
    a->dp_armed = a->dp_pressed = false;
    a->dp_timer = 0;
    a->release_required = true;
}

void ACT_ResetAll() {
    for (int i = 0; i < ACT_MAX; ++i)
        if (g_acts[i].used) ACT_ResetFull(i);
}
