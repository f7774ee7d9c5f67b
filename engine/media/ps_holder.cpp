// Particle holder (see ps_holder.h).
#include "engine/media/ps_holder.h"

#include "engine/core/main.h"
#include "engine/media/vid_ps.h"

// Keeps particle-system instances in a fixed array of slots and hands out slot numbers as handles.
// Add either creates and starts an instance at once or stores its name and position until the
// original's delay has passed. Update, meant to run once a frame, counts that delay, starts the
// instance, updates those without auto-update and frees slots whose instance has ended. A waiting
// slot owns no instance yet, so only started slots are moved, rendered or deleted through VID.
CPSHolder::~CPSHolder() {
    // A holder that is a module static may die after the engine: then there is nothing left to delete.
    if (VID_IsPSAlive()) Clear();
}

CPSHolder::Slot* CPSHolder::Started(int slot) {
    if (!Valid(slot) || !slots_[slot].used || slots_[slot].delayed) return nullptr;
    return &slots_[slot];
}

// Returns -1 when no slot is free, the original is unknown or the creation fails. The slot is
// written only after those checks, so a failed call leaves it free.
int CPSHolder::Add(const char* original, int x, int y, bool auto_update) {
    int slot = -1;
    for (int i = 0; i < PS_HOLDER_SLOTS && slot < 0; ++i)
        if (!slots_[i].used) slot = i;
    if (slot < 0) return -1;
    const int o = VID_FindOriginalPS(original);
    if (o < 0) return -1;
    Slot& s = slots_[slot];
    const int delay = VID_GetOriginalDelayPS(o);
    if (delay < 1) {
        const int id = VID_CreatePS(original, x, y);
        if (id < 0) return -1;
        VID_StartPS(id, x, y);
        s = Slot();
        s.used = true;
        s.ps = id;
        s.auto_update = auto_update;
        VID_AutoUpdatePS(id, auto_update);
        return slot;
    }
    s = Slot();
    s.used = true;
    s.delayed = true;
    s.delay = delay;
    s.x = x;
    s.y = y;
    s.delayed_auto = auto_update;
    MAIN_CopyText(s.name, sizeof s.name, original);
    return slot;
}

void CPSHolder::Start(int slot, int x, int y) {
    if (Slot* s = Started(slot)) VID_StartPS(s->ps, x, y);
}

void CPSHolder::Stop(int slot, bool delete_now) {
    if (!Valid(slot) || !slots_[slot].used) return;
    Slot& s = slots_[slot];
    if (s.delayed) {
        Free(s);  // nothing was created yet
        return;
    }
    if (delete_now) {
        VID_DeletePS(s.ps);
        Free(s);
        return;
    }
    VID_StopPS(s.ps, false);
    // Lets Update free the slot once the instance is no longer live. StopPS leaves this unset, so
    // its slot stays used unless the lifetime is over.
    s.stop_requested = true;
}

void CPSHolder::StopPS(int slot, bool kill) {
    if (Slot* s = Started(slot)) VID_StopPS(s->ps, kill);
}

void CPSHolder::MoveTo(int slot, float x, float y, bool move_particles) {
    if (Slot* s = Started(slot)) VID_MovePS(s->ps, x, y, move_particles);
}

void CPSHolder::Update() {
    for (Slot& s : slots_) {
        if (!s.used) continue;
        if (s.delayed) {
            s.waited += MAIN_FrameDelta;
            // Strictly greater: with a delay of 100 and frames of 50 the start comes on the third
            // frame, at 150.
            if (s.waited > s.delay) {
                s.delayed = false;
                const int id = VID_CreatePS(s.name, s.x, s.y);
                if (id < 0) {
                    Free(s);
                    continue;
                }
                VID_StartPS(id, s.x, s.y);
                s.ps = id;
                s.auto_update = s.delayed_auto;
                s.stop_requested = false;
                VID_AutoUpdatePS(id, s.auto_update);
            }
            continue;
        }
        if (!s.auto_update) VID_UpdatePS(s.ps);
        if (VID_IsLivePS(s.ps)) continue;
        if (VID_IsLifeTimeOverPS(s.ps) || s.stop_requested) {
            VID_DeletePS(s.ps);
            Free(s);
        }
    }
}

void CPSHolder::Render() {
    for (Slot& s : slots_)
        if (s.used && !s.delayed) VID_RenderPS(s.ps, -1000, -1000);
}

void CPSHolder::Clear() {
    for (Slot& s : slots_) {
        if (s.used && !s.delayed) VID_DeletePS(s.ps);
        Free(s);
    }
}
