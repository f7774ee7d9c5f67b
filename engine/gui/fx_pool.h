// The effect pool: up to 100 short-lived items that run by themselves until
// their effect ends, each a picture (an effect sprite moved along a path by
// its line effect) or a formatted static text carried by an effect. Items may
// wait a start delay, carry a unique id and free their slot when their effect
// has finished. A picture's clock runs in Draw, a text's in Update.
#pragma once

#include "engine/core/fmt.h"
#include "engine/gui/fx_sprite.h"
#include "engine/media/fnt.h"
#include "engine/media/fx.h"

constexpr int FX_POOL_SLOTS = 100;
constexpr int FX_POOL_TEXT_SIZE = 1000;  // bytes of a formatted text, terminator included
constexpr int FX_POOL_FONT_SIZE = 200;
constexpr int FX_POOL_LAST_ID = 999999998;  // the id after it is 0

enum FX_PoolKind { FX_POOL_PICTURE = 0, FX_POOL_TEXT = 1 };

class CFXPool {
public:
    struct Slot {
        bool used = false;
        int kind = FX_POOL_PICTURE;
        CFXSprite picture;
        bool delayed = false;
        int delay = 0;
        int waited = 0;
        int id = 0;
        char text[FX_POOL_TEXT_SIZE] = "";
        char font[FX_POOL_FONT_SIZE] = "";
        int align = 0;
        CFX effect;
    };

    CFXPool() = default;
    CFXPool(const CFXPool&) = delete;
    CFXPool& operator=(const CFXPool&) = delete;

    // Effect "" runs the sprite's own line effect along the path.
    int AddSprite(const char* sprite_name, const char* effect, int delay, int x0, int y0, int x1, int y1);
    // The static text name_i is the format of the arguments, formatted once here.
    template <typename... A>
    int AddText(const char* effect, int delay, int x0, int y0, int x1, int y1, int i, const char* name,
                const A&... a) {
        const fnt_detail::Args<A...> args(a...);
        return AddTextArgs(effect, delay, x0, y0, x1, y1, i, name, args.v, args.count);
    }
    int AddTextArgs(const char* effect, int delay, int x0, int y0, int x1, int y1, int i, const char* name,
                    const FMT_Arg* args, int count);

    void Clear();
    bool Exists(int id) const { return IndexOf(id) >= 0; }
    int IndexOf(int id) const;
    void Remove(int id);
    void Update();
    void Draw();
    void SetRect(int id, int dx, int dy, int w, int h);
    // Where the item stands now (a picture's line effect, a text's effect):
    // 1 and the point, or 0 with x and y unchanged when no item has the id.
    int GetPos(int id, float& x, float& y) const;

    // The slot table, read only; nullptr outside it.
    const Slot* GetSlot(int slot) const { return slot >= 0 && slot < FX_POOL_SLOTS ? &slots_[slot] : nullptr; }
    // The id handed out after `counter`.
    static int NextId(int counter) { return counter >= FX_POOL_LAST_ID ? 0 : counter + 1; }

private:
    int FirstFree() const;
    // Marks a filled slot used and gives it the next id.
    int Take(Slot& s, int kind, int delay);
    // A freed slot forgets its picture and effect, so nothing of it lingers
    // into the next item (a sprite stays in the sprite table).
    static void Free(Slot& s) { s = Slot(); }

    Slot slots_[FX_POOL_SLOTS];
    int counter_ = 0;
};
