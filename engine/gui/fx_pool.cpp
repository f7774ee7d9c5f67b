// Effect pool (see fx_pool.h).
#include "engine/gui/fx_pool.h"

#include <cstring>
#include <string>

#include "engine/core/main.h"
#include "engine/gui/gui_static.h"

namespace {

// Copies `text` into `out` of `size` bytes, cut before a UTF-8 sequence that
// would not fit whole, so the font never sees half a character.
void CopyWhole(char* out, int size, const std::string& text) {
    std::size_t n = text.size();
    if (n > static_cast<std::size_t>(size - 1)) {
        // text[n] is the first byte left out. While it is a continuation byte the cut moves back
        // to the lead byte: with size 6, "abcd" plus a two-byte character is cut from 5 to 4
        // bytes.
        n = static_cast<std::size_t>(size - 1);
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

int CFXPool::FirstFree() const {
    for (int i = 0; i < FX_POOL_SLOTS; ++i)
        if (!slots_[i].used) return i;
    return -1;
}

// Called last when adding, once the slot's content is ready, so an add that fails earlier never
// marks the slot used. A delay of zero or less starts the effect at once.
int CFXPool::Take(Slot& s, int kind, int delay) {
    s.delayed = delay > 0;
    s.delay = delay;
    s.waited = 0;
    s.kind = kind;
    s.used = true;
    counter_ = NextId(counter_);
    s.id = counter_;
    return s.id;
}

int CFXPool::AddSprite(const char* sprite_name, const char* effect, int delay, int x0, int y0, int x1, int y1) {
    const int slot = FirstFree();
    if (slot < 0) return -1;
    Slot& s = slots_[slot];
    if (!s.picture.Load(sprite_name)) {
        Free(s);
        return -1;
    }
    // Without an effect name a picture still moves along a plain path, whereas AddTextArgs refuses
    // a text without one.
    if (!effect || effect[0] == '\0')
        s.picture.SetPath(x0, y0, x1, y1);
    else
        s.picture.SetFX(effect, false, x0, y0, x1, y1);
    return Take(s, FX_POOL_PICTURE, delay);
}

int CFXPool::AddTextArgs(const char* effect, int delay, int x0, int y0, int x1, int y1, int i, const char* name,
                         const FMT_Arg* args, int count) {
    const int slot = FirstFree();
    if (slot < 0) return -1;
    const int row = GUI_STATIC_ConvertNameText(name, i);
    if (row < 0) return -1;
    const GUI_STATIC_Text& st = GUI_STATIC_Texts[row];
    const std::string text = FMT_Format(st.text, args, count, "CFXPool.AddText");
    // Every check comes before the slot is written, so a refusal needs no cleanup.
    if (!effect || effect[0] == '\0') return -1;

    Slot& s = slots_[slot];
    CopyWhole(s.text, sizeof s.text, text);
    MAIN_CopyText(s.font, sizeof s.font, st.font);
    s.align = GUI_STATIC_AlignToFnt(st.align);
    s.effect.StartByName(effect, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                         static_cast<float>(y1));
    return Take(s, FX_POOL_TEXT, delay);
}

void CFXPool::Clear() {
    for (Slot& s : slots_) Free(s);
    // Numbering starts over, so an id kept from before Clear can match a newer effect.
    counter_ = 0;
}

int CFXPool::IndexOf(int id) const {
    for (int i = 0; i < FX_POOL_SLOTS; ++i)
        if (slots_[i].used && slots_[i].id == id) return i;
    return -1;
}

void CFXPool::Remove(int id) {
    const int slot = IndexOf(id);
    if (slot >= 0) Free(slots_[slot]);
}

void CFXPool::Update() {
    for (Slot& s : slots_) {
        if (!s.used) continue;
        if (s.delayed) {
            s.waited += MAIN_FrameDelta;
            // The wait must be exceeded, not just reached: with a delay of 100 and frames of 50
            // ms, the effect starts on the third frame.
            if (s.waited <= s.delay) continue;
            s.delayed = false;  // and it runs in this same pass
        }
        // Pictures take no step here. Draw runs them and frees them when finished, so a finished
        // picture holds its slot until the next Draw.
        if (s.kind != FX_POOL_TEXT) continue;
        s.effect.Update(-1);
        // The slot itself is freed, not the first holder of its id: ids repeat after the wrap.
        if (s.effect.IsFinished()) Free(s);
    }
}

void CFXPool::Draw() {
    for (Slot& s : slots_) {
        if (!s.used || s.delayed) continue;
        if (s.kind == FX_POOL_PICTURE) {
            s.picture.DrawOnPath();
            if (s.picture.Line().IsFinished()) Free(s);
            continue;
        }
        FNT_SetFX(&s.effect);
        // The text was formatted when it was added; a percent sign in it is a percent sign.
        FNT_PrintText(s.effect.GetX(), s.effect.GetY(), s.font, s.align, s.text);
        // The font layer is given a pointer into this slot, so it is cleared before other texts
        // are printed.
        FNT_SetFX(nullptr);
    }
}

void CFXPool::SetRect(int id, int dx, int dy, int w, int h) {
    const int slot = IndexOf(id);
    // Only the picture is changed, so a text's id has no visible effect.
    if (slot >= 0) slots_[slot].picture.SetRect(dx, dy, w, h);
}

// For an unknown id x and y keep the caller's values. An effect still waiting out its delay is
// found too.
int CFXPool::GetPos(int id, float& x, float& y) const {
    const int slot = IndexOf(id);
    if (slot < 0) return 0;
    const Slot& s = slots_[slot];
    const CFX& fx = s.kind == FX_POOL_TEXT ? s.effect : s.picture.Line();
    x = fx.GetX();
    y = fx.GetY();
    return 1;
}
