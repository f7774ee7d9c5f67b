// The owner-side container of particle-system instances: up to 200 slots a
// holder, started at once or after the original's start delay, updated when
// they do not update themselves, deleted once they have ended.
#pragma once

constexpr int PS_HOLDER_SLOTS = 200;
constexpr int PS_HOLDER_NAME_SIZE = 200;

class CPSHolder {
public:
    CPSHolder() = default;
    ~CPSHolder();
    CPSHolder(const CPSHolder&) = delete;
    CPSHolder& operator=(const CPSHolder&) = delete;

    int Add(const char* original, int x, int y, bool auto_update);
    void Start(int slot, int x, int y);
    void Stop(int slot, bool delete_now);
    void StopPS(int slot, bool kill);
    void MoveTo(int slot, float x, float y, bool move_particles);
    void MoveToInt(int slot, int x, int y, bool move_particles) {
        MoveTo(slot, static_cast<float>(x), static_cast<float>(y), move_particles);
    }
    void Update();
    void Render();
    void Clear();

    bool IsUsed(int slot) const { return Valid(slot) && slots_[slot].used; }
    bool IsDelayed(int slot) const { return Valid(slot) && slots_[slot].used && slots_[slot].delayed; }
    int Instance(int slot) const { return IsUsed(slot) && !slots_[slot].delayed ? slots_[slot].ps : -1; }

private:
    struct Slot {
        bool used = false;
        int ps = -1;
        bool auto_update = false;
        bool stop_requested = false;
        bool delayed = false;
        int waited = 0;
        int delay = 0;
        int x = 0, y = 0;
        bool delayed_auto = false;
        char name[PS_HOLDER_NAME_SIZE] = "";
    };
    static bool Valid(int slot) { return slot >= 0 && slot < PS_HOLDER_SLOTS; }
    // A used, started slot: the per-slot operations act on these only.
    Slot* Started(int slot);
    void Free(Slot& s) { s = Slot(); }

    Slot slots_[PS_HOLDER_SLOTS];
};
